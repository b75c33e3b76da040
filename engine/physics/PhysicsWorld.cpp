#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/WorldShape.h"

namespace engine {

namespace {

PhysicsWorld* cachedWorld = nullptr;
Engine* cachedEngine = nullptr;

bool Gone(const Collider2D& c) {
    return c.IsDestroyed() || c.GetSceneObject().IsDestroyed();
}

// Pairs are keyed by their colliders' instance ids (lower first) and the contact kind, so that
// sorting by key gives the stable delivery order and a trigger flag change reads as a new pair.
uint64_t PairKey(int idA, int idB, bool trigger) {
    auto lo = static_cast<uint64_t>(static_cast<uint32_t>(std::min(idA, idB)));
    auto hi = static_cast<uint64_t>(static_cast<uint32_t>(std::max(idA, idB)));
    return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

b2AABB SweptBox(const WorldShape& s, b2Vec2 sweep) {
    b2AABB box = s.WorldBox();
    if (sweep.x != 0 || sweep.y != 0) {
        b2AABB before;
        before.lowerBound = box.lowerBound - sweep;
        before.upperBound = box.upperBound - sweep;
        box.Combine(before);
    }
    return box;
}

}  // namespace

struct PhysicsWorld::Impl {
    struct ColliderEntry {
        Collider2D* collider = nullptr;  // null: a free slot
        int id = 0;
        bool stale = true;  // shape or body to be picked up again
        bool problemLogged = false;
        int body = -1;  // body slot, -1 for a static collider
        int proxy = -1;
        b2Vec2 sweep{0, 0};  // this step's motion by integration
        WorldShape shape;
    };
    // What the pair search reads of each collider, packed tight; refreshed at each step.
    struct Hot {
        b2AABB box;  // swept over the step
        int body;
        int id;
        bool live;  // a valid shape, not destroyed
        bool trigger;
        uint8_t layer;
    };
    struct BodyEntry {
        RigidBody2D* body = nullptr;  // null: a free slot
    };
    struct Pair {
        uint64_t key;
        int a, b;           // collider slots, `a` the lower instance id
        uint8_t delivered;  // bit 0: a got its enter; bit 1: b did
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Event {
        uint64_t key;
        Ref<Collider2D> refA, refB;
        Collider2D* a;
        Collider2D* b;
        uint8_t delivered;  // exits: which sides had their enter
        bool enter;
    };

    Vector2 gravity{0.0f, -9.81f};
    std::array<std::string, kLayerCount> layerNames{};
    std::array<uint32_t, kLayerCount> layerMatrix{};
    bool exitOnDisable = true;

    std::vector<ColliderEntry> colliders;
    std::vector<int> freeColliders;
    // Per collider slot, for the cheap poll of transform writes: the transform (null for a free
    // slot) and the version last picked up.
    std::vector<Transform*> xforms;
    std::vector<uint64_t> seen;
    std::vector<int> dirty;  // slots whose shape fields changed
    std::vector<Hot> hot;
    std::vector<std::vector<int>> bodyParts;  // per body slot, its usable colliders this step
    int colliderCount = 0;
    std::vector<BodyEntry> bodies;
    std::vector<int> freeBodies;
    uint64_t teardowns = 0;
    bool stepping = false;

    b2DynamicTree tree;
    std::vector<Pair> pairs;  // current contacts, sorted by key
    std::vector<Pair> next;

    Impl() {
        layerNames[0] = "Default";
        layerMatrix.fill(kAllLayers);
    }

    // --- shapes -------------------------------------------------------------------------

    b2Vec2 BodyPosition(int body) const {
        Vector3 p = bodies[static_cast<size_t>(body)].body->GetTransform().GetPosition();
        return {p.x, p.y};
    }

