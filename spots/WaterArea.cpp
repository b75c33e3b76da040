/*
 * Holds humans, animals and items together in a box of water, each set in a horizontal row chosen
 * by its height and given a depth within that row. The add methods refuse through BlockObject or
 * call Take, which records and poses the object, raises the add event and lays it out;
 * FinishPlacing then restacks the depths of that kind. The three child lists share the
 * maxChildObject limit, and an object's index in its list feeds its depth. Before isReady is true,
 * an add only queues a starter.
 */
#include "spots/WaterArea.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "spots/HoldKit.h"
#include "world/Detector.h"

namespace game {

namespace {

// These are factors in OrderNumber, not just labels: they must stay 0, 1 and 2 so that each kind
// has its own range of numbers.
constexpr int kHumans = 0;
constexpr int kAnimals = 1;
constexpr int kItems = 2;

// Made for callbacks that remove the entry they are given. Going down keeps the entries still to
// come at their indexes, and the second size test covers a callback that removes several: if three
// entries are emptied at index 2, nothing is read at 1 or 0.
template <class T>
void ForEachLastFirst(std::vector<engine::Ref<T>>& list, const std::function<void(T*)>& fn) {
    for (size_t i = list.size(); i-- > 0;)
        if (i < list.size())
            if (T* x = list[i].Get()) fn(x);
}

}  // namespace

void WaterArea::AddMissingLayoutReferences(std::vector<std::string_view>& missing) {
    if (!waterSpace) missing.emplace_back("waterSpace");
}

engine::Transform* WaterArea::LayoutParent() {
    return waterSpace ? &waterSpace->GetTransform() : nullptr;
}

engine::Collider2D* WaterArea::LayoutBox() {
    return waterSpace.Get();
}

void WaterArea::AwakeHook() {
    if (deep <= 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(deep));
        engine::Log::Warning("WaterArea \"" + GetSceneObject().GetName() + "\": deep " + text +
                             " is not a positive row height; the water is laid out as one row");
    }
    // A bad deep only earns a warning; set-up goes on, and RowsOf replaces the value wherever rows
    // are worked out, while the field keeps what it had.
    HoldingSpot::AwakeHook();
}

void WaterArea::ForEachChild(const std::function<void(DraggableObject&)>& fn) {
    for (size_t i = 0; i < childHumans.size(); i++)
        if (Human* x = childHumans[i].Get()) fn(*x);
    for (size_t i = 0; i < childAnimals.size(); i++)
        if (Animal* x = childAnimals[i].Get()) fn(*x);
    for (size_t i = 0; i < childItems.size(); i++)
        if (Item* x = childItems[i].Get()) fn(*x);
}

bool WaterArea::HasFreePlace() const {
    // The three kinds draw on one limit: with maxChildObject at 10, four humans, three animals and
    // three items fill the water.
    return static_cast<int>(childHumans.size() + childAnimals.size() + childItems.size()) < maxChildObject;
}

// ---- rows ----

namespace {
// The box's height, and the row height actually used: a water whose `deep` is 0 or less is one
// row as high as the box.
struct Rows {
    float h;
    float deep;
};
Rows RowsOf(const WaterArea& w) {
    const float h = w.waterSpace ? w.waterSpace->GetSize().y : 0;
    // The floor of 1 keeps the divisor above zero when the box is missing or flat.
    return {h, w.deep > 0 ? w.deep : std::max(h, 1.0f)};
}

// The top of row k (1 for the bottom row), in double: a row count can reach far past what an
// int or a float counts exactly when `deep` is small against the box.
double TopOf(const Rows& r, double k) {
    // Heights are measured from the middle of the box. With h 100 and deep 40 the tops are -10, 30
    // and 70, so the last row may reach above the box's edge at 50.
    return -static_cast<double>(r.h) / 2 + k * static_cast<double>(r.deep);
}
// The row of a height, found from the height itself rather than by walking up the rows: a
// thin row height would otherwise take billions of steps. The estimate is put right by a step
// or two where rounding lands it next to a row line; the steps stop there, as rows thinner than
// a double can tell apart have no line to settle on.
template <class Below>
double SettleRow(double k, double last, Below below) {
    // The first loop steps down while the row beneath fits as well, the second steps up while this
    // one does not, so the result moves towards the lowest row for which `below` holds.
    for (int i = 0; i < 2 && k > 1 && below(k - 1); i++) k -= 1;
    for (int i = 0; i < 2 && k < last && !below(k); i++) k += 1;
    return k;
}
// The last row: the first whose top reaches the box's top edge.
double LastRow(const Rows& r) {
    const double top = static_cast<double>(r.h) / 2;
    // With h 100 and deep 40, ceil(2.5) gives 3; its top, 70, reaches 50 and row 2's top, 30, does
    // not, so 3 stands. HUGE_VAL leaves the upward steps without a limit, as the last row is still
    // being sought.
    const double estimate = std::max(1.0, std::ceil(static_cast<double>(r.h) / static_cast<double>(r.deep)));
    return SettleRow(estimate, HUGE_VAL, [&](double k) { return TopOf(r, k) >= top; });
}
}  // namespace

