/*
 * Checks how the configuration classes load from JSON and which values they hold when the content
 * sets nothing. The first two tests go through the static Instance(), so they depend on what is
 * held at that moment: a file is written with ContentDir, the first access reads it, and later
 * accesses must return the same object. The remaining tests construct records directly and compare
 * their accessors with the expected defaults. ExpectNewEntry and ExpectZeroIds hold the
 * expectations that several record types share.
 */
#include <gtest/gtest.h>

#include "GameDataFixtures.h"
#include "engine/core/Log.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace game {
namespace {

TEST(ConfigAsset, IsLoadedOnceAndHeld) {
    test::ContentDir content;
    content.Config("SpiritConfig", R"({"spiritCharacters": [{"priceValue": 3}]})");
    // This first access reads the file. The reference is kept so that the second access can be
    // compared by address, which tells a held instance from an equal copy.
    const SpiritConfig& first = SpiritConfig::Instance();
    content.Config("SpiritConfig", R"({"spiritCharacters": []})");  // not read again
    EXPECT_EQ(&SpiritConfig::Instance(), &first);
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(SpiritConfig::SpiritCharacters().size(), 1u);
    EXPECT_EQ(SpiritConfig::SpiritCharacters()[0].PriceValue(), 3);
    EXPECT_TRUE(SpiritConfig::FromAsset());
    // Unload ends the hold, so the one spirit read earlier must be gone. The file on disk lists no
    // spirits by now, and a fresh read gives an empty list as well.
    SpiritConfig::Unload();
    EXPECT_TRUE(SpiritConfig::SpiritCharacters().empty());
}

// A missing, malformed or mistyped asset gives the empty instance with one log line, and the
// empty instance is held like a loaded one.
TEST(ConfigAsset, UnusableAssetGivesTheEmptyInstance) {
    struct Case {
        const char* what;
        const char* json;  // null: no file
        // A fragment of the log line, enough to tell which fault was found and, for a bad field,
        // its JSON path.
        const char* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, "config/HumanConfig.json: file not found"},
        {"malformed", R"({"humanCharacters": [)", "config/HumanConfig.json: malformed JSON"},
        {"another class", R"({"$class": "AnimalConfig", "humanCharacters": [{}]})", "/$class"},
        {"a wrong field", R"({"humanCharacters": [{}], "mind": {"icon": {"wantBed": 3}}})",
         "/mind/icon/wantBed: expected an asset name"},
    };
    // The loop does not call Unload itself, yet each case expects its own log line. It therefore
    // needs HumanConfig not to be held when a case begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ContentDir content;
        if (c.json) content.Config("HumanConfig", c.json);
        // Capturing has to start before Instance() is called, since that first access is what
        // reports the fault.
        engine::LogCapture log;
        const HumanConfig& config = HumanConfig::Instance();
        EXPECT_EQ(log.Lines().size(), 1u);
        // The check on the line count does not stop the test, so the failure message must cope
        // with an empty log before it takes the first line.
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_FALSE(HumanConfig::FromAsset());
        // The last two cases do list one character in their JSON. An empty list here shows that a
        // refused asset is dropped as a whole, even when the fault lies in another section such as
        // mind.
        EXPECT_TRUE(config.humanCharacters.empty());
        // Every section is there with its defaults, so lookups are safe.
        EXPECT_EQ(HumanConfig::Data().FavFoodsData().size(), 3u);
        // No style is configured, so the lookup must answer 0 instead of indexing an empty table.
        EXPECT_EQ(HumanConfig::Style().GetCount(0, 0), 0);
        EXPECT_EQ(HumanConfig::Mind().Icon().WantBed().Name(), "blank");
        content.Config("HumanConfig", R"({"humanCharacters": [{}]})");
        EXPECT_EQ(&HumanConfig::Instance(), &config);  // not replaced by a later good asset
        EXPECT_TRUE(HumanConfig::HumanCharacters().empty());
        // Still the single line from the first access: neither the lookups above nor the repeated
        // Instance() calls report the fault again.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// Takes the common base by reference, so human, animal, spirit and item entries all go through the
// same checks. A new default for one of them alone would need its own expectation.
void ExpectNewEntry(const UnlockableEntry& e) {
    EXPECT_EQ(e.UnlockMethod(), UnlockMethod::None);
    EXPECT_EQ(e.CurrencyType(), CurrencyType::Star);
    EXPECT_EQ(e.PriceValue(), 1);
    EXPECT_EQ(e.AmountToUnlock(), 5);
    EXPECT_FALSE(e.StartInDock());
}

// Compares through SameKind with a record whose four ids are all zero, which is what an identity
// holds until content names something.
void ExpectZeroIds(const IdentityRecord& r) {
    EXPECT_TRUE(SameKind(r, IdentityRecord(0, 0, 0, 0)));
}

TEST(ConfigDefaults, UnlockableEntries) {
    HumanConfig::HumanCharacterConfig human;
    ExpectNewEntry(human);
    EXPECT_TRUE(human.Prefab().IsNone());
    EXPECT_FALSE(human.SecretCharacter());
    AnimalConfig::AnimalCharacterConfig animal;
    ExpectNewEntry(animal);
    ExpectZeroIds(animal.AnimalData());
    EXPECT_FALSE(animal.SecretCharacter());
    SpiritConfig::SpiritCharacterConfig spirit;
    ExpectNewEntry(spirit);
    ExpectZeroIds(spirit.SpiritData());
    ItemConfig::SpecialItemConfig item;
    ExpectNewEntry(item);
    ExpectZeroIds(item.ItemData());
    EXPECT_FALSE(item.SecretItem());
}

TEST(ConfigDefaults, CharacterSections) {
    const HumanConfig::DataConfig data;
    // The size is asserted first because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(data.FavFoodsData().size(), 3u);
    for (const FoodData& f : data.FavFoodsData()) EXPECT_TRUE(SameKind(f, FoodData(0)));
    EXPECT_TRUE(data.HateFoodsData().empty());
    ExpectZeroIds(data.PooData());
    // Addresses are listed because a braced list cannot hold references, and this way the rewards
    // are not copied.
    for (const CareRewardConfig* reward :
         {&data.Extinguish(), &data.Defrost(), &data.Detoxify(), &data.Heal()}) {
        EXPECT_EQ(reward->RewardCurrencyType(), CurrencyType::Heart);
        EXPECT_EQ(reward->RewardValue().x, 1);
        EXPECT_EQ(reward->RewardValue().y, 1);
    }
    EXPECT_TRUE(data.Gender().Icons().empty());
    EXPECT_TRUE(data.RarityLevel().Icons().empty());
    EXPECT_TRUE(data.RarityLevel().Labels().empty());

    const AnimalConfig::StatusConfig status;
    // The four statuses have different default keys, so a mix-up between them would show here. The
    // key is only a name: the effect of Sick, checked last, is still unset.
    EXPECT_EQ(status.Burned().EnhanceEffectKey(), "BurnedStatus");
    EXPECT_EQ(status.Frozen().EnhanceEffectKey(), "FrozenStatus");
    EXPECT_EQ(status.Poisoned().EnhanceEffectKey(), "PoisonedStatus");
    EXPECT_EQ(status.Sick().EnhanceEffectKey(), "SickStatus");
    EXPECT_TRUE(status.Sick().EnhanceEffect().IsNone());

    const HumanConfig::MindConfig::MindIconConfig human;
    for (const Texture2dString* t :
         {&human.PoisonedStatus(), &human.SickStatus(), &human.WantBrushHair(), &human.WantBrushTeeth(),
          &human.WantRubSoap(), &human.WantToilet(), &human.WantBed(), &human.WantDay(), &human.WantNight()})
        EXPECT_EQ(t->Name(), "blank");
    const AnimalConfig::MindConfig::MindIconConfig animal;
    EXPECT_EQ(animal.WantExcrete().Name(), "blank");

    const AnimalConfig::EvolutionConfig::LineConfig line;
    EXPECT_EQ(line.FinalStageEnhanceEffectKey(), "FinalEvolution");
    EXPECT_TRUE(line.Stages().empty());
    ExpectZeroIds(line.EvolutionStoneData());
    EXPECT_EQ(AnimalConfig::EvolutionConfig::LineConfig::StateConfig().RequireExp(), 5);

    const HumanConfig::StyleConfig::SkinColorConfig skin;
    // Opaque white.
    EXPECT_EQ(skin.Color(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(HumanConfig::StyleConfig::HairColorConfig().Colors().empty());
    EXPECT_EQ(HumanConfig::StyleConfig::HairStyleConfig().BottomMiddleBackPartImage().Name(), "blank");
    EXPECT_EQ(HumanConfig::CostumeConfig::OnesieConfig().SkirtCenterBackPartImage().Name(), "blank");
    EXPECT_EQ(HumanConfig::CostumeConfig::UnderwearConfig().TopPartImage().Name(), "blank");
}

TEST(ConfigDefaults, GameSections) {
    const GameConfig config;
    EXPECT_EQ(config.area.BlockBottom(), 25);
    EXPECT_EQ(config.player.MinAgeForVerify(), 14);
    EXPECT_TRUE(config.player.StarterMoney().empty());
    EXPECT_TRUE(config.currency.Icons().empty());
    EXPECT_EQ(config.drawing.MaxDrawingLine(), 100);
    EXPECT_EQ(GameConfig::DrawingConfig::BrushLineConfig().PaintDropRate(), 10);
    EXPECT_FALSE(GameConfig::DrawingConfig::BrushLineConfig().PaintDrop());
    EXPECT_EQ(config.surpriseReward.FreeBonusCooldown(), 60);
    EXPECT_EQ(config.videoUnlock.FreeUnlockCooldown(), 60);
    EXPECT_EQ(config.shop.FreeUnlockCooldown(), 60);
    EXPECT_EQ(GameConfig::VideoRewardConfig::RewardConfig().FreeRewardCooldown(), 60);
    // Both volumes are exactly representable as floats, so comparing with plain equality is sound.
    EXPECT_EQ(config.setting.AudioMusicVolume(), 0.25f);
    EXPECT_EQ(config.setting.AudioSoundVolume(), 1.0f);
    // The enum values are copied into the list, so the temporary RewardConfig at its end may be
    // gone before the loop body runs.
    for (TimeKey key :
         {config.dailyReward.TimeKey(), config.surpriseReward.TimeKey(), config.videoUnlock.TimeKey(),
          config.shop.TimeKey(), GameConfig::VideoRewardConfig::RewardConfig().TimeKey()})
        EXPECT_EQ(key, TimeKey::Default);
    const GameConfig::DailyRewardConfig::RewardConfig reward;
    EXPECT_EQ(reward.Image().Name(), "blank");
    EXPECT_EQ(reward.CurrencyType(), CurrencyType::Star);
    EXPECT_EQ(reward.Value(), 1);
}

TEST(ConfigDefaults, SurpriseRewardNameIsValueAndCurrency) {
    GameConfig::SurpriseRewardConfig::RewardConfig reward;
    EXPECT_EQ(reward.Name(), "1 Star");
    // The name is put together from the current fields on each call. Setting value to 5 and the
    // currency to Heart is enough to turn "1 Star" into "5 Heart".
    reward.value = 5;
    reward.currencyType = CurrencyType::Heart;
    EXPECT_EQ(reward.Name(), "5 Heart");
}

TEST(ConfigDefaults, ItemFoodPlantAndStickerRecords) {
    EXPECT_TRUE(SameKind(FoodConfig::SpecialFoodConfig().FoodData(), FoodData(0)));
    EXPECT_TRUE(SameKind(FoodConfig::StarterFoodConfig().FoodData(), FoodData(0)));
    const FoodConfig::CookConfig::MethodConfig method;
    EXPECT_TRUE(method.Recipes().empty());
    ExpectZeroIds(method.WasteData());
    EXPECT_TRUE(SameKind(FoodConfig::CookConfig::MethodConfig::RecipeConfig().ResultData(), FoodData(0)));

    const PlantConfig::CropConfig crop;
    EXPECT_EQ(crop.ProduceScale(), 1);
    EXPECT_EQ(crop.ProduceRotation(), 0);
    EXPECT_FALSE(crop.ContinueToProduce());
    ExpectZeroIds(crop.ProduceData());
    const PlantConfig::CropConfig::StateConfig stage;
    EXPECT_EQ(stage.RequireWaterTimes(), 1);
    // Also exact as a float, so no tolerance is needed.
    EXPECT_EQ(stage.AnimateFromScale(), 0.75f);
    EXPECT_TRUE(stage.AllowAnimate());
    EXPECT_EQ(stage.Image().Name(), "blank");

    const StickerBookConfig::StickerConfig sticker;
    // A sticker without a configured name shows this placeholder rather than an empty text.
    EXPECT_EQ(sticker.Name(), "???");
    EXPECT_EQ(sticker.Image().Name(), "blank");
}

}  // namespace
}  // namespace game