    void UpdateProxy(int slot, b2Vec2 displacement) {
        ColliderEntry& e = colliders[static_cast<size_t>(slot)];
        b2AABB box = SweptBox(e.shape, e.sweep);
        if (e.proxy < 0)
            e.proxy = tree.CreateProxy(box, reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
        else
            tree.MoveProxy(e.proxy, box, displacement);
    }

    void DropProxy(ColliderEntry& e) {
        if (e.proxy >= 0) tree.DestroyProxy(e.proxy);
        e.proxy = -1;
    }

    void Rebake(int slot) {
        ColliderEntry& e = colliders[static_cast<size_t>(slot)];
        const Collider2D& c = *e.collider;
        const Matrix4x4& m = c.GetTransform().LocalToWorldMatrix();
        b2Vec2 origin = e.body >= 0 ? BodyPosition(e.body) : b2Vec2(m.m[3][0], m.m[3][1]);
        std::string problem;
        BakeResult r = BakeShape(c, m, origin, e.shape, problem);
        if (r == BakeResult::Ok) {
            e.problemLogged = false;
            UpdateProxy(slot, b2Vec2(0, 0));
            return;
        }
        DropProxy(e);
        // A zero scale (a pop-in tween from nothing) is a passing state, not a content fault.
        if (r != BakeResult::ZeroScale && !e.problemLogged) {
            Log::Error("Physics: " + problem + " on \"" + ObjectPath(c.GetSceneObject()) +
                       "\"; it stays out of the world");
            e.problemLogged = true;
        }
    }

    int FindBody(RigidBody2D* b, PhysicsWorld& self) {
        if (!b) return -1;
        if (b->world != &self || b->slot < 0) AddBody(*b, self);
        return b->slot;
    }

    // Picks up what changed on one collider since it was last seen: its transform (or an
    // ancestor's), its shape fields, its body.
    void SyncEntry(int slot, PhysicsWorld& self) {
        const auto i = static_cast<size_t>(slot);
        const uint64_t version = xforms[i]->Version();
        if (!colliders[i].stale && version == seen[i]) return;
        // A moved transform may have been re-parented: the body is looked up again too.
        colliders[i].stale = false;
        colliders[i].body = FindBody(colliders[i].collider->GetAttachedRigidbody(), self);
        colliders[i].sweep = b2Vec2(0, 0);
        Rebake(slot);
        seen[i] = version;
    }

    // The collider rebuilds its shape and looks up its body at the next sync.
    void MarkDirty(int slot) {
        ColliderEntry& e = colliders[static_cast<size_t>(slot)];
        if (!e.stale) dirty.push_back(slot);
        e.stale = true;
    }

    void SyncAll(PhysicsWorld& self) {
        // Registering a body on the way marks more colliders: take the list in batches.
        while (!dirty.empty()) {
            std::vector<int> batch;
            batch.swap(dirty);
            for (int slot : batch)
                if (colliders[static_cast<size_t>(slot)].collider) SyncEntry(slot, self);
        }
        // Nothing anywhere moved since the last full look: every collider is as it was seen.
        const uint64_t global = Transform::GlobalVersion();
        if (global == seenGlobal) return;
        const size_t n = xforms.size();
        for (size_t i = 0; i < n; i++)
            if (const Transform* t = xforms[i]; t && t->Version() != seen[i])
                SyncEntry(static_cast<int>(i), self);
        seenGlobal = global;
    }
    uint64_t seenGlobal = 0;

    bool Usable(const ColliderEntry& e) const {
        return e.collider && e.proxy >= 0 && e.shape.valid && !Gone(*e.collider);
    }

    // --- bodies -------------------------------------------------------------------------

    void AddBody(RigidBody2D& b, PhysicsWorld& self) {
        if (b.world == &self && b.slot >= 0) return;
        int slot;
        if (!freeBodies.empty()) {
            slot = freeBodies.back();
            freeBodies.pop_back();
        } else {
            slot = static_cast<int>(bodies.size());
            bodies.emplace_back();
        }
        bodies[static_cast<size_t>(slot)].body = &b;
        b.world = &self;
        b.slot = slot;
        // Colliders already below it now move with it.
        for (Collider2D* c : b.GetSceneObject().GetComponentsInChildren<Collider2D>(true))
            if (c->world == &self && c->slot >= 0) MarkDirty(c->slot);
    }

    void RemoveBody(RigidBody2D& b) {
        if (b.slot < 0) return;
        bodies[static_cast<size_t>(b.slot)].body = nullptr;
        // Colliders that moved with it look their body up again before anything reads them.
        for (size_t i = 0; i < colliders.size(); i++)
            if (colliders[i].collider && colliders[i].body == b.slot) {
                colliders[i].body = -1;
                MarkDirty(static_cast<int>(i));
            }
        freeBodies.push_back(b.slot);
        b.slot = -1;
    }

    void Integrate(float dt) {
        const Vector2 g = gravity;
        for (BodyEntry& be : bodies) {
            RigidBody2D* b = be.body;
            if (!b || b->bodyType != RigidbodyType2D::Dynamic || b->IsDestroyed()) continue;
            SceneObject& o = b->GetSceneObject();
            if (o.IsDestroyed() || !o.ActiveInHierarchy()) continue;
            // Semi-implicit Euler: the new velocity moves the body.
            Vector2 v = b->velocity;
            v.x += dt * (b->gravityScale * g.x);
            v.y += dt * (b->gravityScale * g.y);
            b->velocity = v;
            if (v.x == 0 && v.y == 0) continue;
            Transform& t = o.GetTransform();
            Vector3 p = t.GetPosition();
            p.x += dt * v.x;
            p.y += dt * v.y;
            t.SetPosition(p);
        }
    }

    // After integration, the colliders whose transform moved moved only with their bodies (all
    // other writes were picked up before it): slide their shapes along without rebuilding them.
    void FollowBodies(PhysicsWorld& self) {
        for (size_t i = 0; i < colliders.size(); i++) {
            if (!xforms[i]) continue;
            const uint64_t version = xforms[i]->Version();
            if (version == seen[i]) continue;
            ColliderEntry& e = colliders[i];
            if (e.body < 0 || !e.shape.valid) {
                SyncEntry(static_cast<int>(i), self);
                continue;
            }
            b2Vec2 origin = BodyPosition(e.body);
            b2Vec2 d = origin - e.shape.origin;
            e.shape.origin = origin;
            e.sweep = d;
            seen[i] = version;
            UpdateProxy(static_cast<int>(i), d);
        }
    }

    // --- contacts -----------------------------------------------------------------------

    const Pair* FindPair(uint64_t key) const {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), Pair{key, 0, 0, 0});
        return it != pairs.end() && it->key == key ? &*it : nullptr;
    }
    Pair* FindPair(uint64_t key) { return const_cast<Pair*>(std::as_const(*this).FindPair(key)); }

