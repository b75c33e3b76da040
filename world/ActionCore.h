#pragma once

// The designer's small click actions, written once for every host that runs them: the click
// plug-in of scene objects and the toys. An action is a record set in content (show or hide
// objects, recolour or re-image a sprite, move, bounce, slide or flip the host, drive an
// animator, play effects and sounds, create or destroy objects, call operations bound in
// content); its handler checks what the kind needs when the host runs it and schedules the work
// after the action's delay, on unscaled time, under the host object's instance id, so that
// killing the host's tweens cancels what is still pending. Each record keeps its own cycle
// position, captured starting state and alternation flag for the life of its host.
//
// A host differs from another only where ActionHost asks: when it may move or destroy, which
// area and sound source it uses, whose extents bound a slide, how its bound callbacks are named,
// and what it does with a bounce that content made endless.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/BoundEvent.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_ACTION_TARGET_TYPE_NAMES(X) \
    X(Self) X(Custom)
#define GAME_ACTION_POSITION_MODE_NAMES(E_) \
    E_(XYZ) E_(XY) E_(X) E_(Y) E_(Z)
// The kinds 0 to 28; each host names the 29th, the call of its bound callbacks.
#define GAME_ACTION_KIND_NAMES(X) \
    X(None) X(SetActivateObject) X(SwitchActivateObject) X(SetSpriteColor) X(SwitchSpriteColor) \
    X(SetSpriteImage) X(SwitchSpriteImage) X(SetPosition) X(SwitchPosition) X(SetAnimatorBool) \
    X(SwitchAnimatorBool) X(PlayAnimation) X(SwitchAnimation) X(PlayShotEffect) \
    X(PlayMultiShotEffect) X(PlayEffect) X(StopEffect) X(SwitchEffect) X(PlayShotSound) \
    X(PlayMultiShotSound) X(PlaySound) X(StopSound) X(SwitchSound) X(CreateObject) \
    X(CreateMultiObject) X(DestroyObject) X(Bounce) X(Move) X(Flip)
// clang-format on

namespace engine {
class AudioSource;
class Animator;
class Behaviour;
class ParticleEffect;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class Area;
class DraggableObject;

// Self: the host's own object; Custom: the reference the action names.
enum class ActionTargetType : int32_t { GAME_ACTION_TARGET_TYPE_NAMES(GAME_ENUM_ENUMERATOR) };
// Which coordinates a position action writes.
enum class ActionPositionMode : int32_t { GAME_ACTION_POSITION_MODE_NAMES(GAME_ENUM_ENUMERATOR) };

// The kinds by value, as every host numbers them.
enum class ActionKind : int32_t {
    GAME_ACTION_KIND_NAMES(GAME_ENUM_ENUMERATOR)
    // The host's call of its bound callbacks (CallbackEvent, InvokeEvent).
    Callbacks
};

// Everything an action record holds but its kind and its bound callbacks, whose names differ
// between the hosts.
struct ActionRecord {
    ActionTargetType targetType = ActionTargetType::Self;
    engine::Ref<engine::SceneObject> objectReference;
    std::vector<engine::Ref<engine::SceneObject>> objectReferences;
    engine::Ref<engine::SceneObject> transformReference;
    engine::Ref<engine::Sprite> spriteReference;
    engine::Ref<engine::Animator> animatorReference;
    engine::Ref<engine::ParticleEffect> effectReference;
    std::vector<engine::Ref<engine::ParticleEffect>> effectReferences;
    engine::AssetName soundReference;
    std::vector<engine::AssetName> soundReferences;
    ActionPositionMode setPositionMode = ActionPositionMode::XYZ;
    Texture2dString texture2dStringValue;
    std::vector<Texture2dString> texture2dStringValues;
    engine::Color colorValue{0, 0, 0, 0};
    engine::Color colorValue2{0, 0, 0, 0};
    std::vector<engine::Color> colorValues;
    engine::Vector3 vector3Value;
    engine::Vector3 vector3Value2;
    std::vector<engine::Vector3> vector3Values;
    engine::Vector2 vector2Value;
    engine::Vector2 vector2Value2;
    std::vector<engine::Vector2> vector2Values;
    std::string stringValue;
    std::string stringValue2;
    std::vector<std::string> stringValues;
    float floatValue = 0;
    float floatValue2 = 0;
    std::vector<float> floatValues;
    bool boolValue = false;
    bool boolValue2 = false;
    bool boolValue3 = false;
    float bounceFactor = 0.25f;
    float bounceSpeed = 1;
    float maxBounceTime = 0.25f;
    float delay = 0;
    // Run-time state.
    int index = 0;
    std::vector<int> intArray;
    bool isSet = false;
    bool invert = false;

