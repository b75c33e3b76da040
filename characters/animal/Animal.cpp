// The records and the lifecycle of Animal: set-up, enabling and disabling, the staged removal and
// the return to the pool, the one-shot effects and sounds, and the parents.
#include "characters/animal/Animal.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "characters/CareFollow.h"
#include "characters/DetectorFollow.h"
#include "characters/RemovalEvents.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Detector.h"
#include "world/FixedObject.h"
#include "world/ShotEffects.h"
#include "world/World.h"

// The name lists come from the header, so a new name needs no edit here. Order matters: a want or
// produce trigger inserted in the middle shifts the index of the later ones in wants.chances or
// produces.events.
GAME_ENUM_DEFINE_ENTRIES(AnimalState, GAME_ANIMAL_STATE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AnimalWantType, GAME_ANIMAL_WANT_TYPE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AnimalStrength, GAME_ANIMAL_STRENGTH_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AnimalWearPoint, GAME_ANIMAL_WEAR_POINT_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AnimalProduceTrigger, GAME_ANIMAL_PRODUCE_TRIGGER_NAMES)

namespace game {

namespace {

// A body point without its detector cannot notice what is brought to it; the rest still works.
void ReportMissingDetectors(const Animal& animal) {
    const Animal::AnimalDetector& d = animal.specialDetectors;
    // A detector counts as present only together with its detectorCollider; a detector without one
    // is reported just like a missing detector.
    const std::pair<const char*, bool> points[] = {{"head", d.head && d.head->detectorCollider},
                                                   {"eye", d.eye && d.eye->detectorCollider},
                                                   {"mouth", d.mouth && d.mouth->detectorCollider},
                                                   {"body", d.body && d.body->detectorCollider}};
    for (const auto& [point, present] : points)
        if (!present)
            engine::Log::Warning("Animal : \"" + animal.GetSceneObject().GetName() +
                                 "\" sets no specialDetectors." + point +
                                 " with a detectorCollider; nothing brought to its " + point + " is noticed");
}

// The four body-point detectors in the order the animal follows and switches them.
#define GAME_ANIMAL_FOLLOWED_DETECTORS(X) X(head, Head) X(eye, Eye) X(body, Body) X(mouth, Mouth)

using Kind = Animal;

// The parameters are used only inside the expanded macro, which picks them up by name, so renaming
// them here breaks the expansion. The same goes for SetDetectorsOn.
void FollowDetectors(Animal& kind, bool follow) {
    GAME_ANIMAL_FOLLOWED_DETECTORS(GAME_FOLLOW_BODY_DETECTOR)
}

void SetDetectorsOn(Animal& kind, bool on) {
    GAME_ANIMAL_FOLLOWED_DETECTORS(GAME_SWITCH_BODY_DETECTOR)
}

// A missing sorting group counts as order 0, which lets InitPointSortingOrders run on a template
// that lacks some of the groups.
int OrderOf(const engine::Ref<engine::SortingGroup>& group) {
    const engine::SortingGroup* g = group.Get();
    return g ? g->GetSortingOrder() : 0;
}

}  // namespace

// ---- records ----

void Animal::AnimalInfo::VisitFields(engine::FieldVisitor& v) {
    // The field groups shared with other characters are visited in between the animal's own
    // fields, so the visiting order differs from the order of declaration.
    VisitName(v);
    engine::Visit(v, "animalCharacterId", animalCharacterId);
    VisitTypeIds(v);
    VisitStrengths(v);
    VisitFoods(v);
    engine::Visit(v, "sleepOnDayChance", sleepOnDayChance);
    engine::Visit(v, "sleepOnNightChance", sleepOnNightChance);
    VisitEating(v);
    engine::Visit(v, "brushCooldown", brushCooldown);
    VisitCooldowns(v);
    engine::Visit(v, "enhanceEffectScale", enhanceEffectScale);
}

void Animal::AnimalPoint::VisitFields(engine::FieldVisitor& v) {
    VisitHeadEye(v);
    engine::Visit(v, "mouth", mouth);
    engine::Visit(v, "body", body);
    engine::Visit(v, "ass", ass);
    engine::Visit(v, "produce", produce);
}

// defaultBodySortingOrder is left out on purpose of the visit: it is no template setting but is
// read from the group by InitPointSortingOrders.
void Animal::AnimalPointSortingGroup::VisitFields(engine::FieldVisitor& v) {
    VisitHeadEye(v);
    engine::Visit(v, "body", body);
}

void Animal::AnimalDetector::VisitFields(engine::FieldVisitor& v) {
    VisitHeadEye(v);
    engine::Visit(v, "mouth", mouth);
    engine::Visit(v, "body", body);
}

void Animal::AnimalAccessory::VisitFields(engine::FieldVisitor& v) {
    VisitStarterHeadEye(v);
    // Only the starter is visited for the body point; the accessory worn there now is run-time
    // state.
    engine::Visit(v, "starterBody", starterBody);
}

void Animal::AnimalControlSpot::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "sitSpot", sitSpot);
    engine::Visit(v, "clingSpot", clingSpot);
}

