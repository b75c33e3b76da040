/*
 * Keeps a lit flag per orb and derives the bridge from the four flags. A tap goes from the touch
 * item through a per-orb handler to TapOrb, then SetOrbState, which stores the flag, swaps the
 * sprite and calls RefreshBridge. RefreshBridge hides the bridge, shows it at once, or schedules
 * ShowBridge after the switch to night. AwakeHook has to set isReady first, because tap binding
 * and orb changes do nothing without it.
 */
#include "fixed-objects/MagicBridge.h"

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/DeviceParts.h"
#include "fixed-objects/FixedSteps.h"
#include "game-data/GameData.h"

namespace game {

// Row order is the zero-based orb index shared with orbOn and the name lists in MissingReferences,
// so the three must be reordered together. Each row has its own handler because a click passes no
// orb number.
const std::array<MagicBridge::Orb, MagicBridge::kOrbCount> MagicBridge::kOrbs{{
    {&MagicBridge::orb1UiItem, &MagicBridge::orb1Sprite, &MagicBridge::HandleOrb1Click, false},
    {&MagicBridge::orb2UiItem, &MagicBridge::orb2Sprite, &MagicBridge::HandleOrb2Click, false},
    {&MagicBridge::orb3UiItem, &MagicBridge::orb3Sprite, &MagicBridge::HandleOrb3Click, true},
    {&MagicBridge::orb4UiItem, &MagicBridge::orb4Sprite, &MagicBridge::HandleOrb4Click, true},
}};

std::vector<std::string_view> MagicBridge::MissingReferences() const {
    static constexpr std::array<std::string_view, kOrbCount> kUiNames{"orb1UiItem", "orb2UiItem", "orb3UiItem",
                                                                      "orb4UiItem"};
    static constexpr std::array<std::string_view, kOrbCount> kSpriteNames{"orb1Sprite", "orb2Sprite", "orb3Sprite",
                                                                          "orb4Sprite"};
    std::vector<std::string_view> missing;
    if (!magicObject) missing.emplace_back("magicObject");
    // Two passes keep the report grouped: all missing touch items come before the first missing
    // sprite.
    for (size_t i = 0; i < kOrbs.size(); i++)
        if (!(this->*kOrbs[i].uiItem)) missing.emplace_back(kUiNames[i]);
    for (size_t i = 0; i < kOrbs.size(); i++)
        if (!(this->*kOrbs[i].sprite)) missing.emplace_back(kSpriteNames[i]);
    return missing;
}

// Takes numbers from 1, while the private methods count from 0: orb 4 reads orbOn[3], and 0 or 5
// fails the range test before the array is touched.
bool MagicBridge::IsOrbOn(int orb) const {
    return orb >= 1 && orb <= kOrbCount && orbOn[static_cast<size_t>(orb - 1)];
}

bool MagicBridge::AllOrbsOn() const {
    for (bool on : orbOn)
        if (!on) return false;
    return true;
}

void MagicBridge::AwakeHook() {
    isReady = ReadyOrLogged(*this, MissingReferences());
}

void MagicBridge::EnableHook() {
    if (isReady) BindTaps(true);
}

void MagicBridge::DisableHook() {
    if (isReady) BindTaps(false);
}

// Add and Remove must be given the same object and handler pair, so both directions read it from
// kOrbs. A touch item that is not there is skipped.
void MagicBridge::BindTaps(bool bind) {
    for (const Orb& orb : kOrbs) {
        engine::TouchItem* item = (this->*orb.uiItem).Get();
        if (!item) continue;
        if (bind)
            item->OnClick.Add(this, orb.onClick);
        else
            item->OnClick.Remove(this, orb.onClick);
    }
}

// The flag is flipped before the effect is chosen, so orbOn[i] below already holds the new state:
// tapping unlit orb 3 (index 2, large) plays orbActiveteLargeShotEffect.
void MagicBridge::TapOrb(int orb) {
    const size_t i = static_cast<size_t>(orb);
    SetOrbState(orb, !orbOn[i]);
    engine::TouchItem* item = (this->*kOrbs[i].uiItem).Get();
    if (!item) return;
    engine::ParticleEffect* effect = nullptr;
    if (kOrbs[i].large)
        effect = orbOn[i] ? orbActiveteLargeShotEffect.Get() : orbIdleLargeShotEffect.Get();
    else
        effect = orbOn[i] ? orbActiveteShotEffect.Get() : orbIdleShotEffect.Get();
    PlayShotEffect(effect, &item->GetTransform(), item->GetTransform().GetPosition());
}

// Setting the value an orb already has still reaches RefreshBridge, which drops any waiting step
// and decides afresh.
void MagicBridge::SetOrbState(int orb, bool on) {
    if (!isReady) return;
    const size_t i = static_cast<size_t>(orb);
    orbOn[i] = on;
    if (engine::Sprite* sprite = (this->*kOrbs[i].sprite).Get())
        sprite->SetSprite(on ? orbActivateImage.name : orbIdleImage.name);
    RefreshBridge();
}

void MagicBridge::RefreshBridge() {
    // Killed before anything is decided, so an orb put out during the wait cancels the pending
    // bridge, and no two steps wait at once.
    engine::Tweens::Kill(MagicTweenId());
    if (!AllOrbsOn()) {
        if (engine::SceneObject* bridge = magicObject.Get()) bridge->SetActive(false);
        StopEffect(fantasyStarLoopEffect.Get(), false);
        StopSound();
        return;
    }
    // At night there is no nightfall to wait for, so the bridge appears without the delay.
    if (GameData::World.Cycle == TimeCycle::Night) {
        ShowBridge();
        return;
    }
    GameManager::SwitchTimeCycle(TimeCycle::Night, true);
    // The bridge comes even when the night was refused.
    DelayedStep(*this, kNightDelay, &MagicBridge::ShowBridge, "_delayed-magic");
}

// Reached directly or from the delayed step, so the orbs are tested again here instead of relying
// on the state at scheduling time.
void MagicBridge::ShowBridge() {
    if (!AllOrbsOn()) return;
    if (engine::SceneObject* bridge = magicObject.Get()) bridge->SetActive(true);
    PlayEffect(fantasyStarLoopEffect.Get(), true);
    PlaySound(fantasyStarLoopSound, true);
    PlayShotEffect(magicBridgeShotEffect.Get());
    PlayShotSound(magicBridgeShotSound);
}

// The delayed bridge has its own id, whose text must stay equal to the suffix given to DelayedStep
// in RefreshBridge.
void MagicBridge::KillTweens() {
    FixedObject::KillTweens();
    engine::Tweens::Kill(MagicTweenId());
}

// Only the configured fields are visited; orbOn and isReady are left out as run-time state.
void MagicBridge::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "magicObject", magicObject);
    game::Visit(v, "orbIdleImage", orbIdleImage);
    game::Visit(v, "orbActivateImage", orbActivateImage);
    engine::Visit(v, "orb1UiItem", orb1UiItem);
    engine::Visit(v, "orb2UiItem", orb2UiItem);
    engine::Visit(v, "orb3UiItem", orb3UiItem);
    engine::Visit(v, "orb4UiItem", orb4UiItem);
    engine::Visit(v, "orb1Sprite", orb1Sprite);
    engine::Visit(v, "orb2Sprite", orb2Sprite);
    engine::Visit(v, "orb3Sprite", orb3Sprite);
    engine::Visit(v, "orb4Sprite", orb4Sprite);
    engine::Visit(v, "orbIdleShotEffect", orbIdleShotEffect);
    engine::Visit(v, "orbActiveteShotEffect", orbActiveteShotEffect);
    engine::Visit(v, "orbIdleLargeShotEffect", orbIdleLargeShotEffect);
    engine::Visit(v, "orbActiveteLargeShotEffect", orbActiveteLargeShotEffect);
    engine::Visit(v, "fantasyStarLoopEffect", fantasyStarLoopEffect);
    engine::VisitAsset(v, "fantasyStarLoopSound", fantasyStarLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "magicBridgeShotEffect", magicBridgeShotEffect);
    engine::VisitAsset(v, "magicBridgeShotSound", magicBridgeShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
