#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "tutorials/PointerQuest.h"

namespace engine {
class Component;
}

namespace game {

// A lesson in which the hand taps one thing of the world (a door, a menu label) until the player
// has changed it by a tap. Every start sets the thing back (unlocked, in its first state), also
// when the lesson is about to complete; Progress 0 is the tap, 1 done.
class TapQuest : public PointerQuest {
public:
    void InitQuest() override;
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

protected:
    // The thing to tap, and its field's name for the log when it is not set.
    virtual engine::Component* Target() const = 0;
    virtual std::string_view TargetField() const = 0;
    // Unlocked and in its first state.
    virtual void ResetTarget() = 0;
    // The player has changed it.
    virtual bool IsChanged() const = 0;
    // From the thing's position to the pointer's, and how the hand faces.
    virtual engine::Vector2 PointerOffset() const = 0;
    virtual engine::Vector3 PointerFacing() const = 0;
    // The lesson's own part of the one-time set-up, and of every completion.
    virtual void SetUpOnce() {}
    virtual void OnCompleted() {}
};

}  // namespace game
