/*
 * Numbers the game's object templates and gives each family of them its own enumeration type. A
 * family is first written as a list macro that applies a caller's macro X to one name after
 * another; GAME_ENUM then turns the list into a type in namespace game, and GAME_ENUM_TRAITS is
 * invoked for that same type in namespace engine. The lists hold names and no numbers, so an
 * entry's position decides its value; worked values in the comments below count the leading None
 * as 0. A number has a meaning only inside its family, which is why PrefabFamily pairs a family's
 * name table with the ids that choose it, and PrefabFamilies returns those rows.
 */
#pragma once

// The names of every object template of the game, one enumeration per family of identity
// records. The value of a name is the prefabId that identity records and template tables use,
// so values are never moved or reused; the names are what analytics and dialogs report and
// are kept letter for letter, odd spellings included.

#include <cstdint>

#include "game-data/EnumNames.h"

// clang-format off
#define GAME_ANIMAL_PREFAB_NAMES(X) \
    X(None) X(Alpaca_01) X(Bat_01) X(Chinchilla_01) X(Deer_01_Baby) X(Deer_01_Junior) X(Donkey_01) \
    X(Duck_01) X(Fox_01) X(Frog_01) X(Giraffe_01) X(Goat_01) X(Kangaroo_01) X(Chicken_01) X(Lion_01) \
    X(Mole_01) X(Monkey_01) X(Ostrich_01) X(Otter_01) X(Pig_01) X(Rabbit_01) X(Rabbit_02) X(Raccoon_01) \
    X(RedPanda_01) X(Sheep_01) X(Squirrel_01) X(Sugar_01) X(Swan_01) X(Swan_02) X(Tiger_01) \
    X(Turtle_01_Junior) X(Wolf_01) X(Frog_02) X(Frog_03) X(Frog_04) X(Frog_05) X(Rabbit_03) X(Rabbit_04) \
    X(Hamster_01) X(Hamster_02) X(Turtle_01_Baby) X(Turtle_02_Baby) X(Turtle_03_Baby) X(Turtle_04_Baby)

// New names go after the last entry, because inserting one earlier shifts the value of each name
// behind it: a cat put before BlackCat (8) would turn every stored 8 into the new cat. Every line
// but the last ends in a backslash, and lines are joined before comments are removed, so a
// double-slash comment inside the list would swallow all the names that follow it.
#define GAME_CAT_PREFAB_NAMES(X) \
    X(None) X(WhiteCat) X(PersianCat) X(ScottishCat) X(CaracalCat) X(SiameseCat) X(RussianBlueCat) \
    X(BirmanCat) X(BlackCat) X(OrangeTabbyCat) X(CalicoCat) X(MunchkinCat) X(BengalCat)

// The list has 13 entries, as the cat list does, yet equal numbers are unrelated: 5 is BeagleDog
// here, SiameseCat among the cats and Deer_01_Junior among the animals. A bare prefabId therefore
// can't be turned into a name until the family is known.
#define GAME_DOG_PREFAB_NAMES(X) \
    X(None) X(EnglishFoxhoundDog) X(BrownDog) X(PitbullDog) X(BichonFriseDog) X(BeagleDog) X(ShibaDog) \
    X(GoldenDog) X(PugDog) X(ChihuahuaDog) X(DachshundDog) X(BangkaewDog) X(SiberianHuskyDog)

// After None the names come in pairs, Baby first and Junior directly after it, so the Baby of the
// n-th breed is 2n-1 and its Junior 2n. BlueHorse is the 10th breed, which gives 19 and 20; the 29
// breeds end at 58. Pairing by number works throughout, while pairing by text does not: 11 is
// DarkBrownHorse_Baby and 12 is DarkBrowHorse_Junior, so swapping the suffix of one does not
// produce the other. A new breed needs both names, in this order, to keep the pattern.
#define GAME_HORSE_PREFAB_NAMES(X) \
    X(None) X(RoyalHorse_Baby) X(RoyalHorse_Junior) X(LigthBrownHorse_Baby) X(LigthBrownHorse_Junior) \
    X(WhiteHorse_Baby) X(WhiteHorse_Junior) X(WhiteStripedHorse_Baby) X(WhiteStripedHorse_Junior) \
    X(BrownHorse_Baby) X(BrownHorse_Junior) X(DarkBrownHorse_Baby) X(DarkBrowHorse_Junior) \
    X(CowHorse_Baby) X(CowHorse_Junior) X(PinkHorse_Baby) X(PinkHorse_Junior) X(GreenHorse_Baby) \
    X(GreenHorse_Junior) X(BlueHorse_Baby) X(BlueHorse_Junior) X(BlueStripedHorse_Baby) \
    X(BlueStripedHorse_Junior) X(PinkHeartHorse_Baby) X(PinkHeartHorse_Junior) X(YellowStarHorse_Baby) \
    X(YellowStarHorse_Junior) X(BlueBubbleHorse_Baby) X(BlueBubbleHorse_Junior) \
    X(YellowFlowerHorse_Baby) X(YellowFlowerHorse_Junior) X(GreenRibbonHorse_Baby) \
    X(GreenRibbonHorse_Junior) X(NudeStripedtHorse_Baby) X(NudeStripedtHorse_Junior) \
    X(WhiteStripedtHorse_Baby) X(WhiteStripedtHorse_Junior) X(FireHorse_Baby) X(FireHorse_Junior) \
    X(WaterHorse_Baby) X(WaterHorse_Junior) X(GrassHorse_Baby) X(GrassHorse_Junior) X(LightHorse_Baby) \
    X(LightHorse_Junior) X(DarkHorse_Baby) X(DarkHorse_Junior) X(StarHorse_Baby) X(StarHorse_Junior) \
    X(BlueFlowerHorse_Baby) X(BlueFlowerHorse_Junior) X(PinkFlowerHorse_Baby) X(PinkFlowerHorse_Junior) \
    X(RainbowHorse_Baby) X(RainbowHorse_Junior) X(SkyGodHorse_Baby) X(SkyGodHorse_Junior) \
    X(GoldenGodHorse_Baby) X(GoldenGodHorse_Junior)

// The coloured mystery birds form one run at the end, from RedMysteryBird at 17 to
// RainbowMysteryBird at 24. GreenBird (3) and GreenMysteryBird (20) are separate entries, as are
// RainbowBird (16) and RainbowMysteryBird (24), so a search by part of a name can hit the wrong
// bird.
#define GAME_BIRD_PREFAB_NAMES(X) \
    X(None) X(BlueBird) X(WhiteBird) X(GreenBird) X(Toucan) X(Owl) X(Peacock) X(Conure) X(Sparrow) \
    X(GurneyPitta) X(CommonKingFisher) X(AficanGreyParrot) X(Hoopoe) X(RedBackedSeaEagle) \
    X(BluePheasant) X(PuffinBird) X(RainbowBird) X(RedMysteryBird) X(OrangeMysteryBird) \
    X(YellowMysteryBird) X(GreenMysteryBird) X(CyanMysteryBird) X(BlueMysteryBird) X(PurpleMysteryBird) \
    X(RainbowMysteryBird)

// Only None is listed, so the family exists as a type and can be chosen, but it names no template
// yet. The first fish added after None would take the value 1.
#define GAME_FISH_PREFAB_NAMES(X) \
    X(None)

// Each breed takes three places in the order Baby, Junior, Perfect, so the n-th breed holds 3n-2,
// 3n-1 and 3n. FireDragon is the 17th breed: 3*17-2 gives 49 for the Baby, then 50 and 51. The 34
// breeds end with MysteryDragon_Perfect at 102. The rule holds for numbers, not for text: 40 is
// ScarletRedDragon_Baby, while 41 and 42 begin with ScarletRedRedDragon, so a stage can't be
// reached there by replacing the suffix alone.
#define GAME_DRAGON_PREFAB_NAMES(X) \
    X(None) X(BrownDragon_Baby) X(BrownDragon_Junior) X(BrownDragon_Perfect) X(GreenDragon_Baby) \
    X(GreenDragon_Junior) X(GreenDragon_Perfect) X(DeepBrownDragon_Baby) X(DeepBrownDragon_Junior) \
    X(DeepBrownDragon_Perfect) X(PinkHeartDragon_Baby) X(PinkHeartDragon_Junior) \
    X(PinkHeartDragon_Perfect) X(CyanBubbleDragon_Baby) X(CyanBubbleDragon_Junior) \
    X(CyanBubbleDragon_Perfect) X(DeepPurpleDragon_Baby) X(DeepPurpleDragon_Junior) \
    X(DeepPurpleDragon_Perfect) X(RedBubbleDragon_Baby) X(RedBubbleDragon_Junior) \
    X(RedBubbleDragon_Perfect) X(BlueStarDragon_Baby) X(BlueStarDragon_Junior) X(BlueStarDragon_Perfect) \
    X(PinkBubbleDragon_Baby) X(PinkBubbleDragon_Junior) X(PinkBubbleDragon_Perfect) \
    X(OriginalDragon_Baby) X(OriginalDragon_Junior) X(OriginalDragon_Perfect) \
    X(AnthropomorphicDragon_Baby) X(AnthropomorphicDragon_Junior) X(AnthropomorphicDragon_Perfect) \
    X(LandDragon_Baby) X(LandDragon_Junior) X(LandDragon_Perfect) X(SeaDragon_Baby) X(SeaDragon_Junior) \
    X(SeaDragon_Perfect) X(ScarletRedDragon_Baby) X(ScarletRedRedDragon_Junior) \
    X(ScarletRedRedDragon_Perfect) X(AzureBlueDragon_Baby) X(AzureBlueDragon_Junior) \
    X(AzureBlueDragon_Perfect) X(SheepDragon_Baby) X(SheepDragon_Junior) X(SheepDragon_Perfect) \
    X(FireDragon_Baby) X(FireDragon_Junior) X(FireDragon_Perfect) X(WaterDragon_Baby) \
    X(WaterDragon_Junior) X(WaterDragon_Perfect) X(WindDragon_Baby) X(WindDragon_Junior) \
    X(WindDragon_Perfect) X(EarthDragon_Baby) X(EarthDragon_Junior) X(EarthDragon_Perfect) \
    X(BlazeDragon_Baby) X(BlazeDragon_Junior) X(BlazeDragon_Perfect) X(AquaDragon_Baby) \
    X(AquaDragon_Junior) X(AquaDragon_Perfect) X(BreezeDragon_Baby) X(BreezeDragon_Junior) \
    X(BreezeDragon_Perfect) X(SoilDragon_Baby) X(SoilDragon_Junior) X(SoilDragon_Perfect) \
    X(IceDragon_Baby) X(IceDragon_Junior) X(IceDragon_Perfect) X(ThunderDragon_Baby) \
    X(ThunderDragon_Junior) X(ThunderDragon_Perfect) X(CloudDragon_Baby) X(CloudDragon_Junior) \
    X(CloudDragon_Perfect) X(OceanDragon_Baby) X(OceanDragon_Junior) X(OceanDragon_Perfect) \
    X(CrystalDragon_Baby) X(CrystalDragon_Junior) X(CrystalDragon_Perfect) X(MoonDragon_Baby) \
    X(MoonDragon_Junior) X(MoonDragon_Perfect) X(FairyDragon_Baby) X(FairyDragon_Junior) \
    X(FairyDragon_Perfect) X(DemeterDragon_Baby) X(DemeterDragon_Junior) X(DemeterDragon_Perfect) \
    X(ZeusDragon_Baby) X(ZeusDragon_Junior) X(ZeusDragon_Perfect) X(MysteryDragon_Baby) \
    X(MysteryDragon_Junior) X(MysteryDragon_Perfect)

