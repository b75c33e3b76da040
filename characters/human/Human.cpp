// The records and the lifecycle of Human: set-up, enabling and disabling, destruction, the
// one-shot effects and sounds, the parents, the drops of what it lets go, its size and extents.
#include "characters/human/Human.h"
#include "characters/CareFollow.h"
#include "characters/CharacterLook.h"
#include "characters/DetectorFollow.h"

#include <algorithm>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

GAME_ENUM_DEFINE_ENTRIES(HumanState, GAME_HUMAN_STATE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(HumanWantType, GAME_HUMAN_WANT_TYPE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(HumanStrength, GAME_HUMAN_STRENGTH_NAMES)

namespace game {

namespace {

using Kind = Human;

void FollowDetectors(Human& kind, bool follow) {
    // The list macro applies the given macro to each detector row. The expansion finds kind and
    // follow by name, so renaming a parameter breaks it.
    GAME_HUMAN_DETECTORS(GAME_FOLLOW_BODY_DETECTOR)
}

void SetDetectorsOn(Human& kind, bool on) {
    GAME_HUMAN_DETECTORS(GAME_SWITCH_BODY_DETECTOR)
}

// Bad content: a template without a detector, an animator or the mind bubble still plays, but
// what it lacks never reacts; one line names what is missing.
void ReportMissingParts(const Human& human) {
    const std::string who = "Human : \"" + human.GetSceneObject().GetName() + "\" sets no ";
// Tests the detector before its collider, so a missing detector is reported and not dereferenced.
// The stringized field name makes each warning point to the exact slot.
#define GAME_CHECK(f, F)                                                          \
    if (!human.specialDetectors.f || !human.specialDetectors.f->detectorCollider) \
        engine::Log::Warning(who + "specialDetectors." #f                         \
                                   " with a detectorCollider; nothing "           \
                                   "brought to its " #f " is noticed");
    GAME_HUMAN_DETECTORS(GAME_CHECK)
#undef GAME_CHECK
    const std::pair<const char*, bool> parts[] = {{"anim", bool(human.anim)},
                                                  {"hairAnim", bool(human.hairAnim)},
                                                  {"faceAnim", bool(human.faceAnim)},
                                                  {"mindDialog", bool(human.mindDialog)},
                                                  {"mindIcon", bool(human.mindIcon)}};
    for (const auto& [part, present] : parts)
        if (!present) engine::Log::Warning(who + part + "; it shows nothing of it");
}

}  // namespace

// ---- records ----

void Human::HumanInfo::VisitFields(engine::FieldVisitor& v) {
    // The shared groups are visited between the human's own fields, which fixes the order in which
    // a visitor meets them.
    VisitName(v);
    engine::Visit(v, "humanCharacterId", humanCharacterId);
    engine::Visit(v, "ageGroup", ageGroup);
    VisitStrengths(v);
    VisitFoods(v);
    VisitEating(v);
    engine::Visit(v, "brushHairCooldown", brushHairCooldown);
    VisitCooldowns(v);
}

void Human::HumanWant::BrushHair::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "requireBrushTimes", requireBrushTimes);
    Reward::VisitFields(v);
}

void Human::HumanWant::RubSoap::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "requireRubTimes", requireRubTimes);
    Reward::VisitFields(v);
}

void Human::HumanWant::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "wantCooldown", wantCooldown);
    engine::Visit(v, "wantDuration", wantDuration);
    engine::Visit(v, "chances", chances);
    engine::Visit(v, "food", food);
    engine::Visit(v, "brushHair", brushHair);
    engine::Visit(v, "brushTeeth", brushTeeth);
    engine::Visit(v, "rubSoap", rubSoap);
    engine::Visit(v, "toilet", toilet);
    engine::Visit(v, "bed", bed);
    engine::Visit(v, "day", day);
    engine::Visit(v, "night", night);
}

void Human::HumanPoint::VisitFields(engine::FieldVisitor& v) {
    VisitHeadEye(v);
// The visited name is the member's own name, so renaming a point in the list also renames the
// field that a visitor looks for.
#define GAME_VISIT_POINT(f) engine::Visit(v, #f, f);
    GAME_HUMAN_OWN_POINTS(GAME_VISIT_POINT)
#undef GAME_VISIT_POINT
}

void Human::HumanPointSortingGroup::VisitFields(engine::FieldVisitor& v) {
    VisitHeadEye(v);
    engine::Visit(v, "leftEar", leftEar);
    engine::Visit(v, "rightEar", rightEar);
    engine::Visit(v, "back", back);
}

