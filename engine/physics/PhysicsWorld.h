#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr float kAnyDepthMin = -std::numeric_limits<float>::infinity();
constexpr float kAnyDepthMax = std::numeric_limits<float>::infinity();

// One hit of a line cast. `collider` is valid until the world next changes.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;       // where the line enters the shape (the start point when it starts inside)
    Vector2 normal;      // the surface normal there (against the line for a start inside)
    float distance = 0;  // from the start point
    float fraction = 0;  // of the way from start to end
    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics of one engine: colliders and bodies, the per-step contacts, and queries.
//
// Each fixed step: code-written transforms are picked up, dynamic bodies integrate, then the
// overlapping pairs are brought up to date completely (only what moved or changed is looked at
// again) and compared with the previous step's, and only then exits, then enters are delivered
// (ordered by the pair's collider instance ids) to the behaviours on each collider's object and on
// its body's object that hear contacts (the engine's own components do not; disabled behaviours
// do, so that one can switch itself on in response; behaviours on inactive objects hear nothing).
// A pair counts when both colliders are enabled on active objects, belong to different bodies, at
// least one has a body, and the layer matrix lets their layers meet; either side a trigger makes
// it a trigger contact, otherwise it is a collision contact. Contacts are reported, never
// resolved. Depth (z) never matters for contacts.
//
// A body's colliders are swept along the step's integrated motion against triggers they were
// apart from at the previous step, so a fast fall still enters (and at the next step leaves) a
// trigger thinner than one step's travel. A transform write by code is a jump: not swept.
//
// Disabling a collider (or deactivating its object) takes its pairs out at once: the other side
// gets its exit inside that call, the disabled side nothing. Enabling it gives enters at the next
// step for everything it overlaps.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, or null when it has none (or no engine is current).
    static PhysicsWorld* Current();
    // The current engine's world, added to the engine when missing. Needs a current engine.
    static PhysicsWorld& Get();

    // Settings.
    Vector2 GetGravity() const;
    void SetGravity(Vector2 g);
    // Layer names: numbers 0..31. An unknown name is -1; an unnamed layer reads as "".
    void SetLayerName(int layer, std::string_view name);
    std::string_view LayerToName(int layer) const;
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; an unknown name adds nothing (and is logged).
    uint32_t GetMask(std::span<const std::string_view> names) const;
    uint32_t GetMask(std::initializer_list<std::string_view> names) const {
        return GetMask(std::span<const std::string_view>(names.begin(), names.size()));
    }
    // The layer pair matrix (symmetric; every pair meets by default).
    void SetLayerCollision(int layerA, int layerB, bool meet);
    bool GetLayerCollision(int layerA, int layerB) const;
    uint32_t GetLayerCollisionMask(int layer) const;
    // Whether disabling a collider gives the other side of its contacts an exit (on by default).
    void SetExitOnDisable(bool on);
    bool ExitOnDisable() const;

    // Queries. Each first picks up transform writes. Only enabled colliders on active objects
    // with a valid shape are found; triggers are found too. The depth range is inclusive at both
    // ends and compares the collider transform's world z.
    //
    // Every collider the segment touches, one hit each (where the segment enters it; a collider
    // containing the start point is hit there at distance 0), nearest first; ties in creation
    // order.
    std::vector<RaycastHit2D> LineCastAll(Vector2 start, Vector2 end, uint32_t layerMask = kAllLayers,
                                          float minDepth = kAnyDepthMin, float maxDepth = kAnyDepthMax);
    // The nearest of LineCastAll, or an empty hit.
    RaycastHit2D LineCast(Vector2 start, Vector2 end, uint32_t layerMask = kAllLayers,
                          float minDepth = kAnyDepthMin, float maxDepth = kAnyDepthMax);
    // Every collider overlapping the disc, in creation order.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = kAllLayers,
                                              float minDepth = kAnyDepthMin, float maxDepth = kAnyDepthMax);
    // Every collider containing the point, front-most (lowest world z) first, ties in creation order.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers,
                                             float minDepth = kAnyDepthMin, float maxDepth = kAnyDepthMax);
    // The front-most collider containing the point, or null.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers, float minDepth = kAnyDepthMin,
                             float maxDepth = kAnyDepthMax);

    // Picks up transform writes now (queries and steps do this themselves).
    void SyncTransforms();

    // One step: transforms in, integration, contacts, then exits and enters.
    void FixedStep(float dt) override;

    // Diagnostics.
    int ColliderCount() const;  // colliders in the world now
    int ContactCount() const;   // current contacts

private:
    friend class Collider2D;
    friend class RigidBody2D;
    // Called by colliders and bodies as they come and go.
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c, bool notify);
    void MarkShapeChanged(Collider2D& c);
    bool ColliderContains(const Collider2D& c, Vector2 p);
    bool ColliderBounds(const Collider2D& c, Bounds& out);
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    void AddBody(RigidBody2D& b);
    void RemoveBody(RigidBody2D& b);
    void NoteTeardown();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Layer helpers on the current world (an empty mask, -1 or "" without one).
struct LayerMask {
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

// Registers the physics components with the component registry.
void RegisterPhysicsComponents();

}  // namespace engine
