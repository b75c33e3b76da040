/*
 * Checks how transforms combine along the parent chain, what changing the parent keeps, and how
 * component lookup walks the same chain up and down. Expected poses are written out by hand and
 * compared with a small tolerance, because rotations leave rounding errors. An engine comes first
 * in each test, since objects are created in its active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseComposesPositionRotationAndSignedScale) {
    Engine eng;
    auto& p = SceneObject::Create("p");
    auto& c = SceneObject::Create("c", &p.GetTransform());
    p.GetTransform().SetLocalPosition({10, 0, 5});
    p.GetTransform().SetLocalEulerAngles({0, 0, 90});
    p.GetTransform().SetLocalScale({-2, 2, 1});
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale first (x -> -2), then rotate 90 degrees (-> (0,-2)), then translate.
    ExpectNear(c.GetTransform().GetPosition(), {10, -2, 5});
    ExpectNear(c.GetTransform().GetLossyScale(), {-2, 2, 1});
    // The same steps backwards: taking off the position gives (0, -2), turning back by 90 degrees
    // gives (-2, 0), and dividing by the scale of -2 gives 1.
    ExpectNear(p.GetTransform().InverseTransformPoint({10, -2, 5}), {1, 0, 0});
    // The mirroring stays in the scale and doesn't show up as an extra half turn in the angles.
    ExpectNear(c.GetTransform().GetEulerAngles(), {0, 0, 90});
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Engine eng;
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b");
    // a is moved, turned and mirrored, so b can only stay in place in the world if its local
    // values are worked out anew.
    a.GetTransform().SetLocalPosition({3, 4, 0});
    a.GetTransform().SetLocalEulerAngles({0, 0, 30});
    a.GetTransform().SetLocalScale({-1, 1, 1});
    b.GetTransform().SetLocalPosition({-2, 7, 1});
    b.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Vector3 before = b.GetTransform().GetPosition();
    // Comparing z directly works because 45 degrees is far from the wrap between 360 and 0.
    float rotBefore = b.GetTransform().GetEulerAngles().z;
    ASSERT_TRUE(b.GetTransform().SetParent(&a.GetTransform()));
    ExpectNear(b.GetTransform().GetPosition(), before);
    EXPECT_NEAR(b.GetTransform().GetEulerAngles().z, rotBefore, 1e-3f);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);
    ASSERT_TRUE(b.GetTransform().SetParent(nullptr));
    ExpectNear(b.GetTransform().GetPosition(), before);
}

TEST(Transform, RefusesCyclesAndKeepsChildOrder) {
    Engine eng;
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b", &a.GetTransform());
    auto& c = SceneObject::Create("c", &a.GetTransform());
    // b is already below a, so this would close a loop. The call returns false and leaves the
    // children as they were.
    EXPECT_FALSE(a.GetTransform().SetParent(&b.GetTransform()));
    EXPECT_EQ(a.GetTransform().GetChild(0), &b.GetTransform());
    // c moves from place 1 to place 0, which pushes b back to 1.
    c.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(a.GetTransform().GetChild(0), &c.GetTransform());
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
    EXPECT_TRUE(b.GetTransform().IsChildOf(a.GetTransform()));
    // A transform counts as a child of itself, so callers who want true descendants must rule that
    // case out.
    EXPECT_TRUE(a.GetTransform().IsChildOf(a.GetTransform()));
    EXPECT_EQ(a.GetTransform().Find("c"), &c.GetTransform());
    EXPECT_EQ(eng.ActiveScene().Find("a/b"), &b);
}

TEST(Transform, VersionMovesWhenAnAncestorMoves) {
    Engine eng;
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b", &a.GetTransform());
    // Nothing is set on b itself, yet its version has to change, because its world pose depends on
    // a.
    auto v = b.GetTransform().Version();
    a.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_NE(b.GetTransform().Version(), v);
}

TEST(Transform, NonFinitePositionIsIgnored) {
    Engine eng;
    auto& a = SceneObject::Create("a");
    a.GetTransform().SetPosition({1, 2, 3});
    // One bad part discards the whole vector: y and z stay 2 and 3 instead of becoming 0.
    a.GetTransform().SetPosition({NAN, 0, 0});
    ExpectNear(a.GetTransform().GetPosition(), {1, 2, 3});
}

struct Marker : engine::Behaviour {};
// Derives from Marker so that a lookup by base type and one by exact type give different answers.
struct SubMarker : Marker {};

TEST(ComponentLookup, ParentsChildrenInactiveAndExactType) {
    Engine eng;
    auto& root = SceneObject::Create("root");
    auto& mid = SceneObject::Create("mid", &root.GetTransform());
    auto& leaf = SceneObject::Create("leaf", &mid.GetTransform());
    auto& m = root.AddComponent<Marker>();
    auto& s = leaf.AddComponent<SubMarker>();
    // This makes leaf inactive in the hierarchy too, though its own flag is still set, while root
    // stays active.
    mid.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<SubMarker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<SubMarker>(true), &s);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &m) << "inactive leaf and mid are skipped";
    // The search starts at the object itself, so once inactive ones count, leaf's own SubMarker is
    // found before root's Marker.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &s);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // leaf holds only a SubMarker, which the exact lookup turns down and the plain GetComponent
    // below accepts.
    EXPECT_EQ(leaf.GetComponentExact<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentExact<Marker>(), &m);
    EXPECT_EQ(leaf.GetComponent<Marker>(), &s);
}

}  // namespace
