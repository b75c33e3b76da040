#include "fixed-objects/Mannequin.h"

#include "engine/core/SceneObject.h"
#include "items/Item.h"

namespace game {

namespace {
void Take(Mannequin& m, engine::Ref<Item>& hand, Item* item, MannequinHoldPoint point, bool animate) {
    if (!item) return;
    item->ReleaseParent();
    item->GetTransform().SetParent(&m.GetTransform(), true);
    item->SetParent(&m, point);
    item->ChildMode();
    item->HoldState(animate);
    hand = item;
}
void LetGo(engine::Ref<Item>& hand, bool animate) {
    Item* item = hand.Get();
    hand = nullptr;
    if (item) Item::LetGo(*item, animate);
}
}  // namespace

void Mannequin::AddItemToLeftHand(Item* item, bool animate) {
    Take(*this, leftHandItem, item, MannequinHoldPoint::LeftHand, animate);
}
void Mannequin::AddItemToRightHand(Item* item, bool animate) {
    Take(*this, rightHandItem, item, MannequinHoldPoint::RightHand, animate);
}
void Mannequin::RemoveItemFromLeftHand(bool animate) {
    LetGo(leftHandItem, animate);
}
void Mannequin::RemoveItemFromRightHand(bool animate) {
    LetGo(rightHandItem, animate);
}
void Mannequin::RemoveAccessoryFromHead(bool animate) {
    LetGo(headAccessory, animate);
}
void Mannequin::RemoveAccessoryFromEye(bool animate) {
    LetGo(eyeAccessory, animate);
}
void Mannequin::RemoveAccessoryFromLeftEar(bool animate) {
    LetGo(leftEarAccessory, animate);
}
void Mannequin::RemoveAccessoryFromRightEar(bool animate) {
    LetGo(rightEarAccessory, animate);
}
void Mannequin::RemoveAccessoryFromBack(bool animate) {
    LetGo(backAccessory, animate);
}

}  // namespace game
