// The third tutorial's phases from heal to the dock, on the sample game scene from a new
// player's save: the quest object is built beside the camera in FrontManor with its tutor animal,
// food and egg points, tutor item, hint and key spot, and played from a saved Progress. The
// player's part is done as the game does it (tools out of the dock, food thrown away, the egg
// tapped, objects dropped into the dock); the tutor animal's reports are raised where the animal
// would raise them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "characters/animal/Animal_Tutor.h"
#include "dock/DockPanel.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "environment/SecretSpot.h"
#include "environment/SunMoon.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "items/Item_Egg.h"
#include "support/SampleSceneFixture.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "ui/ControlButtons.h"
#include "world/Area.h"
#include "world/World.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using game::DockTab;
using game::DraggableMode;
using game::GameData;
using game::Item;
using game::ItemData;
using game::Quest_BasicTutorial_03;
using game::UiMode;

constexpr float kStep = 0.02f;
constexpr int kQuest = static_cast<int>(game::QuestId::BasicTutorial_03);

class BasicTutorial03PhasesTest : public testsupport::SampleSceneTest {
protected:
    game::Area* area = nullptr;
    game::PlayScreen* screen = nullptr;
    game::DockPanel* dock = nullptr;
    game::SunMoon* sunMoon = nullptr;
    SceneObject* questObject = nullptr;
    Quest_BasicTutorial_03* quest = nullptr;
    game::Animal_Tutor* animal = nullptr;
    Item* tutorItem = nullptr;
    SceneObject* hint = nullptr;
    SceneObject* foodPoint = nullptr;
    SceneObject* eggPoint = nullptr;
    game::SecretSpot* keySpot = nullptr;

    void SetUp() override {
        SampleSceneTest::SetUp();
        newPlayerTutorials = true;
        StartInPlayScreen();
        // One frame a physics step, so that a test steps the quest one poll at a time.
        eng.SetTargetFrameRate(50);
        area = game::World::CurrentArea();
        ASSERT_NE(area, nullptr);
        screen = game::GameManager::GetPlayScreen();
        dock = dynamic_cast<game::DockPanel*>(screen->DockPanel());
        ASSERT_NE(dock, nullptr);
        sunMoon = area->GetSceneObject().GetComponentInChildren<game::SunMoon>(true);
        ASSERT_NE(sunMoon, nullptr);
    }

    static float CamX() { return game::GameManager::GetMainCamera()->GetTransform().GetPosition().x; }
    static float CamY() { return game::GameManager::GetMainCamera()->GetTransform().GetPosition().y; }

