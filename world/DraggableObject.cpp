/*
 * Runs the set-up, modes, body, measurements and sounds of an object the player can drag.
 * AwakeSetup prepares the parts once and ends in Normal mode; from then on each mode method
 * switches the touch item, drag item, colliders, detectors and body as one set and finishes in
 * EndModeSwitch, which tells the rest. Listeners are attached in OnEnable and taken off in
 * OnDisable, and the subclass hooks run after the shared work. Gravity is switched by setting the
 * body's scale to 0 and back to the value stored during set-up.
 */
#include "world/DraggableObject.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/TouchItem.h"
#include "world/Detector.h"
#include "world/ObjectBus.h"
#include "world/ShotEffects.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

GAME_ENUM_DEFINE_ENTRIES(DraggableMode, GAME_DRAGGABLE_MODE_NAMES)

namespace game {

using engine::Vector3;

namespace {

template <class T>
void SetEnabledIf(T* component, bool enabled) {
    // Parts may be unset, so a mode can switch all of them without testing each one.
    if (component) component->SetEnabled(enabled);
}

engine::Collider2D* DetectorColliderOf(const engine::Ref<Detector>& detector) {
    const Detector* d = detector.Get();
    // Either the detector or its collider can be missing; both give null.
    return d ? d->detectorCollider.Get() : nullptr;
}

}  // namespace

void DraggableObject::ObjectShotEffect::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "useGlobalSettings", useGlobalSettings);
    engine::Visit(v, "click", click);
    engine::Visit(v, "dragStart", dragStart);
    engine::Visit(v, "dragEnd", dragEnd);
    engine::Visit(v, "touchStart", touchStart);
    engine::Visit(v, "touchEnd", touchEnd);
    engine::Visit(v, "drop", drop);
}

void DraggableObject::ObjectShotSound::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "useGlobalSettings", useGlobalSettings);
    engine::VisitAsset(v, "click", click, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "dragStart", dragStart, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "dragEnd", dragEnd, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "touchStart", touchStart, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "touchEnd", touchEnd, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "drop", drop, engine::AssetKind::AudioClip);
}

void DraggableObject::VisitFields(engine::FieldVisitor& v) {
    // The mode, the stored gravity and the collider offset are not visited, because AwakeSetup
    // works them out again.
    Behaviour::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "uiDragItem", uiDragItem);
    engine::Visit(v, "objectRigidbody", objectRigidbody);
    engine::Visit(v, "objectCollider", objectCollider);
    engine::Visit(v, "physicalDetector", physicalDetector);
    engine::Visit(v, "sortingGroup", sortingGroup);
    engine::Visit(v, "audioSource", audioSource);
    engine::Visit(v, "objectShotEffects", objectShotEffects);
    engine::Visit(v, "objectShotSounds", objectShotSounds);
    engine::Visit(v, "objectSize", objectSize);
    engine::Visit(v, "clickCooldown", clickCooldown);
    engine::Visit(v, "forceTouchPosition", forceTouchPosition);
    engine::Visit(v, "invertScaleOnDrag", invertScaleOnDrag);
    engine::Visit(v, "levitate", levitate);
    engine::Visit(v, "levitateHeight", levitateHeight);
}

engine::TouchItem* DraggableObject::UiItem() const {
    return uiItem.Get();
}
engine::AudioSource* DraggableObject::AudioSource() const {
    return audioSource.Get();
}

engine::TweenId DraggableObject::MoveTweenId() const {
    // This id comes from the scene object, the two below from the component, so a move can be
    // replaced or killed without touching the delayed calls. The push-out in BlockObject runs its
    // tween under this id.
    return GetSceneObject().GetInstanceID();
}
engine::TweenId DraggableObject::DelayedCallTweenId() const {
    return engine::TweenId::Text(GetInstanceID(), "_delayed-call");
}
engine::TweenId DraggableObject::DelayedUpdateZTweenId() const {
    return engine::TweenId::Text(GetInstanceID(), "_delayed-update-z-position");
}

// ---- set-up and lifecycle ----

void DraggableObject::Init() {
    // Lets a caller set the object up before its Awake; the Awake that follows skips the set-up
    // but still runs AwakeHook.
    AwakeSetup();
}

