// Random scenes stepped through the world and through a plain all-pairs reference written here:
// every step, and every switch that takes colliders out of the world, must give the same enter
// and exit lines in the same order.
//
// The reference tests every pair of colliders each step with the shape tests the world uses. To
// keep both sides' shapes the same to the last bit, the scenes keep to numbers that add up
// exactly: positions, sizes and motion on a binary grid, scales by powers of two (mirroring
// included), no rotation, and a step of 1/64 s.

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "PhysicsFixture.h"
#include "engine/core/Engine.h"
#include "engine/physics/WorldShape.h"

namespace physicstest {
namespace {

constexpr float kDt = 1.0f / 64;

uint64_t KeyOf(int idA, int idB, bool trigger) {
    auto lo = static_cast<uint64_t>(static_cast<uint32_t>(std::min(idA, idB)));
    auto hi = static_cast<uint64_t>(static_cast<uint32_t>(std::max(idA, idB)));
    return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

bool Gone(const Collider2D& c) {
    return c.IsDestroyed() || c.GetSceneObject().IsDestroyed();
}

bool InWorld(const Collider2D& c) {
    return c.IsActiveAndEnabled();
}

// Every contact the reference believes in, keyed as the world orders them.
class AllPairs {
public:
    explicit AllPairs(PhysicsWorld& w) : world(w) {}

    // The lines the other sides hear when `gone` leave the world in this order (the disabled
    // side hears nothing; a side on an object switched off with it hears nothing either).
    void Removed(const std::vector<Collider2D*>& gone, const std::map<int, Collider2D*>& byId, Lines& out) {
        for (Collider2D* x : gone) {
            const int id = x->GetInstanceID();
            for (auto it = touching.begin(); it != touching.end();) {
                const auto [lo, hi] = Ids(*it);
                if (lo != id && hi != id) {
                    ++it;
                    continue;
                }
                auto other = byId.find(lo == id ? hi : lo);
                if (other != byId.end() && !Gone(*other->second))
                    Hear(*other->second, *x, (*it & 1u) != 0, false, out);
                it = touching.erase(it);
            }
        }
    }

    // The lines of a step, from the scene after it and the bodies' positions before it.
    void Step(const std::vector<Collider2D*>& all, const std::map<const RigidBody2D*, Vector2>& before,
              Lines& out) {
        struct Entry {
            Collider2D* c;
            RigidBody2D* body;
            WorldShape shape;
            b2Vec2 sweep{0, 0};
        };
        std::vector<Entry> live;
        for (Collider2D* c : all) {
            if (!InWorld(*c) || Gone(*c)) continue;
            Entry e{c, c->GetAttachedRigidbody(), {}, {0, 0}};
            const Matrix4x4& m = c->GetTransform().LocalToWorldMatrix();
            b2Vec2 origin(m.m[3][0], m.m[3][1]);
            if (e.body) {
                const Vector2 p = e.body->GetPosition();
                origin = b2Vec2(p.x, p.y);
                if (auto b = before.find(e.body); b != before.end())
                    e.sweep = b2Vec2(p.x - b->second.x, p.y - b->second.y);
            }
            std::string problem;
            if (BakeShape(*c, m, origin, e.shape, problem) != BakeResult::Ok) continue;
            live.push_back(std::move(e));
        }
        std::sort(live.begin(), live.end(),
                  [](const Entry& x, const Entry& y) { return x.c->GetInstanceID() < y.c->GetInstanceID(); });
        std::set<uint64_t> now;
        for (size_t i = 0; i < live.size(); i++)
            for (size_t j = i + 1; j < live.size(); j++) {
                const Entry& a = live[i];
                const Entry& b = live[j];
                if (a.body == b.body) continue;  // one body, or both static
                if (!world.GetLayerCollision(a.c->GetSceneObject().GetLayer(), b.c->GetSceneObject().GetLayer()))
                    continue;
                const bool trigger = a.c->IsTrigger() || b.c->IsTrigger();
                const uint64_t key = KeyOf(a.c->GetInstanceID(), b.c->GetInstanceID(), trigger);
                bool meet = ShapesOverlap(a.shape, b.shape);
                const b2Vec2 d = a.sweep - b.sweep;
                if (!meet && trigger && (d.x != 0 || d.y != 0) && !touching.count(key))
                    meet = ShapesOverlapSwept(a.shape, d, b.shape);
                if (meet) now.insert(key);
            }
        std::map<int, Collider2D*> byId;
        for (Collider2D* c : all) byId[c->GetInstanceID()] = c;
        for (uint64_t key : touching)
            if (!now.count(key)) Report(key, byId, false, out);
        for (uint64_t key : now)
            if (!touching.count(key)) Report(key, byId, true, out);
        touching = std::move(now);
    }

    size_t Count() const { return touching.size(); }

private:
    static std::pair<int, int> Ids(uint64_t key) {
        return {static_cast<int>(key >> 33), static_cast<int>((key >> 1) & 0xFFFFFFFFu)};
    }

    // The behaviours that hear of a collider's contacts: those on its object, then those on its
    // body's object.
    static void Hear(Collider2D& self, Collider2D& other, bool trigger, bool enter, Lines& out) {
        std::vector<SceneObject*> receivers{&self.GetSceneObject()};
        if (RigidBody2D* body = self.GetAttachedRigidbody(); body && &body->GetSceneObject() != receivers[0])
            receivers.push_back(&body->GetSceneObject());
        const char* kind = trigger ? (enter ? "TriggerEnter" : "TriggerExit")
                                   : (enter ? "CollisionEnter" : "CollisionExit");
        for (SceneObject* o : receivers)
            if (o->ActiveInHierarchy() && !o->IsDestroyed())
                out.push_back(o->GetName() + " " + kind + " " + other.GetSceneObject().GetName());
    }

    void Report(uint64_t key, const std::map<int, Collider2D*>& byId, bool enter, Lines& out) {
        const auto [lo, hi] = Ids(key);
        Collider2D& a = *byId.at(lo);
        Collider2D& b = *byId.at(hi);
        const bool trigger = (key & 1u) != 0;
        if (!Gone(a)) Hear(a, b, trigger, enter, out);
        if (!Gone(b)) Hear(b, a, trigger, enter, out);
    }

    PhysicsWorld& world;
    std::set<uint64_t> touching;
};

struct SceneCase {
    int colliders;
    unsigned seed;
    int steps;
};

class AllPairsReference : public PhysicsTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    std::mt19937 rng;
    SceneObject* stage = nullptr;
    SceneObject* shelf = nullptr;  // inactive: what is put on it leaves the world
    std::vector<SceneObject*> things;
    std::vector<Collider2D*> colliders;
    std::map<const SceneObject*, Collider2D*> colliderOf;  // destroyed ones too, until teardown
    float field = 0;

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    // A multiple of 1/8 in [0, field].
    float GridPoint() { return static_cast<float>(Int(0, static_cast<int>(field * 8))) / 8.0f; }
    Vector3 WorldPoint() { return {GridPoint(), GridPoint(), 0}; }
    // Any thing not yet destroyed (there is always one: the scene keeps a few).
    SceneObject& AnyThing() {
        for (;;) {
            SceneObject* o = things[static_cast<size_t>(Int(0, static_cast<int>(things.size()) - 1))];
            if (!o->IsDestroyed()) return *o;
        }
    }
    int Standing() const {
        return static_cast<int>(std::count_if(things.begin(), things.end(), [](SceneObject* o) { return !o->IsDestroyed(); }));
    }
    Vector3 ScaleChoice() {
        static constexpr float kScales[] = {1, 1, 1, 2, 0.5f, -1, -2};
        const float x = kScales[Int(0, 6)];
        const float y = Chance(70) ? std::fabs(x) : kScales[Int(0, 4)];
        return {x, y, 1};
    }

    void AddShape(SceneObject& o) {
        Collider2D* c = nullptr;
        const auto quarter = [&](int lo, int hi) { return static_cast<float>(Int(lo, hi)) / 4.0f; };
        switch (Int(0, 3)) {
            case 0: {
                auto& box = o.AddComponent<BoxCollider2D>();
                // Now and then a thin one, for a fast body to step over.
                box.SetSize({quarter(2, 16), Chance(20) ? 0.25f : quarter(2, 16)});
                c = &box;
                break;
            }
            case 1:
                c = &o.AddComponent<CircleCollider2D>();
                static_cast<CircleCollider2D*>(c)->SetRadius(quarter(1, 8));
                break;
            case 2: {
                auto& cap = o.AddComponent<CapsuleCollider2D>();
                cap.SetSize({quarter(2, 6), quarter(4, 12)});
                if (Chance(50)) cap.SetDirection(CapsuleDirection2D::Horizontal);
                c = &cap;
                break;
            }
            default: {
                auto& poly = o.AddComponent<PolygonCollider2D>();
                // A dart: concave, so it is split in two.
                const float s = quarter(2, 8);
                poly.SetPoints({{-s, -s}, {0, -s / 2}, {s, -s}, {0, s}});
                c = &poly;
                break;
            }
        }
        c->SetOffset({quarter(-4, 4), quarter(-4, 4)});
        c->SetTrigger(Chance(50));
        colliders.push_back(c);
        colliderOf[&o] = c;
    }

    void AddBody(SceneObject& o) {
        const int kind = Int(0, 9);
        if (kind < 3) return;  // static
        auto& body = o.AddComponent<RigidBody2D>();
        if (kind < 7) {
            body.SetBodyType(RigidbodyType2D::Kinematic);
            return;
        }
        // Dynamic bodies move up or down only, some falling, some fast enough to step over a
        // thin trigger.
        body.SetGravityScale(Chance(50) ? 1.0f : 0.0f);
        body.SetVelocity({0, Speed()});
    }
    // Up to four units a step, a whole thing's size; stopped now and then.
    float Speed() { return Chance(30) ? 0.0f : static_cast<float>(Int(-32, 32)) * 8.0f; }

    void Build(int count) {
        world.SetGravity({0, -8});
        world.SetLayerCollision(3, 4, false);
        stage = &Obj("Stage");
        shelf = &Obj("Shelf");
        shelf->SetActive(false);
        field = 4.0f * std::sqrt(static_cast<float>(count));
        for (int i = 0; i < count; i++) {
            Transform* parent = &stage->GetTransform();
            if (!things.empty() && Chance(25)) parent = &AnyThing().GetTransform();
            SceneObject& o = Obj("T" + std::to_string(i), {}, parent);
            o.GetTransform().SetPosition(WorldPoint());
            if (Chance(20)) o.GetTransform().SetLocalScale(ScaleChoice());
            o.SetLayer(Chance(70) ? 0 : Int(3, 4));
            AddShape(o);
            AddBody(o);
            Listen(o);
            things.push_back(&o);
        }
    }

    // The colliders in the world now, in the order a deactivation switches them off.
    void PreOrder(SceneObject& o, std::vector<Collider2D*>& out) {
        if (auto it = colliderOf.find(&o); it != colliderOf.end()) out.push_back(it->second);
        for (Transform* child : o.GetTransform().Children()) PreOrder(child->GetSceneObject(), out);
    }
    std::set<Collider2D*> InWorldNow() {
        std::set<Collider2D*> in;
        for (Collider2D* c : colliders)
            if (InWorld(*c)) in.insert(c);
        return in;
    }

    // One random change to the scene. Returns the colliders it took out of the world, in the
    // order they went.
    std::vector<Collider2D*> Change() {
        const std::set<Collider2D*> before = InWorldNow();
        SceneObject& o = AnyThing();
        Collider2D& c = *colliderOf.at(&o);
        auto* body = o.GetComponent<RigidBody2D>();
        switch (Int(0, 11)) {
            case 0:
            case 1:
                o.GetTransform().SetPosition(WorldPoint());
                break;
            case 2:
                c.SetEnabled(!c.IsEnabled());
                break;
            case 3:
                o.SetActive(!o.ActiveSelf());
                break;
            case 4:
            case 5: {
                const int to = Int(0, 9);
                Transform* parent = to < 3 ? &stage->GetTransform()
                                    : to < 5 ? &shelf->GetTransform()
                                             : &AnyThing().GetTransform();
                o.GetTransform().SetParent(parent, Chance(70));
                break;
            }
            case 6:
                if (Chance(15) && Standing() > 10) Destroy(o);
                break;
            case 7:
                o.SetLayer(Chance(40) ? 0 : Int(3, 4));
                break;
            case 8:
                c.SetTrigger(!c.IsTrigger());
                break;
            case 9:
                o.GetTransform().SetLocalScale(Chance(5) ? Vector3{0, 0, 1} : ScaleChoice());
                break;
            default:
                if (!body) break;
                if (Chance(30))
                    body->SetKinematic(!body->IsKinematic());
                else
                    body->SetVelocity({0, Speed()});
                break;
        }
        const std::set<Collider2D*> after = InWorldNow();
        std::vector<Collider2D*> order;
        PreOrder(*stage, order);
        PreOrder(*shelf, order);
        std::vector<Collider2D*> removed;
        for (Collider2D* x : order)
            if (before.count(x) && !after.count(x)) removed.push_back(x);
        return removed;
    }

    // Bodies that fell or rose out of the field come back to it (a jump, not swept).
    void KeepInField() {
        for (SceneObject* o : things) {
            if (o->IsDestroyed()) continue;
            Vector3 p = o->GetTransform().GetPosition();
            if (p.y < -field || p.y > 2 * field) o->GetTransform().SetPosition({p.x, GridPoint(), 0});
        }
    }

    std::map<const RigidBody2D*, Vector2> BodyPositions() {
        std::map<const RigidBody2D*, Vector2> at;
        for (SceneObject* o : things)
            if (auto* b = o->GetComponent<RigidBody2D>()) at[b] = b->GetPosition();
        return at;
    }

    // Forgets what is destroyed, then lets the engine tear it down.
    void TearDown() {
        std::erase_if(colliders, [](Collider2D* c) { return Gone(*c); });
        std::erase_if(things, [&](SceneObject* o) {
            if (!o->IsDestroyed()) return false;
            colliderOf.erase(o);
            return true;
        });
        eng.RunFrame(0);
    }
};

TEST_P(AllPairsReference, RandomScenesGiveTheSameEntersAndExitsInTheSameOrder) {
    const SceneCase& sc = GetParam();
    rng.seed(sc.seed);
    Build(sc.colliders);
    AllPairs reference(world);
    size_t contacts = 0, events = 0;
    for (int step = 0; step < sc.steps && !things.empty(); step++) {
        Lines expected;
        const int changes = Int(0, std::max(2, sc.colliders / 25));
        for (int i = 0; i < changes && !things.empty(); i++) {
            std::map<int, Collider2D*> byId;
            for (Collider2D* c : colliders) byId[c->GetInstanceID()] = c;
            reference.Removed(Change(), byId, expected);
        }
        KeepInField();
        const auto before = BodyPositions();
        world.FixedStep(kDt);
        reference.Step(colliders, before, expected);
        const Lines got = Take();
        ASSERT_EQ(got, expected) << "step " << step;
        ASSERT_EQ(static_cast<size_t>(world.ContactCount()), reference.Count()) << "step " << step;
        events += got.size();
        contacts += reference.Count();
        TearDown();
        ASSERT_EQ(Take(), Lines{}) << "teardown after step " << step << " ends nothing the step had not";
    }
    // The scenes must be busy enough to mean something.
    EXPECT_GT(events, static_cast<size_t>(sc.colliders));
    EXPECT_GT(contacts, static_cast<size_t>(sc.steps));
}

INSTANTIATE_TEST_SUITE_P(Physics, AllPairsReference,
                         ::testing::Values(SceneCase{50, 1, 300}, SceneCase{50, 2, 300}, SceneCase{120, 3, 200},
                                           SceneCase{250, 4, 120}, SceneCase{500, 5, 60},
                                           SceneCase{500, 6, 60}),
                         [](const auto& param) {
                             return std::to_string(param.param.colliders) + "Colliders_Seed" +
                                    std::to_string(param.param.seed);
                         });

}  // namespace
}  // namespace physicstest
