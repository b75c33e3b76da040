#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_DRAGGABLE_MODE_NAMES(X) \
    X(Normal) X(Child) X(Collect) X(Fixed) X(Lock)
// clang-format on

namespace engine {
class AudioSource;
class Collider2D;
class DragItem;
class ParticleEffect;
class RigidBody2D;
class SortingGroup;
class TouchItem;
class Transform;
struct Collision2D;
}  // namespace engine

namespace game {

// What a draggable object answers to. Normal: free in an area. Child: held by a spot, a hand or
// another object. Collect: shown in the dock (and the mode of a touched object's children).
// Fixed: can be clicked, not dragged. Lock: takes no touch and has no active collider (a tween,
// spot, dock box, dialog or tutorial has it).
GAME_ENUM(DraggableMode, GAME_DRAGGABLE_MODE_NAMES, 5)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(DraggableMode)
}

namespace game {

class Area;
class Detector;

// The base of every object the player presses, drags and drops: humans, animals, spirits and
// items. There is no per-frame update; everything runs from the touch item's press and release,
// a touch routine that runs once per fixed step while the object is pressed, the physical
// detector's contacts with the ground, and tweens.
//
// A press draws the object on the sorting layer "Focus" (its order is left alone) and starts the
// touch routine, which accumulates the fixed steps in `touchTime`; once 0.25 s have gathered and
// the drag item is enabled, the press becomes a drag. A release before that is a click (unless a
// click cooldown runs), any later one a drag end, decided on the time alone. Events come in the
// order OnTouchStart, OnDragStart, OnDragEnd or OnClick, OnTouchEnd. Then an object still in
// Normal mode returns into its area when it left it and settles: with gravity it falls until its
// physical detector enters a "Field" trigger, which suspends gravity. A resting object's depth is
// (ground y - levitation height) / 5; an object being moved is held at z = -400.
//
// The engine's moments reach the hooks in this order:
//   created: AwakeSetup (once, guarded by isInitObject; Init runs it too), AwakeHook
//   enabled: RefreshSoundVolume, touch and detector and bus subscriptions, EnableHook
//   first frame: SettleOnField, StartHook
//   disabled: ScheduleTouchRefresh, the same unsubscriptions, DisableHook
//   destroyed: CancelTimers, KillTweens, DestroyHook
// Subclasses override the hooks and the operations the design marks as overridable; an override
// of Init, KillTweens, CancelTimers or ScheduleTouchRefresh runs the base first. (A subclass that
// overrides one form of an overloaded operation brings the others back with a using-declaration.)
class DraggableObject : public engine::Behaviour {
public:
    // The six events, each passing the object that raises it.
    struct ObjectEvent {
        engine::Event<DraggableObject&> OnClick;
        engine::Event<DraggableObject&> OnDragStart;
        engine::Event<DraggableObject&> OnDragEnd;
        engine::Event<DraggableObject&> OnTouchStart;
        engine::Event<DraggableObject&> OnTouchEnd;
        engine::Event<DraggableObject&> OnDraggableModeChange;
    };
    // Effect templates per touch moment. The base ignores useGlobalSettings; the character and
    // item kinds read their configuration's shared entries when it is set.
    struct ObjectShotEffect {
        bool useGlobalSettings = true;
        engine::Ref<engine::ParticleEffect> click;
        engine::Ref<engine::ParticleEffect> dragStart;
        engine::Ref<engine::ParticleEffect> dragEnd;
        engine::Ref<engine::ParticleEffect> touchStart;
        engine::Ref<engine::ParticleEffect> touchEnd;
        engine::Ref<engine::ParticleEffect> drop;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct ObjectShotSound {
        bool useGlobalSettings = true;
        engine::AssetName click;
        engine::AssetName dragStart;
        engine::AssetName dragEnd;
        engine::AssetName touchStart;
        engine::AssetName touchEnd;
        engine::AssetName drop;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The finger's point in world coordinates while the object is snapped to it.
    struct TouchClosure {
        engine::Vector3 touchPosition;
    };

    // Set in the editor.
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::DragItem> uiDragItem;
    engine::Ref<engine::RigidBody2D> objectRigidbody;
    // Made a trigger at set-up: what the detectors of spots and zones see.
    engine::Ref<engine::Collider2D> objectCollider;
    // A child detector whose collider is the solid body collider; its contacts with "Field"
    // triggers are the object's ground contact. Its object's world y is the object's foot.
    engine::Ref<Detector> physicalDetector;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::AudioSource> audioSource;
    ObjectEvent objectEvents;
    ObjectShotEffect objectShotEffects;
    ObjectShotSound objectShotSounds;
    // Width, height and depth of the footprint, unscaled.
    engine::Vector3 objectSize{100, 100, 10};
    float clickCooldown = 1;
    bool forceTouchPosition = false;
    bool invertScaleOnDrag = false;
    bool levitate = false;
    float levitateHeight = 100;

    // State.
    float touchTime = 0;
    float defaultGravityScale = 0;
    engine::Vector2 defaultColliderOffset;
    bool isClickCooldown = false;
    bool isFocusZPosition = false;
    bool isInitObject = false;
    bool isEnableMovementCommand = false;
    bool isEnableDestroyCommand = false;
    bool isTouching = false;
    bool isDragging = false;
    game::DraggableMode draggableMode = game::DraggableMode::Normal;

    // Properties.
    bool IsDragging() const { return isDragging; }
    bool IsTouching() const { return isTouching; }
    bool IsInitObject() const { return isInitObject; }
    bool IsEnableDestroyCommand() const { return isEnableDestroyCommand; }
    bool IsEnableMovementCommand() const { return isEnableMovementCommand; }
    bool Levitate() const { return levitate; }
    bool InvertScaleOnDrag() const { return invertScaleOnDrag; }
    engine::TouchItem* UiItem() const;
    engine::AudioSource* AudioSource() const;
    // The mode (a plain getter: the enumeration's name stays free for subclasses to use).
    game::DraggableMode GetDraggableMode() const { return draggableMode; }

    // Listeners of the click and touch-end events.
    template <class C>
    void AddOnClick(C* listenerOwner, void (C::*listener)(DraggableObject&)) {
        objectEvents.OnClick.Add(listenerOwner, listener);
    }
    template <class C>
    void RemoveOnClick(C* listenerOwner, void (C::*listener)(DraggableObject&)) {
        objectEvents.OnClick.Remove(listenerOwner, listener);
    }
    template <class C>
    void AddOnTouchEnd(C* listenerOwner, void (C::*listener)(DraggableObject&)) {
        objectEvents.OnTouchEnd.Add(listenerOwner, listener);
    }
    template <class C>
    void RemoveOnTouchEnd(C* listenerOwner, void (C::*listener)(DraggableObject&)) {
        objectEvents.OnTouchEnd.Remove(listenerOwner, listener);
    }

    // ---- set-up and lifecycle ----
    // The one-time set-up for an object brought into play before it woke; nothing the second time.
    virtual void Init();
    // Layer 11, a sound source when missing, the gravity scale doubled, the object collider a
    // trigger and the physical detector's collider solid, the defaults recorded, Normal mode.
    virtual void AwakeSetup();
    virtual void AwakeHook() {}
    virtual void StartHook() {}
    virtual void EnableHook() {}
    virtual void DisableHook() {}
    virtual void DestroyHook() {}
    // Scene editing only; nothing calls it in the game.
    virtual void DrawGizmosSelectedHook() {}
    // Kills, without completing them, the object's moves (its scene object's instance id) and its
    // "_delayed-call" and "_delayed-update-z-position" tweens.
    virtual void KillTweens();
    // Cancels every pending timed call, then ends the click cooldown.
    virtual void CancelTimers();
    // While a press is in progress, runs the release one fixed step later (unscaled), so that the
    // release sequence completes although the touch item no longer reports it.
    virtual void ScheduleTouchRefresh();

    // ---- touch, drag and drop ----
    void HandlePress();
    void HandleRelease();
    void HandleFieldTriggerEnter(engine::Collider2D& collider);
    void HandleFieldTriggerExit(engine::Collider2D& collider);
    void HandlePhysicalCollisionEnter(const engine::Collision2D& collision);
    void HandlePhysicalCollisionExit(const engine::Collision2D& collision);

    virtual engine::Routine TouchRoutine();
    // Moves the object under the finger (over 0.25 s when animated) when it is pressed and
    // forceTouchPosition is set; dragging goes on from there.
    virtual void SnapToTouchPosition(bool animate);
    // 0 toggles; >= 0 makes the x scale positive, < 0 negative. Nothing changes when the sign is
    // right already, unless forced.
    virtual void Flip(float direction, bool force);
    virtual void StartClickCooldown(float seconds);
    virtual void EndClickCooldown();
    virtual void OnClickCooldownComplete();

    virtual void TouchStartHook() {}
    virtual void DragStartHook() {}
    virtual void ClickHook() {}
    virtual void DragEndHook() {}
    virtual void TouchEndHook() {}
    // Runs at the end of every mode switch, when a press becomes a drag and at every release.
    virtual void RefreshChildMode() {}
    virtual void OnPhysicalTriggerEnter(engine::Collider2D& /*collider*/) {}
    virtual void OnPhysicalTriggerExit(engine::Collider2D& /*collider*/) {}
    virtual void OnPhysicalCollisionEnter(const engine::Collision2D& /*collision*/) {}
    virtual void OnPhysicalCollisionExit(const engine::Collision2D& /*collision*/) {}

    // Comes down to ground level y (world), or onto the "Field" below it; never below the floor.
    virtual void Drop(float y, bool animate);
    virtual void Drop(float y, bool ignoreField, bool animate);
    // Raises an object whose base is below the floor onto the floor.
    virtual void Lift(bool animate);
    // Moves an object that lies outside its area's range back inside, over 0.25 s.
    virtual void ReturnIntoArea();
    // Ground contact and depth (Normal mode only).
    virtual void SettleOnField();
    virtual void LandOnField(float y);
    virtual bool IsOnField();
    virtual void LeaveField();
    virtual void EnableFocusZPosition();
    virtual void DisableFocusZPosition();
    virtual void EnableFocusSortingLayer();
    virtual void DisableFocusSortingLayer();

    // ---- modes ----
    virtual void NormalMode();
    virtual void ChildMode();
    virtual void CollectMode();
    virtual void FixedMode();
    virtual void LockMode();
    // Unless in Lock mode, the object collider off and on again, so that trigger contacts are
    // reported afresh at the next step.
    virtual void RefreshObjectCollider();
    // The last step of every mode switch.
    virtual void ModeChangedHook() {}

    virtual void EnableUiItem();
    virtual void DisableUiItem();
    virtual void EnableDragItem();
    virtual void DisableDragItem();
    virtual void EnableObjectCollider();
    virtual void DisableObjectCollider();
    virtual void EnablePhysicalDetector();
    virtual void DisablePhysicalDetector();
    // The subclasses' extra detectors (a human's head, hands...); empty in the base.
    virtual void EnableSpecialDetectors() {}
    virtual void DisableSpecialDetectors() {}

    // ---- body and gravity ----
    virtual void RefreshBodyType();
    virtual void SetKinematicBody();
    virtual void SetDynamicBody();
    virtual void SuspendGravity();
    virtual void RestoreGravity();
    virtual void ForceEnableGravity();
    virtual void ForceDisableGravity();
    virtual bool IsNoGravity();

    // ---- geometry (world units) ----
    // The base reads half the size and ignores `scaled`; the subclasses give it their meaning
    // (false: the mirrored, scaled extents of the current look).
    virtual float GetLeftExtents(bool scaled);
    virtual float GetRightExtents(bool scaled);
    virtual float GetTopExtents(bool scaled);
    virtual float GetBottomExtents(bool scaled);
    virtual engine::Vector3 GetSize();
    virtual float GetLevitateHeight();
    // World positions: the base and bottom lower y by the bottom extent, the top raises it by the
    // top extent, the centre is the position itself.
    virtual engine::Vector3 GetBasePosition();
    virtual engine::Vector3 GetBottomPosition();
    virtual engine::Vector3 GetTopPosition();
    virtual engine::Vector3 GetCenterPosition();
    virtual engine::Vector3 GetBaseLocalPosition();
    virtual engine::Vector3 GetTopLocalPosition();
    virtual engine::Vector3 GetCenterLocalPosition();

    // ---- parents ----
    // The outermost draggable object among this one and its ancestors (inactive ones included).
    virtual DraggableObject* GetDragObjectParent();
    // The area whose hierarchy holds the object, else the current area; none without a world.
    virtual Area* GetAreaParent();

    // ---- presentation ----
    virtual void SetSortingOrder(int order);
    virtual engine::ParticleEffect* GetClickEffect();
    virtual engine::ParticleEffect* GetDragStartEffect();
    virtual engine::ParticleEffect* GetDragEndEffect();
    virtual engine::ParticleEffect* GetTouchStartEffect();
    virtual engine::ParticleEffect* GetTouchEndEffect();
    virtual engine::ParticleEffect* GetDropEffect();
    virtual engine::AssetName GetClickSound();
    virtual engine::AssetName GetDragStartSound();
    virtual engine::AssetName GetDragEndSound();
    virtual engine::AssetName GetTouchStartSound();
    virtual engine::AssetName GetTouchEndSound();
    virtual engine::AssetName GetDropSound();
    // A one-shot copy of the effect template through the pools, with the template's rotation;
    // the shorter forms use the area's effect parent and the object's own position.
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent,
                                engine::Vector3 position);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Vector3 position);
    virtual void PlayShotEffect(engine::ParticleEffect* effect);
    virtual void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent);
    virtual void PlayEffect(engine::ParticleEffect* effect, bool playOnAwake);
    virtual void StopEffect(engine::ParticleEffect* effect, bool clear);
    virtual void PlayShotSound(const engine::AssetName& clip);
    virtual void PlaySound(const engine::AssetName& clip, bool loop);
    virtual void StopSound();
    virtual void ClearAudioSource();
    virtual void RefreshSoundVolume();

