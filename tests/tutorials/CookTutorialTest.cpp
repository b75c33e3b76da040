// The cooking tutorial in the sample kitchen: where each saved Progress resumes, the camera's
// glide, the spots that keep only the lesson's items, the urge to fry, thrown-away items coming
// back, and a missing template stopping the quest with a log line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CookTutorialFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "environment/Drawer.h"
#include "environment/StickerSpot.h"
#include "ui/DiscoveriesDialog.h"

namespace cooktest {
namespace {

// The glide to the magic stove ends with the camera here; the one to the cook area at its
// stove's knob.
constexpr float kStoveView = 2950 - 250;
constexpr float kCookView = 4470;

struct ResumeCase {
    int progress;
    bool ingredients;   // laid out on the counter
    bool kitchenWait;   // the hand waits, hidden, until the camera reaches the machines
    bool stovePhase;    // the camera glides to the magic stove and the hand shows the apple
    bool egg;           // the camera glides to the cook area and an egg appears on the table
    float completesIn;  // seconds after the glide's rest until the sticker is given (0: never)
};

class CookResumeTest : public CookTutorialTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(CookResumeTest, SavedProgressResumesAtItsStep) {
    const ResumeCase c = GetParam();
    StartAt(c.progress);
    eng.Advance(0.1f);
    const std::vector<Item*> counter = Kept(quest->tutorMagicStoveMaterialsData[0].spawnKeepSpot.Get());
    EXPECT_EQ(counter.size(), c.ingredients ? 2u : 0u);
    EXPECT_EQ(quest->tutorLockArea->ActiveSelf(), c.ingredients);
    EXPECT_EQ(PointerShown(), !c.kitchenWait);
    EXPECT_EQ(GameData::Quests[kCook].IsActived, true);
    EXPECT_EQ(QuestEvents("Quest_Activated"), 1);
    EXPECT_TRUE(quest->cabinetDrawer->IsLocked());
    EXPECT_FALSE(quest->cabinetDrawer->IsOn());
    EXPECT_TRUE(quest->refrigeratorDoor->IsLocked());
    EXPECT_TRUE(quest->magicJuicer->IsLocked());
    EXPECT_TRUE(quest->magicStove->IsLocked());
    EXPECT_FALSE(quest->cookAreaStickerSpot->GetSceneObject().ActiveSelf());

