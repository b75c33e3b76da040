/*
 * Offers one secret character or item for sale and carries the purchase through to the discoveries
 * dialog. InitShop takes the target and its price, Refresh draws them, and a successful OnBuyClick
 * leads to ShowPurchaseComplete and, after a delay, FinishPurchase. shopKind and targetIndex say
 * together whether there is an offer: Idle or a negative index means none, and the drawing steps
 * then do nothing. The awake hook must come first, since subscribing and InitShop depend on the
 * isInitialized it sets.
 */
#include "meta/SecretShopDialog.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/ui/TouchItem.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData_Money.h"
#include "ui/UiDialog.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(active);
}

void SetLive(const engine::Ref<engine::TouchItem>& item, bool live) {
    if (engine::TouchItem* t = item.Get()) t->SetEnabled(live);
}

void ShowSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSprite(name);
}

void ShowText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

// The starter and surprise effects and their sounds are not asked for, so a dialog without them
// still initialises and sells.
std::vector<std::string_view> SecretShopDialog::MissingReferences() const {
    std::vector<std::string_view> missing;
    const auto need = [&missing](bool set, std::string_view field) {
        if (!set) missing.push_back(field);
    };
    need(static_cast<bool>(closeUiItem), "closeUiItem");
    need(static_cast<bool>(infoUiItem), "infoUiItem");
    need(static_cast<bool>(infoDialog), "infoDialog");
    need(static_cast<bool>(secretHumanObject), "secretHumanObject");
    need(static_cast<bool>(secretAnimalObject), "secretAnimalObject");
    need(static_cast<bool>(secretSpiritObject), "secretSpiritObject");
    need(static_cast<bool>(secretItemObject), "secretItemObject");
    need(static_cast<bool>(currencyIcon), "currencyIcon");
    need(static_cast<bool>(priceText), "priceText");
    need(static_cast<bool>(buyUiItem), "buyUiItem");
    need(static_cast<bool>(enableStateBuyButton), "enableStateBuyButton");
    need(static_cast<bool>(disableStateBuyButton), "disableStateBuyButton");
    need(static_cast<bool>(completeStateBuyButton), "completeStateBuyButton");
    return missing;
}

void SecretShopDialog::VisitFields(engine::FieldVisitor& v) {
    UnlockDialog::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
    engine::Visit(v, "infoUiItem", infoUiItem);
    engine::Visit(v, "infoDialog", infoDialog);
    engine::Visit(v, "secretHumanObject", secretHumanObject);
    engine::Visit(v, "secretAnimalObject", secretAnimalObject);
    engine::Visit(v, "secretSpiritObject", secretSpiritObject);
    engine::Visit(v, "secretItemObject", secretItemObject);
    engine::Visit(v, "currencyIcon", currencyIcon);
    engine::Visit(v, "priceText", priceText);
    engine::Visit(v, "buyUiItem", buyUiItem);
    engine::Visit(v, "enableStateBuyButton", enableStateBuyButton);
    engine::Visit(v, "disableStateBuyButton", disableStateBuyButton);
    engine::Visit(v, "completeStateBuyButton", completeStateBuyButton);
    const auto clip = engine::AssetKind::AudioClip;
    engine::Visit(v, "starterEffect", starterEffect);
    engine::VisitAsset(v, "starterShotSound", starterShotSound, clip);
    engine::Visit(v, "surpriseEffect", surpriseEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, clip);
}

// ---- the dialog's life ----

void SecretShopDialog::Subscribe(bool on) {
    // One path serves both directions, so the handlers removed on disable are exactly those added
    // on enable, with the same owner and method.
    const auto click = [this, on](const engine::Ref<engine::TouchItem>& item, void (SecretShopDialog::*handler)()) {
        engine::TouchItem* t = item.Get();
        if (!t) return;
        if (on)
            t->OnClick.Add(this, handler);
        else
            t->OnClick.Remove(this, handler);
    };
    click(closeUiItem, &SecretShopDialog::OnCloseClick);
    click(infoUiItem, &SecretShopDialog::OnInfoClick);
    click(buyUiItem, &SecretShopDialog::OnBuyClick);
    // Money updates are heard only while the dialog is enabled. InitShop draws the offer afresh,
    // so a change missed in between does not stay on screen.
    if (on)
        GameManager::StartListening(GameEvent::UpdateMoney, this, &SecretShopDialog::OnMoneyUpdate);
    else
        GameManager::StopListening(GameEvent::UpdateMoney, this, &SecretShopDialog::OnMoneyUpdate);
}

void SecretShopDialog::DialogDisableHook() {
    if (isInitialized) Subscribe(false);
}

void SecretShopDialog::DialogEnableHook() {
    if (isInitialized) Subscribe(true);
}

void SecretShopDialog::DialogAwakeHook() {
    // This must be settled before Hide and before the first enable, or the clicks would not be
    // subscribed.
    isInitialized = MissingReferences().empty();
    if (isInitialized) {
        // The message wakes now, so that it hides itself before anyone can open it.
        if (MessageDialog* info = infoDialog.Get()) info->GetSceneObject().SetActive(true);
        CacheDiscoveriesDialog();
    }
    // An inert dialog is put out of sight as well: a dialog counted as shown would keep the
    // reward buttons shut.
    Hide(false);
}

void SecretShopDialog::DialogShowHook(bool animate) {
    if (!isInitialized || !animate) return;
    PlayEffect(starterEffect.Get(), false);
    PlayShotSound(starterShotSound);
}

// ---- the offer ----

