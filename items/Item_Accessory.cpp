/*
 * Hangs an accessory on a human, an animal or the costume stand and swaps its look while it is
 * worn. SetParent drops the former links and stores the wearer with its point; EnterWornState puts
 * the item into Custom and notes the kind of wearer in wearState, from which WornLook picks the
 * settings that the GetCustom methods read. ReleaseParent hands the removal to the wearer, and
 * RecordParents and ReattachParents carry the link through a world record. A costume takes a
 * shorter path: putting it on removes the item.
 */
#include "items/Item_Accessory.h"

#include <algorithm>
#include <string>

#include "characters/human/Human.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/MannequinService.h"

// A new wear point in these name lists also needs a case in ReleaseParent and a slot in the
// ReattachParents tables, which are written out by hand.
GAME_ENUM_DEFINE_ENTRIES(HumanWearPoint, GAME_HUMAN_WEAR_POINT_NAMES)
GAME_ENUM_DEFINE_ENTRIES(MannequinWearPoint, GAME_MANNEQUIN_WEAR_POINT_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AccessoryWearState, GAME_ACCESSORY_WEAR_STATE_NAMES)

namespace game {

// Not virtual: the two derived settings hide it and call it by name, or the shared look would be
// missing from their fields.
void Item_Accessory::WearLook::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "wearingImage", wearingImage);
    engine::Visit(v, "wearingOffset", wearingOffset);
    engine::Visit(v, "wearingRotation", wearingRotation);
    engine::Visit(v, "wearingScale", wearingScale);
    engine::Visit(v, "wearingActivateObject", wearingActivateObject);
    engine::Visit(v, "sortingOrderOffset", sortingOrderOffset);
}

void Item_Accessory::HumanWearSettings::VisitFields(engine::FieldVisitor& v) {
    WearLook::VisitFields(v);
    engine::Visit(v, "hideTopFront", hideTopFront);
    engine::Visit(v, "hideTopMidFront", hideTopMidFront);
    engine::Visit(v, "hideTopMidBack", hideTopMidBack);
    engine::Visit(v, "hideTopBack", hideTopBack);
}

void Item_Accessory::AnimalWearSettings::VisitFields(engine::FieldVisitor& v) {
    WearLook::VisitFields(v);
    engine::Visit(v, "allowAnimalMode", allowAnimalMode);
    engine::Visit(v, "customAllowAnimalTypes", customAllowAnimalTypes);
    engine::Visit(v, "customAllowAnimals", customAllowAnimals);
}

void Item_Accessory::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "allowHuman", allowHuman);
    engine::Visit(v, "allowAnimal", allowAnimal);
    engine::Visit(v, "humanWearSettings", humanWearSettings);
    engine::Visit(v, "animalWearSettings", animalWearSettings);
}

void Item_Accessory::OnItemInit() {
    // The bounds are the first and last family, so 0 and 5 pass while -1 and 6 are logged. A
    // family added after Bow needs the upper bound and the message moved.
    if (Family() < static_cast<int>(AccessoryFamily::Helmet) ||
        Family() > static_cast<int>(AccessoryFamily::Bow))
        engine::Log::Warning("Item_Accessory : \"" + GetSceneObject().GetName() + "\" data.subtypeId " +
                             std::to_string(Family()) +
                             " names no accessory family (0 helmet to 5 bow); no wear point takes it");
}

// ---- wearers ----

Human* Item_Accessory::HumanWearParent() const {
    return humanWearParent.Get();
}
MannequinService* Item_Accessory::MannequinWearParent() const {
    return mannequinWearParent.Get();
}

// ClearParents goes first, since it would wipe the new wearer if it ran later; ParentChanged goes
// last so that it finds wearer and point in place. The old wearer's remover is not called here,
// only in ReleaseParent.
void Item_Accessory::SetParent(Human* human, HumanWearPoint point) {
    ClearParents();
    humanWearParent = human;
    humanWearParentPoint = point;
    ParentChanged();
}
void Item_Accessory::SetParent(Animal* animal, AnimalWearPoint point) {
    ClearParents();
    animalWearParent = animal;
    animalWearParentPoint = point;
    ParentChanged();
}
void Item_Accessory::SetParent(MannequinService* mannequin, MannequinWearPoint point) {
    ClearParents();
    mannequinWearParent = mannequin;
    mannequinWearParentPoint = point;
    ParentChanged();
}

void Item_Accessory::ClearParents() {
    Item::ClearParents();
    humanWearParent = nullptr;
    humanWearParentPoint = HumanWearPoint::None;
    animalWearParent = nullptr;
    animalWearParentPoint = AnimalWearPoint::None;
    mannequinWearParent = nullptr;
    mannequinWearParentPoint = MannequinWearPoint::None;
}

bool Item_Accessory::IsHasParent() {
    return Item::IsHasParent() || humanWearParent || animalWearParent || mannequinWearParent;
}

