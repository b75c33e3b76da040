/*
 * Turns the events of a water area or a seat into ripples, splashes and dips. A bather's taking
 * subscribes a handler to its touch start, the end of its placing works out where the surface
 * meets it and reacts there, and its release drops both ripple and subscription. A press in
 * between takes the lasting ripple away and splashes. Setup has to run before the events arrive,
 * because the handlers reach their furniture, water and effects only through what it stored.
 */
#include "fixed-objects/WaterReaction.h"

#include <algorithm>
#include <memory>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "spots/SitSpot.h"
#include "spots/WaterArea.h"
#include "world/FixedObject.h"

namespace game {

namespace {

// One name for the three kinds of bather's events, so that Follow and LetGo can be written once as
// templates.
Human::HumanEvent& EventsOf(Human& h) {
    return h.humanEvents;
}
Animal::AnimalEvent& EventsOf(Animal& a) {
    return a.animalEvents;
}
Item::ItemEvent& EventsOf(Item& i) {
    return i.itemEvents;
}

}  // namespace

// ---- ripples ----

void Ripples::Setup(FixedObject& owner, const RippleEffects& look) {
    furniture = &owner;
    effects = look;
}

template <class T>
void Ripples::AddRipple(T& bather, engine::Vector3 at) {
    if (engine::ParticleEffect* lasting = effects.lasting.Get()) bather.AddEnhanceEffect(kRippleKey, lasting, at);
}

template <class T>
void Ripples::RemoveRipple(T& bather) {
    // Runs also for a bather without a ripple: at release after a press has already removed it, or
    // when the reaction added none.
    bather.RemoveEnhanceEffect(kRippleKey);
}

void Ripples::Splash(engine::Vector3 at) {
    // The furniture plays the effect, not the bather, so the one-shot ripple doesn't depend on the
    // bather staying. Once the furniture is gone neither ripple nor sound is played.
    if (FixedObject* owner = furniture.Get()) owner->PlayShotEffect(effects.shot.Get(), at);
    SplashSound();
}

void Ripples::SplashSound() {
    if (FixedObject* owner = furniture.Get()) owner->PlayShotSound(effects.sound);
}

template <class Self, class T>
void Ripples::Follow(Self* self, T& bather, void (Self::*handler)(T&)) {
    EventsOf(bather).OnTouchStart.Add(self, handler);
}

template <class Self, class T>
void Ripples::LetGo(Self* self, T& bather, void (Self::*handler)(T&)) {
    RemoveRipple(bather);
    // Remove needs the same listener and handler that Follow was given, so each pair of add and
    // remove handlers below must name the same touch handler.
    EventsOf(bather).OnTouchStart.Remove(self, handler);
}

// ---- the water reaction ----

void WaterReaction::Setup(FixedObject& owner, WaterArea& water, const RippleEffects& look) {
    Ripples::Setup(owner, look);
    area = &water;
}

// Without an area the depth is 0, and without a water space the scale counts as 1. A row height of
// 100 under a world scale of 0.5 gives 50.
float WaterReaction::Deep() const {
    const WaterArea* water = area.Get();
    if (!water) return 0;
    const engine::BoxCollider2D* space = water->waterSpace.Get();
    const float scale = space ? space->GetTransform().GetLossyScale().y : 1;
    return water->Deep() * scale;
}

float WaterReaction::RippleHeight(float y, float b, float deep, bool sunk, float height) {
    // The lowest point is y - b and the surface lies `deep` above it. With y 100, b 30 and deep 50
    // the surface is at 120, so the ripple stays at the pivot, 100; with b 80 the surface is at 70
    // and the ripple lies there. A sunk item 40 high, with b 30, gets 100 - 30 + 40 = 110, just
    // under the surface at 120.
    const float waterLine = y - b + deep;
    if (!sunk) return b < deep ? y : waterLine;
    return height > deep ? waterLine : y - b + height;
}

// A human dips by a fixed depth, while animals and items dip by a quarter of their bottom extent,
// 20 for an extent of 80. Humans and animals are never read as sunk, so their height of 0 is not
// used.
WaterReaction::Reading WaterReaction::Read(Human& human) {
    const float b = human.GetBottomExtents(false);
    return {human.GetCenterPosition(), human.GetTransform().GetPosition().y, b, false, 0, kHumanDip};
}

WaterReaction::Reading WaterReaction::Read(Animal& animal) {
    const float b = animal.GetBottomExtents(false);
    return {animal.GetAxisPosition(), animal.GetTransform().GetPosition().y, b, false, 0, 0.25f * b};
}

WaterReaction::Reading WaterReaction::Read(Item& item) {
    const float b = item.GetBottomExtents(false);
    // Every state other than Float counts as sunk, which rules out the dip and makes the item's
    // height matter.
    return {item.GetAxisPosition(), item.GetTransform().GetPosition().y, b, item.CurrentState() != ItemState::Float,
            item.GetSize(true).y, 0.25f * b};
}

engine::Vector3 WaterReaction::RipplePoint(const Reading& r) const {
    return {r.centre.x, RippleHeight(r.y, r.b, Deep(), r.sunk, r.height), r.centre.z};
}

template <class T>
void WaterReaction::React(T& bather, const Reading& r, bool animate) {
    const float deep = Deep();
    const engine::Vector3 at = RipplePoint(r);
    // Only a bather whose pivot is under the surface dips: a bottom extent of 30 in water 50 deep
    // does, one of 80 does not. Without `animate` the dip and the lasting ripple still come, and
    // just the splash is left out.
    if (!r.sunk && r.b < deep) StartDip(bather, r.dip);
    // A sunk item wholly under water makes no lasting ring.
    if (!(r.sunk && r.height <= deep)) AddRipple(bather, at);
    if (animate) Splash(at);
}

template <class T>
void WaterReaction::Pressed(T& bather) {
    RemoveRipple(bather);
    // The position is read anew, so the splash lies where the bather is at the press, even in the
    // middle of a dip.
    Splash(RipplePoint(Read(bather)));
}

void WaterReaction::HandleAddChildHuman(Human& human, bool /*animate*/) {
    Follow(this, human, &WaterReaction::OnChildHumanTouchStart);
}
void WaterReaction::HandleAddChildAnimal(Animal& animal, bool /*animate*/) {
    Follow(this, animal, &WaterReaction::OnChildAnimalTouchStart);
}
void WaterReaction::HandleAddChildItem(Item& item, bool /*animate*/) {
    Follow(this, item, &WaterReaction::OnChildItemTouchStart);
}

void WaterReaction::HandleRemoveChildHuman(Human& human, bool /*animate*/) {
    LetGo(this, human, &WaterReaction::OnChildHumanTouchStart);
}
void WaterReaction::HandleRemoveChildAnimal(Animal& animal, bool /*animate*/) {
    LetGo(this, animal, &WaterReaction::OnChildAnimalTouchStart);
}
void WaterReaction::HandleRemoveChildItem(Item& item, bool /*animate*/) {
    LetGo(this, item, &WaterReaction::OnChildItemTouchStart);
}

void WaterReaction::HandleOrganizeChildHumanComplete(Human& human, bool animate) {
    const Reading r = Read(human);
    human.Extinguish();
    React(human, r, animate);
}

void WaterReaction::HandleOrganizeChildAnimalComplete(Animal& animal, bool animate) {
    const Reading r = Read(animal);
    animal.Extinguish();
    React(animal, r, animate);
}

void WaterReaction::HandleOrganizeChildItemComplete(Item& item, bool animate) {
    // Read before the transformation, so that the ripple is placed by the item as it was put down.
    const Reading r = Read(item);
    item.Transformation(TransformationTrigger::OnTouchWater, true);
    // Transformed: the item has left the water and what it became gets its own reaction.
    if (item.isRemoving) return;
    React(item, r, animate);
}

void WaterReaction::OnChildHumanTouchStart(Human& human) {
    Pressed(human);
}
void WaterReaction::OnChildAnimalTouchStart(Animal& animal) {
    Pressed(animal);
}
void WaterReaction::OnChildItemTouchStart(Item& item) {
    Pressed(item);
}

void WaterReaction::StartDip(DraggableObject& bather, float depth) {
    struct Dip {
        engine::Ref<DraggableObject> bather;
        bool forcedStop = false;
        engine::Vector3 localPosition;
        float depth = 0;
        engine::TweenId id;
    };
    // Shared by the callbacks of both tweens, which run after this function has returned. The
    // start position is kept here so each update sets an offset from it and errors don't add up.
    // Both tweens carry the bather's move id, so whatever addresses its movement by that id
    // addresses the dip too.
    auto dip = std::make_shared<Dip>(
        Dip{&bather, false, bather.GetTransform().GetLocalPosition(), depth, bather.MoveTweenId()});
    // Each update first looks whether the player has taken the bather away; from then on the
    // dip leaves it alone. `from` and `to` are the fractions of the depth it moves between.
    auto step = [dip](float from, float to) {
        return [dip, from, to](float v) {
            DraggableObject* d = dip->bather.Get();
            if (!d) return;
            // A press without a drag lets the dip go on. Once set, the flag stays, so letting the
            // bather go again doesn't pull it back to the old place.
            if (d->IsTouching() && d->IsDragging()) dip->forcedStop = true;
            if (dip->forcedStop) return;
            const float c = std::clamp(v, 0.0f, 1.0f);
            const engine::Vector3 p = dip->localPosition;
            // With a depth of 40, halfway down is y - 20; on the way up, from 1 to 0, a quarter of
            // the way is y - 30, and the end is the start position again.
            d->GetTransform().SetLocalPosition({p.x, p.y - dip->depth * (from + (to - from) * c), p.z});
        };
    };
    const float fixedStep = engine::Time::FixedDeltaTime();
    engine::Tweens::Value(0.0f, 1.0f, kDipDown, step(0, 1))
        .SetId(dip->id)
        .SetDelay(fixedStep)
        .OnComplete([dip, fixedStep, step] {
            // The way up is started only from here, so a bather dragged or destroyed on the way
            // down gets no second tween.
            if (dip->forcedStop || !dip->bather) return;
            engine::Tweens::Value(0.0f, 1.0f, kDipUp, step(1, 0)).SetId(dip->id).SetDelay(fixedStep);
        });
}

// ---- the seats' half ripple ----

void SeatRipple::Setup(FixedObject& owner, SitSpot& spot, const float& depth, const RippleEffects& look) {
    Ripples::Setup(owner, look);
    seat = &spot;
    // Keeps the address, not the value: the owner's float must outlive this object, and later
    // changes to it count at once.
    deep = &depth;
}

bool SeatRipple::SticksOut(Human& human, float depth) {
    // With a top extent of 60 a human sticks out of water 109 deep but not 110.
    return depth < human.GetTopExtents(false) + 50;
}

bool SeatRipple::SticksOut(Animal& animal, float depth) {
    return animal.GetSize().y > depth;
}

engine::Vector3 SeatRipple::SurfacePoint(engine::Vector3 centre) const {
    SitSpot* spot = seat.Get();
    const engine::Transform* point = spot ? spot->GetChildParent() : nullptr;
    // Without a seat point the surface is measured from height 0. A point at 20 under water 30
    // deep gives 50.
    const float s = point ? point->GetPosition().y : 0;
    return {centre.x, s + (deep ? *deep : 0), centre.z};
}

template <class T>
void SeatRipple::React(T& bather, engine::Vector3 centre, bool animate) {
    const engine::Vector3 at = SurfacePoint(centre);
    const bool out = SticksOut(bather, deep ? *deep : 0);
    bather.Extinguish();
    if (out) AddRipple(bather, at);
    // A placement splashes with its ripple even when the bather is wholly under water; a press on
    // such a bather is only heard.
    if (animate) Splash(at);
}

template <class T>
void SeatRipple::Pressed(T& bather, engine::Vector3 centre) {
    RemoveRipple(bather);
    if (SticksOut(bather, deep ? *deep : 0))
        Splash(SurfacePoint(centre));
    else
        SplashSound();
}

// Seats bind humans and animals only; there are no item handlers here.
void SeatRipple::HandleAddChildHuman(Human& human, bool /*animate*/) {
    Follow(this, human, &SeatRipple::OnChildHumanTouchStart);
}
void SeatRipple::HandleAddChildAnimal(Animal& animal, bool /*animate*/) {
    Follow(this, animal, &SeatRipple::OnChildAnimalTouchStart);
}
void SeatRipple::HandleRemoveChildHuman(Human& human, bool /*animate*/) {
    LetGo(this, human, &SeatRipple::OnChildHumanTouchStart);
}
void SeatRipple::HandleRemoveChildAnimal(Animal& animal, bool /*animate*/) {
    LetGo(this, animal, &SeatRipple::OnChildAnimalTouchStart);
}
void SeatRipple::HandleOrganizeChildHumanComplete(Human& human, bool animate) {
    React(human, human.GetCenterPosition(), animate);
}
void SeatRipple::HandleOrganizeChildAnimalComplete(Animal& animal, bool animate) {
    React(animal, animal.GetAxisPosition(), animate);
}
void SeatRipple::OnChildHumanTouchStart(Human& human) {
    Pressed(human, human.GetCenterPosition());
}
void SeatRipple::OnChildAnimalTouchStart(Animal& animal) {
    Pressed(animal, animal.GetAxisPosition());
}

}  // namespace game
