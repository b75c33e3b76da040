/*
 * Opens and closes popups by switching their scene object on and off. A touch on the close control
 * runs from CloseClicked through OnCloseClick to the subclass's HandleCloseClick, which ends in
 * SetActivate(false); a result popup sends its answer before that.
 */
#include "ui/Popup.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"

namespace game {

void PopupBase::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
}

bool PopupBase::IsActivate() const {
    return GetSceneObject().ActiveSelf();
}

void PopupBase::Awake() {
    AwakeHook();
}

void PopupBase::OnEnable() {
    if (engine::TouchItem* close = closeUiItem.Get()) close->OnClick.Add(this, &PopupBase::CloseClicked);
    EnableHook();
}

void PopupBase::Start() {
    StartHook();
}

void PopupBase::OnDisable() {
    BeforeDisable();
    if (engine::TouchItem* close = closeUiItem.Get()) close->OnClick.Remove(this, &PopupBase::CloseClicked);
    DisableHook();
}

void PopupBase::SetActivate(bool active) {
    engine::Tweens::Kill(GetSceneObject().GetInstanceID());
    GetSceneObject().SetActive(active);
}

void PopupBase::CloseClicked() {
    OnCloseClick();
}

void Popup::HandleCloseClick() {
    SetActivate(false);
}

void ResultPopup::RaiseOnComplete(bool result) {
    OnComplete.Raise(result);
}

void ResultPopup::SetActivate(bool active) {
    PopupBase::SetActivate(active);
    if (!active) OnComplete.Clear();
}

void ResultPopup::HandleCloseClick() {
    // The no goes out first: SetActivate(false) clears OnComplete, so in the other order no
    // listener would hear it.
    RaiseOnComplete(false);
    SetActivate(false);
}

}  // namespace game
