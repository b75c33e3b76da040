// The plant stand: which plants it keeps and what it pushes out, the kept look, the player's taps
// and drags on the kept plant, and the starter plant that comes back after it was used up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "items/Item_Plant.h"
#include "spots/KeepPlantSpot.h"
#include "tests/spots/SpotFixture.h"

using game::DraggableMode;
using game::ItemState;
using game::Item_Plant;
using game::KeepPlantSpot;
using spottest::Vector3;

namespace {

// The stand's detector spans x 850..1150, y -200..0; its point is the stand's own position.
constexpr Vector3 kAt{1000, -150, 0};

// The fixture's helpers build real plants and stands, and the tests then call the stand's methods
// or raise a plant's events by hand instead of playing input. Plants are 100 by 100, so one made
// at y -100 has its base at y -150, level with the stand's point and inside the detector.
class KeepPlantSpotTest : public spottest::SpotTest {
public:
    // A plant with a picture, standing still where it is made.
    Item_Plant& MakePlant(Vector3 at) {
        // With gravityScale 0 the plant does not fall while frames run, so a position set by a
        // test still holds when it is checked.
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.tag = "Item";
        setup.gravityScale = 0;
        Item_Plant& p = Allowed(MakeDraggable<Item_Plant>(Objects(), setup, "Plant", [](Item_Plant& x) {
            // The picture sits on a child object, and the planting look test reads it back through
            // this pointer, so it has to be set for every plant made here.
            x.sprite = &Child("Axis", x.GetSceneObject()).AddComponent<engine::SpriteRenderer>();
        }));
        p.data.typeId = static_cast<int>(game::ItemType::Plant);
        return p;
    }
    // The prepare step runs inside MakeSpotOf, which lets the starter tests set starterPlant
    // before the stand sets itself up. It may be left out; calling an empty std::function would
    // throw, hence the check.
    KeepPlantSpot& MakeStand(const std::function<void(KeepPlantSpot&)>& prepare = {}, Vector3 at = kAt) {
        return MakeSpotOf<KeepPlantSpot>(at, [&](KeepPlantSpot& s, Parts&) {
            if (prepare) prepare(s);
        });
    }
    // Each entry is the label plus the event's animate flag, so "add:1" is an animated add and
    // "add:0" one placed at once. Comparing the whole list checks order and count together. Events
    // raised before this call are not listed, so the place where a test calls it matters.
    void JournalStand(KeepPlantSpot& s) {
        Journal(s.OnAddChildPlant, "add");
        Journal(s.OnRemoveChildPlant, "remove");
        Journal(s.OnOrganizeChildPlantComplete, "organize");
    }
    // Checks the link from both ends as well as the state, so a half-finished hand-over fails. The
    // draggable mode is left out because it follows the stand: Child normally, Lock on a locked
    // stand.
    static bool Kept(KeepPlantSpot& s, Item_Plant& p) {
        return s.ChildPlant() == &p && p.KeepPlantSpotParent() == &s && p.CurrentState() == ItemState::Custom;
    }
};

// ---- what the stand keeps ----

struct Admission {
    // Becomes the test's suffix through ByName, so it must be unique in the table and made of
    // letters and digits.
    std::string name;
    // Prepares the plant (and the stand) before the plant is offered; the plant stands over the
    // stand's extent, so a refused one is pushed out.
    std::function<void(KeepPlantSpotTest&, KeepPlantSpot&, Item_Plant&)> prepare;
    // Picks the branch of expectations: kept with one animated add, or locked for the push-out
    // with no event at all.
    bool taken;
};

// GoogleTest builds a new fixture for each row, so the plants and stands of one row cannot disturb
// the next.
class KeepPlantAdmissionTest : public KeepPlantSpotTest, public testing::WithParamInterface<Admission> {};

TEST_P(KeepPlantAdmissionTest, KeepsOrPushesOut) {
    KeepPlantSpot& stand = MakeStand();
    // The base is at (1000, -150), well inside the detector, so a refusal in this table comes from
    // what the row prepared and not from the position.
    Item_Plant& plant = MakePlant({1000, -100, 0});
    GetParam().prepare(*this, stand, plant);
    StepOnce();
    // Connected after the row's preparation, because the second plant row adds a plant of its own
    // and that add would otherwise stand in the journal of a refusal.
    JournalStand(stand);
    stand.OnTrackedObjectDrop(plant);
    if (GetParam().taken) {
        EXPECT_TRUE(Kept(stand, plant));
        EXPECT_EQ(plant.GetDraggableMode(), DraggableMode::Child);
        // No time has run since the drop, so the completion event of the animated move is not
        // expected here.
        EXPECT_EQ(journal, (std::vector<std::string>{"add:1"}));
    } else {
        // Compared with this plant and not with null, since in the second plant row the stand
        // rightly goes on holding the other one.
        EXPECT_NE(stand.ChildPlant(), &plant);
        EXPECT_EQ(plant.KeepPlantSpotParent(), nullptr);
        EXPECT_EQ(plant.GetDraggableMode(), DraggableMode::Lock) << "pushed out";
        EXPECT_TRUE(journal.empty()) << "a refusal raises nothing";
    }
}

// The size rows fix the limit as inclusive and as measured on the planted size. A 100 by 100 plant
// passes a limit of 100 by 100 and fails one 99 wide. With the stand's own limit untouched it
// passes at planting scale 1, but at 1.01 it would stand 101 high and is refused.
INSTANTIATE_TEST_SUITE_P(
    Plants, KeepPlantAdmissionTest,
    testing::Values(
        Admission{"AFreePlant", [](auto&, auto&, auto&) {}, true},
        Admission{"AFloatingPlant", [](auto&, auto&, Item_Plant& p) { p.FloatState(false); }, true},
        Admission{"APlantExactlyAsLargeAsTheLimit",
                  [](auto&, KeepPlantSpot& s, auto&) { s.maxPlantSize = {100, 100}; }, true},
        Admission{"APlantHeldByAnotherStandLeavesIt",
                  [](KeepPlantSpotTest& test, auto&, Item_Plant& p) {
                      KeepPlantSpot& other = test.MakeStand({}, {2000, -150, 0});
                      test.StepOnce();
                      other.AddChildPlant(&p, false);
                      // A failed ASSERT inside this lambda ends the lambda, not the test that
                      // called it.
                      ASSERT_EQ(other.ChildPlant(), &p);
                      // Being kept moved the plant to the other stand at x 2000, so it has to be
                      // put back over the first one before the drop.
                      p.GetTransform().SetPosition({1000, -100, 0});
                  },
                  true},
        Admission{"ASecondPlant",
                  [](KeepPlantSpotTest& test, KeepPlantSpot& s, auto&) {
                      s.AddChildPlant(&test.MakePlant({950, -100, 0}), false);
                  },
                  false},
        Admission{"APreviewedPlant", [](auto&, auto&, Item_Plant& p) { p.PreviewState(false); }, false},
        Admission{"ACollectedPlant", [](auto&, auto&, Item_Plant& p) { p.CollectState(false); }, false},
        Admission{"APlantThatMayNotBeKept", [](auto&, auto&, Item_Plant& p) { p.allowKeep = false; }, false},
        Admission{"APlantCarryingAStackedItem", [](auto&, auto&, Item_Plant& p) { p.isStackParent = true; },
                  false},
        Admission{"APlantBeingRemoved", [](auto&, auto&, Item_Plant& p) { p.isRemoving = true; }, false},
        Admission{"APlantWiderThanTheLimitPlanted",
                  [](auto&, KeepPlantSpot& s, auto&) { s.maxPlantSize = {99, 200}; }, false},
        Admission{"APlantTallerThanTheLimitPlanted",
                  [](auto&, auto&, Item_Plant& p) { p.keepPlantSettings.plantingScale = 1.01f; }, false}),
    spottest::ByName());

TEST_F(KeepPlantSpotTest, AnythingButAPlantInRangeIsPushedOutAndAPlantOutsideTheRangeToo) {
    KeepPlantSpot& stand = MakeStand();
    game::Item& cup = MakeItem({1000, -100, 0});
    game::Human& human = MakeHuman({950, -100, 0});
    // The base at x 1180 is 30 past the detector's right edge at 1150, while the plant's left edge
    // at 1130 still overlaps the stand. Being over the extent is therefore not enough to be kept.
    Item_Plant& beside = MakePlant({1180, -100, 0});  // base outside the detector, over the extent
    // The base class pointers let one loop check an item, a human and a plant, and the object's
    // name in the message tells which one failed.
    for (game::DraggableObject* d : std::vector<game::DraggableObject*>{&cup, &human, &beside}) {
        stand.OnTrackedObjectDrop(*d);
        EXPECT_EQ(d->GetDraggableMode(), DraggableMode::Lock) << d->GetSceneObject().GetName();
    }
    EXPECT_EQ(stand.ChildPlant(), nullptr);
}

TEST_F(KeepPlantSpotTest, KeptPlantStandsInItsPlantingLookHalfItsHeightAboveThePoint) {
    KeepPlantSpot& stand = MakeStand();
    Item_Plant& plant = MakePlant({900, -100, 0});
    plant.keepPlantSettings.plantingImage = game::Texture2dString("plant_planting");
    plant.keepPlantSettings.plantingScale = 0.8f;
    StepOnce();
    JournalStand(stand);
    stand.AddChildPlant(&plant, true);
    // The move is checked at 0.25 s and again at 0.55 s; the completion event has to fall between
    // the two.
    RunFor(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"add:1"})) << "still on its way";
    RunFor(0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"add:1", "organize:1"}));
    EXPECT_TRUE(UnderParent(plant, *last.point));
    EXPECT_NEAR(LocalOf(plant).x, 0, 0.01f);
    EXPECT_NEAR(LocalOf(plant).y, 40, 0.01f) << "half of 100 x 0.8";
    EXPECT_NEAR(LocalOf(plant).z, 0, 1e-5f);
    EXPECT_EQ(plant.sprite->GetSprite(), "plant_planting");
    EXPECT_NEAR(plant.GetTransform().GetLocalScale().y, 0.8f, 1e-4f);

    // Letting go undoes the keeping in full: state, link to the stand, parent and draggable mode
    // are each checked, since a leftover in one would leave the plant half kept.
    stand.RemoveChildPlant(false);
    EXPECT_EQ(plant.CurrentState(), ItemState::Idle);
    EXPECT_EQ(plant.KeepPlantSpotParent(), nullptr);
    EXPECT_FALSE(plant.IsHasParent());
    EXPECT_EQ(plant.GetDraggableMode(), DraggableMode::Normal);
}

