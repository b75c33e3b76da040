/*
 * Checks how RigidBody2D moves its object and how trigger contacts follow fast motion. The tests
 * set gravity or a velocity, advance the world by fixed steps of 0.02 and read back positions,
 * bounds or the contact journal. A trigger is also met when a body's motion sweeps over it within
 * a step, while solid pairs and positions set by code count only where the step ends.
 */
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

struct FallCase {
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    bool falls;
};

class Falling : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Falling, BodiesFallOnlyWhenDynamicWithGravity) {
    const FallCase& fc = GetParam();
    world.SetGravity({0, -10});
    SceneObject& o = Obj("Body", {1, 5, 7});
    Body(o, fc.type, fc.gravityScale);
    Box(o);
    // Under gravity -10 the falling case drops 0.02 * 0.02 * 10 * (1 + 2 + ... + 10) = 0.22 and
    // ends near y 4.78; the other cases must keep 5 exactly.
    Step(10);
    Vector3 p = o.GetTransform().GetPosition();
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.z, 7.0f) << "depth is never touched";
    if (fc.falls)
        EXPECT_LT(p.y, 5.0f);
    else
        EXPECT_EQ(p.y, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Falling,
                         ::testing::Values(FallCase{"Dynamic", RigidbodyType2D::Dynamic, 1, true},
                                           FallCase{"GravityScaleZero", RigidbodyType2D::Dynamic, 0, false},
                                           FallCase{"Kinematic", RigidbodyType2D::Kinematic, 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, DynamicBodiesIntegrateSemiImplicitly) {
    world.SetGravity({0, -10});
    SceneObject& o = Obj("Ball", {0, 0, 0});
    auto& body = Body(o, RigidbodyType2D::Dynamic, 2);
    body.SetVelocity({1, 0});
    // The same arithmetic in the same order: v += dt * (scale * g), then x += dt * v.
    float vy = 0, y = 0, x = 0;
    // The results are compared for exact equality, so the loop has to round as the engine does; a
    // closed formula could differ in the last bits. Five steps give vy -2, y -0.12 and x 0.1, up
    // to rounding.
    for (int i = 0; i < 5; i++) {
        vy += kStep * (2.0f * -10.0f);
        y += kStep * vy;
        x += kStep * 1.0f;
    }
    Step(5);
    EXPECT_EQ(o.GetTransform().GetPosition().x, x);
    EXPECT_EQ(o.GetTransform().GetPosition().y, y);
    EXPECT_EQ(body.GetVelocity().y, vy);
}

TEST_F(PhysicsTest, ATeleportKeepsTheVelocityAndSwitchingTheTypeZeroesIt) {
    SceneObject& o = Obj("Ball");
    auto& body = Body(o, RigidbodyType2D::Dynamic, 0);
    body.SetVelocity({0, -1});
    Step();
    o.GetTransform().SetPosition({3, 3, 0});
    Step();
    // One step at velocity -1 after the jump to y 3 gives 2.98.
    EXPECT_EQ(o.GetTransform().GetPosition().y, 3.0f - kStep);
    EXPECT_EQ(body.GetVelocity().y, -1.0f);
    body.SetKinematic(true);
    EXPECT_EQ(body.GetVelocity(), Vector2{});
    Step();
    EXPECT_EQ(o.GetTransform().GetPosition().y, 3.0f - kStep);
}

TEST_F(PhysicsTest, ChildCollidersFollowTheirFallingBody) {
    world.SetGravity({0, -10});
    SceneObject& root = Obj("Root", {0, 0, 0});
    Body(root, RigidbodyType2D::Dynamic, 1);
    root.GetTransform().SetLocalEulerAngles({0, 0, 90});
    SceneObject& arm = Obj("Arm", {}, &root.GetTransform());
    arm.GetTransform().SetLocalPosition({2, 0, 0});  // rotated: world (0, 2)
    auto& box = Box(arm, {0.5f, 0.5f});
    Step(20);
    const float rootY = root.GetTransform().GetPosition().y;
    // Twenty steps drop the root by about 0.84, so the arm's box ends around y 0.91 to 1.41. The
    // assertion makes sure that the root has fallen far enough for the old centre, y 2, to lie
    // outside the box.
    ASSERT_LT(rootY, -0.5f);
    Bounds b = box.GetBounds();
    EXPECT_NEAR(b.center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, rootY + 2.0f, 1e-4f);
    EXPECT_TRUE(box.OverlapPoint({0, rootY + 2.0f}));
    EXPECT_FALSE(box.OverlapPoint({0, 2.0f}));
}

// A thin field, and an item above it falling two units a step: one step takes it from 1.3 to
// -0.7, over the field and out.
class ThinField : public PhysicsTest {
protected:
    RigidBody2D* body = nullptr;
    void SetUp() override {
        SceneObject& field = Obj("Field", {0, 0, 200});
        // The field is 0.1 thick, from y -0.05 to 0.05. The item's lower edge starts at 1.1 and
        // its upper edge ends at -0.5, so neither end of the step overlaps and only the sweep can
        // find the contact.
        Box(field, {10, 0.1f}, true);
        Listen(field);
        SceneObject& item = Obj("Item", {0, 1.3f, 0});
        body = &Body(item, RigidbodyType2D::Dynamic, 0);
        Box(item, {0.4f, 0.4f});
        Listen(item);
        body->SetVelocity({0, -100});
    }
};

// A body falling faster than a trigger is thick must still meet it.
TEST_F(ThinField, AFastFallStillEntersAThinTrigger) {
    Step();
    EXPECT_EQ(Take(), (Lines{"Field TriggerEnter Item", "Item TriggerEnter Field"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"Field TriggerExit Item", "Item TriggerExit Field"}));
}

// The sweep counts for the step it happened in only: a body stopped right after stepping over a
// trigger leaves it at the next step, though nothing moves then.
TEST_F(ThinField, ASweptEnterEndsAtTheNextStepEvenWhenTheBodyStops) {
    Step();
    ASSERT_EQ(Take(), (Lines{"Field TriggerEnter Item", "Item TriggerEnter Field"}));
    body->SetVelocity({});
    Step();
    EXPECT_EQ(Take(), (Lines{"Field TriggerExit Item", "Item TriggerExit Field"}));
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTest, TheSweepLeavesSolidPairsAndTeleportsAlone) {
    SceneObject& wall = Obj("Wall");
    Box(wall, {10, 0.1f});
    Listen(wall);
    SceneObject& item = Obj("Item", {0, 1.3f, 0});
    auto& body = Body(item, RigidbodyType2D::Dynamic, 0);
    Box(item, {0.4f, 0.4f});
    body.SetVelocity({0, -100});
    Step();
    EXPECT_EQ(Take(), Lines{}) << "solid contacts are overlaps at the step's end only";

    SceneObject& field = Obj("Field", {0, 5, 0});
    Box(field, {10, 0.1f}, true);
    Listen(field);
    body.SetVelocity({});
    item.GetTransform().SetPosition({0, 6, 0});
    // This step settles the item at y 6 with no velocity, so the next move to 4 crosses the field
    // purely by position. The field spans y 4.95 to 5.05, and the item overlaps it at neither
    // place.
    Step();
    item.GetTransform().SetPosition({0, 4, 0});
    Step();
    EXPECT_EQ(Take(), Lines{}) << "a code move is a jump, not a sweep";
}

TEST_F(PhysicsTest, ALeavingBodyExitsAtTheStepItLeaves) {
    SceneObject& field = Obj("Field");
    Box(field, {10, 1}, true);
    Listen(field);
    SceneObject& item = Obj("Item", {0, 0, 0});
    auto& body = Body(item, RigidbodyType2D::Dynamic, 0);
    Box(item, {0.2f, 0.2f});
    Step();
    Take();
    body.SetVelocity({0, -50});  // one unit a step: out of the field in one step
    // The motion starts inside the field, so its path touches the trigger, yet the exit must not
    // wait a step. The item ends at y -1 with its top at -0.9, below the field's edge at -0.5.
    Step();
    EXPECT_EQ(Take(), Lines{"Field TriggerExit Item"});
}

}  // namespace
}  // namespace physicstest