    bool WasTouching(uint64_t key) const { return FindPair(key) != nullptr; }

    void ComputePairs() {
        hot.resize(colliders.size());
        bodyParts.resize(bodies.size());
        for (auto& parts : bodyParts) parts.clear();
        for (size_t i = 0; i < colliders.size(); i++) {
            const ColliderEntry& e = colliders[i];
            Hot& h = hot[i];
            h.live = Usable(e);
            if (!h.live) continue;
            h.box = SweptBox(e.shape, e.sweep);
            h.body = e.body;
            h.id = e.id;
            h.trigger = e.collider->IsTrigger();
            h.layer = static_cast<uint8_t>(e.collider->GetSceneObject().GetLayer() & (kLayerCount - 1));
            if (e.body >= 0) bodyParts[static_cast<size_t>(e.body)].push_back(static_cast<int>(i));
        }
        next.clear();
        // Static colliders never meet each other, so only bodies look, each once for all of its
        // colliders; a pair of bodies is looked at by the one in the lower slot.
        struct Query {
            Impl* w;
            int body;
            const std::vector<int>* parts;
            bool QueryCallback(int32 proxy) {
                const int j = static_cast<int>(reinterpret_cast<intptr_t>(w->tree.GetUserData(proxy)));
                const Hot& other = w->hot[static_cast<size_t>(j)];
                if (!other.live || other.body == body || (other.body >= 0 && other.body < body)) return true;
                for (int i : *parts)
                    if (b2TestOverlap(w->hot[static_cast<size_t>(i)].box, other.box)) w->Consider(i, j);
                return true;
            }
        };
        for (size_t b = 0; b < bodyParts.size(); b++) {
            const std::vector<int>& parts = bodyParts[b];
            if (parts.empty()) continue;
            b2AABB box = hot[static_cast<size_t>(parts[0])].box;
            for (int i : parts) box.Combine(hot[static_cast<size_t>(i)].box);
            Query q{this, static_cast<int>(b), &parts};
            tree.Query(&q, box);
        }
        std::sort(next.begin(), next.end());
    }

