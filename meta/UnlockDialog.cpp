/*
 * Holds what the dialogs that unlock an entry share: checking the target, selling it, and
 * finishing the dialog. A target is a kind and an index; the helpers at the top map that pair to
 * its template, configuration entry, saved record and name, and nearly every method goes through
 * them. A sale runs from CanSellTarget through SellTargetForGood to HandOverToDiscoveries, and
 * ends in CompleteUnlock. The derived dialog supplies TargetKind() and must set isForced while a
 * success is shown. FreeUnlockDialog adds a button that is either usable or counts down to its
 * next use.
 */
#include "meta/UnlockDialog.h"

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockKinds.h"
#include "dock/DockPanel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "engine/services/Analytics.h"
#include "game-data/AnimalConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/GameData_Money.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/UiLooks.h"
#include "ui/UiPreview.h"

GAME_ENUM_DEFINE_ENTRIES(UnlockTargetKind, GAME_UNLOCK_TARGET_KIND_NAMES)

namespace game {

using Kind = UnlockTargetKind;

namespace {

// Null means there is nothing to show, and AcceptTarget refuses such an entry. Idle gives null as
// well, so callers need no separate test for it.
engine::SceneObject* TemplateOf(Kind kind, int index) {
    switch (kind) {
        case Kind::Human:
            return UiPreview::HumanTemplate(index);
        case Kind::Animal:
            return UiPreview::AnimalTemplate(index);
        case Kind::Spirit:
            return UiPreview::SpiritTemplate(index);
        case Kind::Item:
            return UiPreview::ItemTemplate(index);
        case Kind::Idle:
            break;
    }
    return nullptr;
}

// An empty entry has null terms, which is how callers recognise Idle or an index outside the list.
DockEntry EntryOf(Kind kind, int index) {
    switch (kind) {
        case Kind::Human:
            return DockKind<Human>::Config(index);
        case Kind::Animal:
            return DockKind<Animal>::Config(index);
        case Kind::Spirit:
            return DockKind<Spirit>::Config(index);
        case Kind::Item:
            return DockKind<Item>::Config(index);
        case Kind::Idle:
            break;
    }
    return {};
}

// The result points at the saved record itself, so writing through it changes the player's
// progress. Idle has no record.
GameData::UnlockableData* RecordOf(Kind kind, int index) {
    switch (kind) {
        case Kind::Human:
            return DockKind<Human>::Record(index);
        case Kind::Animal:
            return DockKind<Animal>::Record(index);
        case Kind::Spirit:
            return DockKind<Spirit>::Record(index);
        case Kind::Item:
            return DockKind<Item>::Record(index);
        case Kind::Idle:
            break;
    }
    return nullptr;
}

// A human is named after its template; the others after their identity's template name.
std::string NameOf(Kind kind, int index) {
    // The index is not checked against the lists here. AcceptTarget calls this only after the
    // entry was found, and a new caller has to make sure of the same, since -1 would become a huge
    // index.
    const auto i = static_cast<size_t>(index);
    switch (kind) {
        case Kind::Human:
            if (engine::SceneObject* t = UiPreview::HumanTemplate(index)) return t->GetName();
            break;
        case Kind::Animal:
            return AnimalConfig::AnimalCharacters()[i].animalData.GetPrefabName();
        case Kind::Spirit:
            return SpiritConfig::SpiritCharacters()[i].spiritData.GetPrefabName();
        case Kind::Item:
            return ItemConfig::SpecialItems()[i].itemData.GetPrefabName();
        case Kind::Idle:
            break;
    }
    return {};
}

// The configuration list of the kind, as its file names it.
std::string ConfigListOf(Kind kind) {
    // These names are used only in the warnings of AcceptTarget, to lead the reader of the log to
    // the list with the faulty entry.
    switch (kind) {
        case Kind::Human:
            return "HumanConfig.humanCharacters";
        case Kind::Animal:
            return "AnimalConfig.animalCharacters";
        case Kind::Spirit:
            return "SpiritConfig.spiritCharacters";
        case Kind::Item:
            return "ItemConfig.specialItems";
        case Kind::Idle:
            break;
    }
    return {};
}

// Items have no rarity levels here, so they and Idle give null, and SpawnTargetPreview then shows
// a blank badge.
const RarityLevelConfig* RarityOf(Kind kind) {
    if (kind == Kind::Human) return &HumanConfig::Data().rarityLevel;
    if (kind == Kind::Animal) return &AnimalConfig::Data().rarityLevel;
    if (kind == Kind::Spirit) return &SpiritConfig::Data().rarityLevel;
    return nullptr;
}

using looks::SetLive;
using looks::SetShown;

}  // namespace

// ---- the unlock contract ----

bool UnlockDialog::AcceptTarget(Kind kind, int index) {
    // The record and the template are looked up only for an index inside the configuration list.
    const GameData::UnlockableData* record = EntryOf(kind, index).terms ? RecordOf(kind, index) : nullptr;
    if (!record) {
        // Idle is refused without a warning because it names no list that could be at fault.
        if (kind != Kind::Idle)
            engine::Log::Warning(std::string(TypeName()) + " \"" + GetSceneObject().GetName() + "\": " +
                                 ConfigListOf(kind) + " has no entry " + std::to_string(index) +
                                 " with a saved record; nothing on offer");
        return false;
    }
    // An entry already unlocked for good is an ordinary case, not a configuration fault, so it is
    // refused without a warning.
    if (record->IsUnlocked) return false;
    if (!TemplateOf(kind, index)) {
        engine::Log::Warning(std::string(TypeName()) + " \"" + GetSceneObject().GetName() + "\": " +
                             ConfigListOf(kind) + "[" + std::to_string(index) +
                             "] has no object template; nothing on offer");
        return false;
    }
    // The target is written only after all tests have passed. A refusal therefore leaves the
    // former target in place, and the caller has to empty the dialog itself, as
    // ShopDialog::InitShop does. The kind is not stored here either; TargetKind() must return it
    // before the Target methods are used.
    targetIndex = index;
    targetName = NameOf(kind, index);
    return true;
}

// Null while the kind is Idle, since EntryOf then returns an entry without terms.
const UnlockableEntry* UnlockDialog::TargetTerms() const { return EntryOf(TargetKind(), targetIndex).terms; }

GameData::UnlockableData* UnlockDialog::TargetRecord() const { return RecordOf(TargetKind(), targetIndex); }

engine::SceneObject* UnlockDialog::TargetTemplate() const { return TemplateOf(TargetKind(), targetIndex); }

// Puts a copy of the target's template under the point and sets the badge from the rarity that
// Spawn reports in the preview. The badge is optional, and the result is null when no copy was
// made.
engine::SceneObject* UnlockDialog::SpawnTargetPreview(engine::SceneObject* point, engine::Sprite* rarityIcon) {
    UiPreview::Preview preview;
    engine::SceneObject* copy = UiPreview::Spawn(TargetTemplate(), point, &preview);
    if (rarityIcon) {
        const RarityLevelConfig* rarity = RarityOf(TargetKind());
        const auto level = static_cast<size_t>(preview.rarity);
        // The icon needs a copy, a rarity table for the kind and a level inside that table. With
        // four icons, levels 0 to 3 have a picture, and anything else shows the blank sprite
        // instead of a badge left from the last offer.
        rarityIcon->SetSprite(copy && rarity && level < rarity->icons.size() ? rarity->icons[level].name
                                                                             : std::string(engine::kBlankSprite));
    }
    return copy;
}

void UnlockDialog::UnlockTargetForGood() {
    GameData::UnlockableData* record = TargetRecord();
    if (!record) return;
    // The record changes before the dock is looked for, so the unlock holds even when there is no
    // play screen or its panel is not a DockPanel.
    record->IsUnlocked = true;
    record->IsDiscovered = true;
    PlayScreen* play = GameManager::GetPlayScreen();
    auto* dock = play ? dynamic_cast<DockPanel*>(play->DockPanel()) : nullptr;
    if (!dock) return;
    // The dock is told only about the three character kinds; an item changes nothing but its
    // record.
    switch (TargetKind()) {
        case Kind::Human:
            dock->MemoHumanBoxes();
            break;
        case Kind::Animal:
            dock->MemoAnimalBoxes();
            break;
        case Kind::Spirit:
            dock->MemoSpiritBoxes();
            break;
        case Kind::Item:
        case Kind::Idle:
            break;
    }
}

bool UnlockDialog::CanSellTarget() const {
    // A forced dialog is already presenting a success, so a second tap during that time cannot
    // sell the entry again.
    if (TargetKind() == Kind::Idle || targetIndex < 0 || isForced) return false;
    const GameData::UnlockableData* record = TargetRecord();
    return record && !record->IsUnlocked;
}

bool UnlockDialog::SellTargetForGood(std::string_view analyticsEvent, CurrencyType currency, int price) {
    // UpdateMoney comes below, after the book's event.
    if (!GameMoney::Pay(currency, price, false)) return false;
    UnlockTargetForGood();
    engine::Services::Analytics().LogEvent(analyticsEvent, {{"Type", EnumNameOrNumber(TargetKind())},
                                                            {"Name", targetName},
                                                            {"Currency", EnumNameOrNumber(currency)},
                                                            {"Price", static_cast<std::int64_t>(price)}});
    // Both events come after the payment and the unlock, so their listeners read the new state.
    // UpdateMoney can redraw the selling dialog itself, so the caller shows its success looks only
    // after this method returns.
    GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    GameManager::TriggerEvent(GameEvent::UpdateMoney);
    return true;
}

void UnlockDialog::RefreshBuyButton(const engine::Ref<engine::TouchItem>& buyUiItem,
                                    const engine::Ref<engine::SceneObject>& enableState,
                                    const engine::Ref<engine::SceneObject>& disableState,
                                    const engine::Ref<engine::SceneObject>& completeState, CurrencyType currency,
                                    int price) {
    // One answer drives the button and both looks, so they cannot disagree: with 50 held and a
    // price of 80 the button is off and the disabled look shows. The complete look goes off in
    // either case, which also clears an earlier success.
    const bool enough = GameMoney::CanPay(currency, price);
    looks::SetLive(buyUiItem, enough);
    looks::SetShown(enableState, enough);
    looks::SetShown(disableState, !enough);
    looks::SetShown(completeState, false);
}

void UnlockDialog::CacheDiscoveriesDialog() {
    PlayScreen* play = GameManager::GetPlayScreen();
    // Without a play screen the reference stays null, and HandOverToDiscoveries then completes
    // without showing the find.
    discoveriesDialog = play ? play->DiscoveriesDialog() : nullptr;
}

void UnlockDialog::After(float seconds, void (UnlockDialog::*step)()) {
    // The callback holds a Ref and resolves it when the delay ends, so a dialog destroyed in the
    // meantime is skipped instead of being called through a dangling pointer. Ignoring the time
    // scale lets the step run while the game time is slowed or paused; otherwise the dialog could
    // stay forced.
    engine::Tweens::DelayedCall(seconds,
                                [self = engine::Ref<UnlockDialog>(this), step] {
                                    if (UnlockDialog* d = self.Get()) (d->*step)();
                                })
        .SetId(DelayedCallId())
        .SetIgnoreTimeScale();
}

void UnlockDialog::HandOverToDiscoveries() {
    DiscoveriesDialog* discoveries = discoveriesDialog.Get();
    // A discoveries dialog without its parts would take the call and never hide: complete at once,
    // as without one.
    if (!discoveries || !discoveries->isValid) {
        CompleteUnlock();
        return;
    }
    // Old listeners are cleared first so that only this dialog is told about the find. The new one
    // must be added before the find is passed on, because the test further down recognises a
    // rejection by the loss of that listener.
    discoveries->ClearEvent();
    discoveries->OnComplete.Add(this, &UnlockDialog::OnDiscoveryComplete);
    switch (TargetKind()) {
        case Kind::Human:
            discoveries->DiscoveryHuman(targetIndex);
            break;
        case Kind::Animal:
            discoveries->DiscoveryAnimal(targetIndex);
            break;
        case Kind::Spirit:
            discoveries->DiscoverySpirit(targetIndex);
            break;
        case Kind::Item:
            discoveries->DiscoveryItem(targetIndex);
            break;
        case Kind::Idle:
            break;
    }
    // A find it rejects empties it and drops the listener untold.
    if (!discoveries->OnComplete.HasListeners()) {
        CompleteUnlock();
        return;
    }
    // Shown only after the find was accepted. This dialog stays forced meanwhile, until
    // OnDiscoveryComplete is called.
    discoveries->Show(false);
}

void UnlockDialog::OnDiscoveryComplete() {
    // The listener is removed so that a later find, shown for someone else, does not complete this
    // dialog again.
    if (DiscoveriesDialog* discoveries = discoveriesDialog.Get())
        discoveries->OnComplete.Remove(this, &UnlockDialog::OnDiscoveryComplete);
    CompleteUnlock();
}

void UnlockDialog::CompleteUnlock() {
    // Must come before Hide: DialogHideHook returns early while the dialog is forced, and the
    // finished target would then not be reset.
    isForced = false;
    // The listeners are told while the target is still set, since the reset comes only with the
    // hiding.
    if (OnComplete.HasListeners()) OnComplete.Raise(true);
    Hide(false);
}

void UnlockDialog::DialogHideHook(bool /*animate*/) {
    // A forced dialog keeps its target and its listeners through a hide, because the purchase
    // under way still needs both to finish.
    if (!isInitialized || isForced) return;
    // Reports before the reset, because ResetDialog may drop the listeners, as the shop's does
    // through ClearEvent.
    if (OnComplete.HasListeners()) OnComplete.Raise(false);
    ResetDialog();
}

// ---- the free unlock button ----

void FreeUnlockDialog::VisitFreeUnlockFields(engine::FieldVisitor& v) {
    engine::Visit(v, "freeUnlockObject", freeUnlockObject);
    engine::Visit(v, "freeUnlockUiItem", freeUnlockUiItem);
    engine::Visit(v, "enableStateFreeUnlockButton", enableStateFreeUnlockButton);
    engine::Visit(v, "cooldownStateFreeUnlockButton", cooldownStateFreeUnlockButton);
    engine::Visit(v, "completeStateFreeUnlockButton", completeStateFreeUnlockButton);
    engine::Visit(v, "freeUnlockCooldownText", freeUnlockCooldownText);
}

void FreeUnlockDialog::RefreshFreeUnlock() {
    SetShown(freeUnlockObject, true);
    SetShown(completeStateFreeUnlockButton, false);
    // The timer is read once, so the button and its two looks show the same answer even if the
    // timer runs out during the redraw.
    const bool due = GameData::IsTimeReached(FreeUnlockTimeKey());
    SetLive(freeUnlockUiItem, due);
    SetShown(enableStateFreeUnlockButton, due);
    SetShown(cooldownStateFreeUnlockButton, !due);
    if (due) return;
    const auto key = static_cast<size_t>(FreeUnlockTimeKey());
    // The end time is kept for the countdown text. A key outside the saved times gives a default
    // date instead of reading past the array.
    freeUnlockTime = key < GameData::Times.size() ? GameData::Times[key] : engine::DateTime{};
    // Reached only while the timer is not due. A running countdown is not stopped here; that is
    // left to the caller, as ShopDialog::Refresh does before it calls this method.
    freeUnlockCountdown.Start(*this, [this] { UpdateFreeUnlockCooldown(); });
}

void FreeUnlockDialog::UpdateFreeUnlockCooldown() {
    if (GameData::IsTimeReached(FreeUnlockTimeKey())) {
        // The whole offer is redrawn when the time is reached, which turns the cooldown look into
        // the usable button. The return keeps the text from being written for a cooldown that is
        // over.
        Refresh();
        return;
    }
    if (engine::TextMesh* text = freeUnlockCooldownText.Get())
        text->SetText(Countdown::Format(freeUnlockTime, engine::Services::Clock().Now(), false));
}

void FreeUnlockDialog::ShowFreeUnlockComplete() {
    SetLive(freeUnlockUiItem, false);
    SetShown(enableStateFreeUnlockButton, false);
    SetShown(cooldownStateFreeUnlockButton, false);
    SetShown(completeStateFreeUnlockButton, true);
}

void FreeUnlockDialog::ResetFreeUnlock() {
    // The countdown stops before the text is set, so no later update can overwrite the neutral
    // 00:00 or redraw an emptied dialog.
    freeUnlockCountdown.Stop();
    if (engine::TextMesh* text = freeUnlockCooldownText.Get()) text->SetText("00:00");
    SetLive(freeUnlockUiItem, false);
    // The group as a whole is hidden along with its three looks. RefreshFreeUnlock shows it again
    // and picks the look for the next offer.
    SetShown(freeUnlockObject, false);
    SetShown(enableStateFreeUnlockButton, false);
    SetShown(cooldownStateFreeUnlockButton, false);
    SetShown(completeStateFreeUnlockButton, false);
}

}  // namespace game
