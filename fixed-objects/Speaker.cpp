/*
 * Passes a device's play and stop calls on to one looping effect, and does nothing while that
 * reference is unset.
 */
#include "fixed-objects/Speaker.h"

#include "engine/render/ParticleEffect.h"
#include "fixed-objects/DeviceParts.h"

namespace game {

bool Speaker::IsReady() const {
    return static_cast<bool>(openedLoopEffect);
}

std::vector<std::string_view> Speaker::MissingReferences() const {
    if (IsReady()) return {};
    return {"openedLoopEffect"};
}

void Speaker::AwakeHook() {
    ReadyOrLogged(*this, MissingReferences());
}

void Speaker::Play() {
    // Readiness is read from the reference at each call, so it does not depend on AwakeHook having
    // run.
    if (IsReady()) PlayEffect(openedLoopEffect.Get(), true);
}

void Speaker::Stop() {
    if (IsReady()) StopEffect(openedLoopEffect.Get(), false);
}

void Speaker::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "openedLoopEffect", openedLoopEffect);
}

}  // namespace game
