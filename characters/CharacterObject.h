#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/ContentLimits.h"
#include "game-data/GameEnums.h"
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

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class RendererDetector;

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
    // Mirrors by the sign of `direction` (0 toggles) and applies the rotation again when the
    // side changed or when forced.
    void Flip(float direction, bool force) override;
    void KillTweens() override;
    using DraggableObject::PlayShotEffect;
    // At the axis's world position, under the parent or the area's effect parent.
    void PlayShotEffect(engine::ParticleEffect* effect, engine::Transform* parent) override;
    void PlayShotEffect(engine::ParticleEffect* effect) override;

    // The removal's last two steps.
    virtual void DeactivateForRecycle();
    virtual void Recycle();
    // Puts a pooled character back as a fresh one would be: Normal mode, sorting order 0.
    virtual void ResetForReuse();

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
    // The end of every removal: unregistered, locked, sorted behind everything, switched off one
    // fixed step later (unscaled, under the "_delayed-call" id).
    void LockForRemoval();
    virtual void Deauthenticate() = 0;
    // Whether somebody takes the removed character over, and the hand-over itself.
    virtual bool HasRecycleListeners() = 0;
    virtual void RaiseRecycle() = 0;
    void ScheduleDelayedCall(float seconds, void (CharacterObject::*step)());
};

}  // namespace game
