#pragma once

#include "engine/content/BoundOperations.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/UiObject.h"

namespace engine {
class TouchItem;
}

namespace game {

// Every on-screen button: the click of its touch item is the button's click, refused while the
// button is locked; after a click the touch item stays disabled for `clickCooldown` seconds, so
// repeated taps are not delivered; and a short attention pulse (grow to 1.2 times, then back to
// the scale it was made with) that the tutorials use to point at it. Each subclass gives the
// button its action in OnClick. A button plays no sound of its own.
//
// UiButton takes the UI object's hooks itself and hands subclasses a second set: created:
// StoreBaseScale, ButtonAwakeHook; enabled: the click is bound, then ButtonEnableHook; and so on.
class UiButton : public UiObject {
public:
    engine::Ref<engine::TouchItem> uiItem;
    // Seconds the touch item stays disabled after a click; 0 or less: no cooldown.
    float clickCooldown = 1;
    // The local scale when the button was made; the pulse returns to it.
    engine::Vector3 baseScale{1, 1, 1};
    bool isLocked = false;

    bool IsLocked() const { return isLocked; }

    virtual void ButtonAwakeHook() {}
    virtual void ButtonDisableHook() {}
    virtual void ButtonDestroyHook() {}
    virtual void ButtonEnableHook() {}
    // The button's action.
    virtual void OnClick() {}
    // The attention pulse: from the scale it has now to 1.2 times that over 0.25 s, then back to
    // baseScale over 0.25 s. A second pulse stops the first where it stands.
    virtual void TriggerAnimate();
    virtual void ButtonHideHook(bool /*animate*/) {}
    // Clear isLocked; nothing else changes.
    virtual void Unlock() { isLocked = false; }
    // Disables the touch item for clickCooldown seconds.
    virtual void StartClickCooldown();
    virtual void ButtonShowHook(bool /*animate*/) {}
    // Set isLocked: clicks are ignored until Unlock.
    virtual void Lock() { isLocked = true; }
    virtual void ButtonStartHook() {}
    virtual void StoreBaseScale();

    void HandleClick();
    void EndClickCooldown();
    void RestoreScale();

    void AwakeHook() final;
    void EnableHook() final;
    void DisableHook() final;
    void StartHook() final;
    void DestroyHook() final;
    void ShowHook(bool animate) final;
    void HideHook(bool animate) final;
    // The base's, then the pulse.
    void KillTweens() override;

    engine::TweenId PulseTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_animate-scale"); }

    void VisitFields(engine::FieldVisitor& v) override;
    static void DeclareOperations(engine::OperationList<UiButton>& ops);
    std::string_view TypeName() const override { return "UiButton"; }
};

}  // namespace game
