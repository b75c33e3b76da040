/*
 * Pushes an object out of a forbidden region by finding the region's edge with line casts and
 * tweening the object past it. BlockObject first refuses what it must not move, then switches the
 * object to Lock or Fixed mode, measures it once into a Measure, and lets VerticalTarget or
 * HorizontalTarget work out one coordinate. The target is then clamped to the area and the ground
 * before the move starts. When the tween completes, BlockRequest puts the object back into Normal
 * mode.
 */
#include "world/BlockObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameConfig.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"
#include "world/WorldGeometry.h"

GAME_ENUM_DEFINE_ENTRIES(BlockDirection, GAME_BLOCK_DIRECTION_NAMES)

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kMoveDuration = 0.25f;
// Room left between a pushed object and the region it was pushed out of (up, left or right).
constexpr float kGap = 10;

// Line casts against the one extent collider: the layer "Extent" at exactly the collider's depth,
// hits of the collider's own object only, nearest first.
class ExtentCast {
public:
    explicit ExtentCast(const engine::Collider2D& extent)
        : objectId(extent.GetSceneObject().GetInstanceID()), depth(extent.GetTransform().GetPosition().z) {
        // Without a physics world the casts find nothing, so nothing counts as overlapping by the
        // default test.
        if (engine::PhysicsWorld* p = engine::PhysicsWorld::Current()) {
            physics = p;
            mask = p->GetMask({"Extent"});
        }
    }

    std::vector<engine::RaycastHit2D> All(Vector2 from, Vector2 to) const {
        std::vector<engine::RaycastHit2D> hits;
        if (!physics) return hits;
        // The depth is passed as both lower and upper limit, so extents at another z are not hit.
        // The id test then drops other regions that lie at the same depth.
        for (const engine::RaycastHit2D& h : physics->LineCastAll(from, to, mask, depth, depth))
            if (h.collider->GetSceneObject().GetInstanceID() == objectId) hits.push_back(h);
        return hits;
    }
    std::optional<engine::RaycastHit2D> First(Vector2 from, Vector2 to) const {
        auto hits = All(from, to);
        if (hits.empty()) return std::nullopt;
        return hits.front();
    }

private:
    engine::PhysicsWorld* physics = nullptr;
    uint32_t mask = 0;
    int objectId;
    float depth;
};

// What the routine reads of the object and the scene, measured once.
struct Measure {
    Vector3 base;
    Vector3 position;
    float areaLength = 0;
    float bottom = 0;  // B, the bottom of the screen
    float ground = 0;  // G
    float left = 0, right = 0, bottomExtent = 0, depth = 0;
    Vector3 extentCentre;
};

// The pushes along y: three columns (the entry column, then each side of the object), each cast
// stopping at its first hit.
float VerticalTarget(const ExtentCast& cast, const engine::Collider2D& extent, const Measure& m, bool down) {
    float entry = m.base.x;
    // When the base point lies outside the region, only a side of the object reaches in. The cast
    // then runs from the side away from the region's centre towards it, and its last hit gives the
    // column to measure in.
    if (!extent.OverlapPoint({m.base.x, m.base.y})) {
        const Vector2 leftEnd{m.base.x - m.left, m.base.y};
        const Vector2 rightEnd{m.base.x + m.right, m.base.y};
        const auto hits =
            m.base.x < m.extentCentre.x ? cast.All(leftEnd, rightEnd) : cast.All(rightEnd, leftEnd);
        if (!hits.empty()) entry = hits.back().point.x;
    }
    float y = m.position.y;
    // A sloping or uneven edge can differ from column to column. Starting from the present y and
    // taking the min or max keeps the furthest push and never moves the object against the
    // direction.
    for (float x : {entry, m.base.x - m.left, m.base.x + m.right}) {
        const auto hit =
            down ? cast.First({x, m.bottom}, {x, m.ground}) : cast.First({x, m.ground}, {x, m.bottom});
        if (!hit) continue;
        const float h = hit->point.y;
        // The target is the object's centre, hence bottomExtent. Down, with the edge at -100,
        // depth 30 and bottomExtent 50, y is -80, which puts the base at -130, a full depth below
        // the edge. Up, the base ends 10 above the edge.
        y = down ? std::min(y, h + m.bottomExtent - m.depth) : std::max(y, h + m.bottomExtent + kGap);
    }
    return y;
}