double WaterArea::RowCount() const {
    const Rows r = RowsOf(*this);
    return r.h <= 0 ? 1 : LastRow(r);
}

float WaterArea::RowTop(float y, bool lastWhenAbove) const {
    const Rows r = RowsOf(*this);
    if (r.h <= 0) return static_cast<float>(TopOf(r, 1));
    const double last = LastRow(r);
    const double at = y;
    // At or above the last row's top (or not a number): the fallback row.
    if (!(at < TopOf(r, last))) return static_cast<float>(TopOf(r, lastWhenAbove ? last : 1));
    // With h 100 and deep 40, a y of 0 gives floor(50 / 40) + 1 = 2 and the top 30. A y exactly on
    // a line belongs to the row above it: -10 also gives row 2. Heights below the box are clamped
    // to row 1.
    const double estimate = std::clamp(
        std::floor((at + static_cast<double>(r.h) / 2) / static_cast<double>(r.deep)) + 1, 1.0, last);
    return static_cast<float>(
        TopOf(r, SettleRow(estimate, last, [&](double k) { return at < TopOf(r, k); })));
}

float WaterArea::RowDepth(float top, int n) const {
    const Rows r = RowsOf(*this);
    // Higher numbers get slightly lower depths within the row. For h 100, deep 40, top 30 and n 1,
    // v is 5.999, which lies between lo -1 and hi 6, and the result is 5.999 - 10 = -4.001. lo is
    // 1 above the next lower row's hi, which keeps a long list from running into that row.
    const float v = top / 5 - 0.001f * static_cast<float>(n);
    const float lo = (top - r.deep) / 5 + 1;
    const float hi = top / 5;
    const float z = v < lo ? lo : (v > hi ? hi : v);
    return z - r.h / 10;
}

int WaterArea::OrderNumber(int kind, int index) const {
    // Gives each kind a block of maxChildObject numbers: with 10, the first human is 1, the first
    // animal 11 and the third item 23. The blocks stay apart because HasFreePlace keeps an index
    // below the limit.
    return index + 1 + kind * maxChildObject;
}

// ---- starters ----

void WaterArea::InitStarters() {
    held::InitStarters(*this, &WaterArea::starterHumans, &WaterArea::AddChildHuman, true, false);
    held::InitStarters(*this, &WaterArea::starterAnimals, &WaterArea::AddChildAnimal, true, false);
    held::InitStarters(*this, &WaterArea::starterItems, &WaterArea::AddChildItem, false, true);
}

bool WaterArea::HasRecycleRoom() {
    return static_cast<int>(childItems.size()) < maxChildObject;
}

void WaterArea::AddRecycledItem(Item& item, bool playAnimate) {
    AddChildItem(&item, playAnimate);
}

// ---- taking ----

