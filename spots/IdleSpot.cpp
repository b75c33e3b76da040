/*
 * Takes, places and releases a mix of humans, animals, spirits and items that share one capacity.
 * An add runs its checks, then Take enters the object in the shared list and its kind's list,
 * raises the add event and calls OrganizeChild, which works out a target and starts the move. The
 * move ends in FinishPlacing, which settles depth and sorting order and raises the complete event.
 * Removal hands the same two lists to held::LetGoChild. Until the spot is ready, adds only queue
 * starters, and removing and organizing do nothing.
 */
#include "spots/IdleSpot.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "spots/HoldKit.h"
#include "world/Detector.h"

namespace game {

namespace {

// Gives the held helpers one call for all four kinds; the spot is passed when a child is taken and
// null when its link is to be dropped.
template <class T>
void SetIdleParent(T& obj, IdleSpot* spot) {
    obj.SetParent(spot);
}

// Walks from the back because the callback removes entries from the list being walked. The size is
// tested again before each access: if a callback on index 2 of 3 shrinks the list to one entry,
// index 1 is skipped and index 0 is still visited.
template <class T>
void ForEachLastFirst(std::vector<engine::Ref<T>>& list, const std::function<void(T*)>& fn) {
    for (size_t i = list.size(); i-- > 0;)
        if (i < list.size())
            if (T* x = list[i].Get()) fn(x);
}

}  // namespace

// Only the reference of the current mode is required: a Point spot may leave idleSpace unset, and
// a Space spot idlePoint. OrganizeChild relies on this when it uses idleSpace without a null test.
void IdleSpot::AddMissingLayoutReferences(std::vector<std::string_view>& missing) {
    if (!sortingGroup) missing.emplace_back("sortingGroup");
    if (idleSpotMode == SpotLayoutMode::Point ? !idlePoint : !idleSpace)
        missing.emplace_back(idleSpotMode == SpotLayoutMode::Point ? "idlePoint" : "idleSpace");
}

engine::Transform* IdleSpot::LayoutParent() {
    if (idleSpotMode == SpotLayoutMode::Point) return idlePoint ? &idlePoint->GetTransform() : nullptr;
    return idleSpace ? &idleSpace->GetTransform() : nullptr;
}

// A Point spot gives no box even when idleSpace is set.
engine::Collider2D* IdleSpot::LayoutBox() {
    return idleSpotMode == SpotLayoutMode::Space ? idleSpace.Get() : nullptr;
}

void IdleSpot::ForEachChild(const std::function<void(DraggableObject&)>& fn) {
    for (size_t i = 0; i < childObjects.size(); i++)
        if (DraggableObject* o = childObjects[i].Get()) fn(*o);
}

// Sums the four kind lists, since all kinds draw on the same places: with maxChildObject 3, one
// human and one item leave room (2 < 3), and a spirit more fills the spot.
bool IdleSpot::HasFreePlace() const {
    return static_cast<int>(childHumans.size() + childAnimals.size() + childSpirits.size() +
                            childItems.size()) < maxChildObject;
}

// ---- starters ----

void IdleSpot::InitStarters() {
    // The order decides who gets the shared places: with maxChildObject 2, two admitted human
    // starters leave no room for a starter item.
    held::InitStarters(*this, &IdleSpot::starterHumans, &IdleSpot::AddChildHuman, true, false);
    held::InitStarters(*this, &IdleSpot::starterAnimals, &IdleSpot::AddChildAnimal, true, false);
    held::InitStarters(*this, &IdleSpot::starterSpirits, &IdleSpot::AddChildSpirit, true, false);
    held::InitStarters(*this, &IdleSpot::starterItems, &IdleSpot::AddChildItem, false, true);
}

bool IdleSpot::HasRecycleRoom() {
    return static_cast<int>(childItems.size()) < maxChildObject;
}

void IdleSpot::AddRecycledItem(Item& item, bool playAnimate) {
    AddChildItem(&item, playAnimate);
}

// ---- taking ----

bool IdleSpot::Admits(DraggableObject& obj, bool kindAllowed, bool idle, bool busy) {
    // An object that is already a child is refused first, so it can't be entered twice or use up a
    // second place.
    return held::IndexOf(childObjects, &obj) < 0 && kindAllowed && HasFreePlace() &&
           held::MomentAllows(idle, busy);
}

void IdleSpot::AddChildHuman(Human* human, bool playAnimate) {
    if (!human) return;
    if (!isReady) {
        // Too early to judge: the object joins the starters unchecked and meets the rules when it
        // is added to the ready spot. It goes in front, so early adds of A and then B give B, A,
        // followed by the starters already listed.
        starterHumans.insert(starterHumans.begin(), engine::Ref<Human>(human));
        return;
    }
    // Humans have no allow or size rule here; the allowHuman switch is their only filter by kind.
    if (!Admits(*human, allowHuman, held::IsIdle(*human), held::IsDoingSomething(*human)))
        return BlockObject(*human);
    Take(*human, childHumans, OnAddChildHuman, playAnimate);
}

void IdleSpot::AddChildAnimal(Animal* animal, bool playAnimate) {
    if (!animal) return;
    if (!isReady) {
        starterAnimals.insert(starterAnimals.begin(), engine::Ref<Animal>(animal));
        return;
    }
    // The shared conditions come first, so the allow and size rules are consulted only for an
    // animal that could otherwise enter. Any refusal ends in the push-out.
    if (!Admits(*animal, allowAnimal, held::IsIdle(*animal), animal->IsDoingSomething()) ||
        !VerifyAllowAnimal(*animal) || !VerifyAnimalSize(*animal))
        return BlockObject(*animal);
    Take(*animal, childAnimals, OnAddChildAnimal, playAnimate);
}

void IdleSpot::AddChildSpirit(Spirit* spirit, bool playAnimate) {
    if (!spirit) return;
    if (!isReady) {
        starterSpirits.insert(starterSpirits.begin(), engine::Ref<Spirit>(spirit));
        return;
    }
    if (!Admits(*spirit, allowSpirit, held::IsIdle(*spirit), spirit->IsDoingSomething()) ||
        !VerifyAllowSpirit(*spirit) || !VerifySpiritSize(*spirit))
        return BlockObject(*spirit);
    Take(*spirit, childSpirits, OnAddChildSpirit, playAnimate);
}

void IdleSpot::AddChildItem(Item* item, bool playAnimate) {
    if (!item) return;
    if (!isReady) {
        starterItems.insert(starterItems.begin(), engine::Ref<Item>(item));
        return;
    }
    if (!Admits(*item, allowItem, held::IsIdle(*item), held::IsDoingSomething(*item)) ||
        !VerifyAllowItem(*item) || !VerifyItemSize(*item))
        return BlockObject(*item);
    Take(*item, childItems, OnAddChildItem, playAnimate);
}

// This and the other Verify methods answer false until the spot is ready, whatever the rule says.
bool IdleSpot::VerifyAllowAnimal(Animal& animal) {
    return isReady && animalRule.Allows(held::Identity(animal));
}
bool IdleSpot::VerifyAllowSpirit(Spirit& spirit) {
    return isReady && spiritRule.Allows(held::Identity(spirit));
}
bool IdleSpot::VerifyAllowItem(Item& item) {
    return isReady && itemRule.Allows(held::Identity(item));
}
bool IdleSpot::VerifyAnimalSize(Animal& animal) {
    return isReady && animalRule.Fits(held::IdleSize(animal));
}
bool IdleSpot::VerifySpiritSize(Spirit& spirit) {
    return isReady && spiritRule.Fits(held::IdleSize(spirit));
}
bool IdleSpot::VerifyItemSize(Item& item) {
    return isReady && itemRule.Fits(held::IdleSize(item));
}

// The range test uses the object's base position, and a spot without a detector accepts no drop.
// False leaves the push-out to the caller.
bool IdleSpot::OfferDrop(DraggableObject& obj) {
    Detector* d = detector.Get();
    return d && d->IsInRange(obj.GetBasePosition()) && held::OfferByKind(*this, obj);
}

void IdleSpot::AutoAddObject(DraggableObject& obj) {
    // An object in another draggable mode, or one that does not cross the extent, is left where it
    // is: neither taken nor pushed out.
    if (obj.draggableMode != DraggableMode::Normal || !IsOverlappingExtent(obj)) return;
    if (!held::OfferByKind(*this, obj)) BlockObject(obj);
}

// ---- letting go ----

void IdleSpot::RemoveChildHuman(Human* human, bool playAnimate) {
    if (isReady && held::IndexOf(childObjects, human) >= 0)
        held::LetGoChild(*this, human, childHumans, &childObjects, OnRemoveChildHuman, hideMind, playAnimate,
                         [this](Human& x, bool set) { SetIdleParent(x, set ? this : nullptr); });
}
void IdleSpot::RemoveChildAnimal(Animal* animal, bool playAnimate) {
    if (isReady && held::IndexOf(childObjects, animal) >= 0)
        held::LetGoChild(*this, animal, childAnimals, &childObjects, OnRemoveChildAnimal, hideMind,
                         playAnimate,
                         [this](Animal& x, bool set) { SetIdleParent(x, set ? this : nullptr); });
}
void IdleSpot::RemoveChildSpirit(Spirit* spirit, bool playAnimate) {
    if (isReady && held::IndexOf(childObjects, spirit) >= 0)
        held::LetGoChild(*this, spirit, childSpirits, &childObjects, OnRemoveChildSpirit, hideMind,
                         playAnimate,
                         [this](Spirit& x, bool set) { SetIdleParent(x, set ? this : nullptr); });
}
void IdleSpot::RemoveChildItem(Item* item, bool playAnimate) {
    // Tests the shared list, so an item this spot does not hold causes no removal and frees no
    // place for a waiting one.
    if (!isReady || held::IndexOf(childObjects, item) < 0) return;
    // The next waiting item is tried only after LetGoChild reports success, when the removed item
    // no longer counts against the room.
    if (held::LetGoChild(*this, item, childItems, &childObjects, OnRemoveChildItem, hideMind, playAnimate,
                         [this](Item& x, bool set) { SetIdleParent(x, set ? this : nullptr); }))
        RecycleWaitingItem();
}

void IdleSpot::RemoveAllChildHuman(bool playAnimate) {
    if (isReady) ForEachLastFirst<Human>(childHumans, [&](Human* x) { RemoveChildHuman(x, playAnimate); });
}
void IdleSpot::RemoveAllChildAnimal(bool playAnimate) {
    // Each child goes through the single removal, so it gets the same clean-up and event as one
    // let go by itself.
    if (isReady)
        ForEachLastFirst<Animal>(childAnimals, [&](Animal* x) { RemoveChildAnimal(x, playAnimate); });
}
void IdleSpot::RemoveAllChildSpirit(bool playAnimate) {
    if (isReady)
        ForEachLastFirst<Spirit>(childSpirits, [&](Spirit* x) { RemoveChildSpirit(x, playAnimate); });
}
void IdleSpot::RemoveAllChildItem(bool playAnimate) {
    if (isReady) ForEachLastFirst<Item>(childItems, [&](Item* x) { RemoveChildItem(x, playAnimate); });
}

void IdleSpot::ReleaseChild(DraggableObject& obj, bool playAnimate) {
    if (auto* h = dynamic_cast<Human*>(&obj)) RemoveChildHuman(h, playAnimate);
    if (auto* a = dynamic_cast<Animal*>(&obj)) RemoveChildAnimal(a, playAnimate);
    if (auto* s = dynamic_cast<Spirit*>(&obj)) RemoveChildSpirit(s, playAnimate);
    if (auto* i = dynamic_cast<Item*>(&obj)) RemoveChildItem(i, playAnimate);
}

// The caller must have passed the checks already; nothing is tested again here. The child is in
// both lists before the add event is raised, so listeners see it counted, but its placing has not
// begun. If a listener removes it again, OrganizeChild finds no index and returns.
template <class T>
void IdleSpot::Take(T& obj, std::vector<engine::Ref<T>>& list, engine::Event<T&, bool>& onAdd,
                    bool playAnimate) {
    held::TakeChild(
        *this, obj, list, &childObjects, hideMind, true,
        [this](T& x, bool set) { SetIdleParent(x, set ? this : nullptr); },
        [playAnimate](T& x) { held::IdleState(x, playAnimate); });
    RefreshAllChildMode();
    held::MemoIfCharacter(GetAreaParent(), obj);
    onAdd.Raise(obj, playAnimate);
    OrganizeChild(obj, playAnimate);
}

// ---- layout ----

void IdleSpot::OrganizeChild(DraggableObject& obj, bool playAnimate) {
    // The place in the shared list, not in the kind's list, sets the depth at a point, so mixed
    // kinds stack in one sequence.
    const int index = held::IndexOf(childObjects, &obj);
    if (!isReady || index < 0) return;
    // The object is already in the list, so the first child is lifted with order 1 and the third
    // with order 3, until FinishPlacing sorts them all.
    LiftForPlacing(obj, static_cast<int>(childObjects.size()));
    engine::Vector3 target;
    if (idleSpotMode == SpotLayoutMode::Point) {
        // Half the height up puts the object's lower edge at the point. Each later child lies
        // 0.001 nearer the negative side: the first at -0.001, the third at -0.003.
        target = {0, obj.GetSize().y / 2, -0.001f * static_cast<float>(index + 1)};
    } else {
        const engine::Vector2 box = idleSpace->GetSize();
        // Only items ask for flipped extents under a mirrored parent; characters use their plain
        // ones.
        const bool flipped = dynamic_cast<Item*>(&obj) && IsMirrored();
        // In the box's local space, where the centre is the origin and the edges lie half a size
        // away on either side.
        const engine::Vector3 b = GetChildParent()->InverseTransformPoint(obj.GetBasePosition());
        const float l = obj.GetLeftExtents(flipped);
        const float r = obj.GetRightExtents(flipped);
        float x = b.x;
        // Shifts the object just enough to bring its side inside. In a box 4 wide, with extents of
        // 0.5, a base at -1.8 reaches -2.3 and moves to -1.5, while one at 1.9 moves to 1.5. For
        // an object wider than the box that crosses both edges, the left edge wins.
        if (b.x - l < -box.x / 2)
            x = l - box.x / 2;
        else if (b.x + r > box.x / 2)
            x = box.x / 2 - r;
        // Only the base is held inside the height; the object may rise above the box. In a box 2
        // high, a base at 1.5 drops to 1 and gives BoxDepth 0, while one at -0.5 stays and gives
        // 1.5.
        const float y0 = std::clamp(b.y, -box.y / 2, box.y / 2);
        target = {x, y0 + obj.GetBottomExtents(flipped), BoxDepth(box.y / 2 - y0)};
    }
    Place(obj, target, playAnimate);
}

void IdleSpot::OrganizeAllChildHuman(bool playAnimate) {
    // The size is read on each pass because a placing without animation finishes inside this call,
    // and its listeners may change the list.
    for (size_t i = 0; isReady && i < childHumans.size(); i++)
        if (Human* x = childHumans[i].Get()) OrganizeChild(*x, playAnimate);
}
void IdleSpot::OrganizeAllChildAnimal(bool playAnimate) {
    for (size_t i = 0; isReady && i < childAnimals.size(); i++)
        if (Animal* x = childAnimals[i].Get()) OrganizeChild(*x, playAnimate);
}
void IdleSpot::OrganizeAllChildSpirit(bool playAnimate) {
    for (size_t i = 0; isReady && i < childSpirits.size(); i++)
        if (Spirit* x = childSpirits[i].Get()) OrganizeChild(*x, playAnimate);
}
void IdleSpot::OrganizeAllChildItem(bool playAnimate) {
    for (size_t i = 0; isReady && i < childItems.size(); i++)
        if (Item* x = childItems[i].Get()) OrganizeChild(*x, playAnimate);
}

void IdleSpot::FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) {
    // The steps build on each other: the final position first, then the depths, then the order
    // taken from those depths. Listeners of the complete event therefore find the whole stack
    // settled.
    PlaceAt(obj, target);
    RestackChildObjectDepth();
    SortChildObjectOrder();
    if (auto* h = dynamic_cast<Human*>(&obj)) OnOrganizeChildHumanComplete.Raise(*h, playAnimate);
    if (auto* a = dynamic_cast<Animal*>(&obj)) OnOrganizeChildAnimalComplete.Raise(*a, playAnimate);
    if (auto* s = dynamic_cast<Spirit*>(&obj)) OnOrganizeChildSpiritComplete.Raise(*s, playAnimate);
    if (auto* i = dynamic_cast<Item*>(&obj)) OnOrganizeChildItemComplete.Raise(*i, playAnimate);
}