// The event list that declares the two records in the header drives their visits too, so a new
// action event is visited without an edit here.
GAME_CHARACTER_SHOT_RECORD_VISITS(Animal, AnimalShotEffect, AnimalShotSound, GAME_ANIMAL_ACTION_EVENTS)

void Animal::VisitFields(engine::FieldVisitor& v) {
    CharacterObject::VisitFields(v);
    engine::Visit(v, "faceAnim", faceAnim);
    engine::Visit(v, "mindIcon", mindIcon);
    engine::Visit(v, "mindPoint", mindPoint);
    engine::Visit(v, "mindUiItem", mindUiItem);
    engine::Visit(v, "mindDialog", mindDialog);
    engine::Visit(v, "data", data);
    engine::Visit(v, "wants", wants);
    engine::Visit(v, "produces", produces);
    engine::Visit(v, "points", points);
    engine::Visit(v, "pointSortingGroups", pointSortingGroups);
    engine::Visit(v, "specialDetectors", specialDetectors);
    engine::Visit(v, "accessories", accessories);
    // The presentation tables (images, offsets, rotations and so on) have no lines of their own
    // here; this call receives the whole animal to reach them.
    VisitStateTables(v, *this);
    engine::Visit(v, "shotEffects", shotEffects);
    engine::Visit(v, "shotSounds", shotSounds);
    engine::Visit(v, "controlSpots", controlSpots);
    engine::Visit(v, "allowCollect", allowCollect);
    engine::Visit(v, "allowSit", allowSit);
    engine::Visit(v, "allowSleep", allowSleep);
    engine::Visit(v, "allowSwim", allowSwim);
    engine::Visit(v, "allowCling", allowCling);
    engine::Visit(v, "allowHold", allowHold);
}

// ---- properties ----

WaterArea* Animal::WaterAreaParent() const {
    return waterAreaParent.Get();
}
ClingSpot* Animal::ClingSpotParent() const {
    return clingSpotParent.Get();
}
Human* Animal::HumanHoldParent() const {
    return humanHoldParent.Get();
}

// ---- set-up ----

Animal::Animal() = default;

GAME_CHARACTER_STAGES(Animal)

void Animal::InitAnimal() {
    // A repeated call does nothing. The flag is set only after the last step, so whatever the
    // steps call still finds IsInitAnimal false.
    if (isInitAnimal) return;
    GetSceneObject().SetTag("Animal");
    ReportMissingDetectors(*this);
    InitAnimators();
    InitEvolution();
    ResetWants();
    // The weights are indexed by want value, one for each of the ten wants. The default list sums
    // to 100, with Food (value 1) at 25 and Toilet (value 6) at 0.
    ReportWantChances(wants.chances, kAnimalWantTypeCount);
    ReportTypeId(data.typeId, kAnimalTypeCount, "AnimalType");
    // The orders are read before the starter accessories go on, so that the defaults kept are the
    // template's and not those of a dressed animal.
    InitPointSortingOrders();
    InitStarterAccessories();
    IdleState(false);
    isInitAnimal = true;
}

void Animal::InitAnimators() {
    character_look::InitAnimator(anim.Get());
    character_look::InitAnimator(faceAnim.Get());
    DisableAnimators();
}

void Animal::EnableAnimators() {
    character_look::EnableAnimator(anim.Get(), true);
    character_look::EnableAnimator(faceAnim.Get(), true);
}

void Animal::DisableAnimators() {
    character_look::EnableAnimator(anim.Get(), false);
    character_look::EnableAnimator(faceAnim.Get(), false);
}

void Animal::InitPointSortingOrders() {
    pointSortingGroups.defaultHeadSortingOrder = OrderOf(pointSortingGroups.head);
    pointSortingGroups.defaultEyeSortingOrder = OrderOf(pointSortingGroups.eye);
    pointSortingGroups.defaultBodySortingOrder = OrderOf(pointSortingGroups.body);
}

