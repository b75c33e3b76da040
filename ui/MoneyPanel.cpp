/*
 * Shows the saved amount of a currency and animates rewards flying to it. MagnetizeMoney starts
 * two pooled popups, then chained one-second delayed calls add the reward to the shown number
 * (Arrive) and end the flight (Finish). pendingCount links overlapping flights, so that re-reading
 * the saved amount and hiding wait for the last one. The popups run by themselves once started and
 * schedule their own return to the pools.
 */
#include "ui/MoneyPanel.h"

#include <algorithm>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"

namespace game {

namespace {

// The entry of a list indexed by a currency, or null when the list is too short.
template <class T>
const T* ForCurrency(const std::vector<T>& list, CurrencyType currency) {
    // A negative value becomes a huge size_t, so the comparison below rejects it too.
    const auto i = static_cast<size_t>(currency);
    return i < list.size() ? &list[i] : nullptr;
}

// Unscaled time returns the popup even while game time is stopped. The call carries the object's
// instance id, so killing that id also cancels the return.
void RecycleLater(engine::SceneObject& object, float delay) {
    engine::Tweens::DelayedCall(delay,
                                [o = engine::Ref<engine::SceneObject>(object)] {
                                    if (engine::SceneObject* copy = o.Get()) PoolExtensions::Recycle(copy);
                                })
        .SetId(object.GetInstanceID())
        .SetIgnoreTimeScale(true);
}

}  // namespace

// ---- icon popup ----

void MoneyPanel_IconPopup::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "moneyIcon", moneyIcon);
    engine::Visit(v, "lifeDuration", lifeDuration);
    engine::Visit(v, "moveDuration", moveDuration);
    engine::Visit(v, "moveDelay", moveDelay);
}

void MoneyPanel_IconPopup::AwakeHook() {
    isValid = moneyIcon.Get() != nullptr;
}

void MoneyPanel_IconPopup::InitIconPopup(CurrencyType currency, engine::Transform* targetTransform) {
    if (!isValid) return;
    engine::SceneObject& self = GetSceneObject();
    startPosition = GetTransform().GetPosition();
    // Without a target the icon stays where it spawned until it is recycled.
    target = targetTransform ? &targetTransform->GetSceneObject() : nullptr;
    const Texture2dString* icon = ForCurrency(GameConfig::Currency().icons, currency);
    if (engine::Sprite* sprite = moneyIcon.Get())
        sprite->SetSprite(icon ? icon->name : std::string(engine::kBlankSprite));
    const int id = self.GetInstanceID();
    // Clears whatever still runs under this id from an earlier use, a pending recycle included. It
    // has to come before the new tweens, which take the same id.
    engine::Tweens::Kill(id);
    engine::Tweens::Value(0.0f, 1.0f, moveDuration,
                          [me = engine::Ref<MoneyPanel_IconPopup>(this)](float t) {
                              if (MoneyPanel_IconPopup* p = me.Get()) p->MoveTowardsTarget(t);
                          })
        .SetDelay(moveDelay)
        .SetId(id);
    engine::Tweens::PunchScale(GetTransform(), {0.5f, 0.5f, 0.5f}, 0.25f, 1, 1).SetId(id);
    RecycleLater(self, lifeDuration);
}

void MoneyPanel_IconPopup::MoveTowardsTarget(float t) {
    const engine::SceneObject* to = target.Get();
    if (!to) return;
    // The end point is read again at each step, so the icon follows a panel that is itself moving.
    // Squaring t gives the acceleration: at t = 0.5 the icon has covered a quarter of the way.
    const engine::Vector3 end = to->GetTransform().GetPosition();
    const float s = std::min(t * t, 1.0f);
    const engine::Vector3& a = startPosition;
    GetTransform().SetPosition(
        {a.x + (end.x - a.x) * s, a.y + (end.y - a.y) * s, a.z + s * (end.z - 1 - a.z)});
}

// ---- text popup ----

void MoneyPanel_TextPopup::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "moneyText", moneyText);
    engine::Visit(v, "lifeDuration", lifeDuration);
    engine::Visit(v, "range", range);
    engine::Visit(v, "colors", colors);
}

void MoneyPanel_TextPopup::AwakeHook() {
    isValid = moneyText.Get() != nullptr;
}

void MoneyPanel_TextPopup::InitTextPopup(CurrencyType currency, int amount) {
    if (!isValid) return;
    if (engine::TextMesh* text = moneyText.Get()) {
        if (const engine::Color* c = ForCurrency(colors, currency)) text->SetColor(*c);
        text->SetText("+" + std::to_string(amount));
    }
    engine::SceneObject& self = GetSceneObject();
    const int id = self.GetInstanceID();
    engine::Tweens::Kill(id);
    engine::Transform& t = GetTransform();
    // The end is relative to the spawn height: from a local y of 40 with a range of 100 the text
    // rises to 140.
    engine::Tweens::MoveLocalY(t, t.GetLocalPosition().y + range, lifeDuration).SetId(id);
    RecycleLater(self, lifeDuration);
}

// ---- panel ----

void MoneyPanel::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "currencyIcon", currencyIcon);
    engine::Visit(v, "moneyText", moneyText);
    engine::Visit(v, "iconPopupPrefab", iconPopupPrefab);
    engine::Visit(v, "textPopupPrefab", textPopupPrefab);
    engine::Visit(v, "collectShotEffect", collectShotEffect);
    engine::VisitAsset(v, "collectShotSound", collectShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "currencyType", currencyType);
}