TEST_F(KeepPlantSpotTest, AMirroredPointMirrorsThePlant) {
    KeepPlantSpot& stand = MakeStand([](KeepPlantSpot& s) {
        s.keepPoint->GetTransform().SetLocalScale({-1, 1, 1});
    });
    Item_Plant& plant = MakePlant({900, -100, 0});
    StepOnce();
    stand.AddChildPlant(&plant, false);
    // The lossy scale combines the scales of all parents, so it shows the point's -1 even though
    // the plant itself was never flipped.
    EXPECT_LT(plant.GetTransform().GetLossyScale().x, 0) << "mirrored with its point";
}

TEST_F(KeepPlantSpotTest, AFlippedPlantShowsItsPlantingRotationMirrored) {
    KeepPlantSpot& stand = MakeStand();
    struct Row {
        float facing;
        float shown;
    };
    // Euler angles are read back in the range 0 to 360, so a planting rotation of 10 mirrored to
    // -10 is expected as 350.
    for (const Row r : {Row{1, 10}, Row{-1, 350}}) {
        Item_Plant& plant = MakePlant({900, -100, 0});
        plant.keepPlantSettings.plantingRotation = 10;
        StepOnce();
        // The facing has to be set before the plant is placed, as the placing is what turns it to
        // its planting rotation.
        plant.Flip(r.facing, true);
        stand.AddChildPlant(&plant, false);
        ASSERT_TRUE(Kept(stand, plant));
        EXPECT_NEAR(plant.GetTransform().GetLocalEulerAngles().z, r.shown, 1e-3f) << "facing " << r.facing;
        // The stand holds one plant, so it must be empty again before the next row adds its own.
        stand.RemoveChildPlant(false);
    }
}

