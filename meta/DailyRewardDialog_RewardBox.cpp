/*
 * Shows one day of the daily reward strip: its picture, amount and label, and one of three looks.
 * InitBox fills in the configured day first and then picks the look from the saved streak and
 * timer; Complete later switches a claimed box over without reading either. A box does not follow
 * later changes of the save by itself, so the dialog has to initialise it again or call Complete.
 */
#include "meta/DailyRewardDialog_RewardBox.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"

namespace game {

namespace {

void ShowSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSprite(name);
}

void Activate(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(active);
}

// Points into the configured list, or is null for an index outside it; Fill and DayLabel take null
// as an unknown day.
const GameConfig::DailyRewardConfig::RewardConfig* DayAt(int index) {
    const auto& rewards = GameConfig::DailyReward().rewards;
    return index >= 0 && index < static_cast<int>(rewards.size()) ? &rewards[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void DailyRewardDialog_RewardBox::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "rewardImage", rewardImage);
    engine::Visit(v, "currencyIcon", currencyIcon);
    engine::Visit(v, "dayText", dayText);
    engine::Visit(v, "rewardText", rewardText);
    engine::Visit(v, "claimEnableBg", claimEnableBg);
    engine::Visit(v, "claimDisableBg", claimDisableBg);
    engine::Visit(v, "claimCompleteBg", claimCompleteBg);
    engine::Visit(v, "rewardEffectPoint", rewardEffectPoint);
    engine::Visit(v, "boxSize", boxSize);
    engine::Visit(v, "claimEnableTextColor", claimEnableTextColor);
    engine::Visit(v, "claimDisableTextColor", claimDisableTextColor);
    engine::Visit(v, "claimCompleteTextColor", claimCompleteTextColor);
}

// Null when no point is set; the dialog then leaves out the effect but still plays the sound.
engine::Transform* DailyRewardDialog_RewardBox::RewardEffectPoint() const {
    engine::SceneObject* point = rewardEffectPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

void DailyRewardDialog_RewardBox::AwakeHook() {
    // Fill writes to both texts without testing them, which holds only because InitBox stops while
    // one of these is missing.
    isInitialized = rewardImage && currencyIcon && dayText && rewardText && claimEnableBg && claimDisableBg &&
                    claimCompleteBg && rewardEffectPoint;
}

void DailyRewardDialog_RewardBox::InitBox(int index) {
    if (!isInitialized) return;
    // Stored first, because Fill, ChooseState and DayLabel all read it. Fill has to come before
    // ChooseState, which may blank the day label that Fill writes.
    dayIndex = index;
    Fill();
    ChooseState();
}

// A day outside the list keeps its unknown label whatever its state.
std::string DailyRewardDialog_RewardBox::DayLabel() const {
    return DayAt(dayIndex) ? "DAY " + std::to_string(dayIndex + 1) : "DAY ??";
}

void DailyRewardDialog_RewardBox::Fill() {
    const auto* day = DayAt(dayIndex);
    if (!day) {
        ShowSprite(rewardImage, std::string(engine::kBlankSprite));
        ShowSprite(currencyIcon, std::string(engine::kBlankSprite));
        rewardText->SetText("???");
        dayText->SetText(DayLabel());
        return;
    }
    ShowSprite(rewardImage, day->image.name);
    const auto& icons = GameConfig::Currency().icons;
    const auto currency = static_cast<size_t>(day->currencyType);
    // A currency without an icon in the list gets the blank sprite instead of a read past the end.
    ShowSprite(currencyIcon, currency < icons.size() ? icons[currency].name : std::string(engine::kBlankSprite));
    // The configured amount: the free bonus pays twice this.
    rewardText->SetText(std::to_string(day->value));
    dayText->SetText(DayLabel());
}

void DailyRewardDialog_RewardBox::ChooseState() {
    if (dayIndex < 0) return;
    const int combo = GameData::Player.DailyRewardCombo;
    // With a streak of 2, boxes 0 and 1 are complete, box 2 is claimable if the timer is due and
    // disabled if not, and box 3 onwards is disabled.
    if (dayIndex == combo) {
        SetState(GameData::IsTimeReached(GameConfig::DailyReward().timeKey) ? BoxState::Enable : BoxState::Disable);
    } else {
        SetState(dayIndex > combo ? BoxState::Disable : BoxState::Complete);
    }
}

void DailyRewardDialog_RewardBox::Complete() {
    if (isInitialized) SetState(BoxState::Complete);
}

void DailyRewardDialog_RewardBox::SetState(BoxState state) {
    boxState = state;
    // The three backgrounds are set together, so at most one shows and nothing stays on from the
    // previous state.
    Activate(claimEnableBg, state == BoxState::Enable);
    Activate(claimDisableBg, state == BoxState::Disable);
    Activate(claimCompleteBg, state == BoxState::Complete);
    engine::TextMesh* day = dayText.Get();
    engine::TextMesh* reward = rewardText.Get();
    if (!day || !reward) return;
    switch (state) {
        case BoxState::Enable:
            // The claimable day shows its look alone.
            day->SetText("");
            reward->SetColor(claimEnableTextColor);
            break;
        case BoxState::Disable:
            day->SetText(DayLabel());
            reward->SetColor(claimDisableTextColor);
            break;
        case BoxState::Complete:
            // The label is written again because a box that was claimable until now had it
            // blanked.
            day->SetText(DayLabel());
            reward->SetColor(claimCompleteTextColor);
            break;
    }
}

}  // namespace game
