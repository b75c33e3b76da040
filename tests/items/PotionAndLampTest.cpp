// The pots act on the characters around them, each by its own chance; the spirit lamp calls each
// of its kinds once until one leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SampleItemRun.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "items/Item_Potion.h"
#include "items/Item_SpiritLamp.h"
#include "ui/DiscoveriesDialog.h"

namespace itemtest {
namespace {

using game::Animal;
using game::Human;
using game::Item_PoisonPot;
using game::Item_RecoveryGrassPot;
using game::Item_SpiritLamp;

// The starter area's duchess, kitten and dog stand around the pot; `far` of them stays away.
struct Crowd {
    Human* duchess;
    Animal* kitten;
    Animal* dog;
};
Crowd Gather(SampleItemRun& run, game::DraggableObject& pot, bool dogFar = false) {
    Crowd c{&run.Object<Human>("Duchess"), nullptr, nullptr};
    for (Animal* a : run.All<Animal>()) {
        const std::string kind = a->data.GetAnimalData().GetPrefabName();
        if (kind == "WhiteCat" && !c.kitten) c.kitten = a;
        if (kind == "ShibaDog" && !c.dog) c.dog = a;
    }
    EXPECT_NE(c.kitten, nullptr);
    EXPECT_NE(c.dog, nullptr);
    const engine::Vector3 at = pot.GetTransform().GetPosition();
    auto place = [&](game::DraggableObject& d, float dx) {
        const engine::Vector3 p = d.GetTransform().GetPosition();
        d.GetTransform().SetPosition({at.x + dx, p.y, p.z});
    };
    place(*c.duchess, -60);
    place(*c.kitten, 60);
    place(*c.dog, dogFar ? 900 : 100);
    run.Advance(0.1f);
    return c;
}

// Chance 100 poisons every human and animal in reach, chance 0 none (they are shocked instead);
// a character out of reach is untouched either way.
TEST(PotionTest, ThePoisonPotPoisonsEachCharacterInReachByItsChance) {
    for (float chance : {100.0f, 0.0f}) {
        SCOPED_TRACE(chance);
        SampleItemRun run;
        Item_PoisonPot& pot = run.Object<Item_PoisonPot>("PoisonPot");
        run.BringIntoView(pot);
        const Crowd c = Gather(run, pot, true);
        pot.poisonedChance = chance;
        run.Tap(pot, 0.2f);
        EXPECT_TRUE(pot.IsSpreading());
        run.Advance(0.4f);
        const bool hit = chance > 0;
        EXPECT_EQ(c.duchess->IsPoisonedStatus(), hit);
        EXPECT_EQ(c.kitten->IsPoisonedStatus(), hit);
        EXPECT_FALSE(c.dog->IsPoisonedStatus()) << "out of reach";
        if (!hit) {
            EXPECT_EQ(c.duchess->faceAnim->GetCurrentStateName(0), "shock");
        }
        // The pot rests for its spread duration, then can be used again.
        EXPECT_TRUE(pot.IsSpreading()) << "resting after the spread";
        run.Advance(1.5f);
        EXPECT_FALSE(pot.IsSpreading());
    }
}

// With chance 50 each character draws on its own: over a few seeds both outcomes occur.
TEST(PotionTest, WithHalfAChanceEachCharacterDrawsOnItsOwn) {
    std::set<std::pair<bool, bool>> outcomes;
    for (uint64_t seed = 1; seed <= 12; seed++) {
        SampleItemRun run;
        Item_PoisonPot& pot = run.Object<Item_PoisonPot>("PoisonPot");
        const Crowd c = Gather(run, pot);
        engine::Random::Shared().Seed(seed);
        pot.SpreadPoision(false);
        run.Advance(0.6f);
        outcomes.insert({c.duchess->IsPoisonedStatus(), c.kitten->IsPoisonedStatus()});
    }
    EXPECT_GE(outcomes.size(), 3u) << "the duchess and the kitten do not share one draw";
}

// The recovery pot heals animals only: a sick duchess beside it stays sick. Held in a hand the
// pot does nothing on a tap.
TEST(PotionTest, TheRecoveryPotLeavesHumansAloneAndAHeldPotDoesNothing) {
    SampleItemRun run;
    Item_RecoveryGrassPot& pot = run.Object<Item_RecoveryGrassPot>("RecoveryPot");
    const Crowd c = Gather(run, pot);
    c.duchess->SetSickStatus(true);
    pot.OnItemClick();
    run.Advance(0.6f);
    EXPECT_TRUE(c.duchess->IsSickStatus());
    run.Advance(1.5f);

    pot.currentState = game::ItemState::Hold;
    pot.OnItemClick();
    EXPECT_FALSE(pot.IsSpreading());
    pot.currentState = game::ItemState::Keep;
    pot.OnItemClick();
    EXPECT_TRUE(pot.IsSpreading());
}

std::string KindOf(const game::Spirit& s) {
    const game::SpiritData k = s.data.GetSpiritData();
    return std::to_string(k.typeId) + "/" + std::to_string(k.prefabId);
}

// Three kinds give three different spirits on three taps, each after the lamp's delay; then taps
// do nothing until one of them leaves, whose kind comes back next. Two taps within the delay give
// one spirit.
TEST(SpiritLampTest, ThreeKindsGiveThreeDifferentSpiritsThenWaitUntilOneLeaves) {
    SampleItemRun run;
    Item_SpiritLamp& lamp = run.Object<Item_SpiritLamp>("FairyLamp");
    run.BringIntoView(lamp);
    run.Tap(lamp, 0.3f);
    lamp.OnItemClick();
    run.Advance(0.5f);
    EXPECT_EQ(lamp.SummonedCount(), 0u);
    run.Advance(0.3f);
    EXPECT_EQ(lamp.SummonedCount(), 1u) << "one spirit for two clicks within the delay";
    // What comes out appears on the lamp; a spirit that stays there would take the next tap.
    const auto clearTheLamp = [&lamp] {
        float x = lamp.GetTransform().GetPosition().x + 200;
        for (const auto& s : lamp.summonedSpirits) {
            const engine::Vector3 at = s->GetTransform().GetPosition();
            s->GetTransform().SetPosition({x, at.y, at.z});
            x += 100;
        }
    };
    for (int i = 0; i < 2; i++) {
        clearTheLamp();
        run.Tap(lamp);
    }
    ASSERT_EQ(lamp.SummonedCount(), 3u);
    std::set<std::string> kinds;
    for (const auto& s : lamp.summonedSpirits) kinds.insert(KindOf(*s.Get()));
    EXPECT_EQ(kinds.size(), 3u);
    // A free lamp fairy climbs away and leaves on its own; held still, only the spirit this test
    // takes away leaves.
    for (const auto& s : lamp.summonedSpirits) s->LockMode();

    clearTheLamp();
    run.Tap(lamp, 0.2f);
    EXPECT_FALSE(lamp.IsSummoning()) << "every kind is out";
    run.Advance(1.0f);
    game::Spirit* leaving = lamp.summonedSpirits[1].Get();
    const std::string freed = KindOf(*leaving);
    leaving->Remove();
    EXPECT_EQ(lamp.SummonedCount(), 2u);
    lamp.OnItemClick();
    run.Advance(1.05f);
    ASSERT_EQ(lamp.SummonedCount(), 3u);
    EXPECT_EQ(KindOf(*lamp.summonedSpirits[2].Get()), freed);

    // The lamp removed: its spirits stay in the world.
    game::Spirit* stays = lamp.summonedSpirits[0].Get();
    lamp.Remove();
    EXPECT_EQ(lamp.SummonedCount(), 0u);
    EXPECT_FALSE(stays->IsRemoving());
}

// The first lamp fairy is announced by the discoveries dialog with a copy of it on show. The copy
// is held still in its preview pose: it neither flies off out of the dialog nor can be dragged.
TEST(SpiritLampTest, TheDiscoveryDialogShowsTheNewFairyHeldStill) {
    SampleItemRun run;
    Item_SpiritLamp& lamp = run.Object<Item_SpiritLamp>("FairyLamp");
    run.BringIntoView(lamp);
    game::DiscoveriesDialog* dialog = game::GameManager::GetPlayScreen()->DiscoveriesDialog();
    ASSERT_NE(dialog, nullptr);
    engine::SceneObject* point = dialog->displayPoint.Get();
    ASSERT_NE(point, nullptr);
    game::Spirit* shown = nullptr;
    for (int tap = 0; tap < 3 && !shown; tap++) {
        for (const auto& s : lamp.summonedSpirits) {
            const engine::Vector3 at = s->GetTransform().GetPosition();
            s->GetTransform().SetPosition({at.x + 300, at.y, at.z});
        }
        run.Tap(lamp, 3.5f);
        if (point->GetTransform().ChildCount() > 0)
            shown = point->GetTransform().GetChild(0)->GetSceneObject().GetComponent<game::Spirit>();
    }
    ASSERT_NE(shown, nullptr) << "a spirit on show in the dialog";
    const engine::Vector3 at = shown->GetTransform().GetPosition();
    run.Advance(1.0f);
    EXPECT_EQ(shown->draggableMode, game::DraggableMode::Lock);
    EXPECT_EQ(shown->currentState, game::SpiritState::Preview);
    EXPECT_NEAR(shown->GetTransform().GetPosition().y, at.y, 0.5f) << "it stays where the dialog shows it";
}

// A list that names one kind twice brings out only the kinds it lists: with the fairy and the
// ghost out, the third tap calls nobody.
TEST(SpiritLampTest, AListThatRepeatsAKindBringsOutOnlyTheKindsItLists) {
    SampleItemRun run;
    Item_SpiritLamp& lamp = run.Object<Item_SpiritLamp>("FairyLamp");
    const game::SpiritData fairy = lamp.resultSpiritsData[0];
    lamp.resultSpiritsData = {fairy, fairy, game::SpiritData{}};
    for (int i = 0; i < 3; i++) {
        lamp.Summon(false);
        run.Advance(1.1f);
    }
    ASSERT_EQ(lamp.SummonedCount(), 2u);
    std::set<std::string> kinds;
    for (const auto& s : lamp.summonedSpirits) kinds.insert(KindOf(*s.Get()));
    EXPECT_EQ(kinds, (std::set<std::string>{
                         "0/0", std::to_string(fairy.typeId) + "/" + std::to_string(fairy.prefabId)}));
    EXPECT_FALSE(lamp.IsSummoning());
}

}  // namespace
}  // namespace itemtest