    // ---- flags and the rest ----
    virtual void EnableInteraction() { isEnableDestroyCommand = true; }
    virtual void DisableInteraction() { isEnableDestroyCommand = false; }
    virtual void EnableSelfAction() { isEnableMovementCommand = true; }
    virtual void DisableSelfAction() { isEnableMovementCommand = false; }
    virtual void TriggerAnimate() {}
    void CollectChildObject(bool animate) { CollectChildObject(false, animate); }
    virtual void CollectChildObject(bool /*flag*/, bool /*animate*/) {}
    virtual void ReleaseChildObjects() {}
    // Lets go of whatever keeps an entry for the object (a holder, its area's list, the world's
    // registry) as a removal would, for an object about to be destroyed outright. Nothing here.
    virtual void ReleaseForDestroy() {}

    // Bus hooks, empty here.
    virtual void OnSwitchScreen() {}
    virtual void OnSwitchArea() {}
    virtual void OnSwitchUiMode() {}
    virtual void OnUpdateAudioVolume() {}
    void HandleSwitchScreen() { OnSwitchScreen(); }
    void HandleSwitchArea() { OnSwitchArea(); }
    void HandleSwitchUiMode() { OnSwitchUiMode(); }
    void HandleUpdateAudioVolume();

    // Tween ids of the object.
    engine::TweenId MoveTweenId() const;
    engine::TweenId DelayedCallTweenId() const;
    engine::TweenId DelayedUpdateZTweenId() const;

    void Awake() final;
    void OnEnable() final;
    void Start() final;
    void OnDisable() final;
    void OnDestroy() final;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DraggableObject"; }

private:
    // The steps every mode switch ends with.
    void EndModeSwitch();
    bool DragItemEnabled() const;
    bool UiItemEnabled() const;
    void ZeroVelocity();
    void SetWorldZ(float z);
    // The finger's current point in world coordinates.
    engine::Vector3 TouchPointWorld() const;
    // The local position that stands the object's base at world height y (x and z kept).
    engine::Vector3 BaseGoal(float baseY);
    // There at once, the collider refreshed so that the ground is felt anew.
    void JumpTo(engine::Vector3 localPosition);
    // Moves the local position in 0.25 s in Lock mode, then back to Normal (and the focus depth
    // released when `releaseFocus`).
    void TweenLocalMove(engine::Vector3 localTarget, bool yOnly, bool releaseFocus);

    // Moves on with every press: a touch routine belongs to one press only.
    uint64_t touchSerial = 0;
};

}  // namespace game
