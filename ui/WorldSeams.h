#pragma once

// What the heads-up panels and the discoveries dialog use of the world's detectors, draggable
// objects, characters and items, until those exist. Each stands in for the class named in its
// comment and holds only what these UI classes call; when the world lands, the UI classes name
// the world's own classes and these go.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game-data/GameEnums.h"

namespace engine {
class Collider2D;
}

namespace game {

// Stands in for the world's Detector: reports the trigger contacts of the collider on its own
// object.
class AutoScrollSensor : public engine::Behaviour {
public:
    engine::Event<engine::Collider2D&> OnDetectorTriggerEnter;
    engine::Event<engine::Collider2D&> OnDetectorTriggerExit;

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnDetectorTriggerEnter.Raise(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { OnDetectorTriggerExit.Raise(other); }
    std::string_view TypeName() const override { return "AutoScrollSensor"; }
};

// Stands in for the world's DraggableObject: whether a finger holds it and has started dragging
// it, and its touch-end event (raised with the object when the finger lets go).
class DraggableSubject : public engine::Behaviour {
public:
    engine::Event<DraggableSubject*> OnTouchEnd;

    virtual bool IsTouching() const = 0;
    virtual bool IsDragging() const = 0;
};

// Stands in for what the discoveries dialog calls on a spawned human, animal, spirit or item:
// its lock mode and preview pose, and its data's name and rarity.
class DiscoveryPreview : public engine::Behaviour {
public:
    virtual void LockMode() = 0;
    virtual void PreviewState(bool animate) = 0;
    virtual std::string DataName() const = 0;
    // Characters only.
    virtual RarityLevel DataRarityLevel() const { return RarityLevel{}; }
};

}  // namespace game