    // The fields after the kind, in declaration order, with the host's bound callbacks under
    // their host's name between maxBounceTime and delay.
    void VisitCommonFields(engine::FieldVisitor& v, std::string_view callbacksName,
                           engine::BoundEvent& callbacks);
};

// Where a record stands in its host: which of the host's lists (0 when it has one) and where
// in it. Delayed work finds its record again through this, so a list changed since does no harm.
struct ActionKey {
    int list = 0;
    size_t index = 0;
};

// What a host supplies to the core.
class ActionHost {
public:
    virtual ~ActionHost() = default;
    // The component that runs the actions: delayed work does nothing once it is gone, and its
    // scene object is Self, the id of every delayed call and motion tween, and what Bounce, Move
    // and Flip move.
    virtual engine::Behaviour& ActionOwner() = 0;
    virtual ActionRecord* ActionAt(ActionKey key) = 0;
    // The record's place as content names it ("actions[2]"), for log lines and the validator.
    virtual std::string ActionPath(ActionKey key) const = 0;
    // The type name that starts the host's log lines.
    virtual std::string_view ActionLogName() const = 0;
    // Whether SetPosition, SwitchPosition, Bounce, Move and Flip may run now.
    virtual bool MotionAllowed() = 0;
    // Whether DestroyObject may run now.
    virtual bool DestroyAllowed() = 0;
    virtual Area* ActionArea() = 0;
    virtual engine::AudioSource* ActionAudio() = 0;
    // The draggable object whose extents keep a slide inside the area, and whose touch or mode
    // change stops it; null for a host that slides freely.
    virtual DraggableObject* SlidingObject() = 0;
    virtual void InvokeCallbacks(ActionRecord& action) = 0;
    // A bounce that content made endless or too long: true bounces as far as it sensibly can
    // (once for a factor of 1 or more, a speed of 1 for one of 0 or less, the bound number of
    // bounces), false skips the action; both say so in the log.
    virtual bool RepairsBadBounce() const = 0;
};

// The core's handlers, one per kind, named after it.
class ActionCore {
public:
    // Calls the handler of `kind` on the record at `key`; None and values outside the kinds do
    // nothing.
    static void Run(ActionHost& host, ActionKind kind, ActionKey key);
    // Runs every record of a list in order (each record's `type` converted to a kind).
    template <class Record>
    static void RunAll(ActionHost& host, std::vector<Record>& list, int listId) {
        for (size_t i = 0; i < list.size(); i++)
            Run(host, static_cast<ActionKind>(list[i].type), ActionKey{listId, i});
    }

    // The problems of every record of a list, each starting with the record's place.
    template <class Record>
    static void AddProblems(const ActionHost& host, const std::vector<Record>& list, int listId,
                            std::vector<std::string>& problems) {
        for (size_t i = 0; i < list.size(); i++)
            for (std::string& p : Problems(static_cast<ActionKind>(list[i].type), list[i],
                                           host.ActionPath(ActionKey{listId, i}) + "."))
                problems.push_back(std::move(p));
    }

    // What content must not ask of an action (a bounce series that never ends, a move of no
    // distance): one message per problem, each starting with `at` and the field.
    static std::vector<std::string> Problems(ActionKind kind, const ActionRecord& action,
                                             std::string_view at);

    static std::vector<int>& FillIndices(std::vector<int>& list);
    static std::vector<int>& ShuffleIndices(std::vector<int>& list);

#define GAME_ACTION_HANDLER(kind) static void kind(ActionHost& host, ActionKey key);
    GAME_ACTION_KIND_NAMES(GAME_ACTION_HANDLER)
    GAME_ACTION_HANDLER(Callbacks)
#undef GAME_ACTION_HANDLER
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(ActionTargetType, ActionTargetType)
GAME_NESTED_ENUM_TRAITS(ActionPositionMode, ActionPositionMode)
}  // namespace engine