    template <class T>
    T* Spawn(const char* templateName, Vector3 at) {
        SceneObject* t = engine::Assets::GetTemplate(templateName);
        EXPECT_NE(t, nullptr) << templateName;
        return t ? game::PoolExtensions::Spawn(t->GetComponent<T>(), area->DraggableObjectParent(), at,
                                               engine::Quaternion{})
                 : nullptr;
    }
    SceneObject& Make(const char* name, Vector3 at, engine::Transform* parent) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.GetTransform().SetPosition(at);
        return o;
    }

    // The quest as its scene part sets it up, resuming at `progress`; `edit` changes it before
    // it wakes.
    void Build(int progress, const std::function<void(Quest_BasicTutorial_03&)>& edit = {}) {
        GameData::Quests[kQuest].Progress = progress;
        const float x = CamX() + 150;
        const float y = CamY() - 100;
        SceneObject& o = Make("Quest_BasicTutorial_03", {x, y, 0}, area->EnvironmentParent());
        o.SetActive(false);
        questObject = &o;
        quest = &o.AddComponent<Quest_BasicTutorial_03>();
        quest->quest = game::QuestId::BasicTutorial_03;
        auto& hand = Make("Pointer", {x, y, -50}, &o.GetTransform()).AddComponent<engine::Animator>();
        hand.SetController("Pointer");
        quest->pointer = &hand;
        quest->pointerRing = &Make("Ring", {x, y, -49}, &o.GetTransform()).AddComponent<engine::ParticleEffect>();
        animal = Spawn<game::Animal_Tutor>("Animal_Tutor", {x, y, 0});
        quest->tutorAnimal = animal;
        foodPoint = &Make("FoodPoint", {x - 250, y, 0}, area->EnvironmentParent());
        eggPoint = &Make("EggPoint", {x - 150, y, 0}, area->EnvironmentParent());
        quest->tutorSummonFoodPoint = foodPoint;
        quest->tutorSummonEggPoint = eggPoint;
        tutorItem = Spawn<Item>("Toy_Duck", {x - 320, y, 0});
        quest->tutorItem = tutorItem;
        hint = &Make("Hint", {0, 0, -5}, &o.GetTransform());
        quest->tutorMagnifyingGlassHint = hint;
        keySpot = &Make("KeySpot", {x - 200, y + 40, 0}, area->EnvironmentParent()).AddComponent<game::SecretSpot>();
        quest->tutorKeySecretSpot = keySpot;
        quest->sunMoon = sunMoon;
        quest->surpriseShotSound.name = "sound_squeak";
        quest->tutorSummonFoodData = ItemData(1, 0, 0, 7);       // the apple
        quest->tutorSummonEggData = ItemData(3, 0, 0, 1);        // the common egg
        quest->tutorMagnifyingGlassData = ItemData(8, 0, 0, 1);  // the blue magnifying glass
        quest->tutorInjectionNeedlesData = ItemData(8, 0, 0, 9);  // the soap stands in for the needles
        quest->tutorPetBrushData = ItemData(8, 0, 0, 3);
        quest->tutorCombData = ItemData(8, 0, 0, 4);
        if (edit) edit(*quest);
        o.SetActive(true);
    }
    // The camera scroll to the animal and its closing second are over.
    void Settle() { Run(2.5f); }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kStep) eng.Advance(kStep);
    }
    // Steps until `done` holds, at most `seconds`; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            if (done()) return true;
            eng.Advance(kStep);
        }
        return done();
    }

    int Progress() const { return GameData::Quests[kQuest].Progress; }
    std::string Gesture() const { return quest->pointer->GetCurrentStateName(0); }
    bool RingPlays() const { return quest->pointerRing->IsPlaying(); }
    Vector2 Hand() const {
        const Vector3 p = quest->pointer->GetTransform().GetPosition();
        return {p.x, p.y};
    }
    static Vector2 XY(const engine::Transform& t) { return {t.GetPosition().x, t.GetPosition().y}; }
    static bool Near(Vector2 a, Vector2 b, float d = 1) { return std::fabs(a.x - b.x) < d && std::fabs(a.y - b.y) < d; }

    Vector2 Body() const { return XY(animal->tutorPoints().body->GetTransform()); }

    // The tool out of the dock, lying in the world before the camera.
    void TakeOut(Item* tool, float dx) {
        ASSERT_NE(tool, nullptr);
        dock->RemoveItem(tool, false);
        tool->GetTransform().SetPosition({CamX() + dx, CamY() - 100, 0});
        tool->NormalMode();
    }
    void OpenMenu() { screen->SwitchUiMode(UiMode::Menu, false); }

    // The times, from now, at which the hand starts the gesture, over `seconds`.
    std::vector<float> GestureStarts(const std::string& gesture, float seconds) {
        std::vector<float> starts;
        bool was = Gesture() == gesture;
        for (float t = 0; t < seconds; t += kStep) {
            eng.Advance(kStep);
            const bool is = Gesture() == gesture;
            if (is && !was) starts.push_back(t);
            was = is;
        }
        return starts;
    }
};

// ---- the demonstrations' cooldowns -------------------------------------------------------

struct CooldownCase {
    int progress;
    std::string gesture;
    float repeat;
};

class BasicTutorial03CooldownTest : public BasicTutorial03PhasesTest,
                                    public testing::WithParamInterface<CooldownCase> {};

