#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_ABILITY_NAMES(X) \
    X(None) X(Fire) X(Water) X(Frost) X(MagicMagnification) X(MagicInjectionNeedle) X(Soap) \
    X(HairBrush) X(TeethBrush) X(PetBrush) X(Dig) X(Dryer) X(Cleaner) X(Mine)
// clang-format on

namespace game {

// What the working point of a tool does to whoever it touches.
GAME_ENUM(Ability, GAME_ABILITY_NAMES, 14)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(Ability)
}

namespace game {

// A sensor: reports the trigger and solid contacts of the collider on its object as events, and
// tells whether a point lies inside its collider. Spots, block zones, machines and the ground
// contact of every draggable object listen to one. The engine reports contacts of enabled
// colliders only, so switching `detectorCollider` off silences the detector.
class Detector : public engine::Behaviour {
public:
    engine::Event<engine::Collider2D&> OnDetectorTriggerEnter;
    engine::Event<engine::Collider2D&> OnDetectorTriggerExit;
    engine::Event<const engine::Collision2D&> OnDetectorCollisionEnter;
    engine::Event<const engine::Collision2D&> OnDetectorCollisionExit;

    engine::Ref<engine::Collider2D> detectorCollider;

    // Whether the collider holds the point's x and y (z plays no part); false without a collider,
    // and while the collider is switched off or its object inactive.
    bool IsInRange(engine::Vector3 point) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Detector"; }
};

// Tells when the renderer on its object comes into or goes out of the camera's view; characters
// listen to it to rest what nobody sees.
class RendererDetector : public engine::Behaviour {
public:
    engine::Event<> OnRendererBecameVisible;
    engine::Event<> OnRendererBecameInvisible;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    std::string_view TypeName() const override { return "RendererDetector"; }
};

// The working tip of a tool (soap, brush, fire...). It never raises its event by itself: whoever
// the tip touches and reacts to it calls TriggerOnAbilityWork, so that the tool can answer.
class AbilityPoint : public engine::Behaviour {
public:
    engine::Event<game::Ability> OnAbilityWork;

    // On an object tagged "Ability"; the tool switches it on only while it is being used.
    engine::Ref<engine::Collider2D> abilityCollider;
    game::Ability ability = game::Ability::None;

    game::Ability GetAbility() const { return ability; }
    void TriggerOnAbilityWork();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AbilityPoint"; }
};

}  // namespace game
