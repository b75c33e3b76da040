// The box, the science tube stand and the life ring: their spots follow the carrier's mode, what
// they hold goes into the dock with them or passes the collection on, and what becomes of it when
// the carrier is removed or put into the dock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DockFixture.h"
#include "SampleItemRun.h"
#include "characters/human/HumanFixture.h"
#include "items/Item_Box.h"
#include "items/Item_Chest.h"
#include "items/Item_LifeRing.h"
#include "items/Item_ScienceTubeStand.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "support/SpotParts.h"
#include "world/World.h"

namespace {

using engine::SceneObject;
using game::ControlSpot;
using game::ControlSpotMode;
using game::DraggableMode;
using game::Item;

class CarrierTest : public itemtest::DockTest {
public:

    // A spot of kind T on a child of the carrier, ready when the carrier wakes.
    template <class T>
    static T& CarriedSpot(game::DraggableObject& carrier, const char* name, float x = 0) {
        SceneObject& o = Child(name, carrier.GetSceneObject());
        o.GetTransform().SetLocalPosition({x, 0, 0});
        T& spot = o.AddComponent<T>();
        spottest::BuildSpotParts(o, spot);
        if constexpr (std::is_base_of_v<game::ItemListSpot, T>) spot.maxChildItem = 3;
        return spot;
    }

    game::Item_Box& MakeBox() {
        auto& box =
            MakeItem<game::Item_Box>({.position = {1000, 0, 0}, .gravityScale = 0}, [](game::Item_Box& b) {
                b.allowStackParent = true;
                b.keepSpot = &CarriedSpot<game::KeepSpot>(b, "KeepSpot");
            });
        StepOnce();
        return box;
    }
    game::Item_ScienceTubeStand& MakeStand() {
        auto& stand = MakeItem<game::Item_ScienceTubeStand>(
            {.position = {1400, 0, 0}, .gravityScale = 0}, [](game::Item_ScienceTubeStand& s) {
                s.allowStackParent = true;
                s.centerHangSpot = &CarriedSpot<game::HangSpot>(s, "Center");
                s.leftHangSpot = &CarriedSpot<game::HangSpot>(s, "Left", -40);
                s.rightHangSpot = &CarriedSpot<game::HangSpot>(s, "Right", 40);
            });
        StepOnce();
        return stand;
    }
    game::Item_LifeRing& MakeRing(float x = 1800) {
        auto& ring = MakeItem<game::Item_LifeRing>(
            {.position = {x, 0, 0}, .gravityScale = 0},
            [](game::Item_LifeRing& r) { r.sitSpot = &CarriedSpot<game::SitSpot>(r, "Seat"); });
        StepOnce();
        return ring;
    }
    // A small item that any of the carriers' spots takes.
    Item& MakeThing(const std::string& name, engine::Vector3 at = {600, 0, 0}) {
        Item& item = MakeItem({.position = at, .gravityScale = 0}, [](Item& i) {
            i.objectSize = {40, 40, 10};
            i.allowKeep = i.allowHang = i.allowStackChild = true;
        });
        item.GetSceneObject().SetName(name);
        StepOnce();
        return item;
    }
    static void Register(Item& item, int specialId) {
        item.data.specialItemId = specialId;
        game::World::Authentication(&item);
    }
    static std::vector<ControlSpot*> SpotsOf(game::Item_ScienceTubeStand& s) {
        return {s.centerHangSpot.Get(), s.leftHangSpot.Get(), s.rightHangSpot.Get()};
    }
};

// Every carrier's spots follow the carrier: held, they take nothing (locked with a locked
// carrier); at rest Collect and Lock pass on and the other modes leave them open. What the spots
// hold follows them.
TEST_F(CarrierTest, EverySpotOfEveryCarrierFollowsItsTouchAndMode) {
    auto& box = MakeBox();
    auto& stand = MakeStand();
    auto& ring = MakeRing();
    Item& kept = MakeThing("Kept");
    box.keepSpot->AddChildItem(&kept, false);
    ASSERT_EQ(kept.ItemStackParent(), nullptr);
    ASSERT_EQ(box.keepSpot->IndexOfChildItem(&kept), 0);

    struct Row {
        bool touched;
        void (game::DraggableObject::*mode)();
        ControlSpotMode spots;
        DraggableMode keptMode;
    };
    using D = game::DraggableObject;
    const Row rows[] = {
        {false, &D::LockMode, ControlSpotMode::Lock, DraggableMode::Lock},
        {false, &D::CollectMode, ControlSpotMode::Collect, DraggableMode::Collect},
        {false, &D::NormalMode, ControlSpotMode::Normal, DraggableMode::Child},
        {false, &D::ChildMode, ControlSpotMode::Normal, DraggableMode::Child},
        {false, &D::FixedMode, ControlSpotMode::Normal, DraggableMode::Child},
        {true, &D::NormalMode, ControlSpotMode::Collect, DraggableMode::Collect},
        {true, &D::ChildMode, ControlSpotMode::Collect, DraggableMode::Collect},
        {true, &D::LockMode, ControlSpotMode::Lock, DraggableMode::Lock},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.touched ? "touched, " : "at rest, ") + "row " + std::to_string(&r - rows));
        std::vector<std::pair<Item*, std::vector<ControlSpot*>>> carriers = {
            {&box, {box.keepSpot.Get()}}, {&stand, SpotsOf(stand)}, {&ring, {ring.sitSpot.Get()}}};
        for (auto& [carrier, spots] : carriers) {
            carrier->isTouching = r.touched;
            (carrier->*r.mode)();
            for (ControlSpot* spot : spots)
                EXPECT_EQ(spot->GetControlSpotMode(), r.spots) << carrier->TypeName();
            carrier->isTouching = false;
        }
        EXPECT_EQ(kept.GetDraggableMode(), r.keptMode);
    }
}