void Human::HumanDetector::VisitFields(engine::FieldVisitor& v) {
    VisitHeadEye(v);
// The rows of this list have two columns; the second, F, isn't needed for visiting but must be
// accepted.
#define GAME_VISIT_DETECTOR(f, F) engine::Visit(v, #f, f);
    GAME_HUMAN_OWN_DETECTORS(GAME_VISIT_DETECTOR)
#undef GAME_VISIT_DETECTOR
}

void Human::HumanAccessory::VisitFields(engine::FieldVisitor& v) {
    VisitStarterHeadEye(v);
    engine::Visit(v, "starterLeftEar", starterLeftEar);
    engine::Visit(v, "starterRightEar", starterRightEar);
    engine::Visit(v, "starterBack", starterBack);
}

void Human::HumanLoopEffect::VisitFields(engine::FieldVisitor& v) {
// Loop effects and loop sounds are built from the same rows, so a row added to
// GAME_HUMAN_LOOP_ROWS is visited in both.
#define GAME_VISIT_ROW(f) engine::Visit(v, #f, f);
    GAME_HUMAN_LOOP_ROWS(GAME_VISIT_ROW)
#undef GAME_VISIT_ROW
}

void Human::HumanLoopSound::VisitFields(engine::FieldVisitor& v) {
// The members here are assets, so the kind is passed along to mark them as audio clips.
#define GAME_VISIT_ROW(f) engine::VisitAsset(v, #f, f, engine::AssetKind::AudioClip);
    GAME_HUMAN_LOOP_ROWS(GAME_VISIT_ROW)
#undef GAME_VISIT_ROW
}

GAME_CHARACTER_SHOT_RECORD_VISITS(Human, HumanShotEffect, HumanShotSound, GAME_HUMAN_ACTION_EVENTS)

void Human::VisitFields(engine::FieldVisitor& v) {
    CharacterObject::VisitFields(v);
    engine::Visit(v, "hairAnim", hairAnim);
    engine::Visit(v, "faceAnim", faceAnim);
    engine::Visit(v, "mindIcon", mindIcon);
    engine::Visit(v, "mindPoint", mindPoint);
    engine::Visit(v, "mindUiItem", mindUiItem);
    engine::Visit(v, "mindDialog", mindDialog);
    engine::Visit(v, "data", data);
    engine::Visit(v, "wants", wants);
    engine::Visit(v, "points", points);
    engine::Visit(v, "pointSortingGroups", pointSortingGroups);
    engine::Visit(v, "specialDetectors", specialDetectors);
    engine::Visit(v, "styles", styles);
    engine::Visit(v, "costumes", costumes);
    engine::Visit(v, "accessories", accessories);
    engine::Visit(v, "carryAnimals", carryAnimals);
    engine::Visit(v, "carryItems", carryItems);
    engine::Visit(v, "loopEffects", loopEffects);
    engine::Visit(v, "loopSounds", loopSounds);
    engine::Visit(v, "shotEffects", shotEffects);
    engine::Visit(v, "shotSounds", shotSounds);
}

// ---- properties ----

WaterArea* Human::WaterAreaParent() const {
    return waterAreaParent.Get();
}

// ---- set-up ----

GAME_CHARACTER_STAGES(Human)

void Human::InitHuman() {
    // Makes repeated calls harmless. The flag is raised at the very end, so code run by the steps
    // below still sees the human as not initialised.
    if (isInitHuman) return;
    GetSceneObject().SetTag("Human");
    ReportMissingParts(*this);
    InitAnimators();
    ResetWants();
    // The chances are read by want, so their number is compared with the number of want types
    // once, at set-up.
    ReportWantChances(wants.chances, kHumanWantTypeCount);
    InitPointSortingOrders();
    InitStyle();
    InitCostume();
    InitStarterAccessories();
    InitStarterAnimals();
    InitStarterItems();
    // The idle state is entered after the style, costume and starters are set up, so it applies to
    // the finished human.
    IdleState(false);
    isInitHuman = true;
}

void Human::InitAnimators() {
    character_look::InitAnimator(anim.Get());
    character_look::InitAnimator(hairAnim.Get());
    character_look::InitAnimator(faceAnim.Get());
    // The animators are left switched off after set-up; nothing moves until EnableAnimators is
    // called.
    DisableAnimators();
}

