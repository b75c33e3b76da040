#pragma once

#include <string>
#include <vector>

#include "characters/human/HumanEnums.h"
#include "game-data/EnumNames.h"
#include "items/Item.h"

// clang-format off
#define GAME_FOOD_EFFECT_MODE_NAMES(X) X(Single) X(Multi)
#define GAME_FOOD_ACTION_TYPE_NAMES(X) \
    X(None) X(SetStatus) X(Detoxify) X(EmotionDisplay) X(AddEnchanceEffect) X(PlayShotEffect) X(PlayShotSound)
// clang-format on

namespace game {

// Single: one effect applied with a chance; Multi: one effect picked by weight.
GAME_ENUM(FoodEffectMode, GAME_FOOD_EFFECT_MODE_NAMES, 2)
GAME_ENUM(FoodActionType, GAME_FOOD_ACTION_TYPE_NAMES, 7)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(FoodEffectMode)
GAME_ENUM_TRAITS(FoodActionType)
}  // namespace engine

namespace game {

class Animal;
class Human;

// What characters eat. The eater decides whether it eats; eating hides the food at once, and
// 2.5 s later the food runs its effect on the eater (a list of actions, applied with a chance or
// picked by weight) and removes itself. A special food made by mixing or transformation is
// recorded in the discovery book the first time.
class Item_Food : public Item {
public:
    using FoodEffectMode = game::FoodEffectMode;
    using ActionType = game::FoodActionType;
    struct ActionData {
        ActionType type = ActionType::None;
        StatusEffect statusEffect = StatusEffect::Burned;
        game::Emotion emotion = game::Emotion::VeryHappy;
        bool boolValue = false;
        std::string stringValue;
        float floatValue = 0;
        engine::Ref<engine::ParticleEffect> effectReference;
        engine::AssetName soundReference;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct FoodEffectData {
        std::vector<ActionData> actions;
        void VisitFields(engine::FieldVisitor& v);
    };

    FoodEffectMode foodEffectMode = FoodEffectMode::Single;
    FoodEffectData foodEffectData;
    // Percent.
    float foodEffectChance = 0;
    std::vector<FoodEffectData> foodEffectsData;
    std::vector<float> foodEffectChances;
    // The position of the food's entry in the special foods; -1 for an ordinary food.
    int specialFoodId = -1;
    // Run time.
    bool isConsuming = false;
    float totalEffectChance = 0;

    int SpecialFoodId() const { return specialFoodId; }
    void SetSpecialFoodId(int id) { specialFoodId = id; }

    virtual void Consumed(Human* eater, bool ignoreFoodEffect);
    virtual void Consumed(Animal* eater, bool ignoreFoodEffect);
    virtual void ApplyFoodEffect(const FoodEffectData& effect, Human* eater);
    virtual void ApplyFoodEffect(const FoodEffectData& effect, Animal* eater);
    virtual FoodEffectData PickFoodEffect();
    virtual void DiscoverSpecialFood();
    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;
    void OnMixUpItemComplete() override;
    void OnTransformationComplete() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Food"; }

private:
    template <class Eater>
    void Consume(Eater* eater, bool ignoreFoodEffect);
};

}  // namespace game
