/*
 * Applies a character's offset, rotation, scale and shadow, at once or through short tweens, and
 * works out how far its body reaches to each side. The functions keep no state: the caller passes
 * the parts, the effect map and an owner id from which the tween ids are made. A setter first
 * kills the tween under its own id, so a new request replaces the one under way. The callbacks
 * written here hold references that they resolve on each call, so a part destroyed in the meantime
 * is skipped.
 */
#include "characters/CharacterLook.h"

#include <cmath>

#include "app/PoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

// The overloads give the different row types one name, so that generic code can read a row without
// knowing its type.
void VisitRow(engine::FieldVisitor& v, std::string_view name, Texture2dString& row) {
    Visit(v, name, row);
}
void VisitRow(engine::FieldVisitor& v, std::string_view name, Vector2& row) {
    engine::Visit(v, name, row);
}
void VisitRow(engine::FieldVisitor& v, std::string_view name, float& row) {
    engine::Visit(v, name, row);
}
void VisitRow(engine::FieldVisitor& v, std::string_view name,
              std::vector<engine::Ref<engine::SceneObject>>& row) {
    engine::Visit(v, name, row);
}
void VisitRow(engine::FieldVisitor& v, std::string_view name, engine::Ref<engine::ParticleEffect>& row) {
    engine::Visit(v, name, row);
}
// An asset name does not say what it names; as a row it is read as an audio clip.
void VisitRow(engine::FieldVisitor& v, std::string_view name, engine::AssetName& row) {
    engine::VisitAsset(v, name, row, engine::AssetKind::AudioClip);
}

