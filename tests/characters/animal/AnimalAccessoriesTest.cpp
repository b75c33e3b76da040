// The animal's accessories and riders.
#include <gtest/gtest.h>

#include "characters/animal/AnimalLifeFixture.h"
#include "engine/core/SceneObject.h"
#include "spots/ClingSpot.h"
#include "spots/SitSpot.h"

namespace {

using animaltest::AnimalLifeTest;
using animaltest::RecordingAnimal;
using game::DraggableMode;

// Accessories here carry their subtype in their special item id.
class AnimalAccessoriesTest : public AnimalLifeTest {
public:
    // The base fixture is set up before the seam is replaced, so this lambda is the one in force
    // when a test body starts. It answers with the special item id for type 12 and with -1 for any
    // other type: a bow gives 5, a loose item of type 1 gives -1.
    void SetUp() override {
        AnimalLifeTest::SetUp();
        game::AnimalSeams::Current().accessorySubtype = [](const game::Item& item) {
            return item.data.typeId == 12 ? item.data.specialItemId : -1;
        };
    }
    // Writes the subtype where the seam from SetUp reads it back, so the item must be of type 12.
    // Each accessory starts at the same point; a test that depends on where the item lies has to
    // move it.
    game::Item& Accessory(int subtype) {
        game::Item& item = LooseItem(12, {1200, 200, 0});
        item.data.specialItemId = subtype;
        return item;
    }
    static constexpr int kHelmet = 0, kHairband = 1, kGlasses = 2, kEarFlower = 3, kBow = 5;
};

// The exclusion is tried in both directions: glasses push the helmet off, then the helmet pushes
// the glasses off. Passing false wears the item without animation, so slot and parent can be
// checked with no time run in between.
TEST_F(AnimalAccessoriesTest, AHelmetAndGlassesExcludeEachOtherAndAHairbandGoesWithGlasses) {
    RecordingAnimal& a = Kitten();
    game::Item& helmet = Accessory(kHelmet);
    game::Item& glasses = Accessory(kGlasses);
    game::Item& hairband = Accessory(kHairband);
    a.AddAccessoryToHead(&helmet, false);
    EXPECT_EQ(a.accessories.head.Get(), &helmet);
    EXPECT_EQ(helmet.GetTransform().GetParent(), &a.points.head->GetTransform());
    a.AddAccessoryToEye(&glasses, false);
    EXPECT_EQ(a.accessories.eye.Get(), &glasses);
    EXPECT_EQ(a.accessories.head.Get(), nullptr);
    // Losing its place to the glasses must also give the helmet its free mode back, not just empty
    // the slot.
    EXPECT_EQ(helmet.draggableMode, DraggableMode::Normal);
    a.AddAccessoryToHead(&helmet, false);
    EXPECT_EQ(a.accessories.eye.Get(), nullptr);
    // The helmet is still on the head here, so the hairband has to replace it before the glasses
    // go on.
    a.AddAccessoryToHead(&hairband, false);
    a.AddAccessoryToEye(&glasses, false);
    EXPECT_EQ(a.accessories.head.Get(), &hairband);
    EXPECT_EQ(a.accessories.eye.Get(), &glasses);
    EXPECT_EQ(hairband.draggableMode, DraggableMode::Child);
}

TEST_F(AnimalAccessoriesTest, WrongKindsAndABurnedAnimalRefuseAndDropTheAccessory) {
    RecordingAnimal& a = Kitten();
    game::Item& flower = Accessory(kEarFlower);
    // An ear flower is an accessory, but not one for the head slot, so the subtype alone causes
    // this refusal.
    a.AddAccessoryToHead(&flower, false);
    EXPECT_EQ(a.accessories.head.Get(), nullptr);
    game::Item& bow = Accessory(kBow);
    a.SetBurnedStatus(true, 30);
    a.AddAccessoryToBody(&bow, false);
    EXPECT_EQ(a.accessories.body.Get(), nullptr);
    a.SetBurnedStatus(false, 5);
    // The same bow is accepted once the burn is cleared, which shows that the status and not the
    // subtype refused it before.
    a.AddAccessoryToBody(&bow, false);
    EXPECT_EQ(a.accessories.body.Get(), &bow);
}

TEST_F(AnimalAccessoriesTest, AnAnimatedWearFliesToThePointInHalfASecond) {
    RecordingAnimal& a = Kitten();
    game::Item& bow = Accessory(kBow);
    a.AddAccessoryToBody(&bow, true);
    // While the bow is still flying it is not yet a child of the body point; the 0.6 seconds below
    // outlast the half second of flight.
    EXPECT_NE(bow.GetTransform().GetParent(), &a.points.body->GetTransform());
    RunFor(0.6f);
    EXPECT_EQ(bow.GetTransform().GetParent(), &a.points.body->GetTransform());
    EXPECT_EQ(a.faceAnim->GetCurrentStateName(0), "happy");
    // A drag takes it off; a removal from the world too, without animation.
    bow.objectEvents.OnDragStart.Raise(bow);
    EXPECT_EQ(a.accessories.body.Get(), nullptr);
    EXPECT_EQ(bow.draggableMode, DraggableMode::Normal);
    // The bow is put on again because the drag emptied the slot; without this the removal event
    // would have nothing to take off.
    a.AddAccessoryToBody(&bow, false);
    bow.itemEvents.OnRemove.Raise(bow);
    EXPECT_EQ(a.accessories.body.Get(), nullptr);
    // Taken off, it no longer reaches the animal.
    bow.objectEvents.OnTouchEnd.Raise(bow);
    EXPECT_EQ(a.accessories.body.Get(), nullptr);
}

TEST_F(AnimalAccessoriesTest, HeldTheAccessoriesAndSpotsFollowInCollectModeAndBack) {
    RecordingAnimal& a = Kitten();
    auto& sit = MakeSpot<game::SitSpot>(a.GetTransform().GetPosition(), "Sit", &a.GetTransform());
    a.controlSpots.sitSpot = &sit;
    game::Item& bow = Accessory(kBow);
    a.AddAccessoryToBody(&bow, false);
    // The flag is set by hand and changes nothing by itself here; RefreshChildMode carries it over
    // to the worn bow and the sit spot.
    a.isTouching = true;
    a.RefreshChildMode();
    EXPECT_EQ(bow.draggableMode, DraggableMode::Collect);
    EXPECT_EQ(sit.GetControlSpotMode(), game::ControlSpotMode::Collect);
    a.isTouching = false;
    a.RefreshChildMode();
    EXPECT_EQ(bow.draggableMode, DraggableMode::Child);
    EXPECT_EQ(sit.GetControlSpotMode(), game::ControlSpotMode::Normal);
}

TEST_F(AnimalAccessoriesTest, ARemovedAnimalDropsItsAccessoriesAndRiders) {
    RecordingAnimal& a = Kitten();
    auto& sit = MakeSpot<game::SitSpot>(a.GetTransform().GetPosition(), "Sit", &a.GetTransform());
    auto& cling = MakeSpot<game::ClingSpot>(a.GetTransform().GetPosition(), "Cling", &a.GetTransform());
    a.controlSpots.sitSpot = &sit;
    a.controlSpots.clingSpot = &cling;
    RecordingAnimal& rider = Kitten({1000, 100, 0});
    RecordingAnimal& clinger = Kitten({1000, 200, 0});
    sit.AddChildAnimal(&rider, false);
    cling.AddChildAnimal(&clinger, false);
    // Makes sure the rider is really seated before the removal, as a null parent afterwards would
    // otherwise prove nothing.
    ASSERT_EQ(rider.SitSpotParent(), &sit);
    game::Item& bow = Accessory(kBow);
    a.AddAccessoryToBody(&bow, false);
    a.Remove();
    EXPECT_EQ(a.accessories.body.Get(), nullptr);
    EXPECT_EQ(sit.childAnimal.Get(), nullptr);
    EXPECT_EQ(cling.childAnimal.Get(), nullptr);
    EXPECT_EQ(rider.SitSpotParent(), nullptr);
    EXPECT_EQ(clinger.ClingSpotParent(), nullptr);
    // Dropped to the floor, they are free again once they land.
    RunFor(1.0f);
    EXPECT_EQ(rider.draggableMode, DraggableMode::Normal);
    EXPECT_NE(bow.GetTransform().GetParent(), &a.points.body->GetTransform());
}

TEST_F(AnimalAccessoriesTest, TheDockTakesOnlyRegisteredAccessoriesFromABox) {
    RecordingAnimal& a = Kitten();
    std::vector<game::Item*> docked;
    // The seam fills a local list by reference, so both CollectChildObject calls have to happen
    // while that list is alive.
    game::AnimalSeams::Current().addItemToDock = [&docked](game::Item& item, bool) {
        docked.push_back(&item);
    };
    game::Item& bow = Accessory(kBow);
    bow.allowCollect = true;
    a.AddAccessoryToBody(&bow, false);
    // Nothing in this test registers the bow. With the first argument true it stays off the dock,
    // and it must still be worn afterwards for the second call, with false, to dock it.
    a.CollectChildObject(true, false);
    EXPECT_TRUE(docked.empty());
    a.CollectChildObject(false, false);
    EXPECT_EQ(docked, std::vector<game::Item*>{&bow});
}

}  // namespace