TEST_F(KeepPlantSpotTest, KeptPlantFollowsTheStandsModeAndALockBeforeSetUpHoldsFromTheStart) {
    Item_Plant& plant = MakePlant({1000, -100, 0});
    // The last argument keeps the stand inactive. The lock therefore arrives before set-up, and
    // SetActive below starts the set-up that places the starter.
    KeepPlantSpot& stand = MakeSpotOf<KeepPlantSpot>(
        kAt, [&](KeepPlantSpot& s, Parts&) { s.starterPlant = &plant; }, false);
    stand.SwitchControlSpotMode(game::ControlSpotMode::Lock);
    stand.GetSceneObject().SetActive(true);
    StepOnce(2);
    ASSERT_TRUE(Kept(stand, plant));
    EXPECT_EQ(plant.GetDraggableMode(), DraggableMode::Lock);
    // The lock also switches the detector off, and returning to Normal has to restore both the
    // detector and the plant's mode.
    EXPECT_FALSE(last.detectorBox->IsEnabled());
    stand.SwitchControlSpotMode(game::ControlSpotMode::Normal);
    EXPECT_EQ(plant.GetDraggableMode(), DraggableMode::Child);
    EXPECT_TRUE(last.detectorBox->IsEnabled());
}

// ---- the player's hand on the kept plant ----

