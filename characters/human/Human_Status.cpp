// The statuses of Human (burned and frozen exclude each other, poisoned and sick too), their
// timers and cures, the emotions and the keyed enhance effects.
#include "characters/CharacterLook.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace game {

namespace {

// The wait between the start of a cure and its result; the human counts as busy for all of it.
constexpr float kCureTime = 1;
constexpr float kOppositeStatusSeconds = 5;

// Null for a value outside the enum. EmotionDisplay relies on this to reject such a value before
// using it as an index.
const char* ClipOf(Emotion e) {
    switch (e) {
        case Emotion::VeryHappy:
            return "very-happy";
        case Emotion::Happy:
            return "happy";
        case Emotion::Sad:
            return "sad";
        case Emotion::Anger:
            return "anger";
        case Emotion::Frightened:
            return "frightened";
        case Emotion::Hurts:
            return "hurts";
        case Emotion::Shock:
            return "shock";
    }
    return nullptr;
}

// The status's lasting effect on or off, and the want dropped (a new want timer starts only once
// no status is left).
void SwitchStatus(Human& h, bool on, const StatusEffectConfig& config, engine::ParticleEffect* shot,
                  const engine::AssetName& sound) {
    // Turning a status on adds the lasting effect and plays the one-time effect and sound; turning
    // it off only removes the lasting one, silently. Both branches use the key from the same
    // config, which is how the effect is found again.
    if (on) {
        h.AddEnhanceEffect(config.EnhanceEffectKey(), character_look::EffectOf(config.EnhanceEffect()));
        h.PlayShotEffect(shot, h.Axis());
        h.PlayShotSound(sound);
    } else {
        h.RemoveEnhanceEffect(config.EnhanceEffectKey());
    }
}

}  // namespace

// The seconds matter only when the status goes on. For a frozen human, SetBurnedStatus(true, 10)
// sets the burned flag, clears the frozen flag, effect and timer through SetFrozenStatus(false),
// then adds the burned effect and starts a 10-second timer.
void Human::SetBurnedStatus(bool on, float seconds) {
    // Written before the opposite status is cleared, so HasStatus stays true throughout the swap
    // and the nested SetWant does not meet a moment without a status.
    isBurnedStatus = on;
    character_look::SetBool(anim.Get(), "isBurnedStatus", on);
    character_look::SetBool(faceAnim.Get(), "isBurnedStatus", on);
    if (on && isFrozenStatus) SetFrozenStatus(false, kOppositeStatusSeconds);
    SwitchStatus(*this, on, HumanConfig::Status().Burned(), GetBurnedShotEffect(), GetBurnedShotSound());
    if (on)
        StartBurnedTimer(seconds);
    else
        StopBurnedTimer();
    SetWant(HumanWantType::None, false);
}

void Human::SetFrozenStatus(bool on, float seconds) {
    isFrozenStatus = on;
    character_look::SetBool(anim.Get(), "isFrozenStatus", on);
    character_look::SetBool(faceAnim.Get(), "isFrozenStatus", on);
    // The two setters call each other, but the nested call passes false and this test needs on to
    // be true, so it ends after one level.
    if (on && isBurnedStatus) SetBurnedStatus(false, kOppositeStatusSeconds);
    SwitchStatus(*this, on, HumanConfig::Status().Frozen(), GetFrozenShotEffect(), GetFrozenShotSound());
    if (on)
        StartFrozenTimer(seconds);
    else
        StopFrozenTimer();
    SetWant(HumanWantType::None, false);
}

// Has no timer: the status lasts until it is switched off, be it by Detoxify, by sickness taking
// its place or by a direct call.
void Human::SetPoisonedStatus(bool on) {
    isPoisonedStatus = on;
    character_look::SetBool(faceAnim.Get(), "isPoisonedStatus", on);
    if (on && isSickStatus) SetSickStatus(false);
    SwitchStatus(*this, on, HumanConfig::Status().Poisoned(), GetPoisonedShotEffect(),
                 GetPoisonedShotSound());
    SetWant(HumanWantType::None, false);
}

// Mirrors SetPoisonedStatus, including the order in which the own flag is set first. Burned and
// frozen are not touched, so a human can be sick and burned at once.
void Human::SetSickStatus(bool on) {
    isSickStatus = on;
    character_look::SetBool(faceAnim.Get(), "isSickStatus", on);
    if (on && isPoisonedStatus) SetPoisonedStatus(false);
    SwitchStatus(*this, on, HumanConfig::Status().Sick(), GetSickShotEffect(), GetSickShotSound());
    SetWant(HumanWantType::None, false);
}

// The seconds are used for burned and frozen only; the other two have no duration.
void Human::SetStatus(StatusEffect status, bool on, float seconds) {
    switch (status) {
        case StatusEffect::Burned:
            SetBurnedStatus(on, seconds);
            break;
        case StatusEffect::Frozen:
            SetFrozenStatus(on, seconds);
            break;
        case StatusEffect::Poisoned:
            SetPoisonedStatus(on);
            break;
        case StatusEffect::Sick:
            SetSickStatus(on);
            break;
    }
}

void Human::StartBurnedTimer(float seconds) {
    // At most one end is pending. A 10-second burn renewed for 10 seconds after 6 ends at 16;
    // without the cancel the first end would still put it out at 10.
    CancelInvoke("OnBurnedTimerEnd");
    Invoke("OnBurnedTimerEnd", seconds, [this] { OnBurnedTimerEnd(); });
}
void Human::StopBurnedTimer() {
    CancelInvoke("OnBurnedTimerEnd");
}
void Human::OnBurnedTimerEnd() {
    StopBurnedTimer();
    // Ends through the setter, so the flag, the animators, the lasting effect and the want are all
    // updated together.
    SetBurnedStatus(false, kOppositeStatusSeconds);
}

