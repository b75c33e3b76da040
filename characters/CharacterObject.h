#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/ContentLimits.h"
#include "game-data/GameEnums.h"
#include "game-data/SpiritConfig.h"
#include "world/DraggableObject.h"

// The six touch effect and sound getters of a character class `GAME_SHOT_OWNER` whose
// configuration `GAME_SHOT_CONFIG` has the shared entries: with the base record's
// useGlobalSettings the configuration's entry of the same name, else the base's own. Used as
// GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_GETTERS) with both names defined.
#define GAME_CHARACTER_TOUCH_SHOT_GETTERS(f, F)                                       \
    engine::ParticleEffect* GAME_SHOT_OWNER::Get##F##Effect() {                       \
        return objectShotEffects.useGlobalSettings                                    \
                   ? character_look::EffectOf(GAME_SHOT_CONFIG::ShotEffect().f)       \
                   : DraggableObject::Get##F##Effect();                               \
    }                                                                                 \
    engine::AssetName GAME_SHOT_OWNER::Get##F##Sound() {                              \
        return objectShotSounds.useGlobalSettings ? GAME_SHOT_CONFIG::ShotSound().f   \
                                                  : DraggableObject::Get##F##Sound(); \
    }

// The declarations of those six pairs.
#define GAME_CHARACTER_TOUCH_SHOT_DECLARATIONS(f, F) \
    engine::ParticleEffect* Get##F##Effect() override; \
    engine::AssetName Get##F##Sound() override;

// A character's one-shot effect (template) and sound records for its actions `EVENTS` (a list
// of (field, Getter part)): useGlobalSettings, then one entry per action; declared in the class,
// and their field visits defined (on `Owner`) in its source.
#define GAME_CHARACTER_SHOT_EFFECT_FIELD(f, F) engine::Ref<engine::ParticleEffect> f;
#define GAME_CHARACTER_SHOT_SOUND_FIELD(f, F) engine::AssetName f;
#define GAME_CHARACTER_VISIT_SHOT_EFFECT(f, F) engine::Visit(v, #f, f);
#define GAME_CHARACTER_VISIT_SHOT_SOUND(f, F) engine::VisitAsset(v, #f, f, engine::AssetKind::AudioClip);
#define GAME_CHARACTER_SHOT_RECORDS(EffectRecord, SoundRecord, EVENTS) \
    struct EffectRecord {                                              \
        bool useGlobalSettings = true;                                 \
        EVENTS(GAME_CHARACTER_SHOT_EFFECT_FIELD)                       \
        void VisitFields(engine::FieldVisitor& v);                     \
    };                                                                 \
    struct SoundRecord {                                               \
        bool useGlobalSettings = true;                                 \
        EVENTS(GAME_CHARACTER_SHOT_SOUND_FIELD)                        \
        void VisitFields(engine::FieldVisitor& v);                     \
    };
#define GAME_CHARACTER_SHOT_RECORD_VISITS(Owner, EffectRecord, SoundRecord, EVENTS) \
    void Owner::EffectRecord::VisitFields(engine::FieldVisitor& v) {                \
        engine::Visit(v, "useGlobalSettings", useGlobalSettings);                   \
        EVENTS(GAME_CHARACTER_VISIT_SHOT_EFFECT)                                    \
    }                                                                               \
    void Owner::SoundRecord::VisitFields(engine::FieldVisitor& v) {                 \
        engine::Visit(v, "useGlobalSettings", useGlobalSettings);                   \
        EVENTS(GAME_CHARACTER_VISIT_SHOT_SOUND)                                     \
    }
// The getters of each action's effect and sound: with the record's useGlobalSettings the entry
// of the configuration `GAME_SHOT_CONFIG`, else the record's own; declared, and defined on
// `GAME_SHOT_OWNER`.
#define GAME_CHARACTER_ACTION_SHOT_DECLARATIONS(f, F)     \
    virtual engine::ParticleEffect* Get##F##ShotEffect(); \
    virtual engine::AssetName Get##F##ShotSound();
#define GAME_CHARACTER_ACTION_SHOT_GETTERS(f, F)                                                        \
    engine::ParticleEffect* GAME_SHOT_OWNER::Get##F##ShotEffect() {                                     \
        return shotEffects.useGlobalSettings ? character_look::EffectOf(GAME_SHOT_CONFIG::ShotEffect().f) \
                                             : shotEffects.f.Get();                                     \
    }                                                                                                   \
    engine::AssetName GAME_SHOT_OWNER::Get##F##ShotSound() {                                            \
        return shotSounds.useGlobalSettings ? GAME_SHOT_CONFIG::ShotSound().f : shotSounds.f;           \
    }

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Animal;
class Human;
class Item;
class RendererDetector;
class Spirit;