TEST_P(BasicTutorial03CooldownTest, DemonstrationsRepeatOnTheirCooldown) {
    const CooldownCase& c = GetParam();
    Build(c.progress);
    Settle();
    if (c.progress == 1) TakeOut(quest->injectionNeedles.Get(), -200);
    if (c.progress == 3) TakeOut(quest->petBrush.Get(), -200);
    const std::vector<float> starts = GestureStarts(c.gesture, 3 * c.repeat + 2);
    ASSERT_GE(starts.size(), 3u) << c.gesture;
    for (size_t i = 1; i < starts.size(); i++) EXPECT_NEAR(starts[i] - starts[i - 1], c.repeat, 0.1f) << i;
    EXPECT_EQ(Progress(), c.progress);
}

INSTANTIATE_TEST_SUITE_P(HealFeedBrush, BasicTutorial03CooldownTest,
                         testing::Values(CooldownCase{1, "drag", 2.5f}, CooldownCase{2, "drag", 2.5f},
                                         CooldownCase{3, "wipe", 5.0f}));

TEST_F(BasicTutorial03PhasesTest, FeedingShowsTheFirstDragOnlyAfterItsCooldown) {
    Build(2);
    Settle();
    // The animal is asked to want food and, a second later, the food is summoned at the point.
    ASSERT_TRUE(RunUntil([&] { return quest->summonedFood.Get() != nullptr; }, 1.5f));
    const std::vector<float> starts = GestureStarts("drag", 4);
    ASSERT_FALSE(starts.empty());
    // 2.5 s of cooldown, then the jump to the food and its half second of rest.
    EXPECT_NEAR(starts[0], 3.0f, 0.1f);
    EXPECT_EQ(animal->CurrentWant(), game::AnimalWantType::Food);
}

// ---- the dock-tool guidance -----------------------------------------------------------------

TEST_F(BasicTutorial03PhasesTest, HealingGuidesFromTheMenuButtonToTheItemTabAndClosesTheMenuOnceTheToolIsOut) {
    Build(1);
    Settle();
    ASSERT_EQ(screen->GetUiMode(), UiMode::Normal);
    // The menu closed: the hand taps the open-menu button.
    Run(0.1f);
    EXPECT_TRUE(Near(Hand(), XY(screen->OpenMenuButton()->GetTransform())));
    EXPECT_TRUE(Gesture() == "tap" || Gesture() == "tap-loop") << Gesture();
    EXPECT_TRUE(RingPlays());

    // The menu open on the item tab: after a second of rest the hand drags from the needles.
    OpenMenu();
    dock->SwitchTab(DockTab::Item);
    const std::vector<float> starts = GestureStarts("drag", 2);
    ASSERT_FALSE(starts.empty());
    EXPECT_NEAR(starts[0], 1.5f, 0.1f);

    // Another tab: the hand taps the item tab.
    dock->SwitchTab(DockTab::Animal);
    Run(0.1f);
    EXPECT_TRUE(Near(Hand(), XY(dock->DockUiItem(DockTab::Item)->GetTransform())));
    EXPECT_TRUE(Gesture() == "tap" || Gesture() == "tap-loop") << Gesture();
    EXPECT_TRUE(RingPlays());

    // The needles out in the world: the menu closes at the next poll.
    TakeOut(quest->injectionNeedles.Get(), -200);
    Run(0.1f);
    EXPECT_EQ(screen->GetUiMode(), UiMode::Normal);
    EXPECT_EQ(Progress(), 1);

    // The animal reports the heal: Progress 2, the hand rests, the tools go back to the dock.
    animal->tutorEvents.OnHealComplete.Raise(*animal);
    EXPECT_EQ(Progress(), 2);
    // Seen at the next poll (a demonstration may be in its half second of rest).
    Run(0.6f);
    EXPECT_EQ(Gesture(), "idle");
    EXPECT_FALSE(RingPlays());
    Run(5);
    EXPECT_TRUE(dock->IsInParent(quest->injectionNeedles->GetTransform()));
    // A late second report changes nothing.
    animal->tutorEvents.OnHealComplete.Raise(*animal);
    EXPECT_GE(Progress(), 2);
    EXPECT_LE(Progress(), 3);
}

// ---- the food -------------------------------------------------------------------------------