// The pushes along x: four rows (the base, the top of the footprint, and both kept within the
// screen and the ground), each cast across the whole area.
float HorizontalTarget(const ExtentCast& cast, const Measure& m, bool toLeft) {
    const float by = m.base.y;
    const float rows[] = {by, by + m.depth, by < m.bottom ? m.bottom : std::min(by, m.ground),
                          by + m.depth < m.bottom ? m.bottom : std::min(by + m.depth, m.ground + m.depth)};
    float x = m.position.x;
    for (float y : rows) {
        const auto hit =
            toLeft ? cast.First({0, y}, {m.areaLength, y}) : cast.First({m.areaLength, y}, {0, y});
        if (!hit) continue;
        const float h = hit->point.x;
        // Left, with the edge at 500 and a right extent of 40, x becomes 450, so the object's
        // right side stops at 490. A row without a hit leaves x as it is.
        x = toLeft ? std::min(x, h - m.right - kGap) : std::max(x, h + m.left + kGap);
    }
    return x;
}

}  // namespace

BlockSettings BlockSettings::Held(engine::Collider2D* extent, BlockDirection mode, bool continuousBlock,
                                  bool blockLevitateObject, float ownerZ, float maskOffset) {
    BlockSettings s;
    s.extentCollider = extent;
    s.blockMode = mode;
    s.continuousBlock = continuousBlock;
    s.blockLevitateObject = blockLevitateObject;
    // An owner at z 5 gives a cap of 4 with offset 0, and of 3 with offset -2.
    s.depthCap = HeldDepthCap(ownerZ, maskOffset);
    return s;
}

void BlockRequest::BlockComplete() const {
    DraggableObject* d = dragObject.Get();
    // The object may have been destroyed while the tween ran.
    if (!d) return;
    d->NormalMode();
    if (focusZPosition) d->DisableFocusZPosition();
}

bool IsOverlappingExtent(const engine::Collider2D& extentCollider, DraggableObject& dragObject) {
    const Vector3 base = dragObject.GetBasePosition();
    const ExtentCast cast(extentCollider);
    // Only the base line counts: an object whose upper part covers the region while its base
    // passes clear of it does not overlap.
    return cast
        .First({base.x - dragObject.GetLeftExtents(false), base.y},
               {base.x + dragObject.GetRightExtents(false), base.y})
        .has_value();
}

bool ExtentBlock::IsOverlappingExtent(DraggableObject& dragObject) const {
    return extentCollider && game::IsOverlappingExtent(*extentCollider, dragObject);
}

void ExtentBlock::BlockObject(DraggableObject& dragObject) const {
    BlockSettings s;
    s.extentCollider = extentCollider;
    s.blockMode = blockMode;
    s.continuousBlock = continuousBlock;
    s.blockLevitateObject = blockLevitateObject;
    // The cap is passed on in every case, so the default of 0 keeps a pushed object at z 0 or
    // below.
    s.depthCap = depthCap;
    game::BlockObject(dragObject, s);
}

