#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/PointerQuest.h"

namespace game {

class Door;

// Teaches that a door opens with a tap: the door is unlocked and shut, and the hand taps on it
// until the player has opened it. One class plays the four door quests; each instance carries
// its own quest id and its own door.
class Quest_DoorTutorial : public PointerQuest {
public:
    engine::Ref<Door> targetDoor;
    // From the door's position to the pointer's.
    engine::Vector2 doorPointerOffset;
    bool invertPointer = false;

    void InitQuest() override;
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_DoorTutorial"; }
};

}  // namespace game
