/*
 * Starts move, scale, rotation, colour, value, path, punch and shake tweens, steps the engine, and
 * compares what the targets hold with values worked out by hand. The fixture supplies the
 * transform t, the engine eng and the list calls, to which Record callbacks add their names. Where
 * exact values in mid-tween matter, a test uses linear ease and first runs a frame of length zero:
 * that update begins the tween and reads its start, so later frames count from time zero. Path,
 * punch and shake tests sample in 1 ms or 25 ms frames instead and check bounds along the way.
 */
#include <algorithm>
#include <cmath>

#include "TweenFixture.h"

#include "engine/core/Math.h"

namespace tweentest {
namespace {

using engine::Vector2;

using TweenKinds = TweenFixture;

TEST_F(TweenKinds, MovesLocalWorldRelativeAndOneAxisAtATime) {
    engine::SceneObject& parent = engine::SceneObject::Create("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    engine::SceneObject& child = engine::SceneObject::Create("child", &parent.GetTransform());
    engine::SceneObject& third = engine::SceneObject::Create("third");
    third.GetTransform().SetLocalPosition({1, 1, 1});

    Tweens::MoveLocal(t, {1, 2, 3}, 0.5f);
    // A world target: with the parent at x = 10, world (15, 1, 0) is local (5, 1, 0).
    Tweens::Move(child.GetTransform(), {15, 1, 0}, 0.5f);
    // Relative: the vector is added to the start, so (1, 1, 1) ends at (2, 2, 2). Read as
    // absolute, it would not move at all.
    Tweens::MoveLocal(third.GetTransform(), {1, 1, 1}, 0.5f).SetRelative();
    // Two one-axis moves on one transform do not undo each other.
    engine::SceneObject& both = engine::SceneObject::Create("both");
    Tweens::MoveLocalX(both.GetTransform(), 4, 0.5f);
    // This ends at 0.4 s while the x move runs on to 0.5 s. An x move that wrote back a whole
    // remembered position would pull y off -4 in those last frames.
    Tweens::MoveY(both.GetTransform(), -4, 0.4f);
    Seconds(0.6f);

    ExpectNear(t.GetLocalPosition(), {1, 2, 3});
    ExpectNear(child.GetTransform().GetLocalPosition(), {5, 1, 0});
    ExpectNear(third.GetTransform().GetLocalPosition(), {2, 2, 2});
    ExpectNear(both.GetTransform().GetLocalPosition(), {4, -4, 0});
}

TEST_F(TweenKinds, ScalesByVectorOrUniformly) {
    engine::SceneObject& other = engine::SceneObject::Create("other");
    Tweens::Scale(t, {2, 3, 1}, 0.2f);
    // The single factor goes to all three axes, z included.
    Tweens::Scale(other.GetTransform(), 0.5f, 0.2f);
    Seconds(0.3f);
    ExpectNear(t.GetLocalScale(), {2, 3, 1});
    ExpectNear(other.GetTransform().GetLocalScale(), {0.5f, 0.5f, 0.5f});
}

// Angles in degrees about z. The turn is to - from brought to the shorter way round: 350 to 10 is
// -340 as written, but +20 as a turn.
struct TurnCase {
    float from;
    float to;
    float turn;  // the signed turn the tween takes
};

class ShortestRotation : public TweenFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ShortestRotation, TurnsTheShortWayAndEndsOnTheGivenAngle) {
    const TurnCase& c = GetParam();
    t.SetLocalEulerAngles({0, 0, c.from});
    Tweens::RotateLocal(t, {0, 0, c.to}, 1).SetEase(Ease::Linear);
    eng.RunFrame(0);  // the first update begins it
    for (float done : {0.25f, 0.5f, 0.75f}) {
        eng.RunFrame(0.25f);
        const float expected = c.from + c.turn * done;
        // Compared as a difference of angles, because the reading may be a whole turn away: half
        // way from 350 to 10 the expected sum is 360, which may also read as 0.
        EXPECT_NEAR(engine::math::DeltaAngle(t.GetLocalEulerAngles().z, expected), 0, 1e-3f)
            << "at " << done << ": " << t.GetLocalEulerAngles().z;
    }
    eng.RunFrame(0.25f);
    // The end is compared directly, without allowing for whole turns. From 0 to 270 the turn runs
    // down to -90, yet the angle left behind must read 270.
    EXPECT_NEAR(t.GetLocalEulerAngles().z, c.to, 1e-4f);
}

// The cases cross zero both ways, go from a negative angle, start two full turns up (720 to 45
// turns by 45, not -675) and stay still.
INSTANTIATE_TEST_SUITE_P(Angles, ShortestRotation,
                         ::testing::Values(TurnCase{350, 10, 20}, TurnCase{10, 350, -20},
                                           TurnCase{0, 270, -90}, TurnCase{-90, 180, -90},
                                           TurnCase{720, 45, 45}, TurnCase{30, 30, 0}));

TEST_F(TweenKinds, RelativeRotationTurnsByTheFullAmount) {
    // By the shortest way 720 would be no turn at all. Relative rotation keeps both turns, and the
    // angle is not wrapped: 360 at half time, 720 at the end.
    Tweens::RotateLocal(t, {0, 0, 720}, 1).SetRelative().SetEase(Ease::Linear);
    eng.RunFrame(0);
    eng.RunFrame(0.25f);
    eng.RunFrame(0.25f);
    EXPECT_NEAR(t.GetLocalEulerAngles().z, 360, 1e-3f);
    eng.RunFrame(0.25f);
    eng.RunFrame(0.25f);
    EXPECT_NEAR(t.GetLocalEulerAngles().z, 720, 1e-3f);
}

TEST_F(TweenKinds, WorldRotationIsMeasuredInTheWorld) {
    engine::SceneObject& child = engine::SceneObject::Create("child", &t);
    t.SetLocalEulerAngles({0, 0, 45});
    Tweens::Rotate(child.GetTransform(), {0, 0, 90}, 0.2f);
    Seconds(0.3f);
    EXPECT_NEAR(child.GetTransform().GetEulerAngles().z, 90, 1e-3f);
    // The parent already gives 45 of the 90 degrees, so 45 remain as the child's own.
    EXPECT_NEAR(engine::math::DeltaAngle(child.GetTransform().GetLocalEulerAngles().z, 45), 0, 1e-3f);
}

TEST_F(TweenKinds, ColourAndAlphaThroughTheTargetsOwnAccessors) {
    Tinted& tint = obj.AddComponent<Tinted>();
    engine::SceneObject& other = engine::SceneObject::Create("other");
    Tinted& fading = other.AddComponent<Tinted>();
    Tweens::ColorTo(tint, Color{0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    Tweens::Fade(fading, 0, 1).SetEase(Ease::Linear);
    eng.RunFrame(0);
    eng.RunFrame(0.25f);
    // A fade that wrote back the whole colour it started from would undo this change in the next
    // frame; the checks on r and g would show it.
    fading.SetColor({1, 0, 0, fading.GetColor().a});  // the colour changes meanwhile; the fade keeps it
    eng.RunFrame(0.25f);
    EXPECT_NEAR(tint.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(tint.color.b, 1, 1e-5f);
    EXPECT_NEAR(fading.color.a, 0.5f, 1e-5f);
    EXPECT_EQ(fading.color.g, 0);
    EXPECT_EQ(fading.color.r, 1);
    eng.RunFrame(0.25f);
    eng.RunFrame(0.25f);
    EXPECT_EQ(tint.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(fading.color, (Color{1, 0, 0, 0}));
}

TEST_F(TweenKinds, AColourTweenDiesWithItsTarget) {
    engine::SceneObject& other = engine::SceneObject::Create("other");
    Tinted& tint = other.AddComponent<Tinted>();
    Tweens::Fade(tint, 0, 1).SetId(1).OnComplete(Record("done"));
    // Lets the tween begin, so that the target goes away from under a running tween.
    Frames(2);
    // The component alone is destroyed. The tween must end without running its completion, and its
    // id must be free, even after the full second has passed.
    engine::Destroy(tint);
    Seconds(1.2f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Tweens::IsTweening(1));
}

TEST_F(TweenKinds, ValueTweensHandEachValueToTheirCallback) {
    std::vector<float> floats;
    Vector2 v2;
    Vector3 v3;
    Tweens::Value(2.0f, 4.0f, 1, [&](float v) { floats.push_back(v); }).SetEase(Ease::Linear);
    Tweens::Value(Vector2{0, 0}, Vector2{2, -2}, 1, [&](Vector2 v) { v2 = v; }).SetEase(Ease::Linear);
    Tweens::Value(Vector3{1, 1, 1}, Vector3{1, 3, 5}, 1, [&](Vector3 v) { v3 = v; }).SetEase(Ease::Linear);
    // Five frames, the first of length zero: each callback runs once a frame, start and end values
    // included, which gives the floats 2, 2.5, 3, 3.5, 4.
    for (int i = 0; i < 5; i++) eng.RunFrame(i == 0 ? 0 : 0.25f);
    EXPECT_EQ(floats, (std::vector<float>{2, 2.5f, 3, 3.5f, 4}));
    EXPECT_EQ(v2, (Vector2{2, -2}));
    ExpectNear(v3, {1, 3, 5});
}

TEST_F(TweenKinds, GetterSetterTweensStartFromWhatTheGetterReadsAtTheStart) {
    float light = 1;
    Vector3 offset{0, 0, 0};
    // The delay puts the start at 0.5 s, so the getter must be read then and not when the tween is
    // made.
    Tweens::To([&] { return light; }, [&](float v) { light = v; }, 3, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return offset; }, [&](Vector3 v) { offset = v; }, Vector3{2, 2, 2}, 1)
        .SetEase(Ease::Linear);
    light = 2;  // changed before the tween begins
    eng.RunFrame(0);
    eng.RunFrame(0.25f);
    eng.RunFrame(0.25f);
    ExpectNear(offset, {1, 1, 1});
    // Half a second has gone, all of it delay: light still holds the 2 set by hand.
    EXPECT_EQ(light, 2);
    eng.RunFrame(0.25f);
    eng.RunFrame(0.25f);
    // Half way from 2 to 3. A start read at creation would have been 1, giving 2 here.
    EXPECT_NEAR(light, 2.5f, 1e-5f);
}

// Samples the tween finely and reports how close it came to each point.
std::vector<float> ClosestApproach(TweenFixture& f, engine::Transform& t,
                                   const std::vector<Vector3>& points) {
    // Larger than any distance in these tests, so the first sample replaces it.
    std::vector<float> closest(points.size(), 1e9f);
    // 1100 frames of 1 ms outlast a one-second tween, so its end is sampled too and its completion
    // has run by the time this returns.
    for (int i = 0; i < 1100; i++) {
        f.eng.RunFrame(0.001f);
        for (size_t k = 0; k < points.size(); k++)
            closest[k] = std::min(closest[k], Vector3::Distance(t.GetPosition(), points[k]));
    }
    return closest;
}

TEST_F(TweenKinds, APathPassesThroughEveryWaypointAndEndsOnTheLast) {
    const std::vector<Vector3> waypoints{{3, 4, 0}, {6, 0, 2}, {10, 5, -1}, {2, 2, 2}};
    Tweens::Path(t, waypoints, 1, 10).SetEase(Ease::Linear).OnComplete(Record("done"));
    // Runs the tween to its end; the checks on the final position and on calls rely on that.
    const std::vector<float> closest = ClosestApproach(*this, t, waypoints);
    // The path is about 27 long: 1 ms of travel is under 0.03.
    for (size_t k = 0; k < waypoints.size(); k++) EXPECT_LT(closest[k], 0.03f) << "waypoint " << k;
    EXPECT_EQ(t.GetPosition(), waypoints.back());
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenKinds, APathKeepsAnEvenSpeedAlongUnevenSegments) {
    // Segments of very different lengths: equal times still cover equal distances.
    const std::vector<Vector3> waypoints{{1, 0, 0}, {10, 0, 0}, {10, 3, 0}};
    Tweens::Path(t, waypoints, 1).SetEase(Ease::Linear);
    // Begins the tween, so last holds the start of the path and the first step is a full one.
    eng.RunFrame(0);
    std::vector<float> steps;
    Vector3 last = t.GetPosition();
    // 40 frames of 0.025 s cover the whole second.
    for (int i = 0; i < 40; i++) {
        eng.RunFrame(0.025f);
        steps.push_back(Vector3::Distance(last, t.GetPosition()));
        last = t.GetPosition();
    }
    float mean = 0;
    for (float d : steps) mean += d / static_cast<float>(steps.size());
    // With a third of the time for each segment, the first (1 long) would take steps of about
    // 0.075 and the second (9 long) about 0.68. The 10% allows for steps measured straight across
    // a bend.
    for (size_t i = 0; i < steps.size(); i++) EXPECT_NEAR(steps[i], mean, mean * 0.1f) << "step " << i;
}

TEST_F(TweenKinds, ARelativeLocalPathIsAnOffsetFromItsStart) {
    engine::SceneObject& parent = engine::SceneObject::Create("parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    engine::SceneObject& child = engine::SceneObject::Create("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({5, 5, 0});
    const Vector3 waypoints[] = {{1, 0, 0}, {2, 1, 0}};
    // Every waypoint is an offset from the start, not from the waypoint before: (5, 5, 0) + (2, 1,
    // 0) = (7, 6, 0), where adding up both would give x = 8. The parent's 100 plays no part.
    Tweens::LocalPath(child.GetTransform(), waypoints, 0.5f).SetRelative();
    Seconds(0.6f);
    ExpectNear(child.GetTransform().GetLocalPosition(), {7, 6, 0});
}

struct PunchCase {
    float elasticity;
    bool swingsBackPastTheStart;
};

class PunchScale : public TweenFixture, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchScale, SwingsOutAndSettlesBackOnTheStart) {
    t.SetLocalScale({2, 2, 2});
    Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1, 10, GetParam().elasticity).SetEase(Ease::Linear);
    // Both begin at the starting scale, so low stays exactly 2 if the scale never dips below it.
    float low = 2, high = 2;
    for (int i = 0; i < 1010; i++) {
        eng.RunFrame(0.001f);
        low = std::min(low, t.GetLocalScale().x);
        high = std::max(high, t.GetLocalScale().x);
        EXPECT_EQ(t.GetLocalScale().x, t.GetLocalScale().y);
    }
    // The first swing reaches the full punch: 2 + 0.5.
    EXPECT_NEAR(high, 2.5f, 1e-3f);
    // With elasticity 1 the swing back must pass the start by more than 0.4 of the 0.5 punch; with
    // 0 it may not pass it at all.
    if (GetParam().swingsBackPastTheStart)
        EXPECT_LT(low, 1.6f);
    else
        EXPECT_GE(low, 2);
    // Tolerance zero: repeated punches must not let the scale drift.
    ExpectNear(t.GetLocalScale(), {2, 2, 2}, 0);
}

INSTANTIATE_TEST_SUITE_P(Elasticity, PunchScale, ::testing::Values(PunchCase{1, true}, PunchCase{0, false}));

TEST_F(TweenKinds, AShakeStaysWithinItsStrengthOnItsAxesAndEndsWhereItBegan) {
    t.SetLocalPosition({2, 3, 0});
    Tweens::ShakePosition(t, 0.75f, {25, 0, 0}, 25, 90, true).SetId("_animate-textbox");
    float farthest = 0;
    for (int i = 0; i < 800; i++) {
        eng.RunFrame(0.001f);
        const Vector3 p = t.GetLocalPosition();
        farthest = std::max(farthest, std::fabs(p.x - 2));
        // Fatal checks, so a shake that leaves its range stops at the first bad frame instead of
        // reporting hundreds. The 0.001 is for rounding.
        ASSERT_LE(std::fabs(p.x - 2), 25.001f);
        ASSERT_EQ(p.y, 3);
        ASSERT_EQ(p.z, 0);
    }
    // Without this a shake that never moved would pass the bounds above.
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(t.GetLocalPosition(), (Vector3{2, 3, 0}));
}

TEST_F(TweenKinds, AShakeKilledWithCompletionJumpsBackToItsStart) {
    t.SetLocalPosition({2, 3, 0});
    Tweens::ShakePosition(t, 0.75f, {25, 0, 0}, 25).SetId("_animate-textbox");
    Frames(4);
    // The four frames fall well short of 0.75 s, so the shake is under way. Its end value is its
    // start, so completing it puts the object back.
    Tweens::Kill("_animate-textbox", true);
    EXPECT_EQ(t.GetLocalPosition(), (Vector3{2, 3, 0}));
}

}  // namespace
}  // namespace tweentest
