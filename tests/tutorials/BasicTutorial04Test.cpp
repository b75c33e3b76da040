// The fourth lesson: a human and then an animal dragged out of the dock, played on the sample
// world with only this lesson open.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "QuestSceneFixture.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "dock/DockBox.h"
#include "dock/DockPanel.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "environment/RewardSpot.h"
#include "tutorials/Quest_BasicTutorial_04.h"
#include "ui/ControlButtons.h"
#include "world/DraggableObject.h"

namespace {

using game::AreaId;
using game::DraggableMode;
using game::QuestId;
using game::UiMode;

class BasicTutorial04Test : public testsupport::QuestSceneTest {
protected:
    engine::Ref<game::Quest_BasicTutorial_04> quest;
    game::DockPanel* dock = nullptr;

    void Start(int progress, bool settle = true) {
        StartWithOpenQuests({{QuestId::BasicTutorial_04, progress}}, settle);
        quest = FindComponent<game::Quest_BasicTutorial_04>(AreaId::FrontManor, "Environment/FrontManorTutorial4");
        ASSERT_NE(quest.Get(), nullptr);
        dock = dynamic_cast<game::DockPanel*>(game::GameManager::GetPlayScreen()->DockPanel());
        ASSERT_NE(dock, nullptr);
        // Up to the lesson's start, when the starter area opens.
        for (int i = 0; i < 300 && quest.Get() && !quest->isRunning; i++) Step();
    }
    game::GameData::QuestData& Rec() { return Record(QuestId::BasicTutorial_04); }
    // The quest started again as a new object would after a reload: its one-time set-up runs
    // once more on the world as the test left it.
    void RestartAsNewObject() {
        quest->GetSceneObject().SetActive(false);
        quest->hasStarted = false;
        quest->GetSceneObject().SetActive(true);
    }
    void StopQuest() { quest->GetSceneObject().SetActive(false); }
    game::Human* BoxHuman(size_t i) const {
        const auto& boxes = dock->ChildHumanBoxes();
        return i < boxes.size() && boxes[i].Get() ? boxes[i]->CollectObject() : nullptr;
    }
    game::Animal* BoxAnimal(size_t i) const {
        const auto& boxes = dock->ChildAnimalBoxes();
        return i < boxes.size() && boxes[i].Get() ? boxes[i]->CollectObject() : nullptr;
    }
    engine::Vector3 MenuButton() const {
        return game::GameManager::GetPlayScreen()->OpenMenuButton()->GetTransform().GetPosition();
    }
    bool PointerAt(engine::Vector3 at) const {
        const engine::Vector3 p = quest->PointerPosition();
        return std::fabs(p.x - at.x) < 0.5f && std::fabs(p.y - at.y) < 0.5f;
    }
    // Hands the character back to the world as a drag out of the dock does, where the dock puts it.
    void TakeOutOfDock(game::Human* h) { dock->RemoveHuman(h, false); }
    void TakeOutOfDock(game::Animal* a) { dock->RemoveAnimal(a, false); }
    // The player's finger: pressed on the character in its box, carried through the points
    // (half a second to each) and lifted at the last.
    void DragOutTo(const game::DraggableObject& c, std::vector<engine::Vector3> points) {
        engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
        const engine::Camera* camera = engine::Camera::Main();
        const auto screen = [&](engine::Vector3 w) { return camera->WorldToScreenPoint(w).XY(); };
        engine::Vector3 from = c.GetTransform().GetPosition();
        script.Press(Now(), 1, screen(from));
        StepFor(0.2);
        for (const engine::Vector3 to : points) {
            for (int i = 1; i <= 10; i++) {
                script.Move(Now(), 1, screen(from + (to - from) * (static_cast<float>(i) / 10)));
                StepFor(0.05);
            }
            from = to;
        }
        StepFor(0.1);
        script.Release(Now(), 1, screen(from));
        Step();
    }
    static bool InAreaList(const game::Area& area, const game::Human* h) {
        for (const auto& r : area.ChildHumans())
            if (r.Get() == h) return true;
        return false;
    }
};

TEST_F(BasicTutorial04Test, TheDockHoldsTheStarterTutorsTheLessonNames) {
    Start(0);
    ASSERT_NE(quest->tutorHuman.Get(), nullptr) << "a fresh dock holds the starter human";
    ASSERT_NE(quest->tutorAnimal.Get(), nullptr) << "a fresh dock holds the starter animal";
    EXPECT_EQ(quest->tutorHuman->data.humanCharacterId, quest->tutorHumanCharacterId);
    EXPECT_EQ(quest->tutorAnimal->data.animalCharacterId, quest->tutorAnimalCharacterId);
    EXPECT_EQ(BoxHuman(0), quest->tutorHuman.Get()) << "the tutor goes first in its list";
    EXPECT_EQ(BoxAnimal(0), quest->tutorAnimal.Get());
    EXPECT_EQ(CountEvents("Quest_Activated", "BasicTutorial_04"), 1);
}

// Saved Progress → what a start does.
struct ResumeCase {
    int progress;
    // Seconds after the start within which the lesson completes; none: it waits for the player.
    std::optional<double> completesWithin;
    DraggableMode humanMode;   // after the start's 1 s wait
    DraggableMode animalMode;
};

std::string ProgressName(const testing::TestParamInfo<ResumeCase>& p) {
    return "Progress" + std::to_string(p.param.progress);
}

class BasicTutorial04ResumeTest : public BasicTutorial04Test, public testing::WithParamInterface<ResumeCase> {};

TEST_P(BasicTutorial04ResumeTest, StartsAtTheFirstStepNotDone) {
    const ResumeCase& c = GetParam();
    Start(c.progress, false);
    game::Human* human = quest->tutorHuman.Get();
    game::Animal* animal = quest->tutorAnimal.Get();
    ASSERT_TRUE(human && animal);
    game::PlayScreen* screen = game::GameManager::GetPlayScreen();
    EXPECT_TRUE(screen->isLockScreen) << "the camera is held at the lesson";
    EXPECT_NEAR(screen->GetCameraAreaFraction(),
                std::min(quest->targetAreaSection, 1 - screen->screenCamera->ScreenExtents().width / 2 /
                                                          AreaOf(AreaId::FrontManor)->AreaLength()),
                0.01);
    if (!c.completesWithin) {
        StepFor(0.6);
        EXPECT_EQ(human->GetDraggableMode(), c.humanMode);
        EXPECT_EQ(animal->GetDraggableMode(), c.animalMode);
        StepFor(0.5);
        EXPECT_FALSE(screen->isLockUiMode) << "after the start's second the player may open the menu";
        EXPECT_TRUE(PointerAt(MenuButton())) << "the hand taps on the open-menu button";
        EXPECT_EQ(quest->PointerObject()->GetTransform().GetLocalScale().x, -1);
        StepFor(5);
        EXPECT_FALSE(Rec().IsCompleted);
        return;
    }
    StepFor(*c.completesWithin);
    EXPECT_TRUE(Rec().IsCompleted);
    EXPECT_EQ(Rec().Progress, 3);
    EXPECT_EQ(CountEvents("Quest_Completed", "BasicTutorial_04"), 1);
    EXPECT_EQ(quest.Get(), nullptr);
    EXPECT_EQ(human->GetDraggableMode(), DraggableMode::Collect) << "still in its dock box";
    EXPECT_FALSE(screen->isLockUiMode);
    EXPECT_FALSE(screen->isLockScreen);
    engine::SceneObject* reward = Find(AreaId::FrontManor, "Environment/TutorRewardSpot");
    ASSERT_NE(reward, nullptr) << "the reward spot stays in the area";
    EXPECT_TRUE(reward->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    Progress, BasicTutorial04ResumeTest,
    testing::Values(ResumeCase{0, std::nullopt, DraggableMode::Collect, DraggableMode::Collect},
                    ResumeCase{1, std::nullopt, DraggableMode::Collect, DraggableMode::Collect},
                    ResumeCase{2, 1.6, DraggableMode::Fixed, DraggableMode::Fixed},
                    ResumeCase{3, 1.1, DraggableMode::Fixed, DraggableMode::Fixed}),
    ProgressName);

TEST_F(BasicTutorial04Test, TheHumanThenTheAnimalOutOfTheDockCompleteTheLesson) {
    Start(0);
    StepFor(1.2);
    game::Human* human = quest->tutorHuman.Get();
    game::Animal* animal = quest->tutorAnimal.Get();
    game::Area* manor = AreaOf(AreaId::FrontManor);
    game::PlayScreen* screen = game::GameManager::GetPlayScreen();
    const float cameraX = engine::Camera::Main()->GetTransform().GetPosition().x;
    SwitchUiMode(UiMode::Menu);
    dock->SwitchTab(game::DockTab::Human);
    StepFor(0.3);
    DragOutTo(*human, {{cameraX - 250, -120, 0}});
    EXPECT_EQ(Rec().Progress, 1);
    EXPECT_EQ(UiModeNow(), UiMode::Menu) << "the menu stays out while the human is put down";
    StepFor(0.1);
    EXPECT_TRUE(manor->IsInRange(*human));
    EXPECT_EQ(human->GetDraggableMode(), DraggableMode::Fixed) << "it stays where the player put it";
    StepFor(1.1);
    EXPECT_FALSE(screen->isLockUiMode) << "the animal's phase frees the menu";
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Collect);
    dock->SwitchTab(game::DockTab::Animal);
    StepFor(0.3);
    // Let go over the dock: the lesson takes it out of its box again and into the area.
    DragOutTo(*animal, {{cameraX + 250, -120, 0}, {cameraX + 250, dock->GetTransform().GetPosition().y + 20, 0}});
    EXPECT_EQ(Rec().Progress, 2);
    StepFor(1.0);
    EXPECT_TRUE(manor->IsInRange(*animal));
    EXPECT_LT(dock->FindBoxIndex(animal), 0);
    EXPECT_EQ(UiModeNow(), UiMode::Normal) << "the menu goes in once the animal is down";
    StepFor(1.6);
    EXPECT_TRUE(Rec().IsCompleted);
    EXPECT_EQ(Rec().Progress, 3);
    EXPECT_EQ(CountEvents("Quest_Completed", "BasicTutorial_04"), 1);
    EXPECT_EQ(human->GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Normal);
    engine::SceneObject* reward = Find(AreaId::FrontManor, "Environment/TutorRewardSpot");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->ActiveInHierarchy());
    EXPECT_EQ(quest.Get(), nullptr);
    EXPECT_FALSE(screen->isLockScreen);
    EXPECT_FALSE(screen->isLockUiMode);
}

