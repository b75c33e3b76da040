// The door lessons (a tap opens a door) and the kitchen's menu-label lessons (a tap changes a
// label's picture), played on the sample world with only the lesson under test open.

#include <gtest/gtest.h>

#include <string>

#include "QuestSceneFixture.h"
#include "environment/Door.h"
#include "environment/Door_Swing.h"
#include "environment/ObjectSwitcher.h"
#include "environment/SecretSpot.h"
#include "environment/StickerSpot.h"
#include "tutorials/Quest_DoorTutorial.h"
#include "tutorials/Quest_MenuLabelTutorials.h"

namespace {

using game::AreaId;
using game::QuestId;

// One run of the door tests. Each TEST_P below runs once per case, so the four cases listed under
// FourDoors and the three tests make twelve runs.
struct DoorCase {
    QuestId quest;
    AreaId area;
    const char* questPath;  // the quest object, under the area
};

// gtest appends this to the test's name and needs it to be unique, so two cases must not share a
// quest.
std::string CaseName(const testing::TestParamInfo<DoorCase>& info) {
    return game::EnumNameOrNumber(info.param.quest);
}

class DoorTutorialTest : public testsupport::QuestSceneTest, public testing::WithParamInterface<DoorCase> {
protected:
    game::Quest_DoorTutorial* quest = nullptr;
    game::Door* door = nullptr;
    // These outlive the raw pointers above: a Ref reads null once its object is removed, which is
    // how the tests see that a completed lesson is gone while its door is not.
    engine::Ref<game::Quest_DoorTutorial> questRef;
    engine::Ref<game::Door> doorRef;

