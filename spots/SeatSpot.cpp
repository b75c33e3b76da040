/*
 * Seats one occupant, a human or an animal, at a single point and lets it go again. A drop in
 * range goes from OfferDrop to the add method for its kind, which tests the terms, calls Seat,
 * raises the add event and starts the move that FinishPlacing ends. Seat and LetGo serve both
 * kinds, while the sit, sleep and cling classes supply the pose, its size and the parent record.
 * childHuman and childAnimal stand for one place, so an add is refused while either is set. Until
 * isReady is true, an add stores a starter instead.
 */
#include "spots/SeatSpot.h"

#include "spots/HoldKit.h"
#include "world/Detector.h"

namespace game {

Human* SeatSpot::ChildHuman() const {
    return childHuman.Get();
}
Animal* SeatSpot::ChildAnimal() const {
    return childAnimal.Get();
}
Human* SeatSpot::StarterHuman() const {
    return starterHuman.Get();
}
Animal* SeatSpot::StarterAnimal() const {
    return starterAnimal.Get();
}

void SeatSpot::AddMissingLayoutReferences(std::vector<std::string_view>& missing) {
    if (!seatPoint) missing.emplace_back(SeatPointField());
    if (!sortingGroup) missing.emplace_back("sortingGroup");
}

engine::Transform* SeatSpot::LayoutParent() {
    return seatPoint ? &seatPoint->GetTransform() : nullptr;
}

void SeatSpot::ForEachChild(const std::function<void(DraggableObject&)>& fn) {
    if (Human* h = childHuman.Get()) fn(*h);
    if (Animal* a = childAnimal.Get()) fn(*a);
}

// ---- starters ----

void SeatSpot::InitStarters() {
    // Both starters are handed over although there is one place: adoption goes through the add
    // methods, so once the first is seated the second meets an occupied spot and is pushed out.
    held::InitStarter(*this, starterHuman, &SeatSpot::AdoptStarterHuman, false);
    held::InitStarter(*this, starterAnimal, &SeatSpot::AdoptStarterAnimal, false);
}

void SeatSpot::AdoptStarterHuman() {
    // The ordinary add is used, so a starter must pass the same terms as a dropped human. isReady
    // must be true by then, or the add would only store it as the starter again.
    if (Human* h = held::FreeStarter(*this, starterHuman)) AddChildHuman(h, false);
}

void SeatSpot::AdoptStarterAnimal() {
    if (Animal* a = held::FreeStarter(*this, starterAnimal)) AddChildAnimal(a, false);
}

// Clears both kinds although an add brings only one, so a single starter is left: adding a human
// and then an animal before set-up pushes the human out and keeps the animal.
void SeatSpot::ReplaceStarters() {
    held::PushOutStarter(*this, starterHuman.Get());
    held::PushOutStarter(*this, starterAnimal.Get());
    starterHuman = nullptr;
    starterAnimal = nullptr;
}

// ---- taking ----

template <class C>
void SeatSpot::Seat(C& occupant, engine::Ref<C>& place, bool playAnimate) {
    // Tests nothing: the callers have checked that the place is free and the terms are met. They
    // also raise the add event and start the move, so listeners to that event find the occupant
    // recorded and posed but not yet moved.
    held::BeginTaking(occupant);
    place = &occupant;
    SetParentOf(occupant, true);
    occupant.ChildMode();
    EnterPose(occupant, playAnimate);
    occupant.DisableFocusZPosition();
    if (hideMind) held::HideMind(occupant, true);
    SubscribeChild(occupant, true);
    RefreshChildMode(occupant);
    if (Area* area = GetAreaParent()) held::Memo(*area, occupant);
}

void SeatSpot::AddChildHuman(Human* human, bool playAnimate) {
    if (!human) return;
    if (!isReady) {
        ReplaceStarters();
        starterHuman = human;
        return;
    }
    // Either kind of occupant fills the place. A refused human goes to BlockObject and both child
    // references stay as they were.
    if (!TakesHumans() || childHuman || childAnimal || !allowHuman ||
        !held::MomentAllows(!held::IsPreviewOrCollect(*human), held::IsDoingSomething(*human))) {
        BlockObject(*human);
        return;
    }
    Seat(*human, childHuman, playAnimate);
    OnAddChildHuman.Raise(*human, playAnimate);
    OrganizeChildHuman(playAnimate);
}

void SeatSpot::AddChildAnimal(Animal* animal, bool playAnimate) {
    if (!animal) return;
    if (!isReady) {
        ReplaceStarters();
        starterAnimal = animal;
        return;
    }
    // The rule and size tests come last, and || stops at the first refusal. The size asked for is
    // that of the coming pose, so an animal can be refused before its pose has changed.
    if (childAnimal || childHuman || !allowAnimal || !AnimalAllows(*animal) ||
        !held::MomentAllows(!held::IsPreviewOrCollect(*animal), animal->IsDoingSomething()) ||
        !VerifyAllowAnimal(*animal) || !VerifyAnimalSize(*animal)) {
        BlockObject(*animal);
        return;
    }
    Seat(*animal, childAnimal, playAnimate);
    OnAddChildAnimal.Raise(*animal, playAnimate);
    OrganizeChildAnimal(playAnimate);
}

bool SeatSpot::VerifyAllowAnimal(Animal& animal) {
    return isReady && animalRule.Allows(held::Identity(animal));
}

bool SeatSpot::VerifyAnimalSize(Animal& animal) {
    return isReady && animalRule.Fits(AnimalPoseSize(animal));
}

bool SeatSpot::OfferDrop(DraggableObject& obj) {
    Detector* d = detector.Get();
    if (!d || !d->IsInRange(obj.GetBasePosition())) return false;
    const std::string& tag = obj.GetSceneObject().GetTag();
    // Tag and type must both match. True means that the drop was dealt with, not that it was
    // seated, since the add may have pushed the object out. A human at a spot that takes none
    // falls through to false.
    if (tag == "Human" && TakesHumans())
        if (auto* h = dynamic_cast<Human*>(&obj)) {
            AddChildHuman(h, true);
            return true;
        }
    if (tag == "Animal")
        if (auto* a = dynamic_cast<Animal*>(&obj)) {
            AddChildAnimal(a, true);
            return true;
        }
    return false;
}

// ---- letting go ----

template <class C>
void SeatSpot::LetGo(engine::Ref<C>& place, bool playAnimate) {
    C* occupant = place.Get();
    if (!isReady || !occupant) return;
    Area* area = GetAreaParent();
    // A move still running would go on pulling the occupant to the seat after it has been put
    // under the area.
    engine::Tweens::Kill(occupant->MoveTweenId());
    held::ToAreaParent(*occupant, area);
    SetParentOf(*occupant, false);
    occupant->NormalMode();
    held::IdleState(*occupant, playAnimate);
    if (hideMind) held::HideMind(*occupant, false);
    UnsubscribeChild(*occupant);
    // Cleared only after the parent record, the mode and the subscription have been undone; from
    // here on the spot counts as free.
    place = nullptr;
    if (area) held::Memo(*area, *occupant);
}

void SeatSpot::RemoveChildHuman(bool playAnimate) {
    // Kept in a local because LetGo empties childHuman and the event still needs the human.
    Human* human = childHuman.Get();
    if (!isReady || !human) return;
    LetGo(childHuman, playAnimate);
    OnRemoveChildHuman.Raise(*human, playAnimate);
}

void SeatSpot::RemoveChildAnimal(bool playAnimate) {
    Animal* animal = childAnimal.Get();
    if (!isReady || !animal) return;
    LetGo(childAnimal, playAnimate);
    OnRemoveChildAnimal.Raise(*animal, playAnimate);
}

void SeatSpot::ReleaseChild(DraggableObject& obj, bool playAnimate) {
    // An empty place gives null and matches nothing, so an object that does not sit here is
    // ignored.
    if (&obj == static_cast<DraggableObject*>(childHuman.Get())) RemoveChildHuman(playAnimate);
    if (&obj == static_cast<DraggableObject*>(childAnimal.Get())) RemoveChildAnimal(playAnimate);
}

// ---- focus and seating ----

void SeatSpot::FocusChildHuman() {
    if (Human* h = childHuman.Get()) HoldingSpot::FocusChild(*h);
}
void SeatSpot::FocusChildAnimal() {
    if (Animal* a = childAnimal.Get()) HoldingSpot::FocusChild(*a);
}
void SeatSpot::FocusChild(DraggableObject& obj) {
    HoldingSpot::FocusChild(obj);
}

void SeatSpot::OrganizeChildHuman(bool playAnimate) {
    Human* human = childHuman.Get();
    if (!isReady || !human) return;
    LiftForPlacing(*human, 0);
    Place(*human, {0, HumanHeight(), 0}, playAnimate);
}

void SeatSpot::OrganizeChildAnimal(bool playAnimate) {
    Animal* animal = childAnimal.Get();
    if (!isReady || !animal) return;
    LiftForPlacing(*animal, 0);
    // Worked out after Seat has entered the pose; an animal 80 high gets a target 40 above the
    // point.
    Place(*animal, {0, 0.5f * animal->GetSize().y, 0}, playAnimate);
}

void SeatSpot::OrganizeChild(DraggableObject& obj, bool playAnimate) {
    if (&obj == static_cast<DraggableObject*>(childHuman.Get())) OrganizeChildHuman(playAnimate);
    if (&obj == static_cast<DraggableObject*>(childAnimal.Get())) OrganizeChildAnimal(playAnimate);
}

void SeatSpot::FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) {
    PlaceAt(obj, target);
    obj.SetSortingOrder(0);
    // Compared with the present occupant, so a move that ends after the place has changed hands
    // raises no completion event for the one that left.
    if (Human* h = childHuman.Get(); h && &obj == h) OnOrganizeChildHumanComplete.Raise(*h, playAnimate);
    if (Animal* a = childAnimal.Get(); a && &obj == a) OnOrganizeChildAnimalComplete.Raise(*a, playAnimate);
}

