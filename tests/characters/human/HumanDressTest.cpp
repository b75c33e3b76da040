/*
 * Checks how a Human changes its style, wears costumes and accessories, holds things and answers
 * to styling tools. Tests that use items make them, let the world step with StepOnce, and only
 * then act. Some call the Human's methods directly; others play the player, where a detector's
 * enter handler makes the Human track an object and letting go decides whether it is taken.
 * Results are read from ids, sprites, parents, states and log lines, and time is run on where a
 * flight or a styling has to finish.
 */
#include <gtest/gtest.h>

#include "characters/human/HumanDressFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

#include <filesystem>
#include <vector>

#include "engine/content/Assets.h"

namespace humantest {
namespace {

using game::AgeGroup;
using game::Gender;
using game::HumanState;

// ---- style ----

TEST_F(HumanDressTest, StyleIndexesOutsideTheirListsShowEntryZero) {
    Human& h = MakeHuman();
    // The adult eye list has three entries, 0 to 2, so 3 is the first index past its end and -3
    // lies below its start.
    for (int index : {-3, 3}) {
        // Eye 1 goes on first, so that entry 0 can only come from the fallback and not from an eye
        // that never changed.
        h.ChangeEye(1, false);
        h.ChangeEye(index, false);
        EXPECT_EQ(h.styles.eyeId, 0) << index;
        EXPECT_EQ(Image(h.styles.eyeSprite), "eye0") << index;
    }
    // Colour 1 has the shades 0 and 1. Level 2 is past them and gives shade 0, red, while level 1
    // further down is in range and gives green.
    h.ChangeHairColor(1, 2, false);
    EXPECT_EQ(h.styles.haircolorId, 1);
    EXPECT_EQ(h.styles.haircolorLevel, 0) << "a shade past the colour's shades falls back to shade 0";
    EXPECT_EQ(h.styles.hairTopBackSprite->GetColor(), engine::Color(1, 0, 0, 1));
    h.ChangeHairColor(1, 1, false);
    EXPECT_EQ(h.styles.hairBottomBackSprite->GetColor(), engine::Color(0, 1, 0, 1));
}

TEST_F(HumanDressTest, EmptyStyleListsAndShadelessColoursAreLoggedAndChangeNothing) {
    // The child's configuration has no eye list at all and one hair colour without shades, so both
    // calls below find nothing to show.
    Human& child = MakeHuman([](Human& h) { h.data.ageGroup = AgeGroup::Child; });
    // Clearing after the human is made drops what its start-up logged, so the two lines below come
    // from the two calls.
    log.Clear();
    child.ChangeEye(2, false);
    child.ChangeHairColor(0, 0, false);
    EXPECT_EQ(child.styles.eyeId, 0);
    // The message gives the age group as a number, and 1 is Child.
    EXPECT_TRUE(log.Contains("style.eye has no entry for age group 1")) << Logged();
    EXPECT_TRUE(log.Contains("style.hairColor[0] has no shades")) << Logged();
}

TEST_F(HumanDressTest, HairStyleShowsOnlyItsPicturesAndFaceKeepsBlankParts) {
    Human& h = MakeHuman();
    // Entry 1 names blank for the top front and the bottom back, and these are the parts that get
    // switched off.
    h.ChangeHairStyle(1, false);
    EXPECT_FALSE(Shown(h.styles.hairTopFrontSprite));
    EXPECT_FALSE(Shown(h.styles.hairBottomBackSprite));
    EXPECT_TRUE(Shown(h.styles.hairTopBackSprite));
    // The hidden part still takes the new picture, so nothing of the earlier hairstyle is left on
    // it.
    EXPECT_EQ(Image(h.styles.hairTopFrontSprite), "blank");
    h.ChangeMustache(0, false);
    EXPECT_TRUE(Shown(h.styles.mustacheSprite)) << "face parts are never switched off";
    EXPECT_EQ(Image(h.styles.mustacheSprite), "blank");
}

TEST_F(HumanDressTest, RandomStyleGivesMustachesOnlyToAdultMen) {
    for (Gender g : {Gender::Female, Gender::Male}) {
        for (AgeGroup age : {AgeGroup::Adult, AgeGroup::Child}) {
            int withMustache = 0;
            // The mustache list has two entries. If they are drawn evenly, forty men without a
            // mustache in a row have a chance of 1 in 2 to the power of 40.
            for (int i = 0; i < 40; i++) {
                Human& h = MakeHuman([&](Human& human) {
                    human.data.gender = g;
                    human.data.ageGroup = age;
                    human.styles.randomStyleOnInit = true;
                });
                if (h.styles.mustacheId != 0) withMustache++;
                // The random style also becomes the default, so a later reset returns to it and
                // not to entry 0.
                EXPECT_EQ(h.styles.defaultHairstyleId, h.styles.hairstyleId);
                EXPECT_EQ(h.styles.defaultMouthId, h.styles.mouthId);
                // Without this the 4 x 40 humans would all pile up at the same spot.
                engine::Destroy(h.GetSceneObject());
            }
            if (g == Gender::Male && age == AgeGroup::Adult)
                EXPECT_GT(withMustache, 0);
            else
                EXPECT_EQ(withMustache, 0);
        }
    }
}

TEST_F(HumanDressTest, ResetsReturnToTheFirstStyleNotTheTemplatesIds) {
    Human& h = MakeHuman([](Human& human) {
        human.styles.hairstyleId = 2;
        human.styles.cheekId = 1;
    });
    // The defaults are taken when the human starts up, here from the ids 2 and 1, and a later
    // change does not move them. The resets therefore bring the hair from 0 back to 2 and the
    // cheeks from 2 back to 1.
    h.ChangeHairStyle(0, false);
    h.ChangeCheek(2, false);
    h.ResetHairStyle();
    h.ResetCheek();
    EXPECT_EQ(h.styles.hairstyleId, 2);
    EXPECT_EQ(h.styles.cheekId, 1);
}

TEST_F(HumanDressTest, TemplateStyleAndCostumeIdsOutsideTheirListsAreLogged) {
    // Cleared before the human is made, because the ids are checked during its start-up.
    log.Clear();
    Human& h = MakeHuman([](Human& human) {
        // The adult lists hold three eyes and four shirts, so 9 and 7 are both out of range and
        // fall back to 0.
        human.styles.eyeId = 9;
        human.costumes.shirtId = 7;
    });
    EXPECT_EQ(h.styles.eyeId, 0);
    EXPECT_EQ(h.costumes.shirtId, 0);
    EXPECT_TRUE(log.Contains("styles.eyeId 9 is outside its list of 3")) << Logged();
    EXPECT_TRUE(log.Contains("costumes.shirtId 7 is outside its list of 4")) << Logged();
    EXPECT_TRUE(log.Contains("\"Human\"")) << "the line names the human";
}

// ---- costume ----

struct GarmentCase {
    const char* what;
    std::function<void(Human&)> before;
    std::function<void(Human&)> change;
    // The ids expected after both steps. Entry 0 of these lists is empty, so 0 means that nothing
    // is worn there.
    int onesie, shirt, pant, skirt;
    // Top underwear shows without a shirt or a onesie, bottom underwear without pants or a onesie.
    // A skirt does not count as cover, so in "skirt over pants" both parts show.
    bool topUnderwear, bottomUnderwear;
};

TEST_F(HumanDressTest, GarmentsExcludeEachOtherAndUnderwearShowsWhereNothingCovers) {
    const GarmentCase cases[] = {
        {"shirt over a onesie", [](Human& h) { h.ChangeCostumeOnesie(1, false); },
         [](Human& h) { h.ChangeCostumeShirt(3, false); }, 0, 3, 0, 0, false, true},
        {"pants over a skirt", [](Human& h) { h.ChangeCostumeSkirt(2, false); },
         [](Human& h) { h.ChangeCostumePant(1, false); }, 0, 0, 1, 0, true, false},
        {"skirt over pants", [](Human& h) { h.ChangeCostumePant(2, false); },
         [](Human& h) { h.ChangeCostumeSkirt(1, false); }, 0, 0, 0, 1, true, true},
        {"onesie over shirt and pants",
         [](Human& h) {
             // A shirt and pants can be worn together, so the onesie has two garments to take off
             // here.
             h.ChangeCostumeShirt(1, false);
             h.ChangeCostumePant(1, false);
         },
         [](Human& h) { h.ChangeCostumeOnesie(1, false); }, 1, 0, 0, 0, false, false},
        {"nothing special", [](Human&) {}, [](Human& h) { h.ChangeCostumeShirt(0, false); }, 0, 0, 0, 0, true,
         true},
    };
    for (const GarmentCase& c : cases) {
        // Each row needs a new human, since a garment left from the row before would change what
        // is taken off.
        Human& h = MakeHuman();
        c.before(h);
        c.change(h);
        EXPECT_EQ(h.costumes.onesieId, c.onesie) << c.what;
        EXPECT_EQ(h.costumes.shirtId, c.shirt) << c.what;
        EXPECT_EQ(h.costumes.pantId, c.pant) << c.what;
        EXPECT_EQ(h.costumes.skirtId, c.skirt) << c.what;
        EXPECT_EQ(Shown(h.costumes.underwearTopSprite), c.topUnderwear) << c.what;
        EXPECT_EQ(Shown(h.costumes.underwearBottomSprite), c.bottomUnderwear) << c.what;
        // Putting on pants clears the skirt's picture as well as its id, so no skirt is left over
        // the pants.
        if (c.pant != 0) {
            EXPECT_EQ(Image(h.costumes.skirtCenterFrontSprite), "blank") << c.what;
        }
        engine::Destroy(h.GetSceneObject());
    }
}

TEST_F(HumanDressTest, TemplateWithPantsAndSkirtComesOutInPants) {
    Human& h = MakeHuman([](Human& human) {
        // Pants and a skirt exclude each other, and when a template sets both, the pants stay and
        // the skirt goes back to 0.
        human.costumes.pantId = 2;
        human.costumes.skirtId = 3;
    });
    EXPECT_EQ(h.costumes.pantId, 2);
    EXPECT_EQ(h.costumes.skirtId, 0);
    EXPECT_EQ(Image(h.costumes.pantCenterFrontSprite), "pant2");
    EXPECT_FALSE(Shown(h.costumes.skirtCenterFrontSprite));
}

TEST_F(HumanDressTest, RandomCostumeAlwaysWearsSomethingWhereListsHaveChoices) {
    for (int i = 0; i < 30; i++) {
        Human& h = MakeHuman([](Human& human) { human.costumes.randomCostumeOnInit = true; });
        const auto& c = h.costumes;
        // This looks at the upper body only; a human with a shirt but neither pants nor a skirt
        // would pass too.
        EXPECT_TRUE(c.onesieId != 0 || c.shirtId != 0) << i;
        engine::Destroy(h.GetSceneObject());
    }
    // The child's lists hold entry 0 alone, so the random choice has nothing better to pick and
    // must settle for it.
    Human& child = MakeHuman([](Human& human) {
        human.data.ageGroup = AgeGroup::Child;
        human.costumes.randomCostumeOnInit = true;
    });
    EXPECT_EQ(child.costumes.onesieId + child.costumes.shirtId, 0) << "a single-entry list gives entry 0";
}

TEST_F(HumanDressTest, GarmentWithoutAnItemTemplateStaysWornAndIsLogged) {
    Human& h = MakeHuman([](Human& human) { human.costumes.shirtId = 2; });
    log.Clear();
    // A garment comes off only if an item can be made of it. Otherwise the id and the picture both
    // stay as they were, so the garment is not lost.
    h.DropCostumeShirt(false);
    EXPECT_EQ(h.costumes.shirtId, 2);
    EXPECT_EQ(Image(h.costumes.shirtCenterFrontSprite), "shirt2");
    EXPECT_TRUE(
        log.Contains("costume part Shirt 2 has no costume item template for age group 0; it stays worn"))
        << Logged();
    // The sock id is 0, so the call ends before it looks for a template and logs nothing.
    h.DropCostumeSock(false);
    EXPECT_FALSE(log.Contains("Sock")) << "nothing worn there: nothing to make";
}

TEST_F(HumanDressTest, CostumeItemsForAnotherAgeOrALockedHumanFallToTheFloor) {
    Human& h = MakeHuman([](Human& human) { human.costumes.shirtId = 1; });
    auto& costume = MakeItem<game::Item_Human_Costume>("Costume", [](game::Item_Human_Costume& c) {
        c.data.typeId = static_cast<int>(game::ItemType::Human_Costume);
        // In a costume item subtypeId holds the age group, subtype2Id the part, where 1 is the
        // shirt, and prefabId the entry to wear.
        c.data.subtypeId = static_cast<int>(AgeGroup::Child);
        c.data.subtype2Id = 1;
        c.data.prefabId = 3;
    });
    StepOnce(2);
    h.WearCostume(&costume, false);
    EXPECT_EQ(h.costumes.shirtId, 1);
    // A refused costume stays in the world as an item, which is why the same one can be tried
    // again below.
    EXPECT_FALSE(costume.IsRemoving());
    // Age group 0 is Adult and fits this human, so from here on only the lock can refuse the
    // costume.
    costume.data.subtypeId = 0;
    h.costumes.lockCostume = true;
    h.WearCostume(&costume, false);
    EXPECT_EQ(h.costumes.shirtId, 1);
    h.costumes.lockCostume = false;
    h.costumes.shirtId = 0;  // nothing to take off first
    h.WearCostume(&costume, false);
    EXPECT_EQ(h.costumes.shirtId, 3);
    EXPECT_TRUE(costume.IsRemoving()) << "a costume put on is used up";
}

// ---- accessories ----

TEST_F(HumanDressTest, HelmetTakesOffGlassesAndEarFlowersAndGlassesTakeOffAHelmet) {
    Human& h = MakeHuman();
    auto& glasses = MakeAccessory(AccessoryFamily::Glasses, "Glasses");
    auto& left = MakeAccessory(AccessoryFamily::EarFlower, "LeftFlower");
    auto& right = MakeAccessory(AccessoryFamily::EarFlower, "RightFlower");
    auto& helmet = MakeAccessory(AccessoryFamily::Helmet, "Helmet");
    auto& hairband = MakeAccessory(AccessoryFamily::Hairband, "Hairband");
    StepOnce(2);
    h.AddAccessoryToEye(&glasses, false);
    h.AddAccessoryToLeftEar(&left, false);
    h.AddAccessoryToRightEar(&right, false);
    ASSERT_EQ(h.accessories.eye.Get(), &glasses);
    // A worn accessory carries two marks, its own wear state and the general item state Custom,
    // and both must go back to Idle when it comes off.
    EXPECT_EQ(glasses.wearState, Item_Accessory::WearState::Human);
    EXPECT_EQ(glasses.CurrentState(), game::ItemState::Custom);
    h.AddAccessoryToHead(&helmet, false);
    EXPECT_EQ(h.accessories.head.Get(), &helmet);
    // One helmet clears three points at once: the eye and both ears.
    EXPECT_FALSE(h.accessories.eye || h.accessories.leftEar || h.accessories.rightEar);
    EXPECT_EQ(glasses.wearState, Item_Accessory::WearState::Idle);
    EXPECT_EQ(glasses.CurrentState(), game::ItemState::Idle);
    // The link to the human is cut as well, so the glasses are free to be worn again, which the
    // next call does.
    EXPECT_EQ(glasses.HumanWearParent(), nullptr);
    h.AddAccessoryToEye(&glasses, false);
    EXPECT_FALSE(h.accessories.head) << "glasses take off a helmet";
    // A hairband sits on the same point as the helmet but covers neither eyes nor ears, so head,
    // eye and ear can all be filled together.
    h.AddAccessoryToHead(&hairband, false);
    h.AddAccessoryToLeftEar(&left, false);
    EXPECT_EQ(h.accessories.head.Get(), &hairband) << "a hairband stays";
    EXPECT_EQ(h.accessories.eye.Get(), &glasses);
}

TEST_F(HumanDressTest, EachPointTakesOnlyItsFamilyAndNoPointTakesABow) {
    Human& h = MakeHuman();
    auto& bow = MakeAccessory(AccessoryFamily::Bow, "Bow");
    auto& wing = MakeAccessory(AccessoryFamily::Wing, "Wing");
    StepOnce(2);
    h.AddAccessoryToHead(&bow, false);
    h.AddAccessoryToEye(&bow, false);
    h.AddAccessoryToLeftEar(&bow, false);
    h.AddAccessoryToRightEar(&bow, false);
    h.AddAccessoryToBack(&bow, false);
    // The wing has a point of its own, the back, and is offered to the head to show that a family
    // is also refused at another family's point.
    h.AddAccessoryToHead(&wing, false);
    for (Item* worn : {h.accessories.head.Get(), h.accessories.eye.Get(), h.accessories.leftEar.Get(),
                       h.accessories.rightEar.Get(), h.accessories.back.Get()})
        EXPECT_EQ(worn, nullptr);
    // A refused accessory is left as it was and is not half marked as worn.
    EXPECT_EQ(bow.wearState, Item_Accessory::WearState::Idle);
}

TEST_F(HumanDressTest, WingSortsItsPointByItsOffsetUntilTakenOff) {
    Human& h = MakeHuman();
    auto& wing = MakeAccessory(AccessoryFamily::Wing, "Wing");
    wing.humanWearSettings.sortingOrderOffset = 3;
    StepOnce(2);
    h.AddAccessoryToBack(&wing, false);
    // The offset is added to the point's own order: -5 + 3 = -2.
    EXPECT_EQ(h.pointSortingGroups.back->GetSortingOrder(), -2);
    EXPECT_EQ(wing.GetTransform().GetParent(), &h.points.back->GetTransform());
    h.RemoveAccessoryFromBack(false);
    // Taking the wing off brings back the point's own order. If the offset stayed, each further
    // wing would add to it.
    EXPECT_EQ(h.pointSortingGroups.back->GetSortingOrder(), -5);
    // Once off, the wing hangs with the area's other loose objects and no longer moves with the
    // human.
    EXPECT_EQ(wing.GetTransform().GetParent(), AreaOf(game::AreaId::FrontManor).DraggableObjectParent());
}

TEST_F(HumanDressTest, PressedHairbandShowsTheHairItHidesUntilItHasFlownBack) {
    Human& h = MakeHuman();
    auto& hairband = MakeAccessory(AccessoryFamily::Hairband, "Hairband");
    // Of the settings that hide hair only this one is switched on, so the top front part has to
    // stay visible.
    hairband.humanWearSettings.hideTopBack = true;
    StepOnce(2);
    h.AddAccessoryToHead(&hairband, false);
    EXPECT_FALSE(Shown(h.styles.hairTopBackSprite));
    EXPECT_TRUE(Shown(h.styles.hairTopFrontSprite));
    EXPECT_TRUE(Shown(h.styles.hairBottomBackSprite)) << "bottom parts are never hidden";
    // The press is played by hand, with the flag set before the event is raised, so that a handler
    // that reads the flag finds it as in a real touch.
    hairband.isTouching = true;
    hairband.itemEvents.OnTouchStart.Raise(hairband);
    EXPECT_TRUE(Shown(h.styles.hairTopBackSprite));
    EXPECT_NE(hairband.GetTransform().GetParent(), &h.points.head->GetTransform()) << "lifted";
    hairband.isTouching = false;
    hairband.itemEvents.OnTouchEnd.Raise(hairband);
    // The flight back takes about half a second. At 0.4 s the hairband is still in the air and the
    // hair shows; by 0.6 s it is back on the head and hides the hair again.
    RunFor(0.4f);
    EXPECT_TRUE(Shown(h.styles.hairTopBackSprite)) << "still flying";
    RunFor(0.2f);
    EXPECT_FALSE(Shown(h.styles.hairTopBackSprite));
    EXPECT_EQ(hairband.GetTransform().GetParent(), &h.points.head->GetTransform());
    // Pressing only lifts the hairband; it still counts as worn.
    EXPECT_EQ(h.accessories.head.Get(), &hairband);
}

TEST_F(HumanDressTest, BadAccessoryContentIsNamedAndTheGameGoesOn) {
    log.Clear();
    // This callback runs at the end of the maker's own, so it takes away only the reference to the
    // eye point. The eye detector already made on that point stays.
    Human& h = MakeHuman([](Human& human) { human.points.eye = nullptr; });
    EXPECT_TRUE(log.Contains("\"Human\" sets no points.eye; what is worn there hangs on the human itself"))
        << Logged();
    auto& odd = MakeAccessory(static_cast<AccessoryFamily>(9), "OddGear");
    auto& glasses = MakeAccessory(AccessoryFamily::Glasses, "Glasses");
    // The accessory's family is checked once the world steps, so the log can be read only after
    // this.
    StepOnce(2);
    EXPECT_TRUE(log.Contains("Item_Accessory : \"OddGear\" data.subtypeId 9 names no accessory family"))
        << Logged();
    h.AddAccessoryToHead(&odd, false);
    EXPECT_EQ(h.accessories.head.Get(), nullptr);
    h.AddAccessoryToEye(&glasses, false);
    EXPECT_EQ(h.accessories.eye.Get(), &glasses);
    // With no eye point the glasses hang directly on the human, and they still count as worn.
    EXPECT_EQ(glasses.GetTransform().GetParent(), &h.GetTransform());
}

// ---- tracking and release ----

struct ReleaseCase {
    const char* what;
    // How far to the side of the head detector the hairband is let go.
    float dx;
    HumanState state;
    bool worn;
};

TEST_F(HumanDressTest, HeadWearsAHairbandLetGoWithinReachInAStateThatAllowsIt) {
    // The reach is 100 with the limit included, so the first two rows stand on either side of it.
    // The last two are let go right at the head, so only the state can decide: a sleeper may be
    // dressed, a previewed human may not.
    const ReleaseCase cases[] = {
        {"100 from the head", 100, HumanState::Idle, true},
        {"101 from the head", 101, HumanState::Idle, false},
        {"asleep", 0, HumanState::Sleep, true},
        {"previewed", 0, HumanState::Preview, false},
    };
    for (const ReleaseCase& c : cases) {
        Human& h = MakeHuman();
        auto& hairband = MakeAccessory(AccessoryFamily::Hairband, "Hairband");
        StepOnce(2);
        // The state is written directly, without the side effects of a real change of state, and
        // after the step so that the step cannot alter it.
        h.currentState = c.state;
        Grab(hairband);
        // The handler is called directly, so the result does not depend on when the physics would
        // report the contact.
        h.OnHeadDetectorEnter(ColliderOf(hairband));
        ASSERT_EQ(h.headDetectedItem.Get(), &hairband) << c.what;
        EXPECT_EQ(h.eyeDetectedItem.Get(), nullptr);
        LetGoAt(hairband, At(h.specialDetectors.head, c.dx));
        EXPECT_EQ(h.accessories.head.Get() == &hairband, c.worn) << c.what;
        // Tracking ends with the release, whether or not the hairband was put on.
        EXPECT_EQ(h.headDetectedItem.Get(), nullptr) << c.what;
        // Both objects go, so the next row starts without a second human or hairband at the same
        // spots.
        engine::Destroy(h.GetSceneObject());
        engine::Destroy(hairband.GetSceneObject());
    }
}

TEST_F(HumanDressTest, HandRaisesWhileAnItemHoversAndHoldsItWhenLetGo) {
    Human& h = MakeHuman();
    auto& cup = MakeItem("Cup");
    StepOnce(2);
    Grab(cup);
    h.OnLeftHandDetectorEnter(ColliderOf(cup));
    EXPECT_TRUE(h.anim->GetBool("isPutLeftHandUp"));
    // Moving away lowers the hand and ends the tracking, so the cup has to enter again before it
    // can be given.
    h.OnLeftHandDetectorExit(ColliderOf(cup));
    EXPECT_FALSE(h.anim->GetBool("isPutLeftHandUp"));
    EXPECT_EQ(h.leftHandDetectedItem.Get(), nullptr);
    h.OnLeftHandDetectorEnter(ColliderOf(cup));
    // 150 would be out of reach for the head, which stops at 100, but a hand still takes the cup
    // from there.
    LetGoAt(cup, At(h.specialDetectors.leftHand, 150));
    EXPECT_EQ(h.carryItems.leftHand.Get(), &cup);
    EXPECT_EQ(cup.CurrentState(), game::ItemState::Hold);
    EXPECT_EQ(cup.HumanHoldParent(), &h);
    EXPECT_TRUE(h.anim->GetBool("isHoldItemOnLeftHand"));
    EXPECT_FALSE(h.anim->GetBool("isPutLeftHandUp"));
    EXPECT_FALSE(h.IsNotAttachedItem(&cup));
    // The cup is grabbed again while the left hand holds it. The right hand must ignore it, or one
    // cup could end up in both hands.
    Grab(cup);
    h.OnRightHandDetectorEnter(ColliderOf(cup));
    EXPECT_EQ(h.rightHandDetectedItem.Get(), nullptr) << "what it holds is never tracked again";
}

TEST_F(HumanDressTest, ItemLetGoAtTheHandOfASleeperIsNotTaken) {
    Human& h = MakeHuman();
    auto& cup = MakeItem("Cup");
    StepOnce(2);
    h.currentState = HumanState::Sleep;
    Grab(cup);
    h.OnRightHandDetectorEnter(ColliderOf(cup));
    // The cup is let go exactly at the hand, so distance cannot be the reason for the refusal. A
    // sleeper does accept a hairband on the head, but its hands take nothing.
    LetGoAt(cup, At(h.specialDetectors.rightHand));
    EXPECT_EQ(h.carryItems.rightHand.Get(), nullptr);
    EXPECT_FALSE(h.anim->GetBool("isPutRightHandUp"));
}

// ---- hands ----

TEST_F(HumanDressTest, ItemPutIntoAHandHoldingAnAnimalDropsTheAnimal) {
    Human& h = MakeHuman();
    auto& kitten = MakeAnimal();
    auto& cup = MakeItem("Cup");
    StepOnce(2);
    h.AddAnimalToRightHand(&kitten, false);
    ASSERT_EQ(h.carryAnimals.rightHand.Get(), &kitten);
    EXPECT_EQ(kitten.CurrentState(), game::AnimalState::Hold);
    EXPECT_FALSE(h.IsNotHeldAnimal(&kitten));
    // A hand holds one thing, an animal or an item. The cup therefore pushes the kitten out, which
    // must lose its link to the human and go back to Idle.
    h.AddItemToRightHand(&cup, false);
    EXPECT_EQ(h.carryAnimals.rightHand.Get(), nullptr);
    EXPECT_EQ(h.carryItems.rightHand.Get(), &cup);
    EXPECT_EQ(kitten.HumanHoldParent(), nullptr);
    EXPECT_EQ(kitten.CurrentState(), game::AnimalState::Idle);
    EXPECT_TRUE(h.anim->GetBool("isHoldItemOnRightHand"));
    // The animation flag follows what is in the hand, so it has to be cleared along with it.
    h.RemoveItemFromRightHand(false);
    EXPECT_FALSE(h.anim->GetBool("isHoldItemOnRightHand"));
}

TEST_F(HumanDressTest, HandRefusesWhatMayNotBeHeldAndEmptiesWhenItsItemIsRemoved) {
    Human& h = MakeHuman();
    // The maker allows holding by default, and this callback runs afterwards and takes that back.
    auto& heavy = MakeItem("Heavy", [](game::Item_General& i) { i.allowHold = false; });
    auto& cup = MakeItem("Cup");
    StepOnce(2);
    h.AddItemToLeftHand(&heavy, false);
    EXPECT_EQ(h.carryItems.leftHand.Get(), nullptr);
    // A burned human takes nothing into its hands. The same cup is accepted once the status is
    // gone, so the cup itself was not the reason.
    h.SetBurnedStatus(true, 5);
    h.AddItemToLeftHand(&cup, false);
    EXPECT_EQ(h.carryItems.leftHand.Get(), nullptr);
    h.SetBurnedStatus(false, 0);
    h.AddItemToLeftHand(&cup, false);
    ASSERT_EQ(h.carryItems.leftHand.Get(), &cup);
    // The hand must let go of an item that is removed, or the human would go on holding something
    // that leaves the game.
    cup.Remove();
    EXPECT_EQ(h.carryItems.leftHand.Get(), nullptr);
}

TEST_F(HumanDressTest, PressedHeldItemFliesBackIntoTheHandInHalfASecond) {
    Human& h = MakeHuman();
    auto& cup = MakeItem("Cup");
    StepOnce(2);
    h.AddItemToLeftHand(&cup, false);
    cup.isTouching = true;
    cup.itemEvents.OnTouchStart.Raise(cup);
    EXPECT_NE(cup.GetTransform().GetParent(), &h.points.leftHand->GetTransform());
    // The cup is moved away from the hand, so the return is a real flight that takes time.
    cup.GetTransform().SetPosition({900, 100, 0});
    cup.isTouching = false;
    cup.itemEvents.OnTouchEnd.Raise(cup);
    // At 0.3 s the cup is still on its way, and by 0.6 s it hangs on the hand's point again.
    RunFor(0.3f);
    EXPECT_NE(cup.GetTransform().GetParent(), &h.points.leftHand->GetTransform());
    RunFor(0.3f);
    EXPECT_EQ(cup.GetTransform().GetParent(), &h.points.leftHand->GetTransform());
    // A press only lifts the cup and the hand keeps its claim on it; the start of a drag is what
    // empties the hand.
    cup.itemEvents.OnDragStart.Raise(cup);
    EXPECT_EQ(h.carryItems.leftHand.Get(), nullptr) << "a drag takes it out";
}

TEST_F(HumanDressTest, WornAndHeldObjectsFollowTheHumansMode) {
    Human& h = MakeHuman();
    auto& cup = MakeItem("Cup");
    auto& hairband = MakeAccessory(AccessoryFamily::Hairband, "Hairband");
    StepOnce(2);
    h.AddItemToLeftHand(&cup, false);
    h.AddAccessoryToHead(&hairband, false);
    EXPECT_EQ(cup.GetDraggableMode(), game::DraggableMode::Child);
    h.isTouching = true;
    // The touch flag was written directly, so the modes of the worn and held objects must be
    // refreshed by hand before they can follow.
    h.RefreshChildModes();
    EXPECT_EQ(cup.GetDraggableMode(), game::DraggableMode::Collect);
    EXPECT_EQ(hairband.GetDraggableMode(), game::DraggableMode::Collect);
    h.isTouching = false;
    // The human's mode is passed on to what it wears: Lock goes through as it is, and NormalMode
    // brings the objects back to Child.
    h.LockMode();
    EXPECT_EQ(hairband.GetDraggableMode(), game::DraggableMode::Lock);
    h.NormalMode();
    EXPECT_EQ(hairband.GetDraggableMode(), game::DraggableMode::Child);
}

// ---- styling tools ----

class StylingToolTest : public HumanDressTest {
public:
    game::Item_HairStylingTool& MakeHairTool(std::vector<int> adult) {
        return MakeItem<game::Item_HairStylingTool>("HairTool", [&](game::Item_HairStylingTool& t) {
            t.data.typeId = static_cast<int>(game::ItemType::Tool);
            game::HairStyleData male;
            male.adult = adult;
            // There is one list for each gender. Both hold the same styles, so the human's gender
            // does not matter unless a test shortens the vector.
            t.hairStyles = {male, male};
        });
    }
};

TEST_F(StylingToolTest, HairToolHeldAtTheHeadHalfASecondRestylesHalfASecondLater) {
    Human& h = MakeHuman();
    auto& tool = MakeHairTool({2});
    StepOnce(2);
    Grab(tool);
    h.OnHeadDetectorEnter(ColliderOf(tool));
    // The tool has to stay at the head for half a second: it is not yet styling at 0.4 s and is at
    // 0.55 s. The new hair comes about half a second after that and is there by 1.1 s, so the
    // style must still be 0 in between.
    RunFor(0.4f);
    EXPECT_FALSE(tool.isStyling);
    RunFor(0.15f);
    EXPECT_TRUE(tool.isStyling) << "the tool plays its styling animation";
    EXPECT_EQ(h.styles.hairstyleId, 0);
    RunFor(0.55f);
    EXPECT_EQ(h.styles.hairstyleId, 2);
    EXPECT_EQ(Image(h.styles.hairTopFrontSprite), "hair2_tf");
}

TEST_F(StylingToolTest, CheekAndMouthToolsWorkAtTheMouthAndHonourTheirOwnLocks) {
    // Only the cheeks are locked, so the mouth tool must still work although both tools are used
    // at the same detector.
    Human& h = MakeHuman([](Human& human) { human.styles.lockCheek = true; });
    auto& cheek = MakeItem<game::Item_CheekStylingTool>("Blush", [](game::Item_CheekStylingTool& t) {
        t.data.typeId = static_cast<int>(game::ItemType::Tool);
        game::CheekStyleData lists;
        lists.adult = {2};
        t.cheekStyles = {lists, lists};
    });
    auto& mouth = MakeItem<game::Item_MouthStylingTool>("Lipstick", [](game::Item_MouthStylingTool& t) {
        t.data.typeId = static_cast<int>(game::ItemType::Tool);
        game::MouthStyleData lists;
        lists.adult = {1};
        t.mouthStyles = {lists, lists};
    });
    StepOnce(2);
    for (game::Item* tool : {static_cast<game::Item*>(&cheek), static_cast<game::Item*>(&mouth)}) {
        Grab(*tool);
        h.OnMouthDetectorEnter(ColliderOf(*tool));
        // 1.2 s covers the half second of holding and the half second of styling, so a tool that
        // changes nothing was refused and not merely too slow.
        RunFor(1.2f);
        // The tool is let go 200 away and then leaves the detector, so the mouth is free for the
        // next one.
        LetGoAt(*tool, At(h.specialDetectors.mouth, 200));
        h.OnMouthDetectorExit(ColliderOf(*tool));
    }
    EXPECT_EQ(h.styles.cheekId, 0) << "cheeks are locked";
    EXPECT_EQ(h.styles.mouthId, 1);
    EXPECT_EQ(Image(h.styles.mouthSprite), "mouth1");
    h.styles.lockStyle = true;
    h.UseMouthStylingTool(&mouth, false);
    // ChangeMouth is not held back by the style lock. It puts the mouth back to 0, so that the
    // tool's next use would show as 1 if the lock let it through.
    h.ChangeMouth(0, false);
    h.UseMouthStylingTool(&mouth, false);
    EXPECT_EQ(h.styles.mouthId, 0) << "the style lock stops every tool";
}

TEST_F(StylingToolTest, ToolTakenAwayTooSoonOrOfferingOnlyDefaultChangesNothing) {
    Human& h = MakeHuman();
    auto& tool = MakeHairTool({2});
    // Both entries are 0, the default hairstyle, so this tool has nothing it may give.
    auto& plain = MakeHairTool({0, 0});
    StepOnce(2);
    Grab(tool);
    h.OnHeadDetectorEnter(ColliderOf(tool));
    // 0.3 s is short of the half second that starts the styling.
    RunFor(0.3f);
    h.OnHeadDetectorExit(ColliderOf(tool));
    // Counted from here, 1.2 s would be enough for the hold and the styling together, so an
    // unchanged style shows that leaving ended the wait.
    RunFor(1.2f);
    EXPECT_EQ(h.styles.hairstyleId, 0);
    for (int i = 0; i < 5; i++) h.UseHairStylingTool(&plain, false);
    EXPECT_EQ(h.styles.hairstyleId, 0) << "Default is never given";
    h.styles.lockHairStyle = true;
    h.UseHairStylingTool(&tool, false);
    EXPECT_EQ(h.styles.hairstyleId, 0);
    // The lock is taken off again, so that in the next step only the missing list can stop the
    // tool.
    h.styles.lockHairStyle = false;
    h.data.gender = Gender::Female;
    // One list is left, and the index for Female lies past its end. The tool must then do nothing
    // and not read beyond the vector.
    tool.hairStyles.resize(1);
    h.UseHairStylingTool(&tool, false);
    EXPECT_EQ(h.styles.hairstyleId, 0) << "no list for her gender";
}

}  // namespace
}  // namespace humantest

