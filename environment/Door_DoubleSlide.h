#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "environment/DoubleDoor.h"

namespace game {

// Two leaves on one track, each opening by sliding over the place of the other, so at most one
// side stands open. A tap asks its own leaf to open; with the other leaf open, the request closes
// that one instead. Each side shows its own objects while its leaf is open; the shared child set
// locks only when both leaves are shut. A whole-door open opens the left leaf (or keeps the leaf
// that stands open); a whole-door close closes both.
class Door_DoubleSlide : public DoubleDoor {
public:
    engine::Ref<engine::TouchItem> leftUiItem;
    engine::Ref<engine::TouchItem> rightUiItem;
    engine::Ref<engine::SceneObject> leftDoorObject;
    engine::Ref<engine::SceneObject> rightDoorObject;
    float slideDuration = 0.25f;

    void SetDoorState(bool isOn, bool animate) override;
    void HandleLeftPress();
    void HandleRightPress();

    engine::TweenId AnimateDoorTweenId(bool left) const {
        return engine::TweenId::Text(GetInstanceID(), left ? "_animate-door-left" : "_animate-door-right");
    }
    engine::TweenId DelayedDeactivateTweenId(bool left) const {
        return engine::TweenId::Text(
            GetInstanceID(), left ? "_delayed-deactivate-child-left" : "_delayed-deactivate-child-right");
    }

    std::vector<std::string_view> MissingReferences() const override {
        return Missing(
            {{"leftUiItem", leftUiItem.Get() != nullptr}, {"rightUiItem", rightUiItem.Get() != nullptr}});
    }
    void DestroyHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Door_DoubleSlide"; }

protected:
    void ApplyStarterState() override;
    void BindTaps(bool bind) override;
    void SetLeafState(bool left, bool isOn, bool animate) override;

private:
    engine::Vector3 leftClosedLocalPosition;
    engine::Vector3 rightClosedLocalPosition;
};

}  // namespace game