void Human::EnableAnimators() {
    character_look::EnableAnimator(anim.Get(), true);
    character_look::EnableAnimator(hairAnim.Get(), true);
    character_look::EnableAnimator(faceAnim.Get(), true);
}

void Human::DisableAnimators() {
    character_look::EnableAnimator(anim.Get(), false);
    character_look::EnableAnimator(hairAnim.Get(), false);
    character_look::EnableAnimator(faceAnim.Get(), false);
}

// ---- enabling, disabling and destruction ----

void Human::SwitchEnabled(bool on) {
    // The common switch does the work shared by care characters. The handler and the lambda add
    // the human's part, with the renderer and the detectors following in the same direction as on.
    SwitchCareCharacter(*this, on, &Human::OnSwitchTimeCycle, [this, on] {
        FollowRenderer(on);
        FollowDetectors(*this, on);
    });
}

void Human::OnSwitchTimeCycle() {
    RefreshTimeCycle(true);
}

// Stops the base's timers first, then the human's own. A new timer of the human needs its stop in
// this list, or its call can still arrive after the others have been cancelled.
void Human::CancelTimers() {
    DraggableObject::CancelTimers();
    StopHideMind();
    StopWantSomethingTimer();
    StopWantTimeOutTimer();
    StopBurnedTimer();
    StopFrozenTimer();
    StopEatCooldown();
    StopBrushHairCooldown();
    StopBrushTeethCooldown();
    StopRubSoapCooldown();
    StopExcreteCooldown();
}

void Human::KillTweens() {
    // The shadow, rotation and scale tweens are the base's look tweens.
    CharacterObject::KillTweens();
}

void Human::EnableSpecialDetectors() {
    SetDetectorsOn(*this, true);
}

void Human::DisableSpecialDetectors() {
    SetDetectorsOn(*this, false);
}

GAME_CHARACTER_WORLD_STEPS(Human)

void Human::DelayedCall(float seconds, std::function<void(Human&)> step) {
    // The human may be destroyed before the time is up. The Ref is resolved only when the call
    // fires, and the step is dropped if it finds nobody.
    engine::Tweens::DelayedCall(seconds, [self = engine::Ref<Human>(this), step = std::move(step)] {
        if (Human* h = self.Get()) step(*h);
    }).SetId(DelayedCallTweenId());
}

// ---- one-shot effects and sounds ----

#define GAME_SHOT_OWNER Human
// The owner and config names aren't arguments of the getter macros, so both must be defined before
// the two lists are expanded. They are undefined afterwards so that they don't reach other code.
#define GAME_SHOT_CONFIG HumanConfig
GAME_HUMAN_ACTION_EVENTS(GAME_CHARACTER_ACTION_SHOT_GETTERS)
GAME_DRAG_SHOT_EVENTS(GAME_CHARACTER_TOUCH_SHOT_GETTERS)
#undef GAME_SHOT_CONFIG
#undef GAME_SHOT_OWNER

void Human::PlayShotEffectAt(engine::ParticleEffect* effect, const engine::Ref<engine::SceneObject>& point) {
    engine::SceneObject* p = point.Get();
    // A missing point isn't an error: the effect then plays at the human's axis. Otherwise it gets
    // the point's transform and that point's current world position.
    if (!p) {
        PlayShotEffect(effect, Axis());
        return;
    }
    PlayShotEffect(effect, &p->GetTransform(), p->GetTransform().GetPosition());
}

// ---- parents ----

void Human::SetParent(IdleSpot* spot) {
    // The type of the argument picks the slot. A bare nullptr would fit all four overloads and not
    // compile, so clearing one slot needs a typed pointer.
    SetParentTo(idleSpotParent, spot);
}
void Human::SetParent(SitSpot* spot) {
    SetParentTo(sitSpotParent, spot);
}
void Human::SetParent(SleepSpot* spot) {
    SetParentTo(sleepSpotParent, spot);
}
void Human::SetParent(WaterArea* area) {
    SetParentTo(waterAreaParent, area);
}

void Human::ClearParents() {
    // Clears just the human's side, and the holders aren't told. Use ReleaseParent when the spot
    // or water area must let go too.
    idleSpotParent = nullptr;
    sitSpotParent = nullptr;
    sleepSpotParent = nullptr;
    waterAreaParent = nullptr;
}

bool Human::IsHasParent() {
    // A Ref counts as true while it has its object, so one held slot is enough.
    return idleSpotParent || sitSpotParent || sleepSpotParent || waterAreaParent;
}