namespace humantest {
namespace {

// With the sample adult costume items in the content.
class CostumeItemTest : public HumanDressTest {
public:
    // SetUp calls this after the content directory exists and before the world is built, so
    // ContentRoot already names the test's directory and the templates are found when the world
    // needs them.
    void PrepareContent() override {
        const std::filesystem::path dir(engine::Assets::ContentRoot());
        const std::filesystem::path to = dir / "templates";
        std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "settings.json",
                                   dir / "settings.json", std::filesystem::copy_options::overwrite_existing);
        // Entry 1 of these five parts gets a template and can come off as an item. There is none
        // for a skirt, and none for the higher entries.
        for (const char* name :
             {"Costume_Adult_Onesies_001", "Costume_Adult_Shirt_001", "Costume_Adult_Pants_001",
              "Costume_Adult_Sock_001", "Costume_Adult_Shoes_001"})
            std::filesystem::copy_file(
                std::filesystem::path(GAME_CONTENT_DIR) / "templates" / (std::string(name) + ".json"),
                to / (std::string(name) + ".json"), std::filesystem::copy_options::overwrite_existing);
    }
    // A costume that is being removed may still be in the tree, so it is left out; otherwise one
    // just put on would be counted as lying around.
    std::vector<game::Item_Human_Costume*> Garments() {
        std::vector<game::Item_Human_Costume*> all;
        for (auto* c : Objects().GetSceneObject().GetComponentsInChildren<game::Item_Human_Costume>())
            if (!c->IsRemoving()) all.push_back(c);
        return all;
    }
};

TEST_F(CostumeItemTest, OnesiePutOnTakesEverythingButUnderwearOffAsOneStack) {
    Human& h = MakeHuman([](Human& human) {
        // All ids are 1, because these are the entries with a template. A garment without one
        // would stay on, and the onesie would be refused.
        human.costumes.shirtId = 1;
        human.costumes.pantId = 1;
        human.costumes.sockId = 1;
        human.costumes.shoeId = 1;
    });
    auto& onesie = MakeItem<game::Item_Human_Costume>("Onesie", [](game::Item_Human_Costume& c) {
        c.data.typeId = static_cast<int>(game::ItemType::Human_Costume);
        // The age group is left at its default, which this adult accepts.
        c.data.subtype2Id = static_cast<int>(game::CostumePart::Onesie);
        c.data.prefabId = 1;
    });
    StepOnce(2);
    h.WearCostume(&onesie, false);
    EXPECT_TRUE(onesie.IsRemoving());
    EXPECT_EQ(h.costumes.onesieId, 1);
    EXPECT_EQ(h.costumes.shirtId + h.costumes.pantId + h.costumes.sockId + h.costumes.shoeId, 0) << Logged();
    EXPECT_EQ(h.costumes.underwearId, 0);
    const auto garments = Garments();
    // Four garments came off. The onesie is being removed by now and is not counted.
    ASSERT_EQ(garments.size(), 4u);
    game::Item* bottom = nullptr;
    // The bottom of the stack is the one garment that does not lie on another; the loop further
    // down climbs from there through stackSpot.
    for (auto* g : garments)
        if (!g->ItemStackParent()) bottom = g;
    ASSERT_NE(bottom, nullptr);
    std::vector<int> parts;
    for (game::Item* i = bottom; i; i = i->stackSpot.stackItem.Get()) parts.push_back(i->data.subtype2Id);
    // The numbers are the parts in subtype2Id. 3 is missing because no skirt was worn.
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 4, 5})) << "shirt at the bottom, then pants, socks, shoes";
}

