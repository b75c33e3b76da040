/*
 * Runs one star key offer from the moment an entry is chosen to the report that it is unlocked.
 * InitUnlock accepts an entry and Refresh draws its preview, progress, step markers and button. A
 * click on the button starts the shared timer, counts a key in the entry's store record and shows
 * the success for a second. FinishUnlock then reads that record to choose between completing at
 * once and going through the discoveries dialog. unlockKind and targetIndex together say what is
 * on offer, and the steps that work on an entry return early when either is unset.
 */
#include "meta/VideoUnlockDialog.h"

#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData_Timers.h"
#include "ui/UiPreview.h"

namespace game {

namespace {

// A text that is not set is skipped, which lets ResetDialog run on a dialog with missing
// references.
void ShowText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(std::move(value));
}

// Where a kind's entries stand in content, for the log line of a bad amount.
std::string EntryPlace(UnlockTargetKind kind, int index) {
    // Human with index 4 gives "/config/HumanConfig.json humanCharacters[4]"; a kind other than
    // the first three falls through to the item list.
    const char* place = kind == UnlockTargetKind::Human    ? "/config/HumanConfig.json humanCharacters"
                        : kind == UnlockTargetKind::Animal ? "/config/AnimalConfig.json animalCharacters"
                        : kind == UnlockTargetKind::Spirit ? "/config/SpiritConfig.json spiritCharacters"
                                                           : "/config/ItemConfig.json specialItems";
    return std::string(place) + "[" + std::to_string(index) + "]";
}

}  // namespace

void VideoUnlockDialog::VisitFields(engine::FieldVisitor& v) {
    UnlockDialogService::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
    engine::Visit(v, "displayPoint", displayPoint);
    engine::Visit(v, "rarityIcon", rarityIcon);
    engine::Visit(v, "progressBar", progressBar);
    engine::Visit(v, "progressBarPoint", progressBarPoint);
    engine::Visit(v, "progressBarStepPrefab", progressBarStepPrefab);
    engine::Visit(v, "progressCountText", progressCountText);
    engine::Visit(v, "progressDescriptionText", progressDescriptionText);
    VisitFreeUnlockFields(v);
    const auto clip = engine::AssetKind::AudioClip;
    engine::Visit(v, "starterEffect", starterEffect);
    engine::VisitAsset(v, "starterShotSound", starterShotSound, clip);
    engine::Visit(v, "unlockEffect", unlockEffect);
    engine::VisitAsset(v, "unlockShotSound", unlockShotSound, clip);
}

TimeKey VideoUnlockDialog::FreeUnlockTimeKey() const { return GameConfig::VideoUnlock().TimeKey(); }

// The step marker template, the effects and the sounds are left out on purpose: the dialog still
// works without them, and SpawnStepMarkers simply draws nothing when the template is unset.
std::vector<std::string_view> VideoUnlockDialog::MissingReferences() const {
    const std::pair<std::string_view, bool> required[] = {
        {"closeUiItem", static_cast<bool>(closeUiItem)},
        {"displayPoint", static_cast<bool>(displayPoint)},
        {"rarityIcon", static_cast<bool>(rarityIcon)},
        {"progressBar", static_cast<bool>(progressBar)},
        {"progressBarPoint", static_cast<bool>(progressBarPoint)},
        {"progressCountText", static_cast<bool>(progressCountText)},
        {"progressDescriptionText", static_cast<bool>(progressDescriptionText)},
        {"freeUnlockObject", static_cast<bool>(freeUnlockObject)},
        {"freeUnlockUiItem", static_cast<bool>(freeUnlockUiItem)},
        {"enableStateFreeUnlockButton", static_cast<bool>(enableStateFreeUnlockButton)},
        {"cooldownStateFreeUnlockButton", static_cast<bool>(cooldownStateFreeUnlockButton)},
        {"completeStateFreeUnlockButton", static_cast<bool>(completeStateFreeUnlockButton)},
        {"freeUnlockCooldownText", static_cast<bool>(freeUnlockCooldownText)},
    };
    std::vector<std::string_view> missing;
    for (const auto& [name, set] : required)
        if (!set) missing.push_back(name);
    return missing;
}

// ---- hooks ----