namespace character_look {

namespace {
constexpr float kLookDuration = 0.25f;
constexpr float kShadowFade = 0.5f;
constexpr float kShadowDelay = 0.75f;

// Lying on the side, around 90 degrees. The bands expect angles from 0 to 360: -90 would fall in
// neither of them.
bool InBandA(float r) {
    return r > 45 && r < 135;
}
bool InBandB(float r) {
    return r > 225 && r < 315;
}
// Reaches one degree into both side bands because their limits are exclusive: 135 and 225 count as
// upside down, not upright. At 134.5 both tests hold, so callers test the side bands first.
bool UpsideDown(float r) {
    return r > 134 && r < 226;
}

// Writes the absolute scale v with the sign the x scale has now.
void WriteScale(engine::Transform& t, float v) {
    // The sign is read at every write, so a flip in the middle of a scale tween is kept.
    const float sign = t.GetLocalScale().x < 0 ? -1.0f : 1.0f;
    t.SetLocalScale({sign * v, v, v});
}

engine::Tween ScaleTo(int ownerId, engine::Transform& t, float to) {
    return engine::Tweens::Value(std::fabs(t.GetLocalScale().x), to, kLookDuration,
                                 [ref = engine::Ref<engine::SceneObject>(t.GetSceneObject())](float v) {
                                     if (engine::SceneObject* o = ref.Get()) WriteScale(o->GetTransform(), v);
                                 })
        .SetId(ScaleTweenId(ownerId));
}
}  // namespace

// Each part of the look has its own id per owner, so replacing a scale tween leaves a rotation or
// shadow fade running.
engine::TweenId ShadowTweenId(int ownerId) {
    return engine::TweenId::Text(ownerId, "_animate-shadow");
}
engine::TweenId OffsetTweenId(int ownerId) {
    return engine::TweenId::Text(ownerId, "_animate-offest");
}
engine::TweenId RotationTweenId(int ownerId) {
    return engine::TweenId::Text(ownerId, "_animate-rotation");
}
engine::TweenId ScaleTweenId(int ownerId) {
    return engine::TweenId::Text(ownerId, "_animate-scale");
}

// A look tween given a new kind of id needs a line here to be stopped with the others.
void KillLookTweens(int ownerId) {
    engine::Tweens::Kill(ShadowTweenId(ownerId));
    engine::Tweens::Kill(OffsetTweenId(ownerId));
    engine::Tweens::Kill(RotationTweenId(ownerId));
    engine::Tweens::Kill(ScaleTweenId(ownerId));
}

// Mirroring turns 90 into 270, which swaps the side bands. Upright 0 becomes 360, which lies in no
// band and still counts as upright.
float FacingRotation(float r, bool mirrored) {
    return mirrored ? 360 - r : r;
}

bool IsSideways(float r) {
    return InBandA(r) || InBandB(r);
}

// On its side the body's width and height change places: a 40 by 100 object at 90 degrees and
// scale 0.5 measures 50 by 20.
Vector3 StateSize(Vector3 objectSize, float r, float s) {
    if (IsSideways(r)) return {objectSize.y * s, objectSize.x * s, objectSize.z * s};
    return objectSize * s;
}

// The distance from the object's origin, not from the body's centre, so the offset adds on one
// side and subtracts on the other. With width 40, height 100, offset (5, 10) and scale 0.5,
// upright gives (20 - 5) * 0.5 = 7.5 and 90 degrees gives (50 + 10) * 0.5 = 30. Mirroring matters
// only off the side bands, where the body's x runs across; being both mirrored and upside down
// cancels out.
float LeftExtent(const Footprint& f) {
    const float hw = f.width / 2, hh = f.height / 2, ox = f.offset.x, oy = f.offset.y;
    float e;
    if (InBandA(f.rotation))
        e = hh + oy;
    else if (InBandB(f.rotation))
        e = hh - oy;
    else
        e = (UpsideDown(f.rotation) != f.mirrored) ? hw + ox : hw - ox;
    return e * f.scale;
}

// Takes the offset with the opposite sign to LeftExtent, so the two add up to the scaled breadth:
// 12.5 upright and 20 at 90 degrees for the same body. A change to one needs its counterpart in
// the other.
float RightExtent(const Footprint& f) {
    const float hw = f.width / 2, hh = f.height / 2, ox = f.offset.x, oy = f.offset.y;
    float e;
    if (InBandA(f.rotation))
        e = hh - oy;
    else if (InBandB(f.rotation))
        e = hh + oy;
    else
        e = (UpsideDown(f.rotation) != f.mirrored) ? hw - ox : hw + ox;
    return e * f.scale;
}

// Here mirroring counts only in the side bands, where the body's x runs up and down. The body
// above reaches (20 + 5) * 0.5 = 12.5 at 90 degrees, or 7.5 when mirrored.
float TopExtent(const Footprint& f) {
    const float hw = f.width / 2, hh = f.height / 2, ox = f.offset.x, oy = f.offset.y;
    float e;
    if (InBandA(f.rotation))
        e = f.mirrored ? hw - ox : hw + ox;
    else if (InBandB(f.rotation))
        e = f.mirrored ? hw + ox : hw - ox;
    else
        e = UpsideDown(f.rotation) ? hh - oy : hh + oy;
    return e * f.scale;
}

float BottomExtent(const Footprint& f) {
    const float hw = f.width / 2, hh = f.height / 2, ox = f.offset.x, oy = f.offset.y;
    float e;
    if (InBandA(f.rotation))
        e = f.mirrored ? hw + ox : hw - ox;
    else if (InBandB(f.rotation))
        e = f.mirrored ? hw - ox : hw + ox;
    else
        e = UpsideDown(f.rotation) ? hh + oy : hh - oy;
    return e * f.scale;
}

// Works out where the offset point would lie in the world at rotation r and scale s without
// touching the transform, so the goal of a tween can be known before it ends. With no parent or
// area, an object at (10, 20) with offset (5, 0), r = 90 and s = 2 gives (10, 30), or (10, 10)
// when mirrored.
Vector3 AxisPosition(const DraggableObject& object, Vector2 offset, float r, float s) {
    const engine::Transform& t = object.GetTransform();
    const engine::Transform* parent = t.GetParent();
    // An object without a parent is measured in the space of its area's object parent, if it has
    // one.
    if (!parent)
        if (Area* area = World::GetAreaParent(object.GetSceneObject()))
            parent = area->DraggableObjectParent();
    const Vector3 world = t.GetPosition();
    const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 euler = t.GetLocalEulerAngles();
    const float sx = t.GetLocalScale().x < 0 ? -s : s;
    const engine::Matrix4x4 pose = engine::Matrix4x4::TRS(local, {euler.x, euler.y, r}, {sx, s, s});
    const Vector3 axis = pose.MultiplyPoint({offset.x, offset.y, 0});
    return parent ? parent->TransformPoint(axis) : axis;
}

void SetOffset(int ownerId, engine::Transform* axis, engine::Collider2D* collider, Vector2 colliderBase,
               Vector2 offset, bool animate) {
    engine::Tweens::Kill(OffsetTweenId(ownerId));
    const Vector3 axisGoal{offset.x, offset.y, 0};
    // The goal is built from the base, not from the collider's present offset, so repeated calls
    // do not add up.
    const Vector2 colliderGoal = colliderBase + offset;
    if (!animate) {
        if (axis) axis->SetLocalPosition(axisGoal);
        if (collider) collider->SetOffset(colliderGoal);
        return;
    }
    // The axis and collider tweens share one id, so the kill above stops both.
    if (axis) engine::Tweens::MoveLocal(*axis, axisGoal, kLookDuration).SetId(OffsetTweenId(ownerId));
    if (collider) {
        engine::Ref<engine::Collider2D> ref(collider);
        engine::Tweens::To(
            [ref] {
                const engine::Collider2D* c = ref.Get();
                return c ? c->GetOffset() : Vector2{};
            },
            [ref](Vector2 v) {
                if (engine::Collider2D* c = ref.Get()) c->SetOffset(v);
            },
            colliderGoal, kLookDuration)
            .SetId(OffsetTweenId(ownerId))
            .SetTarget(collider);
    }
}

void SetRotation(int ownerId, engine::Transform& t, float z, bool animate) {
    engine::Tweens::Kill(RotationTweenId(ownerId));
    const Vector3 euler = t.GetLocalEulerAngles();
    const Vector3 goal{euler.x, euler.y, z};
    if (!animate) {
        t.SetLocalEulerAngles(goal);
        return;
    }
    engine::Tweens::RotateLocal(t, goal, kLookDuration).SetId(RotationTweenId(ownerId));
}

void SetScale(int ownerId, engine::Transform& t, float s, bool animate) {
    engine::Tweens::Kill(ScaleTweenId(ownerId));
    if (!animate) {
        WriteScale(t, s);
        return;
    }
    ScaleTo(ownerId, t, s);
}

// A pulse of two 0.25 s tweens under the same id, so a later SetScale replaces whichever half is
// running. It starts from the present scale: triggered again at 1.1 with factor 1.2, it heads for
// 1.32.
void TriggerAnimate(int ownerId, engine::Transform& t, std::function<float()> back, float factor) {
    engine::Tweens::Kill(ScaleTweenId(ownerId));
    ScaleTo(ownerId, t, std::fabs(t.GetLocalScale().x) * factor)
        .OnComplete(
            [ownerId, ref = engine::Ref<engine::SceneObject>(t.GetSceneObject()), back = std::move(back)] {
                // `back` is asked only now, so the object returns to the scale that is right at
                // this moment, not at the start.
                if (engine::SceneObject* o = ref.Get()) ScaleTo(ownerId, o->GetTransform(), back());
            });
}

void AddEnhanceEffect(EnhanceEffects& effects, const std::string& key, engine::ParticleEffect* effect,
                      engine::Transform* parent, engine::Vector3 position, float scale) {
    // One effect per key: adding a key again keeps the first copy and ignores the new position and
    // scale.
    if (key.empty() || !effect || effects.contains(key)) return;
    engine::ParticleEffect* copy =
        PoolExtensions::Spawn(effect, parent, position, effect->GetTransform().GetRotation());
    // A failed spawn leaves the key free, so a later call can try again.
    if (!copy) return;
    copy->GetTransform().SetLocalScale({scale, scale, scale});
    effects.emplace(key, copy);
}

void RemoveEnhanceEffect(EnhanceEffects& effects, const std::string& key) {
    const auto it = effects.find(key);
    if (it == effects.end()) return;
    engine::ParticleEffect* effect = it->second.Get();
    // RemoveAllEnhanceEffects passes a key stored in the map itself, so `key` must not be read
    // after this erase.
    effects.erase(it);
    if (effect) PoolExtensions::Recycle(effect);
}

void RemoveAllEnhanceEffects(EnhanceEffects& effects) {
    while (!effects.empty()) RemoveEnhanceEffect(effects, effects.begin()->first);
}

void SetShadowAlpha(engine::SpriteRenderer* shadow, float alpha) {
    // Sets the whole colour, so any tint on the shadow is replaced by white.
    if (shadow) shadow->SetColor({1, 1, 1, alpha});
}

void ApplyShadow(int ownerId, engine::SpriteRenderer* shadow, bool shown, bool animate, bool noGravity) {
    // Comes before the null check, so a fade is stopped even when no shadow is passed.
    engine::Tweens::Kill(ShadowTweenId(ownerId));
    if (!shadow) return;
    shadow->GetSceneObject().SetActive(shown);
    if (!shown || !animate) {
        SetShadowAlpha(shadow, shown ? 1.0f : 0.0f);
        return;
    }
    // Cleared now because the fade may start late, and the old alpha would show during the delay.
    SetShadowAlpha(shadow, 0);
    engine::Tween fade = engine::Tweens::Value(
        0.0f, 1.0f, kShadowFade,
        [ref = engine::Ref<engine::SpriteRenderer>(shadow)](float a) { SetShadowAlpha(ref.Get(), a); });
    fade.SetId(ShadowTweenId(ownerId));
    // With gravity the shadow is fully visible after 0.75 + 0.5 = 1.25 s, without it after 0.5 s.
    if (!noGravity) fade.SetDelay(kShadowDelay);
}

void SetObjectsActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (engine::SceneObject* so = o.Get()) so->SetActive(active);
}

engine::ParticleEffect* EffectOf(const TemplateRef& ref) {
    engine::SceneObject* o = ref.Get();
    return o ? o->GetComponent<engine::ParticleEffect>() : nullptr;
}

void SetBool(engine::Animator* animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void Play(engine::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state);
}

// Leaves the animator switched off until EnableAnimator turns it on.
void InitAnimator(engine::Animator* animator) {
    if (!animator) return;
    animator->SetLogWarnings(false);
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetEnabled(false);
}

void EnableAnimator(engine::Animator* animator, bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

void Flip(DraggableObject& object, float direction, bool force, const std::function<void()>& reapply) {
    const float before = object.GetTransform().GetLocalScale().x;
    // The qualified call runs the base version even if the object's kind overrides Flip, so such
    // an override can call this function without calling itself.
    object.DraggableObject::Flip(direction, force);
    // A forced flip lays the look out again even when the scale's sign was already right.
    // `reapply` must be set, as it is called unchecked.
    if (force || object.GetTransform().GetLocalScale().x != before) reapply();
}

}  // namespace character_look

}  // namespace game
