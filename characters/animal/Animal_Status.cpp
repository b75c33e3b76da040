// The statuses of Animal with their timers and exclusions, the four cures, the sick roll, the
// emotions and the keyed enhance effects.
#include "app/PoolExtensions.h"
#include "characters/CharacterLook.h"
#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "game-data/AnimalConfig.h"

namespace game {

// ---- statuses ----

namespace {

// What every status switch does: the flag and its animator bools, and on setting the lasting
// effect with the one-shot effect and sound, on clearing the lasting effect gone.
void SwitchStatus(Animal& a, bool& flag, bool on, const char* animatorBool, bool bodyToo,
                  const StatusEffectConfig& status, engine::ParticleEffect* effect,
                  const engine::AssetName& sound) {
    // The enhance effect is found by its configured key, so setting and clearing must use the same
    // status config. Setting a status that is already on adds no second lasting effect, because
    // AddEnhanceEffect refuses a known key, but the one-shot effect and sound play again. Clearing
    // a status that is off finds no key and changes nothing.
    flag = on;
    if (bodyToo) character_look::SetBool(a.anim.Get(), animatorBool, on);
    character_look::SetBool(a.faceAnim.Get(), animatorBool, on);
    if (on) {
        a.AddEnhanceEffect(status.EnhanceEffectKey(), character_look::EffectOf(status.EnhanceEffect()));
        a.PlayShotEffect(effect, a.Axis());
        a.PlayShotSound(sound);
    } else {
        a.RemoveEnhanceEffect(status.EnhanceEffectKey());
    }
}

}  // namespace

void Animal::SetBurnedStatus(bool on, float seconds) {
    // Fire and frost exclude each other. The two setters call one another, but the inner call
    // passes false and skips this test, so the recursion ends after one step. The 5 has no effect
    // there, since seconds is read only when a status is set.
    if (on && isFrozenStatus) SetFrozenStatus(false, 5);
    SwitchStatus(*this, isBurnedStatus, on, "isBurnedStatus", true, AnimalConfig::Status().Burned(),
                 GetBurnedShotEffect(), GetBurnedShotSound());
    if (on)
        StartBurnedTimer(seconds);
    else
        StopBurnedTimer();
    // Setting and clearing both drop the current want, so a want does not carry over from one side
    // of a status change to the other.
    SetWant(AnimalWantType::None, false);
}

void Animal::SetFrozenStatus(bool on, float seconds) {
    // The mirror of the test in SetBurnedStatus: freezing a burned animal first clears the burn
    // with its timer and lasting effect, then sets the frost.
    if (on && isBurnedStatus) SetBurnedStatus(false, 5);
    SwitchStatus(*this, isFrozenStatus, on, "isFrozenStatus", true, AnimalConfig::Status().Frozen(),
                 GetFrozenShotEffect(), GetFrozenShotSound());
    if (on)
        StartFrozenTimer(seconds);
    else
        StopFrozenTimer();
    SetWant(AnimalWantType::None, false);
}

void Animal::SetPoisonedStatus(bool on) {
    // Poison and sickness replace each other, but burned and frozen are left alone, so an animal
    // can be burned and poisoned at once. The other status is cleared without a check, which is
    // harmless when it is off. No timer is started: unlike a burn, poison lasts until something
    // clears it.
    if (on) SetSickStatus(false);
    SwitchStatus(*this, isPoisonedStatus, on, "isPoisonedStatus", false, AnimalConfig::Status().Poisoned(),
                 GetPoisonedShotEffect(), GetPoisonedShotSound());
    SetWant(AnimalWantType::None, false);
}

void Animal::SetSickStatus(bool on) {
    if (on) SetPoisonedStatus(false);
    SwitchStatus(*this, isSickStatus, on, "isSickStatus", false, AnimalConfig::Status().Sick(),
                 GetSickShotEffect(), GetSickShotSound());
    SetWant(AnimalWantType::None, false);
}

void Animal::StartBurnedTimer(float seconds) {
    // Cancelling first makes a new burn restart the countdown. If 3 seconds remain and the status
    // is set again for 10, it ends after 10, not after 3. The name must be the same in the three
    // timer methods, or a pending call would survive its stop.
    CancelInvoke("OnBurnedTimerEnd");
    Invoke("OnBurnedTimerEnd", seconds, [this] { OnBurnedTimerEnd(); });
}
void Animal::StopBurnedTimer() {
    CancelInvoke("OnBurnedTimerEnd");
}
void Animal::OnBurnedTimerEnd() {
    StopBurnedTimer();
    // Ending goes through the setter, so the flag, animator bools, lasting effect and want are
    // cleared together.
    SetBurnedStatus(false, 5);
}

void Animal::StartFrozenTimer(float seconds) {
    // Works like the burned timer but under its own name, so stopping one can't cancel the other.
    CancelInvoke("OnFrozenTimerEnd");
    Invoke("OnFrozenTimerEnd", seconds, [this] { OnFrozenTimerEnd(); });
}
void Animal::StopFrozenTimer() {
    CancelInvoke("OnFrozenTimerEnd");
}
void Animal::OnFrozenTimerEnd() {
    StopFrozenTimer();
    SetFrozenStatus(false, 5);
}

void Animal::TryGetSick() {
    // A percentage roll: with sickChance 5, a roll of 4.9 makes the animal sick and a roll of 5
    // does not. Falling sick also ends a poisoning through SetSickStatus.
    if (engine::Random::Shared().Range(0.0f, 100.0f) < data.sickChance) SetSickStatus(true);
}

// ---- cures ----

void Animal::StartCure(bool hasStatus, bool& flag, engine::ParticleEffect* effect,
                       const engine::AssetName& sound, std::function<void(Animal&)> finish) {
    // The flag set below makes IsDoingSomething true for the second until finish runs, which keeps
    // a second cure or a Produce from starting meanwhile. Each finish must therefore clear the
    // same flag that was passed in, or this test would refuse from then on.
    if (IsDoingSomething() || !hasStatus) return;
    flag = true;
    RefreshMind();
    PlayShotEffect(effect, Axis());
    PlayShotSound(sound);
    After(1.0f, std::move(finish));
}

void Animal::Extinguish() {
    // The burn's own timer keeps running during the cure. If it ends within that second, the
    // status goes early, the finish clears it once more without harm, and the reward is still
    // paid.
    StartCure(isBurnedStatus, isExtinguishing, GetExtinguishShotEffect(), GetExtinguishShotSound(),
              [](Animal& a) {
                  a.isExtinguishing = false;
                  a.SetBurnedStatus(false, 5);
                  a.EmotionDisplay(Emotion::Happy, true);
                  const CareRewardConfig& r = AnimalConfig::Data().Extinguish();
                  a.PayReward(r.RewardCurrencyType(), r.RewardValue());
              });
}

void Animal::Defrost() {
    StartCure(isFrozenStatus, isDefrosting, GetDefrostShotEffect(), GetDefrostShotSound(), [](Animal& a) {
        a.isDefrosting = false;
        a.SetFrozenStatus(false, 5);
        a.EmotionDisplay(Emotion::Happy, true);
        const CareRewardConfig& r = AnimalConfig::Data().Defrost();
        a.PayReward(r.RewardCurrencyType(), r.RewardValue());
    });
}

void Animal::Detoxify() {
    // The status stays on until the finish runs, so the poisoned look lasts through the cure's
    // effect.
    StartCure(isPoisonedStatus, isDetoxifying, GetDetoxifyShotEffect(), GetDetoxifyShotSound(),
              [](Animal& a) {
                  a.isDetoxifying = false;
                  a.SetPoisonedStatus(false);
                  a.EmotionDisplay(Emotion::Happy, true);
                  const CareRewardConfig& r = AnimalConfig::Data().Detoxify();
                  a.PayReward(r.RewardCurrencyType(), r.RewardValue());
              });
}

void Animal::Heal() {
    StartCure(isSickStatus, isHealing, GetHealShotEffect(), GetHealShotSound(),
              [](Animal& a) { a.FinishHeal(); });
}

// Of the four cures this is the one that also earns experience and pays its reward under a reward
// step of its own. The flag is cleared before the status, as in the other cures.
void Animal::FinishHeal() {
    isHealing = false;
    SetSickStatus(false);
    EarnExp(1);
    EmotionDisplay(Emotion::Happy, true);
    const CareRewardConfig& r = AnimalConfig::Data().Heal();
    PayReward(r.RewardCurrencyType(), r.RewardValue(), RewardStep::Heal);
}

// ---- emotions ----

void Animal::EmotionDisplay(Emotion emotion, bool withEffect) {
    struct Face {
        const char* state;
        engine::ParticleEffect* (Animal::*effect)();
        engine::AssetName (Animal::*sound)();
    };
    // Indexed by the value of Emotion, so the rows must keep the enum's order. The first two share
    // the face state "happy" and differ in effect and sound.
    static constexpr Face faces[] = {
        {"happy", &Animal::GetVeryhappyShotEffect, &Animal::GetVeryhappyShotSound},
        {"happy", &Animal::GetHappyShotEffect, &Animal::GetHappyShotSound},
        {"sad", &Animal::GetSadShotEffect, &Animal::GetSadShotSound},
        {"anger", &Animal::GetAngerShotEffect, &Animal::GetAngerShotSound},
        {"frightened", &Animal::GetFrightenedShotEffect, &Animal::GetFrightenedShotSound},
        {"hurts", &Animal::GetHurtsShotEffect, &Animal::GetHurtsShotSound},
        {"shock", &Animal::GetShockShotEffect, &Animal::GetShockShotSound},
    };
    const auto i = static_cast<size_t>(emotion);
    // A value past the table shows nothing instead of reading beyond its end.
    if (i >= std::size(faces)) return;
    character_look::Play(faceAnim.Get(), faces[i].state);
    if (!withEffect) return;
    // The table stores member functions, not their results, so effect and sound are looked up on
    // this animal at the time of the call.
    PlayPointEffect((this->*faces[i].effect)(), points.head);
    PlayShotSound((this->*faces[i].sound)());
}

// ---- enhance effects ----

void Animal::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect) {
    engine::Transform* axis = Axis();
    // Without an axis the animal's own position is used, matching the parent chosen in the
    // overload below.
    AddEnhanceEffect(key, effect, axis ? axis->GetPosition() : GetTransform().GetPosition());
}

