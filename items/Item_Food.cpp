/*
 * Runs a food from the bite to its removal, and records special foods as discovered. Both Consumed
 * overloads lead to one template, Consume, which hides and locks the food, waits, then chooses an
 * effect by mode and passes it through ApplyFoodEffect to ApplyActions, where each action in the
 * list acts on the eater. isConsuming spans the wait and keeps a second eater out. Discovery is a
 * separate path, started when mixing or a transformation has produced the food, not when it is
 * eaten.
 */
#include "items/Item_Food.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/Discovery.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/Log.h"
#include "characters/WeightedPick.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "ui/DiscoveriesDialog.h"

// The entries come from the name lists in the header. A new action type needs its name there, the
// count beside it raised, and a case in ApplyActions.
GAME_ENUM_DEFINE_ENTRIES(FoodEffectMode, GAME_FOOD_EFFECT_MODE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(FoodActionType, GAME_FOOD_ACTION_TYPE_NAMES)

namespace game {

namespace {

constexpr float kConsumeTime = 2.5f;

// Where a food's one-shot effect plays on each eater: at a human's own position, at an
// animal's axis.
engine::Transform& EffectParentOf(Human& human) {
    return human.GetTransform();
}
// An animal without an axis falls back to its own transform, so the caller always gets a valid
// reference.
engine::Transform& EffectParentOf(Animal& animal) {
    engine::Transform* axis = animal.Axis();
    return axis ? *axis : animal.GetTransform();
}

// Shared by humans and animals, so both classes must offer the same status, detoxify, emotion and
// enhance methods; overloads of EffectParentOf cover the one difference. Actions run in list
// order, so a Detoxify placed after a SetStatus acts on an eater that already has that status.
template <class Eater>
void ApplyActions(Item_Food& food, const Item_Food::FoodEffectData& effect, Eater& eater) {
    using Type = Item_Food::ActionType;
    for (const Item_Food::ActionData& a : effect.actions) {
        switch (a.type) {
            case Type::SetStatus:
                // Burned and Frozen pass floatValue along; Poisoned and Sick ignore it, so setting
                // it for them changes nothing.
                switch (a.statusEffect) {
                    case StatusEffect::Burned:
                        eater.SetBurnedStatus(true, a.floatValue);
                        break;
                    case StatusEffect::Frozen:
                        eater.SetFrozenStatus(true, a.floatValue);
                        break;
                    case StatusEffect::Poisoned:
                        eater.SetPoisonedStatus(true);
                        break;
                    case StatusEffect::Sick:
                        eater.SetSickStatus(true);
                        break;
                }
                break;
            case Type::Detoxify:
                eater.Detoxify();
                break;
            case Type::EmotionDisplay:
                eater.EmotionDisplay(a.emotion, a.boolValue);
                break;
            case Type::AddEnchanceEffect:
                eater.AddEnhanceEffect(a.stringValue, a.effectReference.Get());
                break;
            case Type::PlayShotEffect: {
                engine::Transform& parent = EffectParentOf(eater);
                food.PlayShotEffect(a.effectReference.Get(), &parent, parent.GetPosition());
                break;
            }
            case Type::PlayShotSound:
                food.PlayShotSound(a.soundReference);
                break;
            case Type::None:
                break;
        }
    }
}

}  // namespace

// Every field is visited whatever the type is, although an action reads just the ones its case
// uses: EmotionDisplay takes emotion and boolValue, for example.
void Item_Food::ActionData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "type", type);
    engine::Visit(v, "statusEffect", statusEffect);
    engine::Visit(v, "emotion", emotion);
    engine::Visit(v, "boolValue", boolValue);
    engine::Visit(v, "stringValue", stringValue);
    engine::Visit(v, "floatValue", floatValue);
    engine::Visit(v, "effectReference", effectReference);
    engine::VisitAsset(v, "soundReference", soundReference, engine::AssetKind::AudioClip);
}

void Item_Food::FoodEffectData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "actions", actions);
}

// Both sets of effect fields are visited, but the mode decides which counts: Single uses
// foodEffectData with foodEffectChance, Multi the two parallel lists.
void Item_Food::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "foodEffectMode", foodEffectMode);
    engine::Visit(v, "foodEffectData", foodEffectData);
    engine::Visit(v, "foodEffectChance", foodEffectChance);
    engine::Visit(v, "foodEffectsData", foodEffectsData);
    engine::Visit(v, "foodEffectChances", foodEffectChances);
    engine::Visit(v, "specialFoodId", specialFoodId);
}

