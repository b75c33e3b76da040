/*
 * Drives a reward spot through three states: idle, showing a currency token and showing a gift.
 * SetState switches the looks, the tap target and the icon together, and going idle can schedule
 * the next SpawnReward, which rolls a kind of reward and calls SetState again. ClaimReward closes
 * the circle by paying or opening the dialog and then returning to idle. The currency has to be in
 * rewardCurrency before SetState shows a token, because the icon is read from it and PayReward
 * later pays in it.
 */
#include "environment/RewardSpot.h"

#include <cstddef>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/CharacterObject.h"
#include "characters/WeightedPick.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/FixedSteps.h"
#include "game-data/EnumNames.h"
#include "game-data/GameConfig.h"
#include "ui/MetaServices.h"

namespace game {

namespace {

constexpr float kGrowDuration = 0.25f;

}  // namespace

std::vector<std::string_view> RewardSpot::MissingReferences() const {
    return Missing({{"uiItem", static_cast<bool>(uiItem)},
                    {"surpriseRewardObject", static_cast<bool>(surpriseRewardObject)},
                    {"normalRewardObject", static_cast<bool>(normalRewardObject)},
                    {"normalRewardCurrencyIcon", static_cast<bool>(normalRewardCurrencyIcon)}});
}

// `needed` ends as one more than the highest index with a positive weight, so a zero weight in
// between still needs its entry. Weights {75, 20, 5} give 3; with only two value entries the first
// uncovered index is 2, and the message names that currency.
std::string RewardSpot::RewardValuesProblem() const {
    // Star is what the draw falls back to, so it is always one the draw can give.
    size_t needed = 1;
    for (size_t i = 0; i < normalRewardSpawnChances.size(); i++) {
        // The negated test skips a NaN weight along with zero and negative ones.
        if (!(normalRewardSpawnChances[i] > 0)) continue;
        if (i >= static_cast<size_t>(kCurrencyTypeCount))
            return "normalRewardSpawnChances[" + std::to_string(i) +
                   "] weighs a currency that does not exist (" + std::to_string(kCurrencyTypeCount) +
                   " currencies)";
        needed = i + 1;
    }
    if (normalRewardValues.size() >= needed) return {};
    const auto missing = static_cast<CurrencyType>(normalRewardValues.size());
    return "normalRewardValues holds " + std::to_string(normalRewardValues.size()) +
           " entries and has none for " + std::string(EnumNameOrNumber(missing)) +
           ", which normalRewardSpawnChances can draw";
}

void RewardSpot::AwakeHook() {
    // Without its looks the spot stays inert without a word, as every prop; without the amounts
    // to pay it would read past its values on a claim, so it stays inert and says why.
    if (MissingReferences().empty()) {
        // Returning here, before the base hook, leaves the spot not ready, which keeps EnableHook
        // from binding taps and ClaimReward from reaching PayReward.
        if (const std::string problem = RewardValuesProblem(); !problem.empty()) {
            engine::Log::Warning("RewardSpot : \"" + GetSceneObject().GetName() + "\": " + problem +
                                 "; the spot shows no reward");
            return;
        }
    }
    ReadyProp::AwakeHook();
}

void RewardSpot::ApplyStarterState() {
    PlayScreen* hud = GameManager::GetPlayScreen();
    // The cast gives null when the play screen's dialog does not implement the service; gifts can
    // still show then, but a tap leaves them in place.
    surpriseRewardDialog = hud ? dynamic_cast<SurpriseRewardService*>(hud->SurpriseRewardDialog()) : nullptr;
    if (ChanceHits(spawnOnStartChance)) {
        SpawnReward(false);
    } else {
        // hasShownReward is still false at start-up, so this idle state schedules a first reward
        // even with autoRespawn off.
        SetState(RewardSpotState::Idle, false);
    }
}

void RewardSpot::KillTweens() {
    EnvironmentObject::KillTweens();
    engine::Tweens::Kill(AnimateRewardId());
}

void RewardSpot::SpawnReward(bool animate) {
    // The gift is rolled first, so the currency weights only share out the spawns that miss it. A
    // gift leaves rewardCurrency at its earlier value, which neither the gift's look nor its claim
    // reads.
    if (ChanceHits(surpriseRewardSpawnChance)) {
        SetState(RewardSpotState::SurpriseReward, animate);
        return;
    }
    rewardCurrency = PickRewardCurrency();
    SetState(RewardSpotState::NormalReward, animate);
}

CurrencyType RewardSpot::PickRewardCurrency() {
    return static_cast<CurrencyType>(PickWeighted(normalRewardSpawnChances, totalChance));
}

// With weights {75, 20, 5} a roll of 80 passes the first sum, 75, and is reached by the second,
// 95, so it picks index 1.
CurrencyType RewardSpot::CurrencyForRoll(const std::vector<float>& weights, float roll) {
    return static_cast<CurrencyType>(IndexForRoll(weights, roll));
}

void RewardSpot::ShowLook(engine::SceneObject* look, bool shown) {
    if (!look) return;
    look->SetActive(shown);
    // Zero is the size from which the next animated grow starts; a look left at 1 would appear at
    // full size at once.
    if (!shown) look->GetTransform().SetLocalScale({0, 0, 0});
}

void RewardSpot::GrowLook(engine::SceneObject& look, bool animate) {
    engine::Transform& t = look.GetTransform();
    if (animate) {
        engine::Tweens::Scale(t, 1.0f, kGrowDuration).SetId(AnimateRewardId());
    } else {
        t.SetLocalScale({1, 1, 1});
    }
}

std::string RewardSpot::IconName(CurrencyType currency) const {
    const std::string where =
        "GameConfig.Currency.icons, for RewardSpot \"" + GetSceneObject().GetName() + "\",";
    const Texture2dString* icon = ElementAt(GameConfig::Currency().icons, static_cast<int>(currency), where);
    return icon ? icon->name : std::string(engine::kBlankSprite);
}

void RewardSpot::SetState(RewardSpotState next, bool animate) {
    state = next;
    // Stops a grow that is still running before the looks change; it would otherwise go on scaling
    // a look that ShowLook has just set to zero.
    engine::Tweens::Kill(AnimateRewardId());
    const bool shown = next != RewardSpotState::Idle;
    // Once true, the flag stays true. With autoRespawn off it lets the wait for the first reward
    // run, and the idle state after that reward's claim then schedules nothing.
    hasShownReward = hasShownReward || shown;
    if (engine::TouchItem* item = uiItem.Get()) item->SetEnabled(shown);
    SetUiItemActive(uiItem.Get(), shown);
    engine::SceneObject* surprise = surpriseRewardObject.Get();
    engine::SceneObject* token = normalRewardObject.Get();
    engine::Sprite* icon = normalRewardCurrencyIcon.Get();
    if (!shown) {
        ShowLook(surprise, false);
        ShowLook(token, false);
        if (icon) icon->SetSprite(std::string(engine::kBlankSprite));
        if (autoRespawn || !hasShownReward) ScheduleRespawn();
        return;
    }
    const bool isSurprise = next == RewardSpotState::SurpriseReward;
    engine::SceneObject* look = isSurprise ? surprise : token;
    // The other look is hidden here too, since SpawnReward can replace a token with a gift, or the
    // reverse, without passing through idle.
    ShowLook(isSurprise ? token : surprise, false);
    ShowLook(look, true);
    if (icon) icon->SetSprite(isSurprise ? std::string(engine::kBlankSprite) : IconName(rewardCurrency));
    if (look) GrowLook(*look, animate);
}

// The wait ends in SpawnAnimatedReward, so a reward that follows a cooldown grows in, while one
// shown at start-up has its full size immediately.
void RewardSpot::ScheduleRespawn() {
    const float delay = engine::Random::Shared().Range(spawnCooldown.x, spawnCooldown.y);
    DelayedStep(*this, delay, &RewardSpot::SpawnAnimatedReward);
}

void RewardSpot::PayReward() {
    PlayEffect(collectEffect.Get(), false);
    PlayShotSound(collectShotSound);
    // Readiness holds an entry for every currency the draw gives.
    const Vector2Int range = normalRewardValues[static_cast<size_t>(rewardCurrency)];
    CharacterObject::PayMoney(rewardCurrency, CharacterObject::DrawRewardAmount(range),
                              GetTransform().GetPosition());
}

void RewardSpot::ClaimReward() {
    if (!IsReady()) return;
    switch (state) {
        case RewardSpotState::NormalReward:
            PayReward();
            break;
        case RewardSpotState::SurpriseReward: {
            SurpriseRewardService* dialog = surpriseRewardDialog.Get();
            // The gift stays while there is no dialog to open or it is busy with a claim.
            if (!dialog || dialog->IsForced()) return;
            dialog->InitSurpriseReward();
            dialog->Show(true);
            break;
        }
        case RewardSpotState::Idle:
            return;
    }
    // The spot goes idle before the event is raised, so listeners read Idle from State() and a
    // reward that one of them spawns is not hidden afterwards. rewardCurrency is untouched, so
    // after a token it still tells what was paid.
    SetState(RewardSpotState::Idle, false);
    OnClaimReward.Raise(*this);
}

// Only settings are visited; the state, the drawn currency and hasShownReward are left out.
void RewardSpot::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "surpriseRewardObject", surpriseRewardObject);
    engine::Visit(v, "normalRewardObject", normalRewardObject);
    engine::Visit(v, "normalRewardCurrencyIcon", normalRewardCurrencyIcon);
    engine::Visit(v, "collectEffect", collectEffect);
    engine::VisitAsset(v, "collectShotSound", collectShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "autoRespawn", autoRespawn);
    engine::Visit(v, "spawnCooldown", spawnCooldown);
    engine::Visit(v, "spawnOnStartChance", spawnOnStartChance);
    engine::Visit(v, "normalRewardValues", normalRewardValues);
    engine::Visit(v, "normalRewardSpawnChances", normalRewardSpawnChances);
    engine::Visit(v, "surpriseRewardSpawnChance", surpriseRewardSpawnChance);
}

}  // namespace game
