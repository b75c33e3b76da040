#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/UiObject.h"

namespace engine {
class TouchItem;
}

namespace game {

// The base of every dialog of the play screen. A dialog slides in with Show and out with Hide
// and stays active while hidden. UiDialog takes the UI object's hooks and hands dialog classes a
// second set of their own, so they never override the UI object's hooks directly.
class UiDialog : public UiObject {
public:
    virtual void DialogStartHook() {}
    virtual void DialogDisableHook() {}
    virtual void DialogHideHook(bool /*animate*/) {}
    virtual void DialogDestroyHook() {}
    virtual void DialogEnableHook() {}
    virtual void DialogAwakeHook() {}
    virtual void DialogShowHook(bool /*animate*/) {}

    void AwakeHook() final { DialogAwakeHook(); }
    void EnableHook() final { DialogEnableHook(); }
    void StartHook() final { DialogStartHook(); }
    void DisableHook() final { DialogDisableHook(); }
    void DestroyHook() final { DialogDestroyHook(); }
    void ShowHook(bool animate) final { DialogShowHook(animate); }
    void HideHook(bool animate) final { DialogHideHook(animate); }

    std::string_view TypeName() const override { return "UiDialog"; }
};

// A message with one close control. Closing it tells the OnComplete listeners and slides it out;
// every hide, by the close control or by anyone else, drops the listeners of that opening, so a
// hide by the play screen ends them without telling them. It starts hidden.
class MessageDialog : public UiDialog {
public:
    engine::Event<> OnComplete;
    engine::Ref<engine::TouchItem> closeUiItem;
    // Set when created: the close control is there. Without it the dialog does nothing at all.
    bool isValid = false;

    void ClearEvent() { OnComplete.Clear(); }
    void HandleCloseClick();

    void DialogAwakeHook() override;
    void DialogEnableHook() override;
    void DialogDisableHook() override;
    void DialogHideHook(bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MessageDialog"; }
};

}  // namespace game
