// Area membership, placement records, geometry and lights.
#include <gtest/gtest.h>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/render/Light2D.h"
#include "engine/tween/Tweens.h"
#include "spots/SitSpot.h"
#include "tests/world/WorldFixture.h"

using game::AreaId;
using game::DraggableObject;
using game::GameData;
using game::Human;
using worldtest::DraggableSetup;

namespace {

// Human character ids of the sample configuration: 5 (the duchess) is unlocked from the first
// run, 2 (the knight) is bought first.
constexpr int kUnlockedHuman = 5;
constexpr int kLockedHuman = 2;

// Each test starts with an awake world and FrontManor shown, which matters because a shown area
// puts objects on the ground and a hidden one does not. The position and light suites below
// inherit this start.
class AreaTest : public worldtest::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(AreaId::FrontManor);
    }
    // The human is not registered yet: a test must call World::Authentication before an area will
    // take it. The default place is a standing one, since a centre at -150 with a half height of
    // 50 puts the base on the ground at -200.
    Human& MakeHuman(int id, AreaId where = AreaId::FrontManor, engine::Vector3 position = {1000, -150, 0}) {
        DraggableSetup setup;
        setup.tag = "Human";
        setup.position = position;
        Human& h = MakeDraggable<Human>(Objects(where), setup, "Human");
        h.data.humanCharacterId = id;
        return h;
    }
    // Reads the saved data, not the area's own list of children. The two can differ, so the tests
    // check them separately.
    static const std::vector<GameData::WorldData::AreaData::HumanCharacterData>& Records(AreaId id) {
        return GameData::World.Areas[static_cast<size_t>(id)].HumanCharacters;
    }
};

// The first AddHuman is refused because the human is not registered. Of the two calls after
// registration only one takes effect, so adding twice gives neither a second child nor a second
// record. An id of -1 in a record means that no spot of that kind holds the human.
TEST_F(AreaTest, TakesARegisteredHumanOnceAndRecordsItWithNoSpots) {
    Human& h = MakeHuman(kUnlockedHuman);
    game::Area& area = AreaOf(AreaId::FrontManor);
    area.AddHuman(&h);
    EXPECT_TRUE(area.ChildHumans().empty()) << "an unregistered human is refused";
    game::World::Authentication(&h);
    area.AddHuman(&h);
    area.AddHuman(&h);
    ASSERT_EQ(area.ChildHumans().size(), 1u);
    ASSERT_EQ(Records(AreaId::FrontManor).size(), 1u);
    const auto& r = Records(AreaId::FrontManor)[0];
    EXPECT_EQ(r.HumanCharacterId, kUnlockedHuman);
    EXPECT_EQ(r.IdleSpotId, -1);
    EXPECT_EQ(r.SitSpotId, -1);
    EXPECT_EQ(r.SleepSpotId, -1);
    EXPECT_EQ(r.WaterAreaId, -1);
}

// Being in an area and being saved in it are separate: the area accepts the locked human as a
// child, but neither AddHuman nor a direct MemoHuman writes a record for it.
TEST_F(AreaTest, HumanThatIsNotUnlockedIsPresentButNeverRecorded) {
    Human& h = MakeHuman(kLockedHuman);
    game::World::Authentication(&h);
    game::Area& area = AreaOf(AreaId::FrontManor);
    area.AddHuman(&h);
    area.MemoHuman(&h);
    EXPECT_EQ(area.ChildHumans().size(), 1u);
    EXPECT_TRUE(Records(AreaId::FrontManor).empty());
}