template <class T>
void WaterArea::Take(T& obj, std::vector<engine::Ref<T>>& list, engine::Event<T&, bool>& onAdd,
                     bool playAnimate) {
    held::TakeChild(
        *this, obj, list, nullptr, hideMind && !std::is_base_of_v<Item, T>, false,
        [this](T& x, bool set) { x.SetParent(set ? this : static_cast<WaterArea*>(nullptr)); },
        [playAnimate](T& x) {
            // This has to be `if constexpr`: the branch for the other kind is not compiled, so a
            // character type needs no AllowFloat or FloatState.
            if constexpr (std::is_base_of_v<Item, T>) {
                if (x.AllowFloat())
                    x.FloatState(playAnimate);
                else
                    x.SinkState(playAnimate);
            } else {
                held::SwimState(x, playAnimate);
            }
        });
    RefreshAllChildMode();
    held::MemoIfCharacter(GetAreaParent(), obj);
    // The event comes before the layout, so listeners find the object in its list and its pose but
    // not yet at its final place.
    onAdd.Raise(obj, playAnimate);
    OrganizeChild(obj, playAnimate);
}

void WaterArea::AddChildHuman(Human* human, bool playAnimate) {
    if (!human) return;
    if (!isReady) {
        // Put in front, so those added before set-up stand newest first: adding A and then B gives
        // B, A. None of the tests below is made yet.
        starterHumans.insert(starterHumans.begin(), engine::Ref<Human>(human));
        return;
    }
    // A human already in the list is refused too, so the same one is not entered twice; IndexOf
    // would find only the first entry, and the depth number comes from that index.
    if (held::IndexOf(childHumans, human) >= 0 || !allowHuman || !HasFreePlace() ||
        !held::MomentAllows(held::IsIdle(*human), held::IsDoingSomething(*human)))
        return BlockObject(*human);
    Take(*human, childHumans, OnAddChildHuman, playAnimate);
}

void WaterArea::AddChildAnimal(Animal* animal, bool playAnimate) {
    if (!animal) return;
    if (!isReady) {
        starterAnimals.insert(starterAnimals.begin(), engine::Ref<Animal>(animal));
        return;
    }
    if (held::IndexOf(childAnimals, animal) >= 0 || !allowAnimal || !HasFreePlace() || !animal->AllowSwim() ||
        !held::MomentAllows(held::IsIdle(*animal), animal->IsDoingSomething()) ||
        !VerifyAllowAnimal(*animal) || !VerifyAnimalSize(*animal))
        return BlockObject(*animal);
    Take(*animal, childAnimals, OnAddChildAnimal, playAnimate);
}

void WaterArea::AddChildItem(Item* item, bool playAnimate) {
    if (!item) return;
    if (!isReady) {
        starterItems.insert(starterItems.begin(), engine::Ref<Item>(item));
        return;
    }
    if (held::IndexOf(childItems, item) >= 0 || !allowItem || !HasFreePlace() ||
        !held::MomentAllows(held::IsIdle(*item), held::IsDoingSomething(*item)) || !VerifyAllowItem(*item) ||
        !VerifyItemSize(*item))
        return BlockObject(*item);
    Take(*item, childItems, OnAddChildItem, playAnimate);
}

bool WaterArea::VerifyAllowAnimal(Animal& animal) {
    return isReady && animalRule.Allows(held::Identity(animal));
}
bool WaterArea::VerifyAnimalSize(Animal& animal) {
    return isReady && animalRule.Fits(animal.GetSize(AnimalState::Swim, false));
}
bool WaterArea::VerifyAllowItem(Item& item) {
    return isReady && itemRule.Allows(held::Identity(item));
}
bool WaterArea::VerifyItemSize(Item& item) {
    // Measured in the state that Take will choose, Float or Sink, since the item has not entered
    // it yet.
    return isReady &&
           itemRule.Fits(item.GetSize(item.AllowFloat() ? ItemState::Float : ItemState::Sink, true));
}

bool WaterArea::OfferDrop(DraggableObject& obj) {
    Detector* d = detector.Get();
    return d && d->IsInRange(obj.GetBasePosition()) && held::OfferByKind(*this, obj);
}

