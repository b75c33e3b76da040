// One fixed step of a busy scene in our physics world, against Box2D's own world stepping the
// same shapes as sensors; then line casts and circle overlaps against the same scene.
//
// The scene: 300 falling bodies with 10 colliders each (boxes, circles, hexagons, capsules on
// child objects) and 200 static colliders (wide boxes, half of them triggers). Every 50 steps the
// bodies go back to where they started (outside the timing) so the scene stays populated.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

constexpr int kBodies = 300;
constexpr int kPartsPerBody = 10;
constexpr int kStatics = 200;
constexpr float kDt = 0.02f;
constexpr int kResetEvery = 50;
constexpr int kQueries = 1000;

enum class Kind { Box, Circle, Hexagon, Capsule };

struct Part {
    Kind kind;
    Vector2 local;
    float a, b;  // box: half extents; circle: radius; hexagon: radius; capsule: width, height
};
struct BodyDesc {
    Vector2 start, velocity;
    std::vector<Part> parts;
};
struct StaticDesc {
    Vector2 pos;
    float hx, hy;
    bool trigger;
};
struct SceneDesc {
    std::vector<BodyDesc> bodies;
    std::vector<StaticDesc> statics;
};

const SceneDesc& Desc() {
    static SceneDesc d = [] {
        SceneDesc s;
        std::mt19937 rng(1234);
        auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < kBodies; i++) {
            BodyDesc b;
            b.start = {uni(0, 120), uni(10, 80)};
            b.velocity = {uni(-2, 2), uni(-2, 2)};
            for (int j = 0; j < kPartsPerBody; j++) {
                Kind k = static_cast<Kind>(j % 4);
                Part p{k, {uni(-1.2f, 1.2f), uni(-1.2f, 1.2f)}, uni(0.15f, 0.4f), uni(0.15f, 0.4f)};
                if (k == Kind::Capsule) p.b = p.a * 2.5f;
                b.parts.push_back(p);
            }
            s.bodies.push_back(b);
        }
        for (int i = 0; i < kStatics; i++)
            s.statics.push_back({{uni(0, 120), uni(0, 80)}, uni(1, 3), uni(0.25f, 0.5f), i % 2 == 0});
        return s;
    }();
    return d;
}

std::vector<Vector2> Hexagon(float r) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 6; i++) {
        float a = static_cast<float>(i) * kPi / 3.0f;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

// --- our world -------------------------------------------------------------------------------

struct OurScene {
    Engine engine;
    PhysicsWorld* world;
    std::vector<SceneObject*> roots;
    std::vector<RigidBody2D*> bodies;

    OurScene() {
        world = &engine.AddModule<PhysicsWorld>();
        world->SetGravity({0, -9.81f});
        const SceneDesc& d = Desc();
        for (const BodyDesc& bd : d.bodies) {
            SceneObject& root = SceneObject::Create("Body");
            root.GetTransform().SetPosition({bd.start.x, bd.start.y, 0});
            auto& body = root.AddComponent<RigidBody2D>();
            for (const Part& p : bd.parts) {
                SceneObject& part = SceneObject::Create("Part", &root.GetTransform());
                part.GetTransform().SetLocalPosition({p.local.x, p.local.y, 0});
                switch (p.kind) {
                    case Kind::Box:
                        part.AddComponent<BoxCollider2D>().SetSize({2 * p.a, 2 * p.b});
                        break;
                    case Kind::Circle:
                        part.AddComponent<CircleCollider2D>().SetRadius(p.a);
                        break;
                    case Kind::Hexagon:
                        part.AddComponent<PolygonCollider2D>().SetPoints(Hexagon(p.a));
                        break;
                    case Kind::Capsule:
                        part.AddComponent<CapsuleCollider2D>().SetSize({p.a, p.b});
                        break;
                }
                part.GetComponent<Collider2D>()->SetTrigger(true);
            }
            roots.push_back(&root);
            bodies.push_back(&body);
        }
        for (const StaticDesc& sd : d.statics) {
            SceneObject& o = SceneObject::Create("Static");
            o.GetTransform().SetPosition({sd.pos.x, sd.pos.y, 0});
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize({2 * sd.hx, 2 * sd.hy});
            box.SetTrigger(sd.trigger);
        }
        Reset();
    }

    void Reset() {
        const SceneDesc& d = Desc();
        for (size_t i = 0; i < roots.size(); i++) {
            roots[i]->GetTransform().SetPosition({d.bodies[i].start.x, d.bodies[i].start.y, 0});
            bodies[i]->SetVelocity(d.bodies[i].velocity);
        }
        world->SyncTransforms();
    }
};

OurScene* ours = nullptr;

// --- Box2D's world, as the reference ---------------------------------------------------------

struct Box2DScene {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> bodies;

    Box2DScene() {
        const SceneDesc& d = Desc();
        for (const BodyDesc& bd : d.bodies) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(bd.start.x, bd.start.y);
            def.allowSleep = false;
            b2Body* body = world.CreateBody(&def);
            for (const Part& p : bd.parts) {
                b2FixtureDef fd;
                fd.isSensor = true;
                fd.density = 1;
                b2PolygonShape poly;
                b2CircleShape circle;
                b2Vec2 c(p.local.x, p.local.y);
                switch (p.kind) {
                    case Kind::Box:
                        poly.SetAsBox(p.a, p.b, c, 0);
                        fd.shape = &poly;
                        break;
                    case Kind::Circle:
                        circle.m_p = c;
                        circle.m_radius = p.a;
                        fd.shape = &circle;
                        break;
                    case Kind::Hexagon: {
                        b2Vec2 v[6];
                        auto pts = Hexagon(p.a);
                        for (int i = 0; i < 6; i++)
                            v[i] = c + b2Vec2(pts[static_cast<size_t>(i)].x, pts[static_cast<size_t>(i)].y);
                        poly.Set(v, 6);
                        fd.shape = &poly;
                        break;
                    }
                    case Kind::Capsule:
                        // Box2D 2.4 has no capsule: a thin box rounded by its skin radius.
                        poly.SetAsBox(b2_linearSlop, std::max(p.b * 0.5f - p.a * 0.5f, b2_linearSlop), c, 0);
                        poly.m_radius = p.a * 0.5f;
                        fd.shape = &poly;
                        break;
                }
                body->CreateFixture(&fd);
            }
            bodies.push_back(body);
        }
        for (const StaticDesc& sd : d.statics) {
            b2BodyDef def;
            def.position.Set(sd.pos.x, sd.pos.y);
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(sd.hx, sd.hy);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.isSensor = true;
            body->CreateFixture(&fd);
        }
        Reset();
    }

    void Reset() {
        const SceneDesc& d = Desc();
        for (size_t i = 0; i < bodies.size(); i++) {
            bodies[i]->SetTransform(b2Vec2(d.bodies[i].start.x, d.bodies[i].start.y), 0);
            bodies[i]->SetLinearVelocity(b2Vec2(d.bodies[i].velocity.x, d.bodies[i].velocity.y));
        }
    }

    int TouchingContacts() {
        int n = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) n++;
        return n;
    }
};

