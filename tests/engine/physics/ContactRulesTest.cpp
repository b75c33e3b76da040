/*
 * Checks which contact callbacks PhysicsWorld delivers, to which objects, in what order and at
 * what moment. A test builds overlapping or moving colliders, advances the world and compares the
 * journal that the Contacts listeners wrote with an exact list of lines. Enters come out of a
 * step, while disabling, deactivating or tearing down a collider sends the other side its exit at
 * once. Take clears the journal, so each comparison covers what happened since the previous one.
 * Destruction waits for the frame loop, which is why some tests run a short engine frame between
 * steps.
 */
#include <optional>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// Static stands for having no RigidBody2D: the test adds a body for the other two values and
// leaves a Static party with its box alone.
enum class Side { Static, Dynamic, Kinematic };

struct Party {
    Side side;
    bool trigger;
};

struct RuleCase {
    const char* name;
    Party a, b;
    Lines expected;  // after one step, both colliders overlapping from the start
};

class ContactRules : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ContactRules, OneStepReportsExactlyTheExpectedEnters) {
    const RuleCase& rc = GetParam();
    auto make = [&](const char* name, const Party& p) -> SceneObject& {
        // Both parties get the same position, so two 1 x 1 boxes coincide and the outcome depends
        // on body type and trigger flag alone.
        SceneObject& o = Obj(name, {0.2f, 0.1f, 0});
        if (p.side == Side::Dynamic) Body(o, RigidbodyType2D::Dynamic, 0);
        if (p.side == Side::Kinematic) Body(o, RigidbodyType2D::Kinematic);
        Box(o, {1, 1}, p.trigger);
        Listen(o);
        return o;
    };
    make("A", rc.a);
    make("B", rc.b);
    Step();
    EXPECT_EQ(Take(), rc.expected);
    Step();
    EXPECT_EQ(Take(), Lines{}) << "an unchanged overlap is reported once";
}

const Lines kTriggerPair{"A TriggerEnter B", "B TriggerEnter A"};
const Lines kCollisionPair{"A CollisionEnter B", "B CollisionEnter A"};

// At least one side needs a body for a contact: the last two cases pair parties without one and
// expect no lines.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactRules,
    ::testing::Values(
        RuleCase{
            "KinematicAgainstStaticTrigger", {Side::Kinematic, false}, {Side::Static, true}, kTriggerPair},
        RuleCase{"KinematicTriggerAgainstStaticSolid",
                 {Side::Kinematic, true},
                 {Side::Static, false},
                 kTriggerPair},
        RuleCase{"TriggerAgainstTrigger", {Side::Kinematic, true}, {Side::Kinematic, true}, kTriggerPair},
        RuleCase{"DynamicTriggerAgainstDynamic", {Side::Dynamic, true}, {Side::Dynamic, false}, kTriggerPair},
        RuleCase{"SolidKinematicAgainstSolidStatic",
                 {Side::Kinematic, false},
                 {Side::Static, false},
                 kCollisionPair},
        RuleCase{"SolidDynamicAgainstSolidKinematic",
                 {Side::Dynamic, false},
                 {Side::Kinematic, false},
                 kCollisionPair},
        RuleCase{"StaticTriggersNever", {Side::Static, true}, {Side::Static, true}, {}},
        RuleCase{"StaticSolidsNever", {Side::Static, false}, {Side::Static, true}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, CollidersOfOneBodyNeverMeetButNestedBodiesDo) {
    SceneObject& holder = Obj("Holder");
    Body(holder, RigidbodyType2D::Kinematic);
    // Hand and Arm have no body of their own, so both belong to Holder's. They overlap at the
    // origin as trigger and solid, yet no line may pair them.
    SceneObject& hand = Obj("Hand", {}, &holder.GetTransform());
    Box(hand, {1, 1}, true);
    Listen(hand);
    SceneObject& arm = Obj("Arm", {}, &holder.GetTransform());
    Box(arm);
    Listen(arm);
    // A held item with its own body, nested under the holder: a separate body.
    SceneObject& item = Obj("Item", {}, &hand.GetTransform());
    // With its own body Item no longer counts as part of Holder's, though it sits below Hand in
    // the tree. Its solid box then gives a trigger contact with Hand and a collision with Arm.
    Body(item, RigidbodyType2D::Kinematic);
    Box(item);
    Listen(item);
    Step();
    EXPECT_EQ(Take(), (Lines{"Hand TriggerEnter Item", "Item TriggerEnter Hand", "Arm CollisionEnter Item",
                             "Item CollisionEnter Arm"}));
}

TEST_F(PhysicsTest, ABodyAddedOrRemovedLaterChangesWhatItsCollidersMeet) {
    SceneObject& crate = Obj("Crate");
    SceneObject& lid = Obj("Lid", {}, &crate.GetTransform());
    Box(lid);
    Listen(lid);
    Fixed("Spot");
    Step();
    ASSERT_EQ(Take(), Lines{}) << "two static colliders";
    // The body goes on the parent, and Lid's existing collider must join it without being touched
    // itself. Lid then counts as kinematic and meets the static Spot.
    auto& body = Body(crate, RigidbodyType2D::Kinematic);
    Step();
    EXPECT_EQ(Take(), (Lines{"Lid TriggerEnter Spot", "Spot TriggerEnter Lid"}));
    Destroy(body);
    eng.RunFrame(0.001f);  // the body goes at the end of the frame (too short for a step)
    Step();
    EXPECT_EQ(Take(), (Lines{"Lid TriggerExit Spot", "Spot TriggerExit Lid"}));
}

// A layer or matrix change counts at the next step though nothing moves.
TEST_F(PhysicsTest, LayerMatrixKeepsPairsApartAndAChangeOfEitherCountsAtTheNextStep) {
    Mover("A", {}, true);
    SceneObject& b = Obj("B");
    b.SetLayer(9);
    Box(b);
    Listen(b);
    world.SetLayerCollision(0, 9, false);
    Step();
    EXPECT_EQ(Take(), Lines{});
    b.SetLayer(10);
    Step();
    EXPECT_EQ(Take(), (Lines{"A TriggerEnter B", "B TriggerEnter A"}));
    world.SetLayerCollision(0, 10, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"A TriggerExit B", "B TriggerExit A"}));
    // The layers are given in the opposite order to the call that parted them, so this also checks
    // that the matrix is symmetric.
    world.SetLayerCollision(10, 0, true);
    Step();
    EXPECT_EQ(Take(), (Lines{"A TriggerEnter B", "B TriggerEnter A"}));
}

