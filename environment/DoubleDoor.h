#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "environment/Door.h"

namespace game {

// What the two-leaf doors share: a starter state, an open flag, an event and the objects shown
// per leaf, the fourteen other lists of the child set shared by both. The door is open while
// either leaf is.
class DoubleDoor : public Door {
public:
    bool starterLeftDoorState = false;
    bool starterRightDoorState = false;
    std::vector<engine::Ref<engine::SceneObject>> childLeftSideObjects;
    std::vector<engine::Ref<engine::SceneObject>> childRightSideObjects;

    // (leaf is open, animate), after OnSetDoorState.
    engine::Event<bool, bool> OnSetLeftDoorState;
    engine::Event<bool, bool> OnSetRightDoorState;

    bool IsOn() const override { return isLeftOn || isRightOn; }
    bool IsLeftDoorOn() const { return isLeftOn; }
    bool IsRightDoorOn() const { return isRightOn; }
    // Before the door is ready only the leaf's starter state changes.
    void SetLeftDoorState(bool isOn, bool animate) { SetLeafState(true, isOn, animate); }
    void SetRightDoorState(bool isOn, bool animate) { SetLeafState(false, isOn, animate); }

    const std::vector<engine::Ref<engine::SceneObject>>& ChildLeftSideObjects() const {
        return childLeftSideObjects;
    }
    const std::vector<engine::Ref<engine::SceneObject>>& ChildRightSideObjects() const {
        return childRightSideObjects;
    }

protected:
    virtual void SetLeafState(bool left, bool isOn, bool animate) = 0;

    // Before the door is ready: stores the state as both leaves' starter state and is true.
    bool StoreBothBeforeReady(bool isOn);
    // Before the door is ready: stores the state as the leaf's starter state and is true.
    bool StoreLeafBeforeReady(bool left, bool isOn);
    bool& LeafOn(bool left) { return left ? isLeftOn : isRightOn; }
    bool OtherLeafOn(bool left) const { return left ? isRightOn : isLeftOn; }
    std::vector<engine::Ref<engine::SceneObject>> DoubleDoor::*SideObjects(bool left) const {
        return left ? &DoubleDoor::childLeftSideObjects : &DoubleDoor::childRightSideObjects;
    }
    // OnSetDoorState for the whole door, then the leaf's own event.
    void RaiseLeafState(bool left, bool animate);
    // The leaves' starter states, the starter lock, the side objects and the shared child set, in
    // the order the two-leaf doors list them last.
    void VisitLeafFields(engine::FieldVisitor& v);

private:
    bool isLeftOn = false;
    bool isRightOn = false;
};

}  // namespace game