// Detaching goes through the wearer's own remover for the stored point; this method does not reset
// the links itself.
void Item_Accessory::ReleaseParent() {
    Item::ReleaseParent();
    if (Human* h = humanWearParent.Get()) {
        switch (humanWearParentPoint) {
            case HumanWearPoint::Head:
                h->RemoveAccessoryFromHead(true);
                break;
            case HumanWearPoint::Eye:
                h->RemoveAccessoryFromEye(true);
                break;
            case HumanWearPoint::LeftEar:
                h->RemoveAccessoryFromLeftEar(true);
                break;
            case HumanWearPoint::RightEar:
                h->RemoveAccessoryFromRightEar(true);
                break;
            case HumanWearPoint::Back:
                h->RemoveAccessoryFromBack(true);
                break;
            default:
                break;
        }
    }
    if (Animal* a = animalWearParent.Get()) {
        switch (animalWearParentPoint) {
            case AnimalWearPoint::Head:
                a->RemoveAccessoryFromHead(true);
                break;
            case AnimalWearPoint::Eye:
                a->RemoveAccessoryFromEye(true);
                break;
            case AnimalWearPoint::Body:
                a->RemoveAccessoryFromBody(true);
                break;
            default:
                break;
        }
    }
    if (MannequinService* m = mannequinWearParent.Get()) {
        switch (mannequinWearParentPoint) {
            case MannequinWearPoint::Head:
                m->RemoveAccessoryFromHead(true);
                break;
            case MannequinWearPoint::Eye:
                m->RemoveAccessoryFromEye(true);
                break;
            case MannequinWearPoint::LeftEar:
                m->RemoveAccessoryFromLeftEar(true);
                break;
            case MannequinWearPoint::RightEar:
                m->RemoveAccessoryFromRightEar(true);
                break;
            case MannequinWearPoint::Back:
                m->RemoveAccessoryFromBack(true);
                break;
            default:
                break;
        }
    }
}

void Item_Accessory::RecordParents(World::WorldCacheData::ItemCacheData& record) {
    Item::RecordParents(record);
    // An item whose identity is of another type records just what the base does.
    if (data.typeId != static_cast<int>(ItemType::Accessory)) return;
    record.humanWearParent = humanWearParent;
    record.humanWearParentPoint = humanWearParentPoint;
    record.animalWearParent = animalWearParent;
    record.animalWearParentPoint = animalWearParentPoint;
    record.mannequinWearParent = mannequinWearParent;
    record.mannequinWearParentPoint = mannequinWearParentPoint;
}

void Item_Accessory::ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) {
    // The wear point picks the slot, so each table must keep the order of its enum: None is the
    // null slot 0, Head slot 1, and LeftEar, fourth in the human name list, finds
    // AddAccessoryToLeftEar in slot 3. A point inserted in the list but not here would send
    // accessories to the wrong place.
    static constexpr void (Human::*kHumanPoints[])(Item_Accessory*, bool) = {nullptr,
                                                                             &Human::AddAccessoryToHead,
                                                                             &Human::AddAccessoryToEye,
                                                                             &Human::AddAccessoryToLeftEar,
                                                                             &Human::AddAccessoryToRightEar,
                                                                             &Human::AddAccessoryToBack};
    static constexpr void (Animal::*kAnimalPoints[])(Item*, bool) = {
        nullptr, &Animal::AddAccessoryToHead, &Animal::AddAccessoryToEye, &Animal::AddAccessoryToBody};
    static constexpr void (MannequinService::*kStandPoints[])(Item_Accessory*, bool) = {
        nullptr,
        &MannequinService::AddAccessoryToHead,
        &MannequinService::AddAccessoryToEye,
        &MannequinService::AddAccessoryToLeftEar,
        &MannequinService::AddAccessoryToRightEar,
        &MannequinService::AddAccessoryToBack};
    Item::ReattachParents(record, area);
    area.ReturnTo(record.humanWearParent, record.humanWearParentPoint, kHumanPoints, this);
    area.ReturnTo(record.animalWearParent, record.animalWearParentPoint, kAnimalPoints, this);
    area.ReturnTo(record.mannequinWearParent, record.mannequinWearParentPoint, kStandPoints, this);
}

// Judges by the mode and the two lists; the allowAnimal switch is not consulted here.
bool Item_Accessory::VerifyAllowAnimalWear(Animal* animal) {
    if (!animal) return false;
    const auto& s = animalWearSettings;
    const AnimalData kind = animal->data.GetAnimalData();
    const bool typeListed = std::any_of(s.customAllowAnimalTypes.begin(), s.customAllowAnimalTypes.end(),
                                        [&](AnimalType t) { return static_cast<int>(t) == kind.typeId; });
    // An empty list matches nothing: CustomType and CustomAnimal then refuse every animal, while
    // Exclude with both lists empty admits every one.
    const bool kindListed = std::any_of(s.customAllowAnimals.begin(), s.customAllowAnimals.end(),
                                        [&](const AnimalData& d) { return SameKind(d, kind); });
    switch (s.allowAnimalMode) {
        case AllowAnimalMode::All:
            return true;
        case AllowAnimalMode::CustomType:
            return typeListed;
        case AllowAnimalMode::CustomAnimal:
            return kindListed;
        // A match in either list refuses: with type 3 as the sole entry, an animal of typeId 3 is
        // turned away and one of typeId 4 may wear it.
        case AllowAnimalMode::Exclude:
            return !typeListed && !kindListed;
    }
    return false;
}

