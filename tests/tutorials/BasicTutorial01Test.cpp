// The first tutorial in the starter area, from a new player's save: where it resumes for each
// saved Progress, the glass held by the player, spots found out of order, the play-through to
// the carriage and the saved characters, a second completion pass and a missing reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FirstTutorialsFixture.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ParticleEffect.h"
#include "environment/RewardSpot.h"
#include "environment/SecretSpot.h"
#include "fixed-objects/MagicPumpkin.h"
#include "items/Item.h"
#include "tutorials/Quest_BasicTutorial_01.h"
#include "tutorials/Quest_BasicTutorial_02.h"
#include "ui/DiscoveriesDialog.h"
#include "engine/ui/TouchItem.h"

namespace {

using game::AreaId;
using game::QuestId;
using game::Quest_BasicTutorial_01;

// Where the content puts the camera for the glass, and the pumpkin.
constexpr float kTutorialCamera = 0.67708333f * 4800;
constexpr float kPumpkinX = 3700;

class BasicTutorial01Test : public firsttutorials::FirstTutorialsTest {
protected:
    Quest_BasicTutorial_01* quest = nullptr;

    // The first tutorial at a saved Progress; the second one, which would take the play screen
    // over at once, completed when `withoutSecond`.
    void StartAt(int progress, const std::function<void()>& beforePlay = {}, bool withoutSecond = false) {
        StartWith(
            [progress, withoutSecond] {
                Record(QuestId::BasicTutorial_01).Progress = progress;
                Record(QuestId::BasicTutorial_01).IsActived = progress > 0;
                Record(QuestId::BasicTutorial_02).IsCompleted = withoutSecond;
            },
            [&] {
                quest = Find<Quest_BasicTutorial_01>(AreaId::FrontManor);
                if (beforePlay) beforePlay();
            });
        ASSERT_NE(quest, nullptr);
    }
    game::GameData::QuestData& Rec() { return Record(QuestId::BasicTutorial_01); }
    static bool Shown(const engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        return c.Get() && c->GetSceneObject().ActiveInHierarchy();
    }
    bool RingPlays() const { return quest->pointerRing.Get() && quest->pointerRing->IsPlaying(); }
};

// Saved Progress → where the routine goes: the step's spot (and none of the others), the horse
// shown from 2 on, and from 3 on the glide to the pumpkin; 4 and 5 end in completion.
struct ResumeCase {
    int progress;
    int spotShown;    // 0 sticker, 1 horse, 2 pumpkin; -1 none
    bool horseShown;  // once the routine has settled
    bool completes;   // within ten seconds, without the player
};

class BasicTutorial01ResumeTest : public BasicTutorial01Test, public testing::WithParamInterface<ResumeCase> {};

INSTANTIATE_TEST_SUITE_P(SavedProgress, BasicTutorial01ResumeTest,
                         testing::Values(ResumeCase{0, 0, false, false}, ResumeCase{1, 1, false, false},
                                         ResumeCase{2, 2, true, false}, ResumeCase{3, -1, true, false},
                                         ResumeCase{4, -1, true, true}, ResumeCase{5, -1, true, true},
                                         // A save past the last step (bad or from a longer quest).
                                         ResumeCase{9, -1, true, true}),
                         [](const testing::TestParamInfo<ResumeCase>& p) {
                             return "Progress" + std::to_string(p.param.progress);
                         });

TEST_P(BasicTutorial01ResumeTest, ResumesAtTheStepItsSavedProgressNames) {
    const ResumeCase c = GetParam();
    StartAt(c.progress, {}, true);
    eng.Advance(1.5f);
    EXPECT_EQ(Logged("Quest_Activated", "BasicTutorial_01"), c.progress == 0 ? 1 : 0)
        << "logged once per saved record, and the record was active already";
    const engine::Ref<game::SecretSpot> spots[] = {quest->tutorStickerSecretSpot, quest->tutorHorseSecretSpot,
                                                   quest->tutorPumpkinSecretSpot};
    for (int s = 0; s < 3; s++) EXPECT_EQ(Shown(spots[s]), s == c.spotShown) << "spot " << s;
    EXPECT_EQ(Shown(quest->tutorAnimal), c.horseShown);
    EXPECT_TRUE(Shown(quest->tutorHuman)) << "the tutor stands there at every start";
    if (c.progress < 3) {
        EXPECT_NEAR(CameraX(), kTutorialCamera, 1) << "the screen freeze placed the camera";
        EXPECT_TRUE(Play().isLockScreen);
        EXPECT_TRUE(Play().isLockUiMode);
        EXPECT_EQ(quest->tutorMagnifyingGlass->HumanHoldParent(), quest->tutorHuman.Get()) << "in the left hand";
        EXPECT_FALSE(Shown(quest->magicPumpkin)) << "hidden until its step";
        EXPECT_TRUE(quest->magicPumpkin->IsLocked() || quest->magicPumpkin->starterLockState);
    } else {
        // The glide from wherever the camera stood (the starter section) to the pumpkin.
        EXPECT_TRUE(RunUntil([] { return std::fabs(CameraX() - kPumpkinX) < 1; }, 4));
    }
    if (c.progress == 3) {
        eng.Advance(1.5f);
        EXPECT_TRUE(Shown(quest->magicPumpkin));
        EXPECT_FALSE(quest->magicPumpkin->IsLocked());
        EXPECT_TRUE(InState(quest->pointer.Get(), "tap") || InState(quest->pointer.Get(), "tap-loop"));
        EXPECT_EQ(quest->pointer->GetTransform().GetLocalScale().x, -1) << "mirrored at the pumpkin";
    }
    EXPECT_EQ(RunUntil([this] { return Rec().IsCompleted; }, 10), c.completes);
    if (c.completes) {
        EXPECT_EQ(Logged("Quest_Completed", "BasicTutorial_01"), 1);
        EXPECT_FALSE(Play().isLockScreen);
        EXPECT_FALSE(Play().isLockUiMode);
        EXPECT_EQ(Rec().Progress, std::max(c.progress, 5));
    }
}

TEST_F(BasicTutorial01Test, WhileThePlayerHoldsTheGlassTheRingAndTheHintAreHiddenAndTheHandGoesOn) {
    StartAt(0);
    Quest_BasicTutorial_01& q = *quest;
    // The first demonstration: 1 s of set-up, the jump to the glass, "drag" 0.5 s later with the
    // hint on the sticker spot.
    ASSERT_TRUE(RunUntil([&] { return InState(q.pointer.Get(), "drag"); }, 3));
    EXPECT_TRUE(Shown(q.tutorMagnifyingGlassHint.Get()));
    EXPECT_TRUE(RingPlays()) << "the ring follows the free glass";
    const engine::Vector3 spot = q.tutorStickerSecretSpot->GetTransform().GetPosition();
    const engine::Vector3 hint = q.tutorMagnifyingGlassHint->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(hint.x, spot.x);
    EXPECT_FLOAT_EQ(hint.y, spot.y);

    // The player presses the glass and holds it.
    const engine::Camera* camera = game::GameManager::GetMainCamera();
    const engine::Vector3 at = camera->WorldToScreenPoint(q.tutorMagnifyingGlass->GetTransform().GetPosition());
    engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
    script.Press(eng.GetTimeState().unscaledTime, 0, {at.x, at.y});
    eng.Advance(0.1f);
    ASSERT_TRUE(q.tutorMagnifyingGlass->IsTouching());
    EXPECT_FALSE(Shown(q.tutorMagnifyingGlassHint.Get()));
    EXPECT_FALSE(RingPlays());
    // On its 5 s cooldown the hand jumps back to the glass and plays "drag" again; the hint that
    // the gesture shows is hidden again at the next poll while the glass is held.
    ASSERT_TRUE(RunUntil([&] { return InState(q.pointer.Get(), "idle"); }, 6)) << "a new cycle";
    ASSERT_TRUE(RunUntil([&] { return InState(q.pointer.Get(), "drag"); }, 1));
    eng.Advance(0.04f);
    EXPECT_FALSE(Shown(q.tutorMagnifyingGlassHint.Get()));
    EXPECT_FALSE(RingPlays());
    EXPECT_EQ(Rec().Progress, 0);
}

// Each spot's handler moves Progress on from its own step only.
TEST_F(BasicTutorial01Test, ASpotFoundOutOfOrderDoesNotCount) {
    StartAt(0);
    game::SecretSpot& sticker = *quest->tutorStickerSecretSpot;
    struct Call {
        void (Quest_BasicTutorial_01::*handler)(game::SecretSpot&);
        int progressAfter;
    };
    const Call calls[] = {
        {&Quest_BasicTutorial_01::OnHorseDiscovery, 0},    {&Quest_BasicTutorial_01::OnPumpkinDiscovery, 0},
        {&Quest_BasicTutorial_01::OnStickerDiscovery, 1},  {&Quest_BasicTutorial_01::OnStickerDiscovery, 1},
        {&Quest_BasicTutorial_01::OnPumpkinDiscovery, 1},  {&Quest_BasicTutorial_01::OnHorseDiscovery, 2},
        {&Quest_BasicTutorial_01::OnHorseDiscovery, 2},    {&Quest_BasicTutorial_01::OnPumpkinDiscovery, 3},
    };
    for (const Call& c : calls) {
        (quest->*c.handler)(sticker);
        EXPECT_EQ(Rec().Progress, c.progressAfter);
    }
}

// The whole quest with the spots found as the glass finds them (their Discovery), the dialog and
// the book left to close by themselves, and a player's tap on the pumpkin.
TEST_F(BasicTutorial01Test, FromTheStickerToTheCarriageTheTutorsBecomeSavedCharacters) {
    StartAt(0);
    Quest_BasicTutorial_01& q = *quest;
    eng.Advance(1.5f);
    game::GameData::StickerData* sticker =
        game::GameData::FindSticker(game::StickerCollectionId::EnchantedForest, 1, "test");
    ASSERT_NE(sticker, nullptr);
    q.tutorStickerSecretSpot->Discovery();
    EXPECT_EQ(Rec().Progress, 1);
    EXPECT_EQ(q.tutorStickerSecretSpot->State(), game::SecretSpotState::Idle) << "found";
    eng.Advance(3.6f);
    EXPECT_TRUE(sticker->IsDiscovered);
    // The walk-through: the hand taps the dialog's view button, drawn just in front of it.
    game::DiscoveriesDialog* dialog = Play().DiscoveriesDialog();
    ASSERT_TRUE(dialog->IsDisplaying());
    const engine::Vector3 view = dialog->ViewUiItem()->GetTransform().GetPosition();
    const engine::Vector3 hand = q.pointer->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(hand.x, view.x + 10);
    EXPECT_FLOAT_EQ(hand.z, view.z - 1);
    EXPECT_EQ(q.pointer->GetTransform().GetLocalScale().y, -1);
    EXPECT_FALSE(Shown(q.tutorHorseSecretSpot)) << "not before the dialog has gone";
    ASSERT_TRUE(RunUntil([&] { return Shown(q.tutorHorseSecretSpot); }, 8));

    q.tutorHorseSecretSpot->Discovery();
    EXPECT_EQ(Rec().Progress, 2);
    eng.Advance(2.1f);
    EXPECT_TRUE(Shown(q.tutorAnimal)) << "the horse spot reveals the horse";
    ASSERT_TRUE(RunUntil([&] { return Shown(q.tutorPumpkinSecretSpot); }, 3.5f));
    q.tutorPumpkinSecretSpot->Discovery();
    EXPECT_EQ(Rec().Progress, 3);
    ASSERT_TRUE(RunUntil([&] { return Shown(q.magicPumpkin); }, 8));
    EXPECT_NEAR(CameraX(), kPumpkinX, 1);
    Tap(q.magicPumpkin->GetSceneObject());
    EXPECT_TRUE(Shown(q.magicCarriage)) << "the pumpkin turned into the carriage";
    // What outlives the quest's object, which goes once the quest is completed.
    const engine::Ref<game::Human> humanRef = q.tutorHuman;
    const engine::Ref<game::Animal> horseRef = q.tutorAnimal;
    const engine::Ref<game::RewardSpot> rewardRef = q.tutorRewardSpot;
    ASSERT_TRUE(RunUntil([&] { return Rec().IsCompleted; }, 5));

    game::Human* human = humanRef.Get();
    game::Animal* horse = horseRef.Get();
    ASSERT_NE(human, nullptr);
    ASSERT_NE(horse, nullptr);
    EXPECT_TRUE(game::GameData::HumanCharacters[static_cast<size_t>(human->data.humanCharacterId)].IsUnlocked);
    EXPECT_TRUE(game::GameData::AnimalCharacters[static_cast<size_t>(horse->data.animalCharacterId)].IsUnlocked);
    game::Area& manor = AreaOf(AreaId::FrontManor);
    EXPECT_GE(manor.IndexOfHuman(human), 0);
    EXPECT_GE(manor.IndexOfHumanRecord(human), 0) << "recorded, so saved with the area";
    game::RewardSpot* reward = rewardRef.Get();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(reward->GetTransform().GetParent(), manor.EnvironmentParent()) << "it outlives the quest";
    EXPECT_EQ(Logged("Quest_Completed", "BasicTutorial_01"), 1);
    EXPECT_EQ(Logged("Quest_Activated", "BasicTutorial_02"), 1) << "the second tutorial starts at once";
    eng.Advance(0.1f);
    EXPECT_EQ(Find<Quest_BasicTutorial_01>(AreaId::FrontManor), nullptr) << "the completed quest removed itself";
    EXPECT_TRUE(human->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(reward->GetSceneObject().ActiveInHierarchy());
}

// A record completed by the time the routine reaches completion (as on a second pass) adds no
// character and shows no reward, but the quest still lets go of what it holds.
TEST_F(BasicTutorial01Test, ASecondCompletionPassAddsNothing) {
    StartAt(4, {}, true);
    Quest_BasicTutorial_01& q = *quest;
    const engine::Ref<game::Human> human = q.tutorHuman;
    const engine::Ref<game::RewardSpot> reward = q.tutorRewardSpot;
    const engine::Ref<game::RewardSpot> forest = q.forestRewardSpot;
    // The glide (2.5 s at most, 1 s rest) and the closing effect's 0.5 s.
    eng.Advance(3.6f);
    ASSERT_FALSE(Rec().IsCompleted);
    Rec().IsCompleted = true;
    eng.Advance(0.6f);
    EXPECT_EQ(Logged("Quest_Completed", "BasicTutorial_01"), 0);
    EXPECT_FALSE(game::GameData::HumanCharacters[static_cast<size_t>(human->data.humanCharacterId)].IsUnlocked);
    EXPECT_LT(AreaOf(AreaId::FrontManor).IndexOfHuman(human.Get()), 0);
    EXPECT_FALSE(reward.Get() && reward->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(forest->GetSceneObject().ActiveInHierarchy()) << "released all the same";
    EXPECT_FALSE(Play().isLockScreen);
    EXPECT_FALSE(Play().isLockUiMode);
}

// Content that lacks one of the quest's objects: a log line naming the quest and the field, and
// the game goes on with its screen free.
TEST_F(BasicTutorial01Test, AMissingPumpkinIsNamedAndTheGameGoesOn) {
    StartAt(0, [this] { quest->magicPumpkin = {}; }, true);
    eng.Advance(1.5f);
    EXPECT_EQ(log.Count("Quest BasicTutorial_01 > Init > magicPumpkin is not set !!"), 1);
    EXPECT_FALSE(Play().isLockScreen);
    EXPECT_FALSE(Play().isLockUiMode);
    EXPECT_FALSE(Shown(quest->tutorStickerSecretSpot));
    EXPECT_FALSE(Rec().IsCompleted);
    Play().SetCameraPosition(1000);
    EXPECT_NEAR(CameraX(), 1000, 1) << "the player can scroll";
}

}  // namespace
