// The garden's pots and plant: a press shakes a pot and may make its plots drop produce (one roll
// for both plots of the long pot), the plots follow the pot's touch and mode, and a plant planted
// into a plot is used up for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DockFixture.h"
#include "SampleItemRun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "environment/CropSpot.h"
#include "items/Item_Plant.h"
#include "items/Item_PlantPot.h"
#include "support/CropSpotParts.h"

namespace {

using engine::SceneObject;
using game::CropSpotMode;
using game::DraggableMode;
using game::ItemState;

// A crop plot that counts the produce it was asked to drop, with the animation flag.
class CountingPlot : public game::CropSpot {
public:
    // Holds one entry per call, and the entry is the animate flag. The size therefore counts the
    // drops a pot asked for, and front() tells how the first one was asked.
    std::vector<bool> drops;
    void RandomDropProduce(bool animate) override { drops.push_back(animate); }
};

// The makers below hand each pot plots of the counting kind, so a test can compare the clicks it
// sent with the drops that came out. Gravity is off in them, which leaves a pot where it was put.
class GardenItemsTest : public itemtest::DockTest {
public:
    // A plot with every part it needs, so that it takes the modes it is given.
    static CountingPlot& Plot(game::DraggableObject& pot, const char* name) {
        engine::SceneObject& o = Child(name, pot.GetSceneObject());
        // The object is switched off before the component is added and on again once its parts are
        // built, so the plot first becomes active with its references filled in.
        o.SetActive(false);
        auto& plot = o.AddComponent<CountingPlot>();
        spottest::BuildCropSpotParts(o, plot);
        o.SetActive(true);
        return plot;
    }
    // A template, so that one helper serves both pot classes. The animator sits on a child object,
    // and the tests read the name of the playing state through pot.anim.
    template <class T>
    static engine::Animator& Anim(T& pot) {
        auto& a = Child("Anim", pot.GetSceneObject()).template AddComponent<engine::Animator>();
        pot.anim = &a;
        return a;
    }
    game::Item_PlantPot& MakePot() {
        auto& pot = MakeItem<game::Item_PlantPot>({.position = {1000, 0, 0}, .gravityScale = 0},
                                                  [](game::Item_PlantPot& p) {
                                                      p.cropSpot = &Plot(p, "Plot");
                                                      Anim(p);
                                                  });
        // One step runs before the pot is handed out, so a test starts with a pot that has already
        // been through a frame.
        StepOnce();
        return pot;
    }
    // Stands 400 to the right of the pot from MakePot, so a test can have both in the scene
    // without one lying on the other.
    game::Item_LongPlatPot& MakeLongPot() {
        auto& pot = MakeItem<game::Item_LongPlatPot>({.position = {1400, 0, 0}, .gravityScale = 0},
                                                     [](game::Item_LongPlatPot& p) {
                                                         p.leftCropSpot = &Plot(p, "Left");
                                                         p.rightCropSpot = &Plot(p, "Right");
                                                         Anim(p);
                                                     });
        StepOnce();
        return pot;
    }
    // The pot keeps its plot under the base type, so the counting type has to be cast back. The
    // cast result is used unchecked: call this only with a plot made by Plot(), since another kind
    // would give a null pointer.
    static CountingPlot& Of(const engine::Ref<game::EnvironmentObject>& plot) {
        return *dynamic_cast<CountingPlot*>(plot.Get());
    }
};

TEST_F(GardenItemsTest, AShakePlaysTheJellyAndDropsProduceByTheChance) {
    auto& pot = MakePot();
    CountingPlot& plot = Of(pot.cropSpot);
    struct Row {
        float chance;
        bool drops;
    };
    // No seed is set here, so both rows must hold for whatever is rolled: a chance of 0 gives no
    // drop in 20 clicks, and 100.5 gives 20 drops in 20 clicks.
    for (const Row r : {Row{0, false}, Row{100.5f, true}}) {
        plot.drops.clear();
        pot.dropProduceOnClickChance = r.chance;
        for (int i = 0; i < 20; i++) pot.OnItemClick();
        EXPECT_EQ(plot.drops.size(), r.drops ? 20u : 0u) << "chance " << r.chance;
    }
    // The list is cleared at the start of a row, so after the loop it still holds the 20 drops of
    // the last row. With the rows in the other order front() would read an empty list.
    EXPECT_EQ(plot.drops.front(), true) << "the produce falls with animation";
    EXPECT_EQ(pot.anim->GetCurrentStateName(0), "jelly_soft");
}

TEST_F(GardenItemsTest, TheLongPotRollsOnceForBothPlotsLeftFirst) {
    auto& pot = MakeLongPot();
    CountingPlot& left = Of(pot.leftCropSpot);
    CountingPlot& right = Of(pot.rightCropSpot);
    // The bounds at the end rest on this default, so a changed default stops the test here instead
    // of failing there.
    ASSERT_FLOAT_EQ(pot.dropProduceOnClickChance, 50);
    // A fixed seed makes the 40 rolls the same in each run.
    engine::Random::Shared().Seed(7);
    int both = 0;
    for (int i = 0; i < 40; i++) {
        // Counts taken before the click turn the growing lists into a result for this click: left
        // going from 12 to 13 means one drop, and right must then grow by one as well.
        const size_t l = left.drops.size(), r = right.drops.size();
        pot.OnItemClick();
        EXPECT_EQ(left.drops.size() - l, right.drops.size() - r) << "click " << i << ": both or neither";
        both += static_cast<int>(left.drops.size() - l);
    }
    // At a chance of 50, about 20 of the 40 clicks should drop. The wide bounds leave room for
    // luck, yet still catch a pot that ignores its chance, which would end at 0 or 40.
    EXPECT_GT(both, 5);
    EXPECT_LT(both, 35);
}

TEST_F(GardenItemsTest, APotIsShakenOnlyInTheStatesThePlayerHandlesItIn) {
    auto& pot = MakePot();
    // With a chance that drops on each accepted click, an empty list can only mean that the state
    // refused the shake.
    pot.dropProduceOnClickChance = 100.5f;
    CountingPlot& plot = Of(pot.cropSpot);
    using I = game::Item;
    struct Row {
        const char* name;
        void (I::*state)(bool);
        bool shaken;
    };
    const Row rows[] = {{"Idle", &I::IdleState, true},       {"Keep", &I::KeepState, true},
                        {"Hang", &I::HangState, true},       {"Hold", &I::HoldState, true},
                        {"Stack", &I::StackState, true},     {"Float", &I::FloatState, false},
                        {"Sink", &I::SinkState, false},      {"Preview", &I::PreviewState, false},
                        {"Collect", &I::CollectState, false}};
    for (const Row& r : rows) {
        plot.drops.clear();
        // Puts the animator back, or the jelly of the row before would still be showing and a
        // refusing state such as Float, which follows Stack, would look shaken.
        pot.anim->Play("idle");
        (pot.*r.state)(false);
        pot.OnItemClick();
        EXPECT_EQ(!plot.drops.empty(), r.shaken) << r.name;
        EXPECT_EQ(pot.anim->GetCurrentStateName(0) == "jelly_soft", r.shaken) << r.name;
    }
}

TEST_F(GardenItemsTest, ThePlotsFollowThePotsTouchAndMode) {
    auto& pot = MakePot();
    auto& longPot = MakeLongPot();
    std::vector<game::CropSpot*> plots = {&Of(pot.cropSpot), &Of(longPot.leftCropSpot),
                                          &Of(longPot.rightCropSpot)};
    struct Row {
        bool touched;
        void (game::DraggableObject::*mode)();
        CropSpotMode plots;
    };
    using D = game::DraggableObject;
    // Touch turns Normal and Child into Collect for the plots, but Lock stays Lock under a touch.
    // At rest, Child and Fixed count as Normal.
    const Row rows[] = {
        {false, &D::LockMode, CropSpotMode::Lock},      {false, &D::CollectMode, CropSpotMode::Collect},
        {false, &D::NormalMode, CropSpotMode::Normal},  {false, &D::ChildMode, CropSpotMode::Normal},
        {false, &D::FixedMode, CropSpotMode::Normal},   {true, &D::NormalMode, CropSpotMode::Collect},
        {true, &D::ChildMode, CropSpotMode::Collect},   {true, &D::LockMode, CropSpotMode::Lock},
    };
    for (const Row& r : rows) {
        // The row number is the distance of r from the start of the array, which works because r
        // is a reference into it and not a copy.
        SCOPED_TRACE(std::string(r.touched ? "touched, " : "at rest, ") + "row " + std::to_string(&r - rows));
        for (game::PlantPotBase* p : std::vector<game::PlantPotBase*>{&pot, &longPot}) {
            // The flag has to be set before the mode call, which is where the pot passes a mode to
            // its plots. Clearing the field afterwards does not reach them, so the touched rows
            // still find Collect below.
            p->isTouching = r.touched;
            (p->*r.mode)();
            p->isTouching = false;
        }
        for (game::CropSpot* plot : plots) EXPECT_EQ(plot->GetCropSpotMode(), r.plots);
    }
}

// A press held into a drag closes the plots; the release opens them again.
TEST_F(GardenItemsTest, APlayersPressOnAPotPutsItsPlotsInCollectUntilTheRelease) {
    auto& pot = MakePot();
    // Half a step ahead places the press inside the next step. The release below uses the same
    // pointer number, 1, and so ends this press.
    Script().Press(Now() + Step() / 2, 1, ScreenOf(pot.GetTransform().GetPosition()));
    RunFor(0.4f);
    ASSERT_TRUE(pot.IsDragging());
    EXPECT_EQ(Of(pot.cropSpot).GetCropSpotMode(), CropSpotMode::Collect);
    Script().Release(Now() + Step() / 2, 1);
    StepOnce(2);
    EXPECT_EQ(Of(pot.cropSpot).GetCropSpotMode(), CropSpotMode::Normal);
}

TEST_F(GardenItemsTest, APlantedPlantIsRemovedWithoutTellingItsRecycleListeners) {
    auto& plant = MakeItem<game::Item_Plant>({.position = {600, 0, 0}, .gravityScale = 0});
    StepOnce();
    // Two counters, because the two events must differ: OnRemove is heard once, already inside
    // Plant(), while OnRecycle stays silent even after the removal has run out.
    int told = 0;
    plant.itemEvents.OnRecycle.AddFunction(nullptr, [&](game::Item&) { told++; });
    int removed = 0;
    plant.itemEvents.OnRemove.AddFunction(nullptr, [&](game::Item&) { removed++; });
    auto& plot = SceneObject::Create("Plot", &Objects()).AddComponent<CountingPlot>();
    // Taken before planting, since the plant may be gone by the end. The last check accepts either
    // outcome: the reference has gone empty, or the object is still there but switched off.
    const engine::Ref<game::Item_Plant> ref(plant);
    plant.Plant(&plot);
    EXPECT_EQ(removed, 1);
    RunFor(1.5f);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(!ref || !ref->GetSceneObject().ActiveSelf()) << "back in its pool";
}

// The sample garden: a tap on each pot plays its shake, and a press held on a pot closes its plots.
TEST(GardenSampleTest, TappingTheGardensPotsShakesThem) {
    itemtest::SampleItemRun run;
    ASSERT_TRUE(run.loaded);
    game::Area& garden = run.ShowArea(game::AreaId::Garden);
    // The two pots are brought into view at -200 and +200, so that the second tap does not land
    // where the first pot was placed.
    float dx = -200;
    for (const char* name : {"PlantPot", "LongPot"}) {
        SCOPED_TRACE(name);
        auto* pot = itemtest::SampleItemRun::FindIn<game::PlantPotBase>(garden, name);
        ASSERT_NE(pot, nullptr);
        ASSERT_TRUE(pot->MissingReferences().empty());
        run.BringIntoView(*pot, dx);
        dx += 400;
        // Checked before the tap, so that the jelly seen afterwards must come from it.
        EXPECT_EQ(pot->anim->GetCurrentStateName(0), "idle");
        run.Tap(*pot, 0.2f);
        EXPECT_EQ(pot->anim->GetCurrentStateName(0), "jelly_soft");
        run.Advance(1);
        EXPECT_EQ(pot->anim->GetCurrentStateName(0), "idle") << "the wobble plays once";
    }
}

}  // namespace