// ButterflyFairy_01, MonkeyFairy_01 and the two HighFairy entries belong to this enumeration in
// spite of their names; FairyPrefab is a different type with its own numbering. For instance 4 is
// HighFairy_01 here but LampFairy_02 there.
#define GAME_MYSTIC_ANIMAL_PREFAB_NAMES(X) \
    X(None) X(ButterflyFairy_01) X(MonkeyFairy_01) X(Phoenix_01) X(HighFairy_01) X(HighFairy_02)

// Holds None alone, like the fish list. Fairies have a list of their own and are not entries of
// this one.
#define GAME_SPIRIT_PREFAB_NAMES(X) \
    X(None)

// From 9 on, the names form a grid of nine elements by six races. The elements run Fire, Water,
// Wind, Earth, Ice, Thunder, Leaf, Light, Dark, and inside each the races run Flower, Bug, Beast,
// Bird, Angel, Devil. With both counted from 0 the value is 9 + 6 * element + race:
// MysteryFairy_IceBird has element 4 and race 3, so 9 + 24 + 3 = 36. The last cell, DarkDevil, is
// 9 + 48 + 5 = 62. Single fairies fill 1 to 8, so nothing may be inserted before the grid or
// inside it.
#define GAME_FAIRY_PREFAB_NAMES(X) \
    X(None) X(SkyFairy_Blue) X(SkyFairy_Pink) X(LampFairy_01) X(LampFairy_02) X(LampFairy_03) \
    X(LampFairy_04) X(LampFairy_05) X(Cupid) X(MysteryFairy_FireFlower) X(MysteryFairy_FireBug) \
    X(MysteryFairy_FireBeast) X(MysteryFairy_FireBird) X(MysteryFairy_FireAngel) \
    X(MysteryFairy_FireDevil) X(MysteryFairy_WaterFlower) X(MysteryFairy_WaterBug) \
    X(MysteryFairy_WaterBeast) X(MysteryFairy_WaterBird) X(MysteryFairy_WaterAngel) \
    X(MysteryFairy_WaterDevil) X(MysteryFairy_WindFlower) X(MysteryFairy_WindBug) \
    X(MysteryFairy_WindBeast) X(MysteryFairy_WindBird) X(MysteryFairy_WindAngel) \
    X(MysteryFairy_WindDevil) X(MysteryFairy_EarthFlower) X(MysteryFairy_EarthBug) \
    X(MysteryFairy_EarthBeast) X(MysteryFairy_EarthBird) X(MysteryFairy_EarthAngel) \
    X(MysteryFairy_EarthDevil) X(MysteryFairy_IceFlower) X(MysteryFairy_IceBug) X(MysteryFairy_IceBeast) \
    X(MysteryFairy_IceBird) X(MysteryFairy_IceAngel) X(MysteryFairy_IceDevil) \
    X(MysteryFairy_ThunderFlower) X(MysteryFairy_ThunderBug) X(MysteryFairy_ThunderBeast) \
    X(MysteryFairy_ThunderBird) X(MysteryFairy_ThunderAngel) X(MysteryFairy_ThunderDevil) \
    X(MysteryFairy_LeafFlower) X(MysteryFairy_LeafBug) X(MysteryFairy_LeafBeast) \
    X(MysteryFairy_LeafBird) X(MysteryFairy_LeafAngel) X(MysteryFairy_LeafDevil) \
    X(MysteryFairy_LightFlower) X(MysteryFairy_LightBug) X(MysteryFairy_LightBeast) \
    X(MysteryFairy_LightBird) X(MysteryFairy_LightAngel) X(MysteryFairy_LightDevil) \
    X(MysteryFairy_DarkFlower) X(MysteryFairy_DarkBug) X(MysteryFairy_DarkBeast) \
    X(MysteryFairy_DarkBird) X(MysteryFairy_DarkAngel) X(MysteryFairy_DarkDevil)

// A numbered series is not always one run of values, because later members were placed behind
// whatever the list already held. BathBomb_01 to 03 are 37 to 39, BathBomb_04 to 15 are 61 to 72,
// and BathBomb_16 is 128. Testing for a kind of item by a value range would therefore take in
// strangers such as Bag_01 at 40, and the number in a name can't be used as an offset. Umbrella_01
// (59) and RoyalHeartCompact (159) each have a separate _Open entry right after them, so the
// opened form has its own prefabId.
#define GAME_MISC_ITEM_PREFAB_NAMES(X) \
    X(None) X(Rock_01) X(OldChestKey) X(SunFlower) X(RedRose) X(Trophy_01) X(Trophy_02) X(Trophy_03) \
    X(Crystal_01) X(OldTumbler) X(OldCoin) X(Vase_01) X(AppleKey) X(Shield_01) X(Shield_02) X(Shield_03) \
    X(AncientBox_01) X(AncientVase_01) X(AncientVase_02) X(AncientVase_03) X(AncientVase_04) \
    X(AncientVase_05) X(AncientVase_06) X(Camera_01) X(PhotoFrame_01) X(ScienceTube_01) \
    X(ScienceTube_02) X(ScienceTube_03) X(ScienceTube_04) X(BetelPot) X(CactusPot) X(Shampoo_01) \
    X(ShowerCream_01) X(Conditioner_01) X(Toothpaste_01) X(BodyCream_01) X(Perfume_01) X(BathBomb_01) \
    X(BathBomb_02) X(BathBomb_03) X(Bag_01) X(Bag_02) X(Bag_03) X(Blow_01) X(Blow_02) X(Broom_01) \
    X(Turner_01) X(BigSpoon_01) X(BigFork_01) X(RollongPin) X(PotatoChipsPack) X(RiceFlour) \
    X(BreadFlour) X(PancakeFlour) X(SpaghettiMaterial) X(Sugar) X(Sauce_01) X(Sauce_02) X(Sauce_03) \
    X(Umbrella_01) X(Umbrella_01_Open) X(BathBomb_04) X(BathBomb_05) X(BathBomb_06) X(BathBomb_07) \
    X(BathBomb_08) X(BathBomb_09) X(BathBomb_10) X(BathBomb_11) X(BathBomb_12) X(BathBomb_13) \
    X(BathBomb_14) X(BathBomb_15) X(Jewel_01) X(Jewel_02) X(Jewel_03) X(Jewel_04) X(Jewel_05) \
    X(Jewel_06) X(Jewel_07) X(Jewel_08) X(Jewel_09) X(Jewel_10) X(Jewel_11) X(Jewel_12) X(Jewel_13) \
    X(Jewel_14) X(Jewel_15) X(GoldBar) X(Tissue) X(WatercolorPalette) X(GoldenHandMirror) X(GoldenWing) \
    X(Compact_01) X(Perfume_02) X(WorldGlobe) X(Pillow_01) X(Pillow_02) X(StarPillow_01) \
    X(StarPillow_02) X(StarPillow_03) X(MoonPillow_01) X(CloudPillow_01) X(ViolinBow) X(EggKey) \
    X(DuchessCoin) X(Tablet_01) X(CreamTomato_01) X(DishwashingLiquid_01) X(ScottBright) X(IronRake_01) \
    X(GoldenRose) X(CrystalRose) X(Sunscreen_01) X(AncientBinoculars) X(RawMeatPack) X(TunaFishPack) \
    X(KibbleMeatFlavorPack) X(KibbleTunaFlavorPack) X(PetManorKey) X(PetChestKey) X(Bone) X(GoldenBone) \
    X(GoldenTuna) X(GoldenPaw) X(GoldenSpoon) X(GoldenFork) X(KibbleGourmetFlavorPack) X(BathBomb_16) \
    X(VioletChestKey) X(MapleChestKey) X(FairyChestKey) X(ThunderChestKey) X(SignHeart) X(RoseBouquet) \
    X(Bag_04) X(Bag_05) X(Bag_06) X(Bag_07) X(Bag_08) X(Salts) X(BurgerFlour) X(WhipCream) \
    X(BlackPearlRod) X(AristocratRod) X(FancyCandy) X(RabitBalloon_Pink) X(SpecialBag_01) \
    X(SpecialBag_02) X(SpecialBag_03) X(SpecialBag_04) X(SpecialBag_05) X(RoseBridalBouquet) \
    X(VincaRoseaBouquet) X(StarMagicTube) X(SpecialBag_06) X(SpecialBag_07) X(SpecialBag_08) \
    X(SpecialBag_09) X(RoyalHeartCompact) X(RoyalHeartCompact_Open) X(LuxuryBridalBouquet) \
    X(MinersWaterBottle) X(SunStoneKey) X(MoonStoneKey) X(BlueCrystalChestKey) X(PinkCrystalChestKey) \
    X(GoldCoin) X(GoldTumbler) X(StoneLockerKey)