    if (c.kitchenWait) {
        eng.Advance(2);
        EXPECT_EQ(Record().Progress, 0) << "the player has not come to the machines";
        EXPECT_FALSE(PointerShown());
        Screen().SetCameraPosition(kAreaLength * quest->targetAreaSection + 1);
        eng.Advance(0.1f);
        EXPECT_EQ(Record().Progress, 1);
        EXPECT_TRUE(PointerShown());
    }
    eng.Advance(4);
    if (c.stovePhase) {
        EXPECT_NEAR(CameraX(), kStoveView, 1);
        EXPECT_TRUE(ScreenLocked());
        EXPECT_EQ(Record().Progress, 1);
        EXPECT_EQ(quest->tutorSummonEgg.Get(), nullptr);
        return;
    }
    EXPECT_NEAR(CameraX(), kCookView, 1);
    EXPECT_EQ(quest->tutorSummonEgg.Get() != nullptr, c.egg);
    if (c.egg) {
        EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(quest->tutorSummonEgg.Get(), quest->longTableKeepSpot.Get()));
        EXPECT_FALSE(quest->tutorLockArea->ActiveSelf());
    }
    if (c.completesIn > 0) {
        EXPECT_FALSE(Record().IsCompleted) << "the celebration's 2.5 s first";
        EXPECT_TRUE(quest->questCompleteEffect->IsPlaying());
        // The completed quest's object goes; what is read of it is read before.
        const game::StickerData reward = quest->tutorRewardStickerData;
        eng.Advance(c.completesIn);
        EXPECT_EQ(QuestEvents("Quest_Completed"), 1);
        EXPECT_TRUE(Record().IsCompleted);
        EXPECT_EQ(FindQuest(), nullptr);
        EXPECT_TRUE(GameData::StickerCollections[static_cast<size_t>(reward.stickerCollection)]
                        .Stickers[static_cast<size_t>(reward.stickerId)]
                        .IsDiscovered);
    } else {
        EXPECT_FALSE(Record().IsCompleted);
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, CookResumeTest,
                         testing::Values(ResumeCase{0, true, true, true, false, 0},
                                         ResumeCase{1, true, false, true, false, 0},
                                         ResumeCase{2, false, false, false, true, 0},
                                         ResumeCase{3, false, false, false, false, 2.5f}));

// A saved Progress past the last step completes at once, after the glide to the cook area and
// its rest, and lets go of everything the quest held.
TEST_F(CookTutorialTest, ProgressPastTheLastStepCompletesAfterTheGlide) {
    StartAt(9, 4400);
    eng.Advance(1.5f);
    EXPECT_FALSE(Record().IsCompleted) << "the glide of 0.7 s and its rest of 1 s first";
    const engine::Ref<game::MagicStove> stove = quest->magicStove;
    const engine::Ref<game::Drawer> drawer = quest->cabinetDrawer;
    const engine::Ref<game::Door_Swing> fridge = quest->refrigeratorDoor;
    const engine::Ref<game::MagicJuicer> juicer = quest->magicJuicer;
    ASSERT_TRUE(stove->IsLocked());
    eng.Advance(0.5f);
    EXPECT_TRUE(Record().IsCompleted);
    EXPECT_EQ(QuestEvents("Quest_Completed"), 1);
    EXPECT_FALSE(stove->IsLocked());
    EXPECT_FALSE(drawer->IsLocked());
    EXPECT_FALSE(fridge->IsLocked());
    EXPECT_FALSE(juicer->IsLocked());
    EXPECT_FALSE(ScreenLocked());
    EXPECT_FALSE(Screen().isLockUiMode);
}

// The glide: min(|dx| × 0.01, 2.5) s, linear, one physics step at a time, then the screen locked.
struct GlideCase {
    float from;
    float seconds;
};

class CookGlideTest : public CookTutorialTest, public testing::WithParamInterface<GlideCase> {};

TEST_P(CookGlideTest, GlideTakesAHundredthOfASecondPerUnitUpToTwoAndAHalf) {
    const GlideCase c = GetParam();
    StartAt(0);
    eng.Advance(0.1f);
    ASSERT_FALSE(ScreenLocked());
    Screen().SetCameraPosition(c.from);
    const float reached = StepUntil([&] { return Record().Progress == 1; }, 1);
    ASSERT_LT(reached, 1) << "the kitchen is reached at the next step";
    if (c.seconds > 1) {
        // Half way through, the camera is half way there.
        const float half = StepUntil([] { return false; }, c.seconds / 2);
        EXPECT_NEAR(CameraX(), (c.from + kStoveView) / 2, std::fabs(kStoveView - c.from) * 0.03f + 1) << half;
    }
    const float rest = c.seconds > 1 ? c.seconds / 2 : 0;
    const float took = rest + StepUntil([] { return ScreenLocked(); }, 4);
    EXPECT_NEAR(took, c.seconds, 0.05f);
    EXPECT_NEAR(CameraX(), kStoveView, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, CookGlideTest,
                         testing::Values(GlideCase{kStoveView - 100, 1.0f}, GlideCase{kStoveView - 250, 2.5f},
                                         GlideCase{kStoveView - 480, 2.5f}, GlideCase{kStoveView + 300, 2.5f},
                                         GlideCase{kStoveView, 0.02f}));

// The magic stove takes only the lesson's ingredients during step 1: a foreign item is let go
// of inside the very drop, and one lying there when the step begins goes too. With both
// ingredients in, the stove is unlocked and the hand taps its button; one taken out locks it.
TEST_F(CookTutorialTest, MagicStoveKeepsOnlyTheIngredientsAndOpensOnlyWhenAllAreIn) {
    StartAt(1, kStoveView);
    eng.Advance(0.1f);
    // Something already in the chamber before the lesson begins (the camera is still resting
    // after its glide) is let go of when it begins.
    KeepSpot* chamber = quest->magicStoveKeepSpot.Get();
    Item* stranger = KitchenItem("JuicerOrange");
    ASSERT_NE(stranger, nullptr);
    chamber->AddChildItem(stranger, false);
    ASSERT_TRUE(Quest_CookTutorial::IsKeptIn(stranger, chamber));
    eng.Advance(1.5f);
    EXPECT_FALSE(Quest_CookTutorial::IsKeptIn(stranger, chamber)) << "released when step 1 begins";
    Item* loose = KitchenItem("StoveFlour");
    ASSERT_NE(loose, nullptr);
    chamber->AddChildItem(loose, false);
    EXPECT_FALSE(Quest_CookTutorial::IsKeptIn(loose, chamber)) << "a foreign item goes at once";
    EXPECT_TRUE(quest->magicStove->IsLocked());

    Item* apple = quest->tutorMagicStoveMaterials[0].Get();
    Item* flour = quest->tutorMagicStoveMaterials[1].Get();
    ASSERT_NE(apple, nullptr);
    ASSERT_NE(flour, nullptr);
    // The lesson's first ingredient is shown: the hand jumps to it within a demonstration cycle.
    StepUntil([&] { return std::fabs(PointerAt().x - apple->GetTransform().GetPosition().x) < 1; }, 3);
    EXPECT_NEAR(PointerAt().x, apple->GetTransform().GetPosition().x, 1);
    PutInto(apple, chamber);
    PutInto(flour, chamber);
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(apple, chamber));
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(flour, chamber));
    eng.Advance(3);
    EXPECT_FALSE(quest->magicStove->IsLocked()) << "every ingredient is in";
    const engine::Vector3 button = quest->magicStoveUiItem->GetTransform().GetPosition();
    EXPECT_NEAR(PointerAt().x, button.x, 1);
    EXPECT_NEAR(PointerAt().y, button.y, 1);
    EXPECT_TRUE(quest->pointer->IsInState(0, "tap") || quest->pointer->IsInState(0, "tap-loop"));

