#include "tutorials/Quest_DoorTutorial.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/Transform.h"
#include "environment/Door.h"

namespace game {

void Quest_DoorTutorial::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "targetDoor", targetDoor);
    engine::Visit(v, "doorPointerOffset", doorPointerOffset);
    engine::Visit(v, "invertPointer", invertPointer);
}

void Quest_DoorTutorial::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
}

void Quest_DoorTutorial::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
}

engine::Routine Quest_DoorTutorial::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) {
        Activate();
        hasStarted = true;
    }
    if (!targetDoor.Get()) {
        LogQuest("Init > targetDoor is not set !!");
        co_return;
    }
    ShowPointer(true);
    ShowRing(true);
    // Shut and unlocked on every start, also when the quest is about to complete, so the door
    // stands as the lesson leaves it.
    targetDoor->Unlock();
    targetDoor->SetDoorState(false, false);

    if (Record().Progress == 0) {
        const engine::Vector3 d = targetDoor->GetTransform().GetPosition();
        MovePointer({d.x + doorPointerOffset.x, d.y + doorPointerOffset.y});
        SetFacing(invertPointer ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
        MoveRingToPointer();
        while (true) {
            const Door* door = targetDoor.Get();
            if (!door) co_return;
            if (door->IsOn()) break;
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
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
