/*
 * Shows the streak of daily rewards, pays the current day and keeps one of two countdowns running.
 * Refresh is the centre: showing the dialog calls it, and so does a countdown whose time is up,
 * and it rebuilds everything from the saved streak and timer. A claim does not rebuild; it pays,
 * moves the streak and the timer on, and only marks the claimed box. Hiding the dialog returns the
 * boxes to the pool and stops the countdowns. Everything hangs on isInitialized, decided once in
 * DialogAwakeHook.
 */
#include "meta/DailyRewardDialog.h"

#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "app/PoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Timers.h"
#include "ui/UiPreview.h"

namespace game {

namespace {

int DayCount() { return static_cast<int>(GameConfig::DailyReward().rewards.size()); }

engine::DateTime Now() { return engine::Services::Clock().Now(); }

// The streak's due time; false while the store holds no such timer.
bool DueTime(engine::DateTime& due) {
    // A negative key turns into a huge index here, so the one size check covers both ends.
    const auto index = static_cast<size_t>(GameConfig::DailyReward().timeKey);
    if (index >= GameData::Times.size()) return false;
    due = GameData::Times[index];
    return true;
}

bool IsDue() { return GameData::IsTimeReached(GameConfig::DailyReward().timeKey); }

void Activate(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(active);
}

void Enable(const engine::Ref<engine::TouchItem>& item, bool enabled) {
    if (engine::TouchItem* t = item.Get()) t->SetEnabled(enabled);
}

void ShowText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void DailyRewardDialog::VisitFields(engine::FieldVisitor& v) {
    UiDialog::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
    engine::Visit(v, "timeTitleText", timeTitleText);
    engine::Visit(v, "timeCounterText", timeCounterText);
    engine::Visit(v, "freeBonusUiItem", freeBonusUiItem);
    engine::Visit(v, "enableStateFreeBonusButton", enableStateFreeBonusButton);
    engine::Visit(v, "disableStateFreeBonusButton", disableStateFreeBonusButton);
    engine::Visit(v, "rewardScrollArea", rewardScrollArea);
    engine::Visit(v, "rewardBoxPrefab", rewardBoxPrefab);
    const auto clip = engine::AssetKind::AudioClip;
    engine::Visit(v, "starterEffect", starterEffect);
    engine::VisitAsset(v, "starterShotSound", starterShotSound, clip);
    engine::Visit(v, "rewardedShotEffect", rewardedShotEffect);
    engine::VisitAsset(v, "rewardedShotSound", rewardedShotSound, clip);
    engine::Visit(v, "rewardBoxSpace", rewardBoxSpace);
}

// ---- hooks ----

std::vector<std::string_view> DailyRewardDialog::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!closeUiItem) missing.emplace_back("closeUiItem");
    if (!timeTitleText) missing.emplace_back("timeTitleText");
    if (!timeCounterText) missing.emplace_back("timeCounterText");
    if (!freeBonusUiItem) missing.emplace_back("freeBonusUiItem");
    if (!enableStateFreeBonusButton) missing.emplace_back("enableStateFreeBonusButton");
    if (!disableStateFreeBonusButton) missing.emplace_back("disableStateFreeBonusButton");
    if (!rewardScrollArea) missing.emplace_back("rewardScrollArea");
    if (!rewardBoxPrefab) missing.emplace_back("rewardBoxPrefab");
    return missing;
}

void DailyRewardDialog::DialogAwakeHook() {
    // The enable hook uses the two buttons without testing them and relies on this flag for it.
    isInitialized = MissingReferences().empty();
    // An inert dialog is put out of sight as well: a dialog counted as shown would keep the
    // refill, shop and unlock buttons shut.
    if (!isInitialized) {
        Hide(false);
        return;
    }
    contentTransform = rewardScrollArea->GetContentContainer();
    // Every opening builds the strip again: its boxes come from a pool and go back to it.
    PoolManager::CreatePool(rewardBoxPrefab.Get(), 0);
    Hide(false);
}

void DailyRewardDialog::DialogEnableHook() {
    if (!isInitialized) return;
    closeUiItem->OnClick.Add(this, &DailyRewardDialog::OnCloseClick);
    freeBonusUiItem->OnClick.Add(this, &DailyRewardDialog::OnFreeBonusClick);
}