// What meeting a food want pays: the normal reward, or the match reward when the asked food is
// brought, and how many meals a match reward waits for.
struct FoodWantReward {
    game::CurrencyType normalRewardCurrencyType = game::CurrencyType::Heart;
    Vector2Int normalRewardValue{1, 1};
    game::CurrencyType matchRewardCurrencyType = game::CurrencyType::Heart;
    Vector2Int matchRewardValue{1, 1};
    int matchRewardTimes = 5;
    void VisitFields(engine::FieldVisitor& v);
};

// The moments a character or item tells about: the five touch moments, a change of holder and a
// change of state.
enum class CharacterMoment { TouchStart, DragStart, DragEnd, Click, TouchEnd, ParentChange, StateChange };

// A kind's extension points: one per moment but the state change, in CharacterMoment's order,
// and the state change's.
template <class Kind>
struct CharacterHooks {
    std::array<void (Kind::*)(), 6> moments;
    void (Kind::*stateChange)(bool animate);
};

// The events every kind raises, each passing the object; a raise with no listener does nothing.
template <class Kind>
struct CharacterEvents {
    engine::Event<Kind&> OnClick;
    engine::Event<Kind&> OnDragStart;
    engine::Event<Kind&> OnDragEnd;
    engine::Event<Kind&> OnTouchStart;
    engine::Event<Kind&> OnTouchEnd;
    engine::Event<Kind&, bool> OnStateChange;
    engine::Event<Kind&> OnParentChange;

    // The moment's extension point of `self`, then its event.
    void Announce(Kind& self, CharacterMoment moment, bool animate, const CharacterHooks<Kind>& hooks) {
        if (moment == CharacterMoment::StateChange) {
            (self.*hooks.stateChange)(animate);
            OnStateChange.Raise(self, animate);
            return;
        }
        static constexpr engine::Event<Kind&> CharacterEvents::*kEvents[] = {
            &CharacterEvents::OnTouchStart, &CharacterEvents::OnDragStart, &CharacterEvents::OnDragEnd,
            &CharacterEvents::OnClick,      &CharacterEvents::OnTouchEnd,  &CharacterEvents::OnParentChange};
        const size_t i = static_cast<size_t>(moment);
        (self.*hooks.moments[i])();
        (this->*kEvents[i]).Raise(self);
    }
};

