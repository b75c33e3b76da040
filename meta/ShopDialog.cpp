/*
 * Runs a sale from the offer to its success look. InitShop checks an entry through AcceptTarget,
 * stores its kind and price, and Refresh draws it. A tap on buy or on the free unlock tests the
 * offer again, changes the saved record, and only then shows the success. The flag isForced
 * separates the two phases: once it is set, money changes no longer redraw the offer and further
 * taps are refused. After one second a purchase moves on to the discoveries dialog, while a free
 * unlock completes directly.
 */
#include "meta/ShopDialog.h"

#include <cstdint>
#include <string>

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Timers.h"
#include "ui/UiLooks.h"
#include "ui/UiPreview.h"

namespace game {

namespace {

// A success is shown for this long before the dialog goes on.
constexpr float kCompleteSeconds = 1;

using looks::SetLive;
using looks::SetShown;
using looks::ShowSprite;
using looks::ShowText;

}  // namespace

void ShopDialog::VisitFields(engine::FieldVisitor& v) {
    FreeUnlockDialog::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
    engine::Visit(v, "displayPoint", displayPoint);
    engine::Visit(v, "rarityIcon", rarityIcon);
    engine::Visit(v, "currencyIcon", currencyIcon);
    engine::Visit(v, "priceText", priceText);
    engine::Visit(v, "buyUiItem", buyUiItem);
    engine::Visit(v, "enableStateBuyButton", enableStateBuyButton);
    engine::Visit(v, "disableStateBuyButton", disableStateBuyButton);
    engine::Visit(v, "completeStateBuyButton", completeStateBuyButton);
    // The inherited free unlock fields are visited at this point, between the buy button and the
    // effects, so the visiting order follows the order of the group in the dialog.
    VisitFreeUnlockFields(v);
    const auto clip = engine::AssetKind::AudioClip;
    engine::Visit(v, "starterEffect", starterEffect);
    engine::VisitAsset(v, "starterShotSound", starterShotSound, clip);
    engine::Visit(v, "shopEffect", shopEffect);
    engine::VisitAsset(v, "shopShotSound", shopShotSound, clip);
    engine::Visit(v, "unlockEffect", unlockEffect);
    engine::VisitAsset(v, "unlockShotSound", unlockShotSound, clip);
}

TimeKey ShopDialog::FreeUnlockTimeKey() const { return GameConfig::Shop().timeKey; }

// ---- hooks ----

void ShopDialog::DialogAwakeHook() {
    // The effects and sounds are not part of this test, so a dialog without them still works. The
    // other methods rely on the flag instead of testing each of these references again.
    isInitialized = closeUiItem && displayPoint && rarityIcon && currencyIcon && priceText && buyUiItem &&
                    enableStateBuyButton && disableStateBuyButton && completeStateBuyButton && freeUnlockObject &&
                    freeUnlockUiItem && enableStateFreeUnlockButton && cooldownStateFreeUnlockButton &&
                    completeStateFreeUnlockButton && freeUnlockCooldownText;
    if (isInitialized) CacheDiscoveriesDialog();
    // An inert dialog is put out of sight as well: a dialog counted as shown would keep the
    // reward buttons shut.
    Hide(false);
}

void ShopDialog::DialogEnableHook() {
    if (!isInitialized) return;
    closeUiItem->OnClick.Add(this, &ShopDialog::OnCloseClick);
    buyUiItem->OnClick.Add(this, &ShopDialog::OnBuyClick);
    freeUnlockUiItem->OnClick.Add(this, &ShopDialog::OnFreeUnlockClick);
    GameManager::StartListening(GameEvent::UpdateMoney, this, &ShopDialog::OnMoneyUpdate);
}

void ShopDialog::DialogDisableHook() {
    if (!isInitialized) return;
    // A button can be gone by the time the dialog is disabled, so each reference is resolved and
    // tested before its listener is removed. Enabling needs no such test after the check in
    // DialogAwakeHook.
    if (engine::TouchItem* close = closeUiItem.Get()) close->OnClick.Remove(this, &ShopDialog::OnCloseClick);
    if (engine::TouchItem* buy = buyUiItem.Get()) buy->OnClick.Remove(this, &ShopDialog::OnBuyClick);
    if (engine::TouchItem* free = freeUnlockUiItem.Get())
        free->OnClick.Remove(this, &ShopDialog::OnFreeUnlockClick);
    GameManager::StopListening(GameEvent::UpdateMoney, this, &ShopDialog::OnMoneyUpdate);
}

void ShopDialog::DialogShowHook(bool animate) {
    if (!isInitialized || !animate) return;
    PlayEffect(starterEffect.Get(), false);
    PlayShotSound(starterShotSound);
}

// ---- the offer ----

void ShopDialog::InitShop(ShopKind kind, int index) {
    if (!isInitialized) return;
    // A refused entry must not leave the previous offer on screen, so the dialog is emptied, which
    // also clears its event.
    if (!AcceptTarget(kind, index)) {
        ResetDialog();
        return;
    }
    // The kind has to be stored before TargetTerms is called, because that looks the entry up
    // through TargetKind(), which returns shopKind. AcceptTarget has set only the index and the
    // name.
    shopKind = kind;
    const UnlockableEntry* terms = TargetTerms();
    currencyType = terms ? terms->currencyType : CurrencyType::Star;
    priceValue = terms ? terms->priceValue : 0;
    Refresh();
}

void ShopDialog::Refresh() {
    if (shopKind == ShopKind::Idle || targetIndex < 0) return;
    // The countdown is stopped first because RefreshFreeUnlock starts it again only while the
    // timer is not due. Without this, a countdown could outlive the cooldown it was started for.
    StopFreeUnlockCountdown();
    SetLive(closeUiItem, true);
    SpawnTargetPreview(displayPoint.Get(), rarityIcon.Get());

    const auto& icons = GameConfig::Currency().icons;
    const auto currency = static_cast<size_t>(currencyType);
    // The currency's number is the index into the icon list. With two icons, currency 2 fails the
    // test 2 < 2 and shows the blank sprite instead of reading past the end.
    ShowSprite(currencyIcon, currency < icons.size() ? icons[currency].name : std::string(engine::kBlankSprite));
    ShowText(priceText, std::to_string(priceValue));

    RefreshBuyButton(buyUiItem, enableStateBuyButton, disableStateBuyButton, completeStateBuyButton, currencyType,
                     priceValue);

    RefreshFreeUnlock();
}

void ShopDialog::ResetDialog() {
    ClearEvent();
    shopKind = ShopKind::Idle;
    targetIndex = -1;
    targetName.clear();
    currencyType = CurrencyType::Star;
    priceValue = 0;
    UiPreview::Recycle(displayPoint.Get());
    // ShowCompleteLooks switches the close button off, so it is switched on again here for the
    // next opening.
    SetLive(closeUiItem, true);
    ShowSprite(rarityIcon, std::string(engine::kBlankSprite));
    ShowSprite(currencyIcon, std::string(engine::kBlankSprite));
    ShowText(priceText, "");
    SetLive(buyUiItem, false);
    SetShown(enableStateBuyButton, false);
    SetShown(disableStateBuyButton, false);
    SetShown(completeStateBuyButton, false);
    ResetFreeUnlock();
}

void ShopDialog::OnMoneyUpdate() {
    // While a success is shown the offer is over: drawing it again would make Buy live once more.
    if (IsDisplaying() && !isForced) Refresh();
}

// ---- buying ----

void ShopDialog::OnBuyClick() {
    // The sale raises UpdateMoney while isForced is still false, so a displayed dialog first
    // redraws the offer through OnMoneyUpdate. ShowPurchaseComplete must therefore come second:
    // its looks have to replace that redrawn offer.
    if (CanSellTarget() && SellTargetForGood("Shop_Buy", currencyType, priceValue)) ShowPurchaseComplete();
}

// Leaves the disabled look of the buy button to the callers, since a purchase hides it and a free
// unlock shows it.
void ShopDialog::ShowCompleteLooks() {
    // From here on CanSellTarget refuses, OnMoneyUpdate does nothing and DialogHideHook neither
    // reports nor resets. CompleteUnlock ends this state.
    isForced = true;
    SetLive(closeUiItem, false);
    SetLive(buyUiItem, false);
    SetShown(enableStateBuyButton, false);
    SetShown(completeStateBuyButton, false);
    ShowFreeUnlockComplete();
}

void ShopDialog::ShowPurchaseComplete() {
    if (shopKind == ShopKind::Idle || targetIndex < 0) return;
    ShowCompleteLooks();
    ShowSprite(currencyIcon, std::string(engine::kBlankSprite));
    ShowText(priceText, "");
    SetShown(disableStateBuyButton, false);
    SetShown(completeStateBuyButton, true);
    PlayEffect(shopEffect.Get(), false);
    PlayShotSound(shopShotSound);
    // The step is inherited, so its pointer has the type void (UnlockDialog::*)() that After
    // expects. A method declared in ShopDialog itself would not convert to it.
    After(kCompleteSeconds, &ShopDialog::HandOverToDiscoveries);
}

// ---- the free unlock ----

void ShopDialog::OnFreeUnlockClick() {
    if (!CanSellTarget() || !GameData::IsTimeReached(FreeUnlockTimeKey())) return;
    // The cooldown is started before anything is lent, so when it cannot be set the entry stays
    // locked and nothing is logged.
    if (!GameTimers::SetCooldown(FreeUnlockTimeKey(), GameConfig::Shop().freeUnlockCooldown)) return;
    // IsUnlocked stays untouched. CanSellTarget looks only at that flag, so an entry that was
    // merely lent can still be bought later.
    if (GameData::UnlockableData* record = TargetRecord()) record->IsTemporaryUnlocked = true;
    engine::Services::Analytics().LogEvent(
        "Shop_TemporaryUnlock",
        {{"Type", EnumNameOrNumber(shopKind)}, {"Name", targetName}, {"Method", std::string("FreeUnlock")}});
    ShowUnlockComplete();
}

void ShopDialog::ShowUnlockComplete() {
    if (shopKind == ShopKind::Idle || targetIndex < 0) return;
    ShowCompleteLooks();
    // The price stays, with Buy in its unusable look.
    SetShown(disableStateBuyButton, true);
    PlayEffect(unlockEffect.Get(), false);
    PlayShotSound(unlockShotSound);
    // The discoveries dialog is skipped for a lent entry: CompleteUnlock reports and hides
    // directly.
    After(kCompleteSeconds, &ShopDialog::CompleteUnlock);
}

}  // namespace game