void BlockObject(DraggableObject& dragObject, const BlockSettings& settings) {
    const engine::Collider2D* extent = settings.extentCollider;
    if (!extent) return;
    const BlockRequest request{engine::Ref<DraggableObject>(dragObject), settings.focusZPosition};
    // Lock and Fixed mode last until the move ends, so this also refuses a second push during the
    // first.
    if (dragObject.draggableMode != DraggableMode::Normal) return;
    if (dragObject.levitate && !settings.blockLevitateObject) return;
    const bool overlapping = settings.isOverlapping ? settings.isOverlapping(dragObject)
                                                    : IsOverlappingExtent(*extent, dragObject);
    if (!overlapping) return;

    if (settings.focusZPosition) dragObject.EnableFocusZPosition();
    // Either mode takes gravity and speed off the object, so the tween alone moves it.
    if (settings.continuousBlock)
        dragObject.LockMode();
    else
        dragObject.FixedMode();

    Measure m;
    m.base = dragObject.GetBasePosition();
    m.position = dragObject.GetTransform().GetPosition();
    const Area* area = World::CurrentArea();
    m.areaLength = area ? area->areaLength : 0;
    const float height = WorldGeometry::ScreenHeight();
    m.bottom = -height / 2;
    m.left = dragObject.GetLeftExtents(false);
    m.right = dragObject.GetRightExtents(false);
    m.bottomExtent = dragObject.GetBottomExtents(false);
    m.depth = dragObject.objectSize.z;
    m.extentCentre = extent->GetTransform().GetPosition();
    m.ground = height / 2;
    // A levitating object may go up to the top of the screen. For the others the ground is the
    // first field hit straight below the top at the base's x, and the top again if there is none.
    if (!dragObject.levitate)
        if (const auto hit = WorldGeometry::FieldLineCast({m.base.x, height / 2}, {m.base.x, -height / 2}))
            m.ground = hit->point.y;

    const ExtentCast cast(*extent);
    float tx = m.position.x;
    float ty = m.position.y;
    bool downward = false;
    BlockDirection mode = settings.blockMode;
    // Resolved to a plain direction here, so the switch needs no case for the two combined ones. A
    // base exactly at the centre goes right or up.
    if (mode == BlockDirection::Horizontal)
        mode = m.base.x < m.extentCentre.x ? BlockDirection::ToLeft : BlockDirection::ToRight;
    else if (mode == BlockDirection::Vertical)
        mode = m.base.y < m.extentCentre.y ? BlockDirection::ToBottom : BlockDirection::ToTop;
    switch (mode) {
        case BlockDirection::ToBottom:
            ty = VerticalTarget(cast, *extent, m, true);
            downward = true;
            break;
        case BlockDirection::ToTop:
            ty = VerticalTarget(cast, *extent, m, false);
            break;
        case BlockDirection::ToLeft:
            tx = HorizontalTarget(cast, m, true);
            break;
        case BlockDirection::ToRight:
            tx = HorizontalTarget(cast, m, false);
            break;
        default:
            break;
    }

    // Inside the area horizontally; the base between the floor and the ground line.
    tx = tx < m.left ? m.left : std::min(tx, m.areaLength - m.right);
    // Lowest centre that keeps the base blockBottom above the bottom of the screen.
    const float lowest = m.bottom + GameConfig::Area().blockBottom + m.bottomExtent;
    ty = ty < lowest ? lowest : std::min(ty, m.ground + m.bottomExtent);
    float tz = m.position.z;
    // Depth follows the height of the base on the ground, taken from the clamped ty: with ty 30,
    // bottomExtent 50 and no levitation it is (30 - 50) / 5 = -4.
    if (downward && !settings.focusZPosition) tz = (ty - m.bottomExtent - dragObject.GetLevitateHeight()) / 5;
    if (settings.depthCap) tz = std::min(tz, *settings.depthCap);

    engine::Transform& t = dragObject.GetTransform();
    // The depth jumps to its final value at once, so the tween changes only the position across
    // the screen.
    t.SetPosition({m.position.x, m.position.y, tz});
    // The target is a world point and the tween runs in local space, so it is converted through
    // the parent. The callback keeps its own copy of request, as this function has returned long
    // before the move ends.
    engine::Tweens::MoveLocal(t, WorldGeometry::ParentLocalPoint(t, {tx, ty, tz}), kMoveDuration)
        .SetId(dragObject.MoveTweenId())
        .OnComplete([request] { request.BlockComplete(); });
}

}  // namespace game