// ---- the three classes ----

namespace {
void VisitSeat(SeatSpot& s, engine::FieldVisitor& v, bool humans) {
    engine::Visit(v, s.SeatPointField(), s.seatPoint);
    // With humans false, as for the cling spot, the two switches and the human starter are not
    // visited and so take no value from the field data.
    if (humans) {
        engine::Visit(v, "allowHuman", s.allowHuman);
        engine::Visit(v, "allowAnimal", s.allowAnimal);
    }
    s.animalRule.Visit(v, "allowAnimalMode", "customAllowAnimalTypes", "customAllowAnimals", "maxAnimalSize");
    if (humans) engine::Visit(v, "starterHuman", s.starterHuman);
    engine::Visit(v, "starterAnimal", s.starterAnimal);
}
}  // namespace

void SitSpot::EnterPose(Human& human, bool playAnimate) {
    human.SitState(playAnimate);
}
void SitSpot::EnterPose(Animal& animal, bool playAnimate) {
    animal.SitState(playAnimate);
}
bool SitSpot::AnimalAllows(Animal& animal) {
    return animal.AllowSit();
}
engine::Vector3 SitSpot::AnimalPoseSize(Animal& animal) {
    return animal.GetSize(AnimalState::Sit, false);
}
void SitSpot::SetParentOf(Human& human, bool set) {
    human.SetParent(set ? this : static_cast<SitSpot*>(nullptr));
}
void SitSpot::SetParentOf(Animal& animal, bool set) {
    animal.SetParent(set ? this : static_cast<SitSpot*>(nullptr));
}
void SitSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    VisitSeat(*this, v, true);
    engine::Visit(v, "hideMind", hideMind);
    engine::Visit(v, "sitSpotId", sitSpotId);
}

