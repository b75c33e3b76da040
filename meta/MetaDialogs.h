#pragma once

// Stand-ins for the reward, shop, unlock and gift dialogs of the discovery book, rewards and shop
// subsystem, with the least the play screen and its buttons use of them: each is a dialog that
// starts hidden and shows and hides. The unlock-area, unlock-zone and gift-unboxing dialogs stay
// like this for good: this edition opens every area and zone and has no gifts to unbox.

#include <cstdint>

#include "game-data/EnumNames.h"
#include "ui/UiDialog.h"

// clang-format off
#define GAME_VIDEO_REWARD_TYPE_NAMES(X) \
    X(StarReward) X(HeartReward) X(DiamondReward)
// clang-format on

namespace game {

// Which currency a refill button offers; indexes GameConfig::VideoReward().rewards.
GAME_ENUM(VideoRewardType, GAME_VIDEO_REWARD_TYPE_NAMES, 3)

// A dialog at rest is hidden: it hides itself when it is made.
class MetaDialog : public UiDialog {
public:
    void DialogAwakeHook() override { Hide(false); }
};

class DailyRewardDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "DailyRewardDialog"; }
};
class ShopDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "ShopDialog"; }
};
class SecretShopDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "SecretShopDialog"; }
};
class SurpriseRewardDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "SurpriseRewardDialog"; }
};
class UnlockAreaDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "UnlockAreaDialog"; }
};
class UnlockZoneDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "UnlockZoneDialog"; }
};
class VideoUnlockDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "VideoUnlockDialog"; }
};
class UnboxingGiftDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "UnboxingGiftDialog"; }
};

// The refill dialog: remembers which reward it offers; IsForced while it hands one out (the
// refill buttons open nothing then).
class VideoRewardDialog : public MetaDialog {
public:
    // The VideoRewardType on offer, -1 when none.
    int rewardType = -1;
    bool isForced = false;
    bool isInitialized = false;

    bool IsForced() const { return isForced; }
    void InitVideoReward(VideoRewardType type);

    void DialogAwakeHook() override;
    std::string_view TypeName() const override { return "VideoRewardDialog"; }
};

// Registers the stand-in dialogs and the book with the component registry.
void RegisterMetaComponents();

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(VideoRewardType)
}