void MoneyPanel::AwakeHook() {
    isValid = currencyIcon && moneyText && iconPopupPrefab && textPopupPrefab;
}

void MoneyPanel::EnableHook() {
    if (!isValid) return;
    // UpdateMoney events may have been missed while the panel was disabled, so it reads the saved
    // amount first, without a punch, and then listens.
    pendingCount = 0;
    RefreshMoney(false);
    GameManager::StartListening(GameEvent::UpdateMoney, this, &MoneyPanel::HandleUpdateMoney);
}

void MoneyPanel::DisableHook() {
    if (isValid) GameManager::StopListening(GameEvent::UpdateMoney, this, &MoneyPanel::HandleUpdateMoney);
}

void MoneyPanel::KillTweens() {
    UiObject::KillTweens();
    engine::Tweens::Kill(MoneyTweenId());
}

void MoneyPanel::ShowMoney(int amount) {
    shownMoney = amount;
    if (engine::TextMesh* text = moneyText.Get()) text->SetText(std::to_string(amount));
}

void MoneyPanel::RefreshMoney(bool animate) {
    const int32_t* saved = ForCurrency(GameData::Player.Money, currencyType);
    const int amount = saved ? *saved : 0;
    const engine::TextMesh* text = moneyText.Get();
    // Compares with the text on screen, so it must come before ShowMoney overwrites it. With "120"
    // shown and 150 saved the panel can punch; with "150" shown it does not.
    const bool changed = !text || text->GetText() != std::to_string(amount);
    ShowMoney(amount);
    if (animate && changed) PunchMoney();
}

void MoneyPanel::PunchMoney() {
    // Both punches share one id, so this ends the pair from an earlier arrival before new ones
    // start on the same transforms.
    engine::Tweens::Kill(MoneyTweenId(), true);
    if (engine::Sprite* icon = currencyIcon.Get())
        engine::Tweens::PunchScale(icon->GetTransform(), {0.5f, 0.5f, 0.5f}, 0.25f, 10, 1)
            .SetId(MoneyTweenId());
    if (engine::TextMesh* text = moneyText.Get())
        engine::Tweens::PunchScale(text->GetTransform(), {0.25f, 0.25f, 0.25f}, 0.25f, 10, 1)
            .SetId(MoneyTweenId());
}

bool MoneyPanel::InNormalMode() {
    const PlayScreen* play = GameManager::GetPlayScreen();
    return play && play->GetUiMode() == UiMode::Normal;
}

MoneyPanel* MoneyPanel::Of(CurrencyType currency) {
    const PlayScreen* play = GameManager::GetPlayScreen();
    if (!play) return nullptr;
    for (const engine::Ref<MoneyPanel>& panel : play->MoneyPanels())
        if (MoneyPanel* p = panel.Get(); p && p->currencyType == currency) return p;
    return nullptr;
}

void MoneyPanel::MagnetizeMoney(int amount, engine::Vector3 worldPosition) {
    if (!isValid) return;
    pendingCount++;
    if (InNormalMode()) Show(true);
    engine::Transform* parent = GameManager::GetEffectParent();
    const engine::Vector3 from{worldPosition.x, worldPosition.y, worldPosition.z - 1};
    engine::Transform* iconTransform = currencyIcon ? &currencyIcon->GetTransform() : nullptr;
    if (auto* icon = PoolExtensions::Spawn(iconPopupPrefab.Get(), parent, from, engine::Quaternion{}))
        icon->InitIconPopup(currencyType, iconTransform);
    if (auto* text = PoolExtensions::Spawn(textPopupPrefab.Get(), parent, from, engine::Quaternion{}))
        text->InitTextPopup(currencyType, amount);
    // This wait is separate from the popup's own timing. It matches the icon's defaults, moveDelay
    // 0.5 + moveDuration 0.5, so a prefab with other durations lands before or after the number
    // changes.
    engine::Tweens::DelayedCall(1.0f,
                                [self = engine::Ref<MoneyPanel>(this), amount] {
                                    if (MoneyPanel* p = self.Get()) p->Arrive(amount);
                                })
        .SetId(DelayedCallId())
        .SetIgnoreTimeScale(true);
}

void MoneyPanel::Arrive(int amount) {
    // Adds to the number on screen instead of reading the saved amount, which already holds
    // rewards still in flight. With 100 shown and flights of 10 and 20, the panel steps to 110 and
    // then 130.
    ShowMoney(GameMoney::Added(shownMoney, amount));
    PunchMoney();
    if (engine::Sprite* icon = currencyIcon.Get()) {
        engine::Transform& t = icon->GetTransform();
        PlayShotEffect(collectShotEffect.Get(), &t, t.GetPosition() + engine::Vector3{0, 0, -1});
    }
    PlayShotSound(collectShotSound);
    engine::Tweens::DelayedCall(1.0f,
                                [self = engine::Ref<MoneyPanel>(this)] {
                                    if (MoneyPanel* p = self.Get()) p->Finish();
                                })
        .SetId(DelayedCallId())
        .SetIgnoreTimeScale(true);
}

void MoneyPanel::Finish() {
    // Flights begun at 0 s and 0.5 s finish at 2 s and 2.5 s: the first takes the count from 2 to
    // 1 and returns, the second reaches 0 and settles the number on the saved amount. The floor of
    // 0 covers a Finish that comes after EnableHook zeroed the count.
    pendingCount = std::max(0, pendingCount - 1);
    if (pendingCount > 0) return;
    RefreshMoney(true);
    if (InNormalMode()) Hide(true);
}

}  // namespace game
