/*
 * Takes humans and animals dropped on a slide down its path. The detector's events fill
 * trackedObjects, and a drop reaches OnTrackedObjectDrop, which passes a character in range to
 * Slider and pushes other objects out. Slider applies the rules for who may ride and then calls
 * Ride, which locks the rider and lifts it to the first waypoint. Run follows when the climb
 * completes and moves it along the path, and EndRide frees it. The tweens of a ride use the
 * rider's own move id, so killing that id stops them together.
 */
#include "fixed-objects/Slide.h"

#include <string>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/FurnitureShow.h"
#include "spots/TrackingKit.h"
#include "spots/HoldKit.h"
#include "world/Area.h"
#include "world/Detector.h"

namespace game {

namespace {

// The climb takes this long from wherever the rider was dropped; the way down is timed by
// sildeDuration.
constexpr float kClimbDuration = 0.5f;
constexpr int kPathResolution = 10;

// The end of a ride: the rider is free again and stands where the path left it, happy when it
// wins the draw.
template <class C>
void EndRide(C& rider, float happyChance) {
    rider.NormalMode();
    rider.IdleState(true);
    furniture::Cheer(&rider, happyChance);
}

}  // namespace

std::vector<std::string_view> Slide::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!extentCollider) missing.emplace_back("extentCollider");
    if (!detector) missing.emplace_back("detector");
    if (!tweenPath) missing.emplace_back("tweenPath");
    return missing;
}

// A path that is not set gives false here, as MissingReferences already reports that case.
bool Slide::HasEmptyPath() const {
    const engine::TweenPath* path = tweenPath.Get();
    return path && !path->HasWaypoints();
}

void Slide::AwakeHook() {
    isReady = MissingReferences().empty();
    // A path without a point would leave every rider locked at the top: the slide stays inert.
    if (isReady && HasEmptyPath()) {
        isReady = false;
        engine::Log::Warning("Slide : " + engine::ObjectPath(GetSceneObject()) +
                             " has a tweenPath without waypoints; it stays inert");
    }
}

void Slide::EnableHook() {
    if (isReady) held::ListenToDetector(*this, *detector);
}

// The tracked list is handed over along with the detector, so that objects held at this moment are
// dealt with too, not just later events.
void Slide::DisableHook() {
    if (isReady) held::StopListening(*this, trackedObjects, detector.Get());
}

// ---- tracking and push-out ----

void Slide::OnDetectorEnter(engine::Collider2D& collider) {
    held::TrackOrBlock(*this, trackedObjects, collider, autoBlockOnTrigger);
}

void Slide::OnDetectorExit(engine::Collider2D& collider) {
    held::UntrackHeld(*this, trackedObjects, collider);
}

void Slide::TrackDraggedObject(DraggableObject& obj) {
    held::Track(*this, trackedObjects, obj);
}
void Slide::UntrackDraggedObject(DraggableObject& obj) {
    held::Untrack(*this, trackedObjects, obj);
}
void Slide::UntrackAllDraggedObjects() {
    held::UntrackAll(*this, trackedObjects);
}
int Slide::IndexOfTrackedObject(const DraggableObject& obj) const {
    return held::IndexOf(trackedObjects, &obj);
}

// Slider pushes out the characters it refuses, so a drop passed to it counts as handled even when
// no ride starts. An object out of range, with another tag or of a type that does not fit its tag
// is blocked here instead: a human let go outside the range leaves handled false, is blocked and
// is then untracked.
void Slide::OnTrackedObjectDrop(DraggableObject& obj) {
    // Taken before anything acts on the object, so the later steps can tell whether it still
    // exists.
    const engine::Ref<DraggableObject> ref(obj);
    Detector* d = detector.Get();
    const std::string& tag = obj.GetSceneObject().GetTag();
    const bool inRange = d && d->IsInRange(obj.GetBasePosition());
    bool handled = false;
    if (tag == "Human" && inRange) {
        if (auto* human = dynamic_cast<Human*>(&obj)) {
            Slider(*human);
            handled = true;
        }
    } else if (tag == "Animal" && inRange) {
        if (auto* animal = dynamic_cast<Animal*>(&obj)) {
            Slider(*animal);
            if (ref) UntrackDraggedObject(obj);
            return;
        }
    }
    if (!handled && ref) BlockObject(obj);
    if (ref) UntrackDraggedObject(obj);
}

bool Slide::IsOverlappingExtent(DraggableObject& obj) {
    const engine::Collider2D* extent = extentCollider.Get();
    // The game:: prefix is needed: inside the class the plain name finds this one-argument member
    // and hides the free function.
    return extent && game::IsOverlappingExtent(*extent, obj);
}

void Slide::BlockObject(DraggableObject& obj) {
    game::BlockObject(
        obj, BlockSettings::Held(extentCollider.Get(), blockMode, continuousBlock, blockLevitateObject,
                                 GetTransform().GetPosition().z, maskOffset));
}

// ---- who rides ----

bool Slide::VerifyAllowAnimal(Animal& animal) {
    return isReady && animalRule.Allows(held::Identity(animal));
}

bool Slide::VerifyAnimalSize(Animal& animal) {
    // Measured in the sitting pose, because that is how the animal rides.
    return isReady && animalRule.Fits(animal.GetSize(AnimalState::Sit, false));
}

void Slide::Slider(Human& human) {
    if (!isReady) return;
    if (!allowHuman || held::IsPreviewOrCollect(human) || human.IsDoingSomething()) {
        // Refused like an animal: it does not stay on the slide where it was let go.
        BlockObject(human);
        return;
    }
    Ride(human);
}

