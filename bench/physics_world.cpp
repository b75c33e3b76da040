// Fixed steps of busy scenes in our physics world, against Box2D's own world stepping the same
// shapes as sensors; the cost of a step in which nothing moves; the cost of switching colliders
// off; then line casts and circle overlaps.
//
// A scene: falling bodies with 10 colliders each (boxes, circles, hexagons, capsules on child
// objects) and static colliders (wide boxes, half of them triggers), spread over a field whose
// size grows with the number of bodies, so that every scene is as crowded as 300 bodies on a
// 120 x 80 field. Every 50 steps the bodies go back to where they started (outside the timing)
// so the scene stays populated. Times are of 50 steps; "per_step" is one step's.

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

constexpr int kPartsPerBody = 10;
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
    bool moving = true;  // false: no velocity and no gravity, nothing ever moves
};

// `bodies` bodies and `statics` static colliders on a field as crowded as the 300-body one.
SceneDesc MakeDesc(int bodies, int statics, bool moving) {
    SceneDesc s;
    s.moving = moving;
    std::mt19937 rng(1234);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const float spread = std::sqrt(static_cast<float>(bodies) / 300.0f);
    const float w = 120 * spread, h = 80 * spread;
    for (int i = 0; i < bodies; i++) {
        BodyDesc b;
        b.start = {uni(0, w), uni(h / 8, h)};
        b.velocity = {uni(-2, 2), uni(-2, 2)};
        if (!moving) b.velocity = {};
        for (int j = 0; j < kPartsPerBody; j++) {
            Kind k = static_cast<Kind>(j % 4);
            Part p{k, {uni(-1.2f, 1.2f), uni(-1.2f, 1.2f)}, uni(0.15f, 0.4f), uni(0.15f, 0.4f)};
            if (k == Kind::Capsule) p.b = p.a * 2.5f;
            b.parts.push_back(p);
        }
        s.bodies.push_back(b);
    }
    for (int i = 0; i < statics; i++)
        s.statics.push_back({{uni(0, w), uni(0, h)}, uni(1, 3), uni(0.25f, 0.5f), i % 2 == 0});
    return s;
}

