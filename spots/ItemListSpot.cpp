/*
 * Holds the item list that keep and hang spots share: taking items in, placing them, letting them
 * go and ordering them by depth. AddChildItem checks an offered item, appends it to childItems and
 * ends in OrganizeChildItem, which asks the class's LayoutTarget for a local position and passes
 * it to Place. FinishPlacing then writes the position, restacks the depths and sorts. KeepSpot and
 * HangSpot supply the pose, the parent link and the target. The list runs from oldest to newest,
 * so its front is what falls when room is needed. Before isReady is set, an added item is just
 * queued as a starter.
 */
#include "spots/ItemListSpot.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "spots/HoldKit.h"

GAME_ENUM_DEFINE_ENTRIES(SpotLayoutMode, GAME_ITEM_LAYOUT_MODE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AllowAnimalMode, GAME_ALLOW_ANIMAL_MODE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AllowSpiritMode, GAME_ALLOW_SPIRIT_MODE_NAMES)

namespace game {

// The clamp keeps a point outside the box within the same range of depths. A height of 250 gives
// -0.251; a negative height gives -0.001, so the result stays below zero.
float BoxDepth(float above) {
    return -0.001f - std::clamp(above * 0.001f, 0.0f, 0.999f);
}

void ItemListSpot::AddMissingLayoutReferences(std::vector<std::string_view>& missing) {
    if (!sortingGroup) missing.emplace_back("sortingGroup");
    // Just the reference that the current mode lays out by is required; the other may stay empty.
    if (layoutMode == SpotLayoutMode::Point ? !layoutPoint : !layoutSpace)
        missing.emplace_back(layoutMode == SpotLayoutMode::Point ? PointField() : SpaceField());
}

engine::Transform* ItemListSpot::LayoutParent() {
    if (layoutMode == SpotLayoutMode::Point) return layoutPoint ? &layoutPoint->GetTransform() : nullptr;
    return layoutSpace ? &layoutSpace->GetTransform() : nullptr;
}

engine::Collider2D* ItemListSpot::LayoutBox() {
    return layoutMode == SpotLayoutMode::Space ? layoutSpace.Get() : nullptr;
}

void ItemListSpot::ForEachChild(const std::function<void(DraggableObject&)>& fn) {
    // The index is compared with the current size on each pass, so a callback that appends a child
    // does not invalidate the loop. Emptied references are skipped.
    for (size_t i = 0; i < childItems.size(); i++)
        if (Item* item = childItems[i].Get()) fn(*item);
}

int ItemListSpot::IndexOfChildItem(const Item* item) const {
    return held::IndexOf(childItems, item);
}

// ---- starters ----

void ItemListSpot::InitStarters() {
    held::InitStarters(*this, &ItemListSpot::starterItems, &ItemListSpot::AddChildItem, false, true);
}

// While makingRoom is set the answer is no, although the list is one short at that moment: the
// freed place is already promised to the incoming item.
bool ItemListSpot::HasRecycleRoom() {
    return !makingRoom && static_cast<int>(childItems.size()) < maxChildItem;
}

void ItemListSpot::AddRecycledItem(Item& item, bool playAnimate) {
    AddChildItem(&item, playAnimate);
}

// ---- taking ----

bool ItemListSpot::VerifyAllowItem(Item& item) {
    return isReady && itemRule.Allows(held::Identity(item));
}

// The size is measured in the pose the item would take here, not in the state it is in when
// offered.
bool ItemListSpot::VerifyItemSize(Item& item) {
    return isReady && itemRule.Fits(item.GetSize(PoseState(), true));
}

void ItemListSpot::AddChildItem(Item* item, bool playAnimate) {
    if (!item) return;
    if (!isReady) {
        // Inserted at the front, so of two items added early the later one stands first among the
        // starters.
        starterItems.insert(starterItems.begin(), engine::Ref<Item>(item));
        return;
    }
    const int count = static_cast<int>(childItems.size());
    // A full list refuses the item here unless autoDropOldestItem is set. With a maximum of 3 and
    // 3 held, a fourth item is blocked without the flag and goes on to the drop below with it. An
    // item already in the list is refused too, which keeps childItems free of duplicates. All
    // checks come before the drop, so a refused item never costs the spot its oldest child.
    if (IndexOfChildItem(item) >= 0 || (!autoDropOldestItem && count >= maxChildItem) || !ItemAllows(*item) ||
        !held::MomentAllows(held::IsIdle(*item), held::IsDoingSomething(*item)) || !VerifyAllowItem(*item) ||
        !VerifyItemSize(*item)) {
        BlockObject(*item);
        return;
    }
    // The test for at least one child keeps front() off an empty list when maxChildItem is 0.
    if (autoDropOldestItem && count >= 1 && count == maxChildItem)
        if (Item* oldest = childItems.front().Get()) {
            // The earlier value is put back rather than false, so an add nested inside another
            // does not end the outer one's reservation.
            const bool outer = makingRoom;
            makingRoom = true;
            DropChildItem(oldest, playAnimate);
            makingRoom = outer;
        }
    held::BeginTaking(*item);
    // The item must be in the list before OrganizeChildItem runs, since that looks up its index
    // and returns if there is none. The same lookup covers a listener of OnAddChildItem that takes
    // the item straight off again.
    childItems.emplace_back(item);
    SetParentOf(*item, true);
    item->ChildMode();
    EnterPose(*item, playAnimate);
    item->DisableFocusZPosition();
    SubscribeChild(*item, true);
    RefreshChildMode(*item);
    OnAddChildItem.Raise(*item, playAnimate);
    OrganizeChildItem(item, playAnimate);
}

bool ItemListSpot::OfferDrop(DraggableObject& obj) {
    return held::OfferItemDrop(*this, obj, &ItemListSpot::AddChildItem);
}

// ---- letting go ----

void ItemListSpot::RemoveChildItem(Item* item, bool playAnimate) {
    if (!isReady || IndexOfChildItem(item) < 0) return;
    // A move still running towards the old place would otherwise go on pulling the item after it
    // has left.
    engine::Tweens::Kill(item->MoveTweenId());
    held::ToAreaParent(*item, GetAreaParent());
    SetParentOf(*item, false);
    item->NormalMode();
    held::IdleState(*item, playAnimate);
    UnsubscribeChild(*item);
    // Erased before the event, so listeners see the list without the item. Recycling comes last
    // because HasRecycleRoom counts the list.
    held::Erase(childItems, item);
    OnRemoveChildItem.Raise(*item, playAnimate);
    RecycleWaitingItem();
}

void ItemListSpot::RemoveAllChildItem(bool playAnimate) {
    if (!isReady) return;
    // Runs from the back, so a removal does not shift the children still to visit, and an item
    // appended meanwhile lies behind the next index. The inner size test covers listeners that
    // remove further children.
    for (size_t i = childItems.size(); i-- > 0;)
        if (i < childItems.size())
            if (Item* item = childItems[i].Get()) RemoveChildItem(item, playAnimate);
}

void ItemListSpot::DropChildItem(Item* item, bool playAnimate) {
    if (!isReady || IndexOfChildItem(item) < 0) return;
    RemoveChildItem(item, playAnimate);
    const engine::Collider2D* extent = extentCollider.Get();
    const float half = extent ? extent->GetBounds().extents.y : 0;
    // The height passed on lies below the spot by half the extent's height and the item's size.z.
    // A spot at y 50 with a half extent of 10 and an item with size.z 4 gives 36. Without an
    // extent collider, half is 0.
    item->Drop(GetTransform().GetPosition().y - half - item->GetSize().z, playAnimate);
}

void ItemListSpot::DropAllChildItem(bool playAnimate) {
    if (!isReady) return;
    for (size_t i = childItems.size(); i-- > 0;)
        if (i < childItems.size())
            if (Item* item = childItems[i].Get()) DropChildItem(item, playAnimate);
}

void ItemListSpot::ReleaseChild(DraggableObject& obj, bool playAnimate) {
    RemoveChildItem(dynamic_cast<Item*>(&obj), playAnimate);
}

void ItemListSpot::FocusChildItem(Item* item) {
    if (item) FocusChild(*item);
}

// ---- layout ----

void ItemListSpot::OrganizeChildItem(Item* item, bool playAnimate) {
    // The index is needed for LayoutTarget, where Point mode turns it into a depth.
    const int index = IndexOfChildItem(item);
    if (!isReady || index < 0) return;
    LiftForPlacing(*item, static_cast<int>(childItems.size()));
    Place(*item, LayoutTarget(*item, index), playAnimate);
}

void ItemListSpot::OrganizeAllChildItem(bool playAnimate) {
    if (!isReady) return;
    for (size_t i = 0; i < childItems.size(); i++)
        if (Item* item = childItems[i].Get()) OrganizeChildItem(item, playAnimate);
}

void ItemListSpot::OrganizeChild(DraggableObject& obj, bool playAnimate) {
    OrganizeChildItem(dynamic_cast<Item*>(&obj), playAnimate);
}

// The position is written first because restacking and sorting work on the depths it sets. The
// cast is unchecked, so obj must be an Item.
void ItemListSpot::FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) {
    PlaceAt(obj, target);
    RestackChildItemDepth();
    SortChildItemOrder();
    OnOrganizeChildItemComplete.Raise(static_cast<Item&>(obj), playAnimate);
}