// Related foods mostly have no common offset: Apple is 7, AppleJuice 81, AppleItalianSoda 230,
// AppleSlush 248 and AppleSmoothie 280. Two stretches do run in parallel. The seven flavoured
// syrups from OrangeSyrup (101) each stand 7 before their Italian soda (108), and the 25 slushes
// from AngelFruitSlush (247) to WatermelonSlush (271) each stand 32 before the smoothie of the
// same fruit (279 to 303). The next slush, MixedBerrySlush, breaks that: 272 + 32 is 304,
// HoneyLemonSmoothie. Spellings vary between related names as well, as in Cherry and CheeryJuice,
// so text is no reliable link either.
#define GAME_FOOD_PREFAB_NAMES(X) \
    X(None) X(WasteFood) X(WasteDrink) X(Poo) X(MiniPoo) X(GoldenPoo) X(RainbowPoo) X(Apple) X(Orange) \
    X(Lemon) X(Strawberry) X(Grape) X(Watermelon) X(Watermelon_Slide) X(Carrot) X(Tomato) X(Pineapple) \
    X(Papaya) X(Coconut) X(RedPepper) X(GreenPepper) X(EggplantPurple) X(Onion) X(Cucumber) \
    X(ChineseCabbageon) X(Mushroom_01) X(Mushroom_02) X(Egg) X(CowMilk) X(Cheese) X(Butter) X(Ham) \
    X(Bread) X(ToastBread) X(LoafBread) X(Beef) X(ChickenMeat) X(ChickenDrumstick) X(BlueFish) \
    X(FriedEgg) X(Omelet) X(FriedEggBread) X(SandwichHamCheese) X(Hotdog) X(BeefHamburger) X(MeatPizza) \
    X(HawaiianPizza) X(Spaghetti) X(RoastBeef) X(RoastChicken) X(FriedChickenDrumstick) X(FriedFish) \
    X(BeefSteak) X(Barbecue) X(RoastChickenTomato) X(LemonRoastFish) X(KoreanPorkRice) \
    X(AmericanFriedRice) X(Honeycomb) X(Honey) X(Pancake) X(HoneyPancake) X(OrangeJelly) \
    X(StawberryJelly) X(GrapeJelly) X(ApplePie) X(Baumkuchen) X(Baumkuchen_Slide) X(ChocolateBread) \
    X(ChouxCream) X(Cupcake) X(UnicornCupcake) X(AngelCupcake) X(RainbowCupcake) X(PumpkinCake) \
    X(StrawberryCake) X(BlueMacaroon) X(PinkMacaroon) X(GreenMacaroon) X(MixedMacaroon) X(Ice) \
    X(AppleJuice) X(OrangeJuice) X(LemonJuice) X(StrawberryJuice) X(GrapeJuice) X(WatermelonJuice) \
    X(CarrotJunice) X(TomatoJuice) X(PineappleJuice) X(PapayaJuice) X(CoconutJuice) X(Soda) X(Syrup01) \
    X(Syrup02) X(Syrup03) X(Syrup04) X(Syrup05) X(Syrup06) X(Syrup07) X(Syrup08) X(OrangeSyrup) \
    X(StrawberrySyrup) X(GrapeSyrup) X(PineappleSyrup) X(MintSyrup) X(KiwiSyrup) X(MapleSyrup) \
    X(OrangeItalianSoda) X(StrawberryItalianSoda) X(GrapeItalianSoda) X(PineappleItalianSoda) \
    X(MintItalianSoda) X(KiwiItalianSoda) X(MapleItalianSoda) X(Pudding) X(FancyFruit) \
    X(FancyFruitJuice) X(FancyFruitItalianSoda) X(AngelFruit) X(AngelFruitJuice) \
    X(AngelFruitItalianSoda) X(PotatoChips) X(Antidote) X(Blueberry) X(RawMeat) X(TunaFish) \
    X(KibbleMeatFlavor) X(KibbleTunaFlavor) X(KibbleGourmetFlavor) X(RainbowFruit) X(RainbowFruitJuice) \
    X(RainbowFruitItalianSoda) X(RainbowCake) X(Avocado) X(BunchBanana) X(Banana) X(Cherry) X(Kiwi) \
    X(Mango) X(PassionFruit) X(Peach) X(Pomegranate) X(Pumpkin) X(Raspberry) X(Corn) X(Potato) X(Bacon) \
    X(Sausage) X(Crab) X(Lobster) X(Salmon) X(BurgerBuns) X(GrapeJam) X(OrangeJam) X(PineappleJam) \
    X(StrawberryJam) X(BakedPotato) X(BaconCheeseBakedPotato) X(FrenchFries) X(OnionRings) \
    X(FrenchFriesAndOnionRings) X(FrenchFriesAndFriedChickenDrumstick) X(FishAndChips) X(RoastBacon) \
    X(RoastBaconAndFriedEgg) X(RoastSausage) X(RoastSausageAndFriedEgg) \
    X(RoastSausageAndRoastBaconAndFriedEgg) X(RoastCrab) X(CheeseBakedCrab) X(RoastLobster) \
    X(CheeseBakedLobster) X(LemonRoastLobster) X(SpicyCheeseBakedLobster) X(RoastSalmon) \
    X(RoastSalmonSteak) X(BeefAndMushroomSkewer) X(SpicyChickenDrumstick) X(SpicySteak) X(FishSteak) \
    X(SaltRoastSeafood) X(OmeletRice) X(ChickenDrumstickRice) X(RoastChickenRice) X(RoastFishRice) \
    X(RoastSalmonRice) X(CrabFriedRice) X(LobsterFriedRice) X(SeafoodFriedRice) X(PineappleFriedRice) \
    X(BaconSalad) X(BeefSalad) X(LobsterSalad) X(SalmonSalad) X(ChickenHamburger) X(FishHamburger) \
    X(CheesePizza) X(SeafoodPizza) X(SpicySpaghettiFriedChicken) X(LemonCrabSpaghetti) \
    X(CheeseBakedBaconChickenRollUps) X(BaconCheeseBakedVegetable) X(ChickenKebab) X(BeefStew) \
    X(MushroomSoup) X(RoastCorn) X(ButterBakedCorn) X(ButterJamBreadToast) X(GrapeJamBreadToast) \
    X(OrangeJamBreadToast) X(PineappleJamBreadToast) X(StrawberryJamBreadToast) X(FruitPancake) \
    X(FruitSalad) X(HoneyFruitSalad) X(OceanCake) X(AvocadoJuice) X(BananaJuice) X(BlueberryJuice) \
    X(CheeryJuice) X(KiwiJuice) X(MangoJuice) X(PassionFruitJuice) X(PeachJuice) X(PomegranateJuice) \
    X(PumpkinJuice) X(RaspberryJuice) X(HawaiianBeachJuice) X(PunchJuice) X(AppleItalianSoda) \
    X(AvocadoItalianSoda) X(BananaItalianSoda) X(BlueberryItalianSoda) X(CarrotItalianSoda) \
    X(CheeryItalianSoda) X(CoconutItalianSoda) X(LemonItalianSoda) X(MangoItalianSoda) \
    X(PapayaItalianSoda) X(PassionFruitItalianSoda) X(PeachItalianSoda) X(PomegranateItalianSoda) \
    X(PumpkinItalianSoda) X(RaspberryItalianSoda) X(TomatoItalianSoda) X(WatermelonItalianSoda) \
    X(AngelFruitSlush) X(AppleSlush) X(AvocadoSlush) X(BananaSlush) X(BlueberrySlush) X(CarrotSlush) \
    X(CheerySlush) X(CoconutSlush) X(FancyFruitSlush) X(GrapeSlush) X(KiwiSlush) X(LemonSlush) \
    X(MangoSlush) X(OrangeSlush) X(PapayaSlush) X(PassionFruitSlush) X(PeachSlush) X(PineappleSlush) \
    X(PomegranateSlush) X(PumpkinSlush) X(RainbowFruitSlush) X(RaspberrySlush) X(StrawberrySlush) \
    X(TomatoSlush) X(WatermelonSlush) X(MixedBerrySlush) X(MixedFruitSlush) X(BabyFreshySlush) \
    X(HappyGreenSlush) X(RedSweetSlush) X(SweetFruitSlush) X(SkyPunchSlush) X(AngelFruitSmoothie) \
    X(AppleSmoothie) X(AvocadoSmoothie) X(BananaSmoothie) X(BlueberrySmoothie) X(CarrotSmoothie) \
    X(CheerySmoothie) X(CoconutSmoothie) X(FancyFruitSmoothie) X(GrapeSmoothie) X(KiwiSmoothie) \
    X(LemonSmoothie) X(MangoSmoothie) X(OrangeSmoothie) X(PapayaSmoothie) X(PassionFruitSmoothie) \
    X(PeachSmoothie) X(PineappleSmoothie) X(PomegranateSmoothie) X(PumpkinSmoothie) \
    X(RainbowFruitSmoothie) X(RaspberrySmoothie) X(StrawberrySmoothie) X(TomatoSmoothie) \
    X(WatermelonSmoothie) X(HoneyLemonSmoothie) X(TripleFruitSmoothie) X(SnowLoverSmoothie) \
    X(FantasySmoothie) X(GalaxySmoothie) X(UnicornSmoothie) X(SunFruit) X(MoonFruit)