TEST_F(BasicTutorial03PhasesTest, ThrownAwayFoodComesBackAsTheSameFoodAtTheFoodPoint) {
    Build(2);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return quest->summonedFood.Get() != nullptr; }, 1.5f));
    Item* food = quest->summonedFood.Get();
    auto* recorder = eng.GetModule<engine::AudioModule>()->Recording();
    const int soundsBefore = recorder->Count(engine::AudioRecord::Kind::OneShot, "sound_squeak");

    // Carried away and thrown out.
    food->GetTransform().SetPosition({CamX() + 300, CamY(), 0});
    food->Remove();
    ASSERT_TRUE(RunUntil([&] { return !food->GetSceneObject().ActiveSelf(); }, 1));
    // While it is away the hand waits where it went, the ring stopped.
    Run(kStep);
    EXPECT_EQ(Gesture(), "idle");
    EXPECT_FALSE(RingPlays());
    ASSERT_TRUE(RunUntil([&] { return food->GetSceneObject().ActiveSelf(); }, 3));
    EXPECT_EQ(quest->summonedFood.Get(), food);
    EXPECT_NEAR(food->GetTransform().GetPosition().x, foodPoint->GetTransform().GetPosition().x, 0.5f);
    EXPECT_EQ(food->GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(recorder->Count(engine::AudioRecord::Kind::OneShot, "sound_squeak"), soundsBefore + 1);
    Run(1);
    EXPECT_GT(food->GetTransform().GetLocalScale().x, 0.5f);

    // Once the animal has eaten, recycling it gives it back to its pool.
    animal->tutorEvents.OnEatWhileWanted.Raise(*animal);
    ASSERT_EQ(Progress(), 3);
    const engine::Ref<Item> eaten = food;
    food->Remove();
    Run(3);
    EXPECT_TRUE(!eaten.Get() || !eaten->GetSceneObject().ActiveSelf());
}

TEST_F(BasicTutorial03PhasesTest, TheHandRestsOnTheFoodWhileTheAnimalEatsIt) {
    Build(2);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return quest->summonedFood.Get() != nullptr; }, 1.5f));
    Run(1);
    Item* food = quest->summonedFood.Get();
    animal->Eat(food);
    ASSERT_TRUE(RunUntil([&] { return food->IsDoingSomething(); }, 0.5f));
    Run(kStep);
    ASSERT_TRUE(food->IsDoingSomething());
    EXPECT_EQ(Gesture(), "idle");
    EXPECT_FALSE(RingPlays());
    EXPECT_TRUE(Near(Hand(), XY(food->GetTransform())));
    // The wanted meal done: the phase ends and the brush phase begins at once.
    ASSERT_TRUE(RunUntil([&] { return Progress() == 3; }, 10));
    Run(0.1f);
    EXPECT_EQ(animal->CurrentWant(), game::AnimalWantType::Brush);
}

// ---- the brush's wipe -----------------------------------------------------------------------

TEST_F(BasicTutorial03PhasesTest, TheWipeRubsFourTimesAcrossTheBodyAndEndsOnIt) {
    Build(3);
    Settle();
    TakeOut(quest->petBrush.Get(), -200);
    ASSERT_TRUE(RunUntil([&] { return Gesture() == "wipe"; }, 6));
    const Vector2 b = Body();
    const Vector2 targets[] = {{b.x + 100, b.y + 50}, {b.x - 100, b.y - 50}, {b.x + 100, b.y + 50},
                               {b.x - 100, b.y - 50}, {b.x, b.y}};
    // First the move onto the body: 1 s after a 0.5 s delay.
    ASSERT_TRUE(RunUntil([&] { return Near(Hand(), b); }, 1.6f));
    size_t reached = 0;
    for (float t = 0; t < 3.5f && reached < 5; t += kStep) {
        eng.Advance(kStep);
        if (Near(Hand(), targets[reached], 2)) reached++;
    }
    EXPECT_EQ(reached, 5u);
    // The hand stays on the body until the next demonstration.
    Run(0.2f);
    EXPECT_TRUE(Near(Hand(), b, 2));
    EXPECT_EQ(animal->CurrentWant(), game::AnimalWantType::Brush);
}

// ---- night ----------------------------------------------------------------------------------

