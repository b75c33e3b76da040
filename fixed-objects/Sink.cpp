/*
 * Switches a sink's water between running and off. AwakeHook checks the two buttons and applies
 * the starter state, and a click on either button reaches HandleClick, which asks SetSinkState for
 * the opposite of isOn. SetSinkState swaps the buttons and state objects, then starts or stops the
 * water picture, effect and sound. Until the sink is ready, it only stores the state.
 */
#include "fixed-objects/Sink.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"

namespace game {

namespace {

void Show(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void Show(const engine::Ref<engine::TouchItem>& item, bool shown) {
    if (engine::TouchItem* i = item.Get()) i->GetSceneObject().SetActive(shown);
}

}  // namespace

std::vector<std::string_view> Sink::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!onStateUiItem) missing.emplace_back("onStateUiItem");
    if (!offStateUiItem) missing.emplace_back("offStateUiItem");
    return missing;
}

void Sink::AwakeHook() {
    // Has to be set before SetSinkState, which would otherwise just write the starter state back
    // to itself.
    isReady = MissingReferences().empty();
    if (isReady) SetSinkState(starterState, false);
}

void Sink::EnableHook() {
    if (!isReady) return;
    // Both buttons share one handler, since the direction comes from isOn and not from the button
    // tapped.
    for (engine::TouchItem* item : {onStateUiItem.Get(), offStateUiItem.Get()})
        if (item) item->OnClick.Add(this, &Sink::HandleClick);
}

void Sink::DisableHook() {
    if (!isReady) return;
    for (engine::TouchItem* item : {onStateUiItem.Get(), offStateUiItem.Get()})
        if (item) item->OnClick.Remove(this, &Sink::HandleClick);
}

void Sink::HandleClick() {
    SetSinkState(!isOn, true);
}

void Sink::SetSinkState(bool on, bool animate) {
    if (!isReady) {
        starterState = on;
        return;
    }
    isOn = on;
    Show(onStateUiItem, on);
    Show(offStateUiItem, !on);
    Show(onStateObject.Get(), on);
    Show(offStateObject.Get(), !on);
    if (on) {
        ShapeWater(1, 1, animate);
        PlayEffect(waterflowingLoopEffect.Get(), true);
        PlaySound(waterflowingLoopSound, true);
    } else {
        ShapeWater(0.1f, 0, animate);
        StopEffect(waterflowingLoopEffect.Get(), false);
        StopSound();
    }
}

void Sink::ShapeWater(float scale, float alpha, bool animate) {
    engine::SpriteRenderer* water = waterSprite.Get();
    if (!water) return;
    // Stops a change still under way, so a quick second tap does not leave two tweens pulling the
    // water in opposite directions, and a state set at once is not overwritten by an older tween.
    engine::Tweens::Kill(WaterTweenId());
    engine::Transform& t = water->GetTransform();
    if (animate) {
        // The scale and the fade carry the same id, so one Kill ends both.
        engine::Tweens::Scale(t, engine::Vector3{scale, scale, scale}, waterDuration).SetId(WaterTweenId());
        engine::Tweens::Fade(*water, alpha, waterDuration).SetId(WaterTweenId());
        return;
    }
    t.SetLocalScale({scale, scale, scale});
    // Only the alpha changes; the picture keeps its tint.
    engine::Color c = water->GetColor();
    c.a = alpha;
    water->SetColor(c);
}

// The instance id keeps one sink from stopping the water tweens of another.
engine::TweenId Sink::WaterTweenId() const {
    return engine::TweenId::Text(GetInstanceID(), "_animate-water");
}

void Sink::KillTweens() {
    FixedObject::KillTweens();
    engine::Tweens::Kill(WaterTweenId());
}

void Sink::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "onStateUiItem", onStateUiItem);
    engine::Visit(v, "offStateUiItem", offStateUiItem);
    engine::Visit(v, "onStateObject", onStateObject);
    engine::Visit(v, "offStateObject", offStateObject);
    engine::Visit(v, "waterSprite", waterSprite);
    engine::Visit(v, "waterflowingLoopEffect", waterflowingLoopEffect);
    engine::VisitAsset(v, "waterflowingLoopSound", waterflowingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "waterDuration", waterDuration);
    engine::Visit(v, "starterState", starterState);
}

}  // namespace game