// Unlike the enable hook, this one tests each button again, so a button that has gone since is
// skipped and the other is still unsubscribed.
void DailyRewardDialog::DialogDisableHook() {
    if (!isInitialized) return;
    if (engine::TouchItem* close = closeUiItem.Get()) close->OnClick.Remove(this, &DailyRewardDialog::OnCloseClick);
    if (engine::TouchItem* bonus = freeBonusUiItem.Get())
        bonus->OnClick.Remove(this, &DailyRewardDialog::OnFreeBonusClick);
}

void DailyRewardDialog::DialogShowHook(bool animate) {
    if (!isInitialized) return;
    Refresh();
    if (animate) {
        PlayEffect(starterEffect.Get(), false);
        PlayShotSound(starterShotSound);
    }
}

void DailyRewardDialog::DialogHideHook(bool /*animate*/) {
    if (isInitialized) ResetDialog();
}

// ---- building ----

void DailyRewardDialog::ClearBoxes() {
    // Recycles whatever hangs under the content container instead of walking rewardBoxes. The list
    // is emptied with it, so that ShowRewarded cannot reach a box that is already back in the
    // pool.
    UiPreview::Recycle(contentTransform.Get());
    rewardBoxes.clear();
}

void DailyRewardDialog::StopCountdowns() {
    timeUpCountdown.Stop();
    nextBonusCountdown.Stop();
}

// Leaves the dialog blank, with neither look of the bonus button showing. The countdowns have to
// stop here: a tick of a hidden dialog would write the counter again or, once its time is up,
// rebuild the strip.
void DailyRewardDialog::ResetDialog() {
    ClearBoxes();
    Enable(closeUiItem, true);
    Enable(freeBonusUiItem, false);
    Activate(enableStateFreeBonusButton, false);
    Activate(disableStateFreeBonusButton, false);
    StopCountdowns();
    ShowText(timeTitleText, "");
    ShowText(timeCounterText, "");
}

// Has to run before the boxes are laid out, since each box reads the streak to choose its state.
// It expects at least one configured day, which Refresh has checked.
void DailyRewardDialog::CheckStreak() {
    // A calendar day passed without a claim (or nothing was ever claimed): day 1 again.
    engine::DateTime due;
    // Only the dates count. With a timer due on Tuesday at 00:00, opening on Tuesday at 23:00
    // keeps the streak, and opening on Wednesday at 00:05 resets it.
    if (DueTime(due) && Now().Date() > due.Date()) GameData::Player.DailyRewardCombo = 0;
    // A save from a version with more days than this one has.
    const int combo = GameData::Player.DailyRewardCombo;
    // With 7 days the streak may be 0 to 6; a saved 7 is reset to 0.
    if (combo < 0 || combo >= DayCount()) {
        engine::Log::Warning("DailyRewardDialog : the saved DailyRewardCombo " + std::to_string(combo) +
                             " is not a day of the " + std::to_string(DayCount()) +
                             " daily rewards; the streak starts again at day 1");
        GameData::Player.DailyRewardCombo = 0;
    }
}

void DailyRewardDialog::LayOutBoxes() {
    engine::SceneObject* content = contentTransform.Get();
    DailyRewardDialog_RewardBox* prefab = rewardBoxPrefab.Get();
    if (!content || !prefab) return;
    const float w = prefab->BoxSize().x;
    const auto s = static_cast<float>(rewardBoxSpace);
    const engine::Vector3 origin = content->GetTransform().GetPosition();
    // x is the centre of the next box, measured from the container's position. With a width of 100
    // and a space of 10 the centres of three boxes lie at 60, 170 and 280.
    float x = w / 2 + s;
    for (int i = 0; i < DayCount(); i++) {
        DailyRewardDialog_RewardBox* box = PoolExtensions::Spawn(prefab, &content->GetTransform(),
                                                                 {origin.x + x, origin.y, origin.z}, engine::Quaternion{});
        if (box) {
            box->InitBox(i);
            rewardBoxes.emplace_back(box);
        }
        x += w + s;
    }
    // After the loop x is the centre of a box that does not exist. In the example that is 390, and
    // taking off half a width gives 340: three boxes and four spaces, one of them at each end.
    if (engine::ScrollableArea* area = rewardScrollArea.Get()) area->SetContentLength(x - w / 2);
}

void DailyRewardDialog::SetFreeBonus(bool live) {
    Enable(freeBonusUiItem, live);
    Activate(enableStateFreeBonusButton, live);
    Activate(disableStateFreeBonusButton, !live);
}

