// The field lists of the spot stand-ins and the least of their taking and letting go.
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"

GAME_ENUM_DEFINE_ENTRIES(ControlSpotMode, GAME_CONTROL_SPOT_MODE_NAMES)

namespace game {

namespace {

// Under the spot, its move tweens stopped, in Child mode.
void Adopt(ControlSpot& spot, DraggableObject& object) {
    // A move still running would otherwise go on changing the position after the object has come
    // under the spot.
    engine::Tweens::Kill(object.MoveTweenId());
    object.GetTransform().SetParent(&spot.GetTransform(), true);
    object.ChildMode();
}

// A character leaves its parent, records the spot, and enters the spot's state.
template <class C, class Spot>
void TakeCharacter(Spot& spot, C* character, void (C::*state)(bool), bool animate) {
    if (!character) return;
    // Leaving comes first: a spot lets go by putting the character under the area in Normal mode
    // and Idle, and after Adopt that would undo the Child mode and the new transform parent. The
    // new state is entered last, once the spot is recorded.
    character->ReleaseParent();
    Adopt(spot, *character);
    character->SetParent(&spot);
    (character->*state)(animate);
}

// LetGoOf picks between these two by the character's type, so another kind of character let go
// through it needs its own overload.
void Memo(Area& area, Animal& animal) {
    area.MemoAnimal(&animal);
}
void Memo(Area& area, Spirit& spirit) {
    area.MemoSpirit(&spirit);
}

// Back under the area's object parent facing its way, without a parent, Normal and Idle.
template <class C, class Spot>
void LetGoOf(Spot& spot, C& character, bool animate) {
    // Without an area the character stays under the spot's transform and nothing is memoed, but
    // its parent record, mode and state are still reset.
    engine::Tweens::Kill(character.MoveTweenId());
    Area* area = spot.GetAreaParent();
    if (area) character.GetTransform().SetParent(area->DraggableObjectParent(), true);
    // The scale is read after the change of transform parent, so it is the one under the area.
    // With invertScaleOnDrag set, a local x scale of -1 hands -1 to Flip; without it Flip gets 1.
    character.Flip(character.invertScaleOnDrag ? character.GetTransform().GetLocalScale().x : 1.0f, false);
    character.SetParent(static_cast<Spot*>(nullptr));
    character.NormalMode();
    character.IdleState(animate);
    if (area) Memo(*area, character);
}

// Animals need one more step, which ends the forced hiding of the mind; spirits go straight to
// LetGoOf.
template <class Spot>
void LetGoOfAnimal(Spot& spot, Animal& animal, bool animate) {
    LetGoOf(spot, animal, animate);
    animal.DisableForceHideMind();
}

}  // namespace

void IdleSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "idleSpotId", idleSpotId);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
    engine::Visit(v, "starterSpirits", starterSpirits);
}

void IdleSpot::AddChildHuman(Human* human, bool /*animate*/) {
    if (!human) return;
    Adopt(*this, *human);
    human->idleSpotParent = this;
}

void IdleSpot::AddChildAnimal(Animal* animal, bool animate) {
    TakeCharacter(*this, animal, &Animal::IdleState, animate);
}

void IdleSpot::AddChildSpirit(Spirit* spirit, bool animate) {
    TakeCharacter(*this, spirit, &Spirit::IdleState, animate);
}

void IdleSpot::AddChildItem(Item* item, bool animate) {
    if (!item) return;
    Adopt(*this, *item);
    item->idleSpotParent = this;
    item->IdleState(animate);
}

void IdleSpot::RemoveChildAnimal(Animal* animal, bool animate) {
    // Acts only while the animal still names this spot as its idle spot, so a late or repeated
    // call cannot pull it out of a place it has moved to since.
    if (animal && animal->idleSpotParent.Get() == this) LetGoOfAnimal(*this, *animal, animate);
}

void IdleSpot::RemoveChildSpirit(Spirit* spirit, bool animate) {
    if (spirit && spirit->idleSpotParent.Get() == this) LetGoOf(*this, *spirit, animate);
}

void KeepSpot::AddChildItem(Item* item, bool /*animate*/) {
    if (!item) return;
    Adopt(*this, *item);
    // The item's state is left as it is, whereas IdleSpot sends an item to Idle.
    item->keepSpotParent = this;
}

void ClingSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "clingSpotId", clingSpotId);
    engine::Visit(v, "starterAnimal", starterAnimal);
}

void ClingSpot::AddChildAnimal(Animal* animal, bool animate) {
    // childAnimal is set after TakeCharacter because the animal may be leaving this same spot: a
    // RemoveChildAnimal set off by ReleaseParent clears childAnimal, and a value written earlier
    // would be lost. A null animal leaves the place empty.
    TakeCharacter(*this, animal, &Animal::ClingState, animate);
    childAnimal = animal;
}

void ClingSpot::RemoveChildAnimal(bool animate) {
    Animal* animal = childAnimal.Get();
    // Cleared before the test, so a leftover entry is dropped even when the animal has moved on;
    // only an animal that still names this spot is let go.
    childAnimal = nullptr;
    if (animal && animal->clingSpotParent.Get() == this) LetGoOfAnimal(*this, *animal, animate);
}

void SitSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "sitSpotId", sitSpotId);
    engine::Visit(v, "starterHuman", starterHuman);
    engine::Visit(v, "starterAnimal", starterAnimal);
}

void SitSpot::AddChildAnimal(Animal* animal, bool animate) {
    // As in ClingSpot, the place is filled only once the animal has left its former parent.
    TakeCharacter(*this, animal, &Animal::SitState, animate);
    childAnimal = animal;
}

void SitSpot::RemoveChildAnimal(bool animate) {
    Animal* animal = childAnimal.Get();
    childAnimal = nullptr;
    if (animal && animal->sitSpotParent.Get() == this) LetGoOfAnimal(*this, *animal, animate);
}

void SleepSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "sleepSpotId", sleepSpotId);
    engine::Visit(v, "starterHuman", starterHuman);
    engine::Visit(v, "starterAnimal", starterAnimal);
}

void SleepSpot::AddChildAnimal(Animal* animal, bool animate) {
    TakeCharacter(*this, animal, &Animal::SleepState, animate);
    childAnimal = animal;
}

void SleepSpot::RemoveChildAnimal(bool animate) {
    Animal* animal = childAnimal.Get();
    childAnimal = nullptr;
    // An animal that another spot has taken since keeps its pose, mode and parent.
    if (animal && animal->sleepSpotParent.Get() == this) LetGoOfAnimal(*this, *animal, animate);
}

void WaterArea::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "waterAreaId", waterAreaId);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
}

void WaterArea::AddChildHuman(Human* human, bool /*animate*/) {
    if (!human) return;
    Adopt(*this, *human);
    human->waterAreaParent = this;
}

void WaterArea::AddChildAnimal(Animal* animal, bool animate) {
    // Nothing is added to a list here; RemoveChildAnimal goes by the animal's waterAreaParent.
    TakeCharacter(*this, animal, &Animal::SwimState, animate);
}

void WaterArea::AddChildItem(Item* item, bool /*animate*/) {
    if (!item) return;
    Adopt(*this, *item);
    item->waterAreaParent = this;
}

void WaterArea::RemoveChildAnimal(Animal* animal, bool animate) {
    if (animal && animal->waterAreaParent.Get() == this) LetGoOfAnimal(*this, *animal, animate);
}

}  // namespace game
