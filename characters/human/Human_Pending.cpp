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

void TakeInHand(Human& human, engine::Ref<Item>& hand, Item* item, HumanHoldPoint point, bool animate) {
    if (!item || hand) return;
    engine::SceneObject* at =
        point == HumanHoldPoint::LeftHand ? human.points.leftHand.Get() : human.points.rightHand.Get();
    item->ReleaseParent();
    item->GetTransform().SetParent(at ? &at->GetTransform() : &human.GetTransform(), true);
    item->SetParent(&human, point);
    item->ChildMode();
    item->HoldState(animate);
    hand = item;
}

void LetGoOfItem(Human& human, engine::Ref<Item>& hand, bool animate) {
    Item* item = hand.Get();
    hand = nullptr;
    if (item && item->humanHoldParent.Get() == &human) Item::LetGo(*item, animate);
}

void LetGoOfAnimal(Human& human, engine::Ref<Animal>& hand, bool animate) {
    Animal* animal = hand.Get();
    hand = nullptr;
    if (!animal || animal->humanHoldParent.Get() != &human) return;
    engine::Tweens::Kill(animal->MoveTweenId());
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

void Human::RefreshChildMode() {}
void Human::CollectChildObject(bool /*onlySpecialItems*/, bool /*animate*/) {}

}  // namespace game
