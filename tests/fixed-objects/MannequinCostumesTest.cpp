// The mannequin's costume: what a costume item put on replaces (the replaced parts fall as
// items, the sprites show what is worn), what it refuses, a pressed part taken off into the
// finger, everything dropped as one stack, and the starting outfit, random or set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "world/BlockObject.h"
#include "tests/fixed-objects/MannequinCostumesFixture.h"

namespace mannequincostumetest {
namespace {

using game::MannequinMode;

// ---- wearing ----

TEST_F(MannequinCostumesTest, CostumeExclusionTable) {
    // Each row is one change of clothes. The dress step runs before the stand wakes, so its ids
    // count as the starting outfit, and the item is then put on over it.
    struct Row {
        const char* name;
        std::function<void(Mannequin&)> dress;
        CostumePart part;
        int index;
        std::vector<int> worn;  // onesie, shirt, pant, skirt, shoe after
        // Pairs of part and entry. The result is sorted before it is compared, so a row that drops
        // two garments must list them in ascending order.
        std::vector<std::pair<int, int>> dropped;
    };
    const auto shirtAndPant = [](Mannequin& m) {
        m.costumes.shirtId = 1;
        m.costumes.pantId = 1;
        m.costumes.shoeId = 1;
    };
    // By these rows a onesie is part 0, a shirt 1, a pant 2, a skirt 3 and shoes 5. In the first
    // row onesie 1 is worn and shirt 1 goes on, so the worn ids become {0, 1, 0, 0, 0} and the
    // pair {0, 1} falls. A replaced part falls even when the same entry goes on, as in the shirt
    // and shoe rows.
    const Row rows[] = {
        {"a shirt over a onesie", [](Mannequin& m) { m.costumes.onesieId = 1; }, CostumePart::Shirt, 1,
         {0, 1, 0, 0, 0}, {{0, 1}}},
        {"a shirt over a shirt", shirtAndPant, CostumePart::Shirt, 1, {0, 1, 1, 0, 1}, {{1, 1}}},
        {"a pant over a skirt",
         [](Mannequin& m) {
             m.costumes.shirtId = 1;
             m.costumes.skirtId = 1;
         },
         CostumePart::Pant, 1, {0, 1, 1, 0, 0}, {{3, 1}}},
        {"a skirt over a pant", shirtAndPant, CostumePart::Skirt, 1, {0, 1, 0, 1, 1}, {{2, 1}}},
        {"a onesie over shirt and pant", shirtAndPant, CostumePart::Onesie, 1, {1, 0, 0, 0, 1},
         {{1, 1}, {2, 1}}},
        {"shoes over shoes", shirtAndPant, CostumePart::Shoe, 1, {0, 1, 1, 0, 1}, {{5, 1}}},
        {"a pant on a bare lower body", [](Mannequin& m) { m.costumes.shirtId = 1; }, CostumePart::Pant, 2,
         {0, 1, 2, 0, 0}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Mannequin& m = MakeMannequin(r.dress);
        auto& costume = MakeCostume(r.part, r.index);
        StepOnce(2);
        // Passes true, unlike the other tests, and expects the Dress clip exactly once, even when
        // a onesie pushes off two parts.
        m.WearCostume(&costume, true);
        EXPECT_TRUE(costume.IsRemoving()) << "the worn item goes away";
        EXPECT_EQ(Worn(), r.worn);
        // The item just put on is already being removed, so it is left out of this list and only
        // what came off is counted.
        auto dropped = GarmentKinds();
        std::sort(dropped.begin(), dropped.end());
        EXPECT_EQ(dropped, r.dropped) << Logged();
        EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Dress"), 1) << "the change is heard";
        // The rows share one world. A garment left lying here would be counted among the next
        // row's dropped items.
        RemoveGarments();
        engine::Destroy(m.GetSceneObject());
        StepOnce();
        // The mixer's record adds up over the test, so without this the second row would find two
        // Dress sounds.
        Mixer().Clear();
    }
}

// One stand goes from onesie to shirt, then skirt, then pant, so each block relies on what the
// block before it left on.
TEST_F(MannequinCostumesTest, SpritesShowTheWornPartsAndBlankWhatAPartExcludes) {
    Mannequin& m = MakeMannequin([](Mannequin& s) { s.costumes.onesieId = 1; });
    auto& c = m.costumes;
    // A single onesie entry fills the shirt, pant and skirt sprites together, which is why
    // replacing it must also clear the lower body.
    EXPECT_EQ(Image(c.shirtCenterFrontSprite), "onesie1_sf");
    EXPECT_EQ(Image(c.pantLeftTopSprite), "onesie1_plt");
    EXPECT_FALSE(Shown(c.skirtCenterFrontSprite)) << "the onesie's blank skirt";
    EXPECT_FALSE(Shown(c.shirtCenterBackSprite)) << "a picture the entry leaves out is blank";

    // Only the shirt is set, yet the onesie has to go with it, as the two cannot be worn together.
    m.ChangeCostumeShirt(1, false);
    EXPECT_EQ(Image(c.shirtCenterFrontSprite), "shirt1");
    EXPECT_EQ(Image(c.shirtLeftTopSprite), "shirt1_lt");
    EXPECT_TRUE(Shown(c.shirtLeftTopSprite));
    // Checks both the hidden object and its picture, so the onesie's old lower body image cannot
    // linger on a sprite that is shown again later.
    for (const auto* s : {&c.pantCenterFrontSprite, &c.pantLeftTopSprite, &c.skirtCenterFrontSprite}) {
        EXPECT_FALSE(Shown(*s)) << "the lower body is bare until a pant or skirt goes on";
        EXPECT_EQ(Image(*s), "blank");
    }
    // The press areas follow what is worn: with the onesie gone the full area hides, and the new
    // shirt brings up the top one.
    EXPECT_FALSE(PressShown(m.fullPartUiItem));
    EXPECT_TRUE(PressShown(m.topPartUiItem));
    EXPECT_FALSE(PressShown(m.bottomPartUiItem)) << "nothing to take off below";

    m.ChangeCostumeSkirt(1, false);
    EXPECT_EQ(Image(c.skirtCenterFrontSprite), "skirt1");
    EXPECT_TRUE(PressShown(m.bottomPartUiItem));
    m.ChangeCostumePant(2, false);
    EXPECT_EQ(Image(c.pantCenterFrontSprite), "pant2");
    EXPECT_FALSE(Shown(c.skirtCenterFrontSprite));
    EXPECT_EQ(Worn(), (std::vector<int>{0, 1, 2, 0, 0}));
}

// Entry 0 means nothing worn, but it is still looked up in the list. For shoes it holds the bare
// feet pictures, so the sprites stay visible; for pants it is empty, so all six sprites go blank.
TEST_F(MannequinCostumesTest, ChangesToEntryZeroAndOutsideTheListsTakeThePartOff) {
    Mannequin& m = MakeMannequin([](Mannequin& s) {
        s.costumes.shirtId = 1;
        s.costumes.pantId = 1;
        s.costumes.shoeId = 1;
    });
    auto& c = m.costumes;
    EXPECT_EQ(Image(c.shoeLeftSprite), "shoe1_l");
    m.ChangeCostumeShoe(0, false);
    EXPECT_EQ(Image(c.shoeLeftSprite), "bare_l") << "entry 0 of the shoes is shown";
    EXPECT_EQ(Image(c.shoeRightSprite), "bare_r");
    EXPECT_TRUE(Shown(c.shoeLeftSprite));

    m.ChangeCostumePant(0, false);
    for (const auto* s : {&c.pantCenterFrontSprite, &c.pantCenterBackSprite, &c.pantLeftTopSprite,
                          &c.pantLeftBottomSprite, &c.pantRightTopSprite, &c.pantRightBottomSprite}) {
        EXPECT_EQ(Image(*s), "blank");
        EXPECT_FALSE(Shown(*s));
    }
    // The shirt list has three entries, 0 to 2, so this tries the index just below it, the first
    // one past it and one far past it.
    for (int index : {-1, 3, 99}) {
        // Puts shirt 1 back on first, so each index has something to take off and a zero left from
        // the round before cannot pass the check.
        m.ChangeCostumeShirt(1, false);
        m.ChangeCostumeShirt(index, false);
        EXPECT_EQ(c.shirtId, 0) << index;
        EXPECT_EQ(Image(c.shirtCenterFrontSprite), "blank") << index;
    }
}

// The flag is set before waking, so the starters are turned to 0 as well. The feet still show
// because entry 0 of the shoes has pictures of its own.
TEST_F(MannequinCostumesTest, WearingNotAllowedResolvesEveryIndexToZeroAndRefusesItems) {
    Mannequin& m = MakeMannequin([](Mannequin& s) {
        s.costumes.allowWearCostume = false;
        s.costumes.shirtId = 1;
        s.costumes.pantId = 1;
        s.costumes.shoeId = 1;
    });
    EXPECT_EQ(Worn(), (std::vector<int>{0, 0, 0, 0, 0})) << "the starting outfit does not show";
    EXPECT_EQ(Image(m.costumes.shoeLeftSprite), "bare_l");
    m.ChangeCostumeOnesie(1, false);
    EXPECT_EQ(m.costumes.onesieId, 0);
    auto& shirt = MakeCostume(CostumePart::Shirt, 1);
    StepOnce(2);
    // The item would fit in every other way: right age group, a part the stand shows and an entry
    // in the list. Only the flag can refuse it.
    m.WearCostume(&shirt, false);
    EXPECT_FALSE(shirt.IsRemoving());
    EXPECT_EQ(m.costumes.shirtId, 0);
}

TEST_F(MannequinCostumesTest, CostumesThatDoNotFitAreRefusedAndNothingChanges) {
    struct Row {
        const char* name;
        CostumePart part;
        int index;
        int age;
        // Null means the log is not checked for that row, not that it must be empty.
        const char* logged;
    };
    // In the last row the new pant 1 is fine; the trouble is pant 2 underneath. The fixture copies
    // item templates for entry 1 only, so pant 2 could not fall as an item and the whole change is
    // called off.
    const Row rows[] = {
        {"a child's onesie on an adult", CostumePart::Onesie, 1, 1, nullptr},
        {"socks, a part the stand does not show", CostumePart::Sock, 1, 0, nullptr},
        {"underwear", CostumePart::Underwear, 1, 0, nullptr},
        {"an entry past the list", CostumePart::Shirt, 5, 0, "names Shirt 5, outside the list of 3 entries"},
        {"entry 0, which is no garment", CostumePart::Pant, 0, 0, "names Pant 0"},
        {"a pant whose replaced pant cannot become an item", CostumePart::Pant, 1, 0,
         "costume part Pant 2 has no costume item template for age group 0; it stays worn and the "
         "costume item \"Costume\" is refused"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Mannequin& m = MakeMannequin([](Mannequin& s) {
            s.costumes.shirtId = 1;
            s.costumes.pantId = 2;
        });
        auto& costume = MakeCostume(r.part, r.index, r.age);
        StepOnce(2);
        // Drops what set-up logged, so a match can only come from the refusal.
        log.Clear();
        m.WearCostume(&costume, false);
        EXPECT_FALSE(costume.IsRemoving());
        EXPECT_EQ(Worn(), (std::vector<int>{0, 1, 2, 0, 0}));
        // The one garment left is the refused costume itself; a second would mean a worn part had
        // fallen.
        EXPECT_EQ(Garments().size(), 1u) << "nothing came off";
        if (r.logged) {
            EXPECT_TRUE(log.Contains(r.logged)) << Logged();
        }
        engine::Destroy(costume.GetSceneObject());
        engine::Destroy(m.GetSceneObject());
        StepOnce();
    }
}

TEST_F(MannequinCostumesTest, ARefusedCostumeIsPushedOutOfTheExtent) {
    MakeMannequin();
    auto& onesie = MakeCostume(CostumePart::Onesie, 1, 1);
    // Moves the onesie from its usual x of 700 to 1010, beside the stand's middle at 1000. Left at
    // 700 it would be clear of the stand already and the last check would prove nothing.
    onesie.GetTransform().SetPosition({kBody.x + 10, -150, 0});
    RunFor(0.5f);
    stand->WearCostume(&onesie, false);
    // The push is a move over time, so the overlap is checked only after it has had time to
    // finish.
    RunFor(1);
    EXPECT_FALSE(onesie.IsRemoving());
    EXPECT_EQ(stand->costumes.onesieId, 0);
    EXPECT_FALSE(game::IsOverlappingExtent(*stand->extentCollider, onesie)) << "moved out of the stand";
}

// ---- dropping ----

TEST_F(MannequinCostumesTest, DropAllCostumeStacksTheShoesOnTheOnesieAndDropsTheOnesie) {
    Mannequin& m = MakeMannequin([](Mannequin& s) {
        s.costumes.onesieId = 1;
        s.costumes.shoeId = 1;
    });
    m.DropAllCostume(false);
    EXPECT_EQ(Worn(), (std::vector<int>{0, 0, 0, 0, 0}));
    const auto garments = Garments();
    ASSERT_EQ(garments.size(), 2u);
    // The bottom of the stack is the garment with no stack parent; the order in which garments are
    // found is not relied on.
    game::Item* bottom = nullptr;
    for (auto* g : garments)
        if (!g->ItemStackParent()) bottom = g;
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->data.subtype2Id, 0) << "the onesie carries the rest";
    ASSERT_NE(bottom->stackSpot.stackItem.Get(), nullptr);
    EXPECT_EQ(bottom->stackSpot.stackItem->data.subtype2Id, 5);
    RunFor(1.5f);
    EXPECT_LT(bottom->GetTransform().GetPosition().y, kBody.y) << "the stack fell from the body point";
}

// Shirt 2 has no item template and pant 1 has one. Dropping the shirt alone, dropping everything
// and pressing the top area must all leave the shirt on.
TEST_F(MannequinCostumesTest, APartWithoutAnItemTemplateStaysWornWhenDroppedOrPressed) {
    Mannequin& m = MakeMannequin([](Mannequin& s) {
        s.costumes.shirtId = 2;
        s.costumes.pantId = 1;
    });
    log.Clear();
    m.DropCostumeShirt(false);
    EXPECT_EQ(m.costumes.shirtId, 2) << "it would vanish";
    EXPECT_TRUE(log.Contains("costume part Shirt 2 has no costume item template for age group 0; it stays worn"))
        << Logged();
    // A part that cannot come off must not stop the others: the shirt stays and the pant still
    // falls.
    m.DropAllCostume(false);
    EXPECT_EQ(Worn(), (std::vector<int>{0, 2, 0, 0, 0}));
    EXPECT_EQ(GarmentKinds(), (std::vector<std::pair<int, int>>{{2, 1}})) << "the pant came off";
    PressFingerAt(kTop);
    EXPECT_EQ(m.topPartCostume.Get(), nullptr);
    EXPECT_EQ(m.costumes.shirtId, 2);
    LiftFinger();
}

// ---- taking off by pressing ----

TEST_F(MannequinCostumesTest, PressingAPartPullsItsCostumeIntoTheFingerUntilTheFingerLetsGo) {
    Mannequin& m = MakeMannequin([](Mannequin& s) {
        s.costumes.shirtId = 1;
        s.costumes.pantId = 1;
    });
    PressFingerAt(kTop);
    // Keeps its own pointer, because the stand's field is cleared when the finger lifts while the
    // shirt itself lives on and is checked after that.
    Item_Human_Costume* shirt = m.topPartCostume.Get();
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->data.subtype2Id, 1);
    EXPECT_EQ(m.costumes.shirtId, 0);
    EXPECT_EQ(Image(m.costumes.shirtCenterFrontSprite), "blank");
    EXPECT_TRUE(shirt->uiItem->IsPressedByCode()) << "the mannequin's finger now holds it";
    EXPECT_EQ(m.costumes.pantId, 1) << "the rest stays";

    // Calls the press handler directly while the finger is still down. Making another item here
    // would lose track of the one being held.
    m.OnTopPartDown();
    EXPECT_EQ(m.topPartCostume.Get(), shirt) << "a second press while one is held does nothing";

    RunFor(0.3f);
    const Vector3 away{700, 0, 0};
    // Ten even moves from (1000, -40) to (700, 0), each 30 to the left and 4 up, so the shirt is
    // dragged along rather than jumped.
    for (int i = 1; i <= 10; i++) MoveFingerTo(kTop + (away - kTop) * (static_cast<float>(i) / 10));
    RunFor(0.2f);
    EXPECT_NEAR(shirt->GetTransform().GetPosition().x, away.x, 30) << "it follows the finger";
    // The shirt id is already 0, but the area stays active until the finger lifts, since it is
    // what the finger is pressing.
    EXPECT_TRUE(PressShown(m.topPartUiItem)) << "the press lasts";

    LiftFinger();
    EXPECT_EQ(m.topPartCostume.Get(), nullptr);
    EXPECT_FALSE(shirt->uiItem->IsPressed());
    EXPECT_FALSE(PressShown(m.topPartUiItem)) << "no shirt left to take";
    EXPECT_FALSE(shirt->IsRemoving());
}

TEST_F(MannequinCostumesTest, EachPressAreaTakesItsPartAndLockModeIgnoresPresses) {
    struct Row {
        const char* name;
        std::function<void(Mannequin&)> dress;
        MannequinMode mode;
        Vector3 press;
        // A pointer to member, so that one loop can read whichever field the row's press area
        // fills.
        engine::Ref<Item_Human_Costume> Mannequin::*field;
        int part;  // -1: nothing taken
    };
    const auto skirt = [](Mannequin& m) {
        m.costumes.shirtId = 1;
        m.costumes.skirtId = 1;
        m.costumes.shoeId = 1;
    };
    // The bottom area serves both pant and skirt and puts either into the same field. The feet row
    // runs in Collect mode to show that parts still come off there; of the modes tried, only Lock
    // blocks the press.
    const Row rows[] = {
        {"the bottom takes the pant", [](Mannequin& m) { m.costumes.pantId = 1; }, MannequinMode::Normal, kBottom,
         &Mannequin::bottomPartCostume, 2},
        {"the bottom takes a skirt when no pant is worn", skirt, MannequinMode::Normal, kBottom,
         &Mannequin::bottomPartCostume, 3},
        {"the full part takes the onesie", [](Mannequin& m) { m.costumes.onesieId = 1; }, MannequinMode::Normal,
         kFull, &Mannequin::fullPartCostume, 0},
        {"the feet take the shoes", skirt, MannequinMode::Collect, kFeet, &Mannequin::shoePartCostume, 5},
        {"locked, nothing comes off", skirt, MannequinMode::Lock, kBottom, &Mannequin::bottomPartCostume, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Mannequin& m = MakeMannequin(r.dress);
        m.SwitchMannequinMode(r.mode);
        // Worn reads the stand made last, so this must come after the row's own stand is built and
        // before the press.
        const auto before = Worn();
        PressFingerAt(r.press);
        Item_Human_Costume* taken = (m.*r.field).Get();
        if (r.part < 0) {
            EXPECT_EQ(taken, nullptr);
            EXPECT_EQ(Worn(), before);
        } else {
            ASSERT_NE(taken, nullptr);
            EXPECT_EQ(taken->data.subtype2Id, r.part);
            EXPECT_TRUE(taken->uiItem->IsPressedByCode());
        }
        LiftFinger();
        EXPECT_EQ((m.*r.field).Get(), nullptr);
        RemoveGarments();
        engine::Destroy(m.GetSceneObject());
        StepOnce();
    }
}

// The shoes must appear between y -225 and -145, around the feet at -185. The body point at -60
// lies well outside that range.
TEST_F(MannequinCostumesTest, ShoesTakenOffAppearAtTheFeetAndReleasingTakenOffCostumesLetsGo) {
    Mannequin& m = MakeMannequin([](Mannequin& s) { s.costumes.shoeId = 1; });
    PressFingerAt(kFeet);
    Item_Human_Costume* shoes = m.shoePartCostume.Get();
    ASSERT_NE(shoes, nullptr);
    EXPECT_NEAR(shoes->GetTransform().GetPosition().y, kFeet.y, 40);
    EXPECT_EQ(Image(m.costumes.shoeLeftSprite), "bare_l");
    // The finger is still down here, so the stand lets go by this call alone. The lift afterwards
    // then finds nothing held.
    m.ReleaseTakenOffCostumes();
    EXPECT_EQ(m.shoePartCostume.Get(), nullptr);
    EXPECT_FALSE(shoes->uiItem->IsPressed());
    LiftFinger();
}

// ---- the starting outfit ----

TEST_F(MannequinCostumesTest, RandomOutfitsOverSeedsStayWithinTheTables) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 60; seed++) {
        // Seeded before the stand is made, because the outfit is drawn as it wakes. Each seed
        // therefore gives the same outfit on every run.
        engine::Random::Shared().Seed(seed);
        Mannequin& m = MakeMannequin([](Mannequin& s) { s.costumes.randomCostumeOnInit = true; });
        const auto& c = m.costumes;
        if (c.onesieId != 0) {
            EXPECT_EQ(c.onesieId, 1);
            EXPECT_EQ(c.shirtId + c.pantId + c.skirtId, 0);
            seen.insert("onesie");
        } else {
            EXPECT_TRUE(c.shirtId == 1 || c.shirtId == 2) << seed;
            // Exactly one of the two is worn: both at zero or both set makes the sides equal and
            // fails.
            EXPECT_TRUE((c.pantId == 0) != (c.skirtId == 0)) << "a pant or a skirt: " << seed;
            EXPECT_TRUE(c.pantId <= 2 && c.skirtId <= 1);
            seen.insert(c.pantId != 0 ? "pant" : "skirt");
        }
        EXPECT_TRUE(c.shoeId == 0 || c.shoeId == 1);
        seen.insert("shoe" + std::to_string(c.shoeId));
        engine::Destroy(m.GetSceneObject());
        StepOnce();
    }
    // An exact match, so each kind of outfit must turn up at least once in the sixty seeds as well
    // as none being out of range.
    EXPECT_EQ(seen, (std::set<std::string>{"onesie", "pant", "skirt", "shoe0", "shoe1"}));
}

// Shoe 7 is past a list of two entries, so it becomes 0 and is logged while the other starters
// stay. Shirt 2 shows although it has no item template, which matters only when a part comes off.
TEST_F(MannequinCostumesTest, StarterOutfitShowsAndAStarterOutsideItsListIsLogged) {
    Mannequin& m = MakeMannequin([](Mannequin& s) {
        s.costumes.shirtId = 2;
        s.costumes.skirtId = 1;
        s.costumes.shoeId = 7;
    });
    EXPECT_EQ(Worn(), (std::vector<int>{0, 2, 0, 1, 0}));
    EXPECT_EQ(Image(m.costumes.shirtCenterFrontSprite), "shirt2");
    EXPECT_EQ(Image(m.costumes.skirtCenterFrontSprite), "skirt1");
    EXPECT_EQ(Image(m.costumes.shoeLeftSprite), "bare_l");
    EXPECT_TRUE(log.Contains("Mannequin \"Mannequin\": costumes.shoeId 7 is outside its list of 2 entries"))
        << Logged();
    EXPECT_TRUE(PressShown(m.bottomPartUiItem));
    // The bare feet are drawn, but entry 0 is nothing to take off, so their press area stays
    // hidden.
    EXPECT_FALSE(PressShown(m.shoePartUiItem));
}

}  // namespace
}  // namespace mannequincostumetest
