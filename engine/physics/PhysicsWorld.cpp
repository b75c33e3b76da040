#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <deque>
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

// A free slot of a table, or a new one at its end.
template <class T>
int TakeSlot(std::vector<T>& table, std::vector<int>& free) {
    if (free.empty()) {
        table.emplace_back();
        return static_cast<int>(table.size()) - 1;
    }
    const int slot = free.back();
    free.pop_back();
    return slot;
}

// What a leaf of the tree stands for: a static collider (its slot) or a body (its slot, with all
// the colliders that move with it).
void* LeafData(int slot, bool body) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(slot) * 2 + (body ? 1 : 0));
}

// Sorts by an unsigned 32-bit key, equal keys kept in order: 11 bits a pass, three passes, for
// long lists (a collider leaving a pile ends thousands of contacts at once); short ones as usual.
template <class T, class Key>
void SortByKey(std::vector<T>& items, Key key) {
    if (items.size() < 256) {
        std::stable_sort(items.begin(), items.end(), [&](const T& x, const T& y) { return key(x) < key(y); });
        return;
    }
    std::vector<T> other(items.size());
    for (int shift = 0; shift < 33; shift += 11) {
        std::array<size_t, 2049> start{};
        for (const T& x : items) start[((key(x) >> shift) & 2047u) + 1]++;
        for (size_t i = 1; i < start.size(); i++) start[i] += start[i - 1];
        for (const T& x : items) other[start[(key(x) >> shift) & 2047u]++] = x;
        items.swap(other);
    }
}

bool Inside(const b2AABB& outer, const b2AABB& inner) {
    return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
           inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

// How far rounding can move a box's edges: the world box and the box the shape test compares
// (relative to one shape's origin) may differ by a few units in the last place.
float RoundingAllowance(const b2AABB& box) {
    const float reach = std::max(std::max(std::fabs(box.lowerBound.x), std::fabs(box.lowerBound.y)),
                                 std::max(std::fabs(box.upperBound.x), std::fabs(box.upperBound.y)));
    return 64.0f * FLT_EPSILON * reach + FLT_MIN;
}

// The box grown by the rounding allowance: shapes whose grown boxes are apart never touch.
b2AABB Grown(const b2AABB& box) {
    const float r = RoundingAllowance(box);
    b2AABB g;
    g.lowerBound = box.lowerBound - b2Vec2(r, r);
    g.upperBound = box.upperBound + b2Vec2(r, r);
    return g;
}

// The enlarged box a collider keeps in the tree: the shape's box grown by a quarter of its size
// all round, and stretched eight times the last step's motion ahead, so that a collider moving
// steadily leaves it only every several steps. The rounding allowance keeps it strictly larger
// than the box even for a tiny shape far from the origin, so a pair whose shapes touch within
// rounding always has overlapping enlarged boxes.
b2AABB Enlarged(const b2AABB& box, b2Vec2 motion) {
    const b2Vec2 size = box.upperBound - box.lowerBound;
    const float m = 0.25f * std::max(size.x, size.y) + RoundingAllowance(box);
    b2AABB fat;
    fat.lowerBound = box.lowerBound - b2Vec2(m, m);
    fat.upperBound = box.upperBound + b2Vec2(m, m);
    const b2Vec2 ahead = 8.0f * motion;
    (ahead.x < 0 ? fat.lowerBound.x : fat.upperBound.x) += ahead.x;
    (ahead.y < 0 ? fat.lowerBound.y : fat.upperBound.y) += ahead.y;
    return fat;
}

}  // namespace

// The world keeps, between steps, every pair of colliders whose enlarged boxes overlap and that
// may meet (a "candidate", touching or not), each on the contact lists of both its colliders.
// A step looks only at what changed: colliders that moved, were swept, changed shape, kind,
// layer or body, or came and went. A collider that leaves its enlarged box gets a new one and
// asks the tree for the candidates it gained (a body's colliders together); the shapes of a
// candidate are tested again only when one of its colliders changed. So a still world costs next
// to nothing, and switching a collider off costs its own contacts.
struct PhysicsWorld::Impl {
    struct ColliderEntry {
        Collider2D* collider = nullptr;  // null: a free slot
        int id = 0;
        bool stale = true;  // shape or body to be picked up again
        bool problemLogged = false;
        bool requery = false;  // listed in `requery`
        bool gone = false;     // destroyed, as last looked at
        int body = -1;         // body slot, -1 for a static collider
        int part = -1;         // its place in its body's list of colliders
        int proxy = -1;        // a static collider's leaf in the tree
        int contacts = -1;     // the first of its candidates
        int contactCount = 0;  // how many it has
        b2Vec2 sweep{0, 0};    // this step's motion by integration
        WorldShape shape;
    };
    // What the pair search reads of each collider, packed tight.
    struct Hot {
        b2AABB fat;    // the enlarged box, as in the tree
        b2AABB tight;  // the shape's box over the step, grown by the rounding allowance
        int body = -1;
        int id = 0;
        bool usable = false;   // a valid shape, not destroyed
        bool changed = false;  // listed in `changed`
        bool trigger = false;
        uint8_t layer = 0;
    };
    // A body has one leaf in the tree for all its colliders: its box takes in their enlarged
    // boxes, so that a body whose colliders move together costs the tree one leaf.
    struct BodyEntry {
        RigidBody2D* body = nullptr;  // null: a free slot
        std::vector<int> parts;       // the colliders that move with it
        int proxy = -1;
        b2AABB fat{};                 // its leaf's box
        bool leafStale = false;       // listed in `staleLeaves`
        uint64_t seenVersion = 0;     // its transform's version when its colliders last followed it
    };
    // A candidate pair. Side 0 is the collider with the lower instance id; `next` and `prev`
    // link it into each side's contact list.
    struct Contact {
        int slot[2];
        int next[2];
        int prev[2];
        uint64_t key = 0;         // the pair and its kind as last touching (valid while touching)
        uint32_t stamp = 0;       // the step that last tested it
        uint32_t generation = 0;  // moves on when the contact goes, so a stale handle fails
        bool touching = false;
        uint8_t delivered = 0;  // bit 0: side 0 got its enter; bit 1: side 1 did
    };
    // A contact as an enter names it: it still stands only while the same contact touches as
    // the same kind.
    struct ContactHandle {
        int index = -1;
        uint32_t generation = 0;
    };
    struct Event {
        uint64_t key;
        Ref<Collider2D> refA, refB;
        Collider2D* a;
        Collider2D* b;
        uint8_t delivered;  // exits: which sides had their enter
        bool enter;
        ContactHandle contact;  // enters
    };