TEST_F(BasicTutorial03PhasesTest, NightTapsTheSunAndRestsWhileItIsNightBeforeTheAnimalReports) {
    Build(4);
    Settle();
    Run(1.1f);
    const Vector2 sun = XY(sunMoon->SunUiItem()->GetTransform());
    EXPECT_TRUE(Near(Hand(), sun));
    EXPECT_TRUE(Gesture() == "tap" || Gesture() == "tap-loop") << Gesture();
    EXPECT_TRUE(RingPlays());
    EXPECT_FALSE(sunMoon->IsLocked());

    GameData::World.Cycle = game::TimeCycle::Night;
    Run(kStep * 2);
    EXPECT_EQ(Gesture(), "idle");
    EXPECT_FALSE(RingPlays());
    GameData::World.Cycle = game::TimeCycle::Day;
    Run(kStep * 2);
    EXPECT_TRUE(Gesture() == "tap" || Gesture() == "tap-loop") << Gesture();
    EXPECT_TRUE(RingPlays());

    animal->tutorEvents.OnNightWhileWanted.Raise(*animal);
    EXPECT_EQ(Progress(), 5);
    Run(kStep * 2);
    EXPECT_TRUE(sunMoon->IsLocked());
    // The farewell: 2.5 s, then 4 s and 1 s of effects, and the animal is gone.
    Run(2.5f + 5 - 0.2f);
    EXPECT_TRUE(animal->GetSceneObject().ActiveSelf());
    Run(0.4f);
    EXPECT_EQ(Progress(), 6);
    EXPECT_FALSE(animal->GetSceneObject().ActiveSelf());
}

// ---- the egg --------------------------------------------------------------------------------

TEST_F(BasicTutorial03PhasesTest, TheEggPulsesEveryFiveSecondsAndTheHandRestsWhileItHatches) {
    Build(6);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return quest->summonedEgg.Get() != nullptr; }, 0.1f));
    game::Item_Egg* egg = quest->summonedEgg.Get();
    EXPECT_EQ(egg->GetDraggableMode(), DraggableMode::Fixed);
    Run(2.5f);
    const float idle = egg->GetTransform().GetLocalScale().y;
    EXPECT_TRUE(Gesture() == "taptap" || Gesture() == "taptap-loop") << Gesture();
    EXPECT_TRUE(Near(Hand(), XY(egg->GetTransform())));

    // The pulses: a pair, 0.5 s apart, the first a second after the egg settled, then every 5 s.
    std::vector<float> pulses;
    bool big = false;
    for (float t = 0; t < 12; t += kStep) {
        eng.Advance(kStep);
        const bool now = egg->GetTransform().GetLocalScale().y > idle * 1.1f;
        if (now && !big) pulses.push_back(t);
        big = now;
    }
    ASSERT_GE(pulses.size(), 4u);
    EXPECT_NEAR(pulses[1] - pulses[0], 0.5f, 0.1f);
    EXPECT_NEAR(pulses[2] - pulses[0], 5.5f, 0.1f);
    EXPECT_NEAR(pulses[3] - pulses[2], 0.5f, 0.1f);

    // Hatching (the egg in Lock mode): the hand rests, the ring stops.
    egg->LockMode();
    Run(kStep * 2);
    EXPECT_EQ(Gesture(), "idle");
    EXPECT_FALSE(RingPlays());
    // Hatching stops without an animal: the prompts come back after a second.
    egg->FixedMode();
    Run(kStep * 2);
    EXPECT_TRUE(Gesture() == "taptap" || Gesture() == "taptap-loop") << Gesture();
    EXPECT_EQ(Progress(), 6);
}

TEST_F(BasicTutorial03PhasesTest, TappingTheEggUntilItHatchesRecordsTheAnimalAndMovesOn) {
    Build(6);
    Settle();
    Run(2.6f);
    game::Item_Egg* egg = quest->summonedEgg.Get();
    ASSERT_NE(egg, nullptr);
    for (int i = 0; i < 40 && Progress() == 6; i++) {
        Tap(egg->GetSceneObject());
        Run(0.3f);
    }
    ASSERT_TRUE(RunUntil([&] { return Progress() == 7; }, 5));
    game::Animal* hatched = quest->hatchedAnimal.Get();
    ASSERT_NE(hatched, nullptr);
    Run(kStep);
    EXPECT_EQ(hatched->GetDraggableMode(), DraggableMode::Fixed);
    // The walk through the dialogs, its second and the glass phase: the key spot shows.
    ASSERT_TRUE(RunUntil([&] { return keySpot->GetSceneObject().ActiveSelf(); }, 15));
    EXPECT_EQ(Progress(), 7);
}