// The same holds for the animal once it is out: at Progress 2 after a reload both tutors stand
// in the area and the lesson completes.
TEST_F(BasicTutorial04Test, ResumedAtTwoWithBothTutorsInTheAreaCompletes) {
    Start(2, false);
    game::Human* human = quest->tutorHuman.Get();
    game::Animal* animal = quest->tutorAnimal.Get();
    ASSERT_TRUE(human && animal);
    StopQuest();
    TakeOutOfDock(human);
    TakeOutOfDock(animal);
    StepFor(0.8);
    log.Clear();
    RestartAsNewObject();
    EXPECT_FALSE(log.Contains("not found in dock"));
    EXPECT_EQ(quest->tutorAnimal.Get(), animal);
    StepFor(1.1);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Fixed);
    StepFor(0.6);
    EXPECT_TRUE(Rec().IsCompleted);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Normal);
}

// After a reload at Progress 1 the tutor human stands in the area, not in the dock: the lesson
// goes on with the animal instead of ending on every load.
TEST_F(BasicTutorial04Test, ResumedAtOneWithTheHumanInTheAreaTeachesTheAnimal) {
    Start(1);
    game::Human* human = quest->tutorHuman.Get();
    game::Animal* animal = quest->tutorAnimal.Get();
    ASSERT_TRUE(human && animal);
    StopQuest();
    TakeOutOfDock(human);
    StepFor(0.5);
    game::Area* manor = AreaOf(AreaId::FrontManor);
    ASSERT_EQ(game::Quest_BasicTutorial_04::FindDockHuman(*dock, -1, false), nullptr)
        << "no other human the player may take stands in the dock";
    ASSERT_TRUE(InAreaList(*manor, human));
    log.Clear();

    RestartAsNewObject();
    EXPECT_FALSE(log.Contains("Tutor human not found in dock"));
    EXPECT_EQ(quest->tutorHuman.Get(), human) << "found in the area by its id";
    StepFor(1.1);
    EXPECT_EQ(human->GetDraggableMode(), DraggableMode::Fixed);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Collect);
    EXPECT_TRUE(PointerAt(MenuButton()));

    // The player opens the menu, picks the animal tab and drags the animal out.
    SwitchUiMode(UiMode::Menu);
    dock->SwitchTab(game::DockTab::Animal);
    StepFor(0.5);
    TakeOutOfDock(animal);
    StepFor(0.1);
    EXPECT_EQ(Rec().Progress, 2);
    EXPECT_EQ(UiModeNow(), UiMode::Menu) << "the menu stays out while the animal is put down";
    StepFor(3.5);
    EXPECT_TRUE(Rec().IsCompleted);
    EXPECT_EQ(human->GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(UiModeNow(), UiMode::Normal);
}