TEST_F(CostumeItemTest, ShirtOverAOnesieDropsTheOnesieAsAnItem) {
    Human& h = MakeHuman([](Human& human) { human.costumes.onesieId = 1; });
    auto& shirt = MakeItem<game::Item_Human_Costume>("Shirt", [](game::Item_Human_Costume& c) {
        c.data.typeId = static_cast<int>(game::ItemType::Human_Costume);
        c.data.subtype2Id = static_cast<int>(game::CostumePart::Shirt);
        // Entry 3 has no template, but only taking a garment off needs one, so the shirt can still
        // be put on.
        c.data.prefabId = 3;
    });
    StepOnce(2);
    Grab(shirt);
    // Here the costume goes the player's way: the body detector tracks the shirt, and letting it
    // go 20 from the body puts it on.
    h.OnBodyDetectorEnter(ColliderOf(shirt));
    LetGoAt(shirt, At(h.specialDetectors.body, 20));
    EXPECT_EQ(h.costumes.onesieId, 0);
    EXPECT_EQ(h.costumes.shirtId, 3);
    EXPECT_EQ(Image(h.costumes.shirtCenterFrontSprite), "shirt3");
    EXPECT_TRUE(Shown(h.costumes.underwearBottomSprite)) << "no pants cover it";
    const auto garments = Garments();
    ASSERT_EQ(garments.size(), 1u);
    // Part 0 is the onesie, and prefabId 1 is the entry that was worn, so the dropped item would
    // give the same onesie back.
    EXPECT_EQ(garments[0]->data.subtype2Id, 0);
    EXPECT_EQ(garments[0]->data.prefabId, 1);
}

}  // namespace
}  // namespace humantest

