/*
 * Turns a touch into the button's action and runs its attention pulse. HandleClick drops the touch
 * while the button is locked; otherwise it starts the cooldown and then calls OnClick. The pulse
 * is two tweens, grow and return, which share one id so that either can be killed by it.
 */
#include "ui/UiButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"

namespace game {

void UiButton::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "clickCooldown", clickCooldown);
}

void UiButton::DeclareOperations(engine::OperationList<UiButton>& ops) {
    // These point to virtual methods, so a bound call reaches a subclass's override.
    ops.Add("TriggerAnimate", &UiButton::TriggerAnimate);
    ops.Add("Lock", &UiButton::Lock);
    ops.Add("Unlock", &UiButton::Unlock);
}

void UiButton::AwakeHook() {
    // Taken before the subclass's hook, so a scale set in ButtonAwakeHook is not part of
    // baseScale.
    StoreBaseScale();
    ButtonAwakeHook();
}

void UiButton::EnableHook() {
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Add(this, &UiButton::HandleClick);
    ButtonEnableHook();
}

void UiButton::DisableHook() {
    if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Remove(this, &UiButton::HandleClick);
    ButtonDisableHook();
}

void UiButton::StartHook() {
    ButtonStartHook();
}

void UiButton::DestroyHook() {
    ButtonDestroyHook();
}

void UiButton::ShowHook(bool animate) {
    ButtonShowHook(animate);
}

void UiButton::HideHook(bool animate) {
    ButtonHideHook(animate);
}

void UiButton::KillTweens() {
    UiObject::KillTweens();
    engine::Tweens::Kill(PulseTweenId());
}

void UiButton::StoreBaseScale() {
    baseScale = GetTransform().GetLocalScale();
}

void UiButton::HandleClick() {
    if (isLocked) return;
    // Comes before the action, so the touch item is already disabled while OnClick runs.
    StartClickCooldown();
    OnClick();
}

void UiButton::StartClickCooldown() {
    if (clickCooldown <= 0) return;
    if (engine::TouchItem* item = uiItem.Get()) item->SetEnabled(false);
    // Timed calls still fire while the button is inactive, so the item never stays disabled.
    Invoke("EndClickCooldown", clickCooldown, [this] { EndClickCooldown(); });
}

void UiButton::EndClickCooldown() {
    // Does not look at isLocked: a button locked during the cooldown gets its touches back, and
    // HandleClick refuses them.
    if (engine::TouchItem* item = uiItem.Get()) item->SetEnabled(true);
}

void UiButton::TriggerAnimate() {
    engine::Tweens::Kill(PulseTweenId());
    engine::Transform& t = GetTransform();
    // Grows from the current scale, not from baseScale: a pulse restarted at 1.1 aims for 1.32,
    // and RestoreScale still brings it back to baseScale.
    engine::Tweens::Scale(t, t.GetLocalScale() * 1.2f, 0.25f)
        .SetId(PulseTweenId())
        .OnComplete([self = engine::Ref<UiButton>(this)] {
            if (UiButton* b = self.Get()) b->RestoreScale();
        });
}

void UiButton::RestoreScale() {
    engine::Tweens::Scale(GetTransform(), baseScale, 0.25f).SetId(PulseTweenId());
}

}  // namespace game
