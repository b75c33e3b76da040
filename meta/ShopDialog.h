#pragma once

// The shop: sells one locked character or special item from the dock for the player's money, or
// lends it until the game restarts through a free unlock that one timer, shared by every entry,
// allows once per cooldown. It shows the entry as a live preview with its rarity badge and its
// price. A purchase is shown in the discoveries dialog before the shop reports OnComplete(true);
// a free unlock reports it a second after the tap.

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "meta/UnlockDialog.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class ShopDialog : public FreeUnlockDialog {
public:
    using ShopKind = UnlockTargetKind;

    engine::Ref<engine::TouchItem> closeUiItem;
    engine::Ref<engine::SceneObject> displayPoint;  // a transform: the preview's parent
    engine::Ref<engine::Sprite> rarityIcon;
    engine::Ref<engine::Sprite> currencyIcon;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TouchItem> buyUiItem;
    engine::Ref<engine::SceneObject> enableStateBuyButton;
    engine::Ref<engine::SceneObject> disableStateBuyButton;
    engine::Ref<engine::SceneObject> completeStateBuyButton;
    // The free unlock group's six fields come from FreeUnlockDialog, in their place here.
    engine::Ref<engine::ParticleEffect> starterEffect;
    engine::AssetName starterShotSound;
    engine::Ref<engine::ParticleEffect> shopEffect;
    engine::AssetName shopShotSound;
    engine::Ref<engine::ParticleEffect> unlockEffect;
    engine::AssetName unlockShotSound;

    ShopKind shopKind = ShopKind::Idle;
    CurrencyType currencyType = CurrencyType::Star;
    int priceValue = 0;

    // Each fills the dialog for that entry of its kind's configuration list, or empties it when
    // the entry cannot be sold (outside the list, no template, already unlocked for good). The
    // caller shows the dialog afterwards.
    void InitHumanShop(int index) override { InitShop(ShopKind::Human, index); }
    void InitAnimalShop(int index) override { InitShop(ShopKind::Animal, index); }
    void InitSpiritShop(int index) override { InitShop(ShopKind::Spirit, index); }
    void InitItemShop(int index) override { InitShop(ShopKind::Item, index); }

    void OnCloseClick() { Hide(true); }
    void OnBuyClick();
    void OnFreeUnlockClick();
    // Money changed: the shown offer is drawn again, unless a success is being presented.
    void OnMoneyUpdate();

    void Refresh() override;
    void ResetDialog() override;
    ShopKind TargetKind() const override { return shopKind; }
    TimeKey FreeUnlockTimeKey() const override;

    void DialogAwakeHook() override;
    void DialogEnableHook() override;
    void DialogDisableHook() override;
    void DialogShowHook(bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ShopDialog"; }

private:
    void InitShop(ShopKind kind, int index);
    // The success looks, then a second later the hand-over to the discoveries dialog (bought)
    // or the completion (lent).
    void ShowPurchaseComplete();
    void ShowUnlockComplete();
    // The looks both successes share: IsForced, close and buy off, the free unlock done.
    void ShowCompleteLooks();
};

}  // namespace game