void Animal::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                              engine::Vector3 position) {
    // One key holds at most one effect. A second call with the same key leaves the first copy in
    // place, even if it names another effect; to exchange it, remove the key first.
    if (key.empty() || !effect || enhanceEffects.contains(key)) return;
    engine::Transform* parent = Axis();
    engine::ParticleEffect* copy =
        PoolExtensions::Spawn(effect, parent ? parent : &GetTransform(), position, engine::Quaternion{});
    // A failed spawn leaves the key unused, so a later call can try again.
    if (!copy) return;
    const float s = data.enhanceEffectScale;
    // The scale is local, so the parent's own scale still multiplies it: 0.5 under a parent of 2
    // shows at full size.
    copy->GetTransform().SetLocalScale({s, s, s});
    enhanceEffects.emplace(key, copy);
}

void Animal::RemoveEnhanceEffect(const std::string& key) {
    const auto it = enhanceEffects.find(key);
    if (it == enhanceEffects.end()) return;
    // Fetched before the erase, which makes the iterator invalid. The entry goes even when its
    // effect no longer exists, so the key is free again; a live effect is handed back to the pool.
    engine::ParticleEffect* effect = it->second.Get();
    enhanceEffects.erase(it);
    if (effect) PoolExtensions::Recycle(effect);
}

}  // namespace game
