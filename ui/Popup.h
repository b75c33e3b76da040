#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/TouchItem.h"
#include "ui/UiEffects.h"

namespace game {

// What the full-screen popups share: a popup is open exactly while its scene object is active
// (there is no open or close movement here), an optional close control, and hooks for its life:
// created: AwakeHook; enabled: the close control is bound, then EnableHook; first frame:
// StartHook; disabled: the close control is unbound, then DisableHook.
class PopupBase : public UiEffectBehaviour {
public:
    engine::Ref<engine::TouchItem> closeUiItem;

    // Whether the popup's scene object is itself active.
    bool IsActivate() const;
    engine::TouchItem* CloseUiItem() const { return closeUiItem.Get(); }

    virtual void AwakeHook() {}
    virtual void EnableHook() {}
    virtual void StartHook() {}
    virtual void DisableHook() {}
    // Opens or closes the popup; either way its running moves (tweens on its scene object's id)
    // are killed first.
    virtual void SetActivate(bool active);

    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void OnDisable() final;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Runs first when the popup is disabled.
    virtual void BeforeDisable() {}

private:
    void CloseClicked();
    virtual void OnCloseClick() = 0;
};

// A plain popup (loading, information, map, rate-us, book, cover, offline...).
class Popup : public PopupBase {
public:
    // Closes the popup.
    void HandleCloseClick();

    std::string_view TypeName() const override { return "Popup"; }

private:
    void OnCloseClick() override { HandleCloseClick(); }
};

// A popup that answers a question with yes or no through OnComplete. Its listeners are dropped
// whenever it is deactivated, by any means, so a caller hears at most one answer per opening:
// callers subscribe, open it, and unsubscribe in their handler.
class ResultPopup : public PopupBase {
public:
    engine::Event<bool> OnComplete;

    // Tells every listener the result.
    virtual void RaiseOnComplete(bool result);
    void SetActivate(bool active) override;
    // Answers no, then closes.
    void HandleCloseClick();

    std::string_view TypeName() const override { return "ResultPopup"; }

protected:
    void BeforeDisable() override { OnComplete.Clear(); }

private:
    void OnCloseClick() override { HandleCloseClick(); }
};

}  // namespace game
