/*
 * Runs the whole tap lesson, from activation to completion, and leaves to virtual calls what is
 * tapped, how it is reset and when it counts as changed. The target is polled once per fixed step,
 * with a tap hint shown between polls.
 */
#include "tutorials/TapQuest.h"

#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

void TapQuest::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
}

void TapQuest::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
}

engine::Routine TapQuest::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) {
        Activate();
        SetUpOnce();
        hasStarted = true;
    }
    if (!Target()) {
        LogQuest("Init > " + std::string(TargetField()) + " is not set !!");
        co_return;
    }
    ShowPointer(true);
    ShowRing(true);
    // A thing the player changed before the lesson goes back, so the lesson waits for a change of
    // its own.
    ResetTarget();

    if (Record().Progress == 0) {
        // Read once, after the reset: a target at (100, 50) with offset (-20, 20) puts the hand at
        // (80, 70).
        const engine::Vector3 at = Target()->GetTransform().GetPosition();
        const engine::Vector2 offset = PointerOffset();
        MovePointer({at.x + offset.x, at.y + offset.y});
        SetFacing(PointerFacing());
        MoveRingToPointer();
        while (true) {
            // Tested before IsChanged on each pass, since overrides use the target without
            // checking it.
            if (!Target()) co_return;
            if (IsChanged()) break;
            TapHintStep();
            co_await engine::NextFixedStep();
        }
        RaiseProgress(0);
        PlayGesture("idle");
        StopRing();
    }

    MarkCompleted();
    ShowPointer(false);
    ShowRing(false);
    // Runs before the event, so whatever the lesson hid is back when listeners respond.
    OnCompleted();
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
