/*
 * Holds a single plant standing on a point. AddChildPlant checks the plant, stores it in
 * childPlant and places it through OrganizeChildPlant, and FinishPlacing reports the end of the
 * move. RemoveChildPlant empties the place and then lets a waiting plant return. childPlant is the
 * whole state of occupation, so adding, recycling and placing all test it. A plant added before
 * isReady is set becomes the starter instead.
 */
#include "spots/KeepPlantSpot.h"

#include "items/Item_Plant.h"
#include "spots/HoldKit.h"

namespace game {

namespace {
void SetPlantParent(Item_Plant& plant, KeepPlantSpot* spot) {
    plant.SetParent(spot);
}
}  // namespace

Item_Plant* KeepPlantSpot::ChildPlant() const {
    return childPlant.Get();
}
Item_Plant* KeepPlantSpot::StarterPlant() const {
    return starterPlant.Get();
}
void KeepPlantSpot::SetStarterPlant(Item_Plant* plant) {
    starterPlant = plant;
}
// Returns the first waiting item that is a plant, or null. WaitForRoom keeps at most one item
// waiting, so there is no choice to make among several.
Item_Plant* KeepPlantSpot::WaitingRecyclePlant() const {
    for (const engine::Ref<Item>& r : waitingRecycleItems)
        if (auto* plant = dynamic_cast<Item_Plant*>(r.Get())) return plant;
    return nullptr;
}
const HoldingSpot::RecycleItemData* KeepPlantSpot::RecyclePlantData() const {
    // Points into the container itself, so the result must not be kept across a change to
    // recycleItemDatas.
    return recycleItemDatas.empty() ? nullptr : &recycleItemDatas.front();
}

void KeepPlantSpot::AddMissingLayoutReferences(std::vector<std::string_view>& missing) {
    if (!keepPoint) missing.emplace_back("keepPoint");
    if (!sortingGroup) missing.emplace_back("sortingGroup");
}

engine::Transform* KeepPlantSpot::LayoutParent() {
    return keepPoint ? &keepPoint->GetTransform() : nullptr;
}

void KeepPlantSpot::ForEachChild(const std::function<void(DraggableObject&)>& fn) {
    if (Item_Plant* p = childPlant.Get()) fn(*p);
}

// ---- the starter plant ----

void KeepPlantSpot::InitStarters() {
    held::InitStarter(*this, starterPlant, &KeepPlantSpot::AdoptStarterPlant, true);
}

// Offered as it stands: its state is not set to Idle first.
void KeepPlantSpot::AdoptStarterPlant() {
    // FreeStarter may return null, in which case the spot simply starts empty.
    if (Item_Plant* p = held::FreeStarter(*this, starterPlant)) AddChildPlant(p, false);
}

// One place: a plant that comes back while another stands here waits, replacing any that
// waited before, and comes without a further delay when the spot is free.
bool KeepPlantSpot::HasRecycleRoom() {
    return !childPlant;
}

void KeepPlantSpot::WaitForRoom(Item& item) {
    waitingRecycleItems.clear();
    waitingRecycleItems.emplace_back(item);
}

void KeepPlantSpot::AddRecycledItem(Item& item, bool playAnimate) {
    if (auto* plant = dynamic_cast<Item_Plant*>(&item)) AddChildPlant(plant, playAnimate);
}

// ---- taking ----

bool KeepPlantSpot::VerifyPlantSize(Item_Plant& plant) {
    // Refuses every plant until the spot is ready. After that, a plant exactly as large as
    // maxPlantSize still fits.
    if (!isReady) return false;
    const engine::Vector3 size = plant.GetSize(ItemState::Custom, true);
    return size.x <= maxPlantSize.x && size.y <= maxPlantSize.y;
}

void KeepPlantSpot::AddChildPlant(Item_Plant* plant, bool playAnimate) {
    if (!plant) return;
    if (!isReady) {
        // There is one starter place, so the earlier starter is pushed out before the new one
        // overwrites the reference to it.
        held::PushOutStarter(*this, starterPlant.Get());
        starterPlant = plant;
        return;
    }
    // An occupied place refuses any plant, including the one already standing here, so adding it
    // twice changes nothing in childPlant.
    if (childPlant || !held::MomentAllows(!held::IsPreviewOrCollect(*plant), plant->IsDoingSomething()) ||
        !plant->AllowKeep() || plant->IsStackParent() || !VerifyPlantSize(*plant)) {
        BlockObject(*plant);
        return;
    }
    // The first callback fills childPlant. That has to happen before the mode refresh and
    // OrganizeChildPlant below, as both read the plant from there and do nothing when it is empty.
    held::TakeInto(
        *this, *plant, [&] { childPlant = plant; }, false, true,
        [this](Item_Plant& x, bool set) { SetPlantParent(x, set ? this : nullptr); },
        [playAnimate](Item_Plant& x) { x.KeepPlantState(playAnimate); });
    RefreshChildPlantMode();
    OnAddChildPlant.Raise(*plant, playAnimate);
    OrganizeChildPlant(playAnimate);
}

bool KeepPlantSpot::OfferDrop(DraggableObject& obj) {
    return held::OfferItemDrop(*this, obj, &KeepPlantSpot::AddChildPlant);
}

void KeepPlantSpot::RefreshChildPlantMode() {
    if (Item_Plant* p = childPlant.Get()) RefreshChildMode(*p);
}

// ---- letting go ----

void KeepPlantSpot::RemoveChildPlant(bool playAnimate) {
    // Kept in a local because the callback passed to LetGoFrom clears childPlant while the plant
    // is still being let go.
    Item_Plant* plant = childPlant.Get();
    if (!isReady || !plant) return;
    held::LetGoFrom(
        *this, *plant, [this] { childPlant = nullptr; }, OnRemoveChildPlant, false, playAnimate,
        [this](Item_Plant& x, bool set) { SetPlantParent(x, set ? this : nullptr); });
    // Comes last, since HasRecycleRoom says yes only once childPlant is empty.
    RecycleWaitingItem();
}

void KeepPlantSpot::ReleaseChild(DraggableObject& obj, bool playAnimate) {
    if (dynamic_cast<Item_Plant*>(&obj)) RemoveChildPlant(playAnimate);
}

void KeepPlantSpot::FocusChildPlant() {
    if (Item_Plant* p = childPlant.Get()) FocusChild(*p);
}

// ---- placing ----

void KeepPlantSpot::OrganizeChildPlant(bool playAnimate) {
    Item_Plant* plant = childPlant.Get();
    if (!isReady || !plant) return;
    LiftForPlacing(*plant, 0);
    // Half the plant's height above the point: a height of 6 gives y 3. With a single child no
    // depth step is needed, so z stays 0.
    Place(*plant, {0, 0.5f * plant->GetSize().y, 0}, playAnimate);
}

void KeepPlantSpot::OrganizeChild(DraggableObject& obj, bool playAnimate) {
    if (dynamic_cast<Item_Plant*>(&obj)) OrganizeChildPlant(playAnimate);
}

void KeepPlantSpot::FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) {
    Item_Plant* plant = childPlant.Get();
    // A move may end after its plant has left or another has taken the place; such an ending is
    // dropped, without position, sorting order or event.
    if (!plant || &obj != plant) return;
    PlaceAt(obj, target);
    obj.SetSortingOrder(0);
    OnOrganizeChildPlantComplete.Raise(*plant, playAnimate);
}

void KeepPlantSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    engine::Visit(v, "keepPoint", keepPoint);
    engine::Visit(v, "maxPlantSize", maxPlantSize);
    engine::Visit(v, "starterPlant", starterPlant);
    // Fills the shared recycleStarterItem field under this class's own name for it.
    engine::Visit(v, "recycleStarterPlant", recycleStarterItem);
    engine::Visit(v, "recycleDelay", recycleDelay);
}

}  // namespace game