void IdleSpot::RestackChildObjectDepth() {
    // In a box the depth comes from where each child stands, so numbering the children by list
    // order would destroy it.
    if (idleSpotMode != SpotLayoutMode::Point) return;
    for (size_t i = 0; i < childObjects.size(); i++)
        if (DraggableObject* o = childObjects[i].Get()) {
            engine::Transform& t = o->GetTransform();
            const engine::Vector3 p = t.GetLocalPosition();
            // Renumbers all children, not just the new one, which closes gaps left by removals: if
            // the first of three has gone, the other two move from -0.002 and -0.003 to -0.001 and
            // -0.002.
            t.SetLocalPosition({p.x, p.y, -0.001f * static_cast<float>(i + 1)});
        }
}

void IdleSpot::SortChildObjectOrder() {
    held::SortByDepth(childObjects, *GetChildParent());
}

void IdleSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    engine::Visit(v, "idleSpotMode", idleSpotMode);
    engine::Visit(v, "idlePoint", idlePoint);
    engine::Visit(v, "idleSpace", idleSpace);
    engine::Visit(v, "allowHuman", allowHuman);
    engine::Visit(v, "allowAnimal", allowAnimal);
    engine::Visit(v, "allowSpirit", allowSpirit);
    engine::Visit(v, "allowItem", allowItem);
    engine::Visit(v, "hideMind", hideMind);
    // Each rule visits its four parts under the names given here, so they appear as fields of the
    // spot itself.
    animalRule.Visit(v, "allowAnimalMode", "customAllowAnimalTypes", "customAllowAnimals", "maxAnimalSize");
    spiritRule.Visit(v, "allowSpiritMode", "customAllowSpiritTypes", "customAllowSpirits", "maxSpiritSize");
    itemRule.Visit(v, "allowItemMode", "customAllowItemTypes", "customAllowItems", "maxItemSize");
    engine::Visit(v, "maxChildObject", maxChildObject);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
    engine::Visit(v, "starterSpirits", starterSpirits);
    engine::Visit(v, "starterItems", starterItems);
    // These two are declared in HoldingSpot but visited here. The child lists are not visited in
    // this method, being run-time state.
    engine::Visit(v, "recycleStarterItem", recycleStarterItem);
    engine::Visit(v, "recycleDelay", recycleDelay);
    engine::Visit(v, "autoAddOnTrigger", autoAddOnTrigger);
    engine::Visit(v, "idleSpotId", idleSpotId);
}

}  // namespace game