void DraggableObject::AwakeSetup() {
    // The set-up must not run twice: the gravity scale is doubled below, so a scale of 1 would
    // become 2 and then 4.
    if (isInitObject) return;
    engine::SceneObject& object = GetSceneObject();
    // What the object cannot work without is said once; the rest of the set-up still runs.
    auto missing = [&object](const char* field, const char* consequence) {
        engine::Log::Warning("DraggableObject : \"" + engine::ObjectPath(object) + "\" sets no " + field + "; " +
                             consequence);
    };
    if (!uiItem) missing("uiItem", "it cannot be touched");
    if (!objectRigidbody) missing("objectRigidbody", "it cannot fall");
    if (!objectCollider) missing("objectCollider", "spots and zones cannot see it");
    if (!DetectorColliderOf(physicalDetector))
        missing("physicalDetector", "it cannot rest on the ground, so it does not fall");
    // Extents, fits and push-outs are read from the size; a negative one turns them inside out.
    if (objectSize.x < 0 || objectSize.y < 0 || objectSize.z < 0)
        engine::Log::Warning("DraggableObject : \"" + engine::ObjectPath(object) +
                             "\" has a negative objectSize (" + std::to_string(objectSize.x) + ", " +
                             std::to_string(objectSize.y) + ", " + std::to_string(objectSize.z) +
                             "); its extents and fits are wrong");
    object.SetLayer(WorldGeometry::kDraggableObjectLayer);
    if (!audioSource) audioSource = &ShotEffects::AddAudioSource(object);
    if (engine::RigidBody2D* body = objectRigidbody.Get()) body->SetGravityScale(body->GetGravityScale() * 2);
    // The two colliders have opposite jobs. The object's own is a trigger, which spots and zones
    // notice without being bumped into; the physical detector's is solid, so that it can rest on
    // the ground.
    if (engine::Collider2D* c = objectCollider.Get()) c->SetTrigger(true);
    if (engine::Collider2D* c = DetectorColliderOf(physicalDetector)) c->SetTrigger(false);
    // Read after the doubling and before any mode can set the scale to 0. A body that came with
    // scale 1 stores 2, and RestoreGravity goes back to that.
    defaultGravityScale = objectRigidbody ? objectRigidbody->GetGravityScale() : 0.0f;
    defaultColliderOffset = objectCollider ? objectCollider->GetOffset() : engine::Vector2{};
    // This already runs ModeChangedHook and raises OnDraggableModeChange, with isInitObject still
    // false and, when called from Awake, before AwakeHook.
    NormalMode();
    isInitObject = true;
}

void DraggableObject::Awake() {
    AwakeSetup();
    AwakeHook();
}

void DraggableObject::OnEnable() {
    RefreshSoundVolume();
    // Each listener added here has its Remove in OnDisable; keep the two lists in step, or a
    // disabled object goes on reacting.
    if (engine::TouchItem* item = uiItem.Get()) {
        item->OnDown.Add(this, &DraggableObject::HandlePress);
        item->OnRelease.Add(this, &DraggableObject::HandleRelease);
    }
    if (Detector* d = physicalDetector.Get()) {
        d->OnDetectorCollisionEnter.Add(this, &DraggableObject::HandlePhysicalCollisionEnter);
        d->OnDetectorCollisionExit.Add(this, &DraggableObject::HandlePhysicalCollisionExit);
        d->OnDetectorTriggerEnter.Add(this, &DraggableObject::HandleFieldTriggerEnter);
        d->OnDetectorTriggerExit.Add(this, &DraggableObject::HandleFieldTriggerExit);
    }
    ListenToObjectBus(this);
    EnableHook();
}

void DraggableObject::Start() {
    // NormalMode has already done this during set-up; it is repeated here before the subclass hook
    // runs.
    SettleOnField();
    StartHook();
}

void DraggableObject::OnDisable() {
    ScheduleTouchRefresh();
    if (engine::TouchItem* item = uiItem.Get()) {
        item->OnDown.Remove(this, &DraggableObject::HandlePress);
        item->OnRelease.Remove(this, &DraggableObject::HandleRelease);
    }
    if (Detector* d = physicalDetector.Get()) {
        d->OnDetectorCollisionEnter.Remove(this, &DraggableObject::HandlePhysicalCollisionEnter);
        d->OnDetectorCollisionExit.Remove(this, &DraggableObject::HandlePhysicalCollisionExit);
        d->OnDetectorTriggerEnter.Remove(this, &DraggableObject::HandleFieldTriggerEnter);
        d->OnDetectorTriggerExit.Remove(this, &DraggableObject::HandleFieldTriggerExit);
    }
    StopListeningToObjectBus(this);
    // The hook comes last, as in OnEnable, so a subclass finds the shared listeners already taken
    // off.
    DisableHook();
}