TEST_F(PhysicsTest, ExitsComeBeforeEntersAndEachGroupInCreationOrder) {
    SceneObject& mover = Mover("Mover", {}, true);
    // Left and right walls are created alternately, so a plain walk in creation order would mix
    // exits with enters. The expected lines put both exits first and then follow creation order
    // within each group.
    Fixed("Left1", {0, 0, 0}, {1, 1}, false);
    Fixed("Right1", {10, 0, 0}, {1, 1}, false);
    Fixed("Left2", {0.2f, 0, 0}, {1, 1}, false);
    Fixed("Right2", {10.2f, 0, 0}, {1, 1}, false);
    Step();
    Take();
    mover.GetTransform().SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(Take(),
              (Lines{"Mover TriggerExit Left1", "Left1 TriggerExit Mover", "Mover TriggerExit Left2",
                     "Left2 TriggerExit Mover", "Mover TriggerEnter Right1", "Right1 TriggerEnter Mover",
                     "Mover TriggerEnter Right2", "Right2 TriggerEnter Mover"}));
}

TEST_F(PhysicsTest, ContactsGoToTheColliderObjectAndItsBodyObject) {
    SceneObject& root = Obj("Root");
    Body(root, RigidbodyType2D::Kinematic);
    // Root has no collider and hears the contact because its body owns Detector's box. The
    // collider's object is told first, then the body's object.
    Listen(root);
    SceneObject& detector = Obj("Detector", {}, &root.GetTransform());
    auto& own = Box(detector);
    auto& listener = Listen(detector);
    SceneObject& wall = Obj("Wall");
    auto& wallBox = Box(wall);
    Step();
    EXPECT_EQ(Take(), (Lines{"Detector CollisionEnter Wall", "Root CollisionEnter Wall"}));
    // The record names the incoming collider first and the receiver's own second.
    EXPECT_EQ(listener.lastCollisionCollider, &wallBox);
    EXPECT_EQ(listener.lastCollisionOther, &own);
}

TEST_F(PhysicsTest, ADisabledBehaviourStillHearsItsCollidersContacts) {
    // So that a behaviour can switch itself on in response; only the collider's flag silences.
    SceneObject& a = Mover("A");
    a.GetComponent<Contacts>()->SetEnabled(false);
    Fixed("B");
    Step();
    EXPECT_EQ(Take(), (Lines{"A TriggerEnter B", "B TriggerEnter A"}));
}

// The world keeps each object's hearing behaviours in a list of its own: one added after the
// collider hears from then on, one destroyed hears no more (and is not called once freed).
TEST_F(PhysicsTest, BehavioursAddedOrDestroyedLaterHearOnlyWhileTheyAreThere) {
    SceneObject& a = Mover("A", {}, true);
    Contacts& first = *a.GetComponent<Contacts>();
    SceneObject& b = Mover("B", {5, 0, 0});
    Step();
    // This is a second listener on the same object: the next enter writes A's line twice, while
    // B's stays single.
    Listen(a);
    b.GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"A TriggerEnter B", "A TriggerEnter B", "B TriggerEnter A"}));
    Destroy(first);
    eng.RunFrames(1);
    b.GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"A TriggerExit B", "B TriggerExit A"}));
}