void SleepSpot::EnterPose(Human& human, bool playAnimate) {
    human.SleepState(playAnimate);
}
void SleepSpot::EnterPose(Animal& animal, bool playAnimate) {
    animal.SleepState(playAnimate);
}
bool SleepSpot::AnimalAllows(Animal& animal) {
    return animal.AllowSleep();
}
engine::Vector3 SleepSpot::AnimalPoseSize(Animal& animal) {
    return animal.GetSize(AnimalState::Sleep, false);
}
void SleepSpot::SetParentOf(Human& human, bool set) {
    human.SetParent(set ? this : static_cast<SleepSpot*>(nullptr));
}
void SleepSpot::SetParentOf(Animal& animal, bool set) {
    animal.SetParent(set ? this : static_cast<SleepSpot*>(nullptr));
}
void SleepSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    VisitSeat(*this, v, true);
    engine::Visit(v, "sleepSpotId", sleepSpotId);
}

// The base declares the human methods pure, so they need a body here; a spot for animals only has
// no human pose to enter.
void ClingSpot::EnterPose(Human&, bool) {}
void ClingSpot::EnterPose(Animal& animal, bool playAnimate) {
    animal.ClingState(playAnimate);
}
bool ClingSpot::AnimalAllows(Animal& animal) {
    return animal.AllowCling();
}
engine::Vector3 ClingSpot::AnimalPoseSize(Animal& animal) {
    return animal.GetSize(AnimalState::Cling, false);
}
void ClingSpot::SetParentOf(Human&, bool) {}
void ClingSpot::SetParentOf(Animal& animal, bool set) {
    animal.SetParent(set ? this : static_cast<ClingSpot*>(nullptr));
}
void ClingSpot::VisitFields(engine::FieldVisitor& v) {
    HoldingSpot::VisitFields(v);
    VisitSeat(*this, v, false);
    engine::Visit(v, "hideMind", hideMind);
    engine::Visit(v, "clingSpotId", clingSpotId);
}

}  // namespace game
