#pragma once

// An animal that records what its care asks of production and experience, in the character
// fixture's scene, with the seams to the missing item kinds reset and the shared random seeded.

#include <type_traits>
#include <vector>

#include "characters/CharacterFixture.h"
#include "characters/animal/AnimalSeams.h"
#include "engine/core/Random.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"
#include "items/Item.h"
#include "items/Item_Food.h"

namespace animaltest {

class RecordingAnimal : public game::Animal_Cat {
public:
    std::vector<game::AnimalProduceTrigger> produced;
    std::vector<int> earned;
    void Produce(game::AnimalProduceTrigger trigger, bool animate) override {
        produced.push_back(trigger);
        Animal::Produce(trigger, animate);
    }
    void EarnExp(int exp) override {
        earned.push_back(exp);
        Animal::EarnExp(exp);
    }
};

class AnimalLifeTest : public charactertest::CharacterTest {
public:
    void SetUp() override {
        CharacterTest::SetUp();
        game::AnimalSeams::Reset();
        engine::Random::Shared().Seed(7);
        game::GameData::World.Cycle = game::TimeCycle::Day;
    }
    void TearDown() override {
        game::AnimalSeams::Reset();
        CharacterTest::TearDown();
    }

    static int Hearts() { return game::GameMoney::Amount(game::CurrencyType::Heart); }

    // A floating kitten with a mind bubble and short, fixed want timings.
    template <class T = RecordingAnimal>
    T& Kitten(engine::Vector3 at = {1000, 0, 0}) {
        T& kitten = MakeAnimal<T>({.position = at, .gravityScale = 0}, true, [](T& a) {
            engine::SceneObject& o = a.GetSceneObject();
            engine::SceneObject& dialog = Child("Mind", o);
            a.mindDialog = &dialog;
            a.mindIcon = &Child("Icon", dialog).AddComponent<engine::SpriteRenderer>();
            a.mindPoint = &Child("MindPoint", dialog);
            a.points.head = &Child("HeadPoint", o);
            a.points.body = &Child("BodyPoint", o);
            a.points.mouth = &Child("MouthPoint", o);
            a.points.ass = &Child("AssPoint", o);
            a.wants.wantCooldown = {5, 5};
            a.wants.wantDuration = {10, 10};
            a.wants.excrete.duration = {3, 3};
        });
        // Enabled by day, it has reacted to the day already.
        if constexpr (std::is_base_of_v<RecordingAnimal, T>) kitten.produced.clear();
        return kitten;
    }

    // A loose item of a type id in the area; type 1 is a food.
    game::Item& LooseItem(int typeId, engine::Vector3 at = {1000, 0, 0}) {
        game::Item& item =
            typeId == 1 ? static_cast<game::Item&>(MakeDraggable<game::Item_Food>(
                              Objects(), {.position = at, .gravityScale = 0}, "Food"))
                        : MakeDraggable<game::Item>(Objects(), {.position = at, .gravityScale = 0}, "Item");
        item.data.typeId = typeId;
        return item;
    }

    bool MindShown(const game::Animal& a) const { return a.mindDialog->ActiveSelf(); }
};

}  // namespace animaltest
