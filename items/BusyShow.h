#pragma once

// The short show of an item in use (a styling tool styling, a seed bag pouring): refused while
// the item is doing something or carries a stacked item; else the item is busy for `seconds` of
// unscaled time (under its "_delayed-call" id), plays an animator state, its effect (not
// starting by itself) and its sound once.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {
class ParticleEffect;
struct AssetName;
}  // namespace engine

namespace game {

template <class T>
bool PlayBusyShow(T& item, bool T::*busy, bool stacked, std::string_view state, engine::ParticleEffect* effect,
                  const engine::AssetName& sound, float seconds) {
    if (item.IsDoingSomething() || stacked) return false;
    item.*busy = true;
    if (engine::Animator* a = item.anim.Get()) a->Play(state);
    item.PlayEffect(effect, false);
    item.PlayShotSound(sound);
    engine::Tweens::DelayedCall(seconds,
                                [self = engine::Ref<T>(item), busy] {
                                    if (T* t = self.Get()) t->*busy = false;
                                })
        .SetId(item.DelayedCallTweenId())
        .SetIgnoreTimeScale(true);
    return true;
}

}  // namespace game