// ---- what goes wrong ------------------------------------------------------------------------

struct SummonFault {
    int progress;
    ItemData data;
    std::string line;
};

class BasicTutorial03SummonFaultTest : public BasicTutorial03PhasesTest,
                                       public testing::WithParamInterface<SummonFault> {};

TEST_P(BasicTutorial03SummonFaultTest, AMissingOrWrongTemplateIsLoggedAndTheRoutineEnds) {
    const SummonFault& f = GetParam();
    Build(f.progress, [&](Quest_BasicTutorial_03& q) {
        if (f.progress == 2) q.tutorSummonFoodData = f.data;
        if (f.progress == 6) q.tutorSummonEggData = f.data;
    });
    Settle();
    Run(4);
    EXPECT_TRUE(log.Contains(f.line)) << f.line;
    EXPECT_EQ(quest->summonedFood.Get(), nullptr);
    EXPECT_EQ(quest->summonedEgg.Get(), nullptr);
    EXPECT_EQ(Progress(), f.progress);
    // Nothing more happens: no demonstration, no second attempt.
    EXPECT_TRUE(GestureStarts("drag", 3).empty());
    EXPECT_EQ(quest->summonedEgg.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    FoodAndEgg, BasicTutorial03SummonFaultTest,
    testing::Values(
        SummonFault{2, ItemData(1, 0, 0, 311),
                    "Quest BasicTutorial_03 > Progree [2] > Tutor summon food has no item template (ItemData "
                    "1/0/0/311) !!"},
        SummonFault{6, ItemData(3, 0, 0, 60),
                    "Quest BasicTutorial_03 > Progree [6] > Tutor summon egg has no item template (ItemData "
                    "3/0/0/60) !!"},
        SummonFault{6, ItemData(1, 0, 0, 7), "Quest BasicTutorial_03 > Progree [6] > Tutor summon egg is not type egg !!"}));

TEST_F(BasicTutorial03PhasesTest, NeedlesThatCannotBeMadeAreLoggedAndTheRoutineEnds) {
    // An identity for which the sample content has no template.
    Build(1, [](Quest_BasicTutorial_03& q) { q.tutorInjectionNeedlesData = ItemData(8, 0, 0, 99); });
    Settle();
    Run(0.5f);
    EXPECT_EQ(quest->injectionNeedles.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Quest BasicTutorial_03 > Init > Tutor tool tutorInjectionNeedlesData 8/0/0/99 has no item template !!"));
    EXPECT_EQ(Progress(), 1);
    // The menu stays closed and locked: nothing more is asked of the player.
    EXPECT_EQ(screen->GetUiMode(), UiMode::Normal);
    EXPECT_TRUE(GestureStarts("drag", 3).empty());
}

TEST_F(BasicTutorial03PhasesTest, TheFoodAndEggHandlersDoNothingOnceTheQuestIsGone) {
    Build(2);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return quest->summonedFood.Get() != nullptr; }, 1.5f));
    const engine::Ref<Item> food = quest->summonedFood;
    engine::Destroy(*questObject);
    Run(0.1f);
    food->Remove();
    Run(3);
    // Nobody takes it over: it went back to the pools.
    EXPECT_TRUE(!food.Get() || !food->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Progress(), 2);

    // The egg: summoned by a second quest object, which then goes too.
    Build(6);
    Settle();
    Run(2.6f);
    game::Item_Egg* egg = quest->summonedEgg.Get();
    ASSERT_NE(egg, nullptr);
    engine::Destroy(*questObject);
    Run(0.1f);
    egg->Tap(egg->RemainingTapTimes(), true);
    Run(5);
    EXPECT_EQ(Progress(), 6);
}