// Also called from inside a countdown's own tick, when its time is up.
void DailyRewardDialog::Refresh() {
    if (!isInitialized) return;
    if (DayCount() == 0) {
        // Nothing to hand out: the dialog stays shut.
        engine::Log::Warning("DailyRewardDialog : GameConfig dailyReward.rewards lists no day; nothing to show");
        Hide(false);
        return;
    }
    CheckStreak();
    ClearBoxes();
    // Needed before either Start below, because Start ignores a countdown that is already running,
    // and the countdown of the previous state must not go on beside the new one.
    StopCountdowns();
    LayOutBoxes();
    Enable(closeUiItem, true);
    if (IsDue()) {
        SetFreeBonus(true);
        ShowText(timeTitleText, "Time up in :");
        // Set before Start, which runs the first tick at once and reads it. The same goes for
        // nextBonusTime in the other branch.
        timeUpTime = GameTimers::NextDayFrom(Now());
        timeUpCountdown.Start(*this, [this] { UpdateTimeUpCountdown(); });
    } else {
        SetFreeBonus(false);
        ShowText(timeTitleText, "Next bonus in :");
        DueTime(nextBonusTime);
        nextBonusCountdown.Start(*this, [this] { UpdateNextBonusCountdown(); });
    }
}

void DailyRewardDialog::UpdateTimeUpCountdown() {
    const engine::DateTime now = Now();
    if (now >= timeUpTime) {
        // Midnight has come. If the reward was left unclaimed, the rebuild finds the due date in
        // the past and puts the streak back to day 1.
        Refresh();
        return;
    }
    ShowText(timeCounterText, Countdown::Format(timeUpTime, now, true));
}

void DailyRewardDialog::UpdateNextBonusCountdown() {
    if (IsDue()) {
        Refresh();
        return;
    }
    ShowText(timeCounterText, Countdown::Format(nextBonusTime, Now(), true));
}

// ---- the claim ----

void DailyRewardDialog::OnFreeBonusClick() {
    // The timer is asked again at the click, whatever the button shows. A claim moves it to the
    // next day, so a second click pays nothing.
    if (!isInitialized || !IsDue()) return;
    const int day = GameData::Player.DailyRewardCombo;
    const auto& rewards = GameConfig::DailyReward().rewards;
    // The strip's build keeps the streak inside the list; a claim never reads past it.
    if (day < 0 || day >= static_cast<int>(rewards.size())) return;
    const auto& reward = rewards[static_cast<size_t>(day)];
    // A configured value of 50 pays 100; the box goes on showing 50.
    Pay(reward.currencyType, 2 * reward.value);
    // The streak wraps after the last day: with 7 days, a claim at 5 leads to 6 and a claim at 6
    // leads back to 0.
    GameData::Player.DailyRewardCombo = day + 1 >= static_cast<int>(rewards.size()) ? 0 : day + 1;
    GameTimers::SetNextDay(GameConfig::DailyReward().timeKey);
    engine::Services::Analytics().LogEvent(
        "DailyReward_Claim", {{"Combo", static_cast<std::int64_t>(day + 1)}, {"Method", std::string("FreeBonus")}});
    // Sent after the money, the streak and the timer have changed, so a listener that reads them
    // sees the state after the claim.
    GameManager::TriggerEvent(GameEvent::UpdateMoney);
    GameManager::TriggerEvent(GameEvent::UpdateDailyRewardNotification);
    ShowRewarded(day);
}

// Marks the box directly instead of calling Refresh, because the streak has already moved on.
// After the last of 7 days it is 0, and a rebuilt strip would show the day just claimed as still
// to come.
void DailyRewardDialog::ShowRewarded(int day) {
    // The dialog closes by itself shortly, so the player cannot close it meanwhile. ResetDialog
    // and Refresh enable the button again.
    Enable(closeUiItem, false);
    if (day >= 0 && day < static_cast<int>(rewardBoxes.size())) {
        if (DailyRewardDialog_RewardBox* box = rewardBoxes[static_cast<size_t>(day)].Get()) {
            box->Complete();
            if (engine::Transform* point = box->RewardEffectPoint())
                PlayShotEffect(rewardedShotEffect.Get(), point, point->GetPosition());
            PlayShotSound(rewardedShotSound);
        }
    }
    SetFreeBonus(false);
    ShowText(timeTitleText, "Next bonus in :");
    // The time-up counter runs on to the next midnight, which is now the due time as well.
    FinishAfter(1.5f, false);
}

}  // namespace game
