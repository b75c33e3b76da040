// Replays the same scripted touches twice over a small world that uses every moving part of
// the engine (touch routing and dragging, physics with triggers, tweens, routines, timed calls,
// random draws) and compares the world's hash with itself and with a recorded value.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneHash.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/ToolkitComponents.h"

using namespace engine;

namespace {

// Counts what reaches it and leaves its marks in editor fields, so the hash sees them.
struct Witness : Behaviour {
    int enters = 0;
    int exits = 0;
    int ticks = 0;
    float drawn = 0;
    void VisitFields(FieldVisitor& v) override {
        Visit(v, "enters", enters);
        Visit(v, "exits", exits);
        Visit(v, "ticks", ticks);
        Visit(v, "drawn", drawn);
    }
    void OnTriggerEnter2D(Collider2D&) override { enters++; }
    void OnTriggerExit2D(Collider2D&) override { exits++; }
    void Start() override {
        StartRoutine(Tick());
        InvokeRepeating("Draw", 0.1f, 0.25f, [this] { drawn += Engine::Current().GetRandom().Range(0.0f, 1.0f); });
    }
    Routine Tick() {
        for (;;) {
            co_await NextFixedStep();
            ticks++;
        }
    }
};

uint64_t RunWorld() {
    Engine eng;
    eng.GetRandom().Seed(1234);
    eng.AddModule<PhysicsWorld>().SetGravity({0, -98.0f});
    AddToolkitModules(eng);
    Screen::SetSize(1024, 768);
    auto& cam = SceneObject::Create("Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -100});
    cam.AddComponent<Camera>();

    auto& ground = SceneObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -200, 0});
    auto& groundBox = ground.AddComponent<BoxCollider2D>();
    groundBox.SetSize({1000, 4});
    groundBox.SetTrigger(true);
    ground.AddComponent<Witness>();

    auto& ball = SceneObject::Create("Ball");
    ball.GetTransform().SetPosition({-100, 100, 0});
    ball.AddComponent<CircleCollider2D>().SetRadius(10);
    ball.AddComponent<RigidBody2D>();
    ball.AddComponent<Witness>();

    auto& handle = SceneObject::Create("Handle");
    handle.GetTransform().SetPosition({100, 0, 0});
    handle.AddComponent<BoxCollider2D>().SetSize({40, 40});
    auto& item = handle.AddComponent<TouchItem>();
    auto& drag = handle.AddComponent<DragItem>();
    drag.SetUiItem(&item);

    auto& spinner = SceneObject::Create("Spinner");
    Tweens::Rotate(spinner.GetTransform(), {0, 0, 270}, 1.5f).SetEase(Ease::InOutSine);
    Tweens::MoveLocalY(spinner.GetTransform(), 50, 0.8f).SetLoops(3, LoopType::Yoyo);

    auto& script = eng.GetModule<InputModule>()->Script();
    // World (x, y) is screen (x + 512, y + 384).
    script.Drag(0.5, 0, {612, 384}, {412, 184}, 0.6, 12);
    script.Press(1.6, 1, {300, 300});
    script.Release(1.7, 1);

    eng.Advance(4.0f);
    // The run did what it was meant to: the handle followed the drag, the ball fell through
    // the ground trigger, the spinner turned.
    Vector3 h = handle.GetTransform().GetPosition();
    EXPECT_NEAR(h.x, -100, 1.0f);
    EXPECT_NEAR(h.y, -200, 1.0f);
    EXPECT_EQ(ball.GetComponent<Witness>()->enters, 1);
    EXPECT_EQ(ball.GetComponent<Witness>()->exits, 1);
    EXPECT_NEAR(spinner.GetTransform().GetLocalEulerAngles().z, 270, 0.01f);
    return HashScene(eng.ActiveScene());
}

TEST(Determinism, ScriptedRunGivesTheSameWorldEveryTime) {
    uint64_t first = RunWorld();
    EXPECT_EQ(RunWorld(), first);
    // Recorded from a reference run; a change here means the engine's behaviour changed.
    EXPECT_EQ(first, 9242406529294323487ull) << "recorded hash: " << first;
}

}  // namespace
