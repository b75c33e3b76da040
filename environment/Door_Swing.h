#pragma once

#include <vector>

#include "environment/Door.h"
#include "environment/SingleDoor.h"
#include "environment/DoubleDoor.h"

namespace game {

// A door shown open or shut by swapping two prepared image sets, at once (an effect and a sound
// when animated). Each state has its own UI item, so only the one shown can be tapped; a closing
// hides the child objects in the same step.
class Door_Swing : public SingleDoor {
public:
    engine::Ref<engine::TouchItem> onStateUiItem;
    engine::Ref<engine::TouchItem> offStateUiItem;
    engine::Ref<engine::SceneObject> onStateDoorObject;
    engine::Ref<engine::SceneObject> offStateDoorObject;

    void SetDoorState(bool isOn, bool animate) override;

    std::vector<std::string_view> MissingReferences() const override {
        return Missing({{"onStateUiItem", onStateUiItem.Get() != nullptr},
                        {"offStateUiItem", offStateUiItem.Get() != nullptr}});
    }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Door_Swing"; }

protected:
    void BindTaps(bool bind) override;

};

// Two swinging leaves that open and close independently; each shows its own side's objects, and
// the shared child set locks only when both are shut.
class Door_DoubleSwing : public DoubleDoor {
public:
    engine::Ref<engine::TouchItem> onStateLeftUiItem;
    engine::Ref<engine::TouchItem> offStateLeftUiItem;
    engine::Ref<engine::SceneObject> onStateLeftDoorObject;
    engine::Ref<engine::SceneObject> offStateLeftDoorObject;
    engine::Ref<engine::TouchItem> onStateRightUiItem;
    engine::Ref<engine::TouchItem> offStateRightUiItem;
    engine::Ref<engine::SceneObject> onStateRightDoorObject;
    engine::Ref<engine::SceneObject> offStateRightDoorObject;

    // Both leaves, left first.
    void SetDoorState(bool isOn, bool animate) override;
    void HandleLeftPress();
    void HandleRightPress();

    std::vector<std::string_view> MissingReferences() const override {
        return Missing({{"onStateLeftUiItem", onStateLeftUiItem.Get() != nullptr},
                        {"offStateLeftUiItem", offStateLeftUiItem.Get() != nullptr},
                        {"onStateRightUiItem", onStateRightUiItem.Get() != nullptr},
                        {"offStateRightUiItem", offStateRightUiItem.Get() != nullptr}});
    }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Door_DoubleSwing"; }

protected:
    void ApplyStarterState() override;
    void BindTaps(bool bind) override;
    void SetLeafState(bool left, bool isOn, bool animate) override;
};

}  // namespace game
