#pragma once

// Stand-ins for the reward, shop, unlock and gift dialogs of the discovery book, rewards and shop
// subsystem, with the least the play screen, its buttons and the dock's boxes use of them: each is
// a dialog that starts hidden and shows and hides. The unlock-area and unlock-zone dialogs stay
// like this for good: this edition opens every area and zone.

#include <string>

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
// The shop, secret shop, unlock and gift dialogs, as far as the dock's locked boxes use them: an
// init call notes which kind and id it was filled for, `isForced` stands for the dialog busy with
// an unlock, and whoever completes the unlock raises OnComplete. They start hidden.
class UnlockDialog : public UnlockDialogService {
public:
    // The init call the dialog was last filled with ("InitHumanShop" ...) and its id, -1 before.
    std::string initCall;
    int initId = -1;
    bool isForced = false;

    bool IsForced() const override { return isForced; }
    void DialogAwakeHook() override { Hide(false); }

protected:
    void Note(const char* call, int id) {
        initCall = call;
        initId = id;
    }
};

// The two shops sell characters and special items alike.
class ShopKindDialog : public UnlockDialog {
public:
    void InitHumanShop(int id) override { Note("InitHumanShop", id); }
    void InitAnimalShop(int id) override { Note("InitAnimalShop", id); }
    void InitSpiritShop(int id) override { Note("InitSpiritShop", id); }
    void InitItemShop(int id) override { Note("InitItemShop", id); }
};
class ShopDialog : public ShopKindDialog {
public:
    std::string_view TypeName() const override { return "ShopDialog"; }
};
class SecretShopDialog : public ShopKindDialog {
public:
    std::string_view TypeName() const override { return "SecretShopDialog"; }
};
// The surprise gift dialog, as far as the reward spots use it: it counts the gifts it was
// prepared for and is never in the middle of a claim, since this stand-in pays nothing. Hidden at
// rest, as the other stand-ins are.
class SurpriseRewardDialog : public SurpriseRewardService {
public:
    // How many times a new surprise was prepared.
    int initCount = 0;

    bool IsForced() const override { return false; }
    void InitSurpriseReward() override { initCount++; }
    void DialogAwakeHook() override { Hide(false); }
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
class VideoUnlockDialog : public UnlockDialog {
public:
    void InitUnlockHuman(int id) override { Note("InitUnlockHuman", id); }
    void InitUnlockAnimal(int id) override { Note("InitUnlockAnimal", id); }
    void InitUnlockSpirit(int id) override { Note("InitUnlockSpirit", id); }
    void InitUnlockItem(int id) override { Note("InitUnlockItem", id); }
    std::string_view TypeName() const override { return "VideoUnlockDialog"; }
};
// This edition has no gifts to unbox: the gift dialog only keeps the id it was opened for and
// never completes.
class UnboxingGiftDialog : public UnlockDialog {
public:
    void InitHumanGift(int id) override { Note("InitHumanGift", id); }
    void InitAnimalGift(int id) override { Note("InitAnimalGift", id); }
    void InitSpiritGift(int id) override { Note("InitSpiritGift", id); }
    void InitItemGift(int id) override { Note("InitItemGift", id); }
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