    chamber->RemoveChildItem(flour, false);
    eng.Advance(0.1f);
    EXPECT_TRUE(quest->magicStove->IsLocked()) << "the flour is out again";
    PutInto(flour, chamber);
    ASSERT_TRUE(Quest_CookTutorial::IsKeptIn(flour, chamber));
    // The lesson sees it at its next poll (after the demonstration's half second at most), rests
    // a second, and then offers the stove again.
    eng.Advance(0.5f);
    EXPECT_TRUE(quest->magicStove->IsLocked()) << "a second's rest after the flour's lesson";
    eng.Advance(1.2f);
    ASSERT_FALSE(quest->magicStove->IsLocked());
    quest->magicStove->Bake();
    eng.Advance(0.1f);
    EXPECT_EQ(Record().Progress, 2);
    EXPECT_TRUE(quest->magicStove->IsLocked()) << "locked again once it bakes";
    // After the baking (5 s), the pie's dialog (shown 1 s later for 5 s), walked through; then
    // the glide to the cook area, where the egg appears.
    eng.Advance(6.5f);
    ASSERT_TRUE(quest->discoveriesDialog->IsDisplaying());
    const engine::Vector3 close = quest->discoveriesDialog->CloseUiItem()->GetTransform().GetPosition();
    EXPECT_NEAR(PointerAt().x, close.x + 10, 1) << "the hand taps the dialog's close button";
    eng.Advance(11);
    EXPECT_NEAR(CameraX(), kCookView, 1);
    EXPECT_NE(quest->tutorSummonEgg.Get(), nullptr);
}

// During step 2 only the pan may stand on the cook area's stove and only the egg lie in the pan.
TEST_F(CookTutorialTest, CookStoveKeepsOnlyThePanAndThePanOnlyTheEgg) {
    StartAt(2, kCookView);
    // The glide (none), its rest of 1 s and the egg's entrance of 2.5 s.
    eng.Advance(4);
    KeepSpot* hob = quest->cookAreaStoveKeepSpot.Get();
    KeepSpot* inPan = quest->panKeepSpot.Get();
    Item* egg = quest->tutorSummonEgg.Get();
    ASSERT_NE(egg, nullptr);
    game::Item_Pan* pan = quest->pan.Get();
    ASSERT_TRUE(Quest_CookTutorial::IsKeptIn(pan, hob)) << "the pan starts on the hob";

    Item* orange = KitchenItem("JuicerOrange");
    ASSERT_NE(orange, nullptr);
    PutInto(orange, inPan);
    EXPECT_FALSE(Quest_CookTutorial::IsKeptIn(orange, inPan));
    hob->RemoveChildItem(pan, false);
    PutInto(orange, hob);
    EXPECT_FALSE(Quest_CookTutorial::IsKeptIn(orange, hob));
    PutInto(pan, hob);
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(pan, hob));
    PutInto(egg, inPan);
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(egg, inPan));
}

