// The operations of Human that its style, costume, accessories, hands and the tracking of what
// is dragged over its body fill in. Until they come, each does the least its callers rely on:
// the hands take and let go of items and animals, the resets put the default ids back, and the
// rest does nothing.
#include "characters/CharacterLook.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "world/Area.h"

namespace game {

void Human::InitStyle() {}
void Human::InitCostume() {}
void Human::InitPointSortingOrders() {}
void Human::InitStarterAccessories() {}
void Human::InitStarterAnimals() {}
void Human::InitStarterItems() {}

// Only the stored id changes here; no sprite is redrawn. The same holds for the cheek and mouth
// resets below.
void Human::ResetHairStyle() {
    styles.hairstyleId = styles.defaultHairstyleId;
}
void Human::ResetCheek() {
    styles.cheekId = styles.defaultCheekId;
}
void Human::ResetMouth() {
    styles.mouthId = styles.defaultMouthId;
}

namespace {

// Shared by both hands. The caller passes the hand's own ref together with the matching hold
// point, and the two must name the same side: the ref decides whether there is room, the point
// decides where the item is attached.
void TakeInHand(Human& human, engine::Ref<Item>& hand, Item* item, HumanHoldPoint point, bool animate) {
    // An occupied hand keeps what it holds. The call then returns without a signal, so a caller
    // that must know whether the item was taken has to look at the hand afterwards.
    if (!item || hand) return;
    engine::SceneObject* at =
        point == HumanHoldPoint::LeftHand ? human.points.leftHand.Get() : human.points.rightHand.Get();
    // The release comes before the new parent is set, so that it concerns the previous holder and
    // not this human.
    item->ReleaseParent();
    // Without a hand point the item hangs on the human's own transform, so it still moves along
    // with the body.
    item->GetTransform().SetParent(at ? &at->GetTransform() : &human.GetTransform(), true);
    item->SetParent(&human, point);
    item->ChildMode();
    item->HoldState(animate);
    // Filled last: while the calls above run, the hand still reads as empty.
    hand = item;
}

// The hand is emptied in every case, but the item itself is touched only if it still names this
// human as its holder. If another human has taken it meanwhile, only the outdated ref is cleared
// and the new holder keeps the item.
void LetGoOfItem(Human& human, engine::Ref<Item>& hand, bool animate) {
    Item* item = hand.Get();
    hand = nullptr;
    if (item && item->humanHoldParent.Get() == &human) Item::LetGo(*item, animate);
}

// Follows the same ownership rule as LetGoOfItem, but does the release step by step here: stop the
// movement, move to the area, clear the holder, then return to the normal mode and the idle state.
void LetGoOfAnimal(Human& human, engine::Ref<Animal>& hand, bool animate) {
    Animal* animal = hand.Get();
    hand = nullptr;
    if (!animal || animal->humanHoldParent.Get() != &human) return;
    // A move tween that is still running would go on shifting the animal after it has changed its
    // parent.
    engine::Tweens::Kill(animal->MoveTweenId());
    // A human outside any area leaves the animal under its current transform parent; the holder is
    // cleared all the same.
    if (Area* area = human.GetAreaParent())
        animal->GetTransform().SetParent(area->DraggableObjectParent(), true);
    animal->SetParent(nullptr, HumanHoldPoint::None);
    animal->NormalMode();
    animal->IdleState(animate);
}

}  // namespace

void Human::AddItemToLeftHand(Item* item, bool animate) {
    TakeInHand(*this, carryItems.leftHand, item, HumanHoldPoint::LeftHand, animate);
}
void Human::AddItemToRightHand(Item* item, bool animate) {
    TakeInHand(*this, carryItems.rightHand, item, HumanHoldPoint::RightHand, animate);
}
void Human::RemoveItemFromLeftHand(bool animate) {
    LetGoOfItem(*this, carryItems.leftHand, animate);
}
void Human::RemoveItemFromRightHand(bool animate) {
    LetGoOfItem(*this, carryItems.rightHand, animate);
}
void Human::RemoveAnimalFromLeftHand(bool animate) {
    LetGoOfAnimal(*this, carryAnimals.leftHand, animate);
}
void Human::RemoveAnimalFromRightHand(bool animate) {
    LetGoOfAnimal(*this, carryAnimals.rightHand, animate);
}

// The parts list expands this macro once per part name, so the definitions follow the list without
// further edits here.
#define GAME_HUMAN_STYLE_STUB(Part) \
    void Human::Change##Part(int /*id*/, bool /*animate*/) {}
GAME_HUMAN_STYLE_PARTS(GAME_HUMAN_STYLE_STUB)
#undef GAME_HUMAN_STYLE_STUB
void Human::ApplyStyle(bool /*animate*/) {}
void Human::RandomStyle(bool /*animate*/) {}
void Human::RefreshTopHair() {}

#define GAME_HUMAN_COSTUME_STUB(Part)                         \
    void Human::Change##Part(int /*id*/, bool /*animate*/) {} \
    void Human::Drop##Part(bool /*animate*/) {}
GAME_HUMAN_COSTUME_PARTS(GAME_HUMAN_COSTUME_STUB)
#undef GAME_HUMAN_COSTUME_STUB
void Human::ApplyCostume(bool /*animate*/) {}
void Human::RandomCostume(bool /*animate*/) {}
void Human::RefreshUnderwear() {}
void Human::DropAllCostume(bool /*animate*/) {}
// The result is false for any costume, so a caller that tests it goes on as if nothing was put on.
bool Human::WearCostume(Item* /*costume*/, bool /*animate*/) {
    return false;
}

#define GAME_HUMAN_WEAR_STUB(Point)                                             \
    void Human::AddAccessoryTo##Point(Item* /*accessory*/, bool /*animate*/) {} \
    void Human::RemoveAccessoryFrom##Point(bool /*animate*/) {}                 \
    void Human::DropAccessoryFrom##Point(bool /*animate*/) {}                   \
    void Human::Organize##Point##WearAccessory(bool /*animate*/) {}             \
    void Human::Focus##Point##WearAccessory() {}
GAME_HUMAN_WEAR_POINTS(GAME_HUMAN_WEAR_STUB)
#undef GAME_HUMAN_WEAR_STUB

// Dropped from a hand, what it held falls where the human stands.
void Human::DropItemFromLeftHand(bool animate) {
    // The pointer is read before the removal, because the removal empties the ref and reading it
    // later would give null. The other three drops depend on the same order. With an empty hand,
    // null is what gets passed on to DropToDragObjectParent.
    Item* item = carryItems.leftHand.Get();
    RemoveItemFromLeftHand(animate);
    DropToDragObjectParent(item, animate);
}
void Human::DropItemFromRightHand(bool animate) {
    Item* item = carryItems.rightHand.Get();
    RemoveItemFromRightHand(animate);
    DropToDragObjectParent(item, animate);
}
void Human::DropAnimalFromLeftHand(bool animate) {
    Animal* animal = carryAnimals.leftHand.Get();
    RemoveAnimalFromLeftHand(animate);
    DropToDragObjectParent(animal, animate);
}
void Human::DropAnimalFromRightHand(bool animate) {
    Animal* animal = carryAnimals.rightHand.Get();
    RemoveAnimalFromRightHand(animate);
    DropToDragObjectParent(animal, animate);
}
void Human::AddAnimalToLeftHand(Animal* /*animal*/, bool /*animate*/) {}
void Human::AddAnimalToRightHand(Animal* /*animal*/, bool /*animate*/) {}
void Human::OrganizeLeftHand(bool /*animate*/) {}
void Human::OrganizeRightHand(bool /*animate*/) {}
void Human::FocusLeftHand() {}
void Human::FocusRightHand() {}

// Compares by identity with both hands. Null gives false, just like a held animal, so true also
// tells the caller that the pointer can be used.
bool Human::IsNotHeldAnimal(Animal* animal) {
    return animal && carryAnimals.leftHand.Get() != animal && carryAnimals.rightHand.Get() != animal;
}

bool Human::UseHairStylingTool(Item* /*tool*/) {
    return false;
}
bool Human::UseCheekStylingTool(Item* /*tool*/) {
    return false;
}
bool Human::UseMouthStylingTool(Item* /*tool*/) {
    return false;
}

void Human::RefreshChildMode() {}
void Human::CollectChildObject(bool /*onlySpecialItems*/, bool /*animate*/) {}

}  // namespace game