namespace {

// A candidate let go over a body point: worn, eaten or dropped back at the animal's feet.
TEST_F(AnimalAccessoriesTest, ReleasedItemsAreWornOrEatenByStateAndDroppedOtherwise) {
    // Each row names the detected-item slot and its release handler as member pointers, so one
    // loop body can drive head, mouth and body alike. The two must belong to the same body point.
    struct Case {
        const char* name;
        game::AnimalState state;
        int typeId;
        int subtype;
        engine::Ref<game::Item> game::Animal::*slot;
        void (game::Animal::*release)(game::DraggableObject&);
        bool worn;
        bool eaten;
    };
    const Case cases[] = {
        {"hairband on a sleeper's head", game::AnimalState::Sleep, 12, kHairband,
         &game::Animal::headDetectedItem, &game::Animal::OnHeadItemRelease, true, false},
        {"food at a sleeper's mouth", game::AnimalState::Sleep, 1, -1, &game::Animal::mouthDetectedItem,
         &game::Animal::OnMouthItemRelease, false, false},
        {"food at an idle mouth", game::AnimalState::Idle, 1, -1, &game::Animal::mouthDetectedItem,
         &game::Animal::OnMouthItemRelease, false, true},
        {"ear flower on the head", game::AnimalState::Idle, 12, kEarFlower, &game::Animal::headDetectedItem,
         &game::Animal::OnHeadItemRelease, false, false},
        {"bow on a held animal", game::AnimalState::Hold, 12, kBow, &game::Animal::bodyDetectedItem,
         &game::Animal::OnBodyItemRelease, false, false},
        {"bow on the body", game::AnimalState::Sit, 12, kBow, &game::Animal::bodyDetectedItem,
         &game::Animal::OnBodyItemRelease, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingAnimal& a = Kitten();
        // Only type 12 goes through Accessory; for food the subtype of -1 is never read.
        game::Item& item = c.typeId == 12 ? Accessory(c.subtype) : LooseItem(c.typeId);
        item.GetTransform().SetPosition(a.GetTransform().GetPosition());
        // Idle has no case of its own: the default leaves the animal as Kitten() made it.
        switch (c.state) {
            case game::AnimalState::Sleep:
                a.SleepState(false);
                break;
            case game::AnimalState::Hold:
                a.HoldState(false);
                break;
            case game::AnimalState::Sit:
                a.SitState(false);
                break;
            default:
                break;
        }
        a.*c.slot = &item;
        // The test does by hand what detection would have done: it fills the slot and subscribes
        // the handler. The cast gives Add a game::Animal pointer that matches the class of the
        // member pointer.
        item.objectEvents.OnTouchEnd.Add(static_cast<game::Animal*>(&a), c.release);
        item.objectEvents.OnTouchEnd.Raise(item);
        // Looking at head and body is enough, since no row releases an item over the eye.
        const bool worn = a.accessories.head.Get() == &item || a.accessories.body.Get() == &item;
        EXPECT_EQ(worn, c.worn);
        EXPECT_EQ(a.isEating, c.eaten);
        // The slot must be empty after each release, whether the item was worn, eaten or refused.
        EXPECT_EQ((a.*c.slot).Get(), nullptr);
    }
}

}  // namespace
