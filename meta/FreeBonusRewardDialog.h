#pragma once

// What the surprise and refill dialogs share on top of the reward-dialog base: a free bonus button
// guarded by a timer of the store, with its three looks (due, cooling down, claimed) and a
// countdown of what is left of the timer; the effect and sound of an animated opening; and the
// claimed presentation, which keeps the dialog forced for a second before it hides and resets.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/services/DateTime.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameEnums.h"
#include "meta/Countdown.h"
#include "meta/RewardDialog.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
class TextMesh;
}  // namespace engine

namespace game {

template <class Base>
class FreeBonusRewardDialog : public RewardDialogOf<Base> {
public:
    engine::Ref<engine::TouchItem> freeBonusUiItem;
    engine::Ref<engine::SceneObject> enableStateFreeBonusButton;
    engine::Ref<engine::SceneObject> cooldownStateFreeBonusButton;
    engine::Ref<engine::SceneObject> completeStateFreeBonusButton;
    engine::Ref<engine::TextMesh> freeBonusCooldownText;
    engine::Ref<engine::ParticleEffect> starterEffect;
    engine::AssetName starterShotSound;
    engine::Ref<engine::ParticleEffect> rewardedEffect;
    engine::AssetName rewardedShotSound;
    // The timer's due time, copied when the countdown starts.
    engine::DateTime freeBonusTime;
    bool isInitialized = false;

    bool IsFreeBonusCounting() const { return freeBonusCountdown.IsCounting(); }

    // Once a second while the timer runs: with nothing on offer the dialog resets, once the timer
    // is due it refreshes, otherwise the time left is shown as "MM:SS".
    void UpdateFreeBonusCountdown();

    // The required references this dialog lacks, by field name; empty when it can work.
    virtual std::vector<std::string_view> MissingReferences() const = 0;
    // Redraws the dialog for what it offers.
    virtual void Refresh() = 0;
    // Back to rest: nothing on offer, every text and look emptied, the countdown stopped.
    virtual void ResetDialog() = 0;

    // Creation: the references are checked once (a missing one is logged with its field) and a
    // dialog that can work hides at once.
    void DialogAwakeHook() override;
    // While active, an initialised dialog hears the clicks of its buttons.
    void DialogEnableHook() override;
    void DialogDisableHook() override;
    // Shown with animation: the starter effect and sound.
    void DialogShowHook(bool animate) override;
    // Hidden from outside before a claim: reset. During the claimed second the reset waits for the
    // dialog's own finish.
    void DialogHideHook(bool animate) override;

protected:
    // Adds or removes the click handlers of the dialog's buttons.
    virtual void BindClicks(bool bind) = 0;
    // Whether something is on offer (a drawn reward, a refill type).
    virtual bool HasOffer() const = 0;
    // The timer that guards the free bonus of the current offer.
    virtual TimeKey FreeBonusTimeKey() const = 0;

    // The button with its looks and countdown text, the starter and the rewarded effect and
    // sound, each group where the dialog's field order places it.
    void VisitFreeBonusButton(engine::FieldVisitor& v);
    void VisitStarterFields(engine::FieldVisitor& v);
    void VisitRewardedFields(engine::FieldVisitor& v);

    // Live in its due look when the timer is due; else disabled in its cooldown look, with the
    // countdown started towards the timer's due time.
    void RefreshFreeBonus();
    // Countdown stopped, "00:00", the button disabled and all three looks hidden.
    void ResetFreeBonus();
    // After a claim: the countdown stops (a timer falling due in the claimed second must not bring
    // the buttons back to life and pay twice), the button shows its claimed look, the rewarded
    // effect and sound play, and the dialog stays forced for a second, then hides and resets.
    void ShowFreeBonusRewarded();
    void StopFreeBonusCountdown() { freeBonusCountdown.Stop(); }

    // The small steps of showing: each skips an unset reference.
    static void SetActive(const engine::Ref<engine::SceneObject>& o, bool active);
    static void SetLive(const engine::Ref<engine::TouchItem>& item, bool live);
    static void ShowSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name);
    static void ShowText(const engine::Ref<engine::TextMesh>& text, std::string value);

    // Pays `amount` of `currency` into the player's money and flies it from the world position
    // of `from` to that currency's money panel; false (logged, nothing paid) for a currency the
    // store has no entry for.
    bool Grant(CurrencyType currency, int amount, const engine::Sprite* from);
    // The claim's analytics event with its "Name", "Currency", "Value" and "Method".
    static void LogClaim(std::string_view event, std::string name, CurrencyType currency, int value,
                         std::string_view method);
    // The currency's icon in the currency configuration, "blank" (logged) when it has none.
    static std::string CurrencyIcon(CurrencyType currency);

    // The names of the unset ones among the required references: the dialog's own `fields`, then
    // the free bonus button's.
    std::vector<std::string_view> Unset(
        std::initializer_list<std::pair<std::string_view, bool>> fields) const;
    // Adds or removes a click handler of a UI item; an empty item is skipped.
    template <class T>
    static void BindClick(const engine::Ref<engine::TouchItem>& item, bool bind, T* owner,
                          void (T::*handler)()) {
        engine::TouchItem* t = item.Get();
        if (!t) return;
        bind ? t->OnClick.Add(owner, handler) : t->OnClick.Remove(owner, handler);
    }

private:
    Countdown freeBonusCountdown{"UpdateFreeBonusCountdown"};
};

}  // namespace game
