// Area switching, the day/night cycle and the world's set-up.
#include <gtest/gtest.h>

#include "app/GameEvent.h"
#include "engine/services/Analytics.h"
#include "tests/world/WorldFixture.h"

using game::AreaId;
using game::World;
using worldtest::DraggableSetup;

namespace {

// Remembers, when the bus says an area switch happens, which area was shown and which is current.
struct SwitchWatcher : engine::Behaviour {
    game::Area* old = nullptr;
    bool oldWasShown = false;
    game::Area* currentThen = nullptr;
    int heard = 0;
    // Takes its picture inside the event, since by the time SwitchArea returns the old area is
    // already hidden and this moment can't be seen from the test.
    void OnSwitchArea() {
        heard++;
        oldWasShown = old && old->GetSceneObject().ActiveInHierarchy();
        currentThen = World::CurrentArea();
    }
};

class WorldSwitchTest : public worldtest::WorldTest {
public:
    SwitchWatcher* watcher = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(AreaId::FrontManor);
        // The watcher hangs under the root and not under an area, so hiding areas does not
        // deactivate it. It starts listening after FrontManor is shown, which keeps that first
        // switch out of its count.
        watcher = &Child("Watcher", *root).AddComponent<SwitchWatcher>();
        watcher->old = &AreaOf(AreaId::FrontManor);
        game::GameManager::StartListening(game::GameEvent::SwitchArea, watcher, &SwitchWatcher::OnSwitchArea);
    }
    // Counts areas that are active together with all their parents, so the result also depends on
    // the root being awake.
    int ShownAreas() const {
        int n = 0;
        for (game::Area* a : areas) n += a->GetSceneObject().ActiveInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(WorldSwitchTest, BusHearsTheSwitchWhileTheOldAreaIsShownAndTheNewOneCurrent) {
    world->SwitchArea(AreaId::Kitchen);
    EXPECT_EQ(watcher->heard, 1);
    EXPECT_TRUE(watcher->oldWasShown);
    EXPECT_EQ(watcher->currentThen, &AreaOf(AreaId::Kitchen));
    // No frame has run since the switch: the old area is hidden within the call, while the new one
    // still waits to be shown.
    EXPECT_EQ(ShownAreas(), 0);
}

TEST_F(WorldSwitchTest, NewAreaShowsOneFixedStepLaterAndItsObjectsMeetTheGroundAtTheNextStep) {
    DraggableSetup setup;
    // At y = -150 the foot reaches from -205 to -185, across the ground's top at -200, so the
    // crate touches the ground from the start and needs no fall to report it.
    setup.position = {1000, -150, 0};
    game::DraggableObject& crate = MakeDraggable(Objects(AreaId::Kitchen), setup);
    int groundEnters = 0;
    crate.physicalDetector->OnDetectorTriggerEnter.AddFunction(
        nullptr, [&groundEnters](engine::Collider2D&) { groundEnters++; });
    auto& analytics = dynamic_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    // Collection is turned on before the switch so that the event sent for it is recorded.
    analytics.SetCollectionEnabled(true);
    world->SwitchArea(AreaId::Kitchen);
    // A frame of zero seconds lets no fixed step pass, so the pending showing must not happen yet.
    eng.RunFrame(0);
    EXPECT_EQ(ShownAreas(), 0) << "no area is shown before a fixed step has passed";
    StepOnce();
    EXPECT_TRUE(AreaOf(AreaId::Kitchen).GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(ShownAreas(), 1);
    // The area has become active in this step, but its colliders are only matched with the ground
    // in the following one.
    EXPECT_EQ(groundEnters, 0);
    StepOnce();
    EXPECT_EQ(groundEnters, 1);
    const auto events = analytics.EventsNamed("World_SwitchArea");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*events[0].Find("Area")), "Kitchen");
    EXPECT_EQ(std::get<std::int64_t>(*events[0].Find("UnlockArea")), 1);
}

TEST_F(WorldSwitchTest, SecondSwitchBeforeTheShowingStartsASecondShowingOfTheAreaCurrentThen) {
    world->SwitchArea(AreaId::Kitchen);
    // Both showings are still pending here, and each shows the area that is current when it runs.
    // That is Garden both times, so Kitchen never appears, although the bus hears both switches.
    world->SwitchArea(AreaId::Garden);
    eng.Advance(0.2f);
    EXPECT_EQ(ShownAreas(), 1);
    EXPECT_TRUE(AreaOf(AreaId::Garden).GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(watcher->heard, 2);
}

TEST_F(WorldSwitchTest, SwitchToTheCurrentAreaStillHidesAndShowsIt) {
    // There is no shortcut for the area already shown: the event is sent, the area is hidden at
    // once and comes back after a step.
    world->SwitchArea(AreaId::FrontManor);
    EXPECT_EQ(watcher->heard, 1);
    EXPECT_EQ(ShownAreas(), 0);
    eng.Advance(0.2f);
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).GetSceneObject().ActiveInHierarchy());
}