    void Consider(int i, int j) {
        const Hot& ha = hot[static_cast<size_t>(i)];
        const Hot& hb = hot[static_cast<size_t>(j)];
        if (((layerMatrix[ha.layer] >> hb.layer) & 1u) == 0) return;
        const ColliderEntry& a = colliders[static_cast<size_t>(i)];
        const ColliderEntry& b = colliders[static_cast<size_t>(j)];
        const bool trigger = ha.trigger || hb.trigger;
        const uint64_t key = PairKey(ha.id, hb.id, trigger);
        bool touching = ShapesOverlap(a.shape, b.shape);
        if (!touching && trigger) {
            // A fast body could step over a thin trigger: a pair that was apart before this
            // step counts as touching when the motion swept one shape over the other.
            b2Vec2 d = a.sweep - b.sweep;
            if ((d.x != 0 || d.y != 0) && !WasTouching(key))
                touching = ShapesOverlapSwept(a.shape, d, b.shape);
        }
        if (!touching) return;
        if (ha.id < hb.id)
            next.push_back(Pair{key, i, j, 0});
        else
            next.push_back(Pair{key, j, i, 0});
    }

    // Compares the new pairs with the last step's; the new set becomes current.
    std::vector<Event> Diff() {
        std::vector<Event> exits, enters;
        size_t p = 0, n = 0;
        auto eventOf = [this](const Pair& pr, bool enter) {
            Collider2D* a = colliders[static_cast<size_t>(pr.a)].collider;
            Collider2D* b = colliders[static_cast<size_t>(pr.b)].collider;
            return Event{pr.key, Ref<Collider2D>(a), Ref<Collider2D>(b), a, b, pr.delivered, enter};
        };
        while (p < pairs.size() || n < next.size()) {
            if (n == next.size() || (p < pairs.size() && pairs[p].key < next[n].key)) {
                exits.push_back(eventOf(pairs[p++], false));
            } else if (p == pairs.size() || next[n].key < pairs[p].key) {
                enters.push_back(eventOf(next[n++], true));
            } else {
                next[n++].delivered = pairs[p++].delivered;
            }
        }
        pairs.swap(next);
        exits.insert(exits.end(), enters.begin(), enters.end());
        return exits;
    }

    // --- delivery -----------------------------------------------------------------------