TEST_F(PhysicsTest, TriggerFlagChangeEndsTheOldContactAndStartsTheNewKind) {
    SceneObject& a = Mover("A");
    auto& box = *a.GetComponent<BoxCollider2D>();
    SceneObject& b = Obj("B");
    Box(b);
    Step();
    Take();
    // Trigger and collision contacts count as different kinds: the step first closes the collision
    // with an exit, then opens a trigger contact, though neither box moved. B has no listener, so
    // only A's lines appear.
    box.SetTrigger(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"A CollisionExit B", "A TriggerEnter B"}));
}

// --- disabling, deactivating, re-parenting -------------------------------------------------

class SwitchingOff : public PhysicsTest {
protected:
    SceneObject* item = nullptr;
    SceneObject* spot = nullptr;
    BoxCollider2D* itemBox = nullptr;
    BoxCollider2D* spotBox = nullptr;

    // Leaves the tests of this fixture with an open contact and an empty journal. Item's box spans
    // x -0.5 to 0.5 and Spot's 0 to 1, so they overlap by half a unit. A failed ASSERT here makes
    // gtest skip the test body.
    void SetUp() override {
        item = &Mover("Item");
        itemBox = item->GetComponent<BoxCollider2D>();
        spot = &Fixed("Spot", {0.5f, 0, 0});
        spotBox = spot->GetComponent<BoxCollider2D>();
        Step();
        ASSERT_EQ(Take(), (Lines{"Item TriggerEnter Spot", "Spot TriggerEnter Item"}));
    }
};

TEST_F(SwitchingOff, DisablingGivesTheOtherSideItsExitAtOnceAndReenablingAFreshEnter) {
    spotBox->SetEnabled(false);
    EXPECT_EQ(Take(), Lines{"Item TriggerExit Spot"}) << "inside the call, and nothing to the disabled side";
    EXPECT_FALSE(itemBox->IsTouching(*spotBox));
    Step();
    EXPECT_EQ(Take(), Lines{});
    spotBox->SetEnabled(true);
    EXPECT_EQ(Take(), Lines{}) << "enters wait for the next step";
    Step();
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter Spot", "Spot TriggerEnter Item"}));
}

TEST_F(SwitchingOff, OffAndOnInOneCallStillGivesFreshEnters) {
    // The exit goes out inside the first call, so re-enabling cannot cancel it. Item itself hears
    // no exit, yet both sides get an enter at the next step.
    itemBox->SetEnabled(false);
    itemBox->SetEnabled(true);
    EXPECT_EQ(Take(), Lines{"Spot TriggerExit Item"});
    Step();
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter Spot", "Spot TriggerEnter Item"}));
}

TEST_F(SwitchingOff, TheExitOnDisableSwitchSilencesTheOtherSide) {
    // With the switch off the contact ends silently, and re-enabling still brings enters to both.
    // Item therefore hears a second enter with no exit between.
    world.SetExitOnDisable(false);
    spotBox->SetEnabled(false);
    EXPECT_EQ(Take(), Lines{});
    spotBox->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter Spot", "Spot TriggerEnter Item"}));
}

TEST_F(SwitchingOff, DeactivatingAnAncestorActsLikeDisabling) {
    SceneObject& area = Obj("Area");
    spot->GetTransform().SetParent(&area.GetTransform());
    Step();
    ASSERT_EQ(Take(), Lines{});
    area.SetActive(false);
    EXPECT_EQ(Take(), Lines{"Item TriggerExit Spot"});
    Step();
    EXPECT_EQ(Take(), Lines{});
    area.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter Spot", "Spot TriggerEnter Item"}));
}

TEST_F(SwitchingOff, ReparentingUnderAnInactiveParentAndBack) {
    SceneObject& shelf = Obj("Shelf");
    shelf.SetActive(false);
    // No step follows before the check: the exit is sent from inside SetParent, because the item
    // becomes inactive through its new parent.
    item->GetTransform().SetParent(&shelf.GetTransform());
    EXPECT_EQ(Take(), Lines{"Spot TriggerExit Item"});
    item->GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter Spot", "Spot TriggerEnter Item"}));
}

TEST_F(PhysicsTest, ReparentingIntoATriggerEntersAtTheNextStep) {
    SceneObject& spot = Fixed("Spot", {5, 0, 0});
    SceneObject& item = Mover("Item");
    Step();
    ASSERT_EQ(Take(), Lines{});
    // Taken into the spot: the local pose is kept, so the world pose moves with the parent.
    item.GetTransform().SetParent(&spot.GetTransform(), false);
    Step();
    EXPECT_EQ(Take(), (Lines{"Spot TriggerEnter Item", "Item TriggerEnter Spot"}));
}