void SecretShopDialog::InitShop(ShopKind kind, int index) {
    if (!isInitialized) return;
    // Idle never reaches AcceptTarget. Either refusal clears the dialog, so an earlier offer
    // cannot stay on sale under a failed call.
    if (kind == ShopKind::Idle || !AcceptTarget(kind, index)) {
        ResetDialog();
        return;
    }
    // Set only for an accepted target and before Refresh, which returns at once while the kind is
    // Idle.
    shopKind = kind;
    const UnlockableEntry* terms = TargetTerms();
    // A target without terms falls back to Star at 0, the same values ResetDialog leaves.
    currencyType = terms ? terms->currencyType : CurrencyType::Star;
    priceValue = terms ? terms->priceValue : 0;
    Refresh();
}

std::string SecretShopDialog::CurrencyIconName() const {
    const std::string where =
        "GameConfig.Currency.icons, for SecretShopDialog \"" + GetSceneObject().GetName() + "\",";
    const Texture2dString* icon = ElementAt(GameConfig::Currency().icons, static_cast<int>(currencyType), where);
    // A currency without an icon entry shows the blank sprite, so the icon of the previous offer
    // does not linger.
    return icon ? icon->name : std::string(engine::kBlankSprite);
}

void SecretShopDialog::ShowPlaceholder(ShopKind kind) {
    // At most one object ends up visible. Idle matches none of the four, so passing it hides them
    // all, which is how FinishPurchase and ResetDialog use it.
    SetActive(secretHumanObject, kind == ShopKind::Human);
    SetActive(secretAnimalObject, kind == ShopKind::Animal);
    SetActive(secretSpiritObject, kind == ShopKind::Spirit);
    SetActive(secretItemObject, kind == ShopKind::Item);
}

void SecretShopDialog::Refresh() {
    if (shopKind == ShopKind::Idle || targetIndex < 0) return;
    SetLive(closeUiItem, true);
    ShowPlaceholder(shopKind);
    ShowSprite(currencyIcon, CurrencyIconName());
    ShowText(priceText, std::to_string(priceValue));
    // The button's look is worked out again on each refresh from the currency and price, which is
    // why a change of money is answered with a full Refresh.
    RefreshBuyButton(buyUiItem, enableStateBuyButton, disableStateBuyButton, completeStateBuyButton, currencyType,
                     priceValue);
}

void SecretShopDialog::OnMoneyUpdate() {
    // During the completed phase a refresh would enable the close button again and put the price
    // back over the emptied text, so a forced dialog ignores the update.
    if (isForced || !IsDisplaying()) return;
    Refresh();
}

void SecretShopDialog::OnInfoClick() {
    MessageDialog* info = infoDialog.Get();
    if (info && !info->IsDisplaying()) info->Show(true);
}

// ---- the purchase ----

void SecretShopDialog::OnBuyClick() {
    const MessageDialog* info = infoDialog.Get();
    // While the info message is up, a click on the buy button behind it must not spend money.
    if (info && info->IsDisplaying()) return;
    // The order matters: the sale is tried only if the target can be sold, and the completed look
    // follows only a sale that went through.
    if (CanSellTarget() && SellTargetForGood("SecretShop_Buy", currencyType, priceValue)) ShowPurchaseComplete();
}

void SecretShopDialog::ShowPurchaseComplete() {
    if (shopKind == ShopKind::Idle || targetIndex < 0) return;
    // Set before anything is redrawn, so a money update from here on leaves the completed look
    // alone.
    isForced = true;
    SetLive(closeUiItem, false);
    ShowSprite(currencyIcon, std::string(engine::kBlankSprite));
    ShowText(priceText, "");
    SetLive(buyUiItem, false);
    SetActive(enableStateBuyButton, false);
    SetActive(disableStateBuyButton, false);
    SetActive(completeStateBuyButton, true);
    PlayEffect(surpriseEffect.Get(), false);
    PlayShotSound(surpriseShotSound);
    // The handler belongs to the derived class while After is given an UnlockDialog member
    // pointer, hence the cast. It is valid because the object it will be called on is a
    // SecretShopDialog.
    After(kPurchaseSeconds, static_cast<void (UnlockDialog::*)()>(&SecretShopDialog::FinishPurchase));
}

void SecretShopDialog::FinishPurchase() {
    // The sold object disappears before the discoveries take over, so the two are not on show
    // together.
    ShowPlaceholder(ShopKind::Idle);
    HandOverToDiscoveries();
}

void SecretShopDialog::ResetDialog() {
    ClearEvent();
    // The offer is cleared before the visuals. With Idle and -1 in place, a later money update
    // finds nothing to redraw, and the buy button stays off until InitShop accepts a new target.
    shopKind = ShopKind::Idle;
    targetIndex = -1;
    targetName.clear();
    currencyType = CurrencyType::Star;
    priceValue = 0;
    // ShowPurchaseComplete switched the close button off, so it has to come back here for the next
    // opening.
    SetLive(closeUiItem, true);
    // A message left showing would block the next offer, because OnBuyClick ignores clicks while
    // it is up.
    if (MessageDialog* info = infoDialog.Get()) info->Hide(false);
    ShowPlaceholder(ShopKind::Idle);
    ShowSprite(currencyIcon, std::string(engine::kBlankSprite));
    ShowText(priceText, "");
    SetLive(buyUiItem, false);
    SetActive(enableStateBuyButton, false);
    SetActive(disableStateBuyButton, false);
    SetActive(completeStateBuyButton, false);
}

}  // namespace game