// ---- states ----

void Item_Accessory::EnterWornState(WearState state, bool animate) {
    // Both state fields must be set before ApplyStateVisuals, because the GetCustom methods choose
    // their look by wearState. Passing straight from one wearer to another leaves Custom in
    // previousState too. The hook and the event come last, when the new look has been applied.
    previousState = currentState;
    currentState = ItemState::Custom;
    wearState = state;
    DisableSelfAction();
    DisableInteraction();
    ApplyStateVisuals(animate);
    OnItemStateChange(animate);
    itemEvents.OnStateChange.Raise(*this, animate);
}
void Item_Accessory::HumanWearState(bool animate) {
    EnterWornState(WearState::Human, animate);
}
void Item_Accessory::AnimalWearState(bool animate) {
    EnterWornState(WearState::Animal, animate);
}
void Item_Accessory::MannequinWearState(bool animate) {
    EnterWornState(WearState::Mannequin, animate);
}

// Writes one override per row of the item's state list. The base enters its state first, so code
// running inside that call still sees the old wearState; without the reset WornLook would go on
// giving the former wearer's look.
#define GAME_ACCESSORY_STATE_DEFINITION(Row, row, S) \
    void Item_Accessory::S##State(bool animate) {    \
        Item::S##State(animate);                     \
        wearState = WearState::Idle;                 \
    }
GAME_ITEM_STATE_ROWS(GAME_ACCESSORY_STATE_DEFINITION)
#undef GAME_ACCESSORY_STATE_DEFINITION

// ---- the worn look ----

// The wearing look of the current wearer: the animal's settings on an animal, the human ones on
// a human or the stand; none while nobody wears it.
const Item_Accessory::WearLook* Item_Accessory::WornLook() const {
    // The pointer leads into the item's own settings. It is null in Idle, so each caller needs a
    // neutral answer, such as scale 1 or the image name "blank".
    switch (wearState) {
        case WearState::Human:
        case WearState::Mannequin:
            return &humanWearSettings;
        case WearState::Animal:
            return &animalWearSettings;
        default:
            return nullptr;
    }
}

std::string Item_Accessory::GetCustomImage() {
    const WearLook* w = WornLook();
    return w ? w->wearingImage.Name() : std::string("blank");
}
engine::Vector2 Item_Accessory::GetCustomOffset() {
    const WearLook* w = WornLook();
    return w ? w->wearingOffset : engine::Vector2{};
}
// The wearing angle is returned as set, whether or not the flip is to be ignored.
float Item_Accessory::GetCustomRotation(bool /*ignoreFlip*/) {
    const WearLook* w = WornLook();
    return w ? w->wearingRotation : 0.0f;
}
float Item_Accessory::GetCustomScale() {
    const WearLook* w = WornLook();
    return w ? w->wearingScale : 1.0f;
}
std::vector<engine::Ref<engine::SceneObject>> Item_Accessory::GetCustomActivateObjects() {
    const WearLook* w = WornLook();
    return w ? w->wearingActivateObject : std::vector<engine::Ref<engine::SceneObject>>{};
}
// A pressed accessory keeps its worn picture, so it does not change its look on the wearer before
// it is taken off.
std::string Item_Accessory::GetTouchingImage() {
    return currentState == ItemState::Custom ? GetCustomImage() : Item::GetTouchingImage();
}
std::vector<engine::Ref<engine::SceneObject>> Item_Accessory::GetTouchingActivateObjects() {
    return currentState == ItemState::Custom ? GetCustomActivateObjects()
                                             : Item::GetTouchingActivateObjects();
}

void Item_Accessory::ApplyImage() {
    // The second test lets a worn accessory take its wearing image even when HasStateImage says
    // no.
    if (HasStateImage() || currentState == ItemState::Custom) SetImage(GetDisplayImage());
}

void Item_Accessory::DeactivateAllStateObjects() {
    // Both wearing lists go off whatever wearState says, because it may already name the next
    // wearer: on the way from a human to an animal it is Animal before the visuals are applied,
    // and WornLook alone would miss the human's objects.
    Item::DeactivateAllStateObjects();
    SetActivateObject(humanWearSettings.wearingActivateObject, false);
    SetActivateObject(animalWearSettings.wearingActivateObject, false);
}

// ---- costumes ----

void Item_Human_Costume::UsedUp() {
    // The listeners are cleared before Remove, or the removal could still reach them.
    itemEvents.ClearOnRecycle();
    Remove();
}
// The wearer is not used: on the item's side, a human and the stand are served alike.
void Item_Human_Costume::PutOn(Human* /*human*/) {
    UsedUp();
}
void Item_Human_Costume::PutOn(MannequinService* /*mannequin*/) {
    UsedUp();
}

}  // namespace game
