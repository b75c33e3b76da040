/*
 * Checks the queries of PhysicsWorld: line casts, circle and point overlaps, and the layer names
 * and masks that filter them. Colliders are placed so that creation order, distance and depth
 * disagree, and the names of the hits are compared in the order returned. Line casts come nearest
 * first, circle overlaps in creation order and point overlaps front to back by z. No test here
 * calls Step, so the queries must pick up transform, layer and enabled changes by themselves.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"

namespace physicstest {
namespace {

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->GetSceneObject().GetName());
    return out;
}
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (const auto* c : cs) out.push_back(c->GetSceneObject().GetName());
    return out;
}

class LineCasts : public PhysicsTest {
protected:
    void SetUp() override {
        // Created out of distance order: the far one first.
        Box(Obj("Far", {0, -8, 200}), {4, 1}, true);
        Box(Obj("Near", {0, -2, 150}), {4, 1}, true);
        Box(Obj("Middle", {0, -5, 250}), {4, 1});
        SceneObject& other = Obj("OtherLayer", {0, -3, 200});
        other.SetLayer(9);
        Box(other, {4, 1});
    }
};

TEST_F(LineCasts, HitsEveryColliderNearestFirstTriggersIncluded) {
    auto hits = world.LineCastAll({0, 0}, {0, -10});
    EXPECT_EQ(Names(hits), (Lines{"Near", "OtherLayer", "Middle", "Far"}));
    ASSERT_EQ(hits.size(), 4u);
    // Near's box is 1 high around y -2, so the ray meets its top edge at -1.5. That is 1.5 of 10
    // units along, a fraction of 0.15, with the normal pointing up.
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
    EXPECT_FLOAT_EQ(hits[0].point.y, -1.5f);
    EXPECT_FLOAT_EQ(hits[0].normal.y, 1.0f);
    EXPECT_FLOAT_EQ(hits[0].fraction, 0.15f);
}

struct DepthCase {
    float minDepth, maxDepth;
    Lines expected;
};

class LineCastDepth : public LineCasts, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(LineCastDepth, TheDepthRangeIsInclusiveAtBothEnds) {
    const DepthCase& dc = GetParam();
    // The Default mask leaves out OtherLayer, which shares depth 200 with Far. The range 150.0001
    // to 249.999 just misses Near and Middle and so returns Far alone.
    EXPECT_EQ(
        Names(world.LineCastAll({0, 0}, {0, -10}, world.GetMask({"Default"}), dc.minDepth, dc.maxDepth)),
        dc.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, LineCastDepth,
                         ::testing::Values(DepthCase{150, 250, {"Near", "Middle", "Far"}},
                                           DepthCase{150, 150, {"Near"}}, DepthCase{250, 250, {"Middle"}},
                                           DepthCase{150.0001f, 249.999f, {"Far"}}, DepthCase{251, 400, {}}));

TEST_F(LineCasts, TheLayerMaskFilters) {
    world.SetLayerName(9, "Extent");
    EXPECT_EQ(Names(world.LineCastAll({0, 0}, {0, -10}, world.GetMask({"Extent"}))), Lines{"OtherLayer"});
    EXPECT_EQ(Names(world.LineCastAll({0, 0}, {0, -10}, 0)), Lines{});
}

TEST_F(LineCasts, AColliderHoldingTheStartIsHitThereAtDistanceZero) {
    // The start lies inside Middle, which spans y -5.5 to -4.5; Near and OtherLayer are above it
    // and out of the cast.
    auto hits = world.LineCastAll({1, -5.2f}, {1, -10});
    ASSERT_EQ(Names(hits), (Lines{"Middle", "Far"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vector2(1, -5.2f));
    // A cast of no length is a point test.
    EXPECT_EQ(Names(world.LineCastAll({1, -5.2f}, {1, -5.2f})), Lines{"Middle"});
}

TEST_F(LineCasts, DisabledAndInactiveCollidersAreNotHit) {
    // Querying once before the changes makes the second query prove that it notices them.
    world.LineCastAll({0, 0}, {0, -10});
    eng.ActiveScene().Find("Near")->GetComponent<Collider2D>()->SetEnabled(false);
    eng.ActiveScene().Find("Far")->SetActive(false);
    EXPECT_EQ(Names(world.LineCastAll({0, 0}, {0, -10})), (Lines{"OtherLayer", "Middle"}));
}

TEST_F(LineCasts, TransformWritesAreSeenByTheNextQuery) {
    // Far's top edge moves to y -0.5, ahead of Near's at -1.5, and no step runs before the query.
    eng.ActiveScene().Find("Far")->GetTransform().SetPosition({0, -1, 200});
    EXPECT_EQ(Names(world.LineCastAll({0, 0}, {0, -10}))[0], "Far");
}

TEST_F(PhysicsTest, CircleOverlapListsInCreationOrderWhateverTheLayout) {
    // Placed so that distance, position and tree order all disagree with creation order.
    const Vector3 places[] = {{3, 0, 0}, {-1, 1, -100}, {0, 0, 100}, {2, -2, 0}, {-3, 0, 0}, {1, 2, 0}};
    std::vector<SceneObject*> objs;
    for (int i = 0; i < 6; i++) {
        SceneObject& o = Obj("C" + std::to_string(i), places[i]);
        if (i % 2)
            o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        else
            Box(o, {1, 1}, i == 2);
        objs.push_back(&o);
    }
    const Lines all{"C0", "C1", "C2", "C3", "C4", "C5"};
    EXPECT_EQ(Names(world.OverlapCircleAll({0, 0}, 4)), all);
    // Moving things about rebuilds the tree; the order stays.
    objs[0]->GetTransform().SetPosition({-2, -2, 0});
    objs[4]->GetTransform().SetPosition({0.5f, 0.5f, 0});
    EXPECT_EQ(Names(world.OverlapCircleAll({0, 0}, 4)), all);
    EXPECT_EQ(Names(world.OverlapCircleAll({0, 0}, 4, kAllLayers, -150, 150)),
              (Lines{"C0", "C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(Names(world.OverlapCircleAll({0, 0}, 4, kAllLayers, -50, 50)), (Lines{"C0", "C3", "C4", "C5"}));
    EXPECT_EQ(Names(world.OverlapCircleAll({3, 0}, 0.1f)), Lines{}) << "C0 moved away";
    // C5's centre is 0.6 away, less than the summed radii 0.5 + 0.15.
    EXPECT_EQ(Names(world.OverlapCircleAll({1, 2.6f}, 0.15f)), Lines{"C5"}) << "circle against circle edge";
}

TEST_F(PhysicsTest, PointOverlapFindsTheFrontMost) {
    Box(Obj("Back", {0, 0, 10}), {2, 2});
    Box(Obj("Front", {0.5f, 0, -5}), {2, 2}, true);
    Box(Obj("Middle", {0, 0.5f, 0}), {2, 2});
    // Lower z is nearer the front: Front is at -5, Middle at 0 and Back at 10. All three boxes
    // hold this point, whereas (-0.9, -0.9) lies in Back only.
    EXPECT_EQ(world.OverlapPoint({0.2f, 0.2f})->GetSceneObject().GetName(), "Front");
    EXPECT_EQ(Names(world.OverlapPointAll({0.2f, 0.2f})), (Lines{"Front", "Middle", "Back"}));
    EXPECT_EQ(world.OverlapPoint({-0.9f, -0.9f})->GetSceneObject().GetName(), "Back");
    EXPECT_EQ(world.OverlapPoint({5, 5}), nullptr);
    // The range starts at depth 0, which shuts out Front and still includes Middle.
    EXPECT_EQ(world.OverlapPoint({0.2f, 0.2f}, kAllLayers, 0, 20)->GetSceneObject().GetName(), "Middle");
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
    world.SetLayerName(11, "PhysicalObject");
    world.SetLayerName(9, "Extent");
    EXPECT_EQ(world.NameToLayer("PhysicalObject"), 11);
    EXPECT_EQ(world.LayerToName(9), "Extent");
    EXPECT_EQ(world.NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Extent", "PhysicalObject"}), (1u << 9) | (1u << 11));
    LogCapture capture;
    // The unknown name adds no bit and is reported in the log, so the capture has to exist before
    // this call.
    EXPECT_EQ(world.GetMask({"Extent", "Nope"}), 1u << 9);
    EXPECT_TRUE(capture.Contains("\"Nope\""));
    world.SetLayerCollision(9, 11, false);
    // The pair is set as (9, 11) and read as (11, 9), so both orders must share one entry; layer 9
    // against itself stays allowed.
    EXPECT_FALSE(world.GetLayerCollision(11, 9));
    EXPECT_TRUE(world.GetLayerCollision(9, 9));
    EXPECT_EQ(world.GetLayerCollisionMask(9), kAllLayers & ~(1u << 11));
}

}  // namespace
}  // namespace physicstest
