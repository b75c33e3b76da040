/*
 * Drives the edge zones that scroll the play screen during a drag, and reads the result from the
 * camera's x and the zone's trackedObject. Held objects get their touch flags set by hand, and the
 * zone learns of them in one of two ways: fixed steps let the physics report an overlap, or a test
 * calls HandleDetectorEnter itself for an object standing away from the trigger. Once an object is
 * tracked, each step moves the camera, until the object is let go, leaves or the zone is disabled.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiSceneFixture.h"
#include "engine/physics/RigidBody2D.h"
#include "world/AutoScrollDetector.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

using engine::SceneObject;
using engine::Vector3;
using Mode = game::AutoScrollDetector::ScrollMode;

namespace {

// A character or item the test holds and drags by hand.
struct HeldObject : game::DraggableObject {
    // Both flags are cleared before the event is raised, so a listener already sees the object as
    // released.
    void LetGo() {
        isTouching = isDragging = false;
        objectEvents.OnTouchEnd.Raise(*this);
    }
};

class AutoScrollTest : public uiscene::UiSceneTest {
public:
    void SetUp() override {
        UiSceneTest::SetUp();
        OpenHome();
        OpenPlay();  // the camera stands in the middle of a 2000-unit area
    }
    // An edge zone at world x `x`, a 100 x 800 trigger.
    game::AutoScrollDetector& Zone(Mode mode, float x) {
        return Make<game::AutoScrollDetector>(
            "Zone",
            [&](game::AutoScrollDetector& z) {
                SceneObject& o = z.GetSceneObject();
                o.GetTransform().SetPosition({x, 0, 0});
                auto& box = o.AddComponent<engine::BoxCollider2D>();
                box.SetSize({100, 800});
                box.SetTrigger(true);
                z.detector = &o.AddComponent<game::Detector>();
                z.scrollMode = mode;
            },
            root);
    }
    // The body is kinematic, so the object stays where the test puts it. It is 40 wide and the
    // zone 100, so the two overlap while their centres are less than 70 apart in x.
    HeldObject& Held(const std::string& tag, Vector3 at, bool touching, bool dragging) {
        SceneObject& o = SceneObject::Create("Held");
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider2D>().SetSize({40, 40});
        o.AddComponent<engine::RigidBody2D>().SetKinematic(true);
        auto& h = o.AddComponent<HeldObject>();
        h.isTouching = touching;
        h.isDragging = dragging;
        return h;
    }
    // Runs `steps` fixed steps.
    void Steps(int steps) {
        for (int i = 0; i < steps; i++) eng.RunFrame(0.02f);
    }
};

TEST_F(AutoScrollTest, OnlyADraggedCharacterOrItemStartsTheScroll) {
    struct Case {
        const char* tag;
        bool touching;
        bool dragging;
        bool scrolls;
    };
    const Case cases[] = {
        {"Item", true, true, true},    {"Human", true, true, true},  {"Spirit", true, true, true},
        {"Item", true, false, false},  // touched, not yet dragging
        {"Item", false, false, false}, {"Field", true, true, false}, {"Untagged", true, true, false},
    };
    auto& zone = Zone(Mode::Right, CameraX() + 450);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.dragging ? " dragged" : c.touching ? " touched" : " resting"));
        Play().SetCameraPosition(1000);
        // The zone stands at a world position, and an earlier case may have scrolled the camera.
        // With the camera back at 1000, the zone goes to 1450, so every case starts from the same
        // layout.
        zone.GetTransform().SetPosition({CameraX() + 450, 0, 0});
        HeldObject& h = Held(c.tag, {zone.GetTransform().GetPosition().x, 0, 0}, c.touching, c.dragging);
        const float before = CameraX();
        Steps(5);
        EXPECT_EQ(CameraX() > before, c.scrolls);
        EXPECT_EQ(zone.trackedObject.Get() == &h, c.scrolls);
        h.LetGo();
        engine::Destroy(h.GetSceneObject());
        Steps(2);
        EXPECT_EQ(zone.trackedObject.Get(), nullptr);
    }
}

TEST_F(AutoScrollTest, SpeedGrowsEachStepAndDoublesBeyondTheZone) {
    auto& zone = Zone(Mode::Left, 0);
    const float zoneX = 0;
    Play().SetCameraPosition(1000);
    HeldObject& inside = Held("Item", {500, 0, 0}, true, true);
    auto& collider = *inside.GetSceneObject().GetComponent<engine::Collider2D>();
    float expected = CameraX();
    // The object is at 500, far from the trigger around 0, so the physics would report no entry
    // and the test calls the handler itself.
    zone.HandleDetectorEnter(collider);  // on the zone's inner side: the plain speed
    float speed = 0.1f;
    expected -= speed;  // the first step runs at once
    EXPECT_NEAR(CameraX(), expected, 1e-3);
    for (int i = 0; i < 10; i++) {
        Steps(1);
        speed += 0.1f;
        expected -= speed;
    }
    // Eleven moves so far, 0.1 + 0.2 + ... + 1.1 = 6.6, which puts the camera at about 993.4.
    EXPECT_NEAR(CameraX(), expected, 1e-2);

    // Beyond the zone's own x (further out to the left): twice as fast.
    inside.GetTransform().SetPosition({zoneX - 10, 0, 0});
    const float was = CameraX();
    Steps(1);
    speed += 0.1f;
    // The speed goes on from 1.1 to 1.2 and only the move is doubled, to 2.4.
    EXPECT_NEAR(was - CameraX(), 2 * speed, 1e-2);

    // A second dragged object entering while one is tracked is ignored.
    HeldObject& other = Held("Item", {zoneX, 0, 0}, true, true);
    zone.HandleDetectorEnter(*other.GetSceneObject().GetComponent<engine::Collider2D>());
    EXPECT_EQ(zone.trackedObject.Get(), &inside);

    // After a hundred steps the speed stays at 10.
    Play().SetCameraPosition(1500);
    inside.GetTransform().SetPosition({zoneX + 10, 0, 0});
    // The speed stands at 1.2 here, so a hundred more steps would bring it to 11.2 without the
    // limit. They carry the camera some 617 units left, which is why it was first put at 1500.
    Steps(100);
    const float at = CameraX();
    Steps(1);
    EXPECT_NEAR(at - CameraX(), 10, 1e-3);

    // Letting go ends it.
    inside.LetGo();
    const float stopped = CameraX();
    Steps(3);
    EXPECT_EQ(CameraX(), stopped);
    EXPECT_EQ(zone.trackedObject.Get(), nullptr);
}

TEST_F(AutoScrollTest, LeavingTheZoneWhileHeldOrDisablingTheZoneStopsIt) {
    auto& zone = Zone(Mode::Right, CameraX() + 450);
    HeldObject& h = Held("Item", {zone.GetTransform().GetPosition().x, 0, 0}, true, true);
    Steps(3);
    ASSERT_EQ(zone.trackedObject.Get(), &h);
    h.GetTransform().SetPosition({zone.GetTransform().GetPosition().x - 400, 0, 0});
    Steps(2);
    EXPECT_EQ(zone.trackedObject.Get(), nullptr);
    // Leaving must also drop the zone's subscription to the object, or a later release elsewhere
    // would still reach the zone.
    EXPECT_FALSE(h.objectEvents.OnTouchEnd.HasListeners());

    h.GetTransform().SetPosition(zone.GetTransform().GetPosition());
    Steps(2);
    ASSERT_EQ(zone.trackedObject.Get(), &h);
    zone.SetEnabled(false);
    // Checked without a step in between: disabling clears the tracked object at once.
    EXPECT_EQ(zone.trackedObject.Get(), nullptr);
    const float at = CameraX();
    Steps(3);
    EXPECT_EQ(CameraX(), at);
}

// Let go and picked up again within one step: only one scroll runs.
TEST_F(AutoScrollTest, TrackingAgainAtOnceNeverRunsTwoScrolls) {
    auto& zone = Zone(Mode::Left, 0);
    Play().SetCameraPosition(1000);
    HeldObject& h = Held("Item", {500, 0, 0}, true, true);
    auto& collider = *h.GetSceneObject().GetComponent<engine::Collider2D>();
    zone.HandleDetectorEnter(collider);
    Steps(4);
    h.LetGo();
    // LetGo cleared both flags, and the zone takes on dragged objects only, so they are set again
    // before the second entry.
    h.isTouching = h.isDragging = true;
    zone.HandleDetectorEnter(collider);
    const float was = CameraX();
    Steps(1);
    // The first scroll had reached 0.5. Had it survived, this step would add its 0.6 to the new
    // scroll's 0.2 and move the camera by 0.8.
    EXPECT_NEAR(was - CameraX(), 0.2f, 1e-3);  // the new scroll's second step, alone
}

}  // namespace