// Book_nn has the value nn + 1, since PhoenixBook sits in front of the run: Book_01 is 2 and
// Book_17 is 18. The BookItem_ and BookAnimal_ entries repeat names from other families, but their
// values are this list's own: BookItem_Apple is 24 while Apple is 7 among the foods. Cutting off
// the prefix doesn't always leave a listed name. BookItem_VikingHelm_01 gives VikingHelm_01, but
// BookItem_FeatherAngelWing gives FeatherAngelWing where the wing list has FeatherAngelWing_01,
// and BookAnimal_WhiteStripedHorse lacks the Baby or Junior ending that the horse list uses.
#define GAME_BOOK_PREFAB_NAMES(X) \
    X(None) X(PhoenixBook) X(Book_01) X(Book_02) X(Book_03) X(Book_04) X(Book_05) X(Book_06) X(Book_07) \
    X(Book_08) X(Book_09) X(Book_10) X(Book_11) X(Book_12) X(Book_13) X(Book_14) X(Book_15) X(Book_16) \
    X(Book_17) X(BookReward_Star_01) X(BookReward_Heart_01) X(BookReward_Diamond_01) \
    X(BookSticker_Unicorn_Marble) X(BookItem_PotatoChipsPack) X(BookItem_Apple) X(CookStoryBook_01) \
    X(MagicStoryBook_01) X(RomanceStoryBook_01) X(BookAnimal_Rabbit_03) X(BookAnimal_ShibaDog) \
    X(BookAnimal_WhiteStripedHorse) X(BookItem_WhiteHorseEgg) X(BookItem_VikingHelm_01) \
    X(BookItem_BunnyHairband) X(BookItem_MiniPurpleGlasses) X(BookItem_FloraQueenHairband) \
    X(BookItem_FeatherAngelWing) X(BookItem_SunflowerGlasses) X(BookItem_ArtistHat_01) \
    X(BookItem_RainbowCloudHairband) X(BookItem_Onesies_002_c4) X(BookItem_Sword_01) \
    X(BookItem_SealDoll_Blue) X(CupidBook)

// The seven mystery bird eggs from RedMysteryBirdEgg (35) to PurpleMysteryBirdEgg (41) follow the
// colour order of the birds at 17 to 23, 18 places apart. The step stops there: RainbowMysteryBird
// is 24, and 24 + 18 = 42 is MysteryDragonEgg. Other eggs have no such offset, and names differ in
// spelling from the creature lists, as in PinkHeartHourseEgg beside PinkHeartHorse_Baby or
// LightBrownHorseEgg beside LigthBrownHorse_Baby.
#define GAME_EGG_PREFAB_NAMES(X) \
    X(None) X(CommonEgg_01) X(UncommonEgg_01) X(BlueStripedHorseEgg) X(PinkHeartHourseEgg) \
    X(RedBubbleDragonEgg) X(BlueStarDragonEgg) X(PinkBubbleDragonEgg) X(FireDragonEgg) X(WaterDragonEgg) \
    X(WindDragonEgg) X(EarthDragonEgg) X(ButterFlyFairyEgg) X(MonkeyFairyEgg) X(StarUnicornEgg) \
    X(SheepDragonEgg) X(MoonDragonEgg) X(CrystalDragonEgg) X(DeerEgg) X(TurtleEgg_01) X(YellowFrogEgg) \
    X(RedBackedSeaEagleEgg) X(BluePheasantBirdEgg) X(LightBrownHorseEgg) X(BrownHorseEgg) \
    X(WhiteHorseEgg) X(HorseEgg_01) X(BrownDragonEgg) X(GreenDragonEgg) X(DeepBrownDragonEgg) \
    X(PinkHeartDragonEgg) X(OriginalDragonEgg) X(AnthropomorphicDragonEgg) X(LandDragonEgg) \
    X(SeaDragonEgg) X(RedMysteryBirdEgg) X(OrangeMysteryBirdEgg) X(YellowMysteryBirdEgg) \
    X(GreenMysteryBirdEgg) X(CyanMysteryBirdEgg) X(BlueMysteryBirdEgg) X(PurpleMysteryBirdEgg) \
    X(MysteryDragonEgg)

// Seeds mix flowers with fruit, a vegetable and a tree, so their numbers don't match those of any
// one list of plants. LemonSeed is 4 here, while Lemon is food 9.
#define GAME_SEED_PREFAB_NAMES(X) \
    X(None) X(LilySeed) X(RoseSeed) X(SunflowerSeed) X(LemonSeed) X(StrawberrySeed) X(GrapeSeed) \
    X(TomatoSeed) X(FancySeed) X(TulipSeed) X(BlueberrySeed) X(FairyFlowerSeed) X(RainbowFlowerSeed) \
    X(RainbowTreeSeed)

// The order is not that of the seeds: RoseSeed is 2 and SunflowerSeed 3, but Sunflower is 2 and
// RedRose 3. Using a seed's number as a flower's number would be right for LilySeed (1) and swap
// these two. RedRose is also a misc item with the value 4, so that name on its own doesn't settle
// the family.
#define GAME_FLOWER_PREFAB_NAMES(X) \
    X(None) X(Lily) X(Sunflower) X(RedRose) X(Fancy) X(PinkTulip) X(FairyFlower) X(RainbowFlower)

// The trailing _01 belongs to each instrument's own series and says nothing about the value:
// Guitar_01, Violin_01 and Harp_01 are 1, 2 and 3. ViolinBow is not here but among the misc items.
#define GAME_INSTRUMENT_PREFAB_NAMES(X) \
    X(None) X(Guitar_01) X(Violin_01) X(Harp_01)

// The family reaches beyond dolls to carriages, balls, music boxes and small toys, so membership
// is decided by this list and not by the word in the name. MiniToy is split in two runs: 01 to 03
// are 15 to 17, and 04 to 15 are 28 to 39, with BeachBall_01 through RockingHorse between them.
// Boat_01 follows at 41, after AngelCarriage.
#define GAME_DOLL_PREFAB_NAMES(X) \
    X(None) X(PrinceDoll_01) X(DuchessDoll_01) X(DuchessDoll_02) X(FairyDoll_01) X(FairyDoll_02) \
    X(WitchDoll_01) X(UnicornDoll_01) X(DragonDoll_01) X(Manor_01) X(Chest_01) X(PumpkinCarriage) \
    X(XmasMusicBox) X(SkullModel) X(Halloweenpumpkin) X(MiniToy_01) X(MiniToy_02) X(MiniToy_03) \
    X(BeachBall_01) X(DuchessCarriage) X(AngelDoll_01) X(BearDoll_01) X(BearDoll_02) X(BearDoll_03) \
    X(BigBearDoll_01) X(SqueezeDuck) X(Horn) X(RockingHorse) X(MiniToy_04) X(MiniToy_05) X(MiniToy_06) \
    X(MiniToy_07) X(MiniToy_08) X(MiniToy_09) X(MiniToy_10) X(MiniToy_11) X(MiniToy_12) X(MiniToy_13) \
    X(MiniToy_14) X(MiniToy_15) X(AngelCarriage) X(Boat_01) X(CatDoll_01) X(DogDoll_01) X(RabbitDoll_01) \
    X(BigRabbitDoll_01) X(BigRabbitDoll_02) X(ReindeerDoll_01) X(PhoenixDoll_01) X(SnowDoll_01) \
    X(BigSheepDoll_01) X(BigOwlDoll_01) X(BigSharkDoll_01) X(AbcBlock) X(DevilDoll_01) X(PenguinDoll_01) \
    X(ClockworkMouse) X(MiniBall_01) X(YarnBall_01) X(AngelWand_01) X(SealDoll_Blue) X(SealDoll_Pink) \
    X(SealDoll_Yellow)

// Second models stand where they were appended and not beside the first: Comb_01 is 4 and Comb_02
// is 19, WateringCan_01 is 16 and WateringCan_02 is 25. The two magnifying glasses differ by a
// colour suffix and are just as far apart, at 1 and 18.
#define GAME_TOOL_PREFAB_NAMES(X) \
    X(None) X(MagicMagnifyingGlass_Blue) X(InjectionNeedle) X(PetBrush_01) X(Comb_01) X(HairDryer_01) \
    X(HairClip_01) X(ToothBrush_01) X(ToothBrush_02) X(Soap_01) X(Sponge_01) X(Toaster_01) X(Pot_01) \
    X(Pan_01) X(Pan_02) X(Shovel_01) X(WateringCan_01) X(BrushBrush_01) X(MagicMagnifyingGlass_Pink) \
    X(Comb_02) X(Lipstick_01) X(Lipstick_02) X(Lipstick_03) X(MinerHammer) X(MinerShovel) \
    X(WateringCan_02)

