// The sand pile and the stone: each touch of the right tool's working point hits the mine half a
// second later, Full to Half to Idle; the empty mine gives one find, drawn by weight, into its
// unlocked keep spot and fills again after a random time, removing a find nobody took.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "fixed-objects/Mine.h"
#include "spots/KeepSpot.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Ability;
using game::Item;
using game::KeepSpot;
using game::Mine;
using game::MineSand;
using game::MineStone;

namespace {

const game::ItemData kApple(1, 0, 0, 7);
const game::ItemData kApplePie(1, 0, 0, 65);
constexpr Vector3 kAt{1000, -150, 0};

class MineTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Dig"}, 0.3f);
        engine::Random::Shared().Seed(33);
    }

    // A mine of kind T at kAt: its detector, a keep spot 40 above, the two looks, finds apple
    // (weight 3) and apple pie (weight 1), a refill after 5 to 8 s; `prepare` runs before it
    // wakes.
    template <class T>
    T& MakeMine(const std::function<void(T&)>& prepare = {}) {
        spot = &MakeSpotOf<KeepSpot>(kAt + Vector3{0, 40, 0});
        SceneObject& o = SceneObject::Create("Mine", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        SceneObject& det = Child("Detector", o);
        auto& box = det.AddComponent<engine::BoxCollider2D>();
        box.SetSize({150, 100});
        box.SetTrigger(true);
        auto& detector = det.AddComponent<game::Detector>();
        detector.detectorCollider = &box;
        T& m = o.AddComponent<T>();
        m.detector = &detector;
        m.keepSpot = spot;
        m.fullObject = &Child("Full", o);
        m.halfObject = &Child("Half", o);
        m.resultItemsData = {kApple, kApplePie};
        m.resultItemChances = {3, 1};
        m.spawnCooldown = {5, 8};
        m.digShotEffect = &Loop(Child("DigEffect", o));
        m.digShotSound = {"Dig"};
        if (prepare) prepare(m);
        o.SetActive(true);
        return m;
    }
    // A tool's working point of the given ability, tagged "Ability".
    engine::Collider2D& Tip(Ability ability) {
        SceneObject& o = SceneObject::Create("Tip", &Objects());
        o.SetTag("Ability");
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        auto& point = o.AddComponent<game::AbilityPoint>();
        point.ability = ability;
        point.abilityCollider = &box;
        point.OnAbilityWork.AddFunction(nullptr, [this](Ability) { worked++; });
        return box;
    }
    Item* Find() const {
        for (const auto& i : spot->ChildItems())
            if (i) return i.Get();
        return nullptr;
    }
    static std::string Look(const Mine& m) {
        const bool full = m.fullObject->ActiveSelf(), half = m.halfObject->ActiveSelf();
        const bool detecting = m.detector->GetSceneObject().ActiveSelf();
        return std::string(full ? "full" : "") + (half ? "half" : "") + (!full && !half ? "empty" : "") +
               (detecting ? "+detector" : "");
    }

    KeepSpot* spot = nullptr;
    int worked = 0;
};

// Two touches: each hit lands half a second after its touch; the empty mine's find lies in the
// unlocked spot, grown from nothing; a third touch on the empty mine is ignored at once.
TEST_F(MineTest, EachTouchHitsHalfASecondLaterAndTheSecondGivesAFind) {
    MineSand& m = MakeMine<MineSand>();
    EXPECT_EQ(m.GetMineState(), Mine::MineState::Full);
    EXPECT_EQ(Look(m), "full+detector");
    EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Lock);
    engine::Collider2D& shovel = Tip(Ability::Dig);

    m.OnDetectorEnter(shovel);
    EXPECT_EQ(worked, 1) << "the tool answers at once";
    RunFor(0.2f);
    m.OnDetectorEnter(shovel);
    RunFor(0.26f);
    EXPECT_EQ(m.GetMineState(), Mine::MineState::Full) << "not before half a second";
    RunFor(0.06f);
    EXPECT_EQ(m.GetMineState(), Mine::MineState::Half);
    EXPECT_EQ(Look(m), "half+detector");
    EXPECT_EQ(Heard("Dig"), 1);
    RunFor(0.2f);
    EXPECT_EQ(m.GetMineState(), Mine::MineState::Idle);
    EXPECT_EQ(Look(m), "empty");
    EXPECT_EQ(Heard("Dig"), 2);
    EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Normal);
    Item* find = Find();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->CurrentState(), game::ItemState::Keep);
    RunFor(1);
    EXPECT_NEAR(find->GetTransform().GetLocalScale().y, 1, 1e-3) << "grown back to its own scale";

    m.OnDetectorEnter(shovel);
    EXPECT_EQ(worked, 2) << "an empty mine does not answer the tool";
    RunFor(1);
    EXPECT_EQ(Heard("Dig"), 2);
    EXPECT_EQ(spot->ChildItems().size(), 1u);
}