    static void Receivers(Collider2D& c, std::vector<Ref<Behaviour>>& out) {
        out.clear();
        SceneObject& own = c.GetSceneObject();
        for (const auto& comp : own.Components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
        RigidBody2D* body = c.GetAttachedRigidbody();
        if (body && &body->GetSceneObject() != &own)
            for (const auto& comp : body->GetSceneObject().Components())
                if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
    }

    static Vector2 VelocityOf(RigidBody2D* b) { return b ? b->GetVelocity() : Vector2{}; }

    // Tells the behaviours of `self`'s collider that its contact with `other` began or ended.
    // Each call re-checks that the receiver still stands: a callback may have disabled,
    // deactivated or destroyed anything, or ended the contact. `sideBit` marks the receiving
    // side in the pair's delivered mask (for enters).
    void Deliver(Collider2D& self, Collider2D& other, bool trigger, bool enter, uint64_t key,
                 uint8_t sideBit) {
        const Ref<Collider2D> selfRef(self);
        auto stands = [&]() {
            if (!selfRef || self.slot < 0) return false;
            if (enter) {
                const Pair* p = FindPair(key);
                return p && (p->delivered & sideBit);
            }
            return true;
        };
        if (enter) {
            Pair* p = FindPair(key);
            if (!p || !selfRef || self.slot < 0 || Gone(other)) return;
            p->delivered |= sideBit;
        } else if (!stands()) {
            return;
        }
        std::vector<Ref<Behaviour>> receivers;
        Receivers(self, receivers);
        Collision2D collision;
        if (!trigger) {
            collision.collider = &other;
            collision.otherCollider = &self;
            collision.rigidbody = other.GetAttachedRigidbody();
            collision.otherRigidbody = self.GetAttachedRigidbody();
            collision.relativeVelocity =
                VelocityOf(collision.rigidbody) - VelocityOf(collision.otherRigidbody);
        }
        for (const Ref<Behaviour>& r : receivers) {
            Behaviour* b = r.Get();
            if (!b || !b->GetSceneObject().ActiveInHierarchy() || !stands()) continue;
            if (trigger) {
                if (enter)
                    b->OnTriggerEnter2D(other);
                else
                    b->OnTriggerExit2D(other);
            } else {
                if (enter)
                    b->OnCollisionEnter2D(collision);
                else
                    b->OnCollisionExit2D(collision);
            }
        }
    }

    void Dispatch(const std::vector<Event>& events) {
        const uint64_t teardownsAtStart = teardowns;
        // An exit may name a collider destroyed since the step (its memory stays until the end of
        // the frame); once anything has been torn down, only live ones are named.
        auto named = [&](const Ref<Collider2D>& ref, Collider2D* raw) -> Collider2D* {
            if (ref) return raw;
            return teardowns == teardownsAtStart ? raw : nullptr;
        };
        for (const Event& ev : events) {
            const bool trigger = (ev.key & 1u) != 0;
            if (ev.enter) {
                if (Collider2D* a = ev.refA.Get(); a && ev.refB) Deliver(*a, *ev.b, trigger, true, ev.key, 1);
                if (Collider2D* b = ev.refB.Get(); b && ev.refA) Deliver(*b, *ev.a, trigger, true, ev.key, 2);
            } else {
                Collider2D* a = named(ev.refA, ev.a);
                Collider2D* b = named(ev.refB, ev.b);
                if ((ev.delivered & 1) && ev.refA && b) Deliver(*ev.a, *b, trigger, false, ev.key, 1);
                if ((ev.delivered & 2) && ev.refB && a) Deliver(*ev.b, *a, trigger, false, ev.key, 2);
            }
        }
    }
};

// --- module -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    if (Engine* e = Engine::CurrentOrNull(); e && !cachedWorld) {
        cachedWorld = this;
        cachedEngine = e;
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world (the engine frees its modules first).
    for (auto& e : impl->colliders)
        if (e.collider) {
            e.collider->world = nullptr;
            e.collider->slot = -1;
        }
    for (auto& b : impl->bodies)
        if (b.body) {
            b.body->world = nullptr;
            b.body->slot = -1;
        }
    if (cachedWorld == this) {
        cachedWorld = nullptr;
        cachedEngine = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    if (cachedWorld && cachedEngine == e) return cachedWorld;
    PhysicsWorld* w = e->GetModule<PhysicsWorld>();
    if (w) {
        cachedWorld = w;
        cachedEngine = e;
    }
    return w;
}

PhysicsWorld& PhysicsWorld::Get() {
    if (PhysicsWorld* w = Current()) return *w;
    PhysicsWorld& w = Engine::Current().AddModule<PhysicsWorld>();
    cachedWorld = &w;
    cachedEngine = &Engine::Current();
    return w;
}

Vector2 PhysicsWorld::GetGravity() const {
    return impl->gravity;
}

void PhysicsWorld::SetGravity(Vector2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::Warning("Physics: ignoring a non-finite gravity");
        return;
    }
    impl->gravity = g;
}

void PhysicsWorld::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("Physics: layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    impl->layerNames[static_cast<size_t>(layer)] = std::string(name);
}

std::string_view PhysicsWorld::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return {};
    return impl->layerNames[static_cast<size_t>(layer)];
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; i++)
        if (impl->layerNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

uint32_t PhysicsWorld::GetMask(std::span<const std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int l = NameToLayer(n);
        if (l < 0)
            Log::Warning("Physics: unknown layer \"" + std::string(n) + "\"");
        else
            mask |= 1u << l;
    }
    return mask;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool meet) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        Log::Warning("Physics: layer pair (" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                     ") is out of range 0..31");
        return;
    }
    auto& m = impl->layerMatrix;
    if (meet) {
        m[static_cast<size_t>(layerA)] |= 1u << layerB;
        m[static_cast<size_t>(layerB)] |= 1u << layerA;
    } else {
        m[static_cast<size_t>(layerA)] &= ~(1u << layerB);
        m[static_cast<size_t>(layerB)] &= ~(1u << layerA);
    }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return ((impl->layerMatrix[static_cast<size_t>(layerA)] >> layerB) & 1u) != 0;
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return impl->layerMatrix[static_cast<size_t>(layer)];
}

