#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/BoundEvent.h"
#include "game-data/EnumNames.h"
#include "items/Item.h"
#include "world/ActionCore.h"

// clang-format off
#define GAME_TOY_EFFECT_MODE_NAMES(X) \
    X(Single) X(Multi)
#define GAME_TOY_ACTION_TYPE_NAMES(X) \
    GAME_ACTION_KIND_NAMES(X) X(InvokeEvent)
// clang-format on

namespace game {

// A toy: a click on it while it lies free or sits on a keep spot plays its toy effect, a list of
// the designer's small actions (see ActionCore), each after its own delay on unscaled time. Single
// mode plays its one effect with a chance in percent, Multi mode draws one of its effects by
// weight. After every play, whether anything ran or not, clicks do nothing for
// `toyEffectCooldown` seconds. Everything else is the item base's.
class Item_Toy : public Item, public ActionHost {
public:
    enum class ToyEffectMode : int32_t { GAME_TOY_EFFECT_MODE_NAMES(GAME_ENUM_ENUMERATOR) };
    using TargetType = ActionTargetType;
    using PositionMode = ActionPositionMode;
    enum class ActionType : int32_t { GAME_TOY_ACTION_TYPE_NAMES(GAME_ENUM_ENUMERATOR) };

    // One action: the shared record with the toy's kind and its bound callbacks.
    struct ActionData : ActionRecord {
        ActionType type = ActionType::None;
        engine::BoundEvent boundEvent;

        void VisitFields(engine::FieldVisitor& v);
    };
    struct ToyEffectData {
        std::vector<ActionData> actions;

        void VisitFields(engine::FieldVisitor& v);
    };

    // ---- set on the template ----
    ToyEffectMode toyEffectMode = ToyEffectMode::Single;
    ToyEffectData toyEffectData;
    float toyEffectChance = 100;
    std::vector<ToyEffectData> toyEffectsData;
    std::vector<float> toyEffectChances;
    float toyEffectCooldown = 1;

    // ---- run time ----
    bool toyCooldownActive = false;
    // The sum of toyEffectChances, summed again while it is 0 or less.
    float toyEffectChanceTotal = 0;

    bool ToyCooldownActive() const { return toyCooldownActive; }

    // Plays the toy once, unless it is being removed or cooling down; the cooldown starts
    // whether an effect ran or not.
    virtual void Play();
    virtual void RunToyEffect(ToyEffectData& effect);
    // Multi mode's weighted choice; an empty effect when the weights point past the effects.
    virtual ToyEffectData& PickToyEffect();
    virtual void StartToyCooldown(float seconds);
    virtual void EndToyCooldown();
    // The cooldown's end, a timed invocation by this name.
    void OnToyCooldownComplete();
    static std::vector<int>& FillSequence(std::vector<int>& list) { return ActionCore::FillIndices(list); }
    static std::vector<int>& ShuffleSequence(std::vector<int>& list) {
        return ActionCore::ShuffleIndices(list);
    }

    // What the toy's effects must not ask (an endless bounce, a move of no distance), one
    // message each, starting with the action's place ("toyEffectsData[1].actions[0].") and field.
    std::vector<std::string> ContentProblems() const;

    void OnItemClick() override;
    void CancelTimers() override;

    // ---- what the shared action core asks of its host ----
    engine::Behaviour& ActionOwner() override { return *this; }
    ActionRecord* ActionAt(ActionKey key) override;
    std::string ActionPath(ActionKey key) const override;
    std::string_view ActionLogName() const override { return TypeName(); }
    // Free in its area (Normal mode, directly under the area's object parent) with its self
    // action allowed.
    bool MotionAllowed() override;
    bool DestroyAllowed() override { return IsInteractable(); }
    Area* ActionArea() override { return GetAreaParent(); }
    engine::AudioSource* ActionAudio() override;
    DraggableObject* SlidingObject() override { return this; }
    void InvokeCallbacks(ActionRecord& action) override;
    bool RepairsBadBounce() const override { return false; }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Toy"; }

private:
    // Where the single effect's records stand among the toy's lists; the Multi effects are 0, 1...
    static constexpr int kSingleEffect = -1;
    // What a Multi pick past the effects plays: nothing.
    ToyEffectData noEffect;
    int ListOf(const ToyEffectData& effect) const;
    const ToyEffectData* EffectAt(int list) const;
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(Item_Toy::ToyEffectMode, ToyEffectMode)
GAME_NESTED_ENUM_TRAITS(Item_Toy::ActionType, ToyActionType)
}  // namespace engine
