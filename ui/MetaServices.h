#pragma once

// What the play screen, its buttons, the book notification panel and the discoveries dialog ask of
// the discovery book and the refill dialog. The book and the dialog (meta/) implement these; the
// play screen and the UI hold them by them, so that nothing below meta/ includes it.

#include <cstdint>

#include "engine/core/Event.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "ui/Popup.h"
#include "ui/UiDialog.h"

// clang-format off
#define GAME_VIDEO_REWARD_TYPE_NAMES(X) \
    X(StarReward) X(HeartReward) X(DiamondReward)
// clang-format on

namespace game {

// Which currency a refill button offers; indexes GameConfig::VideoReward().rewards.
GAME_ENUM(VideoRewardType, GAME_VIDEO_REWARD_TYPE_NAMES, 3)

// The discovery book: the popup registered as Book.
class BookService : public Popup {
public:
    // Whether any tab has an entry that is discovered but not yet displayed.
    virtual bool HasNotification() const = 0;
    // Switches to the tab of that kind and shows the entry with that configuration index.
    virtual void DisplayHumanData(int index) = 0;
    virtual void DisplayAnimalData(int index) = 0;
    virtual void DisplaySpiritData(int index) = 0;
    virtual void DisplayItemData(int index) = 0;
    virtual void DisplayFoodData(int index) = 0;
    virtual void DisplayStickerData(StickerCollectionId collection) = 0;
};

// The refill dialog that the refill buttons open.
class VideoRewardService : public UiDialog {
public:
    // Set while it hands out a reward: the refill buttons open nothing then.
    virtual bool IsForced() const = 0;
    // Builds the dialog for the reward; the caller shows it afterwards.
    virtual void InitVideoReward(VideoRewardType type) = 0;
};

// The surprise gift dialog that a reward spot opens on a tap of its gift.
class SurpriseRewardService : public UiDialog {
public:
    // Set while the dialog is in the middle of a claim: a reward spot does not reopen it then.
    virtual bool IsForced() const = 0;
    // Closes the gift for a new surprise; the caller shows the dialog afterwards.
    virtual void InitSurpriseReward() = 0;
};

// The shop, secret shop, unlock and gift dialogs that a locked dock box opens. The box drops every
// earlier listener (ClearEvent), listens to OnComplete, fills the dialog for its object with one
// of the init calls, shows it and hides the others; OnComplete(true) comes once the object is
// unlocked, OnComplete(false) or nothing otherwise. The init calls a dialog has no use for do
// nothing.
class UnlockDialogService : public UiDialog {
public:
    engine::Event<bool> OnComplete;
    void ClearEvent() { OnComplete.Clear(); }
    // Set while the dialog completes an unlock: dock boxes ignore taps then.
    virtual bool IsForced() const = 0;

    virtual void InitHumanShop(int /*characterId*/) {}
    virtual void InitAnimalShop(int /*characterId*/) {}
    virtual void InitSpiritShop(int /*characterId*/) {}
    virtual void InitItemShop(int /*specialItemId*/) {}
    virtual void InitUnlockHuman(int /*characterId*/) {}
    virtual void InitUnlockAnimal(int /*characterId*/) {}
    virtual void InitUnlockSpirit(int /*characterId*/) {}
    virtual void InitUnlockItem(int /*specialItemId*/) {}
    virtual void InitHumanGift(int /*characterId*/) {}
    virtual void InitAnimalGift(int /*characterId*/) {}
    virtual void InitSpiritGift(int /*characterId*/) {}
    virtual void InitItemGift(int /*specialItemId*/) {}
};

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(VideoRewardType)
}
