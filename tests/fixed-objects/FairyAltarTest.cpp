// The fairy altar: two materials on its places summon the spirit of the first recipe they match,
// on either side, after a ceremony of 2 s (materials consumed), 1 s more ("summon" played) and
// 4 s more (the spirit on the idle spot); a first find is announced once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/FairyAltar.h"
#include "game-data/GameData.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "tests/fixed-objects/AltarsFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::ControlSpotMode;
using game::FairyAltar;
using game::IdleSpot;
using game::Item;
using game::ItemData;
using game::KeepSpot;
using game::SpiritData;

// Two materials and two spirits of the sample catalogue: the blue sky fairy (character 0) and the
// lamp fairy (character 2).
const ItemData kA(11, 0, 0, 40);
const ItemData kB(11, 0, 0, 41);
const ItemData kC(11, 0, 0, 42);
const SpiritData kBlue(1, 0, 0, 1);
const SpiritData kLamp(1, 0, 0, 3);
constexpr int kBlueId = 0;
constexpr int kLampId = 2;
// A fairy kind the catalogue has no template for.
const SpiritData kNoTemplate(1, 0, 0, 60);

constexpr Vector3 kLeft{900, -100, 0};
constexpr Vector3 kRight{1100, -100, 0};
constexpr Vector3 kSummonPlace{1000, -100, 0};
constexpr Vector3 kLying{700, -100, 0};

class FairyAltarTest : public altarstest::AltarTest {
public:
    void SetUp() override {
        AltarTest::SetUp();
        for (int id : {kBlueId, kLampId}) game::GameData::SpiritCharacters.at(static_cast<size_t>(id)).IsDiscovered = false;
    }