TEST_F(PhysicsTest, TeleportsAcrossABoundaryAreSeenAtTheNextStep) {
    Fixed("Field", {}, {4, 1});
    SceneObject& item = Obj("Item", {0, 3, 0});
    Body(item, RigidbodyType2D::Dynamic, 0);
    Box(item, {0.5f, 0.5f});
    Step();
    EXPECT_EQ(Take(), Lines{});
    // Item's box reaches from y -0.25 to 0.25 here, inside the field's -0.5 to 0.5; at y 3 its
    // lower edge is 2.75. Item has no listener, so Field alone writes.
    item.GetTransform().SetPosition({1, 0, 0});
    Step();
    EXPECT_EQ(Take(), Lines{"Field TriggerEnter Item"});
    item.GetTransform().SetPosition({1, 3, 0});
    Step();
    EXPECT_EQ(Take(), Lines{"Field TriggerExit Item"});
}

TEST_F(PhysicsTest, DepthNeverMattersForContacts) {
    Fixed("Field", {0, 0, 200}, {4, 1});
    SceneObject& item = Obj("Item", {0, 0, -400});
    Body(item, RigidbodyType2D::Kinematic);
    Box(item);
    Step();
    EXPECT_EQ(Take(), Lines{"Field TriggerEnter Item"});
}

// --- callbacks that change the world ---------------------------------------------------------

TEST_F(PhysicsTest, ACallbackDisablingAColliderCancelsItsPendingEnterAndStaysBalanced) {
    SceneObject& item = Mover("Item");
    auto& itemContacts = *item.GetComponent<Contacts>();
    SceneObject& first = Fixed("First");
    SceneObject& second = Fixed("Second");
    auto& secondBox = *second.GetComponent<BoxCollider2D>();
    // Item overlaps both spots, and First comes up first by creation order. Disabling Second in
    // that callback drops the enter due in the same step, for both sides.
    itemContacts.onTriggerEnter = [&](Collider2D& other) {
        if (&other.GetSceneObject() == &first) secondBox.SetEnabled(false);
    };
    Step();
    // Item never heard of Second, so it gets no exit for it either.
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter First", "First TriggerEnter Item"}));
    secondBox.SetEnabled(true);
    itemContacts.onTriggerEnter = nullptr;
    Step();
    EXPECT_EQ(Take(), (Lines{"Item TriggerEnter Second", "Second TriggerEnter Item"}));
}

TEST_F(PhysicsTest, ACallbackDestroyingTheOtherObjectSkipsItAndTheSurvivorGetsItsExit) {
    SceneObject& item = Mover("Item");
    auto& itemContacts = *item.GetComponent<Contacts>();
    Fixed("Bin");
    // The callback runs before Bin has heard its own enter. Bin is marked destroyed by then, so
    // its line is left out.
    itemContacts.onTriggerEnter = [&](Collider2D& other) { Destroy(other.GetSceneObject()); };
    Step();
    EXPECT_EQ(Take(), Lines{"Item TriggerEnter Bin"});
    Step();  // the bin is marked but not yet torn down: the pair ends
    EXPECT_EQ(Take(), Lines{"Item TriggerExit Bin"});
    eng.RunFrame(0.001f);  // tear down
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(world.ContactCount(), 0);
}

TEST_F(PhysicsTest, DestroyingAnObjectInsideGivesTheOtherSideItsExitAtTeardown) {
    Fixed("Spot");
    SceneObject& item = Obj("Item");
    Body(item, RigidbodyType2D::Kinematic);
    Box(item);
    Step();
    Take();
    eng.RunFrame(0.001f);
    Destroy(item);
    // No Step is called and the frame is shorter than one, so the exit comes from the teardown
    // itself.
    eng.RunFrame(0.001f);
    EXPECT_EQ(Take(), Lines{"Spot TriggerExit Item"});
    EXPECT_EQ(world.ColliderCount(), 1);
}

TEST_F(PhysicsTest, StepsRunInsideTheFrameLoop) {
    Fixed("Field", {}, {4, 1});
    SceneObject& item = Obj("Item", {0, 2, 0});
    Body(item, RigidbodyType2D::Dynamic, 1);
    Box(item, {0.5f, 0.5f});
    // The test does not step the world itself: the engine's frame loop runs the fixed steps within
    // this second. The item has to sink below y -0.75 for the exit, the field's half height 0.5
    // plus its own 0.25.
    eng.Advance(1.0f);
    EXPECT_LT(item.GetTransform().GetPosition().y, 0.0f);
    EXPECT_EQ(Take(), (Lines{"Field TriggerEnter Item", "Field TriggerExit Item"}));
}

}  // namespace
}  // namespace physicstest
