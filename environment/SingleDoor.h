#pragma once

#include <vector>

#include "environment/Door.h"

namespace game {

// What the one-leaf doors share: a starter state, an open flag, the objects shown while open, and
// the toggles of code and taps.
class SingleDoor : public Door {
public:
    bool starterDoorState = false;
    std::vector<engine::Ref<engine::SceneObject>> childObjects;

    bool IsOn() const override { return isOn; }
    // When ready: the opposite state.
    void SwitchDoorState(bool animate);
    // A press on a UI item toggles the door with animation.
    void HandlePress();

    const std::vector<engine::Ref<engine::SceneObject>>& ChildObjects() const { return childObjects; }

protected:
    void ApplyStarterState() override { SetDoorState(starterDoorState, false); }
    // Before the door is ready: stores the state as the starter state and is true.
    bool StoreBeforeReady(bool open);

    bool isOn = false;
};

}  // namespace game