TEST_F(BasicTutorial03PhasesTest, ARestartedRoutineSummonsNoSecondFood) {
    Build(2);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return quest->summonedFood.Get() != nullptr; }, 1.5f));
    Item* food = quest->summonedFood.Get();
    questObject->SetActive(false);
    questObject->SetActive(true);
    Settle();
    Run(1.5f);
    EXPECT_EQ(quest->summonedFood.Get(), food);
    // The handler was not added twice: one throw brings it back with one sound.
    auto* recorder = eng.GetModule<engine::AudioModule>()->Recording();
    const int before = recorder->Count(engine::AudioRecord::Kind::OneShot, "sound_squeak");
    food->Remove();
    ASSERT_TRUE(RunUntil([&] { return !food->GetSceneObject().ActiveSelf(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return food->GetSceneObject().ActiveSelf(); }, 3));
    EXPECT_EQ(recorder->Count(engine::AudioRecord::Kind::OneShot, "sound_squeak"), before + 1);
}

// ---- the magnifying glass -------------------------------------------------------------------

TEST_F(BasicTutorial03PhasesTest, TheGlassHintShowsWithTheDragAndHidesWhileTheHandPointsElsewhere) {
    Build(7, [](Quest_BasicTutorial_03& q) { q.hatchedAnimal = q.tutorAnimal; });
    Settle();
    Run(0.1f);
    EXPECT_TRUE(keySpot->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(hint->GetTransform().GetPosition().x, keySpot->GetTransform().GetPosition().x, 0.01f);
    EXPECT_FLOAT_EQ(hint->GetTransform().GetPosition().z, -5);
    // The hand at the open-menu button: no hint.
    EXPECT_FALSE(hint->ActiveSelf());

    TakeOut(quest->magnifyingGlass.Get(), -250);
    // The hand jumps to the glass (hint hidden), then drags (hint shown).
    ASSERT_TRUE(RunUntil([&] { return Gesture() == "drag"; }, 1));
    EXPECT_TRUE(hint->ActiveSelf());
    const std::vector<float> starts = GestureStarts("drag", 5.2f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 5.0f, 0.1f);

    // A discovery at another step changes nothing; at this one, Progress 8.
    GameData::Quests[kQuest].Progress = 6;
    keySpot->OnDiscovery.Raise(*keySpot);
    EXPECT_EQ(Progress(), 6);
    GameData::Quests[kQuest].Progress = 7;
    keySpot->OnDiscovery.Raise(*keySpot);
    EXPECT_EQ(Progress(), 8);
    Run(0.1f);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(tutorItem->GetDraggableMode(), DraggableMode::Fixed);
    EXPECT_TRUE(keySpot->GetSceneObject().ActiveSelf());
}

TEST_F(BasicTutorial03PhasesTest, HoldingTheGlassHidesTheHintAndStopsTheRingUntilItIsLetGo) {
    Build(7, [](Quest_BasicTutorial_03& q) { q.hatchedAnimal = q.tutorAnimal; });
    Settle();
    Item* glass = quest->magnifyingGlass.Get();
    TakeOut(glass, -250);
    ASSERT_TRUE(RunUntil([&] { return Gesture() == "drag"; }, 1));
    ASSERT_TRUE(hint->ActiveSelf());
    // Let it land first.
    Run(1);

    // A finger down on the glass, held: the press handed to it as the touch router hands one.
    glass->HandlePress();
    ASSERT_TRUE(RunUntil([&] { return glass->IsTouching(); }, 0.5f));
    Run(kStep * 2);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(RingPlays());

    // Let go: the ring marks the glass again; the hint comes back with the next demonstration.
    glass->HandleRelease();
    ASSERT_TRUE(RunUntil([&] { return !glass->IsTouching(); }, 0.5f));
    Run(kStep * 2);
    EXPECT_TRUE(RingPlays());
    ASSERT_TRUE(RunUntil([&] { return hint->ActiveSelf(); }, 5.5f));
    EXPECT_EQ(Gesture(), "drag");
    EXPECT_EQ(Progress(), 7);
}

// ---- into the dock --------------------------------------------------------------------------

struct DropCase {
    DockTab tab;
    float wait;
};

class BasicTutorial03DropTest : public BasicTutorial03PhasesTest, public testing::WithParamInterface<DropCase> {};

TEST_P(BasicTutorial03DropTest, TheTutorItemDroppedOnTheDockCountsAndTheWaitDependsOnTheTab) {
    const DropCase& c = GetParam();
    Build(8, [](Quest_BasicTutorial_03& q) { q.hatchedAnimal = q.tutorAnimal; });
    Settle();
    EXPECT_EQ(tutorItem->GetDraggableMode(), DraggableMode::Normal);
    OpenMenu();
    dock->SwitchTab(c.tab);
    // The menu open: after a second of rest the hand drags the item towards the dock.
    ASSERT_TRUE(RunUntil([&] { return Gesture() == "drag"; }, 2));
    EXPECT_EQ(screen->GetUiMode(), UiMode::Menu);

    dock->AddItemAtIndex(tutorItem, 0, false);
    Run(kStep * 2);
    EXPECT_EQ(Progress(), 9);
    EXPECT_EQ(tutorItem->GetDraggableMode(), DraggableMode::Lock);
    EXPECT_EQ(Gesture(), "idle");
    // The hatched animal is put in Normal mode when its phase starts.
    animal->FixedMode();
    Run(c.wait - 0.1f);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Fixed);
    Run(0.15f);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Normal);
    // Between the two the menu stays open.
    EXPECT_EQ(screen->GetUiMode(), UiMode::Menu);
}