    PhysicsWorld* owner = nullptr;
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
    int colliderCount = 0;
    std::vector<BodyEntry> bodies;
    std::vector<int> freeBodies;
    uint64_t teardowns = 0;
    bool stepping = false;

    b2DynamicTree tree;
    // What the next step looks at: colliders whose candidates are to be tested again, and those
    // that are to ask the tree for new candidates (a new enlarged box, layer or body; these are
    // always in `changed` too).
    std::vector<int> changed;
    std::vector<int> requery;
    std::vector<int> swept;   // colliders with a sweep from the last step
    bool requeryAll = false;  // the layer matrix changed: every collider asks again
    uint64_t seenMarks = 0;  // destruction marks and layer changes as last looked at
    uint64_t seenLayers = 0;

    std::vector<Contact> contacts;
    std::vector<int> freeContacts;
    int touchingCount = 0;
    // Per collider slot, for finding which colliders one already has a candidate with.
    std::vector<uint32_t> partners;
    uint32_t markStamp = 0;
    std::vector<int> found;  // what one ask of the tree found
    std::vector<int> slid;   // colliders moved along with their bodies this step
    std::vector<int> staleLeaves;  // bodies whose leaves are to be brought up to date
    std::vector<uint32_t> refits;  // per body slot: the step its colliders get new boxes
    uint32_t refitStamp = 0;
    uint32_t stamp = 0;
    std::vector<Event> exits, enters;
    std::deque<std::vector<Ref<Behaviour>>> receiverLists;
    size_t deliveries = 0;  // deliveries in progress

    Impl() {
        layerNames[0] = "Default";
        layerMatrix.fill(kAllLayers);
    }

    ColliderEntry& Entry(int slot) { return colliders[static_cast<size_t>(slot)]; }
    Hot& HotOf(int slot) { return hot[static_cast<size_t>(slot)]; }

    // --- what the next step looks at -----------------------------------------------------

    void NoteChanged(int slot) {
        Hot& h = HotOf(slot);
        if (h.changed) return;
        h.changed = true;
        changed.push_back(slot);
    }
    void NoteRequery(int slot) {
        NoteChanged(slot);
        ColliderEntry& e = Entry(slot);
        if (e.requery) return;
        e.requery = true;
        requery.push_back(slot);
    }
    void RefreshHot(int slot) {
        const ColliderEntry& e = Entry(slot);
        Hot& h = HotOf(slot);
        h.usable = e.collider && e.shape.valid && !e.gone;
        h.body = e.body;
        h.id = e.id;
        if (e.collider) h.trigger = e.collider->IsTrigger();
    }
    static uint8_t LayerOf(const Collider2D& c) {
        return static_cast<uint8_t>(c.GetSceneObject().GetLayer() & (kLayerCount - 1));
    }

    // --- shapes -------------------------------------------------------------------------

    b2Vec2 BodyPosition(int body) const {
        Vector3 p = bodies[static_cast<size_t>(body)].body->GetTransform().GetPosition();
        return {p.x, p.y};
    }

    // Gives the collider a new enlarged box when its shape has left its box, or (for a shape that
    // changed, not one that slid along) shrunk well inside it; the collider then asks the tree
    // for what it may have gained.
    void UpdateProxy(int slot, b2Vec2 motion, bool reshaped) {
        ColliderEntry& e = Entry(slot);
        Hot& h = HotOf(slot);
        const b2AABB box = SweptBox(e.shape, e.sweep);
        h.tight = Grown(box);
        const bool inTree = e.body >= 0 ? h.usable : e.proxy >= 0;
        if (inTree && Inside(h.fat, box)) {
            if (!reshaped) return;
            const b2AABB fresh = Enlarged(box, motion);
            if (h.fat.GetPerimeter() <= 2.0f * fresh.GetPerimeter()) return;
        }
        Refit(slot, box, motion);
    }

