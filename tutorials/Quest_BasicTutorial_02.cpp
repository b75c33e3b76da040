/*
 * Plays one fixed scene whose order matters: touch and both machines are held first, a reward
 * dialog is waited out, then the scroll lesson runs. The lesson alone depends on saved Progress,
 * so a quest resumed past step 0 repeats the waits but skips the lesson.
 */
#include "tutorials/Quest_BasicTutorial_02.h"

#include "fixed-objects/MagicPumpkin.h"

namespace game {

void Quest_BasicTutorial_02::VisitFields(engine::FieldVisitor& v) {
    ScrollHintQuest::VisitFields(v);
    engine::Visit(v, "magicPumpkin", magicPumpkin);
    engine::Visit(v, "magicCarriage", magicCarriage);
}

void Quest_BasicTutorial_02::LockMachines(bool lock) {
    for (MagicTapMachine* machine : {static_cast<MagicTapMachine*>(magicPumpkin.Get()),
                                     static_cast<MagicTapMachine*>(magicCarriage.Get())}) {
        // A reference that is not set stays null through the cast and is skipped, so either
        // machine may be absent.
        if (!machine) continue;
        if (lock)
            machine->Lock();
        else
            machine->Unlock();
    }
}

engine::Routine Quest_BasicTutorial_02::RunQuest() {
    if (Record().IsCompleted) co_return;
    StartOnce();
    ShowPointer(true);
    ForceNormalUiMode();
    ResetTouchScroll();
    LockScreen();
    LockMachines(true);
    co_await engine::Seconds(2.5f);
    while (IsRewardDialogShown()) co_await engine::NextFixedStep();
    ResetTouchScroll();
    UnlockScreen();
    if (MagicCarriage* carriage = magicCarriage.Get()) carriage->StopSummon();
    co_await engine::Seconds(2.5f);
    if (Record().Progress == 0) {
        TakeCamera();
        ShowHint();
        co_await engine::Seconds(2.5f);
        while (!HasCameraMoved()) co_await engine::NextFixedStep();
        ScrollDone();
    }
    // Outside the Progress check, so the machines are released even when the lesson is skipped.
    LockMachines(false);
    Finish();
}

}  // namespace game