// A kind's Announce: its extension points On<Kind>TouchStart ... On<Kind>StateChange, then the
// events of `events`.
#define GAME_CHARACTER_ANNOUNCE(Kind, events)                                                          \
    void Kind::Announce(CharacterMoment moment, bool animate) {                                        \
        static constexpr CharacterHooks<Kind> kHooks{                                                  \
            {&Kind::On##Kind##TouchStart, &Kind::On##Kind##DragStart, &Kind::On##Kind##DragEnd,        \
             &Kind::On##Kind##Click, &Kind::On##Kind##TouchEnd, &Kind::On##Kind##ParentChange},        \
            &Kind::On##Kind##StateChange};                                                             \
        events.Announce(*this, moment, animate, kHooks);                                               \
    }

// A kind's SetUpKind (its Init<Kind>) and StageHook (its On<Kind>Init, On<Kind>Enable and
// On<Kind>Disable).
#define GAME_CHARACTER_STAGES(Kind)              \
    void Kind::SetUpKind() {                     \
        Init##Kind();                            \
    }                                            \
    void Kind::StageHook(CharacterStage stage) { \
        switch (stage) {                         \
            case CharacterStage::Init:           \
                On##Kind##Init();                \
                break;                           \
            case CharacterStage::Enable:         \
                On##Kind##Enable();              \
                break;                           \
            case CharacterStage::Disable:        \
                On##Kind##Disable();             \
                break;                           \
        }                                        \
    }

// With the removal's two events: OnRemove at its start, OnRecycle at its end, instead of the
// return to the pool.
template <class Kind>
struct RemovableEvents : CharacterEvents<Kind> {
    engine::Event<Kind&> OnRemove;
    engine::Event<Kind&> OnRecycle;

    bool HasOnRecycleListeners() const { return OnRecycle.HasListeners(); }
};

// What animals and spirits share as draggable characters: a body animator whose transform is
// the visual pivot (the axis), the body sprite and its visibility sensor, a shadow, the look
// setters every state table drives, the one-shot effects placed at the axis, the facing that
// re-applies the rotation, and the staged removal: locked at once, switched off one fixed step
// later, and one second after that handed to a recycle listener or put back in its pool, reset
// for its next use.
class CharacterObject : public DraggableObject {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Ref<RendererDetector> rendererDetector;
    // Set while a removal is under way.
    bool isRemoving = false;

    bool IsRemoving() const { return isRemoving; }
    // The visual pivot: the body animator's transform (an item names its own).
    virtual engine::Transform* Axis() const;

    // What the current state shows, read by the setters below.
    virtual engine::Vector2 GetOffset() = 0;
    virtual engine::Vector2 GetDisplayOffset() = 0;
    virtual float GetDisplayRotation(bool ignoreFlip) = 0;
    virtual float GetDisplayScale() = 0;

    virtual void ApplyOffset(bool animate);
    virtual void ApplyRotation(bool animate);
    virtual void ApplyScale(bool animate);
    virtual void SetImage(const std::string& name);
    virtual void SetOffset(engine::Vector2 offset, bool animate);
    virtual void SetRotation(float z, bool animate);
    virtual void SetScale(float s, bool animate);
    virtual void SetShadowAlpha(float alpha);
    virtual void SetActivateObject(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);
    virtual void RefreshRotation(bool animate);
    virtual void RefreshScale(bool animate);
    // The object to the axis's world position, then the state's offset laid out again from there.
    virtual void SnapToAxis();
    void TriggerAnimate() override;
    // Set-up and switching on and off, in the same steps for every kind: once created, the
    // kind's one-time set-up, then its init extension point; Init, the base's set-up, then the
    // kind's; enabled or disabled, what the kind follows while enabled taken up or let go, then
    // its enable or disable extension point.
    void AwakeHook() override;
    void Init() override;
    void EnableHook() override;
    void DisableHook() override;
    // The touch hooks every kind shares: the state's look shown again on a drag start and a
    // touch end, the object back on its axis after a drag (where the kind snaps), the kind's own
    // reaction to a click, then the kind's extension point and event.
    void TouchStartHook() override;
    void DragStartHook() override;
    void DragEndHook() override;
    void ClickHook() override;
    void TouchEndHook() override;
    // Mirrors by the sign of `direction` (0 toggles) and applies the rotation again when the
    // side changed or when forced.
    void Flip(float direction, bool force) override;
    void KillTweens() override;
    using DraggableObject::PlayShotEffect;
    // At the axis's world position, under the parent or the area's effect parent.
    void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) override;
    void PlayShotEffect(engine::ParticleEffect* effect) override;

    // The body's animators (none here), and the look brought up to date for them.
    virtual void EnableAnimators() {}
    virtual void DisableAnimators() {}
    virtual void RefreshAnimator(bool /*animate*/) {}
    // The body's visibility: its animators run, with the look brought up to date, only while it
    // is seen.
    void OnRendererVisible();
    void OnRendererInvisible();

    // The staged removal the kinds share, once only: what the object carries let go, its removal
    // announced, its focus depth released, its timers and tweens stopped, then locked (below).
    void RemoveInStages();
    // An object destroyed outright (a toy's or a click's DestroyObject) first lets go as a removal
    // does: its holder, what it carries, its OnRemove, its registration in the world. Its saved
    // record, if any, stays.
    void ReleaseForDestroy() override;
    // The removal's last two steps.
    virtual void DeactivateForRecycle();
    virtual void Recycle();
    // Puts a pooled character back as a fresh one would be: Normal mode, sorting order 0.
    virtual void ResetForReuse();

    // A child this object has let go of, handed to what holds this object's top-most carrier
    // (nothing for none).
    virtual void DropToDragObjectParent(Item* item, bool animate);
    virtual void DropToDragObjectParent(Human* human, bool animate);
    virtual void DropToDragObjectParent(Animal* animal, bool animate);
    virtual void DropToDragObjectParent(Spirit* spirit, bool animate);
    // Forgets every holder; a new holder is set through SetParentTo.
    virtual void ClearParents() = 0;

    void VisitFields(engine::FieldVisitor& v) override;

    // A reward paid to the player: the amount into the saved money of the currency, and that
    // currency's money panel flies it from `from`. Static: a payment may outlive its payer.
    static void PayMoney(CurrencyType currency, int amount, engine::Vector3 from);
    // An amount from one end of the range to the other, both included (either may be the
    // larger, and either may be the top of int).
    static int DrawRewardAmount(Vector2Int range);
    // A count this object's template gives (payments, strokes), held within its bound; one log
    // line names the object and `field` when it was outside.
    int ContentCount(int value, CountBound bound, std::string_view field) const;
    // What a list of want chances (one per want, in the want enumeration's order) cannot mean,
    // one message each, naming the entry: a negative chance (drawn as none), no chance above 0
    // (no want ever comes), more entries than there are wants (never drawn).
    static std::vector<std::string> WantChanceProblems(const std::vector<float>& chances, int wants);
    // Logs each of those once, naming the character.
    void ReportWantChances(const std::vector<float>& chances, int wants) const;
    // The problem with a family id (data.typeId) outside its enumeration of `count` values
    // named `enumName`, or empty; and its one log line, naming the object.
    static std::string TypeIdProblem(int typeId, int count, std::string_view enumName);
    void ReportTypeId(int typeId, int count, std::string_view enumName) const;

protected:
    // How humans and animals pay a met want or a cure: the money flies from above the head (x of
    // the head point, the character's y raised by its top extent, its z less 1).
    void PayMoneyAboveHead(CurrencyType currency, int amount, const engine::SceneObject* headPoint);
    // Follows (or stops following) the body's visibility sensor with the two handlers above.
    void FollowRenderer(bool follow);
    // The kind's extension point and event of a moment.
    virtual void Announce(CharacterMoment moment, bool animate) = 0;
    // The kind's own set-up, run once (Init<Kind>), and its extension point of a stage
    // (On<Kind>Init, On<Kind>Enable, On<Kind>Disable).
    enum class CharacterStage { Init, Enable, Disable };
    virtual void SetUpKind() = 0;
    virtual void StageHook(CharacterStage stage) = 0;
    // What the kind takes up on being enabled (true) and lets go on being disabled, in its order.
    virtual void SwitchEnabled(bool on) = 0;
    // The look of the current state, shown again.
    virtual void ShowState(bool animate) = 0;
    // Whether a drag end puts the object back on its axis; what a click does before it is told.
    virtual bool SnapsToAxisAfterDrag() const { return true; }
    virtual void ClickReaction() {}
    // The state setters' shared steps once the kind has kept its new state: self action and
    // interaction switched as the state allows, its look shown, the change announced.
    void StateEntered(bool selfAction, bool interaction, bool animate);
    // The kind's extension point and OnParentChange event.
    void ParentChanged() {
        Announce(CharacterMoment::ParentChange, false);
    }
    // What every parent setter does: every holder forgotten, `holder` kept in `field` (with the
    // point it holds the object at, when it is one), then the change announced.
    template <class Holder>
    void SetParentTo(engine::Ref<Holder>& field, Holder* holder) {
        ClearParents();
        field = holder;
        ParentChanged();
    }
    template <class Holder, class Point>
    void SetParentTo(engine::Ref<Holder>& field, Holder* holder, Point& pointField, Point point) {
        ClearParents();
        field = holder;
        if (holder) pointField = point;
        ParentChanged();
    }
    // The kind's own steps of the removal, in its order: what it carries let go (its child
    // objects by default), its extension point and OnRemove event, what it settles before its
    // timers stop, and what it resets once its tweens are killed.
    virtual void ReleaseForRemoval() { ReleaseChildObjects(); }
    // Leaves whatever holds the character: a hand, a spot, a stack, the parent it was given.
    virtual void ReleaseParent() = 0;
    virtual void RaiseRemove() {}
    virtual void BeforeRemovalStop() {}
    virtual void AfterRemovalStop() {}
    // The end of every removal: unregistered, locked, sorted behind everything, switched off one
    // fixed step later (unscaled, under the "_delayed-call" id).
    void LockForRemoval();
    virtual void Deauthenticate() = 0;
    // Takes the character out of every area's list (a saved record of an unregistered one stays).
    virtual void LeaveAllAreas() = 0;
    // Whether somebody takes the removed character over, and the hand-over itself.
    virtual bool HasRecycleListeners() = 0;
    virtual void RaiseRecycle() = 0;
    void ScheduleDelayedCall(float seconds, void (CharacterObject::*step)());
};

}  // namespace game

// The world's registry and area lists as every kind leaves them, defined in the kind's own file
// where World knows the kind.
#define GAME_CHARACTER_WORLD_STEPS(Kind)                            \
    void Kind::Deauthenticate() { World::Deauthentication(this); } \
    void Kind::LeaveAllAreas() { World::RemoveFromAllArea(this); }