TEST_F(KeepPlantSpotTest, TapLiftsThePlantAndSendsItBackOrLetsItGoWhereItIsReleased) {
    KeepPlantSpot& stand = MakeStand();
    Item_Plant& plant = MakePlant({900, -100, 0});
    StepOnce();
    stand.AddChildPlant(&plant, false);
    // Connected after the plant is in place, so its own add and organize events do not mix with
    // those of the taps.
    JournalStand(stand);

    plant.objectEvents.OnTouchStart.Raise(plant);
    EXPECT_TRUE(UnderParent(plant, Objects().GetSceneObject())) << "lifted out of the stand";
    EXPECT_EQ(stand.ChildPlant(), &plant) << "still kept";
    plant.objectEvents.OnTouchEnd.Raise(plant);
    RunFor(0.6f);
    // Neither "remove" nor "add" appears: a plant released over the stand was never let go, it was
    // merely moved back with animation.
    EXPECT_EQ(journal, (std::vector<std::string>{"organize:1"}));
    EXPECT_TRUE(UnderParent(plant, *last.point));

    journal.clear();
    plant.objectEvents.OnTouchStart.Raise(plant);
    plant.GetTransform().SetPosition({1180, -100, 0});  // released beside the stand, over its extent
    plant.objectEvents.OnTouchEnd.Raise(plant);
    // Here the release decides. The base at x 1180 is outside 850..1150, so the plant is let go,
    // and because it still overlaps the stand it is pushed out as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"remove:1"}));
    EXPECT_EQ(plant.GetDraggableMode(), DraggableMode::Lock) << "pushed out";
}

TEST_F(KeepPlantSpotTest, DragLetsGoWithAnimationAndRemovalWithout) {
    KeepPlantSpot& stand = MakeStand();
    Item_Plant& plant = MakePlant({900, -100, 0});
    StepOnce();
    stand.AddChildPlant(&plant, false);
    JournalStand(stand);
    plant.objectEvents.OnDragStart.Raise(plant);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove:1"}));
    EXPECT_EQ(stand.ChildPlant(), nullptr);

    // Placing without animation raises add and organize at once, so the journal is cleared after
    // it to leave the removal alone in the list.
    stand.AddChildPlant(&plant, false);
    journal.clear();
    plant.Remove();
    EXPECT_EQ(journal, (std::vector<std::string>{"remove:0"}));
}

// ---- the starter plant ----

TEST_F(KeepPlantSpotTest, StarterPlantOutsideTheAreaOrAlreadyHeldIsLeftAlone) {
    game::Area& kitchen = AreaOf(game::AreaId::Kitchen);
    // This plant's parent belongs to the kitchen, not to the area the other plants of these tests
    // are made in, and that alone must rule it out as a starter.
    Item_Plant& away = Allowed(MakeDraggable<Item_Plant>(*kitchen.DraggableObjectParent(), {}, "Away"));
    KeepPlantSpot& first = MakeStand([&](KeepPlantSpot& s) {
        s.starterPlant = &away;
        // Recycling is switched on so that the missing record below means something: the plant was
        // turned down before anything was recorded for its return.
        s.recycleStarterItem = true;
    });
    Item_Plant& held = MakePlant({2000, -100, 0});
    KeepPlantSpot& other = MakeStand({}, {2000, -150, 0});
    StepOnce();
    other.AddChildPlant(&held, false);
    // The second stand names a plant that the other stand already keeps. The stand that has it
    // must win, so both sides are checked at the end.
    KeepPlantSpot& second = MakeStand([&](KeepPlantSpot& s) { s.starterPlant = &held; }, {1400, -150, 0});
    StepOnce(3);
    EXPECT_EQ(first.ChildPlant(), nullptr);
    EXPECT_EQ(first.RecyclePlantData(), nullptr) << "not recorded";
    EXPECT_NE(away.GetDraggableMode(), DraggableMode::Lock) << "not locked";
    EXPECT_EQ(second.ChildPlant(), nullptr);
    EXPECT_EQ(held.KeepPlantSpotParent(), &other);
}

