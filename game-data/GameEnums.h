#pragma once

// The small enumerations of the game data, shared by the configuration assets, the save
// store and the game. Each is stored as a 32-bit integer numbered from 0 in list order.

#include <cstdint>

#include "game-data/EnumNames.h"

// clang-format off
#define GAME_AREA_ID_NAMES(X) \
    X(FrontManor) X(RoyalHall) X(PuzzleHall) X(DuchessBedroom) X(Bathroom) X(Kitchen) X(Garden) \
    X(TopDeck) X(SkyLand) X(Underground)

#define GAME_TIME_CYCLE_NAMES(X) \
    X(Day) X(Night)

#define GAME_TIME_KEY_NAMES(X) \
    X(Default) X(InterstitialAds) X(ShopTemporaryUnlock) X(VideoUnlock) X(DailyReward) \
    X(BonusSurpriseReward) X(VideoReward_Star) X(VideoReward_Heart) X(VideoReward_Diamond) \
    X(SecretReward_FrontManor_01) X(SecretReward_FrontManor_02) X(SecretReward_FrontManor_03) \
    X(SecretReward_FrontManor_04) X(SecretReward_FrontManor_05) X(SecretReward_RoyalHall_01) \
    X(SecretReward_RoyalHall_02) X(SecretReward_RoyalHall_03) X(SecretReward_RoyalHall_04) \
    X(SecretReward_RoyalHall_05) X(SecretReward_PuzzleHall_01) X(SecretReward_PuzzleHall_02) \
    X(SecretReward_PuzzleHall_03) X(SecretReward_PuzzleHall_04) X(SecretReward_PuzzleHall_05) \
    X(SecretReward_DuchessBedRoom_01) X(SecretReward_DuchessBedRoom_02) \
    X(SecretReward_DuchessBedRoom_03) X(SecretReward_DuchessBedRoom_04) \
    X(SecretReward_DuchessBedRoom_05) X(SecretReward_BathRoom_01) X(SecretReward_BathRoom_02) \
    X(SecretReward_BathRoom_03) X(SecretReward_BathRoom_04) X(SecretReward_BathRoom_05) \
    X(SecretReward_Kitchen_01) X(SecretReward_Kitchen_02) X(SecretReward_Kitchen_03) \
    X(SecretReward_Kitchen_04) X(SecretReward_Kitchen_05) X(SecretReward_Garden_01) \
    X(SecretReward_Garden_02) X(SecretReward_Garden_03) X(SecretReward_Garden_04) \
    X(SecretReward_Garden_05) X(SecretReward_TopDeck_01) X(SecretReward_TopDeck_02) \
    X(SecretReward_TopDeck_03) X(SecretReward_TopDeck_04) X(SecretReward_TopDeck_05) \
    X(SecretReward_SkyLand_01) X(SecretReward_SkyLand_02) X(SecretReward_SkyLand_03) \
    X(SecretReward_SkyLand_04) X(SecretReward_SkyLand_05) X(BookReward_Star_01) X(BookReward_Star_02) \
    X(BookReward_Star_03) X(BookReward_Star_04) X(BookReward_Star_05) X(BookReward_Heart_01) \
    X(BookReward_Heart_02) X(BookReward_Heart_03) X(BookReward_Heart_04) X(BookReward_Heart_05) \
    X(BookReward_Diamond_01) X(BookReward_Diamond_02) X(BookReward_Diamond_03) X(BookReward_Diamond_04) \
    X(BookReward_Diamond_05) X(SecretReward_Underground_01) X(SecretReward_Underground_02) \
    X(SecretReward_Underground_03) X(SecretReward_Underground_04) X(SecretReward_Underground_05) \
    X(SecretReward_Underground_06)

#define GAME_CURRENCY_TYPE_NAMES(X) \
    X(Star) X(Heart) X(Diamond)

#define GAME_UNLOCK_METHOD_NAMES(X) \
    X(None) X(Buy) X(WatchVideo) X(UnlockGame) X(Special)

#define GAME_AGE_GROUP_NAMES(X) \
    X(Adult) X(Child) X(Baby)

#define GAME_GENDER_NAMES(X) \
    X(Male) X(Female)

#define GAME_RARITY_LEVEL_NAMES(X) \
    X(Common) X(Uncommon) X(Rare) X(Epic) X(Legendary)

#define GAME_STICKER_COLLECTION_ID_NAMES(X) \
    X(EnchantedForest) X(ManorOfSurprise) X(RoyalHall) X(PuzzleHall) X(DuchessBedroom) X(DressingRoom) \
    X(Bathroom) X(DiningHall) X(KitchenHall) X(FlowerGarden) X(SwimmingPool) X(RoofTopManor) \
    X(MysteriousLand) X(MagicMarble)

#define GAME_STYLE_PART_NAMES(X) \
    X(HairStyle) X(HairColor) X(SkinColor) X(Brow) X(Eye) X(Nose) X(Cheek) X(Mustache) X(Mouth)

#define GAME_COSTUME_PART_NAMES(X) \
    X(Onesie) X(Shirt) X(Pant) X(Skirt) X(Sock) X(Shoe) X(Underwear)

#define GAME_COOK_METHOD_NAMES(X) \
    X(Bake) X(Crush)