    // Loads the world with just this lesson open, finds the quest and its door, then shows the
    // area, which is what starts the lesson. It must stay a void function, because ASSERT_NE
    // returns without a value.
    void Start(int progress) {
        StartWithOpenQuests({{GetParam().quest, progress}});
        // Taken while the area is not shown yet: a lesson that completes at once is gone after.
        quest = FindComponent<game::Quest_DoorTutorial>(GetParam().area, GetParam().questPath);
        ASSERT_NE(quest, nullptr);
        questRef = quest;
        door = quest->targetDoor.Get();
        ASSERT_NE(door, nullptr) << "the quest names its door";
        doorRef = door;
        ShowArea(GetParam().area);
        // Read again through the Ref: started at progress 1 the lesson has already completed here
        // and `quest` becomes null, so such a test may use the door, the Refs and the record, but
        // not `quest`.
        quest = questRef.Get();
    }
    std::string Name() const { return game::EnumNameOrNumber(GetParam().quest); }
    // Holds for both ways in. A lesson started at 0 gains one step by the door's opening, and one
    // resumed at 1 gains none, so Progress is 1 at the end of either.
    void ExpectCompleted() {
        EXPECT_TRUE(Record(GetParam().quest).IsCompleted);
        EXPECT_EQ(Record(GetParam().quest).Progress, 1);
        EXPECT_EQ(CountEvents("Quest_Completed", Name()), 1);
        EXPECT_EQ(questRef.Get(), nullptr) << "a completed quest takes its object out of the world";
        EXPECT_NE(doorRef.Get(), nullptr) << "the door stays in the area";
    }
};

TEST_P(DoorTutorialTest, TapsOnTheShutDoorUntilThePlayerOpensIt) {
    Start(0);
    EXPECT_EQ(CountEvents("Quest_Activated", Name()), 1);
    EXPECT_FALSE(door->IsOn()) << "the lesson starts with the door shut";
    EXPECT_FALSE(door->IsLocked());
    EXPECT_TRUE(PointerShown(*quest));
    // The expected place is worked out from the door and the lesson's own offset, so the same
    // check serves doors that stand anywhere. Depth is not compared.
    const engine::Vector3 d = door->GetTransform().GetPosition();
    const engine::Vector3 p = quest->PointerPosition();
    EXPECT_NEAR(p.x, d.x + quest->doorPointerOffset.x, 0.01);
    EXPECT_NEAR(p.y, d.y + quest->doorPointerOffset.y, 0.01);
    // Either tap state will do, so the check does not depend on how far the gesture has run.
    EXPECT_TRUE(Gesture(*quest) == "tap" || Gesture(*quest) == "tap-loop");
    EXPECT_TRUE(RingPlays(*quest));
    StepFor(2);
    EXPECT_FALSE(Record(GetParam().quest).IsCompleted) << "nothing but the door's opening ends it";

    // The player taps the shut leaf: a click, as every tap of the game.
    game::Door_Swing* swing = dynamic_cast<game::Door_Swing*>(door);
    // The thing to tap is reached through Door_Swing, so a case whose door is of another type
    // stops here.
    ASSERT_NE(swing, nullptr);
    Tap(swing->offStateUiItem->GetSceneObject());
    StepFor(0.1);
    EXPECT_TRUE(door->IsOn());
    ExpectCompleted();
}

TEST_P(DoorTutorialTest, WithTheMenuOutTheHandRestsAndAnOpeningStillCompletes) {
    Start(0);
    SwitchUiMode(game::UiMode::Menu);
    Step();
    Step();
    EXPECT_EQ(Gesture(*quest), "idle");
    EXPECT_FALSE(RingPlays(*quest));
    SwitchUiMode(game::UiMode::Normal);
    Step();
    Step();
    EXPECT_TRUE(RingPlays(*quest)) << "closing the menu brings the tapping back";

    SwitchUiMode(game::UiMode::Menu);
    Step();
    // The door is opened by a call and not by a touch, so completion must come from the door's own
    // state, even while the hand rests for the menu.
    door->SetDoorState(true, true);
    Step();
    Step();
    ExpectCompleted();
}

// The bathroom's lesson is on the toilet's lid, which starts open: there the resumed lesson shuts it.
TEST_P(DoorTutorialTest, ResumedAtOneShutsTheDoorOnceMoreAndCompletesAtOnce) {
    // With the record at 1, showing the area is enough: no frame is stepped here before the
    // checks.
    Start(1);
    EXPECT_FALSE(door->IsOn());
    EXPECT_FALSE(door->IsLocked());
    ExpectCompleted();
    EXPECT_EQ(CountEvents("Quest_Activated", Name()), 1);
}

// The bathroom's quest sits on the lesson's object itself, so its path has no DoorQuest child as
// the other three have.
INSTANTIATE_TEST_SUITE_P(
    FourDoors, DoorTutorialTest,
    testing::Values(DoorCase{QuestId::KitchenDoorTutorial, AreaId::Kitchen, "Environment/KitchenDoorTutorial/DoorQuest"},
                    DoorCase{QuestId::GardenDoorTutorial, AreaId::Garden, "Environment/GardenDoorTutorial/DoorQuest"},
                    DoorCase{QuestId::DuchessBedroomDoorTutorial, AreaId::DuchessBedroom,
                             "Environment/DuchessBedroomDoorTutorial/DoorQuest"},
                    DoorCase{QuestId::BathroomDoorTutorial, AreaId::Bathroom, "Environment/BathroomDoorTutorial"}),
    CaseName);

// A door lesson whose door is not set says so, naming the lesson and the field, and the area
// plays on without it.
using DoorLessonTest = testsupport::QuestSceneTest;

TEST_F(DoorLessonTest, ADoorLessonWithoutItsDoorIsLoggedAndTheAreaPlaysOn) {
    StartWithOpenQuests({{QuestId::KitchenDoorTutorial, 0}});
    auto* quest = FindComponent<game::Quest_DoorTutorial>(AreaId::Kitchen, "Environment/KitchenDoorTutorial/DoorQuest");
    ASSERT_NE(quest, nullptr);
    // Cleared before the area is shown, because the lesson checks its fields when it first starts
    // there. Emptying the log next means that the message found below comes from that start.
    quest->targetDoor = nullptr;
    log.Clear();
    ShowArea(AreaId::Kitchen);
    EXPECT_TRUE(log.Contains("Quest KitchenDoorTutorial > Init > targetDoor is not set !!"));
    StepFor(1);
    // The quest may still be used here: a lesson that never completed keeps its object in the
    // world.
    EXPECT_FALSE(PointerShown(*quest));
    EXPECT_FALSE(Record(QuestId::KitchenDoorTutorial).IsCompleted);
}

// The labels and spots are fetched through the quests but belong to the kitchen, so the raw
// pointers are still used after a lesson has removed itself. The lessons themselves are held by
// Ref for that reason.
class MenuLabelTutorialTest : public testsupport::QuestSceneTest {
protected:
    game::ObjectSwitcher* food = nullptr;
    game::ObjectSwitcher* drink = nullptr;
    game::StickerSpot* sticker = nullptr;
    game::SecretSpot* secret = nullptr;
    engine::Ref<game::Quest_FoodMenuLabelTutorial> foodQuest;
    engine::Ref<game::Quest_DrinkMenuLabelTutorial> drinkQuest;