// Most staffs come as a short and a long form, but the order of the two changes along the list.
// KingLongStaff and QueenLongStaff (16, 17) precede KingStaff and QueenStaff (18, 19), so there
// the long form is 2 lower. From IceQueenStaff (25) on, the long form is 1 higher, as with
// WiseStaff 34 and WiseLongStaff 35. LegendQueenStaff (45) has no long form. Code that switches
// forms needs explicit pairs and not one fixed step.
#define GAME_WEAPON_PREFAB_NAMES(X) \
    X(None) X(Sword_01) X(Sword_02) X(Sword_03) X(Sword_04) X(Axe_01) X(Spear_01) X(Knife_01) \
    X(MoonWand) X(StarWand) X(CrystalWand) X(HeartWand) X(SixPointStarWand) X(WitchWand) \
    X(StarStickWand) X(FlowerStickWand) X(KingLongStaff) X(QueenLongStaff) X(KingStaff) X(QueenStaff) \
    X(CrystalSword) X(PhoenixWand) X(SpecialSword_01) X(SpecialSword_02) X(SpecialSword_03) \
    X(IceQueenStaff) X(IceQueenLongStaff) X(GoldenHeartStaff) X(GoldenHeartLongStaff) \
    X(GoldenButterflyStaff) X(GoldenButterflyLongStaff) X(StarWizardStaff) X(StarWizardLongStaff) \
    X(SpecialSpear_01) X(WiseStaff) X(WiseLongStaff) X(TarotWizardStaff) X(TarotWizardLongStaff) \
    X(RabbitRibbonStaff) X(RabbitRibbonLongStaff) X(VioletButterflyStaff) X(VioletButterflyLongStaff) \
    X(LuxuryFeatherStaff) X(LuxuryFeatherLongStaff) X(LegendKingSword) X(LegendQueenStaff)

// Neighbours in this list are not grouped by use: the three flutes are 3 to 5, while the two bells
// are 6 and 11. PosionPot is spelled that way wherever the name is matched as text, so a lookup
// has to use the same letters.
#define GAME_MAGIC_ITEM_PREFAB_NAMES(X) \
    X(None) X(SummonOrb) X(PosionPot) X(FluteOfLion) X(FluteOfTiger) X(FluteOfWolf) X(MagicHandBell) \
    X(MagicOstrichFeather) X(RecoveryGrassPot) X(CatnipPack) X(FairyLamp) X(RoyalHeartBell)

// The element stones (63 to 71) and race stones (72 to 77) run in the same order as the grid of
// mystery fairies. StoneOfElement_Ice is 67, so its element is 67 - 63 = 4; StoneOfRace_Bird is
// 75, so its race is 75 - 72 = 3; together they index MysteryFairy_IceBird at 9 + 24 + 3 = 36.
// Reordering either list would break that correspondence without a compile error. The MarbleOfSky
// names, by contrast, are in two runs, 31 to 39 and 58 to 59.
#define GAME_CONTAINER_PREFAB_NAMES(X) \
    X(None) X(OldChest) X(SkyChest) X(PlantPot_01) X(PlantPot_02) X(PlantPot_03) X(PlantPot_04) \
    X(LongPlantPot_01) X(LongPlantPot_02) X(BlankScroll) X(TreasureMap) X(Box_01) X(Lantern_01) \
    X(ScienceTubeStand) X(JigsawKey_Doll) X(JigsawKey_Wand) X(JigsawKey_Witch) X(JigsawKey_Shield) \
    X(JigsawKey_Egg) X(JigsawKey_Puzzle) X(Dish_01) X(Dish_02) X(Bowl_01) X(Bowl_02) X(Glass_01) \
    X(Glass_02) X(Glass_03) X(Cup_01) X(Teapot_01) X(SunflowerLifering) X(UnicornLifering) \
    X(MarbleOfSky_Fireball) X(MarbleOfSky_Firework) X(MarbleOfSky_Rain) X(MarbleOfSky_Snow) \
    X(MarbleOfSky_Rainbow) X(MarbleOfSky_Aurora) X(MarbleOfSky_Pegasus) X(MarbleOfSky_Dragon) \
    X(MarbleOfSky_GiantBean) X(StoneOfHorse) X(StoneOfDragon) X(StoneOfRollback) X(TissueBox_01) \
    X(PaintBrush_01) X(AntiqueCandlestick) X(WickerBasket_01) X(LargeWickerBasket_01) X(PetChest) \
    X(PetBowl_01) X(PetBowl_02) X(PetBowl_03) X(VioletChest) X(MapleChest) X(FairyChest) X(GoldenDish) \
    X(GoldenGlass) X(LargeWickerBasket_02) X(MarbleOfSky_Maple) X(MarbleOfSky_ShootingStar) \
    X(MagicStoveHintScroll) X(FlagHintScroll) X(RainbowCakeRecipeBasket) X(StoneOfElement_Fire) \
    X(StoneOfElement_Water) X(StoneOfElement_Wind) X(StoneOfElement_Earth) X(StoneOfElement_Ice) \
    X(StoneOfElement_Thunder) X(StoneOfElement_Leaf) X(StoneOfElement_Light) X(StoneOfElement_Dark) \
    X(StoneOfRace_Flower) X(StoneOfRace_Bug) X(StoneOfRace_Beast) X(StoneOfRace_Bird) \
    X(StoneOfRace_Angel) X(StoneOfRace_Devil) X(PurpleJarChest) X(YellowJarChest) X(BlueCrystalChest) \
    X(PinkCrystalChest)

// WarriorHelm_01 to 06 are 4 to 9, but 07 and 08 are 14 and 15, and BarbarianHelm_01 (10) is
// likewise parted from 02 and 03 (16 and 17). DarkWarriorHelm and GodWarriroHelm are series of
// their own, so matching on a fragment such as Warrior gathers more than one series or misses a
// differently spelled one.
#define GAME_HELMET_PREFAB_NAMES(X) \
    X(None) X(KnightHelm_01) X(KnightHelm_02) X(KnightHelm_03) X(WarriorHelm_01) X(WarriorHelm_02) \
    X(WarriorHelm_03) X(WarriorHelm_04) X(WarriorHelm_05) X(WarriorHelm_06) X(BarbarianHelm_01) \
    X(VikingHelm_01) X(DarkKnightHelm_01) X(GodWarriroHelm_01) X(WarriorHelm_07) X(WarriorHelm_08) \
    X(BarbarianHelm_02) X(BarbarianHelm_03) X(SparkleKnightHelm_01) X(ScarletKnightHelm_01) \
    X(DarkWarriorHelm_01) X(DarkWarriorHelm_02)

// Hats, caps, crowns, tiaras and ribbons share this list with the hairbands. Even MiningSafetyHelm
// (147) is here and not among the helmets, so the ending of a name doesn't tell the family. The
// NightHat colours lie in two runs, 54 to 57 and 67 to 72. Text comparison has to respect case:
// IceQueenHairBand has a capital B that the other hairband names don't have.
#define GAME_HAIRBAND_PREFAB_NAMES(X) \
    X(None) X(FlowerHairband) X(RedHeartTiara) X(PinkHeartTiara) X(YellowStarTiara) X(DevilHornHairband) \
    X(AngelWingHairband) X(RainbowCap) X(RobinHat) X(WizardHat) X(FlowerPin) X(PaoPao) X(BigRibbin) \
    X(FluffyRibbin) X(MiniRibbinHat) X(HeartHairband) X(StarHairband) X(PearlHairband) \
    X(TwiceRinbinHairband) X(WhiteBowHairband) X(ShampooCap_01) X(ShowerCap_01) X(SundayHat_01) \
    X(SundayHat_02) X(HeartOfStarCrown) X(MagicianHat) X(NurseHat) X(ChefHat) X(MaidHairband) \
    X(DevilWingHairband) X(BunnyHairband) X(CatBandana) X(SheepHat_Mini) X(ReindeerHat) \
    X(RainbowCloudHairband) X(TeruTeruBouzuDollHat) X(ArmyHat) X(CaribbeanPirateHat) X(YarnHat_01) \
    X(JokerHat_01) X(JokerHat_02) X(JokerHat_03) X(FloraQueenHairband) X(LightOfAmethystCrown) \
    X(BlossomBlueHairband) X(GemOfFlowerHairband) X(SilverFloraHairband) X(CitrineQueenHairband) \
    X(RoyalCrown) X(PinkTourmalineCrown) X(GemCrown) X(JewelCrown) X(GrandCrown) X(HeartOfQueenCrown) \
    X(NightHat_PastelBlue) X(NightHat_PastelPink) X(NightHat_PastelGreen) X(NightHat_PastelOrange) \
    X(PrinceArabianHat) X(AncientWizardHat) X(ShowerCap_02) X(DetectiveHat) X(PathfinderHat) \
    X(StrawHat_01) X(BeachHat_01) X(SwimCap_01) X(SwimCap_02) X(NightHat_PastelPurple) \
    X(NightHat_YellowAndBlue) X(NightHat_Aqua) X(NightHat_Mint) X(NightHat_Scarlet) X(NightHat_Violet) \
    X(KingCrown) X(QueenCrown) X(OceanHeartCrown) X(IceQueenCrown) X(CrystalCrown) X(MiniKingCrown) \
    X(MiniQueenCrown) X(MiniGoldCrown) X(MiniSilverCrown) X(PrinceFrogCrown) X(ArtistHat_01) \
    X(SundayHat_03) X(UmbrellaHat_01) X(StrapsHat_01) X(CatHat_01) X(DogHat_01) X(RabbitHat_01) \
    X(HamsterHat_01) X(FrogHat_01) X(SharkHat_01) X(StarfishHat_01) X(CrabHat_01) X(OctopusHat_01) \
    X(SquidHat_01) X(BluePrinceCrown) X(PinkTeardropCrown) X(DuchessPearlHairband) X(PartyHat_Blue) \
    X(PartyHat_Pink) X(PartyHat_Green) X(PartyHat_Yellow) X(TwinCandyHairband) X(TrapezoidRubyHairband) \
    X(FuchsiaSapphireHairband) X(PinkPearlCrown) X(CrimsonAngelCrown) X(AzureHeartHairband) \
    X(AmberCrown) X(MaidHairband_Blue) X(MaidHairband_Pink) X(PrinceHat_01) X(PrinceHat_02) \
    X(PrinceHat_03) X(BlackPrinceHat) X(MiniAristocratHat) X(IceQueenHairBand) X(TwinLaceBowHairband) \
    X(TwinRoseBridalHairClip) X(GoldenButterflyHairband) X(FancyBagHat) X(FancyPinkBowHairband) \
    X(PinkPillboxHat) X(StarWizardHat) X(VioletPearlCrown) X(RedHeartCrown) X(YellowPearlBowHairband) \
    X(RedBowBucket) X(GreenBowBeret) X(PrinceOfSkyCrown) X(DuchessOfSkyCrown) X(PrinceHat_04) X(WiseHat) \
    X(TarotWizardHat) X(FancyRabbitRibbon) X(ApprenticeAngelHat) X(MiniFancyCrown) X(MiniAngelWingCrown) \
    X(LuxuryFeatherGroomHat) X(LuxuryFeatherBrideHat) X(SparrowHat_01) X(PenguinHat_01) X(CowHat_01) \
    X(SheepHat_01) X(UnicornHat_01) X(MiningSafetyHelm) X(AncientKingCrown) X(AncientQueenCrown) \
    X(AncientStoneCrown) X(AncientPlantCrown)