#define GAME_CROP_TYPE_NAMES(X) \
    X(None) X(Lily) X(Sunflower) X(Rose) X(Lemon) X(Strawberry) X(Grape) X(Tomato) X(Fancy) X(Tulip) \
    X(Blueberry) X(FairyFlower) X(RainbowFlower) X(RainbowTree)

#define GAME_CROP_STATE_NAMES(X) \
    X(Seed) X(Sapling) X(Grown) X(Mature) X(Harvest)

#define GAME_QUEST_ID_NAMES(X) \
    X(BasicTutorial_01) X(BasicTutorial_02) X(BasicTutorial_03) X(BasicTutorial_04) X(BasicTutorial_05) \
    X(KitchenDoorTutorial) X(GardenDoorTutorial) X(DuchessBedroomDoorTutorial) X(BathroomDoorTutorial) \
    X(MagicCabinetTutorial) X(CookTutorial) X(FoodMenuLabelTutorial) X(DrinkMenuLabelTutorial) \
    X(MagicDrawingBoardTutorial) X(MagicWardrobeTutorial) X(MagicAltarTutorial)

#define GAME_ANIMAL_TYPE_NAMES(X) \
    X(General) X(Cat) X(Dog) X(Horse) X(Bird) X(Fish) X(Dragon) X(Mystic)
#define GAME_SPIRIT_TYPE_NAMES(X) \
    X(General) X(Fairy)
#define GAME_ITEM_TYPE_NAMES(X) \
    X(General) X(Food) X(Book) X(Egg) X(Seed) X(Plant) X(MusicInstrument) X(Toy) X(Tool) X(Weapon) \
    X(Magic) X(Misc) X(Accessory) X(Human_Costume)

// clang-format on

namespace game {

// The world's areas; indexes the areas, their saved records and the area cache.
GAME_ENUM(AreaId, GAME_AREA_ID_NAMES, 10)

// Day or night, as saved in the world record.
GAME_ENUM(TimeCycle, GAME_TIME_CYCLE_NAMES, 2)

// Every cooldown and reward timer. The value indexes the saved due times and the name is
// the last piece of the timer's storage key, so both are part of the save format.
GAME_ENUM(TimeKey, GAME_TIME_KEY_NAMES, 75)

// The currencies; indexes the player's money and the currency icons.
GAME_ENUM(CurrencyType, GAME_CURRENCY_TYPE_NAMES, 3)

// How a character or special item becomes available.
GAME_ENUM(UnlockMethod, GAME_UNLOCK_METHOD_NAMES, 5)

// Selects the style and costume sets of a human.
GAME_ENUM(AgeGroup, GAME_AGE_GROUP_NAMES, 3)

// Indexes the gender icon lists.
GAME_ENUM(Gender, GAME_GENDER_NAMES, 2)

// Indexes the rarity icon and label lists.
GAME_ENUM(RarityLevel, GAME_RARITY_LEVEL_NAMES, 5)

// The sticker book collections, in the order of the sticker book asset.
GAME_ENUM(StickerCollectionId, GAME_STICKER_COLLECTION_ID_NAMES, 14)

// The human style lists, in field order.
GAME_ENUM(StylePart, GAME_STYLE_PART_NAMES, 9)

// The human costume lists, in field order.
GAME_ENUM(CostumePart, GAME_COSTUME_PART_NAMES, 7)

// The two cooking machines: the stove bakes, the juicer crushes.
GAME_ENUM(CookMethod, GAME_COOK_METHOD_NAMES, 2)

// The crop of a seed and of a crop plot; indexes the plant asset.
GAME_ENUM(CropType, GAME_CROP_TYPE_NAMES, 14)

// Growth stage of a crop plot; indexes a crop's stages.
GAME_ENUM(CropState, GAME_CROP_STATE_NAMES, 5)

// The tutorial quests; the save keeps one record per value.
GAME_ENUM(QuestId, GAME_QUEST_ID_NAMES, 16)

// An item's family: the typeId of its identity record.
GAME_ENUM(ItemType, GAME_ITEM_TYPE_NAMES, 14)
// An animal's and a spirit's family: the typeId of their identity records.
GAME_ENUM(AnimalType, GAME_ANIMAL_TYPE_NAMES, 8)
GAME_ENUM(SpiritType, GAME_SPIRIT_TYPE_NAMES, 2)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(AreaId)
GAME_ENUM_TRAITS(TimeCycle)
GAME_ENUM_TRAITS(TimeKey)
GAME_ENUM_TRAITS(CurrencyType)
GAME_ENUM_TRAITS(UnlockMethod)
GAME_ENUM_TRAITS(AgeGroup)
GAME_ENUM_TRAITS(Gender)
GAME_ENUM_TRAITS(RarityLevel)
GAME_ENUM_TRAITS(StickerCollectionId)
GAME_ENUM_TRAITS(StylePart)
GAME_ENUM_TRAITS(CostumePart)
GAME_ENUM_TRAITS(CookMethod)
GAME_ENUM_TRAITS(CropType)
GAME_ENUM_TRAITS(CropState)
GAME_ENUM_TRAITS(QuestId)
GAME_ENUM_TRAITS(ItemType)
GAME_ENUM_TRAITS(AnimalType)
GAME_ENUM_TRAITS(SpiritType)
}  // namespace engine