TEST_F(KeepPlantSpotTest, TwoAddsBeforeSetUpKeepTheSecondAsStarterAndPushTheFirstOut) {
    // Made inactive, so both adds below arrive before set-up. They cannot place a plant yet; the
    // later one replaces the earlier as starter.
    KeepPlantSpot& stand = MakeSpotOf<KeepPlantSpot>(kAt, {}, false);
    Item_Plant& a = MakePlant({950, -100, 0});
    Item_Plant& b = MakePlant({1050, -100, 0});
    stand.AddChildPlant(&a, true);
    stand.AddChildPlant(&b, true);
    EXPECT_EQ(stand.StarterPlant(), &b);
    stand.GetSceneObject().SetActive(true);
    StepOnce(2);
    EXPECT_TRUE(Kept(stand, b));
    EXPECT_EQ(a.KeepPlantSpotParent(), nullptr) << "the first was handed to the push-out, not kept";
}

// Removal at 0: hidden one fixed step later, the recycle event one second after that, back on
// the stand 3 s after the event.
class RecycleTest : public KeepPlantSpotTest {
public:
    // A plain pointer serves where the starter is hidden and comes back. Tests in which it goes to
    // its pool watch it through engine::Ref instead.
    Item_Plant* starter = nullptr;
    KeepPlantSpot* stand = nullptr;
    // World position of the starter while kept, read after set-up, against which a returned plant
    // is compared.
    Vector3 home;

    void Set(bool recycle) {
        starter = &MakePlant({1000, -100, 0});
        stand = &MakeStand([&](KeepPlantSpot& s) {
            s.starterPlant = starter;
            s.recycleStarterItem = recycle;
            // Set whether or not recycling is on, so the two settings differ in that one flag.
            s.recycleDelay = 3;
        });
        StepOnce(2);
        // A failed ASSERT in this helper ends the helper but not the calling test, which would
        // then run on with a stand that is not set up as expected.
        ASSERT_TRUE(Kept(*stand, *starter));
        home = WorldOf(*starter);
    }
    // Hidden one fixed step after the removal, its recycle event a second later, back 3 s after
    // that (each delayed call ends on a frame).
    float UntilBack() const { return Step() + 1 + 3; }
    // Gone for good or hidden.
    bool Away(const engine::Ref<Item_Plant>& plant) const {
        // The empty reference has to be tested first, because the second half goes through it.
        return !plant || !plant->GetSceneObject().ActiveSelf();
    }
};

TEST_F(RecycleTest, UsedUpStarterComesBackThreeSecondsAfterItsRecycleEventWhereItStood) {
    Set(true);
    starter->GetTransform().SetPosition({1200, -100, 0});  // taken off and put beside the stand
    stand->RemoveChildPlant(false);
    // The record is local to the stand's child parent, so it is turned into world space before
    // comparing. It must give x 1000, not the 1200 the plant was just moved to.
    const Vector3 recorded = stand->GetChildParent()->TransformPoint(stand->RecyclePlantData()->recyclePosition);
    JournalStand(*stand);
    starter->Remove();
    // Stops 0.1 s short of the due time, and the next run ends 0.1 s past it, so the return is
    // pinned down to that window.
    RunFor(UntilBack() - 0.1f);
    EXPECT_FALSE(starter->GetSceneObject().ActiveSelf()) << "still away";
    EXPECT_EQ(stand->ChildPlant(), nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(starter->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Kept(*stand, *starter));
    EXPECT_EQ(journal, (std::vector<std::string>{"add:1"})) << "an animated placing";
    RunFor(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"add:1", "organize:1"}));
    EXPECT_NEAR(WorldOf(*starter).x, home.x, 0.01f);
    EXPECT_NEAR(recorded.x, 1000, 0.01f) << "recorded at set-up, where it stood then";

    // Every removal brings it back.
    journal.clear();
    starter->Remove();
    // The 0.7 s is the same 0.1 s margin plus the 0.6 s allowed above for the animated move.
    RunFor(UntilBack() + 0.7f);
    EXPECT_TRUE(Kept(*stand, *starter));
}

