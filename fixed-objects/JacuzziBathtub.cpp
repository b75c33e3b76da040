/*
 * Runs a tub with three water modes. A button click ends in SwitchMode, which sets the animator's
 * flags, shows or hides the two mode objects and swaps the looping effect and sound. Entering
 * bubbles or blossom also starts a timed chain, StartHappyTime, PlayHappyTime, EndHappyTime,
 * during which isHappyTime blocks a second chain. AwakeHook has to find the needed references
 * first: until it sets isReady, SwitchMode and BindButtons return without doing anything.
 */
#include "fixed-objects/JacuzziBathtub.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "spots/SitSpot.h"
#include "spots/WaterArea.h"

GAME_ENUM_DEFINE_ENTRIES(JacuzziMode, GAME_JACUZZI_MODE_NAMES)

namespace game {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Every human, then every animal, of a water area.
void MakeHappy(const WaterArea* water) {
    if (!water) return;
    // The loops run over copies of the lists, so a guest who leaves or enters the water while
    // reacting cannot invalidate the iteration.
    for (const engine::Ref<Human>& h : std::vector<engine::Ref<Human>>(water->childHumans))
        if (Human* x = h.Get()) x->EmotionDisplay(Emotion::Happy, true);
    for (const engine::Ref<Animal>& a : std::vector<engine::Ref<Animal>>(water->childAnimals))
        if (Animal* x = a.Get()) x->EmotionDisplay(Emotion::Happy, true);
}

void MakeHappy(const SitSpot* seat) {
    if (!seat) return;
    if (Human* h = seat->ChildHuman()) h->EmotionDisplay(Emotion::Happy, true);
    if (Animal* a = seat->ChildAnimal()) a->EmotionDisplay(Emotion::Happy, true);
}

}  // namespace

std::vector<std::string_view> JacuzziBathtub::MissingReferences() const {
    std::vector<std::string_view> missing;
    // Only references whose absence must keep the tub off are listed. The ripple templates, loop
    // effects and sounds are left out, so a tub without them still becomes ready.
    auto need = [&missing](bool set, std::string_view field) {
        if (!set) missing.push_back(field);
    };
    need(static_cast<bool>(animator), "animator");
    need(static_cast<bool>(stopUiitem), "stopUiitem");
    need(static_cast<bool>(bubbleUiitem), "bubbleUiitem");
    need(static_cast<bool>(sakuraUiitem), "sakuraUiitem");
    need(static_cast<bool>(centerWaterArea), "centerWaterArea");
    need(static_cast<bool>(topWaterArea), "topWaterArea");
    need(static_cast<bool>(topSitSpot), "topSitSpot");
    need(static_cast<bool>(sideSitSpot), "sideSitSpot");
    need(static_cast<bool>(bubbleObject), "bubbleObject");
    need(static_cast<bool>(sakuraObject), "sakuraObject");
    return missing;
}

void JacuzziBathtub::AwakeHook() {
    // Must be set before the SwitchMode call below, which returns at once while isReady is false.
    isReady = MissingReferences().empty();
    if (!isReady) return;
    // EnableHook does not set the mode flags again, so the animator has to keep its state through
    // a disable to go on matching currentMode.
    animator->SetKeepAnimatorStateOnDisable(true);
    SwitchMode(JacuzziMode::Normal);
    // The two basins take the full-size ripples and the two seats the half-size ones; both sets
    // share one shot sound.
    const RippleEffects basin{waterRippleEnhanceEffect, waterRippleShotEffect, waterRippleShotSound};
    const RippleEffects half{waterRippleHalfEnhanceEffect, waterRippleHalfShotEffect, waterRippleShotSound};
    centerReaction.Setup(*this, *centerWaterArea, basin);
    topReaction.Setup(*this, *topWaterArea, basin);
    topSeatRipple.Setup(*this, *topSitSpot, topSitSpotDeep, half);
    sideSeatRipple.Setup(*this, *sideSitSpot, sideSitSpotDeep, half);
    // Listening starts after the Setup calls, so a reaction is already configured when its first
    // report arrives.
    ListenToWater(centerWaterArea.Get(), &centerReaction);
    ListenToWater(topWaterArea.Get(), &topReaction);
    ListenToSeat(topSitSpot.Get(), &topSeatRipple);
    ListenToSeat(sideSitSpot.Get(), &sideSeatRipple);
}

void JacuzziBathtub::EnableHook() {
    BindButtons(true);
}

void JacuzziBathtub::DisableHook() {
    BindButtons(false);
}

// Add and Remove get the same object and handler, so a disable takes off exactly what the enable
// put on.
void JacuzziBathtub::BindButtons(bool bind) {
    if (!isReady) return;
    struct Button {
        engine::TouchItem* item;
        void (JacuzziBathtub::*handler)();
    };
    for (const Button& b : {Button{stopUiitem.Get(), &JacuzziBathtub::HandleStopClick},
                            Button{bubbleUiitem.Get(), &JacuzziBathtub::HandleBubbleClick},
                            Button{sakuraUiitem.Get(), &JacuzziBathtub::HandleSakuraClick}}) {
        // A button can have gone since AwakeHook checked it; the others are still bound or
        // unbound.
        if (!b.item) continue;
        if (bind)
            b.item->OnClick.Add(this, b.handler);
        else
            b.item->OnClick.Remove(this, b.handler);
    }
}

