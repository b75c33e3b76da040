#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "environment/Door.h"
#include "environment/SingleDoor.h"

namespace game {

// A door of one leaf that slides aside by `slideRange` from where it stands at start. What stands
// behind it is hidden only once the leaf has slid shut, `slideDuration` seconds of real time after
// a close (also an unanimated one); a reopen within that time keeps it shown.
class Door_Slide : public SingleDoor {
public:
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::SceneObject> doorObject;
    float slideDuration = 0.25f;
    engine::Vector3 slideRange{100, 0, 0};

    void SetDoorState(bool isOn, bool animate) override;

    engine::TweenId AnimateDoorTweenId() const {
        return engine::TweenId::Text(GetInstanceID(), "_animate-door");
    }
    engine::TweenId DelayedDeactivateTweenId() const {
        return engine::TweenId::Text(GetInstanceID(), "_delayed-deactivate-child");
    }

    std::vector<std::string_view> MissingReferences() const override {
        return Missing({{"uiItem", uiItem.Get() != nullptr}});
    }
    void DestroyHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Door_Slide"; }

protected:
    void ApplyStarterState() override;
    void BindTaps(bool bind) override;

private:
    engine::Vector3 closedLocalPosition;
};

// Moves a sliding leaf to a local position, over `duration` with animation or at once; the leaf's
// earlier slide (`id`) is killed first. False when there is no leaf (nothing moves, and the motion's
// effect and sound are left out).
bool SlideLeaf(engine::SceneObject* leaf, engine::Vector3 to, engine::TweenId id, float duration,
               bool animate);

// Hides every entry of a door's list after `delay` seconds of real time, under `id`, unless the
// door is gone by then.
template <class T>
void HideLater(T& door, std::vector<engine::Ref<engine::SceneObject>> T::*list, engine::TweenId id,
               float delay);

}  // namespace game

#include "engine/tween/Tweens.h"

template <class T>
void game::HideLater(T& door, std::vector<engine::Ref<engine::SceneObject>> T::*list, engine::TweenId id,
                     float delay) {
    engine::Tweens::DelayedCall(delay,
                                [r = engine::Ref<T>(door), list] {
                                    if (T* d = r.Get()) SetObjectsActive(d->*list, false);
                                })
        .SetIgnoreTimeScale()
        .SetId(id);
}