// Adding the human to a second area is enough to take it out of the first, both from the child
// list and from the saved records. The test makes no call to remove it, so a human is never left
// in two areas.
TEST_F(AreaTest, HumanMovedToAnotherAreaLeavesItsOldRecordBehind) {
    Human& h = MakeHuman(kUnlockedHuman);
    game::World::Authentication(&h);
    AreaOf(AreaId::FrontManor).AddHuman(&h);
    AreaOf(AreaId::Kitchen).AddHuman(&h);
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).ChildHumans().empty());
    EXPECT_TRUE(Records(AreaId::FrontManor).empty());
    ASSERT_EQ(AreaOf(AreaId::Kitchen).ChildHumans().size(), 1u);
    ASSERT_EQ(Records(AreaId::Kitchen).size(), 1u);
    EXPECT_EQ(Records(AreaId::Kitchen)[0].SitSpotId, -1);
}

TEST_F(AreaTest, RecordNamesTheSpotThatHoldsTheHumanAndFollowsItsDrags) {
    Human& h = MakeHuman(kUnlockedHuman);
    game::World::Authentication(&h);
    game::Area& area = AreaOf(AreaId::FrontManor);
    area.AddHuman(&h);
    // The seat's id is 3 so that it can be told from both the -1 for no spot and a default of
    // zero.
    auto& seat = Child("Seat", area.EnvironmentParent()->GetSceneObject()).AddComponent<game::SitSpot>();
    seat.sitSpotId = 3;
    // The holder is set directly, without going through the spot, so the record changes only when
    // MemoHuman is called. That call updates the existing record: the count stays at one.
    h.sitSpotParent = &seat;
    area.MemoHuman(&h);
    ASSERT_EQ(Records(AreaId::FrontManor).size(), 1u);
    EXPECT_EQ(Records(AreaId::FrontManor)[0].SitSpotId, 3);
    EXPECT_EQ(Records(AreaId::FrontManor)[0].IdleSpotId, -1);
    // A drag end records the new place, on the ground below it.
    h.sitSpotParent = nullptr;
    h.GetTransform().SetPosition({1700, 100, 0});
    // The area listens to the human's drag end, so raising the event is enough to save again
    // without calling MemoHuman.
    h.humanEvents.OnDragEnd.Raise(h);
    EXPECT_FLOAT_EQ(Records(AreaId::FrontManor)[0].AreaPosition.x, 1700);
    // The human was let go at 100, in the air, yet the record has it standing: the ground at -200
    // plus its half height of 50 gives -150.
    EXPECT_FLOAT_EQ(Records(AreaId::FrontManor)[0].AreaPosition.y, kGroundY + 50);
    EXPECT_EQ(Records(AreaId::FrontManor)[0].SitSpotId, -1);
}

// The same animal is refused while isRemoving is set and taken once it is cleared, so the flag
// alone decides. This keeps an object on its way out from joining an area again.
TEST_F(AreaTest, AnimalWhoseRemovalHasBegunIsRefused) {
    DraggableSetup setup;
    setup.tag = "Animal";
    auto& a = MakeDraggable<game::Animal>(Objects(), setup, "Animal");
    a.data.animalCharacterId = 0;
    game::World::Authentication(&a);
    a.isRemoving = true;
    AreaOf(AreaId::FrontManor).AddAnimal(&a);
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).ChildAnimals().empty());
    a.isRemoving = false;
    AreaOf(AreaId::FrontManor).AddAnimal(&a);
    EXPECT_EQ(AreaOf(AreaId::FrontManor).ChildAnimals().size(), 1u);
    // Its removal takes it out of the area.
    a.animalEvents.OnRemove.Raise(a);
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).ChildAnimals().empty());
}

// GetAreaPosition keeps a 100x100 object's sides inside [0, 3000] and stands it on the ground
// below it (the Field's top, -200) but never below the floor (-359); IsInRange holds for every
// position it gives.
struct PositionCase {
    const char* name;
    engine::Vector3 position;
    bool levitate;
    // What GetAreaPosition should give. Its z is not compared, because the test expects the
    // object's own depth to come back unchanged.
    engine::Vector3 recorded;
    // Whether the starting place already counts as in range. Height above the ground does not
    // matter for this: an object in the air, even one above the cap, is in range, while one past a
    // side or below the floor is not.
    bool inRangeBefore;
};

