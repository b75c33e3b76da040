// The ride-on toy: its seat follows the toy's touch and mode, its riders get off when the toy
// goes into a dock box or is removed, go into the dock by the carrier rules when the toy is
// collected with its carrier, and a rider seated on the idle toy can play it.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>

#include "characters/animal/AnimalKinds.h"
#include "characters/human/HumanFixture.h"
#include "engine/audio/AudioClip.h"
#include "items/Item_RideOnToy.h"
#include "spots/SitSpot.h"
#include "support/SpotParts.h"
#include "world/World.h"

namespace {

using engine::SceneObject;
using game::ControlSpotMode;
using game::Item_RideOnToy;
using game::SitSpot;

// Builds on the human fixture with a recording dock, a horse whose seat is a real sit spot, and
// two kinds of rider. Each maker steps the engine once before it hands its object back, so a test
// works on objects that have already been through a frame.
class RideOnToyTest : public humantest::HumanTest {
public:
    game::RecordingDock* dock = nullptr;
    void Build() override {
        HumanTest::Build();
        dock = &AddDock();
    }
    void SetUp() override {
        HumanTest::SetUp();
        engine::AudioClip::Register("Tick", 0.1f);
    }

    // A rocking horse lying free at 1000 whose seat is a sit spot inside it; its one effect plays
    // "Tick".
    Item_RideOnToy& MakeHorse(bool playOnWasRide = true) {
        // The callback fills the toy in before that first step. The seat is a child object of the
        // toy and the toy only points at it through sitSpot, so both have to be set up here.
        Item_RideOnToy& toy =
            MakeItem<Item_RideOnToy>({.position = {1000, 0, 0}, .gravityScale = 0}, [&](Item_RideOnToy& t) {
                t.GetSceneObject().SetName("Horse");
                SceneObject& seat = Child("Seat", t.GetSceneObject());
                SitSpot& spot = seat.AddComponent<SitSpot>();
                spottest::BuildSpotParts(seat, spot);
                t.sitSpot = &spot;
                t.playOnWasRide = playOnWasRide;
                t.toyEffectCooldown = 0;
                // One sound action makes a play countable: Ticks() finds it in the mixer's record.
                // Tests that need another effect replace this whole list.
                Item_RideOnToy::ActionData tick;
                tick.type = Item_RideOnToy::ActionType::PlayShotSound;
                tick.soundReference = {"Tick"};
                t.toyEffectData.actions = {tick};
            });
        StepOnce();
        return toy;
    }
    static SitSpot& Seat(Item_RideOnToy& t) { return *t.sitSpot.Get(); }
    // Riders start 300 units from the horse, this one to the left and the pet to the right, with
    // gravity off. They sit only when a test puts them on the seat.
    game::Human& Rider(const char* name = "Rider") {
        game::Human& h = MakeHuman({.position = {700, 0, 0}, .gravityScale = 0});
        h.GetSceneObject().SetName(name);
        StepOnce();
        return h;
    }
    game::Animal& Pet(const char* name = "Pet") {
        game::Animal& a = MakeAnimal<game::Animal_Cat>({.position = {1300, 0, 0}, .gravityScale = 0});
        a.GetSceneObject().SetName(name);
        StepOnce();
        return a;
    }
    // Looks for the name with its parentheses in the recorded call texts, whichever call it was.
    // The parentheses make the match exact: "(Rider1)" is not found in "(Rider10)".
    bool Docked(const std::string& name) const {
        for (const std::string& c : dock->calls)
            if (c.find("(" + name + ")") != std::string::npos) return true;
        return false;
    }
    // Counts since the mixer's record was last cleared, so a test clears it just before the moment
    // it measures.
    int Ticks() { return Mixer().Count(engine::AudioRecord::Kind::OneShot, "Tick"); }
};

// Touch turns a Normal seat into Collect, but Lock wins over touch. A toy that is a child or fixed
// keeps its seat Normal.
TEST_F(RideOnToyTest, TheSeatFollowsTheToysTouchAndMode) {
    struct Row {
        const char* name;
        // The comma runs the assignment first, so the mode call already sees the touch.
        std::function<void(Item_RideOnToy&)> to;
        ControlSpotMode seat;
    };
    const Row rows[] = {
        {"free", [](Item_RideOnToy& t) { t.NormalMode(); }, ControlSpotMode::Normal},
        {"touched", [](Item_RideOnToy& t) { t.isTouching = true, t.NormalMode(); }, ControlSpotMode::Collect},
        {"touched and locked", [](Item_RideOnToy& t) { t.isTouching = true, t.LockMode(); },
         ControlSpotMode::Lock},
        {"in the dock", [](Item_RideOnToy& t) { t.CollectMode(); }, ControlSpotMode::Collect},
        {"locked", [](Item_RideOnToy& t) { t.LockMode(); }, ControlSpotMode::Lock},
        {"a child", [](Item_RideOnToy& t) { t.ChildMode(); }, ControlSpotMode::Normal},
        {"fixed", [](Item_RideOnToy& t) { t.FixedMode(); }, ControlSpotMode::Normal},
    };
    Item_RideOnToy& toy = MakeHorse();
    for (const Row& r : rows) {
        // All rows share one toy, and the touched rows leave the flag set. Without this reset the
        // later rows would be tested as touched too.
        toy.isTouching = false;
        r.to(toy);
        EXPECT_EQ(Seat(toy).GetControlSpotMode(), r.seat) << r.name;
    }
    toy.isTouching = false;
    toy.NormalMode();

    // Held, the seat takes nobody: its detector is off, so a drop on it finds no seat.
    engine::Collider2D& detector = *Seat(toy).detector->detectorCollider.Get();
    toy.isTouching = true;
    // Setting the flag alone calls nothing on the toy. Here no mode call follows to pass the touch
    // on, so the seat is refreshed by hand.
    toy.RefreshChildMode();
    EXPECT_FALSE(detector.IsEnabled());
    toy.isTouching = false;
    toy.RefreshChildMode();
    EXPECT_TRUE(detector.IsEnabled());
}

// Four runs: each way off the toy with each kind of rider. The toy is made with playOnWasRide off,
// so that sitting down does not set off its effect.
TEST_F(RideOnToyTest, RidersGetOffWhenTheToyGoesIntoABoxOrIsRemoved) {
    for (bool removal : {false, true})
        for (bool human : {true, false}) {
            SCOPED_TRACE(std::string(removal ? "removed, " : "into a dock box, ") +
                         (human ? "human" : "animal"));
            Item_RideOnToy& toy = MakeHorse(false);
            // Taken while the toy exists: it turns empty once the object is destroyed, which the
            // clean-up below relies on to avoid destroying it twice.
            const engine::Ref<SceneObject> toyObject(toy.GetSceneObject());
            game::DraggableObject* rider = nullptr;
            if (human) {
                game::Human& h = Rider();
                Seat(toy).AddChildHuman(&h, false);
                // Stops the test if nobody sat down. Otherwise the empty-seat checks below would
                // pass for a rider that was never seated.
                ASSERT_EQ(Seat(toy).ChildHuman(), &h);
                rider = &h;
            } else {
                game::Animal& a = Pet();
                Seat(toy).AddChildAnimal(&a, false);
                ASSERT_EQ(Seat(toy).ChildAnimal(), &a);
                rider = &a;
            }
            if (removal)
                toy.Remove();
            else
                toy.CollectState(false);
            // Checked with no step in between: the seat must be empty as soon as the call returns,
            // and the toy can still be read.
            EXPECT_EQ(Seat(toy).ChildHuman(), nullptr);
            EXPECT_EQ(Seat(toy).ChildAnimal(), nullptr);
            EXPECT_EQ(rider->GetTransform().GetParent(), &Objects()) << "back in the area";
            // The rider is back in the area at once but becomes Normal only after landing, so time
            // has to pass before its mode is checked.
            eng.Advance(1.5f);
            EXPECT_EQ(rider->GetDraggableMode(), game::DraggableMode::Normal) << "free once it has landed";
            engine::Destroy(rider->GetSceneObject());
            if (toyObject) engine::Destroy(*toyObject.Get());
            StepOnce();
        }
}

// The destroy action names no target, and it is the toy itself that goes. The rider must be out of
// the toy's hierarchy before that, or it would be destroyed as its child.
TEST_F(RideOnToyTest, AToyThatDestroysItselfLetsItsRiderOffFirst) {
    Item_RideOnToy& toy = MakeHorse(false);
    Item_RideOnToy::ActionData destroy;
    destroy.type = Item_RideOnToy::ActionType::DestroyObject;
    toy.toyEffectData.actions = {destroy};
    game::Human& h = Rider();
    Seat(toy).AddChildHuman(&h, false);
    ASSERT_EQ(Seat(toy).ChildHuman(), &h);
    // Both handles are made before the click, since afterwards the plain references may point at
    // destroyed objects.
    const engine::Ref<SceneObject> toyObject(toy.GetSceneObject());
    const engine::Ref<SceneObject> rider(h.GetSceneObject());
    toy.ClickHook();
    StepOnce(3);
    EXPECT_FALSE(toyObject);
    // An assert, because the next line uses h, which would dangle if the rider were gone.
    ASSERT_TRUE(rider) << "the rider is not destroyed with the toy";
    EXPECT_EQ(h.GetTransform().GetParent(), &Objects());
}

// A character as the Custom target of a destroy lets go as an item does: the seat, the world's
// registry and the area's list keep no entry for it.
TEST_F(RideOnToyTest, ARiderDestroyedByTheToyLeavesTheSeatTheRegistryAndTheAreaFirst) {
    Item_RideOnToy& toy = MakeHorse(false);
    game::Human& h = Rider();
    // The id is set before registering, and the registry is searched for this same id at the end.
    h.data.humanCharacterId = 1;
    game::World::Authentication(&h);
    AreaOf(game::AreaId::FrontManor).AddHuman(&h);
    Seat(toy).AddChildHuman(&h, false);
    ASSERT_EQ(Seat(toy).ChildHuman(), &h);
    ASSERT_TRUE(game::World::IsAuthentication(&h));
    Item_RideOnToy::ActionData destroy;
    destroy.type = Item_RideOnToy::ActionType::DestroyObject;
    // Custom with an object reference aims the destroy at the rider instead of the toy.
    destroy.targetType = game::ActionTargetType::Custom;
    destroy.objectReference = &h.GetSceneObject();
    toy.toyEffectData.actions = {destroy};
    const engine::Ref<SceneObject> rider(h.GetSceneObject());
    toy.ClickHook();
    StepOnce(3);
    EXPECT_FALSE(rider);
    EXPECT_EQ(Seat(toy).childHuman.Get(), nullptr);
    const auto& listed = AreaOf(game::AreaId::FrontManor).ChildHumans();
    // A reference to a destroyed object tests false, so an entry left behind would show up here as
    // an empty one.
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const auto& r) { return !r; }))
        << "the area keeps no entry";
    const auto& registry = world->authenticationData.HumanCharacters;
    EXPECT_TRUE(std::none_of(registry.begin(), registry.end(),
                             [](const auto& e) { return e.HumanCharacterId == 1; }))
        << "the world keeps no registration";
}