    // A new enlarged box around `box` (the swept shape box): a static collider's leaf moves at
    // once, a body's at the next FlushLeaves.
    void Refit(int slot, const b2AABB& box, b2Vec2 motion) {
        ColliderEntry& e = Entry(slot);
        Hot& h = HotOf(slot);
        h.fat = Enlarged(box, motion);
        if (e.body >= 0)
            StaleLeaf(e.body);
        else
            PlaceLeaf(e.proxy, h.fat, LeafData(slot, false));
        NoteRequery(slot);
    }

    // Puts a leaf into the tree anew with this box. The tree grows every box it is given by its
    // own fixed extension: it is given the box shrunk by that much, so that it keeps ours.
    void PlaceLeaf(int& proxy, const b2AABB& box, void* data) {
        if (proxy >= 0) tree.DestroyProxy(proxy);
        b2AABB given;
        given.lowerBound = box.lowerBound + b2Vec2(b2_aabbExtension, b2_aabbExtension);
        given.upperBound = box.upperBound - b2Vec2(b2_aabbExtension, b2_aabbExtension);
        proxy = tree.CreateProxy(given, data);
    }

    void DropProxy(ColliderEntry& e) {
        if (e.proxy >= 0) tree.DestroyProxy(e.proxy);
        e.proxy = -1;
    }

    void StaleLeaf(int body) {
        BodyEntry& be = bodies[static_cast<size_t>(body)];
        if (be.leafStale) return;
        be.leafStale = true;
        staleLeaves.push_back(body);
    }

    // Brings the leaves of the bodies whose colliders changed up to date: a box around their
    // usable colliders' enlarged boxes, none without any.
    void FlushLeaves() {
        for (const int body : staleLeaves) {
            BodyEntry& be = bodies[static_cast<size_t>(body)];
            if (!be.leafStale) continue;
            be.leafStale = false;
            if (!be.body) continue;
            bool any = false;
            b2AABB box{};
            for (const int part : be.parts) {
                const Hot& h = HotOf(part);
                if (!h.usable) continue;
                if (any)
                    box.Combine(h.fat);
                else
                    box = h.fat;
                any = true;
            }
            if (!any) {
                if (be.proxy >= 0) tree.DestroyProxy(be.proxy);
                be.proxy = -1;
                continue;
            }
            if (be.proxy >= 0 && Inside(be.fat, box) && be.fat.GetPerimeter() <= 2.0f * box.GetPerimeter())
                continue;
            be.fat = box;
            PlaceLeaf(be.proxy, be.fat, LeafData(body, true));
        }
        staleLeaves.clear();
    }

    // The colliders behind a leaf of the tree.
    template <class F>
    void ForLeaf(int32 proxy, F&& f) {
        const auto data = reinterpret_cast<intptr_t>(tree.GetUserData(proxy));
        const int slot = static_cast<int>(data / 2);
        if ((data & 1) == 0) {
            f(slot);
            return;
        }
        for (const int part : bodies[static_cast<size_t>(slot)].parts) f(part);
    }

    // Moves a collider from one body's list to another's (or to none, a static collider).
    void SetBody(int slot, int body) {
        ColliderEntry& e = Entry(slot);
        if (e.body == body) return;
        if (e.body >= 0) {
            BodyEntry& old = bodies[static_cast<size_t>(e.body)];
            const int last = old.parts.back();
            old.parts[static_cast<size_t>(e.part)] = last;
            Entry(last).part = e.part;
            old.parts.pop_back();
            StaleLeaf(e.body);
        } else {
            DropProxy(e);
        }
        e.body = body;
        e.part = -1;
        HotOf(slot).body = body;
        if (body >= 0) {
            BodyEntry& now = bodies[static_cast<size_t>(body)];
            e.part = static_cast<int>(now.parts.size());
            now.parts.push_back(slot);
            StaleLeaf(body);
        }
        // Its box goes into its new place in the tree when its shape is next rebuilt.
        HotOf(slot).usable = false;
        NoteRequery(slot);
    }

