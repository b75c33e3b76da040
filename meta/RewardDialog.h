#pragma once

// What the daily, surprise and refill reward dialogs share: a claim pays into the player's money
// at once, shows the claimed look, and the dialog hides itself a moment later. During that moment
// a forced dialog reports IsForced, so its openers leave it alone, and an outside hide only moves
// it away: the reset waits for the dialog's own finish.

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData_Money.h"
#include "game-data/GameEnums.h"

namespace game {

template <class Base>
class RewardDialogOf : public Base {
public:
    // Set from a claim of a forced dialog until it has hidden itself.
    bool isForced = false;

    // Overrides the opener's service where the base has one.
    bool IsForced() const { return isForced; }

    // The delayed finish's id: the dialog's instance id and "_delayed-call".
    engine::TweenId DelayedCallId() const {
        return engine::TweenId::Text(this->GetInstanceID(), "_delayed-call");
    }

protected:
    // Adds `amount` to the player's money of `currency`, held at the ends of the 32-bit range;
    // false (logged, nothing paid) when the store holds no such currency. The money panels catch
    // up when the money flown to them arrives.
    static bool Pay(CurrencyType currency, int amount) { return GameMoney::Reward(currency, amount, false); }

    // After a claim: `forced` sets IsForced; `seconds` later on unscaled time FinishRewarded runs,
    // unless the dialog is gone by then.
    void FinishAfter(float seconds, bool forced) {
        isForced = forced;
        engine::Tweens::DelayedCall(seconds,
                                    [self = engine::Ref<RewardDialogOf>(this)] {
                                        if (RewardDialogOf* d = self.Get()) d->FinishRewarded();
                                    })
            .SetId(DelayedCallId())
            .SetIgnoreTimeScale();
    }

    // Clears IsForced and hides at once; the after-hide hook resets the dialog.
    virtual void FinishRewarded() {
        isForced = false;
        this->Hide(false);
    }
};

}  // namespace game