TEST_F(BasicTutorial04Test, AnEmptyHumanDockIsLoggedAndTheGameGoesOn) {
    Start(0);
    StopQuest();
    // No box the player may take a human from: the locked ones do not count.
    for (const auto& box : dock->ChildHumanBoxes())
        if (box.Get() && box->GetBoxMode() == game::DockBoxMode::Normal) box->SwitchBoxMode(game::DockBoxMode::Shop);
    log.Clear();
    RestartAsNewObject();
    EXPECT_TRUE(log.Contains("Quest BasicTutorial_04 > Init > Tutor human not found in dock !!"));
    EXPECT_FALSE(PointerShown(*quest));
    StepFor(3);
    EXPECT_FALSE(Rec().IsCompleted);
    EXPECT_TRUE(quest->isRunning) << "the ended routine does not start again on this object";
    EXPECT_FALSE(game::GameManager::GetPlayScreen()->isLockScreen);
}

TEST_F(BasicTutorial04Test, TheTutorIsThePreferredHumanElseTheFirstNormalBox) {
    Start(0);
    StopQuest();
    game::Human* jester = quest->tutorHuman.Get();
    ASSERT_NE(jester, nullptr);
    dock->AddHumanCharacter(1);
    StepFor(0.2);
    // The Normal boxes' humans in dock order: the jester and the prince.
    std::vector<game::Human*> normal;
    for (const auto& box : dock->ChildHumanBoxes())
        if (box.Get() && box->GetBoxMode() == game::DockBoxMode::Normal && box->CollectObject())
            normal.push_back(box->CollectObject());
    ASSERT_EQ(normal.size(), 2u);
    game::Human* prince = normal[0] == jester ? normal[1] : normal[0];
    ASSERT_EQ(prince->data.humanCharacterId, 1);
    using Q = game::Quest_BasicTutorial_04;
    EXPECT_EQ(Q::FindDockHuman(*dock, 1, false), prince);
    EXPECT_EQ(Q::FindDockHuman(*dock, 6, false), jester);
    EXPECT_EQ(Q::FindDockHuman(*dock, -1, false), normal[0]);
    EXPECT_EQ(Q::FindDockHuman(*dock, 77, false), normal[0]) << "no match: the first Normal box";
    EXPECT_EQ(Q::FindDockHuman(*dock, 77, true), nullptr);
    // A box that is not in the Normal mode is passed over, its human matching or not.
    for (const auto& box : dock->ChildHumanBoxes())
        if (box.Get() && box->CollectObject() == normal[0]) box->SwitchBoxMode(game::DockBoxMode::Shop);
    EXPECT_EQ(Q::FindDockHuman(*dock, normal[0]->data.humanCharacterId, false), normal[1]);
    EXPECT_EQ(Q::FindDockHuman(*dock, -1, false), normal[1]);

    quest->tutorHumanCharacterId = 77;
    RestartAsNewObject();
    EXPECT_EQ(quest->tutorHuman.Get(), normal[1]);
    EXPECT_EQ(BoxHuman(0), normal[1]) << "and it goes first in the list";
}

