#include <cmath>
#include <sstream>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// Layouts drawn at the game's own scale (100-unit objects at pixel-like positions), then
// checked at every scale from 1/10,000 to 100 times that: whether two shapes meet must not
// depend on how large they are.
enum class Kind { Box, Circle, Capsule };
struct ShapeOf {
    Kind kind;
    Vector2 size;  // box and capsule size; a circle's radius in x
};
struct Layout {
    std::string name;
    ShapeOf a, b;
    Vector2 offset;  // b's centre from a's
    bool meet;
};

constexpr Vector2 kCentre{640, 360};
constexpr float kScales[] = {0.0001f, 0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f};

ShapeOf BoxOf(float w, float h) {
    return {Kind::Box, {w, h}};
}
ShapeOf CircleOf(float r) {
    return {Kind::Circle, {r, r}};
}
ShapeOf CapsuleOf(float w, float h) {
    return {Kind::Capsule, {w, h}};
}

void AddShape(SceneObject& o, const ShapeOf& s, float scale, bool trigger) {
    Collider2D* c = nullptr;
    switch (s.kind) {
        case Kind::Box: {
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize(s.size * scale);
            c = &box;
            break;
        }
        case Kind::Circle: {
            auto& circle = o.AddComponent<CircleCollider2D>();
            circle.SetRadius(s.size.x * scale);
            c = &circle;
            break;
        }
        case Kind::Capsule: {
            auto& cap = o.AddComponent<CapsuleCollider2D>();
            cap.SetSize(s.size * scale);
            c = &cap;
            break;
        }
    }
    c->SetTrigger(trigger);
}

// Whether the world reports a contact for the layout drawn at `scale`, with `a` on a moving
// body and `b` a fixed trigger.
bool Meets(const Layout& l, float scale) {
    Engine eng;
    PhysicsWorld& world = eng.AddModule<PhysicsWorld>();
    SceneObject& a = SceneObject::Create("A");
    a.GetTransform().SetPosition({kCentre.x * scale, kCentre.y * scale, 0});
    a.AddComponent<RigidBody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    AddShape(a, l.a, scale, false);
    SceneObject& b = SceneObject::Create("B");
    b.GetTransform().SetPosition({(kCentre.x + l.offset.x) * scale, (kCentre.y + l.offset.y) * scale, 0});
    AddShape(b, l.b, scale, true);
    world.FixedStep(0.02f);
    return world.ContactCount() == 1;
}

std::vector<Layout> Layouts() {
    std::vector<Layout> out = {
        {"100 centred in 120", BoxOf(100, 100), BoxOf(120, 120), {0, 0}, true},
        {"100 in 150 at (10, 10)", BoxOf(100, 100), BoxOf(150, 150), {10, 10}, true},
        {"5 in 100", BoxOf(5, 5), BoxOf(100, 100), {0, 0}, true},
        {"50 in 150", BoxOf(50, 50), BoxOf(150, 150), {0, 0}, true},
        {"100 in 150 the other way", BoxOf(150, 150), BoxOf(100, 100), {-10, 10}, true},
        {"side by side overlapping by 8", BoxOf(100, 100), BoxOf(100, 100), {92, 0}, true},
        {"side by side 1 apart", BoxOf(100, 100), BoxOf(100, 100), {101, 0}, false},
        {"corner to corner 1 apart", BoxOf(100, 100), BoxOf(100, 100), {101, 101}, false},
        {"circle in a box", CircleOf(40), BoxOf(120, 120), {3, -7}, true},
        {"box in a circle", BoxOf(50, 50), CircleOf(80), {5, 5}, true},
        {"circle beside a box, 1 apart", CircleOf(50), BoxOf(100, 100), {101, 0}, false},
        {"circle off a box's corner", CircleOf(50), BoxOf(100, 100), {90, 90}, false},
        {"capsule in a box", CapsuleOf(40, 100), BoxOf(120, 120), {0, 0}, true},
        {"box in a capsule", BoxOf(20, 20), CapsuleOf(100, 300), {0, 50}, true},
        {"capsule across a box", CapsuleOf(300, 40), BoxOf(100, 100), {0, 0}, true},
        {"capsule in a capsule", CapsuleOf(40, 100), CapsuleOf(100, 300), {0, 20}, true},
        {"capsule beside a capsule, 1 apart", CapsuleOf(40, 100), CapsuleOf(40, 100), {41, 0}, false},
    };
    // A 100 box inside a 200 x 100 one that shares its top and bottom edges, at every whole x.
    for (int x = -50; x <= 50; x++)
        out.push_back({"100 in 200x100 at x " + std::to_string(x),
                       BoxOf(100, 100),
                       BoxOf(200, 100),
                       {static_cast<float>(x), 0},
                       true});
    // Equal boxes overlapping partly, at offsets all over the overlap, and just apart.
    for (int dx = -99; dx <= 99; dx += 9)
        for (int dy = -99; dy <= 99; dy += 11) {
            std::ostringstream name;
            name << "equal boxes at (" << dx << ", " << dy << ")";
            out.push_back({name.str(),
                           BoxOf(100, 100),
                           BoxOf(100, 100),
                           {static_cast<float>(dx), static_cast<float>(dy)},
                           true});
        }
    for (float gap : {0.5f, 2.0f, 30.0f})
        out.push_back({"equal boxes " + std::to_string(gap) + " apart above",
                       BoxOf(100, 100),
                       BoxOf(100, 100),
                       {37, 100 + gap},
                       false});
    return out;
}