void DraggableObject::OnDestroy() {
    // OnDisable makes neither of these calls itself, so timers and tweens are ended for good only
    // here.
    CancelTimers();
    KillTweens();
    DestroyHook();
}

void DraggableObject::HandleUpdateAudioVolume() {
    RefreshSoundVolume();
    OnUpdateAudioVolume();
}

void DraggableObject::KillTweens() {
    // All three ids have to be named, since each tween is killed by its own id. A tween started
    // under a new id needs a line here too.
    engine::Tweens::Kill(MoveTweenId());
    engine::Tweens::Kill(DelayedCallTweenId());
    engine::Tweens::Kill(DelayedUpdateZTweenId());
}

void DraggableObject::CancelTimers() {
    CancelInvoke();
    EndClickCooldown();
}

// ---- modes ----

void DraggableObject::EndModeSwitch() {
    // Called last by each mode method, so the hook and the listeners find the new mode with all
    // its parts already switched. The subclass hook comes before the public event.
    RefreshChildMode();
    ModeChangedHook();
    objectEvents.OnDraggableModeChange.Raise(*this);
}

void DraggableObject::NormalMode() {
    // Set first, so that whatever the steps below call already sees the new mode.
    draggableMode = game::DraggableMode::Normal;
    EnableUiItem();
    EnableDragItem();
    EnableObjectCollider();
    EnablePhysicalDetector();
    EnableSpecialDetectors();
    // The body gets its type back before the field calls: kinematic for a levitating object,
    // dynamic for the others, which can fall again.
    RefreshBodyType();
    LeaveField();
    SettleOnField();
    SetSortingOrder(0);
    EndModeSwitch();
}

void DraggableObject::ChildMode() {
    draggableMode = game::DraggableMode::Child;
    // With the physical detector off there is no solid contact to rest on. Zero gravity and the
    // kinematic body together keep the object where its holder puts it, here and in the three
    // modes below.
    SuspendGravity();
    DisablePhysicalDetector();
    EnableUiItem();
    EnableDragItem();
    EnableObjectCollider();
    EnableSpecialDetectors();
    SetKinematicBody();
    EndModeSwitch();
}

void DraggableObject::CollectMode() {
    draggableMode = game::DraggableMode::Collect;
    SuspendGravity();
    DisablePhysicalDetector();
    // The one switch that differs from Child mode: the special detectors are off, while touching
    // and dragging still work.
    DisableSpecialDetectors();
    EnableUiItem();
    EnableDragItem();
    EnableObjectCollider();
    SetKinematicBody();
    EndModeSwitch();
}

void DraggableObject::FixedMode() {
    draggableMode = game::DraggableMode::Fixed;
    SuspendGravity();
    // The object can still be touched and is still seen by zones, but a touch cannot drag it.
    DisableDragItem();
    DisablePhysicalDetector();
    EnableUiItem();
    EnableObjectCollider();
    EnableSpecialDetectors();
    SetKinematicBody();
    EndModeSwitch();
}

void DraggableObject::LockMode() {
    draggableMode = game::DraggableMode::Lock;
    SuspendGravity();
    // Everything goes off, so neither the player nor a zone can interfere until another mode is
    // set. BlockObject uses this for a continuous push.
    DisableUiItem();
    DisableDragItem();
    DisableObjectCollider();
    DisablePhysicalDetector();
    DisableSpecialDetectors();
    SetKinematicBody();
    EndModeSwitch();
}

void DraggableObject::RefreshObjectCollider() {
    // Lock mode keeps the collider off, and the pair below would switch it on. The other mode
    // methods all leave it on, so there the pair ends in the state it began with.
    if (draggableMode == game::DraggableMode::Lock) return;
    DisableObjectCollider();
    EnableObjectCollider();
}

void DraggableObject::EnableUiItem() {
    SetEnabledIf(uiItem.Get(), true);
}
void DraggableObject::DisableUiItem() {
    SetEnabledIf(uiItem.Get(), false);
}
void DraggableObject::EnableDragItem() {
    SetEnabledIf(uiDragItem.Get(), true);
}
void DraggableObject::DisableDragItem() {
    SetEnabledIf(uiDragItem.Get(), false);
}
void DraggableObject::EnableObjectCollider() {
    SetEnabledIf(objectCollider.Get(), true);
}
void DraggableObject::DisableObjectCollider() {
    SetEnabledIf(objectCollider.Get(), false);
}
void DraggableObject::EnablePhysicalDetector() {
    SetEnabledIf(DetectorColliderOf(physicalDetector), true);
}
void DraggableObject::DisablePhysicalDetector() {
    SetEnabledIf(DetectorColliderOf(physicalDetector), false);
}