void WaterArea::AutoAddObject(DraggableObject& obj) {
    // An object in another mode, such as one held by a spot, is passed over, and so is one outside
    // the extent. What remains is offered by kind and, if not accepted, pushed out.
    if (obj.draggableMode != DraggableMode::Normal || !IsOverlappingExtent(obj)) return;
    if (!held::OfferByKind(*this, obj)) BlockObject(obj);
}

// ---- letting go ----

void WaterArea::RemoveChildHuman(Human* human, bool playAnimate) {
    held::LetGoChild(
        *this, human, childHumans, nullptr, OnRemoveChildHuman, hideMind, playAnimate,
        [this](Human& x, bool set) { x.SetParent(set ? this : static_cast<WaterArea*>(nullptr)); });
}
void WaterArea::RemoveChildAnimal(Animal* animal, bool playAnimate) {
    held::LetGoChild(
        *this, animal, childAnimals, nullptr, OnRemoveChildAnimal, hideMind, playAnimate,
        [this](Animal& x, bool set) { x.SetParent(set ? this : static_cast<WaterArea*>(nullptr)); });
}
void WaterArea::RemoveChildItem(Item* item, bool playAnimate) {
    // Only an item that was really let go makes room, so the waiting recycled item is tried on
    // that result alone.
    if (held::LetGoChild(
            *this, item, childItems, nullptr, OnRemoveChildItem, false, playAnimate,
            [this](Item& x, bool set) { x.SetParent(set ? this : static_cast<WaterArea*>(nullptr)); }))
        RecycleWaitingItem();
}

void WaterArea::RemoveAllChildHuman(bool playAnimate) {
    if (isReady) ForEachLastFirst<Human>(childHumans, [&](Human* x) { RemoveChildHuman(x, playAnimate); });
}
void WaterArea::RemoveAllChildAnimal(bool playAnimate) {
    if (isReady)
        ForEachLastFirst<Animal>(childAnimals, [&](Animal* x) { RemoveChildAnimal(x, playAnimate); });
}
void WaterArea::RemoveAllChildItem(bool playAnimate) {
    if (isReady) ForEachLastFirst<Item>(childItems, [&](Item* x) { RemoveChildItem(x, playAnimate); });
}

void WaterArea::ReleaseChild(DraggableObject& obj, bool playAnimate) {
    if (auto* h = dynamic_cast<Human*>(&obj)) RemoveChildHuman(h, playAnimate);
    if (auto* a = dynamic_cast<Animal*>(&obj)) RemoveChildAnimal(a, playAnimate);
    if (auto* i = dynamic_cast<Item*>(&obj)) RemoveChildItem(i, playAnimate);
}

// ---- layout ----

void WaterArea::OrganizeChild(DraggableObject& obj, bool playAnimate) {
    if (!isReady) return;
    int kind = kHumans;
    int index = -1;
    bool floats = true;
    if (auto* h = dynamic_cast<Human*>(&obj)) index = held::IndexOf(childHumans, h);
    if (auto* a = dynamic_cast<Animal*>(&obj)) kind = kAnimals, index = held::IndexOf(childAnimals, a);
    if (auto* i = dynamic_cast<Item*>(&obj))
        kind = kItems, index = held::IndexOf(childItems, i), floats = i->AllowFloat();
    if (index < 0) return;
    LiftForPlacing(obj, 0);
    const bool f = IsMirrored();
    const float l = obj.GetLeftExtents(f);
    const float r = obj.GetRightExtents(f);
    const float b = obj.GetBottomExtents(f);
    const engine::Vector3 p = GetChildParent()->InverseTransformPoint(obj.GetBasePosition());
    const float w = waterSpace->GetSize().x;
    float x = p.x;
    // In a box 200 wide, an object at x -90 with a left extent of 30 would reach -120, so x
    // becomes -70. One wider than the box that passes both edges meets the left test first and is
    // aligned to the left edge.
    if (p.x - l < -w / 2)
        x = -w / 2 + l;
    else if (p.x + r > w / 2)
        x = w / 2 - r;
    const float top = RowTop(p.y, true);
    const float rowHeight = RowsOf(*this).deep;
    // A floating object is set at the row's top line unless its bottom extent is a row high or
    // more; then it is measured from the row's lower line, as sinking items are. With top 30, rows
    // of 40 and b 20, a sinking item gets y 10, which is 20 above the lower line at -10.
    const float y = floats && b < rowHeight ? top : top - rowHeight + b;
    Place(obj, {x, y, RowDepth(top, OrderNumber(kind, index))}, playAnimate, true);
}

