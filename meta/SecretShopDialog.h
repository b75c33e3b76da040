#pragma once

// The secret shop: it sells a locked secret character or special item for game currency without
// showing it. The offer is a mystery look for the entry's kind (a hooded figure, a paw, a sparkle,
// a wrapped box) and a price; the player first sees what was bought in the discoveries dialog that
// follows the purchase. An info button opens a message telling what the secret shop sells. There
// is no free unlock: buying is the only way.
//
// A dock box opens it as it opens the shop: ClearEvent, a listener on OnComplete, InitHumanShop
// (or the animal, spirit or item call) with the entry's configuration index, Show(true). A buy
// makes the dialog IsForced for 2.5 s of celebration and while the discoveries dialog shows the
// entry; when that one hides, the dialog reports OnComplete(true) and hides itself.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "meta/UnlockDialog.h"

namespace engine {
class FieldVisitor;
class ParticleEffect;
class SceneObject;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class MessageDialog;

class SecretShopDialog : public UnlockDialog {
public:
    using ShopKind = UnlockTargetKind;

    // How long the bought look and its effect stay before the discoveries dialog opens, seconds.
    static constexpr float kPurchaseSeconds = 2.5f;

    engine::Ref<engine::TouchItem> closeUiItem;
    engine::Ref<engine::TouchItem> infoUiItem;
    // Opened by the info button; its text is set in content.
    engine::Ref<MessageDialog> infoDialog;
    // The mystery look of each kind; the one of the kind on offer is shown.
    engine::Ref<engine::SceneObject> secretHumanObject;
    engine::Ref<engine::SceneObject> secretAnimalObject;
    engine::Ref<engine::SceneObject> secretSpiritObject;
    engine::Ref<engine::SceneObject> secretItemObject;
    engine::Ref<engine::Sprite> currencyIcon;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TouchItem> buyUiItem;
    engine::Ref<engine::SceneObject> enableStateBuyButton;
    engine::Ref<engine::SceneObject> disableStateBuyButton;
    engine::Ref<engine::SceneObject> completeStateBuyButton;
    // Optional: played when the dialog opens animated, and when a purchase succeeds.
    engine::Ref<engine::ParticleEffect> starterEffect;
    engine::AssetName starterShotSound;
    engine::Ref<engine::ParticleEffect> surpriseEffect;
    engine::AssetName surpriseShotSound;

    ShopKind shopKind = ShopKind::Idle;
    CurrencyType currencyType = CurrencyType::Star;
    int priceValue = 0;

    // The required references that are not set, by field name; the dialog is inert unless none is
    // missing.
    std::vector<std::string_view> MissingReferences() const;

    // Each offers the entry of that configuration index when it lies in the kind's list, has an
    // object template and is not unlocked for good; anything else leaves the dialog offering
    // nothing. The secret flag is not tested. Nothing while the dialog is inert.
    void InitHumanShop(int index) override { InitShop(ShopKind::Human, index); }
    void InitAnimalShop(int index) override { InitShop(ShopKind::Animal, index); }
    void InitSpiritShop(int index) override { InitShop(ShopKind::Spirit, index); }
    void InitItemShop(int index) override { InitShop(ShopKind::Item, index); }

    UnlockTargetKind TargetKind() const override { return shopKind; }
    // Redraws the offer: the kind's mystery look, the price and the buy button, live when the
    // player holds enough of the currency.
    void Refresh();
    // Drops the listeners and empties the dialog; the info message hides at once.
    void ResetDialog() override;

    void OnCloseClick() { Hide(true); }
    void OnInfoClick();
    // Pays, unlocks the entry for good, marks it discovered and starts the celebration. Refused
    // while the info message is up, while a purchase is under way, for an entry already unlocked
    // for good and when the money is short.
    void OnBuyClick();
    // Money changed: the shown offer is redrawn, except while a purchase is under way (its button
    // stays done, so it cannot be bought twice).
    void OnMoneyUpdate();

    void DialogDisableHook() override;
    void DialogEnableHook() override;
    void DialogAwakeHook() override;
    void DialogShowHook(bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SecretShopDialog"; }

private:
    // The three buttons' clicks and UpdateMoney, added or removed.
    void Subscribe(bool on);
    void InitShop(ShopKind kind, int index);
    void ShowPurchaseComplete();
    // The celebration is over: the mystery look goes, and the discoveries dialog shows the entry.
    void FinishPurchase();
    void ShowPlaceholder(ShopKind kind);
    std::string CurrencyIconName() const;
};

}  // namespace game
