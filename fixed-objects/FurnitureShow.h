#pragma once

// What furniture shows and plays while it is in use, shared by the seats, the beds, the swings
// and the perch: a loop effect and loop sound for the length of the use, a one-shot mark when
// the player placed someone, and the percent chances of their reactions.

#include "characters/Emotion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "spots/HoldingSpot.h"
#include "world/FixedObject.h"

namespace game::furniture {

// The effect (also marked to play whenever it is enabled again) and the sound, looping on the
// object's own source; a missing one is skipped.
inline void PlayLoop(FixedObject& f, engine::ParticleEffect* effect, const engine::AssetName& sound) {
    f.PlayEffect(effect, true);
    f.PlaySound(sound, true);
}

// The effect stops emitting (what is out fades by itself) and the object's source is cleared and
// stopped.
inline void StopLoop(FixedObject& f, engine::ParticleEffect* effect) {
    f.StopEffect(effect, false);
    f.StopSound();
}

// The shot effect spawned at the spot's child parent, then the shot sound once.
inline void PlayShot(FixedObject& f, HoldingSpot& spot, engine::ParticleEffect* effect,
                     const engine::AssetName& sound) {
    f.PlayShotEffect(effect, spot.GetChildParent()->GetPosition());
    f.PlayShotSound(sound);
}

// A chance in percent: a draw from 0 to 100 below it succeeds, so 0 never does and 100 always.
inline bool Chance(float percent) {
    return engine::Random::Shared().Range(0.0f, 100.0f) < percent;
}

// Happy, with its effect, for a character that is there and wins its own draw.
template <class C>
void Cheer(C* character, float happyChance) {
    if (character && Chance(happyChance)) character->EmotionDisplay(Emotion::Happy, true);
}

// Runs `step` of `self` after `seconds` of unscaled time, as the object's delayed call (its
// instance id and "_delayed-call", which its destruction kills); nothing once it is gone.
template <class Self>
void After(Self& self, float seconds, void (Self::*step)()) {
    engine::Tweens::DelayedCall(seconds,
                                [ref = engine::Ref<Self>(self), step] {
                                    if (Self* s = ref.Get()) (s->*step)();
                                })
        .SetId(engine::TweenId::Text(self.GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true);
}

// A timed show (a swing, a ring): unless one runs, `busy` is set, the animator plays `state`,
// the loop starts, and `halfway` comes after half of `duration`; false when one runs already.
template <class Self>
bool BeginShow(Self& self, bool& busy, engine::Animator* animator, const char* state,
               engine::ParticleEffect* loop, const engine::AssetName& sound, float duration,
               void (Self::*halfway)()) {
    if (busy) return false;
    busy = true;
    if (animator) animator->Play(state);
    PlayLoop(self, loop, sound);
    After(self, duration * 0.5f, halfway);
    return true;
}

// The end of the show: the loop stopped, no longer busy.
inline void EndShow(FixedObject& f, bool& busy, engine::ParticleEffect* loop) {
    StopLoop(f, loop);
    busy = false;
}

}  // namespace game::furniture