void WaterArea::OrganizeAllChildHuman(bool playAnimate) {
    for (size_t i = 0; isReady && i < childHumans.size(); i++)
        if (Human* x = childHumans[i].Get()) OrganizeChild(*x, playAnimate);
}
void WaterArea::OrganizeAllChildAnimal(bool playAnimate) {
    for (size_t i = 0; isReady && i < childAnimals.size(); i++)
        if (Animal* x = childAnimals[i].Get()) OrganizeChild(*x, playAnimate);
}
void WaterArea::OrganizeAllChildItem(bool playAnimate) {
    for (size_t i = 0; isReady && i < childItems.size(); i++)
        if (Item* x = childItems[i].Get()) OrganizeChild(*x, playAnimate);
}

void WaterArea::FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) {
    PlaceAt(obj, target);
    if (auto* h = dynamic_cast<Human*>(&obj)) {
        RestackChildHumanDepth();
        OnOrganizeChildHumanComplete.Raise(*h, playAnimate);
    }
    if (auto* a = dynamic_cast<Animal*>(&obj)) {
        RestackChildAnimalDepth();
        OnOrganizeChildAnimalComplete.Raise(*a, playAnimate);
    }
    if (auto* i = dynamic_cast<Item*>(&obj)) {
        RestackChildItemDepth();
        OnOrganizeChildItemComplete.Raise(*i, playAnimate);
    }
}

// Renews z alone and keeps x and y. Entries that are gone are skipped but still count in the
// index, so the numbers agree with those OrganizeChild takes from IndexOf.
template <class T>
void WaterArea::RestackDepth(std::vector<engine::Ref<T>>& list, int kind) {
    for (size_t i = 0; i < list.size(); i++) {
        T* x = list[i].Get();
        if (!x) continue;
        const float top = RowTop(x->GetBaseLocalPosition().y, false);
        engine::Transform& t = x->GetTransform();
        const engine::Vector3 p = t.GetLocalPosition();
        t.SetLocalPosition({p.x, p.y, RowDepth(top, OrderNumber(kind, static_cast<int>(i)))});
    }
}

void WaterArea::RestackChildHumanDepth() {
    RestackDepth(childHumans, kHumans);
}
void WaterArea::RestackChildAnimalDepth() {
    RestackDepth(childAnimals, kAnimals);
}
void WaterArea::RestackChildItemDepth() {
    RestackDepth(childItems, kItems);
}

void WaterArea::VisitFields(engine::FieldVisitor& v) {
    // The starters are visited but the child lists are not: those are filled at run time by Take.
    HoldingSpot::VisitFields(v);
    engine::Visit(v, "waterSpace", waterSpace);
    engine::Visit(v, "deep", deep);
    engine::Visit(v, "allowHuman", allowHuman);
    engine::Visit(v, "allowAnimal", allowAnimal);
    engine::Visit(v, "allowItem", allowItem);
    engine::Visit(v, "hideMind", hideMind);
    animalRule.Visit(v, "allowAnimalMode", "customAllowAnimalTypes", "customAllowAnimals", "maxAnimalSize");
    itemRule.Visit(v, "allowItemMode", "customAllowItemTypes", "customAllowItems", "maxItemSize");
    engine::Visit(v, "maxChildObject", maxChildObject);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
    engine::Visit(v, "starterItems", starterItems);
    engine::Visit(v, "recycleStarterItem", recycleStarterItem);
    engine::Visit(v, "recycleDelay", recycleDelay);
    engine::Visit(v, "autoAddOnTrigger", autoAddOnTrigger);
    engine::Visit(v, "waterAreaId", waterAreaId);
}

}  // namespace game