    void Rebake(int slot) {
        ColliderEntry& e = Entry(slot);
        const Collider2D& c = *e.collider;
        const Matrix4x4& m = c.GetTransform().LocalToWorldMatrix();
        b2Vec2 origin = e.body >= 0 ? BodyPosition(e.body) : b2Vec2(m.m[3][0], m.m[3][1]);
        std::string problem;
        BakeResult r = BakeShape(c, m, origin, e.shape, problem);
        NoteChanged(slot);
        if (r == BakeResult::Ok) {
            e.problemLogged = false;
            const bool placed = e.body >= 0 ? HotOf(slot).usable : e.proxy >= 0;
            RefreshHot(slot);
            // A write by code is a jump, not a motion to look ahead along.
            if (placed) {
                UpdateProxy(slot, b2Vec2(0, 0), true);
            } else {
                const b2AABB box = SweptBox(e.shape, e.sweep);
                HotOf(slot).tight = Grown(box);
                Refit(slot, box, b2Vec2(0, 0));
            }
            return;
        }
        DropProxy(e);
        if (e.body >= 0) StaleLeaf(e.body);
        RefreshHot(slot);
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
    // ancestor's), its shape fields, its kind, its body.
    void SyncEntry(int slot, PhysicsWorld& self) {
        const auto i = static_cast<size_t>(slot);
        const uint64_t version = xforms[i]->Version();
        if (!colliders[i].stale && version == seen[i]) return;
        // A moved transform may have been re-parented: the body is looked up again too.
        colliders[i].stale = false;
        const int body = FindBody(colliders[i].collider->GetAttachedRigidbody(), self);
        SetBody(slot, body);
        colliders[i].sweep = b2Vec2(0, 0);
        Rebake(slot);
        seen[i] = version;
    }

    // The collider rebuilds its shape and looks up its body at the next sync.
    void MarkDirty(int slot) {
        ColliderEntry& e = Entry(slot);
        if (!e.stale) dirty.push_back(slot);
        e.stale = true;
    }

    void SyncAll(PhysicsWorld& self) {
        // Registering a body on the way marks more colliders: take the list in batches.
        while (!dirty.empty()) {
            std::vector<int> batch;
            batch.swap(dirty);
            for (int slot : batch)
                if (Entry(slot).collider) SyncEntry(slot, self);
        }
        // Nothing anywhere moved since the last full look: every collider is as it was seen.
        const uint64_t global = Transform::GlobalVersion();
        if (global != seenGlobal) {
            const size_t n = xforms.size();
            for (size_t i = 0; i < n; i++)
                if (const Transform* t = xforms[i]; t && t->Version() != seen[i])
                    SyncEntry(static_cast<int>(i), self);
            seenGlobal = global;
        }
        FlushLeaves();
    }
    uint64_t seenGlobal = 0;

    bool Usable(const ColliderEntry& e) const {
        return e.collider && e.shape.valid && !Gone(*e.collider);
    }
    // Whether a query with this layer mask and depth range (inclusive) finds the collider; the
    // tests that read only this table come first.
    static bool Seen(const ColliderEntry& e, uint32_t layerMask, float minDepth, float maxDepth) {
        return e.collider && e.shape.valid && e.shape.z >= minDepth && e.shape.z <= maxDepth &&
               ((layerMask >> (e.collider->GetSceneObject().GetLayer() & 31)) & 1u) != 0 && !Gone(*e.collider);
    }

    // Destruction marks and layer changes reach no collider directly: when either happened
    // anywhere since the last look, every collider is looked at.
    void PollMarks() {
        const uint64_t marks = Object::DestroyMarks();
        const uint64_t layers = SceneObject::LayerChanges();
        if (marks == seenMarks && layers == seenLayers && !requeryAll) return;
        for (size_t i = 0; i < colliders.size(); i++) {
            ColliderEntry& e = colliders[i];
            if (!e.collider) continue;
            const int slot = static_cast<int>(i);
            const bool gone = Gone(*e.collider);
            const uint8_t layer = LayerOf(*e.collider);
            if (gone != e.gone || layer != HotOf(slot).layer || requeryAll) {
                e.gone = gone;
                HotOf(slot).layer = layer;
                RefreshHot(slot);
                NoteRequery(slot);
            }
        }
        seenMarks = marks;
        seenLayers = layers;
        requeryAll = false;
    }

    // --- bodies -------------------------------------------------------------------------

    void AddBody(RigidBody2D& b, PhysicsWorld& self) {
        if (b.world == &self && b.slot >= 0) return;
        const int slot = TakeSlot(bodies, freeBodies);
        bodies[static_cast<size_t>(slot)] = BodyEntry{};
        bodies[static_cast<size_t>(slot)].body = &b;
        b.world = &self;
        b.slot = slot;
        // Colliders already below it now move with it.
        for (Collider2D* c : b.GetSceneObject().GetComponentsInChildren<Collider2D>(true))
            if (c->world == &self && c->slot >= 0) MarkDirty(c->slot);
    }

    void RemoveBody(RigidBody2D& b) {
        if (b.slot < 0) return;
        BodyEntry& be = bodies[static_cast<size_t>(b.slot)];
        if (be.proxy >= 0) tree.DestroyProxy(be.proxy);
        be.proxy = -1;
        // Colliders that moved with it look their body up again before anything reads them.
        while (!be.parts.empty()) {
            const int part = be.parts.back();
            SetBody(part, -1);
            MarkDirty(part);
        }
        be.body = nullptr;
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

    // The colliders swept at the last step are swept no more (until they move again).
    void ClearSweeps() {
        for (int slot : swept) {
            ColliderEntry& e = Entry(slot);
            if (!e.collider || (e.sweep.x == 0 && e.sweep.y == 0)) continue;
            e.sweep = b2Vec2(0, 0);
            NoteChanged(slot);
        }
        swept.clear();
    }

    // One collider of a body after integration: slid along with its body when its transform
    // moved and its shape can be, rebuilt otherwise.
    void FollowBody(int slot, PhysicsWorld& self) {
        const auto i = static_cast<size_t>(slot);
        const uint64_t version = xforms[i]->Version();
        if (version == seen[i]) return;
        ColliderEntry& e = colliders[i];
        if (e.body < 0 || !e.shape.valid) {
            SyncEntry(slot, self);
            return;
        }
        b2Vec2 origin = BodyPosition(e.body);
        b2Vec2 d = origin - e.shape.origin;
        e.shape.origin = origin;
        e.sweep = d;
        seen[i] = version;
        if (d.x == 0 && d.y == 0) return;
        swept.push_back(slot);
        NoteChanged(slot);
        slid.push_back(slot);
        const b2AABB box = SweptBox(e.shape, d);
        HotOf(slot).tight = Grown(box);
        if (!Inside(HotOf(slot).fat, box)) refits[static_cast<size_t>(e.body)] = refitStamp;
    }

    // After integration, the colliders whose transform moved moved only with their bodies (all
    // other writes were picked up before it): slide their shapes along without rebuilding them.
    void FollowBodies(PhysicsWorld& self) {
        const uint64_t global = Transform::GlobalVersion();
        if (global == seenGlobal) return;
        slid.clear();
        refitStamp++;
        refits.resize(bodies.size());
        // Only a body's own transform or an ancestor's moved its colliders, and that moved the
        // body's transform too: the colliders of bodies that did not move are not looked at (a
        // world of still colliders costs its bodies, not its colliders).
        for (size_t b = 0; b < bodies.size(); b++) {
            if (!bodies[b].body) continue;
            const uint64_t bodyVersion = bodies[b].body->GetTransform().Version();
            if (bodyVersion == bodies[b].seenVersion) continue;
            bodies[b].seenVersion = bodyVersion;
            // A collider that cannot slide along is rebuilt, which may move it to another body
            // (and add bodies to the table).
            for (size_t p = 0; p < bodies[b].parts.size();) {
                const int slot = bodies[b].parts[p];
                const size_t before = bodies[b].parts.size();
                FollowBody(slot, self);
                if (bodies[b].parts.size() == before && bodies[b].parts[p] == slot) p++;
            }
        }
        // The colliders of a body move together: when one has left its box, all of them get new
        // boxes, and ask the tree together.
        for (const int slot : slid) {
            const ColliderEntry& e = Entry(slot);
            if (refits[static_cast<size_t>(e.body)] == refitStamp) Refit(slot, SweptBox(e.shape, e.sweep), e.sweep);
        }
        FlushLeaves();
        // Every collider has seen every change so far.
        seenGlobal = Transform::GlobalVersion();
    }

    // --- contacts -----------------------------------------------------------------------

    int SideOf(const Contact& c, int slot) const { return c.slot[0] == slot ? 0 : 1; }

    Contact* Live(ContactHandle h, uint64_t key) {
        if (h.index < 0) return nullptr;
        Contact& c = contacts[static_cast<size_t>(h.index)];
        return c.generation == h.generation && c.touching && c.key == key ? &c : nullptr;
    }
    // The candidate of two colliders, looked for among the shorter list of the two.
    Contact* Between(int slotA, int slotB) {
        if (Entry(slotB).contactCount < Entry(slotA).contactCount) std::swap(slotA, slotB);
        for (int c = Entry(slotA).contacts; c >= 0;) {
            Contact& k = contacts[static_cast<size_t>(c)];
            const int side = SideOf(k, slotA);
            if (k.slot[1 - side] == slotB) return &k;
            c = k.next[side];
        }
        return nullptr;
    }

    bool MayMeet(const Hot& a, const Hot& b) const {
        return a.body != b.body && (a.body >= 0 || b.body >= 0) && ((layerMatrix[a.layer] >> b.layer) & 1u) != 0;
    }

    void Link(int c, int side) {
        Contact& k = contacts[static_cast<size_t>(c)];
        ColliderEntry& e = Entry(k.slot[side]);
        k.prev[side] = -1;
        k.next[side] = e.contacts;
        if (e.contacts >= 0) {
            Contact& first = contacts[static_cast<size_t>(e.contacts)];
            first.prev[SideOf(first, k.slot[side])] = c;
        }
        e.contacts = c;
        e.contactCount++;
    }
    void Unlink(int c, int side) {
        Contact& k = contacts[static_cast<size_t>(c)];
        const int slot = k.slot[side];
        if (k.prev[side] >= 0) {
            Contact& p = contacts[static_cast<size_t>(k.prev[side])];
            p.next[SideOf(p, slot)] = k.next[side];
        } else {
            Entry(slot).contacts = k.next[side];
        }
        if (k.next[side] >= 0) {
            Contact& n = contacts[static_cast<size_t>(k.next[side])];
            n.prev[SideOf(n, slot)] = k.prev[side];
        }
        Entry(slot).contactCount--;
    }

    void AddContact(int slotA, int slotB) {
        if (HotOf(slotB).id < HotOf(slotA).id) std::swap(slotA, slotB);
        const int c = TakeSlot(contacts, freeContacts);
        Contact& k = contacts[static_cast<size_t>(c)];
        k.slot[0] = slotA;
        k.slot[1] = slotB;
        k.stamp = 0;
        k.touching = false;
        k.delivered = 0;
        Link(c, 0);
        Link(c, 1);
    }

    void DropContact(int c) {
        Contact& k = contacts[static_cast<size_t>(c)];
        if (k.touching) touchingCount--;
        k.touching = false;
        k.generation++;
        Unlink(c, 0);
        Unlink(c, 1);
        k.slot[0] = k.slot[1] = -1;
        freeContacts.push_back(c);
    }

    // Marks the colliders `slot` already has a candidate with.
    void MarkPartners(int slot) {
        if (++markStamp == 0) {
            std::fill(partners.begin(), partners.end(), 0);
            markStamp = 1;
        }
        for (int c = Entry(slot).contacts; c >= 0;) {
            const Contact& k = contacts[static_cast<size_t>(c)];
            const int side = SideOf(k, slot);
            partners[static_cast<size_t>(k.slot[1 - side])] = markStamp;
            c = k.next[side];
        }
    }

    // Asks the tree, for each collider that may have gained candidates, what its enlarged box
    // overlaps now; those it has no candidate with yet become candidates. The colliders of one
    // body ask together, once, with the box around all of theirs.
    void FindCandidates() {
        struct Collect {
            Impl* w;
            int body;
            std::vector<int>* out;
            bool QueryCallback(int32 proxy) {
                w->ForLeaf(proxy, [this](int j) {
                    const Hot& h = w->HotOf(j);
                    if (h.usable && (body < 0 ? h.body >= 0 : h.body != body)) out->push_back(j);
                });
                return true;
            }
        };
        partners.resize(colliders.size());
        size_t n = 0;
        for (const int slot : requery) {
            ColliderEntry& e = Entry(slot);
            if (!e.requery) continue;
            e.requery = false;
            if (e.collider && HotOf(slot).usable) requery[n++] = slot;
        }
        requery.resize(n);
        std::sort(requery.begin(), requery.end(), [this](int x, int y) {
            const int bx = HotOf(x).body, by = HotOf(y).body;
            return bx != by ? bx < by : x < y;
        });
        for (size_t i = 0; i < requery.size();) {
            const int body = HotOf(requery[i]).body;
            size_t end = i + 1;
            if (body >= 0)
                while (end < requery.size() && HotOf(requery[end]).body == body) end++;
            b2AABB box = HotOf(requery[i]).fat;
            for (size_t k = i + 1; k < end; k++) box.Combine(HotOf(requery[k]).fat);
            found.clear();
            Collect q{this, body, &found};
            tree.Query(&q, box);
            for (size_t k = i; k < end; k++) {
                const int slot = requery[k];
                MarkPartners(slot);
                const Hot& a = HotOf(slot);
                for (const int j : found) {
                    if (j == slot || partners[static_cast<size_t>(j)] == markStamp) continue;
                    if (MayMeet(a, HotOf(j)) && b2TestOverlap(a.fat, HotOf(j).fat)) AddContact(slot, j);
                }
            }
            i = end;
        }
        requery.clear();
    }

    // Whether the shapes of a candidate touch now, read from the side of the lower instance id.
    // `was` is whether they touched as this kind at the last step.
    bool ShapesTouch(const Contact& k, bool trigger, bool was) {
        const ColliderEntry& a = Entry(k.slot[0]);
        const ColliderEntry& b = Entry(k.slot[1]);
        if (ShapesOverlap(a.shape, b.shape)) return true;
        if (!trigger || was) return false;
        // A fast body could step over a thin trigger: a pair that was apart before this step
        // counts as touching when the motion swept one shape over the other.
        const b2Vec2 d = a.sweep - b.sweep;
        return (d.x != 0 || d.y != 0) && ShapesOverlapSwept(a.shape, d, b.shape);
    }

    Event EventOf(uint64_t key, int c, uint8_t delivered, bool enter) {
        const Contact& k = contacts[static_cast<size_t>(c)];
        Collider2D* a = Entry(k.slot[0]).collider;
        Collider2D* b = Entry(k.slot[1]).collider;
        return Event{key, Ref<Collider2D>(a), Ref<Collider2D>(b), a, b, delivered, enter, {c, k.generation}};
    }

    // Tests a candidate again and notes the exit and the enter it makes; a candidate whose
    // colliders may no longer meet, or whose boxes came apart, goes.
    void Retest(int c) {
        Contact& k = contacts[static_cast<size_t>(c)];
        const Hot& a = HotOf(k.slot[0]);
        const Hot& b = HotOf(k.slot[1]);
        const bool keep = a.usable && b.usable && MayMeet(a, b) && b2TestOverlap(a.fat, b.fat);
        const bool trigger = a.trigger || b.trigger;
        const uint64_t key = PairKey(a.id, b.id, trigger);
        const bool was = k.touching && k.key == key;
        const bool now = keep && b2TestOverlap(a.tight, b.tight) && ShapesTouch(k, trigger, was);
        if (!(was && now)) {
            if (k.touching) {
                exits.push_back(EventOf(k.key, c, k.delivered, false));
                touchingCount--;
            }
            k.touching = now;
            if (now) {
                k.key = key;
                k.delivered = 0;
                touchingCount++;
                enters.push_back(EventOf(key, c, 0, true));
            }
        }
        if (!keep) DropContact(c);
    }

    // Tests again every candidate of every collider that changed, each once; then the step's
    // exits, then its enters, each in key order.
    std::vector<Event> TestChanged() {
        stamp++;
        exits.clear();
        enters.clear();
        if (changed.size() * 4 > colliders.size()) {
            // Much of the world changed: one pass over all candidates, in memory order.
            for (size_t c = 0; c < contacts.size(); c++) {
                const Contact& k = contacts[c];
                if (k.slot[0] >= 0 && (HotOf(k.slot[0]).changed || HotOf(k.slot[1]).changed))
                    Retest(static_cast<int>(c));
            }
        } else {
            for (const int slot : changed) {
                if (!HotOf(slot).changed || !Entry(slot).collider) continue;
                for (int c = Entry(slot).contacts; c >= 0;) {
                    Contact& k = contacts[static_cast<size_t>(c)];
                    const int next = k.next[SideOf(k, slot)];
                    if (k.stamp != stamp) {
                        k.stamp = stamp;
                        Retest(c);
                    }
                    c = next;
                }
            }
        }
        for (const int slot : changed) HotOf(slot).changed = false;
        changed.clear();
        auto byKey = [](const Event& x, const Event& y) { return x.key < y.key; };
        std::sort(exits.begin(), exits.end(), byKey);
        std::sort(enters.begin(), enters.end(), byKey);
        std::vector<Event> events;
        events.reserve(exits.size() + enters.size());
        events.insert(events.end(), exits.begin(), exits.end());
        events.insert(events.end(), enters.begin(), enters.end());
        return events;
    }

    // --- delivery -----------------------------------------------------------------------

    // The collider's body as last picked up while that still holds (nothing about it changed
    // since), else looked up.
    RigidBody2D* AttachedBody(const Collider2D& c) {
        if (c.world == owner && c.slot >= 0) {
            const auto i = static_cast<size_t>(c.slot);
            const ColliderEntry& e = colliders[i];
            if (e.collider == &c && !e.stale && xforms[i]->Version() == seen[i]) {
                if (e.body < 0) return nullptr;
                RigidBody2D* b = bodies[static_cast<size_t>(e.body)].body;
                if (b && !b->IsDestroyed()) return b;
            }
        }
        return c.GetAttachedRigidbody();
    }

    // The behaviours that hear of a collider's contacts: those on its own object, then those on
    // its body's object (none on an inactive object).
    void Receivers(Collider2D& c, std::vector<Ref<Behaviour>>& out) {
        out.clear();
        SceneObject& own = c.GetSceneObject();
        auto take = [&out](const SceneObject& o) {
            for (Behaviour* b : o.ContactHearers()) out.emplace_back(b);
        };
        if (own.ActiveInHierarchy()) take(own);
        RigidBody2D* body = AttachedBody(c);
        if (body && &body->GetSceneObject() != &own && body->GetSceneObject().ActiveInHierarchy())
            take(body->GetSceneObject());
    }

    static Vector2 VelocityOf(RigidBody2D* b) { return b ? b->GetVelocity() : Vector2{}; }

    // Tells the behaviours of `self`'s collider that its contact with `other` began or ended.
    // Each call re-checks that the receiver still stands: a callback may have disabled,
    // deactivated or destroyed anything, or ended the contact. `sideBit` marks the receiving
    // side in the pair's delivered mask (for enters).
    // `otherBody` is the other collider's body (for a collision's record).
    void Deliver(Collider2D& self, Collider2D& other, RigidBody2D* otherBody, bool trigger, bool enter,
                 uint64_t key, uint8_t sideBit, ContactHandle contact) {
        const Ref<Collider2D> selfRef(self);
        auto stands = [&]() {
            if (!selfRef || self.slot < 0) return false;
            if (enter) {
                const Contact* p = Live(contact, key);
                return p && (p->delivered & sideBit);
            }
            return true;
        };
        if (enter) {
            Contact* p = Live(contact, key);
            if (!p || !selfRef || self.slot < 0 || Gone(other)) return;
            p->delivered |= sideBit;
        } else if (!stands()) {
            return;
        }
        // One list per depth of delivery (a callback may end contacts, which delivers again),
        // kept, so that a delivery allocates nothing.
        if (deliveries == receiverLists.size()) receiverLists.emplace_back();
        std::vector<Ref<Behaviour>>& receivers = receiverLists[deliveries];
        struct Depth {
            size_t& n;
            explicit Depth(size_t& d) : n(d) { n++; }
            ~Depth() { n--; }
            Depth(const Depth&) = delete;
            Depth& operator=(const Depth&) = delete;
        } depth(deliveries);
        Receivers(self, receivers);
        if (receivers.empty()) return;
        Collision2D collision;
        if (!trigger) {
            collision.collider = &other;
            collision.otherCollider = &self;
            collision.rigidbody = otherBody;
            collision.otherRigidbody = AttachedBody(self);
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

    // The body a collision record names for this collider (none is needed for a trigger).
    RigidBody2D* BodyFor(const Collider2D& c, bool trigger) { return trigger ? nullptr : AttachedBody(c); }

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
                if (Collider2D* a = ev.refA.Get(); a && ev.refB)
                    Deliver(*a, *ev.b, BodyFor(*ev.b, trigger), trigger, true, ev.key, 1, ev.contact);
                if (Collider2D* b = ev.refB.Get(); b && ev.refA)
                    Deliver(*b, *ev.a, BodyFor(*ev.a, trigger), trigger, true, ev.key, 2, ev.contact);
            } else {
                Collider2D* a = named(ev.refA, ev.a);
                Collider2D* b = named(ev.refB, ev.b);
                if ((ev.delivered & 1) && ev.refA && b)
                    Deliver(*ev.a, *b, BodyFor(*b, trigger), trigger, false, ev.key, 1, {});
                if ((ev.delivered & 2) && ev.refB && a)
                    Deliver(*ev.b, *a, BodyFor(*a, trigger), trigger, false, ev.key, 2, {});
            }
        }
    }
};

// --- module -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    impl->owner = this;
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
    // Every collider asks again at the next step for what it may meet now.
    if (GetLayerCollision(layerA, layerB) != meet) impl->requeryAll = true;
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
    return impl->touchingCount;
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
    w.ClearSweeps();
    w.Integrate(dt);
    w.FollowBodies(*this);
    w.PollMarks();
    w.FindCandidates();
    std::vector<Impl::Event> events = w.TestChanged();
    // A callback asking for another step inside this one gets nothing.
    w.Dispatch(events);
    w.stepping = false;
}