INSTANTIATE_TEST_SUITE_P(ItemOrAnimalTab, BasicTutorial03DropTest,
                         testing::Values(DropCase{DockTab::Item, 1.0f}, DropCase{DockTab::Animal, 1.5f}));

TEST_F(BasicTutorial03PhasesTest, AtNineTheDockedTutorItemIsLockedWhileTheItemTabShows) {
    Build(9, [](Quest_BasicTutorial_03& q) { q.hatchedAnimal = q.tutorAnimal; });
    Settle();
    ASSERT_TRUE(dock->IsInParent(tutorItem->GetTransform()));
    tutorItem->CollectMode();
    OpenMenu();
    dock->SwitchTab(DockTab::Animal);
    Run(0.1f);
    EXPECT_NE(tutorItem->GetDraggableMode(), DraggableMode::Lock);
    dock->SwitchTab(DockTab::Item);
    Run(0.1f);
    EXPECT_EQ(tutorItem->GetDraggableMode(), DraggableMode::Lock);

    // The animal into the dock: Progress 10, the menu closes.
    dock->AddAnimalAtIndex(animal, 0, false);
    Run(kStep * 2);
    EXPECT_EQ(Progress(), 10);
    EXPECT_EQ(animal->GetDraggableMode(), DraggableMode::Lock);
    Run(1.6f);
    EXPECT_EQ(screen->GetUiMode(), UiMode::Normal);
}

TEST_F(BasicTutorial03PhasesTest, WithTheDockHiddenTheHandTapsTheMenuButtonWhichPulsesAfterASecond) {
    Build(8, [](Quest_BasicTutorial_03& q) { q.hatchedAnimal = q.tutorAnimal; });
    Settle();
    game::GameUiControlButton* button = screen->OpenMenuButton();
    const Vector3 rest = button->GetTransform().GetLocalScale();
    Run(0.1f);
    EXPECT_TRUE(Near(Hand(), XY(button->GetTransform())));
    EXPECT_TRUE(RingPlays());
    std::vector<float> pulses;
    bool big = false;
    for (float t = 0; t < 3.2f; t += kStep) {
        eng.Advance(kStep);
        const bool now = button->GetTransform().GetLocalScale().x > rest.x * 1.05f;
        if (now && !big) pulses.push_back(t);
        big = now;
    }
    ASSERT_GE(pulses.size(), 3u);
    EXPECT_NEAR(pulses[1] - pulses[0], 0.5f, 0.1f);
    EXPECT_NEAR(pulses[2] - pulses[0], 1.5f, 0.1f);
}

}  // namespace
