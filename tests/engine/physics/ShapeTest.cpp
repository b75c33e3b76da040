/*
 * Checks 2D collider shapes through world-space point queries, line casts, contact events and the
 * log. A test builds scene objects, sets transform and shape data, then queries at once or steps
 * the world and reads back the recorded events. Queries answer from the current transform and
 * settings without a step, while enter and exit events are read after one. Malformed shapes run
 * through one parameterised test that places a large trigger over them, so that a shape wrongly
 * let in would show up as an event or an extra hit. A small field visitor covers creation by type
 * name and writing to fields.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace physicstest {
namespace {

// The point is in world space, so expected values have to include the object's position, rotation
// and scale.
struct PointCase {
    Vector2 point;
    bool inside;
};

// Each shape is checked at points just inside and just outside its edges.
void ExpectPoints(const Collider2D& c, std::initializer_list<PointCase> cases) {
    for (const PointCase& pc : cases)
        EXPECT_EQ(c.OverlapPoint(pc.point), pc.inside) << "at (" << pc.point.x << ", " << pc.point.y << ")";
}

// With scale x of -2 the offset of 1 becomes -2, which puts the centre at 10 - 2 = 8, and the half
// width 0.5 becomes 1. The point (12, 0) is where the centre would land if the sign of the scale
// were lost. The extents must still come out positive.
TEST_F(PhysicsTest, ANegativeXScaleMirrorsTheShapeAndItsOffset) {
    SceneObject& o = Obj("Facing", {10, 0, 0});
    o.GetTransform().SetLocalScale({-2, 1, 1});
    auto& box = Box(o, {1, 1});
    box.SetOffset({1, 0});  // local x 0.5..1.5, mirrored and doubled: world x 7..9
    ExpectPoints(box, {{{8, 0}, true}, {{7.05f, 0.45f}, true}, {{12, 0}, false}, {{9.1f, 0}, false}});
    Bounds b = box.GetBounds();
    EXPECT_FLOAT_EQ(b.center.x, 8.0f);
    EXPECT_FLOAT_EQ(b.extents.x, 1.0f);

    // A right-angled triangle keeps its right angle on the mirrored side.
    SceneObject& t = Obj("Wedge", {0, 0, 0});
    t.GetTransform().SetLocalScale({-1, 1, 1});
    auto& wedge = t.AddComponent<PolygonCollider2D>();
    // Mirrored, the corners are (0, 0), (-2, 0) and (0, 2), so the slanted edge is y = x + 2. At x
    // = -1.5 it lies at y = 0.5, which leaves 1.5 outside and 0.2 inside.
    wedge.SetPoints({{0, 0}, {2, 0}, {0, 2}});
    ExpectPoints(
        wedge, {{{-0.5f, 0.5f}, true}, {{0.5f, 0.5f}, false}, {{-1.5f, 1.5f}, false}, {{-1.5f, 0.2f}, true}});

    // Contacts use the mirrored shape too.
    SceneObject& probe = Obj("Probe", {8, 0, 0});
    Body(probe, RigidbodyType2D::Kinematic);
    probe.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    Listen(probe);
    Step();
    EXPECT_EQ(Take(), Lines{"Probe CollisionEnter Facing"});
}

TEST_F(PhysicsTest, ShapesFollowRotationScaleAndTheParentChain) {
    SceneObject& parent = Obj("Parent", {0, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& child = Obj("Child", {}, &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});  // world (0, 2)
    // The parent's scale turns 2 by 0.5 into 4 by 1, and its 90 degree turn stands that upright: x
    // -0.5..0.5, y 0..4 around (0, 2).
    auto& box = Box(child, {2, 0.5f});                 // world 1 wide, 4 tall
    ExpectPoints(box, {{{0, 3.9f}, true}, {{0.45f, 2}, true}, {{0.6f, 2}, false}, {{0, 4.1f}, false}});
    // There is no Step before the next check, so a shape cached until the next step would fail
    // here. Unrotated, the child sits at (2, 0) and its box covers x 0..4.
    parent.GetTransform().SetLocalEulerAngles({0, 0, 0});  // seen at the next query
    ExpectPoints(box, {{{3.9f, 0}, true}, {{0, 3.9f}, false}});
}

TEST_F(PhysicsTest, CirclesAndCapsulesKeepTheirRoundEnds) {
    SceneObject& c = Obj("Disc", {0, 0, 0});
    c.GetTransform().SetLocalScale({1, 3, 1});
    auto& disc = c.AddComponent<CircleCollider2D>();
    disc.SetRadius(1);  // the larger scale wins: radius 3
    // The point (2.1, 2.1) is 2.97 from the centre and (2.2, 2.2) is 3.11, either side of radius
    // 3. The point (2.9, 0) rules out an ellipse that is only 1 wide in x.
    ExpectPoints(disc, {{{2.9f, 0}, true}, {{2.1f, 2.1f}, true}, {{2.2f, 2.2f}, false}});

    SceneObject& k = Obj("Capsule", {10, 0, 0});
    auto& cap = k.AddComponent<CapsuleCollider2D>();
    // The point (10.45, 1.25) is inside the 1 by 3 rectangle but about 0.51 from the end centre at
    // (10, 1), so only a rounded end excludes it. At y = 0.9 the same x lies beside the straight
    // part and is inside.
    cap.SetSize({1, 3});  // vertical: radius 0.5, centres of the ends at y = +-1
    ExpectPoints(
        cap, {{{10, 1.45f}, true}, {{10.45f, 1.25f}, false}, {{10.45f, 0.9f}, true}, {{10, 1.55f}, false}});
    // The direction picks the axis that holds the round ends, so the size is swapped with it. The
    // end centres are now at x 9 and 11, with the radius still 0.5.
    cap.SetDirection(CapsuleDirection2D::Horizontal);
    cap.SetSize({3, 1});
    ExpectPoints(cap, {{{11.45f, 0}, true}, {{11.25f, 0.45f}, false}, {{10.9f, 0.45f}, true}});
    auto hits = world.LineCastAll({10, 5}, {10, -5});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].point.y, 0.5f);
    // Cast from the right, the line meets the round end at 11 + 0.5 = 11.5. It stops at x = 5
    // because the disc reaches x = 3 and would add a second hit.
    hits = world.LineCastAll({14, 0}, {5, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].point.x, 11.5f);
}

// Points in the notch of the L tell a real split from a convex hull. The hull's edge runs from (1,
// 3) to (3, 1), so (1.5, 1.5) would be inside the hull although it is outside the L.
TEST_F(PhysicsTest, ConcaveAndLargePolygonsAreSplitIntoConvexParts) {
    SceneObject& o = Obj("Ell");
    auto& ell = o.AddComponent<PolygonCollider2D>();
    // An L, clockwise.
    ell.SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
    ExpectPoints(ell, {{{0.5f, 2.5f}, true}, {{2.5f, 0.5f}, true}, {{2, 2}, false}, {{1.5f, 1.5f}, false}});

    SceneObject& r = Obj("Round", {10, 0, 0});
    auto& round = r.AddComponent<PolygonCollider2D>();
    std::vector<Vector2> pts;
    // Twenty corners on a unit circle around (10, 0). The edge midpoints lie at cos(9 degrees),
    // about 0.988, so the inner points at a distance of about 0.9 are inside whichever edge they
    // face.
    for (int i = 0; i < 20; i++) {
        float a = 2 * kPi * static_cast<float>(i) / 20;
        pts.push_back({std::cos(a), std::sin(a)});
    }
    round.SetPoints(pts);
    ExpectPoints(round,
                 {{{10.9f, 0}, true}, {{9.1f, 0.1f}, true}, {{10, -0.9f}, true}, {{10.8f, 0.8f}, false}});
}

// --- bad shapes ------------------------------------------------------------------------------

struct BadShapeCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    // Adds the faulty collider to the given object and returns a reference to it, so the test can
    // query it afterwards.
    std::function<Collider2D&(SceneObject&)> make;
    // A piece of the expected log text, matched as a substring.
    const char* problem;
};

// PhysicsTest supplies the world and helpers, and the interface adds GetParam without a second
// test base class.
class BadShapes : public PhysicsTest, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShapes, AreRefusedWithALogLineAndNeverEnterTheWorld) {
    const BadShapeCase& bc = GetParam();
    LogCapture capture;
    // The parent makes the logged path "Shelf/Broken", and the PositionOutOfRange case also needs
    // it as something to scale.
    SceneObject& holder = Obj("Shelf");
    SceneObject& o = Obj("Broken", {}, &holder.GetTransform());
    Collider2D& c = bc.make(o);
    Listen(o);
    SceneObject& probe = Obj("Probe");
    Body(probe, RigidbodyType2D::Kinematic);
    // A 4 by 4 trigger around the origin covers the spot of the broken object, so a shape that got
    // into the world there would raise an event.
    Box(probe, {4, 4}, true);
    Listen(probe);
    Step();
    EXPECT_EQ(capture.Count("\"Shelf/Broken\""), 1) << "one line, naming the object";
    EXPECT_TRUE(capture.Contains(bc.problem));
    EXPECT_EQ(Take(), Lines{});
    EXPECT_FALSE(c.OverlapPoint({0, 0}));
    // The probe does cover the origin, so a hit is expected, and its name shows that the broken
    // shape did not answer instead.
    EXPECT_EQ(world.OverlapPoint({0, 0})->GetSceneObject().GetName(), "Probe");
    // The single hit is the probe. A second one would be the broken collider.
    EXPECT_TRUE(world.LineCastAll({-5, 0}, {5, 0}).size() == 1u);
}

// Each case pairs a maker with the text its refusal must log. The function at the end turns the
// case name into the test name, so a failure reads as ZeroBox rather than as an index.
INSTANTIATE_TEST_SUITE_P(
    Physics, BadShapes,
    ::testing::Values(BadShapeCase{"ZeroBox",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<BoxCollider2D>();
                                       c.SetSize({0, 1});
                                       return c;
                                   },
                                   "degenerate size (0, 1)"},
                      BadShapeCase{"NegativeBox",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<BoxCollider2D>();
                                       // A negative size is refused, whereas a negative scale is
                                       // accepted and mirrors the shape.
                                       c.SetSize({1, -2});
                                       return c;
                                   },
                                   "degenerate size (1, -2)"},
                      BadShapeCase{"ZeroCircle",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<CircleCollider2D>();
                                       c.SetRadius(0);
                                       return c;
                                   },
                                   "degenerate radius 0"},
                      BadShapeCase{"TwoPointPolygon",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<PolygonCollider2D>();
                                       c.SetPoints({{0, 0}, {1, 1}});
                                       return c;
                                   },
                                   "fewer than 3 corners"},
                      BadShapeCase{"FlatPolygon",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<PolygonCollider2D>();
                                       // Four corners are given, but they all lie on one line and
                                       // (1, 1) appears twice, so no area is enclosed. The
                                       // expected text stops before the reason, which leaves the
                                       // exact wording open.
                                       c.SetPoints({{0, 0}, {1, 1}, {2, 2}, {1, 1}});
                                       return c;
                                   },
                                   "PolygonCollider2D has"},
                      BadShapeCase{"FlatCapsule",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<CapsuleCollider2D>();
                                       c.SetSize({0, 2});
                                       return c;
                                   },
                                   "degenerate size (0, 2)"},
                      BadShapeCase{"NaNOffset",
                                   [](SceneObject& o) -> Collider2D& {
                                       auto& c = o.AddComponent<BoxCollider2D>();
                                       c.SetOffset({std::nanf(""), 0});
                                       return c;
                                   },
                                   "non-finite offset"},
                      BadShapeCase{"PositionOutOfRange",
                                   [](SceneObject& o) -> Collider2D& {
                                       // A finite local position that the parent's scale carries past float
                                       // range.
                                       o.GetTransform().GetParent()->SetLocalScale({1e20f, 1e20f, 1});
                                       // The product 1e20 * 1e20 is 1e40, beyond the float maximum
                                       // of about 3.4e38, so the world position becomes infinite
                                       // although both inputs are finite.
                                       o.GetTransform().SetLocalPosition({1e20f, 0, 0});
                                       return o.AddComponent<BoxCollider2D>();
                                   },
                                   "non-finite position"}),
    [](const auto& param) { return std::string(param.param.name); });

// Follows one box from refused to accepted to scaled away. A size of zero is logged as a mistake,
// but a scale of zero is not.
TEST_F(PhysicsTest, AFixedShapeEntersTheWorldAndAZeroScaleIsQuiet) {
    LogCapture capture;
    SceneObject& o = Obj("Crate");
    auto& box = Box(o, {0, 1});
    SceneObject& probe = Obj("Probe");
    Body(probe, RigidbodyType2D::Kinematic);
    Box(probe, {4, 4}, true);
    Listen(probe);
    Step();
    ASSERT_EQ(capture.Count("Crate"), 1);
    // Setting a usable size is enough: the next step brings the box in without the collider being
    // added again.
    box.SetSize({1, 1});
    Step();
    EXPECT_EQ(Take(), Lines{"Probe TriggerEnter Crate"});
    // Scaling to nothing (a pop-in from zero) leaves the world for a while, without a log line.
    o.GetTransform().SetLocalScale({0, 0, 1});
    Step();
    EXPECT_EQ(Take(), Lines{"Probe TriggerExit Crate"});
    // Still the one line from the zero size at the start, so the zero scale added none.
    EXPECT_EQ(capture.Count("Crate"), 1);
}

// --- registration ----------------------------------------------------------------------------

// Assigns one Vector2 field by name, as a content reader would.
class SetVector : public FieldVisitor {
public:
    SetVector(std::string_view f, Vector2 v) : field(f), value(v) {}
    // Field names in the order they were visited, which lets a test pin both the set of fields and
    // their order.
    std::vector<std::string> seen;
    bool Assigns() const override { return true; }
    void Value(std::string_view name, bool&) override { seen.emplace_back(name); }
    void Value(std::string_view name, int&) override { seen.emplace_back(name); }
    void Value(std::string_view name, int64_t&) override { seen.emplace_back(name); }
    void Value(std::string_view name, float&) override { seen.emplace_back(name); }
    void Value(std::string_view name, double&) override { seen.emplace_back(name); }
    void Value(std::string_view name, std::string&) override { seen.emplace_back(name); }
    void Value(std::string_view name, Vector2& v) override {
        seen.emplace_back(name);
        // The only place that writes to a visited field. The reference leads straight into the
        // component, while the other overloads just note the name.
        if (name == field) v = value;
    }
    void Value(std::string_view name, Vector3&) override { seen.emplace_back(name); }
    void Value(std::string_view name, Color&) override { seen.emplace_back(name); }
    void Value(std::string_view name, Rect&) override { seen.emplace_back(name); }
    void Enum(std::string_view name, int&, std::string_view, std::span<const EnumEntry>) override {
        seen.emplace_back(name);
    }
    void Asset(std::string_view name, AssetName&, AssetKind) override { seen.emplace_back(name); }
    void Reference(std::string_view name, RefSlot&) override { seen.emplace_back(name); }
    // Returns false without noting the name, so a record leaves no trace in the list, unlike a
    // list field.
    bool BeginRecord(std::string_view) override { return false; }
    void EndRecord() override {}
    bool BeginList(std::string_view name, size_t&) override {
        seen.emplace_back(name);
        return false;
    }
    void EndList() override {}

private:
    // A copy, so the view passed to the constructor need not outlive the call.
    std::string field;
    Vector2 value;
};

TEST_F(PhysicsTest, RegisteredTypesAreCreatedByNameAndFieldWritesReshapeThem) {
    // Has to come before the lookups by name below.
    RegisterPhysicsComponents();
    for (const char* name :
         {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "CapsuleCollider2D", "RigidBody2D"}) {
        auto c = ComponentRegistry::Create(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->TypeName(), name);
    }
    SceneObject& o = Obj("Crate");
    auto& box = Box(o, {1, 1});
    // At size 1 the box reaches x = 0.5, so 1.5 is outside. At size 4 it reaches 2. Checking the
    // miss first proves that the field write made the difference, and no Step is needed in
    // between.
    ASSERT_FALSE(box.OverlapPoint({1.5f, 0}));
    SetVector v("size", {4, 1});
    box.VisitFields(v);
    EXPECT_EQ(v.seen, (Lines{"isTrigger", "offset", "size"}));
    EXPECT_TRUE(box.OverlapPoint({1.5f, 0}));

    // Only the list of visited names matters for this visitor.
    SetVector b("", {});
    o.AddComponent<RigidBody2D>().VisitFields(b);
    EXPECT_EQ(b.seen, (Lines{"bodyType", "gravityScale"}));
}

}  // namespace
}  // namespace physicstest