bool Item_Food::IsDoingSomething() {
    return isConsuming || isRemoving;
}

void Item_Food::OnItemRemoveEnd() {
    isConsuming = false;
}

// Can be defined here instead of in the header because it is private and both overloads that
// instantiate it are in this file.
template <class Eater>
void Item_Food::Consume(Eater* eater, bool ignoreFoodEffect) {
    if (IsDoingSomething()) return;
    isConsuming = true;
    LockMode();
    // The food disappears at once but the object has to last through the delay, since it still
    // holds the effect data and must remove itself at the end.
    GetSceneObject().SetActive(false);
    // The eater is held weakly: a food whose eater is gone by then is still removed.
    engine::Tweens::DelayedCall(kConsumeTime, [self = engine::Ref<Item_Food>(this),
                                               who = engine::Ref<Eater>(eater), ignoreFoodEffect] {
        Item_Food* food = self.Get();
        if (!food) return;
        food->isConsuming = false;
        Eater* e = who.Get();
        if (e && !ignoreFoodEffect) {
            // Multi applies whatever the weighted pick returns, with no further roll. Single rolls
            // from 0 to 100 and applies on a result below the chance: with 30, a roll of 12
            // applies and 45 does not, and a chance of 0 never applies.
            if (food->foodEffectMode == FoodEffectMode::Multi)
                food->ApplyFoodEffect(food->PickFoodEffect(), e);
            else if (food->foodEffectMode == FoodEffectMode::Single &&
                     engine::Random::Shared().Range(0.0f, 100.0f) < food->foodEffectChance)
                food->ApplyFoodEffect(food->foodEffectData, e);
        }
        // Reached whether or not an effect ran, so an eater that has gone or a call that ignores
        // effects still uses up the food.
        food->Remove();
    }).SetId(DelayedCallTweenId());
}

// Virtual functions can't be templates, so each kind of eater has its own overload that subclasses
// can override, forwarding to the shared code.
void Item_Food::Consumed(Human* eater, bool ignoreFoodEffect) {
    Consume(eater, ignoreFoodEffect);
}

void Item_Food::Consumed(Animal* eater, bool ignoreFoodEffect) {
    Consume(eater, ignoreFoodEffect);
}

void Item_Food::ApplyFoodEffect(const FoodEffectData& effect, Human* eater) {
    if (eater) ApplyActions(*this, effect, *eater);
}

void Item_Food::ApplyFoodEffect(const FoodEffectData& effect, Animal* eater) {
    if (eater) ApplyActions(*this, effect, *eater);
}

Item_Food::FoodEffectData Item_Food::PickFoodEffect() {
    const size_t index = PickWeighted(foodEffectChances, totalEffectChance);
    // An index past the end, as when there are more chances than effects, gives an effect with no
    // actions: the food is eaten without result.
    return index < foodEffectsData.size() ? foodEffectsData[index] : FoodEffectData{};
}

void Item_Food::DiscoverSpecialFood() {
    // Tested before the cast: -1, the mark of an ordinary food, would become a huge unsigned index
    // and log the warning below for every such food.
    if (specialFoodId < 0) return;
    const size_t id = static_cast<size_t>(specialFoodId);
    if (id >= GameData::SpecialFoods.size()) {
        engine::Log::Warning("Item_Food : \"" + GetSceneObject().GetName() + "\" specialFoodId " +
                             std::to_string(specialFoodId) + " has no saved record (" +
                             std::to_string(GameData::SpecialFoods.size()) +
                             " kept); its discovery is not kept");
        return;
    }
    if (GameData::SpecialFoods[id].IsDiscovered) return;
    // Set before the announcement, so making the same food again stops at the check above and
    // isn't announced twice. The callback copies the id and doesn't need the food to show its
    // entry.
    GameData::SpecialFoods[id].IsDiscovered = true;
    AnnounceDiscovery(engine::Ref<engine::Object>(this), 1.0f,
                      [index = specialFoodId](DiscoveriesDialog& dialog) { dialog.DiscoveryFood(index); });
}

void Item_Food::OnMixUpItemComplete() {
    DiscoverSpecialFood();
}

void Item_Food::OnTransformationComplete() {
    DiscoverSpecialFood();
}

}  // namespace game
