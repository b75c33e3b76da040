#include "characters/human/Human.h"

#include "characters/animal/Animal.h"
#include "engine/tween/Tweens.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"

namespace game {

void Human::HumanInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "humanCharacterId", humanCharacterId);
    engine::Visit(v, "name", name);
    engine::Visit(v, "ageGroup", ageGroup);
    engine::Visit(v, "gender", gender);
    engine::Visit(v, "rarityLevel", rarityLevel);
    engine::Visit(v, "useGlobalFavFoods", useGlobalFavFoods);
    engine::Visit(v, "useGlobalHateFoods", useGlobalHateFoods);
    engine::Visit(v, "useGlobalPoo", useGlobalPoo);
}

void Human::VisitFields(engine::FieldVisitor& v) {
    DraggableObject::VisitFields(v);
    engine::Visit(v, "data", data);
}

namespace {
void LetGoOfHeld(Human& human, engine::Ref<Animal>& hand, bool animate) {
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

void Human::RemoveAnimalFromLeftHand(bool animate) {
    LetGoOfHeld(*this, carryAnimals.leftHand, animate);
}

void Human::RemoveAnimalFromRightHand(bool animate) {
    LetGoOfHeld(*this, carryAnimals.rightHand, animate);
}

void Human::DragEndHook() {
    humanEvents.OnDragEnd.Raise(*this);
}

}  // namespace game