// Masks count as glasses here, sleeping and diving masks included. The SunGlasses series has two
// offsets: 01 to 04 are 9 to 12, which is the number plus 8, and 05 to 12 are 24 to 31, which is
// the number plus 19. SunGlasses_05 is therefore 24; the 13 that the first offset would give is
// DonutGlasses.
#define GAME_GLASSES_PREFAB_NAMES(X) \
    X(None) X(HeartGlasses) X(StarGlasses) X(MoonGlasses) X(AngelGlasses) X(OneEyeGlasses) \
    X(OperaMask_01) X(OperaMask_02) X(DivingMask_01) X(SunGlasses_01) X(SunGlasses_02) X(SunGlasses_03) \
    X(SunGlasses_04) X(DonutGlasses) X(MiniPurpleGlasses) X(RainbowWingGlasses) X(SunflowerGlasses) \
    X(HeartEyeMask) X(LittleCatMask) X(OperaMask_03) X(OperaMask_04) X(OperaMask_05) X(SleepingMask_01) \
    X(BunnySleepingMask_01) X(SunGlasses_05) X(SunGlasses_06) X(SunGlasses_07) X(SunGlasses_08) \
    X(SunGlasses_09) X(SunGlasses_10) X(SunGlasses_11) X(SunGlasses_12) X(DivingMask_02) \
    X(DivingMask_03) X(DivingMask_04) X(DivingMask_05) X(SleepingMask_02) X(BowSleepingMask_01) \
    X(CatSleepingMask_01) X(CatSleepingMask_02) X(BearSleepingMask_01) X(PandaSleepingMask_01) \
    X(FrogSleepingMask_01) X(SheepSleepingMask_01)

// Three entries follow None, and ButterflyRibbon (3) is one of them although its name mentions no
// flower.
#define GAME_EAR_FLOWER_PREFAB_NAMES(X) \
    X(None) X(LilyFlower) X(ChabaFlower) X(ButterflyRibbon)

// FireWing to ThunderWing (5 to 10) keep the element order of the stones and mystery fairies, but
// GrassWing follows at 11 where those lists have Leaf, and there are no wings named for Light or
// Dark. The element parallel thus ends after Thunder. FairyWing_01 is 2 and FairyWing_02 is 15, so
// this series is not contiguous either.
#define GAME_WING_PREFAB_NAMES(X) \
    X(None) X(AngelWing_01) X(FairyWing_01) X(ButterflyWing_01) X(HeartOfStarWing) X(FireWing) \
    X(WaterWing) X(WindWing) X(EarthWing) X(IceWing) X(ThunderWing) X(GrassWing) X(ButterflyFairyWing) \
    X(ArchangelWing) X(ArchdevilWing) X(FairyWing_02) X(CrystalWing_01) X(FeatherAngelWing_01) \
    X(PureAngelWing_01) X(BridalAngelWing) X(GoldenSkyWing) X(PureFairyWing) X(AngelTailWing) \
    X(FluffyCloudWing) X(VioletButterflyWing) X(LuxuryFeather_Blue) X(LuxuryFeather_Pink) \
    X(AncientStoneWing) X(AncientPlantWing)

// The colours run Red, Blue, Yellow as 1 to 3. The seal dolls use a different order, Blue, Pink,
// Yellow, so a colour has no number that holds across families.
#define GAME_BOW_PREFAB_NAMES(X) \
    X(None) X(FrogBow_Red) X(FrogBow_Blue) X(FrogBow_Yellow)

// A name without a suffix is the first variant and _c2 the second; there is no _c1. The number of
// variants changes from design to design, so a value must be looked up and not computed:
// Onesies_001 has three (1 to 3) and Onesies_002 four (4 to 7). Designs 038 to 091 have one each
// and happen to equal the number plus 76, so Onesies_091 is 167. Then 092 to 095 have five each,
// which puts Onesies_096 at 188. Adding a variant to an old design means appending it at the end,
// out of its group, since the values behind it are fixed.
#define GAME_ADULT_ONESIES_PREFAB_NAMES(X) \
    X(None) X(Onesies_001) X(Onesies_001_c2) X(Onesies_001_c3) X(Onesies_002) X(Onesies_002_c2) \
    X(Onesies_002_c3) X(Onesies_002_c4) X(Onesies_003) X(Onesies_003_c2) X(Onesies_003_c3) \
    X(Onesies_004) X(Onesies_004_c2) X(Onesies_004_c3) X(Onesies_005) X(Onesies_005_c2) \
    X(Onesies_005_c3) X(Onesies_006) X(Onesies_006_c2) X(Onesies_006_c3) X(Onesies_007) \
    X(Onesies_007_c2) X(Onesies_007_c3) X(Onesies_007_c4) X(Onesies_008) X(Onesies_008_c2) \
    X(Onesies_008_c3) X(Onesies_009) X(Onesies_009_c2) X(Onesies_009_c3) X(Onesies_010) \
    X(Onesies_010_c2) X(Onesies_010_c3) X(Onesies_010_c4) X(Onesies_011) X(Onesies_011_c2) \
    X(Onesies_011_c3) X(Onesies_012) X(Onesies_012_c2) X(Onesies_012_c3) X(Onesies_013) \
    X(Onesies_013_c2) X(Onesies_013_c3) X(Onesies_014) X(Onesies_014_c2) X(Onesies_014_c3) \
    X(Onesies_014_c4) X(Onesies_015) X(Onesies_015_c2) X(Onesies_015_c3) X(Onesies_016) \
    X(Onesies_016_c2) X(Onesies_016_c3) X(Onesies_017) X(Onesies_017_c2) X(Onesies_017_c3) \
    X(Onesies_017_c4) X(Onesies_018) X(Onesies_018_c2) X(Onesies_018_c3) X(Onesies_019) \
    X(Onesies_019_c2) X(Onesies_019_c3) X(Onesies_020) X(Onesies_020_c2) X(Onesies_020_c3) \
    X(Onesies_021) X(Onesies_021_c2) X(Onesies_021_c3) X(Onesies_022) X(Onesies_022_c2) \
    X(Onesies_022_c3) X(Onesies_023) X(Onesies_023_c2) X(Onesies_023_c3) X(Onesies_024) \
    X(Onesies_024_c2) X(Onesies_024_c3) X(Onesies_025) X(Onesies_025_c2) X(Onesies_025_c3) \
    X(Onesies_026) X(Onesies_026_c2) X(Onesies_026_c3) X(Onesies_027) X(Onesies_027_c2) \
    X(Onesies_027_c3) X(Onesies_027_c4) X(Onesies_028) X(Onesies_028_c2) X(Onesies_028_c3) \
    X(Onesies_029) X(Onesies_029_c2) X(Onesies_029_c3) X(Onesies_030) X(Onesies_030_c2) \
    X(Onesies_030_c3) X(Onesies_031) X(Onesies_031_c2) X(Onesies_031_c3) X(Onesies_032) \
    X(Onesies_032_c2) X(Onesies_032_c3) X(Onesies_033) X(Onesies_033_c2) X(Onesies_033_c3) \
    X(Onesies_034) X(Onesies_034_c2) X(Onesies_034_c3) X(Onesies_035) X(Onesies_036) X(Onesies_037) \
    X(Onesies_037_c2) X(Onesies_037_c3) X(Onesies_038) X(Onesies_039) X(Onesies_040) X(Onesies_041) \
    X(Onesies_042) X(Onesies_043) X(Onesies_044) X(Onesies_045) X(Onesies_046) X(Onesies_047) \
    X(Onesies_048) X(Onesies_049) X(Onesies_050) X(Onesies_051) X(Onesies_052) X(Onesies_053) \
    X(Onesies_054) X(Onesies_055) X(Onesies_056) X(Onesies_057) X(Onesies_058) X(Onesies_059) \
    X(Onesies_060) X(Onesies_061) X(Onesies_062) X(Onesies_063) X(Onesies_064) X(Onesies_065) \
    X(Onesies_066) X(Onesies_067) X(Onesies_068) X(Onesies_069) X(Onesies_070) X(Onesies_071) \
    X(Onesies_072) X(Onesies_073) X(Onesies_074) X(Onesies_075) X(Onesies_076) X(Onesies_077) \
    X(Onesies_078) X(Onesies_079) X(Onesies_080) X(Onesies_081) X(Onesies_082) X(Onesies_083) \
    X(Onesies_084) X(Onesies_085) X(Onesies_086) X(Onesies_087) X(Onesies_088) X(Onesies_089) \
    X(Onesies_090) X(Onesies_091) X(Onesies_092) X(Onesies_092_c2) X(Onesies_092_c3) X(Onesies_092_c4) \
    X(Onesies_092_c5) X(Onesies_093) X(Onesies_093_c2) X(Onesies_093_c3) X(Onesies_093_c4) \
    X(Onesies_093_c5) X(Onesies_094) X(Onesies_094_c2) X(Onesies_094_c3) X(Onesies_094_c4) \
    X(Onesies_094_c5) X(Onesies_095) X(Onesies_095_c2) X(Onesies_095_c3) X(Onesies_095_c4) \
    X(Onesies_095_c5) X(Onesies_096) X(Onesies_097) X(Onesies_098) X(Onesies_099) X(Onesies_100) \
    X(Onesies_101) X(Onesies_102) X(Onesies_103) X(Onesies_104) X(Onesies_105) X(Onesies_106) \
    X(Onesies_107) X(Onesies_108) X(Onesies_109) X(Onesies_110) X(Onesies_111) X(Onesies_112) \
    X(Onesies_113) X(Onesies_113_c2) X(Onesies_114) X(Onesies_115) X(Onesies_116) X(Onesies_117) \
    X(Onesies_118) X(Onesies_119) X(Onesies_120) X(Onesies_121) X(Onesies_122) X(Onesies_123) \
    X(Onesies_124) X(Onesies_125) X(Onesies_126) X(Onesies_127) X(Onesies_128) X(Onesies_129) \
    X(Onesies_130) X(Onesies_131) X(Onesies_132) X(Onesies_133) X(Onesies_134) X(Onesies_135) \
    X(Onesies_136) X(Onesies_137) X(Onesies_138) X(Onesies_139) X(Onesies_140) X(Onesies_141) \
    X(Onesies_142) X(Onesies_143) X(Onesies_144)

