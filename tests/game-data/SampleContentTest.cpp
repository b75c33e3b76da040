/*
 * Runs the configuration loading, the content checks and several lookups against the game's own
 * content, then runs the checks again on copies with one file replaced or removed. The fixture
 * points the content root at the real directory, while the later tests write to a ContentDir of
 * their own. Loaded configurations are held between reads, so a change of root goes together with
 * UnloadConfigs. Problems are seen in two ways: the running count in ContentErrors and the lines
 * caught by a LogCapture.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameDataFixtures.h"
#include "engine/content/ContentRead.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/GameDataChecks.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace game {
namespace {

// The game's own configuration set, read as the game reads it.
class SampleContent : public testing::Test {
protected:
    // The old root is saved in the initializer list, before the body replaces it. Unloading
    // afterwards drops what an earlier test may have loaded from another root, so the first access
    // reads the game's files.
    SampleContent() : previous(engine::Assets::ContentRoot()) {
        engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
        UnloadConfigs();
    }
    ~SampleContent() override {
        // Drops the game's configurations again, so a later test with its own root does not keep
        // working with these.
        UnloadConfigs();
        engine::Assets::SetContentRoot(previous);
    }
    std::string previous;
};

TEST_F(SampleContent, EveryAssetReadsCleanAndPassesTheChecks) {
    engine::LogCapture log;
    // The error count runs on across tests in the same process, so it is compared with its value
    // at the start and not with zero.
    const int before = engine::ContentErrors::Count();
    EXPECT_TRUE(GameConfig::FromAsset());
    EXPECT_TRUE(HumanConfig::FromAsset());
    EXPECT_TRUE(AnimalConfig::FromAsset());
    EXPECT_TRUE(SpiritConfig::FromAsset());
    EXPECT_TRUE(ItemConfig::FromAsset());
    EXPECT_TRUE(FoodConfig::FromAsset());
    EXPECT_TRUE(PlantConfig::FromAsset());
    EXPECT_TRUE(StickerBookConfig::FromAsset());
    CheckGameDataContent();
    EXPECT_EQ(engine::ContentErrors::Count(), before);
    // Stricter than the error count: a line of any sort that reaches the log during loading or
    // checking fails the test, with its text as the message.
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(SampleContent, HumansCoverEveryStartingState) {
    struct Kind {
        UnlockMethod method;
        bool inDock;
        bool secret;
        // The defaulted comparison covers all three members, so a human matches a row only when
        // method, dock and secret flag agree together.
        bool operator==(const Kind&) const = default;
    };
    const Kind wanted[] = {{UnlockMethod::None, true, false},        {UnlockMethod::None, false, false},
                           {UnlockMethod::Buy, true, false},         {UnlockMethod::Buy, true, true},
                           {UnlockMethod::WatchVideo, true, false},  {UnlockMethod::UnlockGame, true, false},
                           {UnlockMethod::UnlockGame, false, false}, {UnlockMethod::Special, false, false}};
    // Asks for at least one human per row. Humans with other combinations, or several with the
    // same one, do not fail the test; removing the last human of a listed combination does.
    for (const Kind& k : wanted) {
        bool found = false;
        for (const auto& h : HumanConfig::HumanCharacters())
            found |= Kind{h.UnlockMethod(), h.StartInDock(), h.SecretCharacter()} == k;
        EXPECT_TRUE(found) << static_cast<int>(k.method) << " " << k.inDock << " " << k.secret;
    }
}

TEST_F(SampleContent, ReachesTheLookupRules) {
    // An animal standing in two evolution lines is found in the first.
    const AnimalData fireDragonBaby(6, 0, 0, static_cast<int>(DragonPrefab::FireDragon_Baby));
    EXPECT_EQ(AnimalConfig::Evolution().Lines().size(), 3u);
    EXPECT_EQ(AnimalConfig::Evolution().Lines()[1].Stages()[2].AnimalData().GetPrefabName(),
              "FireDragon_Baby");
    EXPECT_EQ(AnimalConfig::Evolution().GetLineIndex(fireDragonBaby), 0);
    EXPECT_EQ(AnimalConfig::Evolution().GetStageIndex(fireDragonBaby), 0);

    // Position 0 of the first collection is clamped to its 12 stickers.
    EXPECT_EQ(StickerData(StickerCollectionId::EnchantedForest, 99).StickerId(), 11);
    EXPECT_GE(StickerBookConfig::StickerCollections()[2].Stickers().size(), 11u);

    // The juicer's two recipes of apple and orange tie; apple and apple beat the apple juice.
    // Apple and orange also fit each single-fruit juice with one fruit over: the first two
    // draws drop those, the third decides the tie.
    const ItemData apple(1, 0, 0, static_cast<int>(FoodPrefab::Apple));
    const ItemData orange(1, 0, 0, static_cast<int>(FoodPrefab::Orange));
    // The scripted values are handed out in order, whatever range is asked for. Here 99 and 99
    // drop the two single-fruit juices and 0 settles the tie on PunchJuice; the next script
    // differs only in its last draw, 50, and gets HawaiianBeachJuice. That second call also swaps
    // the fruits, so their order must not matter.
    test::ScriptedRandom keepFirst({99, 99, 0});
    EXPECT_EQ(FoodConfig::Cook().GetCookResult(CookMethod::Crush, {apple, orange}, keepFirst).GetPrefabName(),
              "PunchJuice");
    test::ScriptedRandom takeSecond({99, 99, 50});
    EXPECT_EQ(
        FoodConfig::Cook().GetCookResult(CookMethod::Crush, {orange, apple}, takeSecond).GetPrefabName(),
        "HawaiianBeachJuice");
    // One draw is enough: 99 drops the apple juice and leaves a single recipe, so there is no tie
    // to settle. A second draw would find the script empty and fail the test.
    test::ScriptedRandom juiceDropped({99});
    EXPECT_EQ(
        FoodConfig::Cook().GetCookResult(CookMethod::Crush, {apple, apple}, juiceDropped).GetPrefabName(),
        "AppleSmoothie");
    // The first cook call has already used up the three draws of keepFirst. Cooking with no
    // materials must therefore reach WasteFood without drawing, or the empty script reports a
    // failure.
    EXPECT_EQ(FoodConfig::Cook().GetCookResult(CookMethod::Bake, {}, keepFirst).GetPrefabName(), "WasteFood");

    EXPECT_EQ(ItemConfig::Prefab().GetPrefabRef(FoodData(static_cast<int>(FoodPrefab::Apple)))->Name(),
              "Food_Apple");
    EXPECT_EQ(PlantConfig::GetStage(CropType::RainbowTree, CropState::Harvest)->Image().Name(),
              "crop_rainbowtree_harvest");
    EXPECT_EQ(GameConfig::Player().StarterMoney().size(), 3u);
}

// Each case breaks one rule in a copy of the sample set; the checks report it at its place.
TEST(GameDataChecks, ReportWhatContentMustKeep) {
    // The reported text is searched for as a part of a log line, so a row may leave out the end of
    // a message.
    struct Case {
        const char* className;
        const char* json;  // null: the file is removed
        const char* reported;
    };
    // The JSON replaces the whole file and is not merged into the sample, so one row can break
    // several rules at once. That is why the same JSON appears twice for HumanConfig and for
    // PlantConfig, with a different report wanted each time. Numbers in a path are zero-based
    // positions: /crops/1/stages is the second crop.
    const Case cases[] = {
        {"GameConfig", R"({"player": {"starterMoney": [1, 2]}, "currency": {"icons": ["a", "b", "c"]}})",
         "config/GameConfig.json: /player/starterMoney: holds 2 entries; expected 3, one per currency"},
        {"SpiritConfig", R"({"data": {"gender": {"icons": ["m", "f"]}}})",
         "config/SpiritConfig.json: /data/rarityLevel/icons: holds 0 entries; expected 5"},
        {"HumanConfig", R"({})", "config/HumanConfig.json: /style/adult/hairStyle: is empty"},
        {"HumanConfig", R"({})", "config/HumanConfig.json: /costume/baby/underwear: is empty"},
        {"PlantConfig", R"({"crops": [{}, {"stages": [{}]}]})",
         "config/PlantConfig.json: /crops: holds 2 entries"},
        {"PlantConfig", R"({"crops": [{}, {"stages": [{}]}]})",
         "config/PlantConfig.json: /crops/1/stages: holds 1 entries; expected 5"},
        {"FoodConfig", R"({"cook": {"methods": [{"wasteData": "FoodPrefab:WasteFood",
                              "recipes": [{"materialsData": ["FoodPrefab:Pudding"], "resultData": "FoodPrefab:Apple"}]}]}})",
         "config/FoodConfig.json: /cook/methods/0/recipes/0/materialsData/0: names the item Pudding"},
        {"FoodConfig", R"({"cook": {"methods": []}})",
         "config/FoodConfig.json: /cook/methods: holds 0 entries"},
        {"AnimalConfig", R"({"evolution": {"lines": [{"stages": [{"animalData": "CatPrefab:BlackCat"}]}]}})",
         "config/AnimalConfig.json: /evolution/lines/0/stages/0/animalData: names the animal BlackCat"},
        {"AnimalConfig",
         R"({"animalCharacters": [{"animalData": "CatPrefab:WhiteCat"}, {"animalData": "CatPrefab:WhiteCat"}]})",
         "config/AnimalConfig.json: /animalCharacters/1: names the same kind as entry 0"},
        {"StickerBookConfig", R"({"stickerCollections": [{}]})",
         "config/StickerBookConfig.json: /stickerCollections: holds 1 entries; expected 14"},
        {"ItemConfig", nullptr, "config/ItemConfig.json: the game needs this configuration asset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        test::ContentDir content;
        // Has to come before the row's own change: the copy overwrites existing files, so in the
        // other order it would put the sample back.
        content.CopySampleConfigs();
        if (c.json)
            content.Config(c.className, c.json);
        else
            content.RemoveConfig(c.className);
        engine::LogCapture log;
        const int before = engine::ContentErrors::Count();
        CheckGameDataContent();
        // Asks for more errors than before and not for an exact number, because a replaced file
        // may break further rules besides the one the row names.
        EXPECT_GT(engine::ContentErrors::Count(), before);
        EXPECT_TRUE(log.Contains(c.reported));
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The validator reads each asset once, through the game's own loading, and runs the checks
// over what it read.
TEST(GameDataChecks, RunInsideTheValidator) {
    // Registered checks outlive a single test, so the list is emptied before this test adds its
    // own and again at the end, leaving nothing behind for later tests.
    engine::Validator::Clear();
    RegisterGameDataChecks();
    {
        test::ContentDir content;
        content.CopySampleConfigs();
        // CopySampleConfigs brings the configurations, clips and sounds but no settings, so an
        // empty settings file is written for the validator's root.
        content.Settings("{}");
        engine::LogCapture log;
        EXPECT_EQ(engine::Validator::Run(engine::Assets::ContentRoot()), 0);
        // Lines containing "validate" are allowed in a good run; anything else in the log is a
        // failure.
        for (const std::string& line : log.Lines())
            if (line.find("validate") == std::string::npos) ADD_FAILURE() << line;
    }
    {
        // The first directory is gone by now, and its destructor has dropped the held
        // configurations, so this run reads the changed file and not the good one from before.
        test::ContentDir content;
        content.CopySampleConfigs();
        content.Settings("{}");
        content.Config("FoodConfig", R"({"cook": {"methods": [{"wasteData": "FoodPrefab:Aple"}]}})");
        engine::LogCapture log;
        EXPECT_EQ(engine::Validator::Run(engine::Assets::ContentRoot()), 1);
        // Exactly one line is expected. If the validator read the asset a second time, the unknown
        // name would be reported twice.
        EXPECT_EQ(log.Count("/cook/methods/0/wasteData: unknown FoodPrefab name \"Aple\""), 1);
    }
    engine::Validator::Clear();
}

}  // namespace
}  // namespace game
