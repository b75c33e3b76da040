/*
 * Switches books, scrolls and lanterns between their per-state look and an opened one. The
 * Set...State methods store the open flag, then call ShowOpenedLook or ShowStateLook; the Apply
 * overrides read the flag and hold back the per-state visuals while the item is open. A book and a
 * scroll close when dragged, stacked or changing state, while a lantern keeps its light. The book
 * also has a place on a shelf, where it is in the Custom state.
 */
#include "items/Item_Book.h"

#include "engine/core/SceneObject.h"
#include "items/HandledStates.h"
#include "spots/KeepBookSpot.h"

namespace game {

namespace {

void VisitOpenedLook(engine::FieldVisitor& v, OpenedLook& look, bool withImage) {
    if (withImage) game::Visit(v, "openedImage", look.openedImage);
    engine::Visit(v, "openedObject", look.openedObject);
    engine::Visit(v, "openedLoopEffect", look.openedLoopEffect);
    engine::VisitAsset(v, "openedLoopSound", look.openedLoopSound, engine::AssetKind::AudioClip);
}

// The per-state look gives way to the opened one.
void ShowOpenedLook(Item& item, const OpenedLook& look, bool withImage, bool hideShadow) {
    // The state's objects go off before the opened one comes on, so an object used in both looks
    // ends up active.
    item.DeactivateAllStateObjects();
    item.StopAllLoopEffects();
    item.StopLoopSound();
    if (hideShadow) item.SetShadowAlpha(0);
    if (withImage) item.SetImage(look.openedImage.Name());
    if (engine::SceneObject* o = look.openedObject.Get()) o->SetActive(true);
    item.PlayEffect(look.openedLoopEffect.Get(), true);
    item.PlaySound(look.openedLoopSound, true);
}

// The opened look gives way to the current state's.
void ShowStateLook(Item& item, const OpenedLook& look, bool withImage, bool restoreShadow) {
    // The open flag must already be false, or the scroll's ApplyShadow would ignore this call.
    if (restoreShadow) item.ApplyShadow(false);
    if (withImage && item.HasStateImage()) item.SetImage(item.GetDisplayImage());
    // Off before the state's objects come on, for an object shared by both. StopSound names no
    // sound, so it too must precede the state's loop or it could cut it off.
    if (engine::SceneObject* o = look.openedObject.Get()) o->SetActive(false);
    item.StopEffect(look.openedLoopEffect.Get(), false);
    item.StopSound();
    item.ActivateCurrentStateObjects();
    item.PlayCurrentLoopEffect();
    item.PlayCurrentLoopSound();
}

}  // namespace

// ---- book ----

void Item_Book::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    VisitOpenedLook(v, *this, true);
    engine::Visit(v, "starterBookState", starterBookState);
    engine::Visit(v, "bookThickness", bookThickness);
}

void Item_Book::Init() {
    Item::Init();
    InitBook();
}

void Item_Book::OnItemInit() {
    InitBook();
}

void Item_Book::InitBook() {
    // Init and OnItemInit both lead here; the first to arrive applies the starter state, and the
    // second cannot reset a book opened in between.
    if (isBookInitialised) return;
    isBookInitialised = true;
    SetBookState(starterBookState, false);
}

void Item_Book::SetBookState(bool open, bool /*animate*/) {
    // A stack parent neither opens nor closes, and its flag stays as it was.
    if (isStackParent) return;
    isBookOpened = open;
    if (open)
        ShowOpenedLook(*this, *this, true, false);
    else
        ShowStateLook(*this, *this, true, false);
}

void Item_Book::CloseBook() {
    if (isBookOpened) SetBookState(false, true);
}

void Item_Book::OnItemClick() {
    // A book on a shelf is in Custom, so a click does not open it there.
    if (currentState == ItemState::Idle || currentState == ItemState::Keep) SetBookState(!isBookOpened, true);
}

void Item_Book::OnItemDragStart() {
    CloseBook();
}

void Item_Book::OnItemStateChange(bool /*animate*/) {
    CloseBook();
}

void Item_Book::OnItemRecycle() {
    SetBookState(starterBookState, false);
}

void Item_Book::AddItemToStack(Item* item, bool animate) {
    // Closing is handed over as a callback; it takes effect only while isStackParent is still
    // false, since SetBookState ignores a stack parent.
    StackClosing(item, animate, [this] {
        if (isBookOpened) SetBookState(false, true);
    });
}

// Without these guards a state change would lay the state's picture, objects and loops over the
// opened look.
void Item_Book::ApplyImage() {
    if (!isBookOpened) Item::ApplyImage();
}
void Item_Book::ApplyActivateObjects() {
    if (!isBookOpened) Item::ApplyActivateObjects();
}
void Item_Book::ApplyLoopEffect() {
    if (!isBookOpened) Item::ApplyLoopEffect();
}
void Item_Book::ApplyLoopSound() {
    if (!isBookOpened) Item::ApplyLoopSound();
}

void Item_Book::SetParent(KeepBookSpot* spot) {
    SetParentTo(keepBookSpotParent, spot);
}

void Item_Book::ReleaseParent() {
    Item::ReleaseParent();
    if (KeepBookSpot* shelf = keepBookSpotParent.Get()) shelf->RemoveChildBook(this, true);
}

void Item_Book::RecordParents(World::WorldCacheData::ItemCacheData& record) {
    Item::RecordParents(record);
    if (data.typeId == static_cast<int>(ItemType::Book)) record.keepBookSpotParent = keepBookSpotParent;
}