Box2DScene* reference = nullptr;

// Steps a scene, putting it back every kResetEvery steps outside the timing; reports the mean
// number of touching pairs (counted outside the timing too) as a check that both see the same.
template <class Scene, class StepFn, class CountFn>
void StepLoop(benchmark::State& state, Scene& scene, StepFn step, CountFn touching) {
    scene.Reset();
    int n = 0;
    double contacts = 0;
    for (auto _ : state) {
        if (++n % kResetEvery == 0) {
            state.PauseTiming();
            scene.Reset();
            state.ResumeTiming();
        }
        step();
        state.PauseTiming();
        contacts += touching();
        state.ResumeTiming();
    }
    state.counters["contacts"] = contacts / static_cast<double>(n);
}

void PhysicsWorldStep(benchmark::State& state) {
    StepLoop(
        state, *ours, [] { ours->world->FixedStep(kDt); }, [] { return ours->world->ContactCount(); });
}

void Box2DWorldStep(benchmark::State& state) {
    StepLoop(
        state, *reference, [] { reference->world.Step(kDt, 8, 3); },
        [] { return reference->TouchingContacts(); });
}

struct Segment {
    Vector2 a, b;
};

const std::vector<Segment>& Segments() {
    static std::vector<Segment> s = [] {
        std::vector<Segment> out;
        std::mt19937 rng(99);
        auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < kQueries; i++) {
            Vector2 a{uni(0, 120), uni(0, 80)};
            out.push_back({a, a + Vector2{uni(-10, 10), uni(-10, 10)}});
        }
        return out;
    }();
    return s;
}

void LineCasts1000(benchmark::State& state) {
    ours->Reset();
    size_t hits = 0;
    for (auto _ : state) {
        for (const Segment& s : Segments()) hits += ours->world->LineCastAll(s.a, s.b).size();
    }
    state.counters["hits/cast"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
}

void CircleOverlaps1000(benchmark::State& state) {
    ours->Reset();
    size_t hits = 0;
    for (auto _ : state) {
        for (const Segment& s : Segments())
            hits += ours->world->OverlapCircleAll(s.a, 1.0f + std::fabs(s.b.x - s.a.x) * 0.2f).size();
    }
    state.counters["hits/query"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
}

BENCHMARK(PhysicsWorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2DWorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(LineCasts1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CircleOverlaps1000)->Unit(benchmark::kMicrosecond);

// Prints our step as a ratio to Box2D's after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (times.count("PhysicsWorldStep") && times.count("Box2DWorldStep"))
            std::printf("fixed step: ours %.1f us, b2World::Step %.1f us: %.2fx\n", times["PhysicsWorldStep"],
                        times["Box2DWorldStep"], times["PhysicsWorldStep"] / times["Box2DWorldStep"]);
    }

private:
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    auto o = std::make_unique<OurScene>();
    auto r = std::make_unique<Box2DScene>();
    ours = o.get();
    reference = r.get();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ours = nullptr;
    reference = nullptr;
    return 0;
}