TEST_F(BasicTutorial04Test, ClosingTheMenuDuringTheDragSendsTheHandBackWithAFreshSecond) {
    Start(0);
    StepFor(1.2);
    game::Human* human = quest->tutorHuman.Get();
    const auto handOnHuman = [&] { return PointerAt(human->GetTransform().GetPosition()); };
    // Steps until the hand jumps to the human; the seconds it took.
    const auto untilOnHuman = [&](double atMost) {
        const double from = Now();
        while (!handOnHuman() && Now() < from + atMost) Step();
        return Now() - from;
    };
    SwitchUiMode(UiMode::Menu);
    ASSERT_EQ(UiModeNow(), UiMode::Menu);
    dock->SwitchTab(game::DockTab::Human);
    // A second of rest once the menu is out (the poll may first finish a pulse of the button),
    // then the hand jumps to the human and drags it.
    const double first = untilOnHuman(2.5);
    EXPECT_GE(first, 0.98);
    EXPECT_LE(first, 1.6);
    EXPECT_EQ(Gesture(*quest), "idle");
    StepFor(0.55);
    EXPECT_EQ(Gesture(*quest), "drag");
    // The move ends 2.5 s after the jump, as the next demonstration begins.
    StepFor(1.88);
    const engine::Vector3 dockAt = dock->GetTransform().GetPosition();
    const float cameraX = engine::Camera::Main()->GetTransform().GetPosition().x;
    const engine::Vector3 hand = quest->PointerPosition();
    EXPECT_NEAR(hand.x, cameraX - 250, 5) << "the drag ends above the dock, left of the middle";
    EXPECT_NEAR(hand.y, dockAt.y + 500, 5);
    EXPECT_EQ(quest->PointerObject()->GetTransform().GetLocalScale().x, -1);

    // Closed while the next demonstration's move runs: back at the open-menu button.
    ASSERT_GE(untilOnHuman(1.0), 0.0);
    StepFor(0.6);
    ASSERT_TRUE(quest->IsPointerTweening());
    SwitchUiMode(UiMode::Normal);
    StepFor(0.05);
    EXPECT_TRUE(PointerAt(MenuButton()));
    EXPECT_FALSE(quest->IsPointerTweening());
    EXPECT_NEAR(quest->dragInitialWait, 1, 0.05) << "a fresh second";
    // Opened again: the second of rest before the hand goes to the human.
    SwitchUiMode(UiMode::Menu);
    const double again = untilOnHuman(2.5);
    EXPECT_GE(again, 0.98);
    EXPECT_LE(again, 1.6);
}

