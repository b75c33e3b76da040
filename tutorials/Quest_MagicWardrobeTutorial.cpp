/*
 * Polls a wardrobe once per fixed step and steers the player through two stages by moving the hand
 * and by locking whichever part is not wanted yet. The stage is not stored: PointAtWardrobe
 * derives it from the door's state on each poll. RunQuest decides when the lesson is over and then
 * releases both locks.
 */
#include "tutorials/Quest_MagicWardrobeTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "environment/Door_Swing.h"
#include "environment/ObjectSwitcher.h"

namespace game {

void Quest_MagicWardrobeTutorial::VisitFields(engine::FieldVisitor& v) {
    MachineLessonQuest::VisitFields(v);
    engine::Visit(v, "wardrobeDoor", wardrobeDoor);
    engine::Visit(v, "wardrobeSwitcher", wardrobeSwitcher);
    engine::Visit(v, "wardrobeNextButton", wardrobeNextButton);
}

void Quest_MagicWardrobeTutorial::PointAtWardrobe(Door_DoubleSwing& door, ObjectSwitcher& switcher) {
    if (door.IsOn()) {
        if (const engine::SceneObject* next = wardrobeNextButton.Get()) {
            const engine::Vector3 p = next->GetTransform().GetPosition();
            MovePointer({p.x, p.y});
        }
        SetFacing({-1, 1, 1});
        MoveRingToPointer();
        // Acts only when something is out of place. With just the left leaf open, IsOn() is true
        // but the right leaf fails the test, so the door is opened fully and locked; on the next
        // poll all three conditions hold and nothing is called.
        if (!(door.IsLocked() && door.IsLeftDoorOn() && door.IsRightDoorOn())) {
            door.SetDoorState(true, false);
            door.Lock();
        }
        if (switcher.IsLocked()) switcher.Unlock();
    } else {
        const engine::Vector3 p = door.GetTransform().GetPosition();
        MovePointer({p.x, p.y - 30});
        SetFacing({1, 1, 1});
        MoveRingToPointer();
        if (door.IsLocked()) door.Unlock();
        // Right after the one-time set-up the door is shut and the switcher unlocked, so the first
        // poll outside menu mode locks it here.
        if (!switcher.IsLocked()) switcher.Lock();
    }
    PlayGesture("tap");
    PlayRing();
}

engine::Routine Quest_MagicWardrobeTutorial::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) Activate();
    // Both parts are needed, while a missing next button is tolerated: the hand then stays where
    // it was.
    if (!wardrobeDoor.Get() || !wardrobeSwitcher.Get()) {
        LogQuest(!wardrobeDoor.Get() ? "Init > wardrobeDoor not found !!" : "Init > wardrobeSwitcher not found !!");
        co_return;
    }
    if (!hasStarted) {
        // Every new player's lesson starts at a shut wardrobe showing its first picture.
        wardrobeDoor->Unlock();
        wardrobeDoor->SetDoorState(false, false);
        wardrobeSwitcher->Unlock();
        wardrobeSwitcher->SetObject(0);
        hasStarted = true;
    }
    ShowPointer(true);
    ShowRing(true);

    if (Record().Progress == 0) {
        while (true) {
            // Both references are fetched again on each pass, as either object may go away between
            // steps.
            Door_DoubleSwing* door = wardrobeDoor.Get();
            ObjectSwitcher* switcher = wardrobeSwitcher.Get();
            if (!door || !switcher) co_return;
            // The index counts from 0, so 2 is the third picture: indices 0 and 1 keep the loop
            // running, and so does a shut door at any index.
            if (door->IsOn() && switcher->CurrentIndex() >= 2) break;
            // In menu mode only the hints pause; the locks stay as the last poll left them.
            if (IsMenuMode()) {
                RestPointer();
                StopRing();
            } else {
                PointAtWardrobe(*door, *switcher);
            }
            co_await engine::NextFixedStep();
        }
        RaiseProgress(0);
        PlayGesture("idle");
        StopRing();
    }

    // The loop ends with the door open, which PointAtWardrobe keeps locked, so it must be released
    // here or the player could not shut it.
    if (Door_DoubleSwing* door = wardrobeDoor.Get()) door->Unlock();
    if (ObjectSwitcher* switcher = wardrobeSwitcher.Get()) switcher->Unlock();
    FinishLesson();
}

}  // namespace game