void PhysicsWorld::SetExitOnDisable(bool on) {
    impl->exitOnDisable = on;
}
bool PhysicsWorld::ExitOnDisable() const {
    return impl->exitOnDisable;
}

int PhysicsWorld::ColliderCount() const {
    return impl->colliderCount;
}
int PhysicsWorld::ContactCount() const {
    return static_cast<int>(impl->pairs.size());
}

void PhysicsWorld::SyncTransforms() {
    impl->SyncAll(*this);
}

// --- the step -----------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *impl;
    if (w.stepping) return;
    w.stepping = true;
    w.SyncAll(*this);
    for (auto& e : w.colliders) e.sweep = b2Vec2(0, 0);
    w.Integrate(dt);
    w.FollowBodies(*this);
    w.ComputePairs();
    std::vector<Impl::Event> events = w.Diff();
    // A callback asking for another step inside this one gets nothing.
    w.Dispatch(events);
    w.stepping = false;
}

// --- colliders and bodies -----------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    Impl& w = *impl;
    if (c.slot >= 0) return;
    int slot;
    if (!w.freeColliders.empty()) {
        slot = w.freeColliders.back();
        w.freeColliders.pop_back();
    } else {
        slot = static_cast<int>(w.colliders.size());
        w.colliders.emplace_back();
        w.xforms.push_back(nullptr);
        w.seen.push_back(0);
    }
    w.xforms[static_cast<size_t>(slot)] = &c.GetTransform();
    w.seen[static_cast<size_t>(slot)] = 0;
    Impl::ColliderEntry& e = w.colliders[static_cast<size_t>(slot)];
    e = Impl::ColliderEntry{};
    e.collider = &c;
    e.id = c.GetInstanceID();
    c.world = this;
    c.slot = slot;
    w.colliderCount++;
    // Bake now, so that a bad shape is reported when it is switched on.
    w.SyncEntry(slot, *this);
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool notify) {
    Impl& w = *impl;
    if (c.slot < 0) return;
    const int slot = c.slot;
    Impl::ColliderEntry& e = w.colliders[static_cast<size_t>(slot)];
    w.DropProxy(e);
    e.collider = nullptr;
    e.shape.pieces.clear();
    w.xforms[static_cast<size_t>(slot)] = nullptr;
    w.freeColliders.push_back(slot);
    c.slot = -1;
    w.colliderCount--;

    // Its contacts end now; the other side hears of it at once, this side hears nothing.
    struct Ended {
        Ref<Collider2D> other;
        uint64_t key;
        uint8_t bit;
    };
    std::vector<Ended> ended;
    auto kept = std::remove_if(w.pairs.begin(), w.pairs.end(), [&](const Impl::Pair& p) {
        if (p.a != slot && p.b != slot) return false;
        const bool otherIsA = p.b == slot;
        const uint8_t bit = otherIsA ? 1 : 2;
        if (p.delivered & bit)
            ended.push_back({Ref<Collider2D>(w.colliders[static_cast<size_t>(otherIsA ? p.a : p.b)].collider),
                             p.key, bit});
        return true;
    });
    w.pairs.erase(kept, w.pairs.end());
    if (!notify || !w.exitOnDisable) return;
    for (const Ended& x : ended)
        if (Collider2D* other = x.other.Get()) w.Deliver(*other, c, (x.key & 1u) != 0, false, x.key, x.bit);
}

void PhysicsWorld::MarkShapeChanged(Collider2D& c) {
    if (c.slot >= 0) impl->MarkDirty(c.slot);
}