// With the pan on the stove and the egg in it, the hand taps the knob while the flame is off;
// with the flame on it rests on the egg and the pan is urged to fry every 5 s (here the egg
// never turns, so the urges go on).
TEST_F(CookTutorialTest, PanIsUrgedToFryEveryFiveSecondsWhileAllThreeHold) {
    StartAt(2, kCookView);
    // The glide (none), its rest of 1 s and the egg's entrance of 2.5 s.
    eng.Advance(4);
    Item* egg = quest->tutorSummonEgg.Get();
    ASSERT_NE(egg, nullptr);
    ASSERT_GE(egg->transformations.events.size(), 4u);
    egg->transformations.events[static_cast<size_t>(game::TransformationTrigger::OnFried)].enabled = false;
    game::Item_Pan* pan = quest->pan.Get();
    PutInto(egg, quest->panKeepSpot.Get());
    eng.Advance(0.5f);
    const engine::Vector3 knob = quest->cookAreaFire->GetTransform().GetPosition();
    EXPECT_NEAR(PointerAt().x, knob.x, 1) << "the flame is off: the hand taps the knob";
    EXPECT_FALSE(pan->IsCooking());

    quest->cookAreaFire->SetLightState(true);
    // The stove heats the pan, which starts a cooking of its own when heated with the egg in it.
    std::vector<double> urges;
    bool was = pan->IsCooking();
    const double start = Now();
    while (Now() - start < 16) {
        eng.RunFrame(kStep);
        const bool now = pan->IsCooking();
        if (now && !was) urges.push_back(Now());
        was = now;
    }
    EXPECT_NEAR(PointerAt().x, egg->GetTransform().GetPosition().x, 1) << "the hand rests on the egg";
    ASSERT_GE(urges.size(), 3u);
    // The last three starts are the urges, 5 s apart.
    const size_t n = urges.size();
    EXPECT_NEAR(urges[n - 1] - urges[n - 2], 5, 0.1f);
    EXPECT_NEAR(urges[n - 2] - urges[n - 3], 5, 0.1f);

    // The flame off: the hand goes back to the knob.
    quest->cookAreaFire->SetLightState(false);
    eng.Advance(0.2f);
    EXPECT_NEAR(PointerAt().x, knob.x, 1);
}

// An egg thrown away during step 2 and an ingredient thrown away during step 1 come back, the
// same objects, tiny at their spawn points and growing into their spots.
TEST_F(CookTutorialTest, ThrownAwayEggComesBackOnTheLongTable) {
    StartAt(2, kCookView);
    // The glide (none), its rest of 1 s and the egg's entrance of 2.5 s.
    eng.Advance(4);
    Item* egg = quest->tutorSummonEgg.Get();
    ASSERT_NE(egg, nullptr);
    egg->Remove();
    eng.Advance(0.5f);
    EXPECT_FALSE(egg->GetSceneObject().ActiveSelf());
    eng.Advance(1.5f);
    EXPECT_EQ(quest->tutorSummonEgg.Get(), egg);
    EXPECT_TRUE(egg->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(egg, quest->longTableKeepSpot.Get()));
    EXPECT_EQ(Record().Progress, 2);
}