void ItemListSpot::RestackChildItemDepth() {
    // In Space mode the depth comes from the height in the box, through BoxDepth, and must not be
    // overwritten by list order.
    if (layoutMode != SpotLayoutMode::Point) return;
    for (size_t i = 0; i < childItems.size(); i++)
        if (Item* item = childItems[i].Get()) {
            engine::Transform& t = item->GetTransform();
            const engine::Vector3 p = t.GetLocalPosition();
            // The first child gets -0.001 and the third -0.003. All are rewritten, since a child's
            // place moves up when an older one leaves.
            t.SetLocalPosition({p.x, p.y, -0.001f * static_cast<float>(i + 1)});
        }
}

void ItemListSpot::SortChildItemOrder() {
    held::SortByDepth(childItems, *GetChildParent());
}

// ---- keep and hang ----

namespace {
// Both classes share these fields, but the names of the mode, the point and the box differ, so the
// caller or the class supplies them.
void VisitItemList(ItemListSpot& s, engine::FieldVisitor& v, const char* mode) {
    engine::Visit(v, mode, s.layoutMode);
    engine::Visit(v, s.PointField(), s.layoutPoint);
    engine::Visit(v, s.SpaceField(), s.layoutSpace);
    s.itemRule.Visit(v, "allowItemMode", "customAllowItemTypes", "customAllowItems", "maxItemSize");
    engine::Visit(v, "maxChildItem", s.maxChildItem);
    engine::Visit(v, "autoDropOldestItem", s.autoDropOldestItem);
    engine::Visit(v, "starterItems", s.starterItems);
    engine::Visit(v, "recycleStarterItem", s.recycleStarterItem);
    engine::Visit(v, "recycleDelay", s.recycleDelay);
}

// The local point of `world` in the child parent's space, and the item's extents read mirrored
// under a mirrored parent.
struct BoxReading {
    engine::Vector3 p;
    float left, right, top, bottom;
    float w, h;
};
BoxReading ReadInBox(ItemListSpot& spot, Item& item, engine::Vector3 world) {
    const bool m = spot.IsMirrored();
    // Without a box both sizes read as 0 and nothing is dereferenced.
    const engine::Vector2 size = spot.layoutSpace ? spot.layoutSpace->GetSize() : engine::Vector2{0, 0};
    return {spot.GetChildParent()->InverseTransformPoint(world),
            item.GetLeftExtents(m),
            item.GetRightExtents(m),
            item.GetTopExtents(m),
            item.GetBottomExtents(m),
            size.x,
            size.y};
}
// Box coordinates run from -w/2 to w/2, and the item's own extents must fit inside. With w 10 and
// extents of 2, x -4 becomes -3 and x 4.5 becomes 3. The left edge is tested first, so an item
// wider than the box lines up on the left and sticks out on the right.
float ClampIntoWidth(float x, float left, float right, float w) {
    if (x - left < -w / 2) return left - w / 2;
    if (x + right > w / 2) return w / 2 - right;
    return x;
}
}  // namespace