// --- colliders and bodies -----------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    Impl& w = *impl;
    if (c.slot >= 0) return;
    const int slot = TakeSlot(w.colliders, w.freeColliders);
    if (w.hot.size() < w.colliders.size()) {
        w.hot.emplace_back();
        w.xforms.push_back(nullptr);
        w.seen.push_back(0);
    }
    w.xforms[static_cast<size_t>(slot)] = &c.GetTransform();
    w.seen[static_cast<size_t>(slot)] = 0;
    Impl::ColliderEntry& e = w.colliders[static_cast<size_t>(slot)];
    e = Impl::ColliderEntry{};
    e.collider = &c;
    e.id = c.GetInstanceID();
    e.gone = Gone(c);
    w.HotOf(slot) = Impl::Hot{};
    w.HotOf(slot).layer = Impl::LayerOf(c);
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
    Impl::ColliderEntry& e = w.Entry(slot);
    RigidBody2D* const body = w.AttachedBody(c);  // while the world still holds it

    // Its contacts end now; the other side hears of it at once, this side hears nothing.
    // The other side is named by its slot and instance id (read off the key): it still stands at
    // its turn when that slot still holds it and it is not destroyed.
    struct Ended {
        uint64_t key;
        int slot;
        uint8_t bit;
    };
    std::vector<Ended> ended;
    ended.reserve(static_cast<size_t>(e.contactCount));
    while (e.contacts >= 0) {
        const int k = e.contacts;
        const Impl::Contact& p = w.contacts[static_cast<size_t>(k)];
        const int side = w.SideOf(p, slot);
        const uint8_t bit = side == 0 ? 2 : 1;  // the other side's
        if (p.touching && (p.delivered & bit)) {
            ended.push_back({p.key, p.slot[1 - side], bit});
        }
        w.DropContact(k);
    }
    // Each key holds this collider's id and the other's, the lower first: in key order is in
    // the order of the other's id.
    const auto own = static_cast<uint32_t>(e.id);
    SortByKey(ended, [own](const Ended& x) {
        const auto lo = static_cast<uint32_t>(x.key >> 33), hi = static_cast<uint32_t>((x.key >> 1) & 0xFFFFFFFFu);
        return lo == own ? hi : lo;
    });

    if (e.body >= 0) {
        w.SetBody(slot, -1);
    }
    w.DropProxy(e);
    e.collider = nullptr;
    e.shape.pieces.clear();
    w.RefreshHot(slot);
    w.xforms[static_cast<size_t>(slot)] = nullptr;
    w.freeColliders.push_back(slot);
    c.slot = -1;
    w.colliderCount--;
    if (!notify || !w.exitOnDisable) return;
    for (const Ended& x : ended) {
        // The key holds both instance ids, the lower first.
        const auto lo = static_cast<int>(x.key >> 33), hi = static_cast<int>((x.key >> 1) & 0xFFFFFFFFu);
        const Impl::ColliderEntry& o = w.Entry(x.slot);
        if (o.collider && o.id == (lo == e.id ? hi : lo) && !Gone(*o.collider))
            w.Deliver(*o.collider, c, body, (x.key & 1u) != 0, false, x.key, x.bit, {});
    }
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
    const Impl::Contact* k = impl->Between(a.slot, b.slot);
    return k && k->touching;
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
        if (!w.Seen(e, layerMask, minDepth, maxDepth)) return;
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
                w->ForLeaf(proxy, *f);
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
                w->ForLeaf(proxy, *f);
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
            w->ForLeaf(proxy, [this](int slot) { out->push_back(slot); });
            return true;
        }
    } q{&w, &out};
    out.clear();
    w.tree.Query(&q, box);
    auto bad = [&](int slot) {
        const auto& e = w.colliders[static_cast<size_t>(slot)];
        return !w.Seen(e, layerMask, minDepth, maxDepth) || !test(e.shape);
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
