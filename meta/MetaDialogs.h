#pragma once

// Stand-ins for the reward, shop, unlock and gift dialogs of the discovery book, rewards and shop
// subsystem, with the least the play screen and its buttons use of them: each is a dialog that
// starts hidden and shows and hides. The unlock-area, unlock-zone and gift-unboxing dialogs stay
// like this for good: this edition opens every area and zone and has no gifts to unbox.

#include "ui/MetaServices.h"
#include "ui/UiDialog.h"

namespace game {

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
// refill buttons open nothing then). At rest it is hidden, as the other stand-ins are.
class VideoRewardDialog : public VideoRewardService {
public:
    // The VideoRewardType on offer, -1 when none.
    int rewardType = -1;
    bool isForced = false;
    bool isInitialized = false;

    bool IsForced() const override { return isForced; }
    void InitVideoReward(VideoRewardType type) override;

    void DialogAwakeHook() override;
    std::string_view TypeName() const override { return "VideoRewardDialog"; }
};

// Registers the stand-in dialogs and the book with the component registry.
void RegisterMetaComponents();

}  // namespace game