void Slide::Slider(Animal& animal) {
    if (!isReady) return;
    // The character's own state is tested before the slide's kind and size rules; one failed test
    // is enough to push the animal out.
    if (!allowAnimal || held::IsPreviewOrCollect(animal) || !animal.AllowSit() || animal.IsDoingSomething() ||
        !VerifyAllowAnimal(animal) || !VerifyAnimalSize(animal)) {
        BlockObject(animal);
        return;
    }
    Ride(animal);
}

// ---- the ride ----

template <class C>
void Slide::Ride(C& rider) {
    // Ends any earlier movement of the rider first, since it would compete with the climb for the
    // same position.
    engine::Tweens::Kill(rider.MoveTweenId());
    // From here the rider stays locked until EndRide, so both ways out of the climb and the end of
    // the path have to lead there.
    rider.LockMode();
    rider.SitState(true);
    // Needs at least one waypoint; AwakeHook keeps a slide with an empty path from becoming ready,
    // and Slider lets nobody through then.
    const engine::Vector3 top = tweenPath->GetWaypoints().front();
    // Raised by half the rider's height: a waypoint at y 3 and a rider 2 high give y 4.
    const engine::Vector3 slidePosition{top.x, top.y + rider.GetSize().y * 0.5f, top.z};
    engine::Transform& t = rider.GetTransform();
    if (Area* area = GetAreaParent(); area && area->DraggableObjectParent())
        t.SetParent(area->DraggableObjectParent(), true);
    const engine::Vector3 at = t.GetPosition();
    // The depth is set at once, so the climb itself changes only x and y. A waypoint at z -2 with
    // a maskOffset of -0.5 puts the rider at -2.5.
    t.SetPosition({at.x, at.y, top.z + maskOffset});
    engine::Tweens::Move(t, {slidePosition.x, slidePosition.y, top.z + maskOffset}, kClimbDuration)
        .SetId(rider.MoveTweenId())
        .OnComplete([self = engine::Ref<Slide>(this), ref = engine::Ref<C>(rider), slidePosition] {
            // The rider or the slide may disappear during the climb. Without a rider there is
            // nothing to do; without a ready slide the rider is still released, with no chance of
            // cheering.
            C* r = ref.Get();
            if (!r) return;
            if (Slide* slide = self.Get(); slide && slide->isReady)
                slide->Run(*r, slidePosition);
            else
                EndRide(*r, 0);
        });
}

template <class C>
void Slide::Run(C& rider, engine::Vector3 slidePosition) {
    engine::Transform& t = rider.GetTransform();
    // The climb's maskOffset is dropped here: z is the waypoint's own again, now set relative to
    // the parent.
    t.SetLocalPosition(slidePosition);
    // The draw is made once, at the start of the run. The callback holds copies of the emotion
    // settings, so it does not need the slide, and its delay counts in unscaled time.
    if (displayEmotion && furniture::Chance(displayEmotionChance))
        engine::Tweens::DelayedCall(
            displayEmotionDelay,
            [ref = engine::Ref<C>(rider), shown = emotion, animate = playAnimateEmotion] {
                if (C* r = ref.Get()) r->EmotionDisplay(shown, animate);
            })
            .SetId(rider.MoveTweenId())
            .SetIgnoreTimeScale(true);
    const float lift = rider.GetSize().y * 0.5f;
    std::vector<engine::Vector3> points;
    // Each waypoint gets the same lift, so the path starts where the climb ended. For a rider 2
    // high, waypoints at y 3 and 1 become 4 and 2.
    for (const engine::Vector3& w : tweenPath->GetWaypoints()) points.emplace_back(w.x, w.y + lift, w.z);
    engine::Tweens::Path(t, points, sildeDuration, kPathResolution)
        .SetId(rider.MoveTweenId())
        .OnComplete([self = engine::Ref<Slide>(this), ref = engine::Ref<C>(rider)] {
            C* r = ref.Get();
            if (!r) return;
            const Slide* slide = self.Get();
            // happyChance is read when the ride ends, and a slide that has gone by then counts as
            // 0, so the rider is freed either way.
            EndRide(*r, slide ? slide->happyChance : 0);
        });
    PlayEffect(slideEffect.Get(), false);
    PlayShotSound(slideShotSound);
}

void Slide::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "extentCollider", extentCollider);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "tweenPath", tweenPath);
    engine::Visit(v, "slideEffect", slideEffect);
    engine::VisitAsset(v, "slideShotSound", slideShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "sildeDuration", sildeDuration);
    engine::Visit(v, "maskOffset", maskOffset);
    engine::Visit(v, "allowHuman", allowHuman);
    engine::Visit(v, "allowAnimal", allowAnimal);
    // The rule reports its own four fields, under the names passed here.
    animalRule.Visit(v, "allowAnimalMode", "customAllowAnimalTypes", "customAllowAnimals", "maxAnimalSize");
    engine::Visit(v, "autoBlockOnTrigger", autoBlockOnTrigger);
    engine::Visit(v, "blockMode", blockMode);
    engine::Visit(v, "blockLevitateObject", blockLevitateObject);
    engine::Visit(v, "continuousBlock", continuousBlock);
    engine::Visit(v, "displayEmotion", displayEmotion);
    engine::Visit(v, "displayEmotionChance", displayEmotionChance);
    engine::Visit(v, "displayEmotionDelay", displayEmotionDelay);
    engine::Visit(v, "emotion", emotion);
    engine::Visit(v, "playAnimateEmotion", playAnimateEmotion);
    engine::Visit(v, "happyChance", happyChance);
}

}  // namespace game
