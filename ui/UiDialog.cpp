/*
 * Runs a message dialog from its hidden start to its close: the close control is bound while the
 * dialog is enabled, and each hide clears the listeners.
 */
#include "ui/UiDialog.h"

#include "engine/ui/TouchItem.h"

namespace game {

void MessageDialog::VisitFields(engine::FieldVisitor& v) {
    UiDialog::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
}

void MessageDialog::DialogAwakeHook() {
    isValid = closeUiItem.Get() != nullptr;
    if (isValid) Hide(false);
}

void MessageDialog::DialogEnableHook() {
    if (!isValid) return;
    if (engine::TouchItem* close = closeUiItem.Get())
        close->OnClick.Add(this, &MessageDialog::HandleCloseClick);
}

void MessageDialog::DialogDisableHook() {
    if (!isValid) return;
    if (engine::TouchItem* close = closeUiItem.Get())
        close->OnClick.Remove(this, &MessageDialog::HandleCloseClick);
}

void MessageDialog::HandleCloseClick() {
    // Raised before Hide, whose hook clears OnComplete; the other way round the listeners would
    // not be told.
    OnComplete.Raise();
    Hide(true);
}

void MessageDialog::DialogHideHook(bool /*animate*/) {
    if (isValid) OnComplete.Clear();
}

}  // namespace game