    // The two lessons wait for the wardrobe's (whose bedroom is not shown) until the test opens
    // the way, so the kitchen can be played with before they start.
    void StartGated(int foodProgress, int drinkProgress) {
        StartWithOpenQuests({{QuestId::FoodMenuLabelTutorial, foodProgress},
                             {QuestId::DrinkMenuLabelTutorial, drinkProgress},
                             {QuestId::MagicWardrobeTutorial, 0}});
        foodQuest = FindComponent<game::Quest_FoodMenuLabelTutorial>(AreaId::Kitchen,
                                                                      "Environment/KitchenLabelTutorials/FoodLabelQuest");
        drinkQuest = FindComponent<game::Quest_DrinkMenuLabelTutorial>(
            AreaId::Kitchen, "Environment/KitchenLabelTutorials/DrinkLabelQuest");
        ASSERT_NE(foodQuest.Get(), nullptr);
        ASSERT_NE(drinkQuest.Get(), nullptr);
        // Set before ShowArea, since the lessons would otherwise start as the kitchen appears. The
        // wardrobe's record is open at 0 and so holds both back.
        foodQuest->requireQuests = {QuestId::MagicWardrobeTutorial};
        drinkQuest->requireQuests = {QuestId::MagicWardrobeTutorial};
        ShowArea(AreaId::Kitchen);
        food = foodQuest->foodLabel.Get();
        drink = drinkQuest->drinkLabel.Get();
        sticker = foodQuest->foodLabelStickerSpot.Get();
        secret = foodQuest->foodLabelSecretSpot.Get();
        ASSERT_TRUE(food && drink && sticker && secret);
    }
    // Setting the record tells nobody, so the event has to follow it. The lessons react inside the
    // call: the tests read the labels and spots right after it without stepping a frame.
    void OpenTheWay() {
        Record(QuestId::MagicWardrobeTutorial).IsCompleted = true;
        game::GameManager::TriggerEvent(game::GameEvent::UpdateQuest);
    }
    // Not the opposite of SpotsHidden: with one spot shown and the other hidden both answer false,
    // so a half-done change fails whichever one a test expects.
    bool SpotsShown() const {
        return sticker->GetSceneObject().ActiveInHierarchy() && secret->GetSceneObject().ActiveInHierarchy();
    }
    bool SpotsHidden() const {
        return !sticker->GetSceneObject().ActiveInHierarchy() && !secret->GetSceneObject().ActiveInHierarchy();
    }
    // One tap moves a label on by one picture, so from a fresh scene the index goes from 0 to 1.
    void TapLabel(game::ObjectSwitcher& label) {
        Tap(label.singleUiItem->GetSceneObject());
        StepFor(0.1);
    }
};

TEST_F(MenuLabelTutorialTest, ALabelSwitchedBeforeTheLessonGoesBackAndTheLessonWaitsForANewSwitch) {
    StartGated(0, 0);
    EXPECT_TRUE(SpotsShown()) << "until the lesson first runs, its spots stand as the scene has them";
    TapLabel(*food);
    TapLabel(*drink);
    ASSERT_EQ(food->CurrentIndex(), 1);
    ASSERT_EQ(drink->CurrentIndex(), 1);

    OpenTheWay();
    EXPECT_EQ(food->CurrentIndex(), 0);
    EXPECT_EQ(drink->CurrentIndex(), 0);
    EXPECT_TRUE(SpotsHidden());
    // The lesson has just put the labels back from 1 to 0 itself. A second without completion
    // shows that this reset is not taken for the player's switch.
    StepFor(1);
    EXPECT_FALSE(Record(QuestId::FoodMenuLabelTutorial).IsCompleted);
    EXPECT_FALSE(Record(QuestId::DrinkMenuLabelTutorial).IsCompleted);

    // The hands: the drink label's mirrored on the label, the food label's facing right, up and
    // to the left of it.
    const engine::Vector3 d = drink->GetTransform().GetPosition();
    const engine::Vector3 dp = drinkQuest->PointerPosition();
    EXPECT_NEAR(dp.x, d.x, 0.01);
    EXPECT_NEAR(dp.y, d.y, 0.01);
    EXPECT_EQ(drinkQuest->PointerObject()->GetTransform().GetLocalScale().x, -1);
    const engine::Vector3 f = food->GetTransform().GetPosition();
    const engine::Vector3 fp = foodQuest->PointerPosition();
    EXPECT_NEAR(fp.x, f.x - 20, 0.01);
    EXPECT_NEAR(fp.y, f.y + 20, 0.01);
    EXPECT_EQ(foodQuest->PointerObject()->GetTransform().GetLocalScale().x, 1);

    // The drink label goes first, so the spots can be seen to stay hidden through the other
    // lesson's completion and to return with the food lesson's own.
    TapLabel(*drink);
    Step();
    EXPECT_TRUE(Record(QuestId::DrinkMenuLabelTutorial).IsCompleted);
    EXPECT_EQ(CountEvents("Quest_Completed", "DrinkMenuLabelTutorial"), 1);
    EXPECT_EQ(drinkQuest.Get(), nullptr);
    EXPECT_TRUE(SpotsHidden()) << "the drink lesson's end is not the food lesson's";

    TapLabel(*food);
    Step();
    EXPECT_TRUE(Record(QuestId::FoodMenuLabelTutorial).IsCompleted);
    EXPECT_EQ(CountEvents("Quest_Completed", "FoodMenuLabelTutorial"), 1);
    EXPECT_TRUE(SpotsShown());
}

TEST_F(MenuLabelTutorialTest, TheFoodLabelsSpotsStayHiddenAcrossARestartUntilCompletion) {
    StartGated(0, 0);
    OpenTheWay();
    ASSERT_TRUE(SpotsHidden());
    // The player leaves the kitchen, which stops the lessons, and comes back.
    ShowArea(AreaId::FrontManor);
    StepFor(0.5);
    ShowArea(AreaId::Kitchen);
    StepFor(0.5);
    ASSERT_NE(foodQuest.Get(), nullptr);
    EXPECT_TRUE(foodQuest->isRunning);
    EXPECT_TRUE(SpotsHidden());
    // Still one after the second start: coming back to the kitchen resumes the lesson and does not
    // activate it anew.
    EXPECT_EQ(CountEvents("Quest_Activated", "FoodMenuLabelTutorial"), 1);
    TapLabel(*food);
    Step();
    EXPECT_TRUE(Record(QuestId::FoodMenuLabelTutorial).IsCompleted);
    EXPECT_TRUE(SpotsShown());
}

TEST_F(MenuLabelTutorialTest, AFoodLessonResumedAtOneResetsTheLabelAndCompletesShowingTheSpots) {
    StartGated(1, 0);
    // Moved off its first picture, so that the index of 0 below can come from nothing but the
    // lesson's reset.
    TapLabel(*food);
    ASSERT_EQ(food->CurrentIndex(), 1);
    OpenTheWay();
    Step();
    EXPECT_EQ(food->CurrentIndex(), 0);
    EXPECT_TRUE(Record(QuestId::FoodMenuLabelTutorial).IsCompleted);
    EXPECT_TRUE(SpotsShown());
    EXPECT_EQ(foodQuest.Get(), nullptr);
}

}  // namespace