void Human::StartFrozenTimer(float seconds) {
    // Works like the burned timer but under its own name, so that cancelling one does not cancel
    // the other.
    CancelInvoke("OnFrozenTimerEnd");
    Invoke("OnFrozenTimerEnd", seconds, [this] { OnFrozenTimerEnd(); });
}
void Human::StopFrozenTimer() {
    CancelInvoke("OnFrozenTimerEnd");
}
void Human::OnFrozenTimerEnd() {
    StopFrozenTimer();
    SetFrozenStatus(false, kOppositeStatusSeconds);
}

// ---- cures ----

void Human::Cure(bool status, bool Human::*busy, engine::ParticleEffect* effect,
                 const engine::AssetName& sound, StatusEffect cured, const CareRewardConfig& reward) {
    // Does nothing if the status is absent or any action is running, so a second request during a
    // cure starts no second reward.
    if (IsDoingSomething() || !status) return;
    // The busy flag comes as a pointer to member, which lets one routine serve all four cures. It
    // must be one that IsDoingSomething reads, or the check above would not hold back a repeated
    // call.
    this->*busy = true;
    if (engine::SceneObject* bubble = mindDialog.Get()) bubble->SetActive(false);
    PlayShotEffect(effect, Axis());
    PlayShotSound(sound);
    // Everything is captured by value, because the parameters, which include references, are gone
    // when this runs. The human arrives as the argument instead of a captured pointer.
    DelayedCall(kCureTime, [busy, cured, reward](Human& h) {
        h.*busy = false;
        // SetStatus takes the flag, effect, want and any timer down together. The emotion follows
        // it, so the happy face comes after the status has left the face animator.
        h.SetStatus(cured, false, kOppositeStatusSeconds);
        h.EmotionDisplay(Emotion::Happy, true);
        h.PayReward(reward.RewardCurrencyType(), reward.RewardValue());
    });
}

// The status flag, the busy flag, the StatusEffect and the reward must all belong to the same
// ailment, since Cure does not compare them. The three cures below follow the same pattern.
void Human::Extinguish() {
    Cure(isBurnedStatus, &Human::isExtinguishing, GetExtinguishShotEffect(), GetExtinguishShotSound(),
         StatusEffect::Burned, HumanConfig::Data().Extinguish());
}

void Human::Defrost() {
    Cure(isFrozenStatus, &Human::isDefrosting, GetDefrostShotEffect(), GetDefrostShotSound(),
         StatusEffect::Frozen, HumanConfig::Data().Defrost());
}

void Human::Detoxify() {
    Cure(isPoisonedStatus, &Human::isDetoxifying, GetDetoxifyShotEffect(), GetDetoxifyShotSound(),
         StatusEffect::Poisoned, HumanConfig::Data().Detoxify());
}

void Human::Heal() {
    Cure(isSickStatus, &Human::isHealing, GetHealShotEffect(), GetHealShotSound(), StatusEffect::Sick,
         HumanConfig::Data().Heal());
}

// ---- emotions ----

void Human::EmotionDisplay(Emotion emotion, bool animate) {
    const char* clip = ClipOf(emotion);
    // Also keeps the index used further down within the seven rows.
    if (!clip) return;
    character_look::Play(faceAnim.Get(), clip);
    // Without animation only the face clip plays. The style changes use this to show a happy face
    // while playing an effect and sound of their own.
    if (!animate) return;
    static constexpr int kRows = 7;
    // Both tables are indexed by the value of the emotion, so their order must be that of Emotion:
    // Sad has to be 2 to get the third effect and the third sound. A new emotion needs a clip, a
    // row in each table and a higher kRows.
    engine::ParticleEffect* const effects[kRows] = {
        GetVeryhappyShotEffect(),  GetHappyShotEffect(), GetSadShotEffect(),  GetAngerShotEffect(),
        GetFrightenedShotEffect(), GetHurtsShotEffect(), GetShockShotEffect()};
    const engine::AssetName sounds[kRows] = {
        GetVeryhappyShotSound(),  GetHappyShotSound(), GetSadShotSound(),  GetAngerShotSound(),
        GetFrightenedShotSound(), GetHurtsShotSound(), GetShockShotSound()};
    const int i = static_cast<int>(emotion);
    PlayShotEffectAt(effects[i], points.head);
    PlayShotSound(sounds[i]);
}

// ---- enhance effects ----

void Human::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect,
                             engine::Vector3 position) {
    // The effect hangs on the axis; a human without one carries it on its own transform, so there
    // is always a parent.
    engine::Transform* parent = Axis();
    character_look::AddEnhanceEffect(enhanceEffects, key, effect, parent ? parent : &GetTransform(), position,
                                     1);
}

// Places the effect at its parent's own position. It picks the parent by the same rule as the
// overload it calls, and the two must agree, or the effect would be placed relative to another
// transform.
void Human::AddEnhanceEffect(const std::string& key, engine::ParticleEffect* effect) {
    engine::Transform* parent = Axis();
    AddEnhanceEffect(key, effect, (parent ? parent : &GetTransform())->GetPosition());
}

// The key must be the one the effect was added under.
void Human::RemoveEnhanceEffect(const std::string& key) {
    character_look::RemoveEnhanceEffect(enhanceEffects, key);
}

}  // namespace game