TEST_F(RecycleTest, ItGrowsBackFromNothingAndIsPlacedWithoutAnimationOnALockedStand) {
    Set(true);
    stand->SwitchControlSpotMode(game::ControlSpotMode::Lock);
    JournalStand(*stand);
    starter->Remove();
    // No time is added for a move: on a locked stand the add and the completion come together,
    // both without animation.
    RunFor(UntilBack() + 0.1f);
    ASSERT_TRUE(starter->GetSceneObject().ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"remove:0", "add:0", "organize:0"}));
    EXPECT_EQ(starter->GetDraggableMode(), DraggableMode::Lock);
}

TEST_F(RecycleTest, WithoutRecyclingAUsedUpStarterStaysAway) {
    Set(false);
    const engine::Ref<Item_Plant> plant(*starter);
    starter->Remove();
    // Runs a full second past the moment a recycled starter would have been back.
    RunFor(UntilBack() + 1);
    EXPECT_EQ(stand->ChildPlant(), nullptr);
    EXPECT_TRUE(Away(plant)) << "back to its pool";
}

TEST_F(RecycleTest, DraggedOffTheStarterStaysWhereItIsPut) {
    Set(true);
    starter->objectEvents.OnDragStart.Raise(*starter);
    starter->GetTransform().SetPosition({1600, -100, 0});
    // Six seconds is longer than the whole way back of about four, so a return started by the drag
    // would have shown by now. Being used up starts the return; being dragged off does not.
    RunFor(6);
    EXPECT_EQ(stand->ChildPlant(), nullptr);
    EXPECT_NEAR(WorldOf(*starter).x, 1600, 0.01f);
}

TEST_F(RecycleTest, ReturningStarterWaitsForThePlayersPlantAndComesTheMomentItLeaves) {
    Set(true);
    starter->Remove();
    // Gives the removed starter time to be hidden before the player's plant takes the empty stand.
    RunFor(0.1f);
    Item_Plant& mine = MakePlant({950, -100, 0});
    stand->AddChildPlant(&mine, false);
    RunFor(UntilBack() + 0.1f);
    EXPECT_EQ(stand->WaitingRecyclePlant(), starter);
    EXPECT_FALSE(starter->GetSceneObject().ActiveSelf()) << "waits hidden";
    JournalStand(*stand);
    RunFor(2);
    EXPECT_TRUE(journal.empty()) << "no further delay runs out";
    mine.objectEvents.OnDragStart.Raise(mine);
    // Both entries must be there without any frame in between: the leaving itself brings the
    // waiting starter back.
    EXPECT_EQ(journal, (std::vector<std::string>{"remove:1", "add:1"})) << "the leaving is told first";
    EXPECT_TRUE(Kept(*stand, *starter));
    EXPECT_EQ(stand->WaitingRecyclePlant(), nullptr);
}

TEST_F(RecycleTest, PlantedStarterGoesBackToItsPoolAndNeverReturns) {
    Set(true);
    const engine::Ref<Item_Plant> plant(*starter);
    stand->RemoveChildPlant(false);
    // The steps match the test of the used up starter except that the plant is planted instead of
    // removed, so the difference in outcome comes from this call.
    starter->Plant(nullptr);
    RunFor(UntilBack() + 1);
    EXPECT_EQ(stand->ChildPlant(), nullptr);
    EXPECT_TRUE(Away(plant)) << "back to its pool";
}

TEST_F(RecycleTest, DestroyedStandDropsItsPendingReturn) {
    Set(true);
    starter->Remove();
    // Ends 0.1 s after the recycle event, which leaves about 2.9 s of the delay to run. The stand
    // is destroyed inside that wait, and the 4 s that follow go past its end.
    RunFor(Step() + 1.1f);
    engine::Destroy(stand->GetSceneObject());
    RunFor(4);
    EXPECT_FALSE(starter->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(starter->itemEvents.HasOnRecycle()) << "no longer listened to";
}

}  // namespace
