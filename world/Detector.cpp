/*
 * Passes the engine's contact and visibility callbacks on as events, so that other objects can
 * listen without being on the same scene object. Detector and RendererDetector raise theirs
 * straight from the callback, while AbilityPoint raises its event only when someone calls
 * TriggerOnAbilityWork. None of them filters or remembers contacts; that is left to the listeners.
 */
#include "world/Detector.h"

GAME_ENUM_DEFINE_ENTRIES(Ability, GAME_ABILITY_NAMES)

namespace game {

bool Detector::IsInRange(engine::Vector3 point) const {
    const engine::Collider2D* c = detectorCollider.Get();
    return c && c->OverlapPoint({point.x, point.y});
}

void Detector::OnTriggerEnter2D(engine::Collider2D& other) {
    OnDetectorTriggerEnter.Raise(other);
}
void Detector::OnTriggerExit2D(engine::Collider2D& other) {
    OnDetectorTriggerExit.Raise(other);
}
void Detector::OnCollisionEnter2D(const engine::Collision2D& collision) {
    OnDetectorCollisionEnter.Raise(collision);
}
void Detector::OnCollisionExit2D(const engine::Collision2D& collision) {
    OnDetectorCollisionExit.Raise(collision);
}

void Detector::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "detectorCollider", detectorCollider);
}

void RendererDetector::OnBecameVisible() {
    OnRendererBecameVisible.Raise();
}
void RendererDetector::OnBecameInvisible() {
    OnRendererBecameInvisible.Raise();
}

void AbilityPoint::TriggerOnAbilityWork() {
    // Listeners get the ability set at the time of the call.
    OnAbilityWork.Raise(ability);
}

void AbilityPoint::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "abilityCollider", abilityCollider);
    engine::Visit(v, "ability", ability);
}

}  // namespace game
