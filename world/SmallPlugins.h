#pragma once

// Three small components designers attach in the scene editor: a delayed activation of a set of
// objects, an animator that keeps its state while disabled, and a constant turn of an effect.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

// Activates its targets `delay` seconds (unscaled) after it wakes, once per life; destroying it
// first cancels the activation.
class ObjectPlugin_DelayActivate : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> targetObjects;
    float delay = 1;
    bool isValid = false;

    void Setup();
    void ActivateTargets();
    void KillTweens();

    engine::TweenId DelayTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-call"); }

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ObjectPlugin_DelayActivate"; }
};

// Makes its animator keep its current state while its object is disabled.
class AnimatorPlugin_KeepStateOnDisable : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    bool isValid = false;

    void Setup();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AnimatorPlugin_KeepStateOnDisable"; }
};

// Starts its object at a rotation and turns it at a constant rate (degrees per second, scaled
// time) about each local axis.
class FXQ_RotateShapeParticle : public engine::Behaviour {
public:
    engine::Vector3 m_StartRotation;
    engine::Vector3 m_RotationOvertime;

    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "FXQ_RotateShapeParticle"; }
};

}  // namespace game
