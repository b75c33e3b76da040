#pragma once

// The unlock-area, unlock-zone and gift dialogs, with the least the play screen and the dock's
// boxes use of them: each is a dialog that starts hidden and shows and hides. They stay like this
// for good: this edition opens every area and zone and has no gifts to unbox. The base classes
// here also serve the reward, shop and unlock dialogs still standing in for the real ones.

#include <string>

#include "ui/MetaServices.h"
#include "ui/UiDialog.h"

namespace game {

// A dialog at rest is hidden: it hides itself when it is made.
class MetaDialog : public UiDialog {
public:
    void DialogAwakeHook() override { Hide(false); }
};

// The shop, secret shop, unlock and gift dialogs, as far as the dock's locked boxes use them: an
// init call notes which kind and id it was filled for, `isForced` stands for the dialog busy with
// an unlock, and whoever completes the unlock raises OnComplete. They start hidden.
class StandInUnlockDialog : public UnlockDialogService {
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
class ShopKindDialog : public StandInUnlockDialog {
public:
    void InitHumanShop(int id) override { Note("InitHumanShop", id); }
    void InitAnimalShop(int id) override { Note("InitAnimalShop", id); }
    void InitSpiritShop(int id) override { Note("InitSpiritShop", id); }
    void InitItemShop(int id) override { Note("InitItemShop", id); }
};
class UnlockAreaDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "UnlockAreaDialog"; }
};
class UnlockZoneDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "UnlockZoneDialog"; }
};
// This edition has no gifts to unbox: the gift dialog only keeps the id it was opened for and
// never completes.
class UnboxingGiftDialog : public StandInUnlockDialog {
public:
    void InitHumanGift(int id) override { Note("InitHumanGift", id); }
    void InitAnimalGift(int id) override { Note("InitAnimalGift", id); }
    void InitSpiritGift(int id) override { Note("InitSpiritGift", id); }
    void InitItemGift(int id) override { Note("InitItemGift", id); }
    std::string_view TypeName() const override { return "UnboxingGiftDialog"; }
};

// Registers the stand-in dialogs and the book with the component registry.
void RegisterMetaComponents();

}  // namespace game