// With a single variant for each design the value equals the number in the name, Shirt_005 being
// 5. That holds only while no _c2 entry joins the list ahead of a later design.
#define GAME_ADULT_SHIRT_PREFAB_NAMES(X) \
    X(None) X(Shirt_001) X(Shirt_002) X(Shirt_003) X(Shirt_004) X(Shirt_005)

// Numbered like the shirts, but Pants_003 and Shirt_003 are tied by nothing except the shared
// value 3; they are constants of two distinct types.
#define GAME_ADULT_PANTS_PREFAB_NAMES(X) \
    X(None) X(Pants_001) X(Pants_002) X(Pants_003) X(Pants_004) X(Pants_005)

// Skirts are a family apart from pants, so an outfit's lower part needs the family as well as the
// number: 2 may be Skirt_002 or Pants_002.
#define GAME_ADULT_SKIRT_PREFAB_NAMES(X) \
    X(None) X(Skirt_001) X(Skirt_002) X(Skirt_003) X(Skirt_004) X(Skirt_005)

// One sock follows None, so 1 is the only value here that names a template.
#define GAME_ADULT_SOCK_PREFAB_NAMES(X) \
    X(None) X(Sock_001)

// Designs 001 to 011 have ten variants each, the first without a suffix, so there the value is 10
// * (design - 1) + variant: Shoes_003_c4 is 20 + 4 = 24 and Shoes_011_c10 is 110. From Shoes_012
// on there is one entry for each design and the value is the design number plus 99, so Shoes_012
// is 111 and Shoes_052 is 151. The first formula applied to design 012 would give 111 as well, but
// for 013 it gives 121, which is Shoes_022.
#define GAME_ADULT_SHOES_PREFAB_NAMES(X) \
    X(None) X(Shoes_001) X(Shoes_001_c2) X(Shoes_001_c3) X(Shoes_001_c4) X(Shoes_001_c5) X(Shoes_001_c6) \
    X(Shoes_001_c7) X(Shoes_001_c8) X(Shoes_001_c9) X(Shoes_001_c10) X(Shoes_002) X(Shoes_002_c2) \
    X(Shoes_002_c3) X(Shoes_002_c4) X(Shoes_002_c5) X(Shoes_002_c6) X(Shoes_002_c7) X(Shoes_002_c8) \
    X(Shoes_002_c9) X(Shoes_002_c10) X(Shoes_003) X(Shoes_003_c2) X(Shoes_003_c3) X(Shoes_003_c4) \
    X(Shoes_003_c5) X(Shoes_003_c6) X(Shoes_003_c7) X(Shoes_003_c8) X(Shoes_003_c9) X(Shoes_003_c10) \
    X(Shoes_004) X(Shoes_004_c2) X(Shoes_004_c3) X(Shoes_004_c4) X(Shoes_004_c5) X(Shoes_004_c6) \
    X(Shoes_004_c7) X(Shoes_004_c8) X(Shoes_004_c9) X(Shoes_004_c10) X(Shoes_005) X(Shoes_005_c2) \
    X(Shoes_005_c3) X(Shoes_005_c4) X(Shoes_005_c5) X(Shoes_005_c6) X(Shoes_005_c7) X(Shoes_005_c8) \
    X(Shoes_005_c9) X(Shoes_005_c10) X(Shoes_006) X(Shoes_006_c2) X(Shoes_006_c3) X(Shoes_006_c4) \
    X(Shoes_006_c5) X(Shoes_006_c6) X(Shoes_006_c7) X(Shoes_006_c8) X(Shoes_006_c9) X(Shoes_006_c10) \
    X(Shoes_007) X(Shoes_007_c2) X(Shoes_007_c3) X(Shoes_007_c4) X(Shoes_007_c5) X(Shoes_007_c6) \
    X(Shoes_007_c7) X(Shoes_007_c8) X(Shoes_007_c9) X(Shoes_007_c10) X(Shoes_008) X(Shoes_008_c2) \
    X(Shoes_008_c3) X(Shoes_008_c4) X(Shoes_008_c5) X(Shoes_008_c6) X(Shoes_008_c7) X(Shoes_008_c8) \
    X(Shoes_008_c9) X(Shoes_008_c10) X(Shoes_009) X(Shoes_009_c2) X(Shoes_009_c3) X(Shoes_009_c4) \
    X(Shoes_009_c5) X(Shoes_009_c6) X(Shoes_009_c7) X(Shoes_009_c8) X(Shoes_009_c9) X(Shoes_009_c10) \
    X(Shoes_010) X(Shoes_010_c2) X(Shoes_010_c3) X(Shoes_010_c4) X(Shoes_010_c5) X(Shoes_010_c6) \
    X(Shoes_010_c7) X(Shoes_010_c8) X(Shoes_010_c9) X(Shoes_010_c10) X(Shoes_011) X(Shoes_011_c2) \
    X(Shoes_011_c3) X(Shoes_011_c4) X(Shoes_011_c5) X(Shoes_011_c6) X(Shoes_011_c7) X(Shoes_011_c8) \
    X(Shoes_011_c9) X(Shoes_011_c10) X(Shoes_012) X(Shoes_013) X(Shoes_014) X(Shoes_015) X(Shoes_016) \
    X(Shoes_017) X(Shoes_018) X(Shoes_019) X(Shoes_020) X(Shoes_021) X(Shoes_022) X(Shoes_023) \
    X(Shoes_024) X(Shoes_025) X(Shoes_026) X(Shoes_027) X(Shoes_028) X(Shoes_029) X(Shoes_030) \
    X(Shoes_031) X(Shoes_032) X(Shoes_033) X(Shoes_034) X(Shoes_035) X(Shoes_036) X(Shoes_037) \
    X(Shoes_038) X(Shoes_039) X(Shoes_040) X(Shoes_041) X(Shoes_042) X(Shoes_043) X(Shoes_044) \
    X(Shoes_045) X(Shoes_046) X(Shoes_047) X(Shoes_048) X(Shoes_049) X(Shoes_050) X(Shoes_051) \
    X(Shoes_052)

// Repeats a name of the adult list on purpose of being another size: Onesies_001 is 1 in the
// adult, child and baby enumerations, which are three types. None also recurs in every list, so
// the enumerators have to stay scoped to their types or they would clash inside namespace game.
#define GAME_CHILD_ONESIES_PREFAB_NAMES(X) \
    X(None) X(Onesies_001)

// Shorter than the adult list, so an adult value can't be carried over: 5 is Shirt_005 for adults
// and has no name here.
#define GAME_CHILD_SHIRT_PREFAB_NAMES(X) \
    X(None) X(Shirt_001)

#define GAME_CHILD_PANTS_PREFAB_NAMES(X) \
    X(None) X(Pants_001)

#define GAME_CHILD_SKIRT_PREFAB_NAMES(X) \
    X(None) X(Skirt_001)

#define GAME_CHILD_SOCK_PREFAB_NAMES(X) \
    X(None) X(Sock_001)

// Has no colour variants. The value 2, which is Shoes_001_c2 for adults, lies past the end of this
// list.
#define GAME_CHILD_SHOES_PREFAB_NAMES(X) \
    X(None) X(Shoes_001)

// The baby lists have the same entries as the child lists, letter for letter. Text such as
// Onesies_001 in a report is therefore ambiguous until the enumeration's name goes with it.
#define GAME_BABY_ONESIES_PREFAB_NAMES(X) \
    X(None) X(Onesies_001)

#define GAME_BABY_SHIRT_PREFAB_NAMES(X) \
    X(None) X(Shirt_001)

#define GAME_BABY_PANTS_PREFAB_NAMES(X) \
    X(None) X(Pants_001)

#define GAME_BABY_SKIRT_PREFAB_NAMES(X) \
    X(None) X(Skirt_001)

#define GAME_BABY_SOCK_PREFAB_NAMES(X) \
    X(None) X(Sock_001)

// Last of the lists. A new family needs its own list macro, a GAME_ENUM line and a
// GAME_ENUM_TRAITS line below, each naming the same type.
#define GAME_BABY_SHOES_PREFAB_NAMES(X) \
    X(None) X(Shoes_001)

// clang-format on