void KeepSpot::EnterPose(Item& item, bool playAnimate) {
    item.KeepState(playAnimate);
}
bool KeepSpot::ItemAllows(Item& item) {
    return item.AllowKeep();
}
void KeepSpot::SetParentOf(Item& item, bool set) {
    // The typed null keeps the argument a KeepSpot pointer, so setting and clearing call the same
    // overload.
    item.SetParent(set ? this : static_cast<KeepSpot*>(nullptr));
}

engine::Vector3 KeepSpot::LayoutTarget(Item& item, int index) {
    // Half the item's height above the point: a height of 4 gives y 2.
    if (layoutMode == SpotLayoutMode::Point)
        return {0, 0.5f * item.GetSize().y, -0.001f * static_cast<float>(index + 1)};
    const BoxReading r = ReadInBox(*this, item, item.GetBasePosition());
    const float x = ClampIntoWidth(r.p.x, r.left, r.right, r.w);
    // The base is what is clamped, so the item's top may rise above the box. Adding the bottom
    // extent turns the base height back into the item's position. With r.h 10, a base at 3 and a
    // bottom extent of 1.5, y is 4.5 and the depth is BoxDepth(2), or -0.003. A lower base gets a
    // more negative depth.
    const float y = std::clamp(r.p.y, -r.h / 2, r.h / 2);
    return {x, y + r.bottom, BoxDepth(r.h / 2 - y)};
}

void KeepSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    VisitItemList(*this, v, "keepSpotMode");
}

void HangSpot::EnterPose(Item& item, bool playAnimate) {
    item.HangState(playAnimate);
}
// An item carrying another (or about to) does not hang.
bool HangSpot::ItemAllows(Item& item) {
    return item.AllowHang() && !item.IsStackParent();
}
void HangSpot::SetParentOf(Item& item, bool set) {
    item.SetParent(set ? this : static_cast<HangSpot*>(nullptr));
}

// A hung item is held by its axis, so the axis is what must be in range.
engine::Vector3 HangSpot::RangePoint(DraggableObject& obj) {
    if (auto* item = dynamic_cast<Item*>(&obj)) return item->GetAxisPosition();
    return obj.GetTransform().GetPosition();
}

engine::Vector3 HangSpot::LayoutTarget(Item& item, int index) {
    // The offset mirrors the keep spot's: a height of 4 gives y -2, or 0 when hung from the
    // center.
    if (layoutMode == SpotLayoutMode::Point)
        return {0, hangFromCenter ? 0 : -0.5f * item.GetSize().y, -0.001f * static_cast<float>(index + 1)};
    const BoxReading r =
        ReadInBox(*this, item, hangFromCenter ? item.GetCenterPosition() : item.GetTopPosition());
    const float x = ClampIntoWidth(r.p.x, r.left, r.right, r.w);
    // The hanging point is clamped, so the item may reach below the box. With r.h 10, a top at 3
    // and a top extent of 2, y is 1 and the depth is BoxDepth(8), or -0.009. Here a higher point
    // gets the more negative depth.
    const float y = std::clamp(r.p.y, -r.h / 2, r.h / 2);
    return {x, hangFromCenter ? y : y - r.top, BoxDepth(y + r.h / 2)};
}

void HangSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    VisitItemList(*this, v, "hangSpotMode");
    engine::Visit(v, "hangFromCenter", hangFromCenter);
}

}  // namespace game
