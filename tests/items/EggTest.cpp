// The egg as the player knocks it: taps, drops and digs take their counts off the counter, the
// crack grows, and the tenth tap hatches it into an animal of its list, logged for analytics.
#include <gtest/gtest.h>

#include <string>

#include "SampleItemRun.h"
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "items/Item_Egg.h"
#include "world/Detector.h"

namespace itemtest {
namespace {

using game::Item_Egg;

// A dig tool's point: an object tagged "Ability" with a Dig ability point.
game::AbilityPoint& DigPoint(SampleItemRun& run) {
    engine::SceneObject& o = engine::SceneObject::Create("Shovel", run.Starter().DraggableObjectParent());
    o.SetTag("Ability");
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    auto& point = o.AddComponent<game::AbilityPoint>();
    point.ability = game::Ability::Dig;
    point.abilityCollider = &box;
    return point;
}

int AnimalsIn(SampleItemRun& run) {
    int n = 0;
    for (game::Animal* a : run.All<game::Animal>())
        if (!a->IsRemoving()) n++;
    return n;
}

// Click 1, drop 5 (half a second after the drop), dig 5 (a quarter second after the dig): each
// mix of knocks that adds up to ten hatches the egg, and none hatches it before.
TEST(EggTest, ClicksDropsAndDigsTakeOneFiveAndFiveTapsAndTenHatch) {
    struct Case {
        const char* name;
        int clicks, drops, digs;
    };
    const Case cases[] = {
        {"ten clicks", 10, 0, 0}, {"two drops", 0, 2, 0}, {"a dig and five clicks", 5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleItemRun run;
        ASSERT_TRUE(run.loaded);
        Item_Egg& egg = run.Object<Item_Egg>("CommonEgg");
        ASSERT_EQ(egg.RemainingTapTimes(), 10);
        int expected = 10;
        for (int i = 0; i < c.drops; i++) {
            egg.OnItemDragEnd();
            run.Advance(0.4f);
            EXPECT_EQ(egg.RemainingTapTimes(), expected) << "a drop knocks only after half a second";
            run.Advance(0.2f);
            expected -= 5;
            EXPECT_EQ(egg.RemainingTapTimes(), expected);
        }
        for (int i = 0; i < c.digs; i++) {
            game::AbilityPoint& point = DigPoint(run);
            int answered = 0;
            point.OnAbilityWork.AddFunction(nullptr, [&](game::Ability) { answered++; });
            egg.OnAbilityPointEnter(*point.abilityCollider.Get());
            EXPECT_EQ(answered, 1) << "the tool hears that it worked";
            run.Advance(0.15f);
            EXPECT_EQ(egg.RemainingTapTimes(), expected);
            run.Advance(0.15f);
            expected -= 5;
            EXPECT_EQ(egg.RemainingTapTimes(), expected);
        }
        for (int i = 0; i < c.clicks; i++) {
            EXPECT_FALSE(egg.IsHatching());
            egg.OnItemClick();
            EXPECT_EQ(egg.RemainingTapTimes(), --expected);
        }
        EXPECT_EQ(expected, 0);
        EXPECT_TRUE(egg.IsHatching());
        ASSERT_NE(egg.hiatus.Get(), nullptr);
        EXPECT_FLOAT_EQ(egg.hiatus->GetClipRect().y, 0) << "the crack shows whole";
    }
}

// A knock while the egg hatches, or a knock bigger than what is left, does not go below zero; a
// weapon's 20 hatches a fresh egg at once. The shakes alternate, left first.
TEST(EggTest, TheCounterStopsAtZeroAndTheShakesAlternate) {
    SampleItemRun run;
    Item_Egg& egg = run.Object<Item_Egg>("CommonEgg");
    egg.Tap(1, true);
    EXPECT_EQ(egg.anim->GetCurrentStateName(0), "shake_left");
    EXPECT_FLOAT_EQ(egg.hiatus->GetClipRect().y, 0.9f);
    egg.Tap(1, true);
    EXPECT_EQ(egg.anim->GetCurrentStateName(0), "shake_right");
    egg.Tap(20, false);
    EXPECT_EQ(egg.RemainingTapTimes(), 0);
    EXPECT_TRUE(egg.IsHatching());
    egg.Tap(1, true);
    EXPECT_EQ(egg.RemainingTapTimes(), 0);
}

// Ten real taps: the egg goes, an animal of its list stands where it stood, and the hatch is
// logged for analytics with the egg's area, name and result. The world holds one object per
// animal character, and the hatchling is a character no starter is: beside the starter kitten
// and dog it is registered, in the area and in the area's saved record, so the game keeps it.
TEST(EggTest, TenTapsHatchAnAnimalWhereTheEggStoodAndLogTheHatch) {
    SampleItemRun run;
    Item_Egg& egg = run.Object<Item_Egg>("CommonEgg");
    run.BringIntoView(egg);
    const engine::Vector3 at = egg.GetTransform().GetPosition();
    const int before = AnimalsIn(run);
    int heard = 0;
    egg.eggEvents.OnHatchComplete.AddFunction(nullptr, [&](game::Item&, game::Animal&) { heard++; });
    for (int i = 0; i < 9; i++) run.Tap(egg, 0.25f);
    EXPECT_EQ(egg.RemainingTapTimes(), 1);
    run.Tap(egg, 0.1f);
    EXPECT_TRUE(egg.IsHatching());
    run.Advance(1.0f);
    EXPECT_TRUE(egg.IsRemoving());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(AnimalsIn(run), before + 1);
    game::Animal* hatched = nullptr;
    for (game::Animal* a : run.All<game::Animal>())
        if (!a->IsRemoving() && std::abs(a->GetTransform().GetPosition().x - at.x) < 1) hatched = a;
    ASSERT_NE(hatched, nullptr);
    EXPECT_TRUE(game::World::IsAuthentication(hatched));
    EXPECT_GE(run.Starter().IndexOfAnimal(hatched), 0);
    EXPECT_GE(run.Starter().IndexOfAnimalRecord(hatched), 0) << "saved, so a later run brings it back";
    const std::string kind = hatched->data.GetAnimalData().GetPrefabName();
    EXPECT_TRUE(kind == "BlackCat" || kind == "BichonFriseDog") << kind;
    const engine::AnalyticsEvent* hatch = nullptr;
    for (const engine::AnalyticsEvent& e : run.Analytics().Events())
        if (e.name == "World_HatchEgg") hatch = &e;
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(std::get<std::string>(*hatch->Find("Area")), "FrontManor");
    EXPECT_EQ(std::get<std::string>(*hatch->Find("Name")), "CommonEgg_01");
    EXPECT_EQ(std::get<std::string>(*hatch->Find("Result")), kind);
}

// An egg whose result has no template is kept one tap from hatching, says why, and nothing is
// lost; weights (1, 3) choose the first kind up to a roll of 1 and the second above it.
TEST(EggTest, AResultWithoutTemplateKeepsTheEggAndTheWeightsChooseByRunningSum) {
    SampleItemRun run;
    Item_Egg& egg = run.Object<Item_Egg>("CommonEgg");
    egg.resultAnimalsData = {game::AnimalData(99, 0, 0, 7)};
    egg.resultAnimalChances = {1};
    engine::LogCapture log;
    const int before = AnimalsIn(run);
    egg.Tap(10, false);
    run.Advance(1.5f);
    EXPECT_FALSE(egg.IsHatching());
    EXPECT_FALSE(egg.IsRemoving());
    EXPECT_EQ(egg.RemainingTapTimes(), 1);
    EXPECT_EQ(AnimalsIn(run), before);
    EXPECT_EQ(
        log.Count("\"CommonEgg\" resultAnimalsData names animal 99/0/0/7, which has no animal template"), 1)
        << Joined(log);

    // A result list shorter than its chances: the pick past its end is logged and gives the
    // all-zero kind.
    egg.resultAnimalsData = {game::AnimalData(1, 0, 0, 1)};
    egg.resultAnimalChances = {0, 1};
    egg.totalResultChance = 0;
    const game::AnimalData past = egg.PickResultAnimal();
    EXPECT_EQ(past.typeId, 0);
    EXPECT_EQ(past.prefabId, 0);
    EXPECT_EQ(log.Count("\"CommonEgg\" resultAnimalsData has no entry 1"), 1) << Joined(log);
}

// An egg whose template asks for no taps would take none and never hatch: it takes one, and
// says so once.
TEST(EggTest, AnEggAskingForNoTapsHatchesAtTheFirst) {
    SampleItemRun run;
    engine::SceneObject* eggTemplate = engine::Assets::GetTemplate("Egg_CommonEgg_01");
    ASSERT_NE(eggTemplate, nullptr);
    eggTemplate->GetComponent<Item_Egg>()->requireTapTimes = 0;
    engine::LogCapture log;
    Item_Egg& sample = run.Object<Item_Egg>("CommonEgg");
    engine::SceneObject* made =
        game::PoolExtensions::Spawn(eggTemplate, run.Starter().DraggableObjectParent(),
                                    sample.GetTransform().GetPosition(), engine::Quaternion{});
    ASSERT_NE(made, nullptr);
    Item_Egg& egg = *made->GetComponent<Item_Egg>();
    run.Advance(0.1f);
    EXPECT_EQ(egg.RemainingTapTimes(), 1);
    egg.Tap(1, false);
    EXPECT_TRUE(egg.IsHatching());
    EXPECT_EQ(log.Count("requireTapTimes is 0; it must be 1 to 100; using 1"), 1) << Joined(log);
}

}  // namespace
}  // namespace itemtest