namespace game {

// The third argument is the number of entries in the list with None included, so the highest value
// is one less: 44 here means 0 to 43, ending at Turtle_04_Baby. It is written by hand and has to
// change together with the list. A family that holds only None, such as FishPrefab, has the count
// 1. The adult, child and baby garments are declared as separate types, which keeps a child's
// Shirt_001 from being passed where an adult's is expected.
GAME_ENUM(AnimalPrefab, GAME_ANIMAL_PREFAB_NAMES, 44)
GAME_ENUM(CatPrefab, GAME_CAT_PREFAB_NAMES, 13)
GAME_ENUM(DogPrefab, GAME_DOG_PREFAB_NAMES, 13)
GAME_ENUM(HorsePrefab, GAME_HORSE_PREFAB_NAMES, 59)
GAME_ENUM(BirdPrefab, GAME_BIRD_PREFAB_NAMES, 25)
GAME_ENUM(FishPrefab, GAME_FISH_PREFAB_NAMES, 1)
GAME_ENUM(DragonPrefab, GAME_DRAGON_PREFAB_NAMES, 103)
GAME_ENUM(MysticAnimalPrefab, GAME_MYSTIC_ANIMAL_PREFAB_NAMES, 6)
GAME_ENUM(SpiritPrefab, GAME_SPIRIT_PREFAB_NAMES, 1)
GAME_ENUM(FairyPrefab, GAME_FAIRY_PREFAB_NAMES, 63)
GAME_ENUM(MiscItemPrefab, GAME_MISC_ITEM_PREFAB_NAMES, 170)
GAME_ENUM(FoodPrefab, GAME_FOOD_PREFAB_NAMES, 312)
GAME_ENUM(BookPrefab, GAME_BOOK_PREFAB_NAMES, 44)
GAME_ENUM(EggPrefab, GAME_EGG_PREFAB_NAMES, 43)
GAME_ENUM(SeedPrefab, GAME_SEED_PREFAB_NAMES, 14)
GAME_ENUM(FlowerPrefab, GAME_FLOWER_PREFAB_NAMES, 8)
GAME_ENUM(InstrumentPrefab, GAME_INSTRUMENT_PREFAB_NAMES, 4)
GAME_ENUM(DollPrefab, GAME_DOLL_PREFAB_NAMES, 63)
GAME_ENUM(ToolPrefab, GAME_TOOL_PREFAB_NAMES, 26)
GAME_ENUM(WeaponPrefab, GAME_WEAPON_PREFAB_NAMES, 46)
GAME_ENUM(MagicItemPrefab, GAME_MAGIC_ITEM_PREFAB_NAMES, 12)
GAME_ENUM(ContainerPrefab, GAME_CONTAINER_PREFAB_NAMES, 82)
GAME_ENUM(HelmetPrefab, GAME_HELMET_PREFAB_NAMES, 22)
GAME_ENUM(HairbandPrefab, GAME_HAIRBAND_PREFAB_NAMES, 152)
GAME_ENUM(GlassesPrefab, GAME_GLASSES_PREFAB_NAMES, 44)
GAME_ENUM(EarFlowerPrefab, GAME_EAR_FLOWER_PREFAB_NAMES, 4)
GAME_ENUM(WingPrefab, GAME_WING_PREFAB_NAMES, 29)
GAME_ENUM(BowPrefab, GAME_BOW_PREFAB_NAMES, 4)
GAME_ENUM(AdultOnesiesPrefab, GAME_ADULT_ONESIES_PREFAB_NAMES, 238)
GAME_ENUM(AdultShirtPrefab, GAME_ADULT_SHIRT_PREFAB_NAMES, 6)
GAME_ENUM(AdultPantsPrefab, GAME_ADULT_PANTS_PREFAB_NAMES, 6)
GAME_ENUM(AdultSkirtPrefab, GAME_ADULT_SKIRT_PREFAB_NAMES, 6)
GAME_ENUM(AdultSockPrefab, GAME_ADULT_SOCK_PREFAB_NAMES, 2)
GAME_ENUM(AdultShoesPrefab, GAME_ADULT_SHOES_PREFAB_NAMES, 152)
GAME_ENUM(ChildOnesiesPrefab, GAME_CHILD_ONESIES_PREFAB_NAMES, 2)
GAME_ENUM(ChildShirtPrefab, GAME_CHILD_SHIRT_PREFAB_NAMES, 2)
GAME_ENUM(ChildPantsPrefab, GAME_CHILD_PANTS_PREFAB_NAMES, 2)
GAME_ENUM(ChildSkirtPrefab, GAME_CHILD_SKIRT_PREFAB_NAMES, 2)
GAME_ENUM(ChildSockPrefab, GAME_CHILD_SOCK_PREFAB_NAMES, 2)
GAME_ENUM(ChildShoesPrefab, GAME_CHILD_SHOES_PREFAB_NAMES, 2)
GAME_ENUM(BabyOnesiesPrefab, GAME_BABY_ONESIES_PREFAB_NAMES, 2)
GAME_ENUM(BabyShirtPrefab, GAME_BABY_SHIRT_PREFAB_NAMES, 2)
GAME_ENUM(BabyPantsPrefab, GAME_BABY_PANTS_PREFAB_NAMES, 2)
GAME_ENUM(BabySkirtPrefab, GAME_BABY_SKIRT_PREFAB_NAMES, 2)
GAME_ENUM(BabySockPrefab, GAME_BABY_SOCK_PREFAB_NAMES, 2)
GAME_ENUM(BabyShoesPrefab, GAME_BABY_SHOES_PREFAB_NAMES, 2)

// Which identity records a family of names belongs to.
enum class IdentityKind { Animal, Spirit, Item };

// One name enumeration and the ids that choose it. A chooser id of -1 plays no part in the
// choice (accessories ignore subtype2Id; plain families ignore both subtypes).
struct PrefabFamily {
    // Tells apart families whose entries read the same, such as the adult and baby shirts. A
    // string_view doesn't own its characters, so the text behind it has to outlive the row; a
    // string literal does.
    std::string_view enumName;
    // Narrows a row to one sort of identity record. It has to agree in addition to the ids,
    // because the ids alone don't say which sort of record they were read from.
    IdentityKind kind;
    // First of the three chooser ids, going from broad to narrow. Families that ignore both
    // subtypes are told apart by this id within their kind.
    int typeId;
    // Here -1 means that the record's subtype is not compared, not that it must equal -1. A plain
    // family's row thus still fits a record whose subtype is 3, which a straight equality test
    // would reject.
    int subtypeId;
    // Follows the same -1 rule independently of subtypeId: an accessory row compares typeId and
    // subtypeId and lets any value of this one pass.
    int subtype2Id;
    // A view of the family's name table and not a copy, so copying a row is cheap, but the table
    // has to live as long as any row that points at it. The entries are const and can't be changed
    // through the row.
    std::span<const engine::EnumEntry> names;
    // Foods have their own identity record, which names only this family.
    bool foodFamily;
};

// Every name enumeration, in the order the families are numbered.
std::span<const PrefabFamily> PrefabFamilies();

}  // namespace game

namespace engine {

// These invocations stand in namespace engine, apart from the enumerations in namespace game, and
// come after them because each type must be declared before it can be named here. There is one
// line for each GAME_ENUM above, in the same order, which makes a forgotten family easy to spot by
// comparing the two blocks.
GAME_ENUM_TRAITS(AnimalPrefab)
GAME_ENUM_TRAITS(CatPrefab)
GAME_ENUM_TRAITS(DogPrefab)
GAME_ENUM_TRAITS(HorsePrefab)
GAME_ENUM_TRAITS(BirdPrefab)
GAME_ENUM_TRAITS(FishPrefab)
GAME_ENUM_TRAITS(DragonPrefab)
GAME_ENUM_TRAITS(MysticAnimalPrefab)
GAME_ENUM_TRAITS(SpiritPrefab)
GAME_ENUM_TRAITS(FairyPrefab)
GAME_ENUM_TRAITS(MiscItemPrefab)
GAME_ENUM_TRAITS(FoodPrefab)
GAME_ENUM_TRAITS(BookPrefab)
GAME_ENUM_TRAITS(EggPrefab)
GAME_ENUM_TRAITS(SeedPrefab)
GAME_ENUM_TRAITS(FlowerPrefab)
GAME_ENUM_TRAITS(InstrumentPrefab)
GAME_ENUM_TRAITS(DollPrefab)
GAME_ENUM_TRAITS(ToolPrefab)
GAME_ENUM_TRAITS(WeaponPrefab)
GAME_ENUM_TRAITS(MagicItemPrefab)
GAME_ENUM_TRAITS(ContainerPrefab)
GAME_ENUM_TRAITS(HelmetPrefab)
GAME_ENUM_TRAITS(HairbandPrefab)
GAME_ENUM_TRAITS(GlassesPrefab)
GAME_ENUM_TRAITS(EarFlowerPrefab)
GAME_ENUM_TRAITS(WingPrefab)
GAME_ENUM_TRAITS(BowPrefab)
GAME_ENUM_TRAITS(AdultOnesiesPrefab)
GAME_ENUM_TRAITS(AdultShirtPrefab)
GAME_ENUM_TRAITS(AdultPantsPrefab)
GAME_ENUM_TRAITS(AdultSkirtPrefab)
GAME_ENUM_TRAITS(AdultSockPrefab)
GAME_ENUM_TRAITS(AdultShoesPrefab)
GAME_ENUM_TRAITS(ChildOnesiesPrefab)
GAME_ENUM_TRAITS(ChildShirtPrefab)
GAME_ENUM_TRAITS(ChildPantsPrefab)
GAME_ENUM_TRAITS(ChildSkirtPrefab)
GAME_ENUM_TRAITS(ChildSockPrefab)
GAME_ENUM_TRAITS(ChildShoesPrefab)
GAME_ENUM_TRAITS(BabyOnesiesPrefab)
GAME_ENUM_TRAITS(BabyShirtPrefab)
GAME_ENUM_TRAITS(BabyPantsPrefab)
GAME_ENUM_TRAITS(BabySkirtPrefab)
GAME_ENUM_TRAITS(BabySockPrefab)
GAME_ENUM_TRAITS(BabyShoesPrefab)
}  // namespace engine