// ---- enabling and disabling ----

void Animal::SwitchEnabled(bool on) {
    // What the animal adds to the shared switch goes in as a step with the same `on`, so that
    // enabling and disabling take one path and stay symmetrical.
    SwitchCareCharacter(*this, on, &Animal::OnSwitchTimeCycleEvent, [this, on] {
        FollowRenderer(on);
        FollowDetectors(*this, on);
    });
}

// Bound to the event and therefore not virtual; a subclass changes the reaction by overriding
// RefreshTimeCycle.
void Animal::OnSwitchTimeCycleEvent() {
    RefreshTimeCycle(true);
}

void Animal::EnableSpecialDetectors() {
    SetDetectorsOn(*this, true);
}

void Animal::DisableSpecialDetectors() {
    SetDetectorsOn(*this, false);
}

// Covers the want, mind, status, care and production timers declared by Animal. A new timer needs
// its stop here as well, or it can fire on an animal that is being removed or already lies in the
// pool.
void Animal::CancelTimers() {
    DraggableObject::CancelTimers();
    StopHideMind();
    StopWantSomethingTimer();
    StopWantTimeOutTimer();
    StopWantExcreteTimeOutTimer();
    StopBurnedTimer();
    StopFrozenTimer();
    StopEatCooldown();
    StopBrushCooldown();
    StopBrushTeethCooldown();
    StopRubSoapCooldown();
    StopExcreteCooldown();
    StopProduceCooldown();
}

// ---- removal ----

void Animal::Remove() {
    RemoveInStages();
}

// Lifts the two forced holds, on evolution and on the mind bubble. OnTakenFromPool lifts the
// evolution hold once more, in case it was set again in between.
void Animal::BeforeRemovalStop() {
    DisableForceStopEvoluton();
    DisableForceHideMind();
}

void Animal::AfterRemovalStop() {
    ResetActions();
    ResetAnimator();
}

// The subclass hook runs before the event is raised, so listeners meet the animal with the
// subclass's own clean-up already done.
GAME_CHARACTER_REMOVAL_EVENTS(Animal, animalEvents)

void Animal::ResetForReuse() {
    CharacterObject::ResetForReuse();
    // The flags are written directly instead of through SetBurnedStatus and its siblings, so none
    // of the setters' own steps run on an animal bound for reuse.
    isBurnedStatus = false;
    isFrozenStatus = false;
    isPoisonedStatus = false;
    isSickStatus = false;
    // RemoveEnhanceEffect works on the same map, and erasing an entry while looping over it would
    // invalidate the iterator. The keys are therefore copied first; the clear afterwards drops
    // whatever an override left behind.
    std::vector<std::string> keys;
    for (const auto& [key, effect] : enhanceEffects) keys.push_back(key);
    for (const std::string& key : keys) RemoveEnhanceEffect(key);
    enhanceEffects.clear();
    ResetActions();
    isEvolving = false;
    eatTimes = 0;
    ResetWants();
}

void Animal::OnTakenFromPool() {
    DisableForceStopEvoluton();
    isEvolving = false;
    // ResetForReuse names neither the evolution line and stage nor the remaining experience; this
    // call starts them afresh for the new use.
    InitEvolution();
}

GAME_CHARACTER_WORLD_STEPS(Animal)

void Animal::ResetActions() {
    ClearCareActions();
    // isBrushing is declared by Animal itself, so it needs its own line beside the shared care
    // actions.
    isBrushing = false;
}

// A plain flag and no counter: after two calls a single DisableForceStopEvoluton lifts the hold.
void Animal::EnableForceStopEvoluton() {
    isForceStopEvolution = true;
}

void Animal::DisableForceStopEvoluton() {
    isForceStopEvolution = false;
}

// ---- one-shot effects and sounds ----

#define GAME_SHOT_OWNER Animal
#define GAME_SHOT_CONFIG AnimalConfig
// The getter macros read GAME_SHOT_OWNER and GAME_SHOT_CONFIG while they expand, so both names
// must stay defined until the two lists are through; they are undefined afterwards to keep them
// out of later code.
GAME_ANIMAL_ACTION_EVENTS(GAME_CHARACTER_ACTION_SHOT_GETTERS)
GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_GETTERS)
#undef GAME_SHOT_CONFIG
#undef GAME_SHOT_OWNER

