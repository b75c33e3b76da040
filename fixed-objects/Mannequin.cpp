#include "fixed-objects/Mannequin.h"

#include "engine/core/SceneObject.h"
#include "items/Item.h"
#include "items/Item_Accessory.h"

GAME_ENUM_DEFINE_ENTRIES(MannequinMode, GAME_MANNEQUIN_MODE_NAMES)

namespace game {

namespace {
// What the stand wears and holds takes the drag mode that matches the stand's.
void Follow(Item& item, MannequinMode mode) {
    switch (mode) {
        case MannequinMode::Normal: item.ChildMode(); break;
        case MannequinMode::Collect: item.CollectMode(); break;
        case MannequinMode::Lock: item.LockMode(); break;
    }
}

void LetGo(engine::Ref<Item>& point, bool animate) {
    Item* item = point.Get();
    point = nullptr;
    if (item) Item::LetGo(*item, animate);
}

// The point lets go of what it held, then the item leaves its holders and hangs on the stand
// with the stand recorded as its holder at that point.
template <class Point, class Enter>
void Take(Mannequin& m, engine::Ref<Item>& point, Item* item, Point at, Enter&& enter) {
    if (!item) return;
    if (point.Get() != item) LetGo(point, false);
    item->ReleaseParent();
    item->GetTransform().SetParent(&m.GetTransform(), true);
    enter(at);
    Follow(*item, m.GetMannequinMode());
    point = item;
}

void Hold(Mannequin& m, engine::Ref<Item>& hand, Item* item, MannequinHoldPoint at, bool animate) {
    Take(m, hand, item, at, [&](MannequinHoldPoint p) {
        item->SetParent(&m, p);
        item->HoldState(animate);
    });
}

void Wear(Mannequin& m, engine::Ref<Item>& point, Item_Accessory* accessory, MannequinWearPoint at,
          bool animate) {
    Take(m, point, accessory, at, [&](MannequinWearPoint p) {
        accessory->SetParent(&m, p);
        accessory->MannequinWearState(animate);
    });
}
}  // namespace

void Mannequin::AddItemToLeftHand(Item* item, bool animate) {
    Hold(*this, leftHandItem, item, MannequinHoldPoint::LeftHand, animate);
}
void Mannequin::AddItemToRightHand(Item* item, bool animate) {
    Hold(*this, rightHandItem, item, MannequinHoldPoint::RightHand, animate);
}
void Mannequin::RemoveItemFromLeftHand(bool animate) {
    LetGo(leftHandItem, animate);
}
void Mannequin::RemoveItemFromRightHand(bool animate) {
    LetGo(rightHandItem, animate);
}

void Mannequin::AddAccessoryToHead(Item_Accessory* accessory, bool animate) {
    Wear(*this, headAccessory, accessory, MannequinWearPoint::Head, animate);
}
void Mannequin::AddAccessoryToEye(Item_Accessory* accessory, bool animate) {
    Wear(*this, eyeAccessory, accessory, MannequinWearPoint::Eye, animate);
}
void Mannequin::AddAccessoryToLeftEar(Item_Accessory* accessory, bool animate) {
    Wear(*this, leftEarAccessory, accessory, MannequinWearPoint::LeftEar, animate);
}
void Mannequin::AddAccessoryToRightEar(Item_Accessory* accessory, bool animate) {
    Wear(*this, rightEarAccessory, accessory, MannequinWearPoint::RightEar, animate);
}
void Mannequin::AddAccessoryToBack(Item_Accessory* accessory, bool animate) {
    Wear(*this, backAccessory, accessory, MannequinWearPoint::Back, animate);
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

void Mannequin::AwakeHook() {
    isReady = true;
    SwitchMannequinMode(starterMannequinMode);
}

void Mannequin::SwitchMannequinMode(MannequinMode mode) {
    if (!isReady) {
        starterMannequinMode = mode;
        return;
    }
    mannequinMode = mode;
    for (engine::Ref<Item>* point : {&leftHandItem, &rightHandItem, &headAccessory, &eyeAccessory,
                                     &leftEarAccessory, &rightEarAccessory, &backAccessory}) {
        if (Item* item = point->Get()) Follow(*item, mode);
    }
}

void Mannequin::VisitFields(engine::FieldVisitor& v) {
    MannequinService::VisitFields(v);
    engine::Visit(v, "starterMannequinMode", starterMannequinMode);
    VisitCostumeFields(v);
}

}  // namespace game