TEST_F(CookTutorialTest, ThrownAwayIngredientComesBackOnTheCounter) {
    StartAt(1, kStoveView);
    eng.Advance(0.5f);
    Item* flour = quest->tutorMagicStoveMaterials[1].Get();
    ASSERT_NE(flour, nullptr);
    KeepSpot* counter = quest->tutorMagicStoveMaterialsData[1].spawnKeepSpot.Get();
    flour->Remove();
    eng.Advance(2);
    EXPECT_EQ(quest->tutorMagicStoveMaterials[1].Get(), flour);
    EXPECT_TRUE(flour->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Quest_CookTutorial::IsKeptIn(flour, counter));
}

// A template that cannot be found: a log line naming the quest and the kind, and the quest goes
// no further while the game runs on.
TEST_F(CookTutorialTest, MissingEggTemplateIsLoggedAndEndsTheQuest) {
    StartAt(2, kCookView, [](Quest_CookTutorial& q) { q.tutorSummonEggData = game::ItemData(1, 0, 0, 9999); });
    eng.Advance(5);
    EXPECT_TRUE(log.Contains("Quest CookTutorial > Spawn > tutorSummonEggData ItemData 1/0/0/9999 has no item template"))
        << LogText();
    EXPECT_EQ(quest->tutorSummonEgg.Get(), nullptr);
    EXPECT_EQ(Record().Progress, 2);
    EXPECT_FALSE(Record().IsCompleted);
}

TEST_F(CookTutorialTest, MissingIngredientTemplateIsLoggedAndEndsTheQuest) {
    StartAt(0, 700, [](Quest_CookTutorial& q) {
        q.tutorMagicStoveMaterialsData[1].itemData = game::ItemData(12, 0, 0, 9999);
    });
    eng.Advance(0.5f);
    EXPECT_TRUE(log.Contains("Quest CookTutorial > Spawn > tutorMagicStoveMaterialsData[1].itemData ItemData "
                             "12/0/0/9999 has no item template"))
        << LogText();
    Screen().SetCameraPosition(3000);
    eng.Advance(3);
    EXPECT_EQ(Record().Progress, 0) << "the routine has ended";
    EXPECT_FALSE(PointerShown());
}

// A stop (the player leaves the kitchen) hides the hand and gives the screen back; coming back
// resumes on the same object without a second activation and without closing the drawer again,
// but the magic stove is locked and its door set again.
TEST_F(CookTutorialTest, LeavingAndComingBackResumesWithoutSettingUpAgain) {
    StartAt(1, kStoveView);
    eng.Advance(4);
    ASSERT_TRUE(ScreenLocked());
    game::GameManager::SwitchArea(game::AreaId::RoyalHall, 0.5f, false);
    eng.Advance(1);
    EXPECT_FALSE(ScreenLocked());
    EXPECT_FALSE(Screen().isLockUiMode);
    // Meanwhile the drawer is opened and the stove unlocked by something else.
    quest->cabinetDrawer->Unlock();
    quest->cabinetDrawer->SetDrawerState(true, false);
    quest->magicStove->Unlock();
    game::GameManager::SwitchArea(game::AreaId::Kitchen, kStoveView / kAreaLength, false);
    eng.Advance(0.1f);
    EXPECT_TRUE(quest->cabinetDrawer->IsOn()) << "not closed again";
    EXPECT_TRUE(quest->magicStove->IsLocked());
    EXPECT_TRUE(quest->magicStoveDoor->IsOn());
    EXPECT_TRUE(quest->magicStoveDoor->IsLocked());
    EXPECT_EQ(QuestEvents("Quest_Activated"), 1);
    EXPECT_TRUE(PointerShown());
}

}  // namespace
}  // namespace cooktest