// ---- parents ----

void Animal::SetParent(IdleSpot* spot) {
    SetParentTo(idleSpotParent, spot);
}
void Animal::SetParent(SitSpot* spot) {
    SetParentTo(sitSpotParent, spot);
}
void Animal::SetParent(SleepSpot* spot) {
    SetParentTo(sleepSpotParent, spot);
}
void Animal::SetParent(WaterArea* area) {
    SetParentTo(waterAreaParent, area);
}
void Animal::SetParent(ClingSpot* spot) {
    SetParentTo(clingSpotParent, spot);
}
// The hand is stored along with the human, because ReleaseParent and ReattachParents must know
// which hand to address.
void Animal::SetParent(Human* human, HumanHoldPoint point) {
    SetParentTo(humanHoldParent, human, humanHoldParentPoint, point);
}

// Forgets the holders without telling them; ReleaseParent is the one that asks a holder to let the
// animal go.
void Animal::ClearParents() {
    idleSpotParent = nullptr;
    sitSpotParent = nullptr;
    sleepSpotParent = nullptr;
    waterAreaParent = nullptr;
    clingSpotParent = nullptr;
    humanHoldParent = nullptr;
    humanHoldParentPoint = HumanHoldPoint::None;
}

bool Animal::IsHasParent() {
    return idleSpotParent || sitSpotParent || sleepSpotParent || waterAreaParent || clingSpotParent ||
           humanHoldParent;
}

// Each reference is read only when its turn comes, so one that an earlier removal has emptied is
// skipped. Idle spots and water areas are told which animal leaves; sit, sleep and cling spots
// take no such argument. No parent field is cleared here directly.
void Animal::ReleaseParent() {
    if (IdleSpot* s = idleSpotParent.Get()) s->RemoveChildAnimal(this, true);
    if (SitSpot* s = sitSpotParent.Get()) s->RemoveChildAnimal(true);
    if (SleepSpot* s = sleepSpotParent.Get()) s->RemoveChildAnimal(true);
    if (WaterArea* w = waterAreaParent.Get()) w->RemoveChildAnimal(this, true);
    if (ClingSpot* s = clingSpotParent.Get()) s->RemoveChildAnimal(true);
    if (Human* h = humanHoldParent.Get()) {
        // With a hold point of None neither hand is asked, even though a human is recorded.
        if (humanHoldParentPoint == HumanHoldPoint::RightHand) h->RemoveAnimalFromRightHand(true);
        if (humanHoldParentPoint == HumanHoldPoint::LeftHand) h->RemoveAnimalFromLeftHand(true);
    }
}

// Only copies: the animal stays attached. Every holder that IsHasParent tests must be recorded
// here and returned in ReattachParents, or the animal loses it when its area is shown again.
void Animal::RecordParents(World::WorldCacheData::AnimalCacheData& record) {
    record.idleSpotParent = idleSpotParent;
    record.clingSpotParent = clingSpotParent;
    record.sitSpotParent = sitSpotParent;
    record.sleepSpotParent = sleepSpotParent;
    record.waterAreaParent = waterAreaParent;
    record.humanHoldParent = humanHoldParent;
    record.humanHoldParentPoint = humanHoldParentPoint;
}

void Animal::ReattachParents(const World::WorldCacheData::AnimalCacheData& record, Area& area) {
    // Looked up by hold point, so the order must follow the values of HumanHoldPoint: no hand,
    // left, right. A record with RightHand leads to AddAnimalToRightHand.
    static constexpr void (Human::*kHands[])(Animal*, bool) = {nullptr, &Human::AddAnimalToLeftHand,
                                                               &Human::AddAnimalToRightHand};
    // Works from the record and not from the animal's own fields, so the holders can be found
    // again even after ClearParents.
    area.ReturnTo(record.idleSpotParent, &IdleSpot::AddChildAnimal, this);
    area.ReturnTo(record.clingSpotParent, &ClingSpot::AddChildAnimal, this);
    area.ReturnTo(record.sitSpotParent, &SitSpot::AddChildAnimal, this);
    area.ReturnTo(record.sleepSpotParent, &SleepSpot::AddChildAnimal, this);
    area.ReturnTo(record.waterAreaParent, &WaterArea::AddChildAnimal, this);
    area.ReturnTo(record.humanHoldParent, record.humanHoldParentPoint, kHands, this);
}

// ---- dropping released children ----


}  // namespace game
