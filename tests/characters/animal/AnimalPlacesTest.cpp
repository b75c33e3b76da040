// The animal's parents, the drops of what it lets go, and its size, extents, axis and facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "characters/CharacterFixture.h"
#include "characters/human/Human.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace {

using charactertest::CharacterTest;
using game::AnimalState;
using game::DraggableMode;

// Checks where an animal can be held, where it sends the things it drops, and how its size and
// outline are measured. The parent and drop tests link animals, spots and humans directly, then
// read the links, modes and states back from both sides. Delayed hand-overs and tweens progress
// only when a test calls StepOnce or RunFor, so assertions placed before such a call see the state
// right after the request. The geometry tests work on one floating animal built in SetUp, whose
// sitting row they rewrite before each measurement.
class AnimalPlacesTest : public CharacterTest {};

// Each holder in turn takes the animal (which leaves the previous one) and lets it go again when
// the animal asks: one parent at a time, the holder's state while held, Normal and Idle after.
TEST_F(AnimalPlacesTest, ParentsOneAtATimeEachReleasedByTheAnimalsOwnRequest) {
    game::Animal& a = MakeAnimal();
    auto& idle = MakeSpot<game::IdleSpot>({600, -100, 0}, "Idle");
    auto& sit = MakeSpot<game::SitSpot>({700, -100, 0}, "Sit");
    auto& sleep = MakeSpot<game::SleepSpot>({800, -100, 0}, "Sleep");
    auto& water = MakeSpot<game::WaterArea>({900, -100, 0}, "Water");
    auto& cling = MakeSpot<game::ClingSpot>({1000, -100, 0}, "Cling");
    game::Human& human =
        MakeDraggable<game::Human>(Objects(), {.position = {1100, 0, 0}, .tag = "Human"}, "Human");
    // The two functions capture the test's locals by reference, so a Case must not outlive the
    // test body. One loop can then drive holders with different types and getters.
    struct Case {
        const char* holder;
        std::function<void()> take;
        std::function<bool()> holds;
        AnimalState state;
    };
    const Case cases[] = {
        {"idle spot", [&] { idle.AddChildAnimal(&a, false); }, [&] { return a.IdleSpotParent() == &idle; },
         AnimalState::Idle},
        {"sit spot", [&] { sit.AddChildAnimal(&a, false); }, [&] { return a.SitSpotParent() == &sit; },
         AnimalState::Sit},
        {"sleep spot", [&] { sleep.AddChildAnimal(&a, false); },
         [&] { return a.SleepSpotParent() == &sleep; }, AnimalState::Sleep},
        {"water area", [&] { water.AddChildAnimal(&a, false); },
         [&] { return a.WaterAreaParent() == &water; }, AnimalState::Swim},
        {"cling spot", [&] { cling.AddChildAnimal(&a, false); },
         [&] { return a.ClingSpotParent() == &cling; }, AnimalState::Cling},
        {"right hand",
         [&] {
             // The spots set link, mode and state inside AddChildAnimal; for a hand the test does
             // each step itself. Both ends of the link are written, the human's carryAnimals slot
             // and the animal's parent, because the release at the end has to clear both.
             a.ReleaseParent();
             human.carryAnimals.rightHand = &a;
             a.SetParent(&human, game::HumanHoldPoint::RightHand);
             a.ChildMode();
             a.HoldState(false);
         },
         [&] {
             return a.HumanHoldParent() == &human &&
                    a.HumanHoldParentPoint() == game::HumanHoldPoint::RightHand;
         },
         AnimalState::Hold},
    };
    int parentChanges = 0;
    a.animalEvents.OnParentChange.AddFunction(nullptr, [&parentChanges](game::Animal&) { parentChanges++; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        c.take();
        EXPECT_TRUE(c.holds());
        EXPECT_TRUE(a.IsHasParent());
        EXPECT_EQ(a.CurrentState(), c.state);
        EXPECT_EQ(a.GetDraggableMode(), DraggableMode::Child);
        // Taking the animal may raise changes of its own, so the counter starts again here and the
        // 1 below belongs to the release alone.
        parentChanges = 0;
        a.ReleaseParent();
        EXPECT_EQ(parentChanges, 1);
        EXPECT_FALSE(a.IsHasParent());
        // Checked for the spots too: the hold point has to read None whenever no human holds the
        // animal.
        EXPECT_EQ(a.HumanHoldParentPoint(), game::HumanHoldPoint::None);
        EXPECT_EQ(a.GetDraggableMode(), DraggableMode::Normal);
        EXPECT_EQ(a.CurrentState(), AnimalState::Idle);
        // A release also moves the animal in the scene hierarchy, back under the common objects
        // root and out of its holder.
        EXPECT_EQ(a.GetTransform().GetParent(), &Objects());
    }
    // The human's own slot must be emptied by the animal's request; otherwise the hand would still
    // count as full.
    EXPECT_FALSE(human.carryAnimals.rightHand);
}

TEST_F(AnimalPlacesTest, ANewParentReplacesTheOldWithOneChange) {
    game::Animal& a = MakeAnimal();
    auto& idle = MakeSpot<game::IdleSpot>({600, -100, 0});
    auto& sit = MakeSpot<game::SitSpot>({700, -100, 0});
    idle.AddChildAnimal(&a, false);
    int changes = 0;
    a.animalEvents.OnParentChange.AddFunction(nullptr, [&changes](game::Animal&) { changes++; });
    // SetParent is called without a release first. Clearing the idle spot and setting the sit spot
    // must reach listeners as one change, not as two.
    a.SetParent(&sit);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(a.SitSpotParent(), &sit);
    EXPECT_EQ(a.IdleSpotParent(), nullptr);
    // The cast gives the null pointer a type, which selects the SitSpot overload. Passing null
    // there clears the parent.
    a.SetParent(static_cast<game::SitSpot*>(nullptr));
    EXPECT_FALSE(a.IsHasParent());
    // Without a parent, a release changes nothing.
    changes = 0;
    a.ReleaseParent();
    EXPECT_EQ(changes, 0);
}

// ---- drops ----

class AnimalDropTest : public CharacterTest {
public:
    game::Item& MakeItem(engine::Vector3 position, const char* name = "Bow") {
        return MakeDraggable<game::Item>(Objects(), {.position = position, .tag = "Item"}, name);
    }
};

TEST_F(AnimalDropTest, AFreeAnimalDropsToItsBaseAndNoSpotTakesIt) {
    // Without gravity the carrier stays at its height, so the target computed below remains valid
    // while the bow moves.
    game::Animal& a = MakeAnimal({.position = {1000, 0, 0}, .gravityScale = 0});
    game::Item& bow = MakeItem({1000, 200, 0});
    // The drop aims below the carrier's base by the dropped object's depth, size.z, and not by its
    // height.
    const float target = a.GetBasePosition().y - bow.GetSize().z;
    a.DropToDragObjectParent(&bow, true);
    // An animated drop locks the object at once, so it cannot be used in mid-move; Normal mode is
    // expected again within the second that follows.
    EXPECT_EQ(bow.GetDraggableMode(), DraggableMode::Lock);
    RunFor(1);
    // Not held by a spot, it comes down onto the ground when that lies lower.
    EXPECT_NEAR(bow.GetBasePosition().y, std::min(target, kGroundY), 10);
    EXPECT_FALSE(bow.idleSpotParent);
    EXPECT_EQ(bow.GetDraggableMode(), DraggableMode::Normal);
}

TEST_F(AnimalDropTest, AnAnimalOnAnIdleSpotHandsItsRiderToThatSpotAtOnce) {
    game::Animal& carrier = MakeAnimal({.position = {1000, 0, 0}});
    game::Animal& rider = MakeAnimal({.position = {1000, 100, 0}});
    auto& spot = MakeSpot<game::IdleSpot>({1000, -150, 0});
    // The carrier already fills one place on the spot, so the rider needs a second one.
    spot.maxChildObject = 2;
    spot.AddChildAnimal(&carrier, false);
    // Without animation the hand-over happens inside the call; no frame runs before the
    // assertions.
    carrier.DropToDragObjectParent(&rider, false);
    EXPECT_EQ(rider.IdleSpotParent(), &spot);
    EXPECT_EQ(rider.GetDraggableMode(), DraggableMode::Child);
}

// The top-most carrier decides: an animal held by a human who swims hands its clinging animal to
// the human's water, one fixed step and 0.5 s after the drop, unless the rider is grabbed first.
TEST_F(AnimalDropTest, TheTopMostCarriersWaterTakesTheRiderAfterTheHandOverDelay) {
    game::Human& human =
        MakeDraggable<game::Human>(Objects(), {.position = {1000, 0, 0}, .tag = "Human"}, "Human");
    auto& water = MakeSpot<game::WaterArea>({1000, -150, 0});
    water.AddChildHuman(&human, false);
    game::Animal& held = MakeAnimal({.position = {1000, 50, 0}});
    // The transform parent and the hold link are both set by hand, which gives the chain clinging
    // animal, held animal, human, water that the drop has to resolve.
    held.GetTransform().SetParent(&human.GetTransform(), true);
    held.SetParent(&human, game::HumanHoldPoint::LeftHand);
    game::Animal& clinging = MakeAnimal({.position = {1000, 100, 0}});
    game::Animal& grabbed = MakeAnimal({.position = {1100, 100, 0}});

    // Both animals get the same drop, and only the second has its move tween killed afterwards.
    // That makes it the control: if it still reached the water, the hand-over would not depend on
    // the tween.
    held.DropToDragObjectParent(&clinging, true);
    held.DropToDragObjectParent(&grabbed, true);
    // Grabbing stops the object's moves, the hand-over with them.
    engine::Tweens::Kill(grabbed.MoveTweenId());
    // The fixed step comes before the 0.5 s delay starts to count. After 0.4 s more the rider is
    // still free, and after 0.6 s the water has taken it.
    StepOnce();
    RunFor(0.4f);
    EXPECT_FALSE(clinging.WaterAreaParent());
    RunFor(0.2f);
    EXPECT_EQ(clinging.WaterAreaParent(), &water);
    EXPECT_EQ(clinging.CurrentState(), AnimalState::Swim);
    EXPECT_FALSE(grabbed.WaterAreaParent());
}

TEST_F(AnimalDropTest, UnderACarrierItemOnAKeepSpotItemsJoinTheSpotAndHumansDoNot) {
    game::Item& box = MakeItem({1000, 0, 0}, "Box");
    auto& keep = MakeSpot<game::KeepSpot>({1000, -150, 0});
    // One place for the box and one for the bow; with a limit of 1 the bow could be turned away
    // for lack of room.
    keep.maxChildItem = 2;
    box.allowKeep = true;
    keep.AddChildItem(&box, false);
    game::Animal& rider = MakeAnimal({.position = {1000, 100, 0}});
    // This transform parent is the only tie the test makes between rider and box; the rider gets
    // no parent link.
    rider.GetTransform().SetParent(&box.GetTransform(), true);
    game::Item& bow = MakeItem({1000, 200, 0});
    bow.allowKeep = true;
    game::Human& human =
        MakeDraggable<game::Human>(Objects(), {.position = {1100, 0, 0}, .tag = "Human"}, "Human");
    rider.DropToDragObjectParent(&bow, false);
    rider.DropToDragObjectParent(&human, false);
    // The bow passes the rider and the box and ends as the spot's own child.
    EXPECT_EQ(bow.keepSpotParent.Get(), &keep);
    EXPECT_FALSE(human.idleSpotParent);
    EXPECT_FALSE(human.waterAreaParent);
    EXPECT_EQ(human.GetTransform().GetParent(), &Objects());
}

// ---- size, extents, axis and facing ----

class AnimalGeometryTest : public CharacterTest {
public:
    // Made anew in SetUp for each test, then reused for every case within it.
    game::Animal* animal = nullptr;
    void SetUp() override {
        CharacterTest::SetUp();
        animal = &MakeAnimal({.position = {1000, 0, 0}, .gravityScale = 0});
        // Index 3 is the sitting row. The other rows keep their defaults, so a size asked for
        // another state shows whether the right row was read.
        animal->objectSize = {200, 100, 50};
        animal->offsets[3] = {10, 20};
        animal->scales[3] = 1.5f;
    }
    // Sits with the sitting rotation r, facing its default way or mirrored.
    game::Animal& SitWith(float r, bool mirrored) {
        // The row is written before SitState, which applies it, and the side is chosen first so
        // the rotation is applied for that side.
        animal->rotations[3] = r;
        animal->Flip(mirrored ? -1.0f : 1.0f, false);
        animal->SitState(false);
        return *animal;
    }
};

// Width 200, height 100, offset (10, 20), scale 1.5, by the sitting row's rotation and the side:
// plain (neither band), lying (45 < r < 135 or 225 < r < 315) and upside down (134 < r < 226).
TEST_F(AnimalGeometryTest, ExtentsFollowTheRotationBands) {
    struct Case {
        float r;
        bool mirrored;
        float left, right, top, bottom;
    };
    // Half sizes are 200 / 2 * 1.5 = 150 and 100 / 2 * 1.5 = 75, and the scaled offset is (15,
    // 30). Plain: left 150 - 15 = 135, right 165, top 75 + 30 = 105, bottom 45. At 90 the half
    // sizes swap and the offset turns to (-30, 15): left 75 + 30 = 105, right 45, top 165, bottom
    // 135.
    const Case cases[] = {
        {0, false, 135, 165, 105, 45},
        {45, false, 135, 165, 105, 45},
        {90, false, 105, 45, 165, 135},
        {134, false, 105, 45, 165, 135},
        {135, false, 165, 135, 45, 105},
        {180, false, 165, 135, 45, 105},
        {225, false, 165, 135, 45, 105},
        {270, false, 45, 105, 135, 165},
        {315, false, 135, 165, 105, 45},
        // Mirrored, the row's rotation reads 360 - r and the offset turns round.
        {0, true, 165, 135, 105, 45},
        {90, true, 45, 105, 165, 135},
        {180, true, 135, 165, 45, 105},
        {270, true, 105, 45, 135, 165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << (c.mirrored ? " mirrored" : ""));
        game::Animal& a = SitWith(c.r, c.mirrored);
        EXPECT_FLOAT_EQ(a.GetLeftExtents(false), c.left);
        EXPECT_FLOAT_EQ(a.GetRightExtents(false), c.right);
        EXPECT_FLOAT_EQ(a.GetTopExtents(false), c.top);
        EXPECT_FLOAT_EQ(a.GetBottomExtents(false), c.bottom);
    }
    // With ignoreFlip a mirrored animal measures as an unmirrored one.
    game::Animal& a = SitWith(90, true);
    // The mirrored row for 90 has 45 on the left, so 105 proves the flip was ignored. The top is
    // 165 either way.
    EXPECT_FLOAT_EQ(a.GetLeftExtents(true), 105);
    EXPECT_FLOAT_EQ(a.GetTopExtents(true), 165);
}

TEST_F(AnimalGeometryTest, SizeLiesOnItsSideOnlyInsideTheOpenBands) {
    // Writing out the first pair fixes the element type for the braces after it. The angles sit on
    // the band edges: 134 still lies on its side, while 45, 135 and 225 do not.
    for (const auto& [r, sideways] : {std::pair{90.0f, true},
                                      {134.0f, true},
                                      {135.0f, false},
                                      {45.0f, false},
                                      {270.0f, true},
                                      {225.0f, false},
                                      {0.0f, false}}) {
        SCOPED_TRACE(r);
        game::Animal& a = SitWith(r, false);
        EXPECT_EQ(a.IsSideways(), sideways);
        const engine::Vector3 size = a.GetSize();
        // Scaled by 1.5 the animal is 300 by 150, and lying swaps the two. The depth, 50 * 1.5 =
        // 75, never takes part in the swap.
        EXPECT_FLOAT_EQ(size.x, sideways ? 150 : 300);
        EXPECT_FLOAT_EQ(size.y, sideways ? 300 : 150);
        EXPECT_FLOAT_EQ(size.z, 75);
    }
    // Another state's size needs no change of state.
    EXPECT_FLOAT_EQ(animal->GetSize(AnimalState::Idle, false).x, 200);
}

TEST_F(AnimalGeometryTest, AxisPositionIsWhereTheStateTweensEnd) {
    // With no rotation the offset is only scaled, so the axis should end at (10, 20) * 1.5 = (15,
    // 30) from the position.
    animal->rotations[3] = 0;
    animal->SitState(true);
    StepOnce(2);
    // Read while the state tweens are still running: the method has to answer with the end
    // position, not with where the axis is now.
    const engine::Vector3 during = animal->GetAxisPosition();
    RunFor(0.5f);
    const engine::Vector3 after = animal->GetAxisPosition();
    const engine::Vector3 pos = animal->GetTransform().GetPosition();
    EXPECT_NEAR(during.x, pos.x + 15, 0.01f);
    EXPECT_NEAR(during.y, pos.y + 30, 0.01f);
    EXPECT_NEAR(after.x, during.x, 0.01f);
    EXPECT_NEAR(animal->Axis()->GetPosition().x, after.x, 0.01f);
    // The local position is the bare offset, before the scale of 1.5 is applied.
    EXPECT_EQ(animal->GetAxisLocalPosition().y, 20);
}

TEST_F(AnimalGeometryTest, FlipTurnsBySignAndReappliesTheRotation) {
    game::Animal& a = SitWith(30, false);
    a.Flip(1, false);
    EXPECT_GT(a.GetTransform().GetLocalScale().x, 0);
    // Zero means the other side, while 1 and -1 name a side. From the default side it therefore
    // mirrors: x scale turns negative, y stays 1.5, and the rotation of 30 becomes 360 - 30 = 330.
    a.Flip(0, false);
    EXPECT_LT(a.GetTransform().GetLocalScale().x, 0);
    EXPECT_FLOAT_EQ(a.GetTransform().GetLocalEulerAngles().z, 330);
    EXPECT_FLOAT_EQ(a.GetTransform().GetLocalScale().y, 1.5f);
    // Forced to the side it has, the rotation is applied again.
    a.GetTransform().SetLocalEulerAngles({0, 0, 0});
    a.Flip(-1, true);
    EXPECT_LT(a.GetTransform().GetLocalScale().x, 0);
    EXPECT_FLOAT_EQ(a.GetTransform().GetLocalEulerAngles().z, 330);
}

}  // namespace