TEST(OverlapAtEveryScale, OverlappingShapesMeetAndShapesApartDoNot) {
    for (const Layout& l : Layouts())
        for (float scale : kScales) EXPECT_EQ(Meets(l, scale), l.meet) << l.name << " at scale " << scale;
}

// An item slid a unit per step across a spot that it never leaves stays in it: one enter, no
// exit, at every scale.
TEST(OverlapAtEveryScale, AnItemSlidAcrossASpotItNeverLeavesEntersOnce) {
    for (float scale : kScales) {
        Engine eng;
        PhysicsWorld& world = eng.AddModule<PhysicsWorld>();
        std::vector<std::string> journal;
        SceneObject& spot = SceneObject::Create("Spot");
        spot.GetTransform().SetPosition({kCentre.x * scale, kCentre.y * scale, 0});
        AddShape(spot, BoxOf(300, 120), scale, true);
        spot.AddComponent<Contacts>().journal = &journal;
        SceneObject& item = SceneObject::Create("Item");
        item.AddComponent<RigidBody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        AddShape(item, BoxOf(100, 100), scale, false);
        for (int x = -100; x <= 100; x++) {
            item.GetTransform().SetPosition(
                {(kCentre.x + static_cast<float>(x)) * scale, (kCentre.y + 10) * scale, 0});
            world.FixedStep(0.02f);
        }
        EXPECT_EQ(journal, (Lines{"Spot TriggerEnter Item"})) << "at scale " << scale;
    }
}

// A body falling past a thin trigger in one step is swept over it at every scale, and one
// falling beside it is not.
TEST(OverlapAtEveryScale, TheSweepMeetsAThinTriggerAtEveryScale) {
    for (float scale : kScales)
        for (float side : {0.0f, 160.0f}) {
            Engine eng;
            PhysicsWorld& world = eng.AddModule<PhysicsWorld>();
            SceneObject& ground = SceneObject::Create("Ground");
            ground.GetTransform().SetPosition({kCentre.x * scale, kCentre.y * scale, 0});
            AddShape(ground, BoxOf(200, 2), scale, true);
            SceneObject& ball = SceneObject::Create("Ball");
            ball.GetTransform().SetPosition({(kCentre.x + side) * scale, (kCentre.y + 200) * scale, 0});
            auto& body = ball.AddComponent<RigidBody2D>();
            body.SetBodyType(RigidbodyType2D::Dynamic);
            body.SetGravityScale(0);
            AddShape(ball, CircleOf(20), scale, false);
            world.FixedStep(0.02f);
            body.SetVelocity({0, -400 * scale / 0.02f});  // 400 units in one step
            world.FixedStep(0.02f);
            EXPECT_EQ(world.ContactCount(), side == 0 ? 1 : 0)
                << "at scale " << scale << ", " << side << " aside";
        }
}

}  // namespace
}  // namespace physicstest