// The scenes compared with Box2D: two static colliders for every three bodies.
SceneDesc CrowdDesc(int bodies) {
    return MakeDesc(bodies, bodies * 2 / 3, true);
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
    SceneDesc desc;
    Engine engine;
    PhysicsWorld* world;
    std::vector<SceneObject*> roots;
    std::vector<RigidBody2D*> bodies;

    explicit OurScene(SceneDesc d) : desc(std::move(d)) {
        world = &engine.AddModule<PhysicsWorld>();
        world->SetGravity({0, -9.81f});
        for (const BodyDesc& bd : desc.bodies) {
            SceneObject& root = SceneObject::Create("Body");
            root.GetTransform().SetPosition({bd.start.x, bd.start.y, 0});
            auto& body = root.AddComponent<RigidBody2D>();
            if (!desc.moving) body.SetGravityScale(0);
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
        for (const StaticDesc& sd : desc.statics) {
            SceneObject& o = SceneObject::Create("Static");
            o.GetTransform().SetPosition({sd.pos.x, sd.pos.y, 0});
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize({2 * sd.hx, 2 * sd.hy});
            box.SetTrigger(sd.trigger);
        }
        Reset();
        world->FixedStep(kDt);  // the first contacts are found outside the timing
    }

    void Reset() {
        for (size_t i = 0; i < roots.size(); i++) {
            roots[i]->GetTransform().SetPosition({desc.bodies[i].start.x, desc.bodies[i].start.y, 0});
            bodies[i]->SetVelocity(desc.bodies[i].velocity);
        }
        world->SyncTransforms();
    }
    // Out of line, so that a profiler can count the steps alone (callgrind --toggle-collect).
    [[gnu::noinline]] void Step() { world->FixedStep(kDt); }
    int Touching() const { return world->ContactCount(); }
};

// --- Box2D's world, as the reference ---------------------------------------------------------

struct Box2DScene {
    SceneDesc desc;
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> bodies;

    explicit Box2DScene(SceneDesc d) : desc(std::move(d)) {
        for (const BodyDesc& bd : desc.bodies) {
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
        for (const StaticDesc& sd : desc.statics) {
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
        world.Step(kDt, 8, 3);
    }

    void Reset() {
        for (size_t i = 0; i < bodies.size(); i++) {
            bodies[i]->SetTransform(b2Vec2(desc.bodies[i].start.x, desc.bodies[i].start.y), 0);
            bodies[i]->SetLinearVelocity(b2Vec2(desc.bodies[i].velocity.x, desc.bodies[i].velocity.y));
        }
    }
    [[gnu::noinline]] void Step() { world.Step(kDt, 8, 3); }
    int Touching() {
        int n = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) n++;
        return n;
    }
};

// Each iteration puts a scene back where it started (outside the timing) and steps it
// kResetEvery times, so that every iteration sees the same motion from rest to speed; the time of
// one step is the iteration's over kResetEvery ("per_step"). Reports the number of touching pairs
// at the end of a run (counted outside the timing) as a check that both worlds see the same.
template <class Scene>
void StepLoop(benchmark::State& state, Scene& scene) {
    double contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        state.ResumeTiming();
        for (int i = 0; i < kResetEvery; i++) scene.Step();
        state.PauseTiming();
        contacts += scene.Touching();
        state.ResumeTiming();
    }
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
    state.counters["bodies"] = static_cast<double>(scene.desc.bodies.size());
    state.counters["per_step"] = benchmark::Counter(
        kResetEvery, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Our step and Box2D's, on 100, 300 and 1,000 moving bodies.
void Step_Ours(benchmark::State& state) {
    OurScene scene(CrowdDesc(static_cast<int>(state.range(0))));
    StepLoop(state, scene);
}
void Step_Box2D(benchmark::State& state) {
    Box2DScene scene(CrowdDesc(static_cast<int>(state.range(0))));
    StepLoop(state, scene);
}
BENCHMARK(Step_Ours)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step_Box2D)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A step in which nothing moves against one in which every body moves, on 300 colliders (25
// bodies, 50 static) and 1,600 (140 bodies, 200 static).
int StillBodies(int colliders) {
    return colliders == 300 ? 25 : 140;
}
int StillStatics(int colliders) {
    return colliders == 300 ? 50 : 200;
}
void StepNothingMoves(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    OurScene scene(MakeDesc(StillBodies(n), StillStatics(n), false));
    StepLoop(state, scene);
    state.counters["colliders"] = scene.world->ColliderCount();
}
void StepEverythingMoves(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    OurScene scene(MakeDesc(StillBodies(n), StillStatics(n), true));
    StepLoop(state, scene);
    state.counters["colliders"] = scene.world->ColliderCount();
}
BENCHMARK(StepNothingMoves)->Arg(300)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepEverythingMoves)->Arg(300)->Arg(1600)->Unit(benchmark::kMicrosecond);

// Switching off 50 colliders that each touch k others, in a world that holds `crowd` further
// bodies piled on one spot (about crowd^2 / 2 contacts between them). The cost should follow k,
// not the crowd. Each iteration switches the 50 off (timed), then back on with a step to find
// their contacts again (untimed).
void DisableColliders_KContacts_Crowd(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const int crowd = static_cast<int>(state.range(1));
    constexpr int kProbes = 50;
    Engine engine;
    PhysicsWorld& world = engine.AddModule<PhysicsWorld>();
    for (int i = 0; i < crowd; i++) {
        SceneObject& o = SceneObject::Create("Crowd");
        o.GetTransform().SetPosition({-1000 + 0.01f * static_cast<float>(i), 0, 0});
        o.AddComponent<RigidBody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        o.AddComponent<BoxCollider2D>().SetTrigger(true);
    }
    std::vector<BoxCollider2D*> probes;
    for (int p = 0; p < kProbes; p++) {
        const float x = 10.0f * static_cast<float>(p);
        SceneObject& probe = SceneObject::Create("Probe");
        probe.GetTransform().SetPosition({x, 0, 0});
        probe.AddComponent<RigidBody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        auto& box = probe.AddComponent<BoxCollider2D>();
        box.SetTrigger(true);
        probes.push_back(&box);
        for (int i = 0; i < k; i++) {
            SceneObject& o = SceneObject::Create("Touched");
            o.GetTransform().SetPosition({x + 0.001f * static_cast<float>(i), 0.5f, 0});
            o.AddComponent<BoxCollider2D>();
        }
    }
    world.FixedStep(kDt);
    const int before = world.ContactCount();
    for (auto _ : state) {
        for (BoxCollider2D* b : probes) b->SetEnabled(false);
        state.PauseTiming();
        for (BoxCollider2D* b : probes) b->SetEnabled(true);
        world.FixedStep(kDt);
        state.ResumeTiming();
    }
    state.counters["contacts"] = before;
    state.counters["s_per_collider"] = benchmark::Counter(
        kProbes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DisableColliders_KContacts_Crowd)
    ->Args({10, 100})
    ->Args({100, 100})
    ->Args({10, 1000})
    ->Args({100, 1000})
    ->Unit(benchmark::kMicrosecond);

// --- queries on the 300-body scene -----------------------------------------------------------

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
    OurScene scene(CrowdDesc(300));
    size_t hits = 0;
    for (auto _ : state) {
        for (const Segment& s : Segments()) hits += scene.world->LineCastAll(s.a, s.b).size();
    }
    state.counters["hits/cast"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
}

void CircleOverlaps1000(benchmark::State& state) {
    OurScene scene(CrowdDesc(300));
    size_t hits = 0;
    for (auto _ : state) {
        for (const Segment& s : Segments())
            hits += scene.world->OverlapCircleAll(s.a, 1.0f + std::fabs(s.b.x - s.a.x) * 0.2f).size();
    }
    state.counters["hits/query"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
}

BENCHMARK(LineCasts1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CircleOverlaps1000)->Unit(benchmark::kMicrosecond);

// Prints the ratios the figures are read from after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* n : {"100", "300", "1000"}) {
            const std::string ours = std::string("Step_Ours/") + n, theirs = std::string("Step_Box2D/") + n;
            if (times.count(ours) && times.count(theirs))
                std::printf("step of %s bodies: ours %.1f us, b2World::Step %.1f us: %.2fx\n", n, times[ours],
                            times[theirs], times[ours] / times[theirs]);
        }
        if (times.count("Step_Ours/100") && times.count("Step_Ours/1000"))
            std::printf("1000 bodies against 100: %.2fx\n", times["Step_Ours/1000"] / times["Step_Ours/100"]);
        for (const char* n : {"300", "1600"}) {
            const std::string still = std::string("StepNothingMoves/") + n;
            const std::string moving = std::string("StepEverythingMoves/") + n;
            if (times.count(still) && times.count(moving))
                std::printf("%s colliders: a still step %.2f us, a moving one %.1f us: %.3fx\n", n,
                            times[still], times[moving], times[still] / times[moving]);
        }
    }

private:
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
