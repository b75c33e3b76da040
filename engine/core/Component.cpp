/*
 * Implements component copying and the behaviour calls for enabling, routines and timed
 * invocations. A behaviour keeps its own flags and routine count, while the lifecycle and the
 * engine's two schedulers do the work. Starting or scheduling needs a current engine; stopping,
 * cancelling and querying do nothing, or answer false, without one.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

std::unique_ptr<Component> Component::CreateSameType() const {
    // typeid on *this gives the most derived type, so a subclass is looked up as itself, not as
    // Component.
    ComponentRegistry::Factory f = factory ? factory : ComponentRegistry::FactoryOf(std::type_index(typeid(*this)));
    if (!f) return nullptr;
    std::unique_ptr<Component> c = f();
    // The copy can be copied in turn, registered type or not.
    if (c) c->factory = f;
    return c;
}

Behaviour::Behaviour() {
    // AsBehaviour casts statically on the strength of this flag.
    isBehaviour = true;
}
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool e) {
    if (enabled == e) return;
    enabled = e;
    // The flag is already stored, so a behaviour not yet awake or on an inactive object takes the
    // change without a callback here.
    if (!IsAwake() || IsDestroyed() || !GetSceneObject().ActiveInHierarchy()) return;
    // enableCalled keeps the two callbacks paired: no second OnEnable without an OnDisable
    // between.
    if (e && !enableCalled) Lifecycle::EnableBehaviour(*this);
    else if (!e && enableCalled) Lifecycle::DisableBehaviour(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (IsDestroyed() || !GetSceneObject().ActiveInHierarchy()) {
        Log::Warning("Routine: cannot start on \"" + GetSceneObject().GetName() + "\", its object is inactive");
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (Engine* e = Engine::CurrentOrNull()) e->Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (routineCount == 0) return;
    if (Engine* e = Engine::CurrentOrNull()) e->Routines().StopAll(*this);
}

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    if (IsDestroyed()) return;
    // Negated so that NaN also becomes 0.
    if (!(delay >= 0)) {
        Log::Warning("Invoke: negative delay for \"" + std::string(name) + "\" treated as 0");
        delay = 0;
    }
    Engine& e = Engine::Current();
    // InvokeRepeating raises its period to at least 0, so the -1 here tells a single call from a
    // repeating one.
    e.Invokes().Schedule(*this, name, e.GetTimeState().time + delay, -1, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    if (IsDestroyed()) return;
    if (!(delay >= 0)) delay = 0;
    if (!(period >= 0)) period = 0;
    Engine& e = Engine::Current();
    e.Invokes().Schedule(*this, name, e.GetTimeState().time + delay, period, std::move(fn));
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (Engine* e = Engine::CurrentOrNull()) e->Invokes().Cancel(*this, name);
}

void Behaviour::CancelInvoke() {
    if (Engine* e = Engine::CurrentOrNull()) e->Invokes().CancelAll(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->Invokes().IsPending(*this, name);
}

bool Behaviour::IsInvoking() const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->Invokes().IsPending(*this);
}

}  // namespace engine
