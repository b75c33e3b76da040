#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace game {

// The timed steps of the furniture's shows (a shake, a shot, a reaction after a door opens):
// `step(self)` after `delay` seconds of real time, under the object's "_delayed-call" id (or the
// instance id followed by another `suffix`, which the kind then kills itself), so that
// destroying the object (which kills that id) drops it. It does nothing once `self` is gone.
// `step` is copied into the call: it may carry arguments, never a pointer to an object.
template <class T, class F>
void DelayedStepWith(T& self, float delay, F step, std::string_view suffix = "_delayed-call") {
    engine::Tweens::DelayedCall(delay,
                                [ref = engine::Ref<T>(&self), step]() mutable {
                                    if (T* s = ref.Get()) step(*s);
                                })
        .SetId(engine::TweenId::Text(self.GetInstanceID(), suffix))
        .SetIgnoreTimeScale(true);
}

// The same for a method of `self` without arguments.
template <class T>
void DelayedStep(T& self, float delay, void (T::*step)(), std::string_view suffix = "_delayed-call") {
    DelayedStepWith(self, delay, [step](T& s) { (s.*step)(); }, suffix);
}

// A chance in percent: a draw from 0 to 100 below it succeeds, so 0 never does and 100 always
// (the draw may land on 100 itself). The draw is taken whatever the chance.
inline bool ChanceHits(float percent) {
    const float draw = engine::Random::Shared().Range(0.0f, 100.0f);
    return draw < percent || percent >= 100;
}

}  // namespace game
