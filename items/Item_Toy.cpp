/*
 * Plays a toy's effects on a click and answers the action core's questions about them. Play picks
 * an effect and RunToyEffect hands its actions to ActionCore with a list number, which the core
 * uses in an ActionKey to find each record again through ActionAt. The number is -1 for the single
 * effect and the index for a Multi effect, so ListOf, EffectAt and ActionPath must agree on it. A
 * cooldown flag, cleared by a named timer, blocks further plays.
 */
#include "items/Item_Toy.h"

#include "characters/WeightedPick.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "world/Area.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(Item_Toy::ToyEffectMode, ToyEffectMode, GAME_TOY_EFFECT_MODE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(Item_Toy::ActionType, ToyActionType, GAME_TOY_ACTION_TYPE_NAMES)

namespace game {

namespace {
// Starting and cancelling the cooldown must use the same name, or the cancel would miss the timer.
constexpr const char* kCooldownComplete = "OnToyCooldownComplete";
}  // namespace

void Item_Toy::ActionData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "type", type);
    VisitCommonFields(v, "boundEvent", boundEvent);
}

void Item_Toy::ToyEffectData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "actions", actions);
}

void Item_Toy::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "toyEffectMode", toyEffectMode);
    engine::Visit(v, "toyEffectData", toyEffectData);
    engine::Visit(v, "toyEffectChance", toyEffectChance);
    engine::Visit(v, "toyEffectsData", toyEffectsData);
    engine::Visit(v, "toyEffectChances", toyEffectChances);
    engine::Visit(v, "toyEffectCooldown", toyEffectCooldown);
}

// ---- play ----

void Item_Toy::OnItemClick() {
    if (currentState == ItemState::Idle || currentState == ItemState::Keep) Play();
}

void Item_Toy::Play() {
    if (IsDoingSomething() || toyCooldownActive) return;
    if (toyEffectMode == ToyEffectMode::Multi)
        RunToyEffect(PickToyEffect());
    else if (engine::Random::Shared().Range(0.0f, 100.0f) < toyEffectChance)
        RunToyEffect(toyEffectData);
    StartToyCooldown(toyEffectCooldown);
}

// The effect must be one of the toy's own records, not a copy, since ListOf recognises it by
// address. The empty pick gets -2, below kSingleEffect, and is dropped here.
void Item_Toy::RunToyEffect(ToyEffectData& effect) {
    const int list = ListOf(effect);
    if (list < kSingleEffect) return;
    ActionCore::RunAll(*this, effect.actions, list);
}

Item_Toy::ToyEffectData& Item_Toy::PickToyEffect() {
    const size_t i = PickWeighted(toyEffectChances, toyEffectChanceTotal);
    if (i < toyEffectsData.size()) return toyEffectsData[i];
    // Callers get a reference they could write to, so the record is emptied again before each use.
    noEffect.actions.clear();
    return noEffect;
}

// ---- cooldown ----

void Item_Toy::StartToyCooldown(float seconds) {
    toyCooldownActive = true;
    CancelInvoke(kCooldownComplete);
    Invoke(kCooldownComplete, seconds, [this] { OnToyCooldownComplete(); });
}

void Item_Toy::EndToyCooldown() {
    toyCooldownActive = false;
    CancelInvoke(kCooldownComplete);
}

void Item_Toy::OnToyCooldownComplete() {
    EndToyCooldown();
}

// The flag is cleared together with the timer; with the timer alone cancelled, nothing would end
// the cooldown and the toy would ignore clicks.
void Item_Toy::CancelTimers() {
    Item::CancelTimers();
    EndToyCooldown();
}

// ---- the records ----

int Item_Toy::ListOf(const ToyEffectData& effect) const {
    if (&effect == &toyEffectData) return kSingleEffect;
    for (size_t i = 0; i < toyEffectsData.size(); i++)
        if (&effect == &toyEffectsData[i]) return static_cast<int>(i);
    // Not one of the toy's own lists (the empty pick): nothing to run.
    return kSingleEffect - 1;
}

const Item_Toy::ToyEffectData* Item_Toy::EffectAt(int list) const {
    if (list == kSingleEffect) return &toyEffectData;
    if (list >= 0 && static_cast<size_t>(list) < toyEffectsData.size())
        return &toyEffectsData[static_cast<size_t>(list)];
    return nullptr;
}

// Gives null for a list or index out of range, so a key is checked against the lists as they are
// now. The cast only removes the const added by EffectAt; the toy itself is not const here.
ActionRecord* Item_Toy::ActionAt(ActionKey key) {
    const ToyEffectData* effect = EffectAt(key.list);
    if (!effect || key.index >= effect->actions.size()) return nullptr;
    return const_cast<ActionData*>(&effect->actions[key.index]);
}

// List -1 with index 2 gives "toyEffectData.actions[2]".
std::string Item_Toy::ActionPath(ActionKey key) const {
    const std::string list =
        key.list == kSingleEffect ? "toyEffectData" : "toyEffectsData[" + std::to_string(key.list) + "]";
    return list + ".actions[" + std::to_string(key.index) + "]";
}

std::vector<std::string> Item_Toy::ContentProblems() const {
    std::vector<std::string> problems;
    ActionCore::AddProblems(*this, toyEffectData.actions, kSingleEffect, problems);
    for (size_t i = 0; i < toyEffectsData.size(); i++)
        ActionCore::AddProblems(*this, toyEffectsData[i].actions, static_cast<int>(i), problems);
    return problems;
}

// ---- the action core's host ----

bool Item_Toy::MotionAllowed() {
    if (draggableMode != DraggableMode::Normal || !isEnableMovementCommand) return false;
    Area* area = GetAreaParent();
    // The parent must be the area's object parent itself, so a toy placed under some other object
    // does not move.
    return area && area->DraggableObjectParent() &&
           GetTransform().GetParent() == area->DraggableObjectParent();
}

engine::AudioSource* Item_Toy::ActionAudio() {
    return audioSource.Get();
}

void Item_Toy::InvokeCallbacks(ActionRecord& action) {
    // The cast holds because ActionAt hands out only ActionData records.
    static_cast<ActionData&>(action).boundEvent.Invoke();
}

}  // namespace game