TEST_F(BasicTutorial04Test, AnotherTabSendsTheHandToThePhasesTabAndLocksTheAnimal) {
    Start(0);
    StepFor(1.2);
    SwitchUiMode(UiMode::Menu);
    dock->SwitchTab(game::DockTab::Animal);
    StepFor(0.6);
    EXPECT_TRUE(PointerAt(dock->HumanDockUiItem()->GetTransform().GetPosition()));
    EXPECT_TRUE(Gesture(*quest) == "tap" || Gesture(*quest) == "tap-loop");
    EXPECT_EQ(quest->tutorAnimal->GetDraggableMode(), DraggableMode::Lock);
    // Back on the human tab the drag starts without a wait.
    dock->SwitchTab(game::DockTab::Human);
    StepFor(0.05);
    EXPECT_TRUE(PointerAt(quest->tutorHuman->GetTransform().GetPosition()));
}

TEST_F(BasicTutorial04Test, TheOpenMenuButtonPulsesTwiceASecondAfterTheMenuClosesThenEverySecondMore) {
    Start(0);
    StepFor(1.2);
    SwitchUiMode(UiMode::Menu);
    // Long enough for a pulse begun before the menu opened to end.
    StepFor(1.0);
    game::GameUiControlButton* button = game::GameManager::GetPlayScreen()->OpenMenuButton();
    const float rest = button->GetTransform().GetLocalScale().x;
    SwitchUiMode(UiMode::Normal);
    const double closed = Now();
    // A pulse grows the button to 1.2 times in a quarter second: note each start of a growth.
    std::vector<double> pulses;
    float last = rest;
    while (Now() < closed + 3.3) {
        Step();
        const float s = button->GetTransform().GetLocalScale().x;
        if (s > last + 1e-4f && last <= rest + 1e-3f) pulses.push_back(Now() - closed);
        last = s;
    }
    ASSERT_EQ(pulses.size(), 4u) << "pairs at about 1 and 2.5 s";
    const double expected[] = {1.04, 1.56};
    for (size_t i = 0; i < 2; i++) EXPECT_NEAR(pulses[i], expected[i], 0.05) << "pulse " << i;
    EXPECT_NEAR(pulses[1] - pulses[0], 0.5, 0.03);
    EXPECT_NEAR(pulses[2] - pulses[1], 1.02, 0.03);
    EXPECT_NEAR(pulses[3] - pulses[2], 0.5, 0.03);
}

}  // namespace
