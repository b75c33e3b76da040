#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/BoundEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_CLICK_PLUGIN_MODE_NAMES(X) \
    X(DraggableObject) X(FixedObject)
#define GAME_CLICK_TARGET_TYPE_NAMES(X) \
    X(Self) X(Custom)
#define GAME_CLICK_POSITION_MODE_NAMES(E_) \
    E_(XYZ) E_(XY) E_(X) E_(Y) E_(Z)
#define GAME_CLICK_ACTION_TYPE_NAMES(X) \
    X(None) X(SetActivateObject) X(SwitchActivateObject) X(SetSpriteColor) X(SwitchSpriteColor) \
    X(SetSpriteImage) X(SwitchSpriteImage) X(SetPosition) X(SwitchPosition) X(SetAnimatorBool) \
    X(SwitchAnimatorBool) X(PlayAnimation) X(SwitchAnimation) X(PlayShotEffect) \
    X(PlayMultiShotEffect) X(PlayEffect) X(StopEffect) X(SwitchEffect) X(PlayShotSound) \
    X(PlayMultiShotSound) X(PlaySound) X(StopSound) X(SwitchSound) X(CreateObject) \
    X(CreateMultiObject) X(DestroyObject) X(Bounce) X(Move) X(Flip) X(CallbackEvent)
// clang-format on

namespace engine {
class Animator;
class AudioSource;
class ParticleEffect;
class SceneObject;
class Sprite;
class TouchItem;
class Transform;
}  // namespace engine

namespace game {

class Area;
class DraggableObject;
class FixedObject;

// Click behaviour without code: a designer lists actions (show and hide objects, recolour and
// re-image sprites, move, flip and bounce the object, drive its animator, play effects and
// sounds, create and destroy objects, call operations bound in content) and every click runs
// them, each after its own delay; further clicks are ignored for `clickCooldown` seconds. Each
// action keeps its own cycle and toggle state in its record for the life of the scene.
class ObjectPlugin_OnClick : public engine::Behaviour {
public:
    enum class PluginMode : int32_t { GAME_CLICK_PLUGIN_MODE_NAMES(GAME_ENUM_ENUMERATOR) };
    enum class TargetType : int32_t { GAME_CLICK_TARGET_TYPE_NAMES(GAME_ENUM_ENUMERATOR) };
    enum class PositionMode : int32_t { GAME_CLICK_POSITION_MODE_NAMES(GAME_ENUM_ENUMERATOR) };
    enum class ActionType : int32_t { GAME_CLICK_ACTION_TYPE_NAMES(GAME_ENUM_ENUMERATOR) };

    struct ActionData {
        ActionType type = ActionType::None;
        TargetType targetType = TargetType::Self;
        engine::Ref<engine::SceneObject> objectReference;
        std::vector<engine::Ref<engine::SceneObject>> objectReferences;
        engine::Ref<engine::SceneObject> transformReference;
        engine::Ref<engine::Sprite> spriteReference;
        engine::Ref<engine::Animator> animatorReference;
        engine::Ref<engine::ParticleEffect> effectReference;
        std::vector<engine::Ref<engine::ParticleEffect>> effectReferences;
        engine::AssetName soundReference;
        std::vector<engine::AssetName> soundReferences;
        PositionMode setPositionMode = PositionMode::XYZ;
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
        engine::BoundEvent callbackEvent;
        float delay = 0;
        // Run-time state.
        int index = 0;
        std::vector<int> intArray;
        bool isSet = false;
        bool invert = false;

        void VisitFields(engine::FieldVisitor& v);
    };

    PluginMode pluginMode = PluginMode::DraggableObject;
    engine::Ref<game::DraggableObject> draggableObject;
    engine::Ref<game::FixedObject> fixedObject;
    engine::Ref<engine::TouchItem> uiItem;
    bool usePluginUiItem = false;
    std::vector<ActionData> actions;
    float clickCooldown = 1;
    engine::Ref<engine::AudioSource> audioSource;
    bool isClickCooldown = false;
    bool isValid = false;

    void Setup();
    void HandleClick();
    void HandleClick(game::DraggableObject& obj);
    void RunActions();
    void StartClickCooldown(float seconds);
    void EndClickCooldown();
    void OnClickCooldownComplete();
    Area* GetHostArea();
    static std::vector<int>& FillIndices(std::vector<int>& list);
    static std::vector<int>& ShuffleIndices(std::vector<int>& list);
    void StopAudio();

    // One handler per kind: checks the kind's needs at the click and schedules its work.
    void SetActivateObject(ActionData& action);
    void SwitchActivateObject(ActionData& action);
    void SetSpriteColor(ActionData& action);
    void SwitchSpriteColor(ActionData& action);
    void SetSpriteImage(ActionData& action);
    void SwitchSpriteImage(ActionData& action);
    void SetPosition(ActionData& action);
    void SwitchPosition(ActionData& action);
    void SetAnimatorBool(ActionData& action);
    void SwitchAnimatorBool(ActionData& action);
    void PlayAnimation(ActionData& action);
    void SwitchAnimation(ActionData& action);
    void PlayShotEffect(ActionData& action);
    void PlayMultiShotEffect(ActionData& action);
    void PlayEffect(ActionData& action);
    void StopEffect(ActionData& action);
    void SwitchEffect(ActionData& action);
    void PlayShotSound(ActionData& action);
    void PlayMultiShotSound(ActionData& action);
    void PlaySound(ActionData& action);
    void StopSound(ActionData& action);
    void SwitchSound(ActionData& action);
    void CreateObject(ActionData& action);
    void CreateMultiObject(ActionData& action);
    void DestroyObject(ActionData& action);
    void Bounce(ActionData& action);
    void Move(ActionData& action);
    void Flip(ActionData& action);
    void CallbackEvent(ActionData& action);

    // What content must not ask of an action (a bounce series that never ends, a move of no
    // distance), one message per problem, naming the action and its field.
    std::vector<std::string> ContentProblems() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ObjectPlugin_OnClick"; }

private:
    // The action at `index` of `actions`, or null when the list has changed since.
    ActionData* ActionAt(size_t index);
    // Runs `work` on the action after its delay (unscaled), unless this plug-in has gone.
    template <class F>
    void Schedule(ActionData& action, F&& work);
    // Listens to the click source (or stops).
    void Subscribe(bool subscribe);
    bool MovementAllowed() const;
    bool DestroyAllowed() const;
    // The target of a kind with a target type: self, or the custom reference; null otherwise.
    engine::SceneObject* Target(const ActionData& action, engine::SceneObject* custom);
    void ApplyPosition(engine::Transform& target, const ActionData& action, size_t element);
    void SpawnEffect(engine::ParticleEffect& effect, engine::Transform& at);
    void SpawnObject(engine::SceneObject& templateObject, engine::Transform& at);
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(ObjectPlugin_OnClick::PluginMode, ClickPluginMode)
GAME_NESTED_ENUM_TRAITS(ObjectPlugin_OnClick::TargetType, ClickTargetType)
GAME_NESTED_ENUM_TRAITS(ObjectPlugin_OnClick::PositionMode, ClickPositionMode)
GAME_NESTED_ENUM_TRAITS(ObjectPlugin_OnClick::ActionType, ClickActionType)
}  // namespace engine