namespace humantest {
namespace {

// A garment that would have to come off but cannot become an item (no template: shirts, pants
// and skirts past entry 1, and every skirt here) stays worn, and the costume item that would
// replace it is refused, logged.
TEST_F(CostumeItemTest, AGarmentThatCannotComeOffKeepsTheNewOneOff) {
    using game::CostumePart;
    struct Row {
        const char* name;
        std::function<void(Human&)> dress;
        CostumePart part;
        int prefabId;
        // Pointers to members let each row name the id and the sprite of the garment that has to
        // stay, so one loop body can check them all.
        int Human::HumanCostume::*kept;
        int keptId;
        engine::Ref<engine::SpriteRenderer> Human::HumanCostume::*sprite;
        const char* picture;
    };
    // The rows cover the ways in which a garment has to give way: to another of its own part,
    // between pants and skirt in both directions, and to a onesie.
    const Row rows[] = {
        {"a shirt over a shirt", [](Human& h) { h.costumes.shirtId = 2; }, CostumePart::Shirt, 1,
         &Human::HumanCostume::shirtId, 2, &Human::HumanCostume::shirtCenterFrontSprite, "shirt2"},
        {"pants over a skirt", [](Human& h) { h.costumes.skirtId = 1; }, CostumePart::Pant, 1,
         &Human::HumanCostume::skirtId, 1, &Human::HumanCostume::skirtCenterFrontSprite, "skirt1"},
        {"a skirt over pants", [](Human& h) { h.costumes.pantId = 2; }, CostumePart::Skirt, 2,
         &Human::HumanCostume::pantId, 2, &Human::HumanCostume::pantCenterFrontSprite, "pant2"},
        {"a onesie over a shirt", [](Human& h) { h.costumes.shirtId = 3; }, CostumePart::Onesie, 1,
         &Human::HumanCostume::shirtId, 3, &Human::HumanCostume::shirtCenterFrontSprite, "shirt3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // dress runs before the human starts up, so the garment is worn and its picture shown from
        // the beginning.
        Human& h = MakeHuman(r.dress);
        auto& costume = MakeItem<game::Item_Human_Costume>("NewGarment", [&r](game::Item_Human_Costume& c) {
            c.data.typeId = static_cast<int>(game::ItemType::Human_Costume);
            c.data.subtype2Id = static_cast<int>(r.part);
            c.data.prefabId = r.prefabId;
        });
        StepOnce(2);
        // Lines from making the human and the costume are dropped, so the refusal below must come
        // from WearCostume.
        log.Clear();
        h.WearCostume(&costume, false);
        EXPECT_EQ(h.costumes.*r.kept, r.keptId);
        EXPECT_EQ(Image(h.costumes.*r.sprite), r.picture);
        EXPECT_TRUE(Shown(h.costumes.*r.sprite));
        EXPECT_FALSE(costume.IsRemoving()) << "refused, it falls to the floor";
        // The new costume is the only one in the world, so the human was not partly undressed
        // before the refusal.
        EXPECT_TRUE(Garments().size() == 1 && Garments()[0] == &costume) << "nothing else came off";
        EXPECT_TRUE(log.Contains("; it stays worn and the costume item \"NewGarment\" is refused"))
            << Logged();
        // Garments looks through the whole world, so the costume must be gone before the next row
        // or the count of 1 would fail. The step that follows lets the removal take effect.
        engine::Destroy(h.GetSceneObject());
        engine::Destroy(costume.GetSceneObject());
        StepOnce();
    }
}

}  // namespace
}  // namespace humantest
