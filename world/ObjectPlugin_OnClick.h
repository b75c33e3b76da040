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
#include "world/ActionCore.h"

// clang-format off
#define GAME_CLICK_PLUGIN_MODE_NAMES(X) \
    X(DraggableObject) X(FixedObject)
#define GAME_CLICK_ACTION_TYPE_NAMES(X) \
    GAME_ACTION_KIND_NAMES(X) X(CallbackEvent)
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
class ObjectPlugin_OnClick : public engine::Behaviour, public ActionHost {
public:
    enum class PluginMode : int32_t { GAME_CLICK_PLUGIN_MODE_NAMES(GAME_ENUM_ENUMERATOR) };
    using TargetType = ActionTargetType;
    using PositionMode = ActionPositionMode;
    enum class ActionType : int32_t { GAME_CLICK_ACTION_TYPE_NAMES(GAME_ENUM_ENUMERATOR) };

    // One action: the shared record with this plug-in's kind and bound callbacks.
    struct ActionData : ActionRecord {
        ActionType type = ActionType::None;
        engine::BoundEvent callbackEvent;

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
    static std::vector<int>& FillIndices(std::vector<int>& list) { return ActionCore::FillIndices(list); }
    static std::vector<int>& ShuffleIndices(std::vector<int>& list) {
        return ActionCore::ShuffleIndices(list);
    }
    void StopAudio();

    // What content must not ask of an action (a bounce series that never ends, a move of no
    // distance), one message per problem, naming the action and its field.
    std::vector<std::string> ContentProblems() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ObjectPlugin_OnClick"; }

    // ---- what the shared action core asks of its host ----
    engine::Behaviour& ActionOwner() override { return *this; }
    ActionRecord* ActionAt(ActionKey key) override;
    std::string ActionPath(ActionKey key) const override;
    std::string_view ActionLogName() const override { return "ObjectPlugin_OnClick"; }
    bool MotionAllowed() override;
    bool DestroyAllowed() override;
    Area* ActionArea() override { return GetHostArea(); }
    engine::AudioSource* ActionAudio() override;
    DraggableObject* SlidingObject() override;
    void InvokeCallbacks(ActionRecord& action) override;
    bool RepairsBadBounce() const override { return true; }

private:
    // Listens to the click source (or stops).
    void Subscribe(bool subscribe);
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(ObjectPlugin_OnClick::PluginMode, ClickPluginMode)
GAME_NESTED_ENUM_TRAITS(ObjectPlugin_OnClick::ActionType, ClickActionType)
}  // namespace engine