bool PhysicsWorld::ColliderContains(const Collider2D& c, Vector2 p) {
    if (c.slot < 0) return false;
    impl->SyncEntry(c.slot, *this);
    const Impl::ColliderEntry& e = impl->colliders[static_cast<size_t>(c.slot)];
    return impl->Usable(e) && ShapeContains(e.shape, b2Vec2(p.x, p.y));
}

bool PhysicsWorld::ColliderBounds(const Collider2D& c, Bounds& out) {
    if (c.slot < 0) return false;
    impl->SyncEntry(c.slot, *this);
    const Impl::ColliderEntry& e = impl->colliders[static_cast<size_t>(c.slot)];
    if (!e.shape.valid) return false;
    b2AABB box = e.shape.WorldBox();
    out.center = Vector3((box.lowerBound.x + box.upperBound.x) * 0.5f,
                         (box.lowerBound.y + box.upperBound.y) * 0.5f, e.shape.z);
    out.extents = Vector3((box.upperBound.x - box.lowerBound.x) * 0.5f,
                          (box.upperBound.y - box.lowerBound.y) * 0.5f, 0);
    return true;
}

bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const {
    return impl->FindPair(PairKey(a.GetInstanceID(), b.GetInstanceID(), false)) ||
           impl->FindPair(PairKey(a.GetInstanceID(), b.GetInstanceID(), true));
}

void PhysicsWorld::AddBody(RigidBody2D& b) {
    impl->AddBody(b, *this);
}
void PhysicsWorld::RemoveBody(RigidBody2D& b) {
    impl->RemoveBody(b);
}
void PhysicsWorld::NoteTeardown() {
    impl->teardowns++;
}

// --- queries ------------------------------------------------------------------------------

namespace {
bool InDepth(float z, float minDepth, float maxDepth) {
    return z >= minDepth && z <= maxDepth;
}
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

std::vector<RaycastHit2D> PhysicsWorld::LineCastAll(Vector2 start, Vector2 end, uint32_t layerMask,
                                                    float minDepth, float maxDepth) {
    std::vector<RaycastHit2D> hits;
    if (!Finite(start) || !Finite(end)) {
        Log::Warning("Physics: ignoring a line cast with a non-finite end");
        return hits;
    }
    Impl& w = *impl;
    w.SyncAll(*this);
    const b2Vec2 p1(start.x, start.y), p2(end.x, end.y);
    const Vector2 delta = end - start;
    const float length = delta.Magnitude();
    const Vector2 back = length > 0 ? -(delta / length) : Vector2{};
    std::vector<int> ids;

    auto consider = [&](int slot) {
        const Impl::ColliderEntry& e = w.colliders[static_cast<size_t>(slot)];
        if (!w.Usable(e)) return;
        if (((layerMask >> (e.collider->GetSceneObject().GetLayer() & 31)) & 1u) == 0) return;
        if (!InDepth(e.shape.z, minDepth, maxDepth)) return;
        RaycastHit2D hit;
        hit.collider = e.collider;
        if (ShapeContains(e.shape, p1)) {
            hit.point = start;
            hit.normal = back;
        } else {
            float fraction = 0;
            b2Vec2 normal;
            if (length == 0 || !ShapeRayCast(e.shape, p1, p2, fraction, normal)) return;
            hit.fraction = fraction;
            hit.distance = fraction * length;
            hit.point = start + delta * fraction;
            hit.normal = {normal.x, normal.y};
        }
        hits.push_back(hit);
        ids.push_back(e.id);
    };

    if (length == 0) {
        struct PointQuery {
            Impl* w;
            decltype(consider)* f;
            bool QueryCallback(int32 proxy) {
                (*f)(static_cast<int>(reinterpret_cast<intptr_t>(w->tree.GetUserData(proxy))));
                return true;
            }
        } q{&w, &consider};
        b2AABB box;
        box.lowerBound = box.upperBound = p1;
        w.tree.Query(&q, box);
    } else {
        struct RayQuery {
            Impl* w;
            decltype(consider)* f;
            float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
                (*f)(static_cast<int>(reinterpret_cast<intptr_t>(w->tree.GetUserData(proxy))));
                return in.maxFraction;
            }
        } q{&w, &consider};
        b2RayCastInput in;
        in.p1 = p1;
        in.p2 = p2;
        in.maxFraction = 1.0f;
        w.tree.RayCast(&q, in);
    }

