/*
 * Runs the scroll lesson as a single routine: a completed record ends it at once, and the camera
 * is taken and watched only while Progress is 0.
 */
#include "tutorials/Quest_BasicTutorial_05.h"

namespace game {

engine::Routine Quest_BasicTutorial_05::RunQuest() {
    if (Record().IsCompleted) co_return;
    StartOnce();
    ShowPointer(true);
    ResetTouchScroll();
    UnlockScreen();
    ForceNormalUiMode();
    if (Record().Progress == 0) {
        TakeCamera();
        // An open reward dialog holds the hint back past this delay.
        co_await engine::Seconds(kHintDelay);
        while (IsRewardDialogShown()) co_await engine::NextFixedStep();
        if (!HasCameraMoved()) {
            ShowHint();
            while (!HasCameraMoved()) co_await engine::NextFixedStep();
        }
        ScrollDone();
    }
    Finish();
}

}  // namespace game