// With onlySpecialItems a rider is docked only if registered, and for an animal this holds even
// when allowCollect is false, as in the last row. Without it a human is docked, and an animal only
// if it allows collecting.
TEST_F(RideOnToyTest, CollectedWithItsCarrierTheRidersFollowTheDockRules) {
    struct Row {
        bool human;
        bool onlySpecialItems;
        bool registered;
        bool allowsCollect;
        bool docked;
    };
    // Columns are human, onlySpecialItems, registered, allowsCollect, docked. The fourth is used
    // for animals only.
    const Row rows[] = {
        {true, false, false, true, true},    {true, true, false, true, false},
        {true, true, true, true, true},      {false, false, false, true, true},
        {false, false, false, false, false}, {false, true, false, true, false},
        {false, true, true, false, true},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(n);
        Item_RideOnToy& toy = MakeHorse(false);
        const std::string name = "Rider" + std::to_string(n);
        // Raised after the name is built and before the id is given, so the first row has the name
        // "Rider0" and would register under id 1.
        n++;
        game::DraggableObject* rider = nullptr;
        if (r.human) {
            game::Human& h = Rider(name.c_str());
            if (r.registered) {
                h.data.humanCharacterId = n;
                game::World::Authentication(&h);
            }
            Seat(toy).AddChildHuman(&h, false);
            rider = &h;
        } else {
            game::Animal& a = Pet(name.c_str());
            a.allowCollect = r.allowsCollect;
            if (r.registered) {
                a.data.animalCharacterId = n;
                game::World::Authentication(&a);
            }
            Seat(toy).AddChildAnimal(&a, false);
            rider = &a;
        }
        // Drops what the set-up may have recorded, so that Docked() sees only calls made by the
        // collecting.
        dock->calls.clear();
        toy.CollectChildObject(r.onlySpecialItems, false);
        EXPECT_EQ(Docked(name), r.docked);
        for (SceneObject* o : {&rider->GetSceneObject(), &toy.GetSceneObject()}) engine::Destroy(*o);
        StepOnce();
    }
}

TEST_F(RideOnToyTest, ARiderSeatedOnTheIdleToyPlaysIt) {
    struct Case {
        const char* name;
        bool playOnWasRide;
        bool kept;
        int plays;
    };
    const Case cases[] = {
        {"idle, playOnWasRide", true, false, 1},
        {"kept on a keep spot", true, true, 0},
        {"without playOnWasRide", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item_RideOnToy& toy = MakeHorse(c.playOnWasRide);
        // The toy is put in its kept state before the rider sits, because the state at the moment
        // of seating is what this case tests.
        if (c.kept) toy.KeepState(false);
        game::Human& h = Rider();
        // Cleared after the set-up and before the seating, so the count covers the seating alone.
        // An exact count also catches an effect that plays twice.
        Mixer().Clear();
        Seat(toy).AddChildHuman(&h, false);
        StepOnce(2);
        EXPECT_EQ(Ticks(), c.plays);
        for (SceneObject* o : {&h.GetSceneObject(), &toy.GetSceneObject()}) engine::Destroy(*o);
        StepOnce();
    }
}

}  // namespace
