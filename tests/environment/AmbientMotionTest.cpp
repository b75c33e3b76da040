// The ambient motion of the areas: background layers that lag behind the camera, decorations that
// wander inside their boxes, and an effect played when the player scrolls into a stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "environment/Parallax.h"
#include "environment/RandomMovementArea.h"
#include "environment/ScrollingScreenEffect.h"
#include "tests/environment/EnvironmentFixture.h"

using game::AreaId;

namespace {

// Adds the camera and scroll controls that the tests below share on top of the environment
// fixture.
class AmbientMotionTest : public envtest::EnvironmentTest {
public:
    game::PlayScreen& Play() { return gm->screens.play; }
    // The camera is placed before the event is raised, because listeners read its position when
    // they are called. Parallax layers move during the event itself, so a test can check them
    // without running a frame.
    void MoveCamera(engine::Vector3 to) {
        camera->GetTransform().SetPosition(to);
        game::GameManager::TriggerEvent(game::GameEvent::UpdateScreenPosition);
    }
};

// ---- parallax ----

struct ParallaxCase {
    const char* name;
    // A speed of 1 means fixed in the world, 0 means fixed on the screen.
    float speedX, speedY;
    // How far the layer moves when the camera moves by (100, -250).
    float movedX, movedY;
};

class ParallaxTest : public AmbientMotionTest, public testing::WithParamInterface<ParallaxCase> {};

// The layer moves by the camera's movement times (1 - speed) on each axis. At speed 0.3 a camera
// move of 100 takes it 70 along; at 1.5 it goes 100 * -0.5 = -50, against the camera.
TEST_P(ParallaxTest, TheLayerFollowsTheCameraByOneMinusItsSpeed) {
    const ParallaxCase& c = GetParam();
    const engine::Vector3 cam0 = camera->GetTransform().GetPosition();
    // The object is built inactive so that its position and speeds are in place before the
    // component is enabled, which is when the layer takes its start position and first moves.
    engine::SceneObject& o = Inactive("Layer", Props());
    o.GetTransform().SetPosition({400, 100, 50});
    auto& layer = o.AddComponent<game::Parallax>();
    layer.parallaxSpeedX = c.speedX;
    layer.parallaxSpeedY = c.speedY;
    o.SetActive(true);
    // The start position stays as authored even though the layer has already been shifted. Later
    // positions are worked out from it, so the shifts do not pile up.
    EXPECT_EQ(layer.StartPosition(), (engine::Vector3{400, 100, 50}));
    const engine::Vector3 at0 = o.GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(at0.x, 400 + cam0.x * (1 - c.speedX)) << "placed as soon as it is enabled";
    EXPECT_FLOAT_EQ(at0.z, 50);

    // The move is relative to wherever the fixture put the camera, which keeps the expected
    // distances the same for any starting point.
    MoveCamera(cam0 + engine::Vector3{100, -250, 0});
    const engine::Vector3 at1 = o.GetTransform().GetPosition();
    EXPECT_NEAR(at1.x - at0.x, c.movedX, 1e-3f);
    EXPECT_NEAR(at1.y - at0.y, c.movedY, 1e-3f);
    EXPECT_FLOAT_EQ(at1.z, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, ParallaxTest,
    testing::Values(ParallaxCase{"HalfSpeedMovesHalfAsFarAsTheForeground", 0.5f, 1, 50, 0},
                    ParallaxCase{"SpeedZeroStaysOnTheScreen", 0, 0, 100, -250},
                    ParallaxCase{"SpeedOneStaysInTheWorld", 1, 1, 0, 0},
                    ParallaxCase{"SlowFarLayer", 0.3f, 1, 70, 0},
                    ParallaxCase{"FasterThanTheForeground", 1.5f, 0.5f, -50, -125}),
    [](const testing::TestParamInfo<ParallaxCase>& p) { return std::string(p.param.name); });

TEST_F(AmbientMotionTest, AHiddenLayerCatchesUpWithTheCameraWhenItsAreaShowsAgain) {
    engine::SceneObject& o = Inactive("Layer", Props());
    auto& layer = o.AddComponent<game::Parallax>();
    layer.parallaxSpeedX = 0.5f;
    o.SetActive(true);
    const float shownAt = o.GetTransform().GetPosition().x;
    // The layer starts at x = 0, so at speed 0.5 it stands at half the camera's x.
    EXPECT_FLOAT_EQ(shownAt, camera->GetTransform().GetPosition().x / 2);
    ShowArea(AreaId::RoyalHall);
    MoveCamera({2000, 0, -1000});
    EXPECT_FLOAT_EQ(o.GetTransform().GetPosition().x, shownAt) << "it does not follow while hidden";
    ShowArea(AreaId::FrontManor);
    // Showing the area again is enough to place the layer for the present camera: 2000 * (1 - 0.5)
    // = 1000.
    EXPECT_FLOAT_EQ(o.GetTransform().GetPosition().x, 1000);
}

// ---- wandering ----

struct BandCase {
    // Position along one axis, measured from the middle of the box.
    float coordinate;
    // The sign tells which edge the object is heading for; 0 is no movement on this axis.
    float direction;
    float factor;
};

// A box 200 wide (half-extent 100) with bands of 50 along its edges.
TEST(RandomMovementBandTest, SlowDownFactorAcrossTheBandsBothWays) {
    // Towards an edge the factor is the distance to it divided by the band: at -75 that is 25 / 50
    // = 0.5. Away from it the value is doubled, so -90 gives 10 / 50 = 0.2 one way and 0.4 the
    // other. The result is kept between 0.1 and 1: at 99 both directions come out below 0.1 and
    // are raised to it, so an object at the edge can still get away.
    const std::vector<BandCase> cases = {
        {-100, -1, 0.1f},  {-100, 1, 0.1f},  // at the very edge
        {-90, -1, 0.2f},   {-90, 1, 0.4f},   //
        {-75, -1, 0.5f},   {-75, 1, 1},      // halfway through the band: towards, away
        {-60, -1, 0.8f},   {-60, 1, 1},      //
        {-50, -1, 1},      {0, 1, 1},        // the middle
        {0, 0, 1},         {50, 1, 1},       //
        {75, 1, 0.5f},     {75, -1, 1},      // the upper band: towards, away
        {99, 1, 0.1f},     {99, -1, 0.1f},   //
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.coordinate << " moving " << c.direction);
        EXPECT_NEAR(game::RandomMovementArea::SlowDownFactor(c.coordinate, 100, 50, c.direction), c.factor, 1e-5f);
    }
    // The pair is the lowest and highest direction that may be drawn. Inside a band the half that
    // leads to the near edge is cut off; at -50, exactly on the inner border, the full range is
    // open again.
    EXPECT_EQ(game::RandomMovementArea::DirectionRange(-80, 100, 50), (engine::Vector2{0, 1}));
    EXPECT_EQ(game::RandomMovementArea::DirectionRange(80, 100, 50), (engine::Vector2{-1, 0}));
    EXPECT_EQ(game::RandomMovementArea::DirectionRange(-50, 100, 50), (engine::Vector2{-1, 1}));
}

// Builds a wandering area with one child and gives tests the child's local position, the
// coordinates in which its movement is checked.
class WanderTest : public AmbientMotionTest {
public:
    // A box at (1000, 100) with a wandering child at `at` (local).
    game::RandomMovementArea& MakeArea(engine::Vector3 at, bool withTarget = true) {
        // The area is handed back inactive, so a test can set speeds, durations and scale before
        // it activates the object.
        engine::SceneObject& o = Inactive("Wander", Props());
        o.GetTransform().SetPosition({1000, 100, 0});
        auto& area = o.AddComponent<game::RandomMovementArea>();
        target = &engine::SceneObject::Create("Bird", &o.GetTransform());
        target->GetTransform().SetLocalPosition(at);
        // Without a target the child still exists, so a test can show that it was left alone.
        if (withTarget) area.targetTransform = target;
        return area;
    }
    engine::Vector3 At() const { return target->GetTransform().GetLocalPosition(); }
    // Set by MakeArea, which has to be called before At(). The scene object is not owned here.
    engine::SceneObject* target = nullptr;
};

TEST_F(WanderTest, InAnEdgeBandNoMoveIsDrawnTowardsThatEdge) {
    engine::Random::Shared().Seed(7);
    // With half-extents of 100 and bands of 50, x = -80 lies in the left band and y = 80 in the
    // upper one, so both axes are tested at once.
    auto& area = MakeArea({-80, 80, 0});
    area.moveSpeed = {0, 0};  // it stays where it stands, in both bands
    area.moveDuration = {0, 0};  // a new move every frame
    area.GetSceneObject().SetActive(true);
    int leftward = 0, upward = 0;
    for (int i = 0; i < 200; i++) {
        StepOnce();
        if (area.Direction().x < 0) leftward++;
        if (area.Direction().y > 0) upward++;
    }
    EXPECT_EQ(leftward, 0);
    EXPECT_EQ(upward, 0);
    EXPECT_EQ(At(), (engine::Vector3{-80, 80, 0}));
}

TEST_F(WanderTest, EachPhysicsStepMovesBySpeedTimesDirectionAndTheObjectFacesItsWay) {
    engine::Random::Shared().Seed(11);
    auto& area = MakeArea({0, 0, 0});
    // Equal ends of a range fix the drawn value, which makes the speed and the duration
    // predictable.
    area.moveSpeed = {3, 3};
    area.moveDuration = {10, 10};
    target->GetTransform().SetLocalScale({2, 1, 1});
    area.GetSceneObject().SetActive(true);
    StepOnce();  // the first frame draws a move
    ASSERT_FLOAT_EQ(area.Speed(), 3);
    const engine::Vector3 dir = area.Direction();
    EXPECT_EQ(dir.z, 0);
    EXPECT_GT(std::fabs(dir.x) + std::fabs(dir.y), 0);
    // Facing is carried by the sign of the x scale, and its size of 2 must survive the flip.
    EXPECT_FLOAT_EQ(target->GetTransform().GetLocalScale().x, dir.x < 0 ? -2 : 2);
    const engine::Vector3 before = At();
    StepOnce();
    const engine::Vector3 moved = At() - before;
    // The speed is a distance per step and is not multiplied by the frame's time. From the middle,
    // a step this short stays out of the edge bands, so no slowing enters the sum.
    EXPECT_NEAR(moved.x, 3 * dir.x, 1e-4f);
    EXPECT_NEAR(moved.y, 3 * dir.y, 1e-4f);
    EXPECT_NEAR(area.TimeLeft(), 10 - Step(), 1e-4f) << "the move's time runs down by the frame's time";
}

TEST_F(WanderTest, WithoutInvertScaleTheObjectKeepsItsFacing) {
    auto& area = MakeArea({0, 0, 0});
    // A duration of zero draws a new move each frame, giving 30 chances for the facing to change.
    // The mirrored scale of -1.5 must come through with its sign.
    area.invertScale = false;
    area.moveDuration = {0, 0};
    target->GetTransform().SetLocalScale({-1.5f, 1, 1});
    area.GetSceneObject().SetActive(true);
    StepOnce(30);
    EXPECT_FLOAT_EQ(target->GetTransform().GetLocalScale().x, -1.5f);
}

TEST_F(WanderTest, AnObjectOutsideItsBoxIsPutOnTheEdgeAndANewMoveDrawn) {
    auto& area = MakeArea({0, 0, 4});
    area.moveDuration = {5, 5};
    area.GetSceneObject().GetTransform().SetLocalScale({2, 1, 1});  // half-extents 200 x 100
    area.GetSceneObject().SetActive(true);
    StepOnce(3);
    // The first of the three steps draws the move, and the two after it run its time down.
    ASSERT_NEAR(area.TimeLeft(), 5 - 2 * Step(), 1e-4f);
    // Both axes are put outside, past the right edge and past the lower one, to check that each is
    // brought back on its own. The z of 4 has to stay.
    target->GetTransform().SetLocalPosition({300, -500, 4});
    StepOnce();
    EXPECT_EQ(At(), (engine::Vector3{200, -100, 4})) << "on the edge, not moved on in that step";
    EXPECT_FLOAT_EQ(area.TimeLeft(), 5) << "a new move drawn at once";
}

// A box mirrored by its object's scale is the same box: the object keeps wandering inside it
// rather than being pinned to one edge.
TEST_F(WanderTest, AMirroredBoxKeepsItsSizeAndTheObjectWandersInIt) {
    // The seed makes the run repeatable, since the checks below depend on how far the random moves
    // carry the object.
    engine::Random::Shared().Seed(5);
    auto& area = MakeArea({50, 0, 0});
    area.moveSpeed = {2, 4};
    area.moveDuration = {0.2f, 0.4f};
    area.GetSceneObject().GetTransform().SetLocalScale({-1, 1, 1});
    area.GetSceneObject().SetActive(true);
    // A negative scale must not give a negative half-extent, which would put the lower limit above
    // the upper one.
    EXPECT_EQ(area.HalfExtents(), (engine::Vector2{100, 100}));
    // The starting extremes lie far outside the box, so the first sample replaces both.
    float least = 1e9f, most = -1e9f, longestStep = 0;
    for (int i = 0; i < 200; i++) {
        const float before = At().x;
        StepOnce();
        least = std::min(least, At().x);
        most = std::max(most, At().x);
        longestStep = std::max(longestStep, std::fabs(At().x - before));
    }
    EXPECT_GE(least, -100);
    EXPECT_LE(most, 100);
    EXPECT_GT(most - least, 20) << "it moves about rather than standing on an edge";
    // A jump from one edge to the other would be far longer than this limit, so the check also
    // catches an object that is thrown back and forth.
    EXPECT_LE(longestStep, 4.0f) << "no step jumps further than the fastest move";
}

TEST_F(WanderTest, WithoutATargetNothingWanders) {
    auto& area = MakeArea({0, 0, 0}, false);
    area.GetSceneObject().SetActive(true);
    StepOnce(20);
    EXPECT_FALSE(area.IsReady());
    // The missing reference is reported by the name of the field, so content errors can be traced.
    EXPECT_EQ(area.MissingReferences(), (std::vector<std::string_view>{"targetTransform"}));
    // A speed of 0 shows that no move was ever drawn, besides the child standing still.
    EXPECT_EQ(area.Speed(), 0);
    EXPECT_EQ(At(), (engine::Vector3{0, 0, 0}));
}

// ---- the scroll effect ----

class ScrollEffectTest : public AmbientMotionTest {
public:
    // The base SetUp has to be called by hand, as this one overrides it.
    void SetUp() override {
        AmbientMotionTest::SetUp();
        engine::AudioClip::Register("Sparkle", 0.2f);
    }
    // Unlike MakeArea, this activates the object before returning, and it points `effect` at the
    // newest particle effect on each call.
    game::ScrollingScreenEffect& MakeEffect(engine::Vector2 section) {
        engine::SceneObject& o = Inactive("Sparkles", Props());
        auto& e = o.AddComponent<game::ScrollingScreenEffect>();
        effect = &engine::SceneObject::Create("Effect", &o.GetTransform()).AddComponent<engine::ParticleEffect>();
        // Playing on activation would make IsPlaying() true without any scrolling.
        effect->SetPlayOnAwake(false);
        e.effect = effect;
        e.shotSound = {"Sparkle"};
        e.targetScreenSection = section;
        o.SetActive(true);
        return e;
    }
    // The count covers the whole test, so callers compare it before and after a step.
    int Plays() { return Mixer().Count(engine::AudioRecord::Kind::OneShot, "Sparkle"); }
    engine::ParticleEffect* effect = nullptr;
};

struct SectionCase {
    engine::Vector2 section;
    float fraction;
    bool plays;
};

TEST_F(ScrollEffectTest, ItPlaysWhereTheScrollLiesInItsSectionBothEndsIncluded) {
    const std::vector<SectionCase> cases = {
        {{0, 0.4f}, 0, true},      {{0.2f, 0.4f}, 0.3f, true}, {{0.2f, 0.4f}, 0.1f, false},
        {{0.2f, 0.4f}, 0.5f, false}, {{0.6f, 1}, 1, true},       {{0.6f, 1}, 0.59f, false},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section.x << ".." << c.section.y << " at " << c.fraction);
        game::ScrollingScreenEffect& e = MakeEffect(c.section);
        const int before = Plays();
        Play().SetScrollFraction(c.fraction);
        EXPECT_EQ(Plays() - before, c.plays ? 1 : 0);
        EXPECT_EQ(effect->IsPlaying(), c.plays);
        EXPECT_EQ(e.IsCoolingDown(), c.plays);
        // Switched off so that this effect cannot answer the scrolling of a later case and spoil
        // its count.
        e.GetSceneObject().SetActive(false);
    }
}

