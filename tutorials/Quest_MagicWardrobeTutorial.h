#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/Quest_MagicMachineTutorials.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class Door_DoubleSwing;
class ObjectSwitcher;

// The wardrobe's lesson: the hand taps on the wardrobe's doors until one leaf is open, then on
// the next button of its pictures until the third is shown. While the door is open the quest
// holds both leaves open and locked, and while it is shut the pictures are locked, so the player
// switches only what can be seen. Its steps (saved Progress): 0 open and switch, 1 done.
class Quest_MagicWardrobeTutorial : public MachineLessonQuest {
public:
    engine::Ref<Door_DoubleSwing> wardrobeDoor;
    engine::Ref<ObjectSwitcher> wardrobeSwitcher;
    // Where the next button is (its scene object).
    engine::Ref<engine::SceneObject> wardrobeNextButton;

    engine::Routine RunQuest() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_MagicWardrobeTutorial"; }

private:
    // One poll of the lesson, outside the menu mode.
    void PointAtWardrobe(Door_DoubleSwing& door, ObjectSwitcher& switcher);
};

}  // namespace game