void VideoUnlockDialog::DialogAwakeHook() {
    const std::vector<std::string_view> missing = MissingReferences();
    // This flag is what lets later code use the required references without testing each one, so a
    // reference that is newly dereferenced that way belongs in the list of MissingReferences.
    isInitialized = missing.empty();
    if (!isInitialized) {
        std::string fields;
        for (std::string_view m : missing) fields += (fields.empty() ? "" : ", ") + std::string(m);
        engine::Log::Warning("VideoUnlockDialog : " + GetSceneObject().GetName() + " sets no " + fields +
                             "; it offers no star keys");
        // At rest it is hidden all the same, so that the buttons it would block stay usable.
        Hide(false);
        return;
    }
    engine::ProgressBar* bar = progressBar.Get();
    // The bar is filled before its width is read. The width is kept because SpawnStepMarkers
    // spaces the markers over the full bar, whatever share it shows at the time.
    bar->SetValue(1);
    progressBarWidth = bar->FullWidth();
    CacheDiscoveriesDialog();
    Hide(false);
}

void VideoUnlockDialog::DialogEnableHook() {
    if (!isInitialized) return;
    closeUiItem->OnClick.Add(this, &VideoUnlockDialog::OnCloseClick);
    freeUnlockUiItem->OnClick.Add(this, &VideoUnlockDialog::OnFreeUnlockClick);
}

void VideoUnlockDialog::DialogDisableHook() {
    if (!isInitialized) return;
    // Unlike in DialogEnableHook, the items are tested here, since one may already be gone when
    // the dialog is disabled during teardown.
    if (engine::TouchItem* close = closeUiItem.Get()) close->OnClick.Remove(this, &VideoUnlockDialog::OnCloseClick);
    if (engine::TouchItem* unlock = freeUnlockUiItem.Get())
        unlock->OnClick.Remove(this, &VideoUnlockDialog::OnFreeUnlockClick);
}

void VideoUnlockDialog::DialogShowHook(bool animate) {
    // Showing without animation plays neither the effect nor the sound.
    if (!isInitialized || !animate) return;
    PlayEffect(starterEffect.Get(), false);
    PlayShotSound(starterShotSound);
}

// ---- offering an entry ----

void VideoUnlockDialog::InitUnlock(UnlockKind kind, int index) {
    if (!isInitialized) return;
    // ResetDialog also clears OnComplete, so listeners added before a rejected entry are dropped
    // and hear nothing about it.
    if (!AcceptTarget(kind, index)) {
        ResetDialog();
        return;
    }
    // Set only after AcceptTarget has stored the index and name, and before TargetTerms is called,
    // because the terms are those of the entry on offer.
    unlockKind = kind;
    if (const UnlockableEntry* terms = TargetTerms(); terms && terms->amountToUnlock < 1)
        engine::Log::Warning("VideoUnlockDialog : " + EntryPlace(kind, index) + " amountToUnlock is " +
                             std::to_string(terms->amountToUnlock) + "; one star key unlocks it");
    Refresh();
}

// An amount of 5 stays 5, while 1, 0, -2 or no entry at all give 1. The result is therefore never
// below 1, and ShowProgress and SpawnStepMarkers can divide by it.
int VideoUnlockDialog::AmountToUnlock() const {
    const UnlockableEntry* terms = TargetTerms();
    return terms && terms->amountToUnlock > 1 ? terms->amountToUnlock : 1;
}

void VideoUnlockDialog::Refresh() {
    if (unlockKind == UnlockKind::Idle || targetIndex < 0) return;
    UiPreview::Recycle(displayPoint.Get());
    // SpawnStepMarkers only adds markers, so without this a second refresh would stack a new set
    // on the old one.
    UiPreview::Recycle(progressBarPoint.Get());
    StopFreeUnlockCountdown();
    closeUiItem->SetEnabled(true);
    SpawnTargetPreview(displayPoint.Get(), rarityIcon.Get());
    ShowProgress();
    SpawnStepMarkers(AmountToUnlock());
    RefreshFreeUnlock();
}

void VideoUnlockDialog::ShowProgress() {
    const GameData::UnlockableData* record = TargetRecord();
    const int amount = AmountToUnlock();
    const int count = record ? record->TemporaryUnlockCount : 0;
    // With 2 of 5 keys the bar stands at 0.4, the count reads "2 / 5" and the sentence below asks
    // for 3 more. An entry without a record counts as 0 keys.
    progressBar->SetValue(static_cast<float>(count) / static_cast<float>(amount));
    ShowText(progressCountText, std::to_string(count) + " / " + std::to_string(amount));
    ShowText(progressDescriptionText,
             "Collect <#FF0064>" + std::to_string(amount - count) + "</color> star key to permanent unlock.");
}

