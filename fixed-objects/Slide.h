#pragma once

#include <string_view>
#include <vector>

#include "characters/Emotion.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "spots/AllowRules.h"
#include "world/BlockObject.h"
#include "world/FixedObject.h"

namespace engine {
class Collider2D;
class ParticleEffect;
class TweenPath;
}  // namespace engine

namespace game {

class Animal;
class Detector;
class DraggableObject;
class Human;

// A slide: a human or an animal the player lets go on it climbs to the top of its run in half a
// second and goes down along its path (a curve through the path's waypoints), then stands again
// where the path ends, a free character of the area, often happy. Anything else let go on it or
// falling onto it (a spirit, an item, a character it refuses) is pushed off its extent. It holds
// nothing: several may ride at once, each on its own tweens (tagged with the rider's instance
// id).
class Slide : public FixedObject {
public:
    // On the layer "Extent": what the push-out moves objects off.
    engine::Ref<engine::Collider2D> extentCollider;
    // Its range decides whether a release counts as a drop on the slide.
    engine::Ref<Detector> detector;
    // Only its waypoints are read: the first is the top of the run, the others the way down.
    engine::Ref<engine::TweenPath> tweenPath;
    engine::Ref<engine::ParticleEffect> slideEffect;
    engine::AssetName slideShotSound;
    float sildeDuration = 1;
    // Added to the top's depth during the climb; the push-out's depth offset too.
    float maskOffset = 0;
    bool allowHuman = true;
    bool allowAnimal = true;
    // allowAnimalMode, customAllowAnimalTypes, customAllowAnimals and maxAnimalSize (measured in
    // the Sit state).
    AnimalAllowRule animalRule;
    bool autoBlockOnTrigger = true;
    BlockDirection blockMode = BlockDirection::ToBottom;
    bool blockLevitateObject = false;
    bool continuousBlock = true;
    bool displayEmotion = false;
    float displayEmotionChance = 50;
    float displayEmotionDelay = 0.1f;
    Emotion emotion = Emotion::VeryHappy;
    bool playAnimateEmotion = true;
    float happyChance = 50;

    // State: what the player drags over the detector.
    std::vector<engine::Ref<DraggableObject>> trackedObjects;

    bool IsReady() const { return isReady; }
    // The references the slide cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;
    // Whether the path is there but has no waypoint to run along.
    bool HasEmptyPath() const;

    // Starts a ride when the slide takes the character; a refused one is pushed off.
    void Slider(Human& human);
    void Slider(Animal& animal);
    bool VerifyAllowAnimal(Animal& animal);
    bool VerifyAnimalSize(Animal& animal);

    // ---- tracking, as every spot's ----
    void OnDetectorEnter(engine::Collider2D& collider);
    void OnDetectorExit(engine::Collider2D& collider);
    void TrackDraggedObject(DraggableObject& obj);
    void UntrackDraggedObject(DraggableObject& obj);
    void UntrackAllDraggedObjects();
    int IndexOfTrackedObject(const DraggableObject& obj) const;
    void OnTrackedObjectDrop(DraggableObject& obj);
    bool IsOverlappingExtent(DraggableObject& obj);
    void BlockObject(DraggableObject& obj);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Slide"; }

private:
    // The ride itself, once the rider is taken: the climb to the top, then the run.
    template <class C>
    void Ride(C& rider);
    template <class C>
    void Run(C& rider, engine::Vector3 slidePosition);

    bool isReady = false;
};

}  // namespace game
