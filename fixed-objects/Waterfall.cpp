/*
 * Switches the water between running and stopped. SetWaterfallState is the gate: it turns requests
 * away while isAnimating is set, and the last step of each animated change clears that flag. A
 * start fades in and ends in EndStart; a stop fades out, waits in EndFade and ends in Reveal,
 * which an unanimated stop calls directly. SetUp has to come first, since it grants readiness and
 * keeps the colours that the fades scale.
 */
#include "fixed-objects/Waterfall.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/FixedSteps.h"
#include "spots/IdleSpot.h"

namespace game {

namespace {

// The water's fade in or out.
constexpr float kFadeSeconds = 0.5f;
// From the end of the fade out to the secret showing.
constexpr float kRevealSeconds = 0.5f;

void Show(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetAlphaOf(engine::SpriteRenderer* sprite, engine::Color kept, float alpha) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    // The fade scales the sprite's own alpha: half a fade on a kept alpha of 0.8 gives 0.4, and a
    // full one returns to 0.8, not 1.
    c.a = std::clamp(alpha, 0.0f, 1.0f) * kept.a;
    sprite->SetColor(c);
}

}  // namespace

// The effects and the loop sound are not listed, so a waterfall without them still counts as
// ready.
std::vector<std::string_view> Waterfall::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!idleSpot) missing.emplace_back("idleSpot");
    if (!secretObject) missing.emplace_back("secretObject");
    if (!waterfallObject) missing.emplace_back("waterfallObject");
    if (!waterfallSprite) missing.emplace_back("waterfallSprite");
    if (!waterfallBubbleSprite) missing.emplace_back("waterfallBubbleSprite");
    return missing;
}

bool Waterfall::SetUp() {
    isReady = MissingReferences().empty();
    if (!isReady) return false;
    // Must be read before any fade: taken after a stop, the kept alpha would be 0 and the water
    // would stay invisible.
    waterfallColor = waterfallSprite->GetColor();
    waterfallBubbleColor = waterfallBubbleSprite->GetColor();
    return true;
}

void Waterfall::SetWaterfallState(bool isOn, bool animate) {
    // A refused request is dropped, not queued, so the caller has to ask again. The current state
    // isn't compared, so asking for the state it is already in runs the change again.
    if (!isReady || isAnimating) return;
    isOn ? StartFlow(animate) : StopFlow(animate);
}

void Waterfall::StartFlow(bool animate) {
    isFlowing = true;
    if (animate) isAnimating = true;
    if (IdleSpot* spot = idleSpot.Get()) spot->SwitchControlSpotMode(ControlSpotMode::Lock);
    Show(secretObject.Get(), false);
    Show(waterfallObject.Get(), true);
    PlayEffect(waterfallLoopEffect.Get(), true);
    PlaySound(waterfallLoopSound, true);
    if (animate) {
        Fade(0, 1, &Waterfall::EndStart);
    } else {
        // An earlier stop left both sprites at alpha 0, so the kept colours are put back whole.
        if (engine::SpriteRenderer* s = waterfallSprite.Get()) s->SetColor(waterfallColor);
        if (engine::SpriteRenderer* s = waterfallBubbleSprite.Get()) s->SetColor(waterfallBubbleColor);
    }
}

void Waterfall::StopFlow(bool animate) {
    isFlowing = false;
    if (animate) {
        isAnimating = true;
        PlayEffect(waterRippleSlowEffect.Get(), false);
        StopEffect(waterfallLoopEffect.Get(), false);
        StopSound();
        Fade(1, 0, &Waterfall::EndFade);
    } else {
        // The same end state as after a fade, reached without the wait.
        Reveal();
        SetAlpha(0);
        StopEffect(waterfallLoopEffect.Get(), false);
        StopSound();
    }
    // Sent as the stop begins, before an animated one has shown the secret.
    report.Send(*this, analyticsEvent, analyticsEventName, SolveType());
}

void Waterfall::SetAlpha(float alpha) {
    SetAlphaOf(waterfallSprite.Get(), waterfallColor, alpha);
    SetAlphaOf(waterfallBubbleSprite.Get(), waterfallBubbleColor, alpha);
}

void Waterfall::Fade(float from, float to, void (Waterfall::*done)()) {
    // The tween may outlive the waterfall, so its callbacks hold a reference and do nothing once
    // it is gone. It ignores the time scale, so slowed or halted game time doesn't hold up the
    // fade.
    engine::Tweens::Value(from, to, kFadeSeconds,
                          [ref = engine::Ref<Waterfall>(this)](float alpha) {
                              if (Waterfall* w = ref.Get()) w->SetAlpha(alpha);
                          })
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true)
        .OnComplete([ref = engine::Ref<Waterfall>(this), done] {
            if (Waterfall* w = ref.Get()) (w->*done)();
        });
}

void Waterfall::EndStart() {
    isAnimating = false;
}

void Waterfall::EndFade() {
    // isAnimating stays set through this wait, so an animated stop refuses other changes for about
    // a second in all.
    DelayedStep(*this, kRevealSeconds, &Waterfall::Reveal);
}

void Waterfall::Reveal() {
    if (IdleSpot* spot = idleSpot.Get()) spot->SwitchControlSpotMode(ControlSpotMode::Normal);
    Show(secretObject.Get(), true);
    Show(waterfallObject.Get(), false);
    // From here a new change is accepted, with the spot open and the secret already showing.
    isAnimating = false;
}

void Waterfall::VisitFields(engine::FieldVisitor& v) {
    SpotListener::VisitFields(v);
    engine::Visit(v, "idleSpot", idleSpot);
    engine::Visit(v, "secretObject", secretObject);
    engine::Visit(v, "waterfallObject", waterfallObject);
    engine::Visit(v, "waterfallSprite", waterfallSprite);
    engine::Visit(v, "waterfallBubbleSprite", waterfallBubbleSprite);
    engine::Visit(v, "waterRippleSlowEffect", waterRippleSlowEffect);
    engine::Visit(v, "waterfallLoopEffect", waterfallLoopEffect);
    engine::VisitAsset(v, "waterfallLoopSound", waterfallLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
    engine::Visit(v, "analyticsEventName", analyticsEventName);
}

}  // namespace game