void Item_Book::ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) {
    Item::ReattachParents(record, area);
    area.ReturnTo(record.keepBookSpotParent, &KeepBookSpot::AddChildBook, this);
}

void Item_Book::ClearParents() {
    Item::ClearParents();
    keepBookSpotParent = nullptr;
}

bool Item_Book::IsHasParent() {
    return Item::IsHasParent() || keepBookSpotParent;
}

// Custom is set first, since the visuals and CloseBook both show the current state. For an open
// book the guarded Apply methods skip their part, and CloseBook then brings in the shelf look.
void Item_Book::KeepBookState(bool animate) {
    previousState = currentState;
    currentState = ItemState::Custom;
    DisableSelfAction();
    DisableInteraction();
    ApplyStateVisuals(animate);
    CloseBook();
    OnItemStateChange(animate);
    itemEvents.OnStateChange.Raise(*this, animate);
}

// On a shelf the book lies on its side with its Idle picture and objects.
std::string Item_Book::GetCustomImage() {
    return GetIdleImage();
}
float Item_Book::GetCustomRotation(bool ignoreFlip) {
    // Unmirrored gives 270 degrees and mirrored 90, the same lean reflected (360 - 270). With
    // ignoreFlip a mirrored book gets 270 as well.
    return IsMirrored() && !ignoreFlip ? 90.0f : 270.0f;
}
std::vector<engine::Ref<engine::SceneObject>> Item_Book::GetCustomActivateObjects() {
    return GetIdleActivateObjects();
}

// ---- scroll ----

void Item_Scroll::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    VisitOpenedLook(v, *this, true);
    engine::Visit(v, "starterScrollState", starterScrollState);
}

void Item_Scroll::Init() {
    Item_Misc::Init();
    InitScroll();
}

void Item_Scroll::OnItemInit() {
    InitScroll();
}

void Item_Scroll::InitScroll() {
    if (isScrollInitialised) return;
    isScrollInitialised = true;
    SetScrollState(starterScrollState);
}

// Unlike the book, the scroll passes true for the shadow: opening sets its alpha to 0, closing
// applies the state's again.
void Item_Scroll::SetScrollState(bool open) {
    if (isStackParent) return;
    isScrollOpened = open;
    if (open)
        ShowOpenedLook(*this, *this, true, true);
    else
        ShowStateLook(*this, *this, true, true);
}

void Item_Scroll::CloseScroll() {
    if (isScrollOpened) SetScrollState(false);
}

void Item_Scroll::OnItemClick() {
    if (currentState == ItemState::Idle) SetScrollState(!isScrollOpened);
}

void Item_Scroll::OnItemDragStart() {
    CloseScroll();
}

void Item_Scroll::OnItemStateChange(bool /*animate*/) {
    CloseScroll();
}

void Item_Scroll::OnItemRecycle() {
    SetScrollState(starterScrollState);
}

void Item_Scroll::AddItemToStack(Item* item, bool animate) {
    StackClosing(item, animate, [this] {
        if (isScrollOpened) SetScrollState(false);
    });
}

void Item_Scroll::ApplyImage() {
    if (!isScrollOpened) Item_Misc::ApplyImage();
}
// Without this guard a state applied to an open scroll would bring the shadow back.
void Item_Scroll::ApplyShadow(bool animate) {
    if (!isScrollOpened) Item_Misc::ApplyShadow(animate);
}
void Item_Scroll::ApplyActivateObjects() {
    if (!isScrollOpened) Item_Misc::ApplyActivateObjects();
}
void Item_Scroll::ApplyLoopEffect() {
    if (!isScrollOpened) Item_Misc::ApplyLoopEffect();
}
void Item_Scroll::ApplyLoopSound() {
    if (!isScrollOpened) Item_Misc::ApplyLoopSound();
}

// ---- lantern ----

void Item_Lantern::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    VisitOpenedLook(v, *this, false);
    engine::Visit(v, "starterLightState", starterLightState);
}

void Item_Lantern::Init() {
    Item_Misc::Init();
    InitLight();
}

void Item_Lantern::OnItemInit() {
    InitLight();
}

void Item_Lantern::InitLight() {
    if (isLightInitialised) return;
    isLightInitialised = true;
    SetLightState(starterLightState);
}

void Item_Lantern::SetLightState(bool on) {
    // A stack parent keeps its light as it is, lit or not.
    if (isStackParent) return;
    isLightOpened = on;
    if (on)
        ShowOpenedLook(*this, *this, false, false);
    else
        ShowStateLook(*this, *this, false, false);
}

void Item_Lantern::OnItemClick() {
    if (IsHandledState(currentState)) SetLightState(!isLightOpened);
}

void Item_Lantern::OnItemRecycle() {
    SetLightState(starterLightState);
}

void Item_Lantern::ApplyActivateObjects() {
    // Drags and state changes do not put the lantern out, so these guards keep the lit object,
    // effect and sound in place when a new state applies its visuals. The picture has no guard, as
    // it follows the state in both cases.
    if (!isLightOpened) Item_Misc::ApplyActivateObjects();
}
void Item_Lantern::ApplyLoopEffect() {
    if (!isLightOpened) Item_Misc::ApplyLoopEffect();
}
void Item_Lantern::ApplyLoopSound() {
    if (!isLightOpened) Item_Misc::ApplyLoopSound();
}

}  // namespace game