bool DraggableObject::UiItemEnabled() const {
    const engine::TouchItem* item = uiItem.Get();
    // A missing item counts as switched off.
    return item && item->IsEnabled();
}

bool DraggableObject::DragItemEnabled() const {
    const engine::DragItem* item = uiDragItem.Get();
    return item && item->IsEnabled();
}

// ---- body and gravity ----

void DraggableObject::ZeroVelocity() {
    if (engine::RigidBody2D* body = objectRigidbody.Get()) body->SetVelocity({0, 0});
}

void DraggableObject::RefreshBodyType() {
    // A levitating object must not be pulled down or pushed by contacts, so even Normal mode
    // leaves its body kinematic.
    if (levitate)
        SetKinematicBody();
    else
        SetDynamicBody();
}

void DraggableObject::SetKinematicBody() {
    if (engine::RigidBody2D* body = objectRigidbody.Get()) body->SetKinematic(true);
    // A kinematic body still moves by its velocity, so a falling object would drift on without
    // this.
    ZeroVelocity();
}

void DraggableObject::SetDynamicBody() {
    if (engine::RigidBody2D* body = objectRigidbody.Get()) body->SetKinematic(false);
    // The body starts from rest, so no speed from before the switch carries into the fall.
    ZeroVelocity();
}

void DraggableObject::SuspendGravity() {
    // Only the body's scale changes; defaultGravityScale keeps the value that RestoreGravity
    // needs.
    if (engine::RigidBody2D* body = objectRigidbody.Get()) body->SetGravityScale(0);
    ZeroVelocity();
}

void DraggableObject::RestoreGravity() {
    if (engine::RigidBody2D* body = objectRigidbody.Get())
        body->SetGravityScale(levitate ? 0 : defaultGravityScale);
    ZeroVelocity();
}

void DraggableObject::ForceEnableGravity() {
    // The other modes hold the object with gravity at 0 and its ground contact off, so a request
    // made there is ignored and does not undo them.
    if (draggableMode == game::DraggableMode::Normal) RestoreGravity();
}

void DraggableObject::ForceDisableGravity() {
    if (draggableMode == game::DraggableMode::Normal) SuspendGravity();
}

bool DraggableObject::IsNoGravity() {
    const engine::RigidBody2D* body = objectRigidbody.Get();
    // True without a body too, since such an object cannot fall.
    return !body || body->GetGravityScale() == 0 || levitate;
}

// ---- geometry ----

float DraggableObject::GetLeftExtents(bool /*scaled*/) {
    // The size is split evenly around the object's position: a width of 80 gives 40 on each side.
    // The scaled argument makes no difference in any of these four.
    return objectSize.x / 2;
}
float DraggableObject::GetRightExtents(bool /*scaled*/) {
    return objectSize.x / 2;
}
float DraggableObject::GetTopExtents(bool /*scaled*/) {
    return objectSize.y / 2;
}
float DraggableObject::GetBottomExtents(bool /*scaled*/) {
    return objectSize.y / 2;
}
Vector3 DraggableObject::GetSize() {
    return objectSize;
}
float DraggableObject::GetLevitateHeight() {
    // Zero for an object that does not levitate, even if a height is set, so callers can subtract
    // it without a test.
    return levitate ? levitateHeight : 0.0f;
}

Vector3 DraggableObject::GetBasePosition() {
    // The point the object stands on: at y 100 with a size.y of 60 the base is at 70. The push-out
    // casts and its depth are worked out from this point, not from the centre.
    return GetTransform().GetPosition() - Vector3{0, GetBottomExtents(false), 0};
}
Vector3 DraggableObject::GetBottomPosition() {
    return GetBasePosition();
}
Vector3 DraggableObject::GetTopPosition() {
    return GetTransform().GetPosition() + Vector3{0, GetTopExtents(false), 0};
}
Vector3 DraggableObject::GetCenterPosition() {
    return GetTransform().GetPosition();
}
Vector3 DraggableObject::GetBaseLocalPosition() {
    return GetTransform().GetLocalPosition() - Vector3{0, GetBottomExtents(false), 0};
}
Vector3 DraggableObject::GetTopLocalPosition() {
    return GetTransform().GetLocalPosition() + Vector3{0, GetTopExtents(false), 0};
}
Vector3 DraggableObject::GetCenterLocalPosition() {
    return GetTransform().GetLocalPosition();
}

// ---- parents ----