    // The altar with recipes A+B → blue fairy and A+A → lamp fairy, unless `recipes` says other.
    FairyAltar& MakeAltar(std::vector<FairyAltar::SummonData> recipes = {{kA, kB, kBlue}, {kA, kA, kLamp}},
                          bool withAnimator = true) {
        const auto place = [](KeepSpot& s, Parts&) {
            s.maxChildItem = 1;
            s.itemRule.maxSize = {300, 300};
        };
        left = &MakeSpotOf<KeepSpot>(kLeft, place, true, "Left");
        right = &MakeSpotOf<KeepSpot>(kRight, place, true, "Right");
        summonPlace = &MakeSpotOf<IdleSpot>(kSummonPlace, [](IdleSpot& s, Parts&) {
            s.maxChildObject = 2;
            s.spiritRule.maxSize = {300, 300};
            s.itemRule.maxSize = {300, 300};
        }, true, "SummonPlace");
        SceneObject& o = SceneObject::Create("FairyAltar", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition({1000, -150, 0});
        FairyAltar& a = o.AddComponent<FairyAltar>();
        if (withAnimator) {
            auto& anim = Child("Anim", o).AddComponent<engine::Animator>();
            anim.SetController("test/altar");
            a.animator = &anim;
        }
        a.idleSpot = summonPlace;
        a.keepSpotLeft = left;
        a.keepSpotRight = right;
        a.summonEffect = &Loop(Child("SummonEffect", o));
        a.summonCompleteEffect = &Loop(Child("SummonCompleteEffect", o));
        a.summonShotSound = {"Summon"};
        a.summonCompleteShotSound = {"SummonComplete"};
        a.summons = std::move(recipes);
        o.SetActive(true);
        altar = &a;
        return a;
    }

    Item& Lay(KeepSpot& place, const ItemData& kind) {
        Item& item = MakeKind(kLying, kind);
        place.AddChildItem(&item, true);
        return item;
    }

    game::Spirit* Summoned() const {
        return summonPlace->childSpirits.empty() ? nullptr : summonPlace->childSpirits.front().Get();
    }
    std::string State() const { return altar->animator->GetCurrentStateName(0); }
    std::string Modes() const {
        std::string modes;
        for (const game::ControlSpot* s : {static_cast<const game::ControlSpot*>(left),
                                            static_cast<const game::ControlSpot*>(right),
                                            static_cast<const game::ControlSpot*>(summonPlace)})
            modes += s->controlSpotMode == ControlSpotMode::Lock ? "L" : "N";
        return modes;
    }

    KeepSpot* left = nullptr;
    KeepSpot* right = nullptr;
    IdleSpot* summonPlace = nullptr;
    FairyAltar* altar = nullptr;
};

struct RecipeCase {
    const char* name;
    std::vector<FairyAltar::SummonData> recipes;
    ItemData onLeft;
    ItemData onRight;
    // The spirit summoned; an empty record: nothing starts.
    SpiritData result;
};

class FairyAltarRecipes : public FairyAltarTest, public testing::WithParamInterface<RecipeCase> {};

// Only both places together decide; the side does not matter, a recipe naming one material twice
// needs it on both, and the earlier of two matching recipes wins.
TEST_P(FairyAltarRecipes, TheFirstRecipeMatchedByBothPlacesDecidesTheSpirit) {
    const RecipeCase& c = GetParam();
    MakeAltar(c.recipes);
    Lay(*left, c.onLeft);
    EXPECT_FALSE(altar->IsSummoning()) << "one material starts nothing";
    Lay(*right, c.onRight);
    const bool starts = c.result.prefabId != 0;
    EXPECT_EQ(altar->IsSummoning(), starts);
    EXPECT_EQ(altar->CanSummon(), starts);
    RunFor(7.2f);
    game::Spirit* spirit = Summoned();
    if (!starts) {
        EXPECT_EQ(spirit, nullptr);
        EXPECT_EQ(left->ChildItems().size(), 1u) << "unmatched materials stay";
        EXPECT_EQ(right->ChildItems().size(), 1u);
        return;
    }
    ASSERT_NE(spirit, nullptr);
    EXPECT_TRUE(game::SameKind(spirit->data.GetSpiritData(), c.result));
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, FairyAltarRecipes,
    testing::Values(RecipeCase{"ALeftBRight", {{kA, kB, kBlue}}, kA, kB, kBlue},
                    RecipeCase{"BLeftARight", {{kA, kB, kBlue}}, kB, kA, kBlue},
                    RecipeCase{"TwiceAWithAAndB", {{kA, kA, kLamp}}, kA, kB, SpiritData()},
                    RecipeCase{"TwiceAWithTwoAs", {{kA, kB, kBlue}, {kA, kA, kLamp}}, kA, kA, kLamp},
                    RecipeCase{"NoRecipe", {{kA, kB, kBlue}}, kA, kC, SpiritData()},
                    RecipeCase{"EarlierRecipeFirst", {{kB, kA, kLamp}, {kA, kB, kBlue}}, kA, kB, kLamp}),
    spottest::ByName());

// The ceremony, counted from the second material: effect and sound and every place locked at once;
// the materials gone at 2 s; "summon" at 3 s; the spirit grown onto the idle spot at 7 s, the
// places open again, the completion effect and sound, the first find announced once.
TEST_F(FairyAltarTest, TheCeremonyConsumesAtTwoSecondsAnimatesAtThreeAndSummonsAtSeven) {
    MakeAltar();
    Item& a = Lay(*left, kA);
    Item& b = Lay(*right, kB);
    EXPECT_EQ(Modes(), "LLL");
    EXPECT_TRUE(altar->summonEffect->IsPlaying());
    EXPECT_EQ(Heard("Summon"), 1);
    RunFor(1.9f);
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(a.IsRemoving());
    RunFor(0.2f);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(a.IsRemoving());
    EXPECT_TRUE(b.IsRemoving());
    EXPECT_NE(State(), "summon");
    RunFor(0.8f);
    EXPECT_NE(State(), "summon");
    RunFor(0.2f);
    EXPECT_EQ(State(), "summon");
    RunFor(3.8f);
    EXPECT_EQ(Summoned(), nullptr);
    EXPECT_TRUE(altar->IsSummoning());
    EXPECT_EQ(notices->heard, 0);
    RunFor(0.2f);
    game::Spirit* spirit = Summoned();
    ASSERT_NE(spirit, nullptr);
    EXPECT_EQ(spirit->CurrentState(), game::SpiritState::Idle);
    EXPECT_FALSE(altar->IsSummoning());
    EXPECT_EQ(Modes(), "NNN");
    EXPECT_TRUE(altar->summonCompleteEffect->IsPlaying());
    EXPECT_EQ(Heard("SummonComplete"), 1);
    EXPECT_TRUE(game::GameData::SpiritCharacters[kBlueId].IsDiscovered);
    EXPECT_EQ(notices->heard, 1);
    EXPECT_TRUE(DiscoveryPending()) << "the dialog opens two seconds later";
    RunFor(1.0f);
    EXPECT_GT(spirit->GetTransform().GetLocalScale().y, 0.9f);
    RunFor(1.1f);
    EXPECT_FALSE(DiscoveryPending());

    // A second summoning of the same kind announces nothing.
    Lay(*left, kA);
    Lay(*right, kB);
    RunFor(7.2f);
    ASSERT_EQ(summonPlace->childSpirits.size(), 1u) << "the first spirit was let go when it began";
    EXPECT_NE(Summoned(), spirit);
    EXPECT_FALSE(spirit->IsHasParent());
    EXPECT_EQ(notices->heard, 1);
    EXPECT_FALSE(DiscoveryPending());
}

// Whatever rests on the idle spot when a summoning starts is let go before the places lock.
TEST_F(FairyAltarTest, TheIdleSpotIsClearedWhenASummoningStarts) {
    MakeAltar();
    Item& resting = MakeKind(kLying, kC, "Resting");
    summonPlace->AddChildItem(&resting, false);
    ASSERT_EQ(summonPlace->childItems.size(), 1u);
    Lay(*left, kA);
    Lay(*right, kB);
    EXPECT_TRUE(summonPlace->childObjects.empty());
    EXPECT_FALSE(resting.IsHasParent());
    EXPECT_EQ(Modes(), "LLL");
    RunFor(7.2f);
    EXPECT_EQ(summonPlace->childSpirits.size(), 1u);
}

// A recipe whose spirit has no template: said once in the log naming the altar and the field;
// nothing is locked, nothing consumed, the altar stays free for another recipe.
TEST_F(FairyAltarTest, ARecipeWithoutSpiritTemplateStartsNothingAndConsumesNothing) {
    MakeAltar({{kA, kB, kNoTemplate}, {kA, kC, kBlue}});
    Item& a = Lay(*left, kA);
    Item& b = Lay(*right, kB);
    EXPECT_FALSE(altar->IsSummoning());
    EXPECT_EQ(Modes(), "NNN");
    EXPECT_TRUE(log.Contains("FairyAltar : \"FairyAltar\" summons[0].resultData"));
    EXPECT_EQ(Heard("Summon"), 0);
    RunFor(7.2f);
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(a.IsRemoving());
    EXPECT_FALSE(b.IsRemoving());
    EXPECT_EQ(Summoned(), nullptr);

    right->RemoveChildItem(&b, false);
    Lay(*right, kC);
    EXPECT_TRUE(altar->IsSummoning());
    RunFor(7.2f);
    EXPECT_NE(Summoned(), nullptr);
}

// A kind found before arrives without notice or dialog.
TEST_F(FairyAltarTest, AKindAlreadyDiscoveredArrivesWithoutAnnouncement) {
    game::GameData::SpiritCharacters[kBlueId].IsDiscovered = true;
    MakeAltar();
    Lay(*left, kA);
    Lay(*right, kB);
    RunFor(7.2f);
    EXPECT_NE(Summoned(), nullptr);
    EXPECT_EQ(notices->heard, 0);
    EXPECT_FALSE(DiscoveryPending());
}

// Without its animator (or any required reference) the altar is inert.
TEST_F(FairyAltarTest, AnAltarMissingAReferenceIsInert) {
    MakeAltar({{kA, kB, kBlue}}, false);
    EXPECT_FALSE(altar->IsReady());
    Lay(*left, kA);
    Lay(*right, kB);
    EXPECT_FALSE(altar->IsSummoning());
    RunFor(7.2f);
    EXPECT_EQ(Summoned(), nullptr);
}

}  // namespace
