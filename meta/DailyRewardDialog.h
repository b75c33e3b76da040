#pragma once

// The daily reward: one reward a calendar day along a streak of configured days. The strip shows
// a box per day (claimed, claimable now, to come); the free bonus button pays the day's reward
// twice over once its timer is due, and the dialog closes itself a moment after a claim. Below the
// strip a title and a counter tell how long today's reward stays claimable, or how long until the
// next one. The streak (GameData::Player.DailyRewardCombo, the next day to claim) and its timer
// (the next midnight after the last claim) live in the save.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/services/DateTime.h"
#include "meta/Countdown.h"
#include "meta/DailyRewardDialog_RewardBox.h"
#include "meta/RewardDialog.h"
#include "ui/UiDialog.h"

namespace engine {
class ParticleEffect;
class ScrollableArea;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class DailyRewardDialog : public RewardDialogOf<UiDialog> {
public:
    engine::Ref<engine::TouchItem> closeUiItem;
    engine::Ref<engine::TextMesh> timeTitleText;
    engine::Ref<engine::TextMesh> timeCounterText;
    engine::Ref<engine::TouchItem> freeBonusUiItem;
    engine::Ref<engine::SceneObject> enableStateFreeBonusButton;
    engine::Ref<engine::SceneObject> disableStateFreeBonusButton;
    engine::Ref<engine::ScrollableArea> rewardScrollArea;
    engine::Ref<DailyRewardDialog_RewardBox> rewardBoxPrefab;
    engine::Ref<engine::ParticleEffect> starterEffect;
    engine::AssetName starterShotSound;
    engine::Ref<engine::ParticleEffect> rewardedShotEffect;
    engine::AssetName rewardedShotSound;
    int rewardBoxSpace = 10;

    // The boxes of the current build, in day order.
    std::vector<engine::Ref<DailyRewardDialog_RewardBox>> rewardBoxes;
    // The scroll area's content container, which holds the boxes.
    engine::Ref<engine::SceneObject> contentTransform;
    engine::DateTime nextBonusTime;
    engine::DateTime timeUpTime;
    bool isInitialized = false;

    // The parts the dialog cannot work without that are not set; the dialog stays inert while any is.
    std::vector<std::string_view> MissingReferences() const;

    bool IsNextBonusCounting() const { return nextBonusCountdown.IsCounting(); }
    bool IsTimeUpCounting() const { return timeUpCountdown.IsCounting(); }

    // Rebuilds the dialog from the save: the streak, the strip of days, the button and the counter.
    void Refresh();
    void ResetDialog();
    void OnCloseClick() { Hide(true); }
    // Pays today's reward twice over, once the timer is due.
    void OnFreeBonusClick();

    void DialogAwakeHook() override;
    void DialogEnableHook() override;
    void DialogDisableHook() override;
    void DialogShowHook(bool animate) override;
    void DialogHideHook(bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DailyRewardDialog"; }

private:
    void CheckStreak();
    void ClearBoxes();
    void StopCountdowns();
    void LayOutBoxes();
    // The free bonus button live (due) or not, with its matching look.
    void SetFreeBonus(bool live);
    void ShowRewarded(int day);
    void UpdateTimeUpCountdown();
    void UpdateNextBonusCountdown();

    Countdown timeUpCountdown{"UpdateTimeUpCountdown"};
    Countdown nextBonusCountdown{"UpdateNextBonusCountdown"};
};

}  // namespace game