class AreaPositionTest : public AreaTest, public testing::WithParamInterface<PositionCase> {};

// Range is read before the position is corrected and again after the object has been put there.
// The second check guards the agreement between the two methods: a place that GetAreaPosition
// gives must never be one that IsInRange rejects.
TEST_P(AreaPositionTest, RecordsInsideTheAreaOnTheGround) {
    const PositionCase& c = GetParam();
    DraggableSetup setup;
    setup.position = c.position;
    setup.gravityScale = 0;
    setup.levitate = c.levitate;
    DraggableObject& d = MakeDraggable(Objects(), setup);
    game::Area& area = AreaOf(AreaId::FrontManor);
    EXPECT_EQ(area.IsInRange(d), c.inRangeBefore);
    const engine::Vector3 p = area.GetAreaPosition(d);
    EXPECT_FLOAT_EQ(p.x, c.recorded.x);
    EXPECT_FLOAT_EQ(p.y, c.recorded.y);
    EXPECT_FLOAT_EQ(p.z, d.GetTransform().GetPosition().z);
    d.GetTransform().SetLocalPosition(p);
    EXPECT_TRUE(area.IsInRange(d));
}

// The numbers follow from a half size of 50. At x 30 the left side is at -20, so the centre moves
// to 50; at x 2980 the right side is at 3030, so it moves to 2950. At y -500 the floor at -359
// lifts the centre to -309. A levitating object skips the ground but is held at 434, where its
// base is at 384.
INSTANTIATE_TEST_SUITE_P(
    Positions, AreaPositionTest,
    testing::Values(PositionCase{"Inside", {1000, -150, 0}, false, {1000, -150, 0}, true},
                    PositionCase{"InTheAirStandsOnTheGround", {1000, 100, 0}, false, {1000, -150, 0}, true},
                    PositionCase{"LeftEdgePastZero", {30, -150, 0}, false, {50, -150, 0}, false},
                    PositionCase{"LeftEdgeExactlyAtZero", {50, -150, 0}, false, {50, -150, 0}, true},
                    PositionCase{"RightEdgePastTheEnd", {2980, -150, 0}, false, {2950, -150, 0}, false},
                    PositionCase{"BelowTheFloor", {1000, -500, 0}, false, {1000, -309, 0}, false},
                    PositionCase{"BaseExactlyOnTheFloor", {1000, -309, 0}, false, {1000, -309, 0}, true},
                    PositionCase{"LevitatingKeepsItsHeight", {1000, 100, 0}, true, {1000, 100, 0}, true},
                    PositionCase{
                        "LevitatingCappedAtTheTopOfTheScreen", {1000, 600, 0}, true, {1000, 434, 0}, true}),
    [](const testing::TestParamInfo<PositionCase>& p) { return std::string(p.param.name); });

// The kitchen is not shown, so the object keeps its height of 100. The same place in the shown
// FrontManor is recorded at -150, as the row InTheAirStandsOnTheGround has it.
TEST_F(AreaTest, InactiveAreaRecordsOnlyCappedAtTheTopOfTheScreen) {
    DraggableSetup setup;
    setup.position = {1000, 100, 0};
    setup.gravityScale = 0;
    DraggableObject& d = MakeDraggable(Objects(AreaId::Kitchen), setup);
    EXPECT_FLOAT_EQ(AreaOf(AreaId::Kitchen).GetAreaPosition(d).y, 100);
}