TEST_F(ScrollEffectTest, ScrollingToAndFroInsideTheSectionPlaysOncePerCooldown) {
    game::ScrollingScreenEffect& e = MakeEffect({0.2f, 0.4f});
    e.effectCooldown = 10;
    const int before = Plays();
    // Five scroll changes inside the section start a single play, since the first one begins the
    // cooldown.
    for (float f : {0.25f, 0.3f, 0.35f, 0.3f, 0.25f}) Play().SetScrollFraction(f);
    EXPECT_EQ(Plays() - before, 1);
    eng.Advance(9.5f);
    Play().SetScrollFraction(0.3f);
    EXPECT_EQ(Plays() - before, 1) << "still cooling down";
    // This brings the time since the play to 10.5 seconds, past the cooldown of 10.
    eng.Advance(1);
    EXPECT_FALSE(e.IsCoolingDown());
    eng.Advance(5);
    EXPECT_EQ(Plays() - before, 1) << "standing still plays nothing";
    // A small change of scroll is enough; the effect need not leave the section and come back.
    Play().SetScrollFraction(0.31f);
    EXPECT_EQ(Plays() - before, 2);
    Play().SetScrollFraction(0.9f);
    // The second cooldown is allowed to run out first, so the silence at 0.95 is due to the
    // section alone.
    eng.Advance(11);
    Play().SetScrollFraction(0.95f);
    EXPECT_EQ(Plays() - before, 2) << "outside the section";
}

}  // namespace
