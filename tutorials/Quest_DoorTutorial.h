#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tutorials/TapQuest.h"

namespace game {

class Door;

// Teaches that a door opens with a tap: the door is unlocked and shut, and the hand taps on it
// until the player has opened it. One class plays the four door quests; each instance carries
// its own quest id and its own door.
class Quest_DoorTutorial : public TapQuest {
public:
    engine::Ref<Door> targetDoor;
    // From the door's position to the pointer's.
    engine::Vector2 doorPointerOffset;
    bool invertPointer = false;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_DoorTutorial"; }

protected:
    engine::Component* Target() const override;
    std::string_view TargetField() const override { return "targetDoor"; }
    void ResetTarget() override;
    bool IsChanged() const override;
    engine::Vector2 PointerOffset() const override { return doorPointerOffset; }
    engine::Vector3 PointerFacing() const override {
        return invertPointer ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1};
    }
};

}  // namespace game