// A press on the box, held until it becomes a drag, closes its spot to newcomers; the release
// opens it again.
TEST_F(CarrierTest, ABoxBeingDraggedTakesNothingNew) {
    auto& box = MakeBox();
    Script().Press(Now() + Step() / 2, 1, ScreenOf(box.GetTransform().GetPosition()));
    RunFor(0.4f);
    ASSERT_TRUE(box.IsDragging());
    EXPECT_EQ(box.keepSpot->GetControlSpotMode(), ControlSpotMode::Collect);
    Script().Release(Now() + Step() / 2, 1);
    StepOnce(2);
    EXPECT_EQ(box.keepSpot->GetControlSpotMode(), ControlSpotMode::Normal);
}

// Nothing is stacked on a box or a stand, even when its template allows it: the item falls.
TEST_F(CarrierTest, NothingIsStackedOnABoxOrAStand) {
    auto& box = MakeBox();
    auto& stand = MakeStand();
    EXPECT_TRUE(box.IsBoxInitialised());
    EXPECT_TRUE(stand.IsStandInitialised());
    for (Item* carrier : std::vector<Item*>{&box, &stand}) {
        Item& cup = MakeThing(std::string("Cup") + std::string(carrier->TypeName()));
        carrier->AddItemToStack(&cup, false);
        EXPECT_FALSE(carrier->IsStackParent()) << carrier->TypeName();
        EXPECT_EQ(cup.ItemStackParent(), nullptr) << carrier->TypeName();
        EXPECT_EQ(cup.CurrentState(), game::ItemState::Idle) << carrier->TypeName();
    }
}