TEST_F(AreaTest, ObjectLetGoOutsideTheAreaSlidesBackOnceAndNotOnItsNextRelease) {
    DraggableSetup setup;
    // With its centre at -100 the object spans -150 to -50, wholly left of the area.
    setup.position = {-100, -150, 0};
    setup.gravityScale = 0;
    DraggableObject& d = MakeDraggable(Objects(), setup);
    StepOnce(2);
    d.uiItem->Press({});
    d.uiItem->Release();
    // The slide starts within the release itself, and the object is locked until it ends. It stops
    // at 50, where its left side touches zero.
    EXPECT_EQ(d.GetDraggableMode(), game::DraggableMode::Lock);
    eng.Advance(0.3f);
    EXPECT_EQ(d.GetDraggableMode(), game::DraggableMode::Normal);
    EXPECT_NEAR(d.GetTransform().GetPosition().x, 50, 0.01f);
    eng.Advance(1.1f);  // past the click cooldown
    d.uiItem->Press({});
    d.uiItem->Release();
    // The second release happens inside the area, so no slide begins. A handler left over from the
    // first one would show here as Lock.
    EXPECT_EQ(d.GetDraggableMode(), game::DraggableMode::Normal);
}

// GetMainLightIntensity: by day the props that are on raise the light from (high - total), by
// night the props that are off lower it from (low + total), always within the cycle's range.
struct LightCase {
    const char* name;
    game::TimeCycle cycle;
    // The lowest and the highest intensity of the cycle, in that order.
    engine::Vector2 range;
    std::vector<float> props;
    // Runs parallel to props, so both lists need the same length: entry i tells whether prop i is
    // on.
    std::vector<bool> on;
    float intensity;
};

class AreaLightTest : public AreaTest, public testing::WithParamInterface<LightCase> {};

// Every prop is registered before any is switched on, because the lit sum is capped at the
// registered total; a prop lit first would find a total of zero and add nothing. Both the computed
// value and the light itself are checked, which shows that the prop calls also apply the result.
TEST_P(AreaLightTest, MainLightFollowsThePropsThatAreOn) {
    const LightCase& c = GetParam();
    GameData::World.Cycle = c.cycle;
    game::Area& area = AreaOf(AreaId::FrontManor);
    (c.cycle == game::TimeCycle::Day ? area.dayIntensity : area.nightIntensity) = c.range;
    for (float p : c.props) area.InitPropLight(p);
    for (size_t i = 0; i < c.props.size(); i++)
        if (c.on[i]) area.AddPropLight(c.props[i]);
    EXPECT_NEAR(area.GetMainLightIntensity(), c.intensity, 1e-6f);
    EXPECT_NEAR(area.mainLight->GetIntensity(), c.intensity, 1e-6f);
}

using game::TimeCycle;
// The starting value is brought into the range before the props count. By day with 0.6 to 1 and
// props of 0.3 and 0.5, 1 - 0.8 gives 0.2, which is raised to 0.6; the small prop then makes 0.9,
// and the large one 1.1, cut to 1. In the narrow night 0.2 + 0.8 is cut to 0.8; with only the
// small prop on, the 0.5 that is off leaves 0.3.
INSTANTIATE_TEST_SUITE_P(
    Lights, AreaLightTest,
    testing::Values(
        LightCase{"DayOneOff", TimeCycle::Day, {0.6f, 1}, {0.3f}, {false}, 0.7f},
        LightCase{"DayOneOn", TimeCycle::Day, {0.6f, 1}, {0.3f}, {true}, 1},
        LightCase{"DayBothOff", TimeCycle::Day, {0.6f, 1}, {0.3f, 0.5f}, {false, false}, 0.6f},
        LightCase{"DaySmallOn", TimeCycle::Day, {0.6f, 1}, {0.3f, 0.5f}, {true, false}, 0.9f},
        LightCase{"DayLargeOn", TimeCycle::Day, {0.6f, 1}, {0.3f, 0.5f}, {false, true}, 1},
        LightCase{"NightBothOff", TimeCycle::Night, {0.2f, 1}, {0.3f, 0.5f}, {false, false}, 0.2f},
        LightCase{"NightSmallOn", TimeCycle::Night, {0.2f, 1}, {0.3f, 0.5f}, {true, false}, 0.5f},
        LightCase{"NightBothOn", TimeCycle::Night, {0.2f, 1}, {0.3f, 0.5f}, {true, true}, 1},
        LightCase{"NarrowNightBothOff", TimeCycle::Night, {0.2f, 0.8f}, {0.3f, 0.5f}, {false, false}, 0.2f},
        LightCase{"NarrowNightSmallOn", TimeCycle::Night, {0.2f, 0.8f}, {0.3f, 0.5f}, {true, false}, 0.3f},
        LightCase{"NarrowNightLargeOn", TimeCycle::Night, {0.2f, 0.8f}, {0.3f, 0.5f}, {false, true}, 0.5f},
        LightCase{"NarrowNightBothOn", TimeCycle::Night, {0.2f, 0.8f}, {0.3f, 0.5f}, {true, true}, 0.8f}),
    [](const testing::TestParamInfo<LightCase>& p) { return std::string(p.param.name); });