DraggableObject* DraggableObject::GetDragObjectParent() {
    DraggableObject* outermost = this;
    // The walk does not stop at the first match but goes up to the root. With an item under a
    // character under a vehicle, all three draggable, the item gets the vehicle. Ancestors without
    // the component are passed over, and an object with no draggable ancestor gets itself.
    for (const engine::Transform* t = GetTransform().GetParent(); t; t = t->GetParent())
        if (auto* d = t->GetSceneObject().GetComponent<DraggableObject>()) outermost = d;
    return outermost;
}

Area* DraggableObject::GetAreaParent() {
    return World::GetAreaParent(GetSceneObject());
}

// ---- presentation ----

void DraggableObject::SetSortingOrder(int order) {
    // The sorting group is optional; without one the order and the layer changes below do nothing.
    if (engine::SortingGroup* g = sortingGroup.Get()) g->SetSortingOrder(order);
}

void DraggableObject::EnableFocusSortingLayer() {
    if (engine::SortingGroup* g = sortingGroup.Get()) g->SetSortingLayerName("Focus");
}

void DraggableObject::DisableFocusSortingLayer() {
    if (engine::SortingGroup* g = sortingGroup.Get()) g->SetSortingLayerName("Default");
}

engine::ParticleEffect* DraggableObject::GetClickEffect() {
    return objectShotEffects.click.Get();
}
engine::ParticleEffect* DraggableObject::GetDragStartEffect() {
    return objectShotEffects.dragStart.Get();
}
engine::ParticleEffect* DraggableObject::GetDragEndEffect() {
    return objectShotEffects.dragEnd.Get();
}
engine::ParticleEffect* DraggableObject::GetTouchStartEffect() {
    return objectShotEffects.touchStart.Get();
}
engine::ParticleEffect* DraggableObject::GetTouchEndEffect() {
    return objectShotEffects.touchEnd.Get();
}
engine::ParticleEffect* DraggableObject::GetDropEffect() {
    return objectShotEffects.drop.Get();
}
engine::AssetName DraggableObject::GetClickSound() {
    return objectShotSounds.click;
}
engine::AssetName DraggableObject::GetDragStartSound() {
    return objectShotSounds.dragStart;
}
engine::AssetName DraggableObject::GetDragEndSound() {
    return objectShotSounds.dragEnd;
}
engine::AssetName DraggableObject::GetTouchStartSound() {
    return objectShotSounds.touchStart;
}
engine::AssetName DraggableObject::GetTouchEndSound() {
    return objectShotSounds.touchEnd;
}
engine::AssetName DraggableObject::GetDropSound() {
    return objectShotSounds.drop;
}

void DraggableObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                     Vector3 position) {
    // The shorter forms all end here. A parent that is not given comes from
    // ShotEffects::AreaEffectParent, and a position that is not given is the object's own.
    ShotEffects::Spawn(effect, parent, position);
}
void DraggableObject::PlayShotEffect(engine::ParticleEffect* effect, Vector3 position) {
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()), position);
}
void DraggableObject::PlayShotEffect(engine::ParticleEffect* effect) {
    PlayShotEffect(effect, ShotEffects::AreaEffectParent(GetSceneObject()), GetTransform().GetPosition());
}
void DraggableObject::PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) {
    PlayShotEffect(effect, parent, GetTransform().GetPosition());
}

void DraggableObject::PlayEffect(engine::ParticleEffect* effect, bool playOnAwake) {
    ShotEffects::Play(effect, playOnAwake);
}
void DraggableObject::StopEffect(engine::ParticleEffect* effect, bool clear) {
    ShotEffects::Stop(effect, clear);
}
void DraggableObject::PlayShotSound(const engine::AssetName& clip) {
    // The object's audio source is not handed over, so a one-shot sound does not replace what
    // PlaySound has running on it.
    ShotEffects::PlayShot(clip);
}
void DraggableObject::PlaySound(const engine::AssetName& clip, bool loop) {
    // Uses the object's own source, the same one that StopSound stops and RefreshSoundVolume
    // adjusts.
    ShotEffects::PlayOn(audioSource.Get(), clip, loop);
}
void DraggableObject::StopSound() {
    ShotEffects::StopOn(audioSource.Get());
}
void DraggableObject::ClearAudioSource() {
    ShotEffects::StopOn(audioSource.Get());
}
void DraggableObject::RefreshSoundVolume() {
    // Called on every enable and on each volume change, so a change made while the object was
    // disabled is caught up with when it comes back.
    ShotEffects::RefreshVolume(audioSource.Get());
}

}  // namespace game