// Removing a box or a stand removes what it holds, every spot's items; removing a life ring lets
// its riders off onto the ground instead.
TEST_F(CarrierTest, RemovalTakesTheHeldItemsButLetsTheRidersOff) {
    auto& box = MakeBox();
    auto& stand = MakeStand();
    auto& ring = MakeRing();
    std::vector<Item*> held;
    for (int i = 0; i < 2; i++) {
        held.push_back(&MakeThing("BoxThing" + std::to_string(i)));
        box.keepSpot->AddChildItem(held.back(), false);
    }
    for (ControlSpot* spot : SpotsOf(stand)) {
        held.push_back(&MakeThing("Tube" + std::to_string(held.size())));
        static_cast<game::HangSpot*>(spot)->AddChildItem(held.back(), false);
        ASSERT_EQ(held.back()->CurrentState(), game::ItemState::Hang);
    }
    // A seat takes one rider: the human rides one ring, the animal another.
    auto& petRing = MakeRing(2200);
    game::Human& rider = MakeHuman({.position = {1700, 0, 0}, .gravityScale = 0});
    game::Animal& pet = MakeAnimal({.position = {2100, 0, 0}, .gravityScale = 0});
    StepOnce();
    ring.sitSpot->AddChildHuman(&rider, false);
    petRing.sitSpot->AddChildAnimal(&pet, false);
    ASSERT_EQ(ring.sitSpot->ChildHuman(), &rider);
    ASSERT_EQ(petRing.sitSpot->ChildAnimal(), &pet);

    box.Remove();
    stand.Remove();
    ring.Remove();
    petRing.Remove();
    for (Item* item : held) EXPECT_TRUE(item->IsRemoving()) << item->GetSceneObject().GetName();
    EXPECT_EQ(ring.sitSpot->ChildHuman(), nullptr);
    EXPECT_EQ(petRing.sitSpot->ChildAnimal(), nullptr);
    EXPECT_FALSE(pet.IsRemoving());
    EXPECT_EQ(rider.GetTransform().GetParent(), &Objects()) << "back in the area, not on the ring";
    RunFor(1.5f);
    EXPECT_EQ(rider.GetDraggableMode(), DraggableMode::Normal) << "landed after their fall";
    EXPECT_EQ(pet.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_TRUE(rider.GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(pet.GetSceneObject().ActiveInHierarchy());
}

// A life ring put into the dock lets its riders off first: they stay in the world.
TEST_F(CarrierTest, ALifeRingPutIntoTheDockDropsItsRidersFirst) {
    auto& ring = MakeRing();
    auto& petRing = MakeRing(2200);
    game::Human& rider = MakeHuman({.position = {1700, 0, 0}, .gravityScale = 0});
    game::Animal& pet = MakeAnimal({.position = {2100, 0, 0}, .gravityScale = 0});
    rider.GetSceneObject().SetName("Rider");
    pet.GetSceneObject().SetName("Pet");
    StepOnce();
    ring.sitSpot->AddChildHuman(&rider, false);
    petRing.sitSpot->AddChildAnimal(&pet, false);
    ASSERT_EQ(petRing.sitSpot->ChildAnimal(), &pet);
    dock->AddItemAtIndex(&ring, 0, false);
    dock->AddItemAtIndex(&petRing, 0, false);
    EXPECT_EQ(ring.CurrentState(), game::ItemState::Collect);
    EXPECT_EQ(ring.sitSpot->ChildHuman(), nullptr);
    EXPECT_EQ(petRing.sitSpot->ChildAnimal(), nullptr);
    EXPECT_FALSE(Docked("Rider"));
    EXPECT_FALSE(Docked("Pet"));
    EXPECT_EQ(rider.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(pet.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(rider.GetTransform().GetParent(), &Objects());
}

// Collected with onlySpecialItems, a box moves only the registered special items into the dock
// and asks the others to collect their own registered children; without it, every item that
// allows collection goes too.
TEST_F(CarrierTest, CollectingABoxWithOnlySpecialItemsTakesOnlyTheRegistered) {
    struct Case {
        bool onlySpecialItems;
        std::vector<std::string> docked, kept;
    };
    const Case cases[] = {
        {true, {"Special", "SpecialOnTop"}, {"Allowed", "Plate"}},
        {false, {"Special", "SpecialOnTop", "Allowed"}, {"Plate"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onlySpecialItems ? "only special items" : "everything allowed");
        auto& box = MakeBox();
        const std::string suffix = std::to_string(n++);
        Item& allowed = MakeThing("Allowed" + suffix);
        allowed.allowCollect = true;
        Item& special = MakeThing("Special" + suffix);
        Register(special, 10 + n);
        Item& plate = MakeThing("Plate" + suffix);
        plate.allowStackParent = true;
        for (Item* i : {&allowed, &special, &plate}) box.keepSpot->AddChildItem(i, false);
        ASSERT_EQ(box.keepSpot->ChildItems().size(), 3u);
        Item& onTop = MakeThing("SpecialOnTop" + suffix);
        Register(onTop, 20 + n);
        plate.AddItemToStack(&onTop, false);
        ASSERT_EQ(onTop.ItemStackParent(), &plate);

        box.CollectChildObject(c.onlySpecialItems, false);
        for (const std::string& name : c.docked) EXPECT_TRUE(Docked(name + suffix)) << name;
        for (const std::string& name : c.kept) {
            EXPECT_FALSE(Docked(name + suffix)) << name;
        }
        EXPECT_GE(box.keepSpot->IndexOfChildItem(&plate), 0) << "the plate stays in the box";
    }
}

// The stand collects centre, then left, then right: the dock's index 0 ends with the right one.
TEST_F(CarrierTest, AStandCollectsCentreLeftRightInThatOrder) {
    auto& stand = MakeStand();
    const char* names[] = {"CentreTube", "LeftTube", "RightTube"};
    int i = 0;
    for (ControlSpot* spot : SpotsOf(stand)) {
        Item& tube = MakeThing(names[i++]);
        tube.allowCollect = true;
        static_cast<game::HangSpot*>(spot)->AddChildItem(&tube, false);
    }
    stand.CollectChildObject(false, false);
    const std::vector<std::string> expected = {"AddItemAtIndex(CentreTube)", "AddItemAtIndex(LeftTube)",
                                               "AddItemAtIndex(RightTube)"};
    std::vector<std::string> adds;
    for (const std::string& call : dock->calls)
        if (call.starts_with("AddItemAtIndex")) adds.push_back(call);
    EXPECT_EQ(adds, expected);
    ASSERT_EQ(dock->items.size(), 3u);
    EXPECT_EQ(dock->items.front()->GetSceneObject().GetName(), "RightTube");
}

// A dock that notes, for each object it is asked to take, whether it was to go into a cache
// box and whether it was to be shown with animation.
class BoxNotingDock : public game::RecordingDock {
public:
    std::vector<std::string> boxes;
    using RecordingDock::AddAnimalAtIndex;
    using RecordingDock::AddItemAtIndex;
    void AddItemAtIndex(Item* item, int index, bool cacheMode, bool animate) override {
        Note(*item, cacheMode, animate);
        RecordingDock::AddItemAtIndex(item, index, cacheMode, animate);
    }
    void AddAnimalAtIndex(game::Animal* animal, int index, bool cacheMode, bool animate) override {
        Note(*animal, cacheMode, animate);
        RecordingDock::AddAnimalAtIndex(animal, index, cacheMode, animate);
    }

private:
    void Note(game::DraggableObject& o, bool cacheMode, bool animate) {
        boxes.push_back(o.GetSceneObject().GetName() + (cacheMode ? ": cache box" : ": box") +
                        (animate ? ", animated" : ", still"));
    }
};

// What a human holds and what rides on an animal go into boxes of their own, never cache boxes,
// shown as the collection asks.
TEST_F(CarrierTest, CharactersCollectWhatTheyCarryIntoOrdinaryBoxesAsAsked) {
    SceneObject& dockObject = Child("NotingDock", *root);
    auto& noting = dockObject.AddComponent<BoxNotingDock>();
    noting.dockObject = &Child("Boxes", dockObject);
    gm->screens.play.dockPanel = &noting;
    game::Human& human = MakeHuman({.position = {1700, 0, 0}, .gravityScale = 0});
    Item& cup = MakeThing("Cup");
    cup.allowCollect = true;
    game::Animal& pup = MakeAnimal({.position = {1600, 0, 0}, .gravityScale = 0});
    pup.GetSceneObject().SetName("Pup");
    pup.allowCollect = true;
    game::Animal& horse = MakeAnimal(
        {.position = {2100, 0, 0}, .gravityScale = 0}, true,
        [](game::Animal_Cat& a) { a.controlSpots.sitSpot = &CarriedSpot<game::SitSpot>(a, "Saddle"); });
    game::Animal& rider = MakeAnimal({.position = {2200, 0, 0}, .gravityScale = 0});
    rider.GetSceneObject().SetName("Rider");
    rider.allowCollect = true;
    StepOnce();
    human.carryItems.rightHand = &cup;
    human.carryAnimals.leftHand = &pup;
    horse.controlSpots.sitSpot->AddChildAnimal(&rider, false);
    ASSERT_EQ(horse.controlSpots.sitSpot->ChildAnimal(), &rider);

    human.CollectChildObject(false, false);
    horse.CollectChildObject(false, false);
    EXPECT_EQ(noting.boxes,
              (std::vector<std::string>{"Pup: box, still", "Cup: box, still", "Rider: box, still"}));
}

// The life ring's rider: a human goes into the dock unless only special items are collected and
// it is not registered (then it collects its own), an animal when it allows it as an item does.
TEST_F(CarrierTest, ALifeRingCollectsItsRidersByTheRule) {
    struct Case {
        bool onlySpecialItems;
        bool animalAllowsCollect;
        bool humanDocked, animalDocked;
    };
    const Case cases[] = {
        {false, true, true, true},
        {false, false, true, false},
        {true, true, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        auto& ring = MakeRing();
        auto& petRing = MakeRing(2200);
        game::Human& rider = MakeHuman({.position = {1700, 0, 0}, .gravityScale = 0});
        game::Animal& pet = MakeAnimal({.position = {2100, 0, 0}, .gravityScale = 0});
        const std::string suffix = std::to_string(n++);
        rider.GetSceneObject().SetName("Rider" + suffix);
        pet.GetSceneObject().SetName("Pet" + suffix);
        pet.allowCollect = c.animalAllowsCollect;
        StepOnce();
        ring.sitSpot->AddChildHuman(&rider, false);
        petRing.sitSpot->AddChildAnimal(&pet, false);
        ASSERT_EQ(petRing.sitSpot->ChildAnimal(), &pet);
        ring.CollectChildObject(c.onlySpecialItems, false);
        petRing.CollectChildObject(c.onlySpecialItems, false);
        EXPECT_EQ(Docked("Rider" + suffix), c.humanDocked);
        EXPECT_EQ(Docked("Pet" + suffix), c.animalDocked);
    }
}

// Emptying the box: what it kept falls to the ground below it and is no longer kept.
TEST_F(CarrierTest, EmptyingABoxDropsWhatItKept) {
    auto& box = MakeBox();
    Item& a = MakeThing("A");
    Item& b = MakeThing("B");
    box.keepSpot->AddChildItem(&a, false);
    box.keepSpot->AddChildItem(&b, false);
    box.DropAllItemInBox(false);
    EXPECT_TRUE(box.keepSpot->ChildItems().empty());
    for (Item* item : {&a, &b}) {
        EXPECT_EQ(item->KeepSpotParent(), nullptr);
        EXPECT_EQ(item->CurrentState(), game::ItemState::Idle);
        EXPECT_EQ(item->GetTransform().GetParent(), &Objects());
        EXPECT_FALSE(item->IsRemoving());
    }
}

// The sample world's top deck: the box holds its cup and red pepper, the ring and the stand
// stand empty and open, the chest is locked with its gem hidden until it opens, and nothing of
// them is reported.
TEST(SampleCarriersTest, TheTopDecksCarriersStandReadyWithWhatTheyHold) {
    itemtest::SampleItemRun run;
    engine::LogCapture log;
    using Run = itemtest::SampleItemRun;
    game::Area& deck = run.ShowArea(game::AreaId::TopDeck);
    ASSERT_EQ(deck.areaId, static_cast<int>(game::AreaId::TopDeck));
    auto* box = Run::FindIn<game::Item_Box>(deck, "Box");
    auto* ring = Run::FindIn<game::Item_LifeRing>(deck, "LifeRing");
    auto* stand = Run::FindIn<game::Item_ScienceTubeStand>(deck, "TubeStand");
    auto* chest = Run::FindIn<game::Item_Chest>(deck, "Chest");
    auto* key = Run::FindIn<Item>(deck, "ChestKey");
    ASSERT_TRUE(box && ring && stand && chest && key) << itemtest::Joined(log);

    std::vector<std::string> kept;
    for (const auto& ref : box->keepSpot->ChildItems()) kept.push_back(ref->data.name);
    EXPECT_EQ(kept, (std::vector<std::string>{"Cup", "Red pepper"}));
    EXPECT_EQ(ring->sitSpot->GetControlSpotMode(), ControlSpotMode::Normal);
    EXPECT_EQ(stand->leftHangSpot->GetControlSpotMode(), ControlSpotMode::Normal);
    EXPECT_TRUE(chest->IsChestLocked());
    EXPECT_FALSE(chest->keepSpot->GetSceneObject().ActiveInHierarchy());

    chest->UnlockChest(key, false);
    run.Advance(0.5f);
    ASSERT_TRUE(chest->IsChestOpened());
    ASSERT_EQ(chest->keepSpot->ChildItems().size(), 1u) << "the gem comes into its keep spot";
    EXPECT_EQ(chest->keepSpot->ChildItems().front()->data.name, "Jewel");
    EXPECT_EQ(run.Analytics().EventsNamed("World_OpenChest").size(), 1u);
    for (const char* name : {"Box", "LifeRing", "TubeStand", "Chest", "KeepSpot", "SitSpot", "HangSpot"})
        EXPECT_EQ(log.Count(name), 0) << name << "\n" << itemtest::Joined(log);
}

}  // namespace