// Each holder lets the human go with its own remove (which also clears the human's record of it).
void Human::ReleaseParent() {
    // Removing the human from a holder can set off other code, even its destruction. After the
    // first call each slot is therefore read only if self still resolves; reading a member of a
    // destroyed human would be undefined behaviour.
    engine::Ref<Human> self(*this);
    // Idle spots and water areas are told which human to remove because they can hold several; sit
    // and sleep spots need no such argument.
    if (IdleSpot* s = idleSpotParent.Get()) s->RemoveChildHuman(this, true);
    if (SitSpot* s = self ? sitSpotParent.Get() : nullptr) s->RemoveChildHuman(true);
    if (SleepSpot* s = self ? sleepSpotParent.Get() : nullptr) s->RemoveChildHuman(true);
    if (WaterArea* s = self ? waterAreaParent.Get() : nullptr) s->RemoveChildHuman(this, true);
}

void Human::RecordParents(World::WorldCacheData::HumanCacheData& record) {
    // Copies the slots as they are now, so this must run before ReleaseParent or ClearParents;
    // afterwards there would be nothing left to record.
    record.idleSpotParent = idleSpotParent;
    record.sitSpotParent = sitSpotParent;
    record.sleepSpotParent = sleepSpotParent;
    record.waterAreaParent = waterAreaParent;
}

void Human::ReattachParents(const World::WorldCacheData::HumanCacheData& record, Area& area) {
    // Works from the record and not from the human's own slots, which may have been cleared since.
    // Each holder is paired with its own AddChildHuman, so the holder takes the human back by its
    // usual way in.
    area.ReturnTo(record.idleSpotParent, &IdleSpot::AddChildHuman, this);
    area.ReturnTo(record.sitSpotParent, &SitSpot::AddChildHuman, this);
    area.ReturnTo(record.sleepSpotParent, &SleepSpot::AddChildHuman, this);
    area.ReturnTo(record.waterAreaParent, &WaterArea::AddChildHuman, this);
}

// ---- drops ----


float Human::GetCarrierBaseY() {
    DraggableObject* carrier = GetDragObjectParent();
    // A carried human answers with the base of its carrier: held at height 5 by a carrier whose
    // base is at 2, it gives 2. With no carrier it gives its own base.
    return (carrier ? carrier : this)->GetBasePosition().y;
}

// ---- size and extents ----

engine::Vector3 Human::GetSize() {
    return objectSize * GetScale();
}

engine::Vector3 Human::GetSize(bool includeAccessories) {
    // Measures the human in the state it is in now; the overload below can also measure a state
    // that it hasn't entered.
    return GetSize(currentState, includeAccessories);
}

// Accessories can only widen the result, and the widest one counts, not the sum. A body 2 wide
// with a head piece of 3 and a back piece of 2.5 gives 3, and a scale of 0.5 then makes it 1.5.
// The height stays that of the body, and ear accessories aren't measured.
engine::Vector3 Human::GetSize(HumanState state, bool includeAccessories) {
    engine::Vector3 size = objectSize;
    if (includeAccessories) {
        // Worn accessories are measured in their Custom (worn) look.
        for (const engine::Ref<Item>* worn : {&accessories.head, &accessories.back})
            if (Item* a = worn->Get()) size.x = std::max(size.x, a->GetSize(ItemState::Custom, false).x);
    }
    // Uses the scale of the state asked for, not of the current one.
    return size * GetScale(state);
}

float Human::GetLeftExtents(bool /*ignoreFlip*/) {
    // Half the scaled width on either side, so a flip changes nothing and the parameter can be
    // ignored. A width of 2 at scale 1.5 reaches 1.5 to the left and 1.5 to the right. Worn
    // accessories aren't counted, unlike in GetSize with includeAccessories.
    return objectSize.x * 0.5f * GetScale();
}
float Human::GetRightExtents(bool /*ignoreFlip*/) {
    return objectSize.x * 0.5f * GetScale();
}
float Human::GetTopExtents(bool /*ignoreFlip*/) {
    // The same halving for the height, which treats the object's centre as the middle of the body.
    return objectSize.y * 0.5f * GetScale();
}
float Human::GetBottomExtents(bool /*ignoreFlip*/) {
    return objectSize.y * 0.5f * GetScale();
}

bool Human::IsMirrored() const {
    // Mirroring is a negative x scale on the human itself. Since the local scale is read, a flip
    // that comes from a parent transform doesn't count.
    return GetTransform().GetLocalScale().x < 0;
}

}  // namespace game
