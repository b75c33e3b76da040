#include <gtest/gtest.h>

#include "GameDataFixtures.h"
#include "engine/core/Log.h"
#include "game-data/HumanConfig.h"

namespace game {
namespace {

class HumanLooks : public testing::Test {
protected:
    void SetUp() override {
        // Adults have two hair styles and three shoes, children one of each, babies none.
        content.Config("HumanConfig", R"({
            "style": {
                "adult": {"hairStyle": [{"topFrontPartImage": "hair_a0"}, {"topFrontPartImage": "hair_a1"}],
                          "mouth": [{"centerPartImage": "mouth_a0"}],
                          "skinColor": [{"color": [0.5, 0.4, 0.3, 1]}]},
                "child": {"hairStyle": [{"topFrontPartImage": "hair_c0"}]}},
            "costume": {
                "adult": {"shoe": [{}, {"leftPartImage": "shoe_a1"}, {}], "underwear": [{"topPartImage": "uw"}]},
                "child": {"shoe": [{"rightPartImage": "shoe_c0"}]}}
        })");
    }
    test::ContentDir content;
};

TEST_F(HumanLooks, ElementsComeFromTheAgeGroupsSet) {
    const auto& style = HumanConfig::Style();
    const auto& costume = HumanConfig::Costume();
    ASSERT_NE(style.GetHairStyle(0, 1), nullptr);
    EXPECT_EQ(style.GetHairStyle(0, 1)->TopFrontPartImage().Name(), "hair_a1");
    EXPECT_EQ(style.GetHairStyle(1, 0)->TopFrontPartImage().Name(), "hair_c0");
    EXPECT_EQ(style.GetHairStyle(0, 0)->BottomBackPartImage().Name(), "blank");
    EXPECT_EQ(style.GetMouth(0, 0)->CenterPartImage().Name(), "mouth_a0");
    EXPECT_EQ(style.GetSkinColor(0, 0)->Color(), engine::Color(0.5f, 0.4f, 0.3f, 1));
    EXPECT_EQ(costume.GetShoe(0, 1)->LeftPartImage().Name(), "shoe_a1");
    EXPECT_EQ(costume.GetShoe(1, 0)->RightPartImage().Name(), "shoe_c0");
    EXPECT_EQ(costume.GetUnderwear(0, 0)->TopPartImage().Name(), "uw");
    EXPECT_EQ(&HumanConfig::Style().Adult().HairStyle()[1], style.GetHairStyle(0, 1));
}

TEST_F(HumanLooks, CountsPerAgeAndPart) {
    const auto& style = HumanConfig::Style();
    const auto& costume = HumanConfig::Costume();
    struct Case {
        int age, part, style, costume;
    };
    const Case cases[] = {
        {0, 0, 2, 0},                 // hair styles / onesies
        {1, 0, 1, 0},  {2, 0, 0, 0},  // an empty list counts 0
        {0, 5, 0, 3},                 // noses / shoes
        {0, 6, 0, 1},                 // cheeks / underwear
        {0, 8, 1, 0},                 // mouths / no garment kind 8
        {0, 9, 0, 0},                 // no style kind 9
        {0, 7, 0, 0},                 // mustaches / no garment kind 7
        {0, -1, 0, 0}, {3, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << " " << c.part);
        EXPECT_EQ(style.GetCount(c.age, c.part), c.style);
        EXPECT_EQ(costume.GetCount(c.age, c.part), c.costume);
    }
}

TEST_F(HumanLooks, OutsideTheTablesGivesNothing) {
    const auto& style = HumanConfig::Style();
    const auto& costume = HumanConfig::Costume();
    engine::LogCapture log;
    // Another age group is no error: the lookup says none.
    EXPECT_EQ(style.GetHairStyle(3, 0), nullptr);
    EXPECT_EQ(style.GetEye(-1, 0), nullptr);
    EXPECT_EQ(costume.GetOnesie(3, 0), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // An empty list has nothing to give, and says so.
    EXPECT_EQ(style.GetBrow(2, 0), nullptr);
    EXPECT_EQ(costume.GetShoe(2, 1), nullptr);
    EXPECT_TRUE(log.Contains("CONFIG : HumanConfig.Style.brow has no position 0 (0 entries)"));
    EXPECT_TRUE(log.Contains("CONFIG : HumanConfig.Costume.shoe has no position 1 (0 entries)"));
}

// Position 0 is every list's fallback: a position outside a list that has entries gives the
// first entry, with a log line naming the list.
TEST_F(HumanLooks, APositionOutsideItsListFallsBackToTheFirst) {
    const auto& style = HumanConfig::Style();
    const auto& costume = HumanConfig::Costume();
    engine::LogCapture log;
    EXPECT_EQ(style.GetHairStyle(0, 2), &style.Adult().HairStyle()[0]);
    EXPECT_EQ(style.GetMouth(0, 7), &style.Adult().Mouth()[0]);
    EXPECT_EQ(costume.GetShoe(1, -1), &costume.Child().Shoe()[0]);
    EXPECT_EQ(costume.GetShoe(0, 3), &costume.Adult().Shoe()[0]);
    EXPECT_TRUE(log.Contains("CONFIG : HumanConfig.Style.hairStyle has no position 2 (2 entries)"));
    EXPECT_TRUE(log.Contains("CONFIG : HumanConfig.Style.mouth has no position 7 (1 entries)"));
    EXPECT_TRUE(log.Contains("CONFIG : HumanConfig.Costume.shoe has no position -1 (1 entries)"));
    EXPECT_TRUE(log.Contains("CONFIG : HumanConfig.Costume.shoe has no position 3 (3 entries)"));
}

}  // namespace
}  // namespace game