    std::vector<size_t> order(hits.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (hits[a].distance != hits[b].distance) return hits[a].distance < hits[b].distance;
        return ids[a] < ids[b];
    });
    std::vector<RaycastHit2D> sorted;
    sorted.reserve(hits.size());
    for (size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

RaycastHit2D PhysicsWorld::LineCast(Vector2 start, Vector2 end, uint32_t layerMask, float minDepth,
                                    float maxDepth) {
    auto hits = LineCastAll(start, end, layerMask, minDepth, maxDepth);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

namespace {
// Collects the usable colliders whose proxies overlap a box and that pass a filter.
template <class Impl, class Test>
void CollectInBox(Impl& w, const b2AABB& box, uint32_t layerMask, float minDepth, float maxDepth, Test test,
                  std::vector<int>& out) {
    struct Q {
        Impl* w;
        std::vector<int>* out;
        bool QueryCallback(int32 proxy) {
            out->push_back(static_cast<int>(reinterpret_cast<intptr_t>(w->tree.GetUserData(proxy))));
            return true;
        }
    } q{&w, &out};
    out.clear();
    w.tree.Query(&q, box);
    auto bad = [&](int slot) {
        const auto& e = w.colliders[static_cast<size_t>(slot)];
        if (!w.Usable(e)) return true;
        if (((layerMask >> (e.collider->GetSceneObject().GetLayer() & 31)) & 1u) == 0) return true;
        if (!InDepth(e.shape.z, minDepth, maxDepth)) return true;
        return !test(e.shape);
    };
    out.erase(std::remove_if(out.begin(), out.end(), bad), out.end());
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask,
                                                        float minDepth, float maxDepth) {
    std::vector<Collider2D*> result;
    if (!Finite(center) || !std::isfinite(radius) || radius < 0) {
        Log::Warning("Physics: ignoring a circle overlap with a bad centre or radius");
        return result;
    }
    Impl& w = *impl;
    w.SyncAll(*this);
    const b2Vec2 c(center.x, center.y);
    b2AABB box;
    box.lowerBound = c - b2Vec2(radius, radius);
    box.upperBound = c + b2Vec2(radius, radius);
    std::vector<int> slots;
    CollectInBox(
        w, box, layerMask, minDepth, maxDepth,
        [&](const WorldShape& s) { return ShapeOverlapsCircle(s, c, radius); }, slots);
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
        return w.colliders[static_cast<size_t>(a)].id < w.colliders[static_cast<size_t>(b)].id;
    });
    for (int s : slots) result.push_back(w.colliders[static_cast<size_t>(s)].collider);
    return result;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, uint32_t layerMask, float minDepth,
                                                       float maxDepth) {
    std::vector<Collider2D*> result;
    if (!Finite(point)) return result;
    Impl& w = *impl;
    w.SyncAll(*this);
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = box.upperBound = p;
    std::vector<int> slots;
    CollectInBox(
        w, box, layerMask, minDepth, maxDepth, [&](const WorldShape& s) { return ShapeContains(s, p); },
        slots);
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
        const auto& ea = w.colliders[static_cast<size_t>(a)];
        const auto& eb = w.colliders[static_cast<size_t>(b)];
        if (ea.shape.z != eb.shape.z) return ea.shape.z < eb.shape.z;
        return ea.id < eb.id;
    });
    for (int s : slots) result.push_back(w.colliders[static_cast<size_t>(s)].collider);
    return result;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask, float minDepth, float maxDepth) {
    auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
    return all.empty() ? nullptr : all.front();
}

// --- layer helpers ------------------------------------------------------------------------

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->GetMask(names) : 0;
}

int LayerMask::NameToLayer(std::string_view name) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->NameToLayer(name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? std::string(w->LayerToName(layer)) : std::string();
}

}  // namespace engine