// The sand pile takes the digging tool only, the stone the mining tool only; the hit effect plays
// at the find's place for sand and at the stone itself.
TEST_F(MineTest, EachMineTakesItsOwnTool) {
    struct Case {
        const char* name;
        bool stone;
        Ability tool;
        bool hits;
    };
    const Case cases[] = {
        {"sand, shovel", false, Ability::Dig, true},
        {"sand, hammer", false, Ability::Mine, false},
        {"stone, hammer", true, Ability::Mine, true},
        {"stone, shovel", true, Ability::Dig, false},
        {"sand, soap", false, Ability::Soap, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mine& m = c.stone ? static_cast<Mine&>(MakeMine<MineStone>()) : MakeMine<MineSand>();
        const size_t shotsBefore = Shots().size();
        m.OnDetectorEnter(Tip(c.tool));
        RunFor(0.55f);
        EXPECT_EQ(m.GetMineState(), c.hits ? Mine::MineState::Half : Mine::MineState::Full);
        if (c.hits) {
            ASSERT_EQ(Shots().size(), shotsBefore + 1);
            const float y = Shots().back()->GetTransform().GetPosition().y;
            EXPECT_NEAR(y, c.stone ? kAt.y : spot->GetChildParent()->GetPosition().y, 1e-3);
        }
        m.GetSceneObject().SetActive(false);
        spot->GetSceneObject().SetActive(false);
    }
}

// Weights 3 and 1: the first find about three times in four; the sum is taken once and kept.
TEST_F(MineTest, FindsFollowTheirWeights) {
    MineSand& m = MakeMine<MineSand>();
    int apples = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; i++) apples += m.PickResult().prefabId == 7 ? 1 : 0;
    EXPECT_NEAR(apples / static_cast<double>(kDraws), 0.75, 0.03);
    EXPECT_EQ(m.TotalChance(), 4);
    m.resultItemChances = {1, 1};
    m.PickResult();
    EXPECT_EQ(m.TotalChance(), 4) << "kept from the first draw";
}

// The empty mine fills again between 5 and 8 s later (real time), locking its spot and removing a
// find nobody took; without autoRespawn it stays empty.
TEST_F(MineTest, TheEmptyMineRefillsAndRemovesAnUntakenFind) {
    for (bool respawn : {true, false}) {
        SCOPED_TRACE(respawn ? "autoRespawn" : "no autoRespawn");
        MineStone& m = MakeMine<MineStone>([respawn](MineStone& s) { s.autoRespawn = respawn; });
        m.Dig();
        m.Dig();
        Item* find = Find();
        ASSERT_NE(find, nullptr);
        RunFor(4.9f);
        EXPECT_EQ(m.GetMineState(), Mine::MineState::Idle);
        RunFor(3.2f);
        if (respawn) {
            EXPECT_EQ(m.GetMineState(), Mine::MineState::Full);
            EXPECT_EQ(Look(m), "full+detector");
            EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Lock);
            EXPECT_TRUE(find->IsRemoving() || !find->GetSceneObject().ActiveInHierarchy());
            EXPECT_EQ(Find(), nullptr);
        } else {
            EXPECT_EQ(m.GetMineState(), Mine::MineState::Idle);
            EXPECT_EQ(Find(), find);
        }
        m.GetSceneObject().SetActive(false);
        spot->GetSceneObject().SetActive(false);
    }
}

// Bad content: a draw past the finds (more chances than finds) or a find without a template is
// named with the mine and the field, yields nothing and the mine still refills. A mine missing a
// reference stays as placed.
TEST_F(MineTest, AFindWithoutATemplateYieldsNothingAndTheMineStillRefills) {
    struct Case {
        const char* name;
        std::vector<game::ItemData> finds;
        std::vector<float> chances;
        const char* line;
    };
    const Case cases[] = {
        {"more chances than finds", {kApple}, {0, 1}, "BadPile\" resultItemChances draws find 1 but resultItemsData has 1"},
        {"unknown item", {game::ItemData(1, 0, 0, 311)}, {1}, "BadPile\" resultItemsData[0] names item 1/0/0/311"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MineSand& m = MakeMine<MineSand>([&c](MineSand& s) {
            s.GetSceneObject().SetName("BadPile");
            s.resultItemsData = c.finds;
            s.resultItemChances = c.chances;
        });
        m.Dig();
        m.Dig();
        EXPECT_EQ(Find(), nullptr);
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Normal);
        RunFor(8.1f);
        EXPECT_EQ(m.GetMineState(), Mine::MineState::Full);
        m.GetSceneObject().SetActive(false);
        spot->GetSceneObject().SetActive(false);
    }

    MineSand& inert = MakeMine<MineSand>([](MineSand& s) { s.halfObject = nullptr; });
    EXPECT_FALSE(inert.isInitialized);
    inert.Dig();
    EXPECT_EQ(inert.GetMineState(), Mine::MineState::Idle);
    EXPECT_TRUE(inert.fullObject->ActiveSelf()) << "left as placed";
}

}  // namespace
