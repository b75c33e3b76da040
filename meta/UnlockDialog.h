#pragma once

// What the shop, the secret shop and the star key unlock dialog share. A locked dock box drops
// the dialog's listeners, listens to OnComplete, fills it for its entry with an init call and
// shows it. A success makes the dialog IsForced until it reports OnComplete(true); every hide
// while not forced reports OnComplete(false) to the listeners still there and resets the dialog.
// An unlock for good is shown in the discoveries dialog first, and the dialog completes when that
// one hides.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "meta/Countdown.h"
#include "ui/MetaServices.h"

namespace engine {
class FieldVisitor;
class SceneObject;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

// clang-format off
#define GAME_UNLOCK_TARGET_KIND_NAMES(X) \
    X(Idle) X(Human) X(Animal) X(Spirit) X(Item)
// clang-format on

namespace game {

class DiscoveriesDialog;

// The kind of entry on offer; the value names are sent with analytics. The dialogs name it
// ShopKind and UnlockKind.
GAME_ENUM(UnlockTargetKind, GAME_UNLOCK_TARGET_KIND_NAMES, 5)

class UnlockDialog : public UnlockDialogService {
public:
    // Into the kind's configuration list and the matching store list; -1 when nothing is offered.
    int targetIndex = -1;
    // Sent with analytics: a human's template name, otherwise its identity's template name.
    std::string targetName;
    engine::Ref<DiscoveriesDialog> discoveriesDialog;
    bool isForced = false;
    bool isInitialized = false;

    bool IsForced() const override { return isForced; }
    // The kind on offer, Idle when none.
    virtual UnlockTargetKind TargetKind() const = 0;
    // Drops the listeners and empties the dialog; IsForced stays as it is.
    virtual void ResetDialog() = 0;

    // Every hide while not forced tells the listeners still there OnComplete(false) and resets.
    void DialogHideHook(bool animate) override;

    // The delayed steps' id: the dialog's instance id and "_delayed-call".
    engine::TweenId DelayedCallId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-call"); }

protected:
    // The init calls' test: the index lies in the kind's list, the entry has an object template
    // and its store record is not IsUnlocked (a temporary unlock is accepted). On success sets
    // targetIndex and targetName and returns true; the caller sets its kind and refreshes.
    bool AcceptTarget(UnlockTargetKind kind, int index);
    // The terms (price, currency, keys to collect) of the entry on offer, or null.
    const UnlockableEntry* TargetTerms() const;
    // Its store record, or null.
    GameData::UnlockableData* TargetRecord() const;
    engine::SceneObject* TargetTemplate() const;

    // The live preview of the entry under `point` (emptied first) and its rarity badge on
    // `rarityIcon` ("blank" for an item). Null when nothing is offered.
    engine::SceneObject* SpawnTargetPreview(engine::SceneObject* point, engine::Sprite* rarityIcon);
    // Unlocks the entry for good: IsUnlocked and IsDiscovered, and the dock rewrites its saved
    // list of a character kind (not for an item).
    void UnlockTargetForGood();
    // Whether the entry on offer may be sold or lent now: something is offered, no success is
    // being shown, and its record is not unlocked for good already.
    bool CanSellTarget() const;
    // A purchase: pays `price` of `currency` (false, nothing done, when the player has not
    // enough), unlocks the entry for good, logs `analyticsEvent` with its type, name, currency and
    // price, then raises UpdateBookNotification and UpdateMoney, in that order.
    bool SellTargetForGood(std::string_view analyticsEvent, CurrencyType currency, int price);
    // The buy button for a price of `currency`: live and in its usable look when the player can
    // pay it, else in its unusable look; never in its done look.
    static void RefreshBuyButton(const engine::Ref<engine::TouchItem>& buyUiItem,
                                 const engine::Ref<engine::SceneObject>& enableState,
                                 const engine::Ref<engine::SceneObject>& disableState,
                                 const engine::Ref<engine::SceneObject>& completeState, CurrencyType currency,
                                 int price);

    // Creation: the play screen's discoveries dialog is kept.
    void CacheDiscoveriesDialog();
    // Runs `step` after `seconds` on unscaled time, unless the dialog is gone by then.
    void After(float seconds, void (UnlockDialog::*step)());
    // The entry was unlocked for good: the discoveries dialog shows it and this dialog completes
    // when that one hides. Without a discoveries dialog (or with one that lacks its parts or
    // rejects the find) it completes at once, so that neither it nor the dock's boxes are left
    // waiting; the unlock is already stored.
    void HandOverToDiscoveries();
    void OnDiscoveryComplete();
    // IsForced cleared, OnComplete(true) to the listeners, then hidden at once (which reports
    // OnComplete(false) to the listeners still there and resets).
    void CompleteUnlock();
};

// The free unlock button of the shop and the star key dialog: one timer, shared by every entry
// the dialog offers, gates it, and a countdown shows what is left of it.
class FreeUnlockDialog : public UnlockDialog {
public:
    engine::Ref<engine::SceneObject> freeUnlockObject;
    engine::Ref<engine::TouchItem> freeUnlockUiItem;
    engine::Ref<engine::SceneObject> enableStateFreeUnlockButton;
    engine::Ref<engine::SceneObject> cooldownStateFreeUnlockButton;
    engine::Ref<engine::SceneObject> completeStateFreeUnlockButton;
    engine::Ref<engine::TextMesh> freeUnlockCooldownText;
    // The timer's due time, copied when the countdown starts.
    engine::DateTime freeUnlockTime;

    bool IsFreeUnlockCounting() const { return freeUnlockCountdown.IsCounting(); }
    // Redraws the dialog for the entry on offer.
    virtual void Refresh() = 0;
    // The timer that gates the button.
    virtual TimeKey FreeUnlockTimeKey() const = 0;

    // Once a second while the timer runs: the time left, or a refresh once it is due.
    void UpdateFreeUnlockCooldown();

protected:
    // The six fields above, for the dialog's VisitFields.
    void VisitFreeUnlockFields(engine::FieldVisitor& v);
    // The group shown and not done; live when the timer is due, else in its cooldown look with the
    // countdown started.
    void RefreshFreeUnlock();
    // The button done: disabled, in its complete look.
    void ShowFreeUnlockComplete();
    // Countdown stopped, "00:00", the button disabled and the group hidden.
    void ResetFreeUnlock();
    void StopFreeUnlockCountdown() { freeUnlockCountdown.Stop(); }

private:
    Countdown freeUnlockCountdown{"UpdateFreeUnlockCooldown"};
};

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(UnlockTargetKind)
}