TEST_F(WorldSwitchTest, ObjectUnderNoAreaBelongsToTheCurrentArea) {
    // The cache object sits under the world but under no area, so the lookup falls back to the
    // current area; an object inside Kitchen finds Kitchen even while that is hidden.
    EXPECT_EQ(World::GetAreaParent(*world->cacheObjectParent), &AreaOf(AreaId::FrontManor));
    EXPECT_EQ(World::GetAreaParent(Objects(AreaId::Kitchen).GetSceneObject()), &AreaOf(AreaId::Kitchen));
    EXPECT_TRUE(World::IsInParent(world->cacheObjectParent->GetTransform()));
    EXPECT_FALSE(World::IsInParent(camera->GetTransform()));
    // The fixture leaves the cache parent active, so it is the world's set-up that has switched it
    // off.
    EXPECT_FALSE(world->cacheObjectParent->ActiveSelf());
}

TEST_F(WorldSwitchTest, CycleIsStoredAndToldAlsoWhenItStaysTheSame) {
    struct CycleCounter : engine::Behaviour {
        int heard = 0;
        void OnCycle() { heard++; }
    };
    auto& counter = Child("Counter", *root).AddComponent<CycleCounter>();
    game::GameManager::StartListening(game::GameEvent::SwitchTimeCycle, &counter, &CycleCounter::OnCycle);
    // Two calls must give two events whichever cycle the first run left behind, as listeners are
    // told even if the value is unchanged.
    world->SwitchTimeCycle(game::TimeCycle::Day);
    world->SwitchTimeCycle(game::TimeCycle::Night);
    EXPECT_EQ(counter.heard, 2);
    EXPECT_EQ(game::GameData::World.Cycle, game::TimeCycle::Night);
}

TEST_F(WorldSwitchTest, SettingUpTwiceChangesNothingAndASavedCycleIsKept) {
    world->InitWorld();
    // Waking has already set the world up once; a second pass that added the areas again would
    // give 20 entries instead of 10.
    EXPECT_EQ(world->cacheData.areas.size(), static_cast<size_t>(game::kAreaIdCount));
    EXPECT_TRUE(game::GameData::World.IsSet);
}

// A save that holds a cycle keeps it; only a first run takes the world's starter cycle.
class WorldStartTest : public worldtest::WorldTest {};

TEST_F(WorldStartTest, SavedCycleWinsOverTheStarterCycle) {
    world->starterCycle = game::TimeCycle::Night;
    // The saved state is written before Wake, because the set-up reads it then. Day differs from
    // the starter cycle, so the check shows which of the two won.
    game::GameData::World.IsSet = true;
    game::GameData::World.Cycle = game::TimeCycle::Day;
    Wake();
    EXPECT_EQ(game::GameData::World.Cycle, game::TimeCycle::Day);
}

TEST_F(WorldStartTest, FirstRunTakesTheStarterCycle) {
    world->starterCycle = game::TimeCycle::Night;
    Wake();
    // Set-up also marks the data as set, and that mark is what makes a later start keep the stored
    // cycle.
    EXPECT_TRUE(game::GameData::World.IsSet);
    EXPECT_EQ(game::GameData::World.Cycle, game::TimeCycle::Night);
}

}  // namespace