// Removing a light when none is lit leaves the sum at zero instead of below it. Adding 0.3 twice
// would make 0.6, but only 0.4 is registered, so the sum stops there.
TEST_F(AreaTest, LitSumStaysWithinZeroAndTheRegisteredTotal) {
    game::Area& area = AreaOf(AreaId::FrontManor);
    area.RemovePropLight(0.3f);
    EXPECT_FLOAT_EQ(area.litPropLightIntensity, 0);
    area.InitPropLight(0.4f);
    area.AddPropLight(0.3f);
    area.AddPropLight(0.3f);
    EXPECT_FLOAT_EQ(area.litPropLightIntensity, 0.4f);
}

TEST_F(AreaTest, ShownAreaBlendsToTheNewCycleOverTwoSecondsAndOthersTakeItWhenShown) {
    game::Area& area = AreaOf(AreaId::FrontManor);
    // Ranges whose two ends are equal fix the target whatever the props do: 1 by day and 0.2 by
    // night.
    area.dayIntensity = {1, 1};
    area.nightIntensity = {0.2f, 0.2f};
    ASSERT_FLOAT_EQ(area.mainLight->GetIntensity(), 1);
    world->SwitchTimeCycle(TimeCycle::Night);
    eng.Advance(1.0f);
    const float halfway = area.mainLight->GetIntensity();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 1.0f);
    // A switch back during the blend starts again from where the light is.
    world->SwitchTimeCycle(TimeCycle::Day);
    StepOnce();
    // One step of the new blend has already run, so the light may have moved a little. A blend
    // that started from the night value instead would be well outside this tolerance.
    EXPECT_NEAR(area.mainLight->GetIntensity(), halfway, 0.05f);
    // A little more than the two seconds of the blend, after which the value is exact.
    eng.Advance(2.1f);
    EXPECT_FLOAT_EQ(area.mainLight->GetIntensity(), 1);
    EXPECT_EQ(area.sky->GetColor(), area.daySkyColor);
    // An area that was not shown ignored the switches and takes the cycle's look at once.
    game::Area& kitchen = AreaOf(AreaId::Kitchen);
    world->SwitchTimeCycle(TimeCycle::Night);
    ShowArea(AreaId::Kitchen);
    // No time passes between showing the kitchen and this check, so a blend would still be near
    // its start.
    EXPECT_EQ(kitchen.sky->GetColor(), kitchen.nightSkyColor);
    EXPECT_FLOAT_EQ(kitchen.mainLight->GetIntensity(), 0.5f);
}

TEST_F(AreaTest, MusicFollowsTheSavedCycle) {
    game::Area& area = AreaOf(AreaId::FrontManor);
    area.dayMusic = {"DayTune"};
    area.nightMusic = {"NightTune"};
    EXPECT_EQ(area.GetMusic().name, "DayTune");
    // Only the saved field is changed, without SwitchTimeCycle: GetMusic reads it on every call
    // and keeps no choice of its own.
    GameData::World.Cycle = TimeCycle::Night;
    EXPECT_EQ(area.GetMusic().name, "NightTune");
    EXPECT_FALSE(area.IsLocked());
    EXPECT_FALSE(area.IsTimeLimit());
}

}  // namespace
