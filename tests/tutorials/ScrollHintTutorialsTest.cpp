// The two scroll tutorials: the second waits while the surprise reward dialog is up, with the
// screen locked and no hint, and shows the hint 2.5 s after it closes; the fifth completes
// without a hint when the player scrolls within its five seconds, and with one otherwise.
#include <gtest/gtest.h>

#include <string>

#include "FirstTutorialsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "fixed-objects/MagicPumpkin.h"
#include "tutorials/Quest_BasicTutorial_02.h"
#include "tutorials/Quest_BasicTutorial_05.h"
#include "ui/UiDialog.h"

namespace {

using game::AreaId;
using game::QuestId;

class ScrollHintTutorialsTest : public firsttutorials::FirstTutorialsTest {
protected:
    // Every quest before `first` completed.
    void StartAfter(QuestId first) {
        StartWith([first] {
            for (int q = 0; q < static_cast<int>(first); q++) Record(static_cast<QuestId>(q)).IsCompleted = true;
        });
    }
    // The fifth tutorial's quest, once the royal hall shows after `seconds`.
    game::Quest_BasicTutorial_05* StartFifth(float seconds) {
        StartAfter(QuestId::BasicTutorial_05);
        game::World::instance->SwitchArea(AreaId::RoyalHall);
        eng.Advance(seconds);
        return Find<game::Quest_BasicTutorial_05>(AreaId::RoyalHall);
    }
    static bool Shown(const engine::Ref<engine::SpriteRenderer>& bg) {
        return bg.Get() && bg->GetSceneObject().ActiveInHierarchy();
    }
};

TEST_F(ScrollHintTutorialsTest, TheSecondWaitsWhileTheSurpriseRewardDialogIsUp) {
    StartAfter(QuestId::BasicTutorial_02);
    auto* quest = Find<game::Quest_BasicTutorial_02>(AreaId::FrontManor);
    ASSERT_NE(quest, nullptr);
    eng.Advance(0.1f);
    EXPECT_EQ(Logged("Quest_Activated", "BasicTutorial_02"), 1);
    EXPECT_TRUE(Play().isLockScreen);
    EXPECT_TRUE(quest->magicPumpkin->IsLocked());
    EXPECT_TRUE(quest->magicCarriage->IsLocked());
    game::UiDialog* dialog = Play().SurpriseRewardDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(false);
    // Long past its own 2.5 s + 2.5 s: still waiting, the screen locked, no hint.
    eng.Advance(8);
    EXPECT_TRUE(Play().isLockScreen);
    EXPECT_FALSE(Shown(quest->focusBg));
    EXPECT_EQ(Record(QuestId::BasicTutorial_02).Progress, 0);

    dialog->Hide(false);
    eng.Advance(0.1f);
    EXPECT_FALSE(Play().isLockScreen) << "free to scroll once the dialog has gone";
    eng.Advance(2.3f);
    EXPECT_FALSE(Shown(quest->focusBg));
    eng.Advance(0.2f);
    ASSERT_TRUE(Shown(quest->focusBg)) << "the hint 2.5 s after the dialog closed";
    EXPECT_TRUE(InState(quest->pointer.Get(), "scroll"));
    const float x = CameraX();
    EXPECT_FLOAT_EQ(quest->pointer->GetTransform().GetPosition().x, x);
    EXPECT_FLOAT_EQ(quest->pointer->GetTransform().GetPosition().y, 0);

    // Any move of the camera counts, however small.
    Play().SetCameraPosition(x + 0.5f);
    eng.Advance(2.6f);
    EXPECT_EQ(Record(QuestId::BasicTutorial_02).Progress, 1);
    EXPECT_TRUE(Record(QuestId::BasicTutorial_02).IsCompleted);
    EXPECT_EQ(Logged("Quest_Completed", "BasicTutorial_02"), 1);
    EXPECT_FALSE(Play().isLockUiMode);
    EXPECT_FALSE(Play().isLockScreen);
}

TEST_F(ScrollHintTutorialsTest, TheFifthCompletesWithoutAHintWhenThePlayerScrollsWithinFiveSeconds) {
    auto* quest = StartFifth(0.1f);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(Logged("Quest_Activated", "BasicTutorial_05"), 1);
    EXPECT_FALSE(Play().isLockScreen) << "the screen stays scrollable";
    // Held apart from the quest, whose object goes with its completion.
    const engine::Ref<engine::SpriteRenderer> focusBg = quest->focusBg;
    const engine::Ref<engine::Animator> pointer = quest->pointer;
    eng.Advance(3);
    Play().SetCameraPosition(CameraX() + 200);
    bool hinted = false;
    for (int i = 0; i < 200 && !Record(QuestId::BasicTutorial_05).IsCompleted; i++) {
        eng.Advance(0.02f);
        hinted = hinted || Shown(focusBg) || InState(pointer.Get(), "scroll");
    }
    EXPECT_TRUE(Record(QuestId::BasicTutorial_05).IsCompleted);
    EXPECT_FALSE(hinted);
    EXPECT_EQ(Record(QuestId::BasicTutorial_05).Progress, 1);
    EXPECT_EQ(Logged("Quest_Completed", "BasicTutorial_05"), 1);
}

TEST_F(ScrollHintTutorialsTest, TheFifthShowsTheHintToAPlayerWhoHasNotScrolled) {
    auto* quest = StartFifth(4.9f);
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(Shown(quest->focusBg));
    eng.Advance(0.2f);
    EXPECT_TRUE(Shown(quest->focusBg));
    EXPECT_TRUE(InState(quest->pointer.Get(), "scroll"));
    EXPECT_FALSE(Record(QuestId::BasicTutorial_05).IsCompleted);
    const engine::Ref<engine::SpriteRenderer> focusBg = quest->focusBg;
    Play().SetCameraPosition(CameraX() - 300);
    eng.Advance(0.1f);
    EXPECT_TRUE(Record(QuestId::BasicTutorial_05).IsCompleted);
    EXPECT_FALSE(Shown(focusBg));
}

}  // namespace
