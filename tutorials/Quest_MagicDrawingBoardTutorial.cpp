/*
 * Runs a lesson in two waits, both polled once per fixed step: first for the picture to be
 * complete, then for it to be gone. The base class opens and closes the lesson, and a missing
 * board ends the routine without completing it.
 */
#include "tutorials/Quest_MagicDrawingBoardTutorial.h"

#include "engine/core/Transform.h"
#include "fixed-objects/MagicDrawingBoard.h"

namespace game {

void Quest_MagicDrawingBoardTutorial::VisitFields(engine::FieldVisitor& v) {
    MachineLessonQuest::VisitFields(v);
    engine::Visit(v, "magicDrawingBoard", magicDrawingBoard);
}

engine::Routine Quest_MagicDrawingBoardTutorial::RunQuest() {
    if (!BeginLesson()) co_return;

    if (Record().Progress == 0) {
        if (!magicDrawingBoard.Get()) {
            LogQuest("Init > magicDrawingBoard not found !!");
            co_return;
        }
        const engine::Vector3 board = magicDrawingBoard->GetTransform().GetPosition();
        // Read once, so the hand keeps this place: a board at (10, 40) puts it at (10, 65).
        MovePointer({board.x, board.y + 25});
        SetFacing({-1, 1, 1});
        MoveRingToPointer();

        // While the player paints, the hand only waits beside the board.
        while (magicDrawingBoard.Get() && !magicDrawingBoard->IsDrawingComplete()) {
            RestPointer();
            StopRing();
            co_await engine::NextFixedStep();
        }
        // A picture wiped during these seconds still counts, since the loop below tests the board
        // before its first tap hint.
        co_await engine::Seconds(5);

        // Then it taps on the picture until a tap has wiped it.
        while (true) {
            // Fetched anew on each pass because the board may have gone during the wait.
            const MagicDrawingBoard* b = magicDrawingBoard.Get();
            if (!b) co_return;
            if (!b->IsDrawingComplete()) {
                RaiseProgress(0);
                PlayGesture("idle");
                StopRing();
                break;
            }
            TapHintStep();
            co_await engine::NextFixedStep();
        }
    }

    FinishLesson();
}

}  // namespace game
