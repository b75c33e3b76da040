#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/Quest_MagicMachineTutorials.h"

namespace game {

class MagicDrawingBoard;

// The drawing board's lesson: the hand rests by the board while the player paints a picture with
// the paintbrush, and taps on it, from 5 s after the picture is complete, until the player wipes
// it away with a tap. Its steps (saved Progress): 0 paint and wipe, 1 done. No screen freeze.
class Quest_MagicDrawingBoardTutorial : public MachineLessonQuest {
public:
    engine::Ref<MagicDrawingBoard> magicDrawingBoard;

    engine::Routine RunQuest() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_MagicDrawingBoardTutorial"; }
};

}  // namespace game
