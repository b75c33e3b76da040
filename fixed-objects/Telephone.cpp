/*
 * Runs one ring cycle at a time, started by a tap. EnableHook ties the touch item's click to Ring,
 * which switches on the animation, loop effect and sound and books StopRinging for `ringDuration`
 * seconds later. isPhoneRinging spans the two: set at the start and cleared at the end, it turns
 * away requests in between.
 */
#include "fixed-objects/Telephone.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/DeviceParts.h"

namespace game {

// The loop effect and the sound are not listed, so a telephone without them still counts as ready.
std::vector<std::string_view> Telephone::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!uiItem) missing.emplace_back("uiItem");
    return missing;
}

void Telephone::AwakeHook() {
    isReady = ReadyOrLogged(*this, MissingReferences());
    if (engine::Animator* a = animator.Get(); isReady && a) a->SetKeepAnimatorStateOnDisable(true);
}

void Telephone::EnableHook() {
    if (engine::TouchItem* item = uiItem.Get(); isReady && item) item->OnClick.Add(this, &Telephone::Ring);
}

void Telephone::DisableHook() {
    if (engine::TouchItem* item = uiItem.Get(); isReady && item) item->OnClick.Remove(this, &Telephone::Ring);
}

void Telephone::Ring() {
    if (!isReady || isPhoneRinging) return;
    isPhoneRinging = true;
    if (engine::Animator* a = animator.Get()) a->SetBool("isRinging", true);
    PlayEffect(ringingLoopEffect.Get(), true);
    PlaySound(ringingLoopSound, true);
    // The callback holds a Ref and tests it, because the telephone may be gone when the delay
    // ends; a bare `this` would then dangle.
    engine::Tweens::DelayedCall(ringDuration, [self = engine::Ref<Telephone>(this)] {
        if (Telephone* phone = self.Get()) phone->StopRinging();
    }).SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
}

void Telephone::StopRinging() {
    if (engine::Animator* a = animator.Get()) a->SetBool("isRinging", false);
    StopEffect(ringingLoopEffect.Get(), false);
    StopSound();
    isPhoneRinging = false;
}

void Telephone::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "ringingLoopEffect", ringingLoopEffect);
    engine::VisitAsset(v, "ringingLoopSound", ringingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "ringDuration", ringDuration);
}

}  // namespace game