void VideoUnlockDialog::SpawnStepMarkers(int amount) {
    engine::SceneObject* point = progressBarPoint.Get();
    engine::SceneObject* marker = progressBarStepPrefab.Get();
    if (!point || !marker) return;
    const engine::Vector3 origin = point->GetTransform().GetPosition();
    // Only the inner divisions get a marker: for 4 keys on a bar 200 wide they stand at 50, 100
    // and 150 from the origin, and a single key needs none.
    for (int i = 1; i < amount; i++) {
        const float x = static_cast<float>(i) * progressBarWidth / static_cast<float>(amount);
        PoolExtensions::Spawn(marker, &point->GetTransform(), {origin.x + x, origin.y, origin.z},
                              engine::Quaternion{});
    }
}

// Every reference is tested here because a hide resets the dialog, and DialogAwakeHook also hides
// one whose references are incomplete. Clearing the kind and index makes Refresh and the click
// handler do nothing until the next InitUnlock.
void VideoUnlockDialog::ResetDialog() {
    OnComplete.Clear();
    unlockKind = UnlockKind::Idle;
    targetIndex = -1;
    targetName.clear();
    UiPreview::Recycle(displayPoint.Get());
    if (engine::TouchItem* close = closeUiItem.Get()) close->SetEnabled(true);
    if (engine::Sprite* icon = rarityIcon.Get()) icon->SetSprite(std::string(engine::kBlankSprite));
    if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(0);
    UiPreview::Recycle(progressBarPoint.Get());
    ShowText(progressCountText, "");
    ShowText(progressDescriptionText, "");
    ResetFreeUnlock();
}

// ---- a star key ----

void VideoUnlockDialog::OnFreeUnlockClick() {
    if (unlockKind == UnlockKind::Idle || targetIndex < 0 || !GameData::IsTimeReached(FreeUnlockTimeKey())) return;
    GameData::UnlockableData* record = TargetRecord();
    if (!record) return;
    // Started before the key is counted; while it runs, another click stops at the time test
    // above, for this entry and for the others offered here.
    GameTimers::SetCooldown(FreeUnlockTimeKey(), GameConfig::VideoUnlock().FreeUnlockCooldown());
    record->TemporaryUnlockCount += 1;
    // For an amount of 3, the first two keys bring the count to 1 and 2 and unlock the entry
    // temporarily; the third makes it 3 and unlocks it for good. With an amount of 1 the first key
    // goes straight to the permanent unlock.
    if (record->TemporaryUnlockCount < AmountToUnlock()) {
        record->IsTemporaryUnlocked = true;
    } else {
        UnlockTargetForGood();
        // Raised after the unlock is stored, so a listener that reads the record finds it already
        // unlocked.
        GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    }
    engine::Services::Analytics().LogEvent(
        "VideoUnlock_Unlock", {{"Type", EnumNameOrNumber(unlockKind)},
                               {"Name", targetName},
                               {"Times", static_cast<std::int64_t>(record->TemporaryUnlockCount)},
                               {"Method", std::string("FreeUnlock")}});
    ShowUnlockComplete();
}

void VideoUnlockDialog::ShowUnlockComplete() {
    if (unlockKind == UnlockKind::Idle || targetIndex < 0) return;
    // While this is set, a hide neither reports nor resets, so the kind and index are kept for
    // FinishUnlock. CompleteUnlock clears it again.
    isForced = true;
    closeUiItem->SetEnabled(false);
    // Redraws the bar and texts with the key just counted; the markers can stay, as the amount
    // needed has not changed.
    ShowProgress();
    ShowFreeUnlockComplete();
    PlayEffect(unlockEffect.Get(), false);
    PlayShotSound(unlockShotSound);
    // After takes a member of UnlockDialog, hence the cast; it is valid because the object it is
    // called on is a VideoUnlockDialog.
    After(1, static_cast<void (UnlockDialog::*)()>(&VideoUnlockDialog::FinishUnlock));
}

void VideoUnlockDialog::FinishUnlock() {
    // The record decides, not a value passed along from the click: UnlockTargetForGood has set
    // IsUnlocked, whereas a temporary unlock leaves it false. A missing record also completes at
    // once, so the dialog does not stay forced.
    const GameData::UnlockableData* record = TargetRecord();
    if (record && record->IsUnlocked)
        HandOverToDiscoveries();  // completes when the discoveries dialog hides
    else
        CompleteUnlock();
}

}  // namespace game