void JacuzziBathtub::HandleStopClick() {
    SwitchMode(JacuzziMode::Normal);
}
void JacuzziBathtub::HandleBubbleClick() {
    SwitchMode(JacuzziMode::Bubble);
}
void JacuzziBathtub::HandleSakuraClick() {
    SwitchMode(JacuzziMode::Sakura);
}

// The new mode is not compared with currentMode, so pressing the bubble button twice runs the
// whole switch twice. Only the happy time is guarded against a repeat, by its own flag.
void JacuzziBathtub::SwitchMode(JacuzziMode mode) {
    if (!isReady) return;
    currentMode = mode;
    // Both flags come from the one mode, so they are never true together: Bubble gives true and
    // false, Sakura false and true, Normal false for both.
    const bool bubble = mode == JacuzziMode::Bubble;
    const bool sakura = mode == JacuzziMode::Sakura;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool("isBubble", bubble);
        a->SetBool("isSakura", sakura);
    }
    SetShown(bubbleObject, bubble);
    SetShown(sakuraObject, sakura);
    switch (mode) {
        case JacuzziMode::Bubble:
            // The player can go from blossom straight to bubbles without passing through Normal,
            // so the other mode's loop is stopped here too.
            StopEffect(sakuraLoopEffect.Get(), false);
            PlayEffect(bubbleLoopEffect.Get(), true);
            PlaySound(bubbleLoopSound, true);
            StartHappyTime();
            break;
        case JacuzziMode::Sakura:
            StopEffect(bubbleLoopEffect.Get(), false);
            PlayEffect(sakuraLoopEffect.Get(), true);
            PlaySound(sakuraLoopSound, true);
            StartHappyTime();
            break;
        // Still water leaves a running happy time alone: guests can still turn happy after the
        // stop button, and the flag clears on its own timer.
        default:
            StopEffect(bubbleLoopEffect.Get(), false);
            StopEffect(sakuraLoopEffect.Get(), false);
            StopSound();
            break;
    }
}

// With the default delay of 1 and duration of 10, a switch at 0 seconds makes the guests happy at
// 1 and frees the flag at 11. A switch at 5 seconds changes the water but starts nothing, and it
// is not made up for at 11.
void JacuzziBathtub::StartHappyTime() {
    if (isHappyTime) return;
    isHappyTime = true;
    // The callback holds a handle instead of a bare this, so a tub destroyed during the delay is
    // found gone and skipped.
    engine::Tweens::DelayedCall(happyTimeDelay,
                                [self = engine::Ref<JacuzziBathtub>(this)] {
                                    if (JacuzziBathtub* tub = self.Get()) tub->PlayHappyTime();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

void JacuzziBathtub::PlayHappyTime() {
    // The guests are looked up now, not at the switch: someone who got in during the delay is
    // included, someone who left is not.
    MakeHappy(topSitSpot.Get());
    MakeHappy(sideSitSpot.Get());
    MakeHappy(centerWaterArea.Get());
    MakeHappy(topWaterArea.Get());
    engine::Tweens::DelayedCall(happyTimeDurtaion,
                                [self = engine::Ref<JacuzziBathtub>(this)] {
                                    if (JacuzziBathtub* tub = self.Get()) tub->EndHappyTime();
                                })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

// Reached only through the call that PlayHappyTime schedules, and the one place that clears the
// flag; if that call were dropped, no further happy time could start.
void JacuzziBathtub::EndHappyTime() {
    isHappyTime = false;
}

// currentMode, isHappyTime and isReady are not visited: they are run-time state that AwakeHook and
// the mode switches set up.
void JacuzziBathtub::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "stopUiitem", stopUiitem);
    engine::Visit(v, "bubbleUiitem", bubbleUiitem);
    engine::Visit(v, "sakuraUiitem", sakuraUiitem);
    engine::Visit(v, "centerWaterArea", centerWaterArea);
    engine::Visit(v, "topWaterArea", topWaterArea);
    engine::Visit(v, "topSitSpot", topSitSpot);
    engine::Visit(v, "sideSitSpot", sideSitSpot);
    engine::Visit(v, "bubbleObject", bubbleObject);
    engine::Visit(v, "sakuraObject", sakuraObject);
    engine::Visit(v, "waterRippleEnhanceEffect", waterRippleEnhanceEffect);
    engine::Visit(v, "waterRippleHalfEnhanceEffect", waterRippleHalfEnhanceEffect);
    engine::Visit(v, "waterRippleShotEffect", waterRippleShotEffect);
    engine::Visit(v, "waterRippleHalfShotEffect", waterRippleHalfShotEffect);
    engine::VisitAsset(v, "waterRippleShotSound", waterRippleShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "bubbleLoopEffect", bubbleLoopEffect);
    engine::VisitAsset(v, "bubbleLoopSound", bubbleLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "sakuraLoopEffect", sakuraLoopEffect);
    engine::VisitAsset(v, "sakuraLoopSound", sakuraLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "topSitSpotDeep", topSitSpotDeep);
    engine::Visit(v, "sideSitSpotDeep", sideSitSpotDeep);
    engine::Visit(v, "happyTimeDelay", happyTimeDelay);
    engine::Visit(v, "happyTimeDurtaion", happyTimeDurtaion);
}

}  // namespace game
