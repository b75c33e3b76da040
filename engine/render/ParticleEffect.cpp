/*
 * Tracks a particle effect's life from timestamps, without simulating particles. The play, stop
 * and clear commands and the liveness queries call Advance first, which brings the state up to the
 * current time, so their answers do not depend on when Update last ran. Commands reach child
 * effects through Tree. Update compares the whole tree's liveness with the previous result and
 * raises OnFinished on the change from alive to not alive.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Time is read only while an engine exists; otherwise the clock stands at 0.
double Now() { return Engine::CurrentOrNull() ? static_cast<double>(Time::GetTime()) : 0.0; }
}  // namespace

std::vector<ParticleEffect*> ParticleEffect::Tree(bool withChildren) const {
    // The pointer is mutable because const queries such as IsAlive also advance the state of the
    // effects they visit.
    if (!withChildren) return {const_cast<ParticleEffect*>(this)};
    return GetComponentsInChildren<ParticleEffect>(false);
}

void ParticleEffect::PlaySelf() {
    // Advancing first lets a one-shot whose time has run out start again instead of being taken
    // for one still playing. An effect that is Stopping also restarts, with a new playStart.
    Advance();
    if (state == State::Playing) return;
    state = State::Playing;
    playStart = Now();
    wasAlive = true;  // a play that is over before the next update still gives its notice
}

void ParticleEffect::StopSelf(bool clear) {
    Advance();
    if (state == State::Stopped) return;
    if (clear) {
        state = State::Stopped;
        return;
    }
    // A second stop while already Stopping leaves stopAt alone, so it does not prolong the wait
    // for the last particles.
    if (state == State::Playing) {
        state = State::Stopping;
        stopAt = Now();
    }
}

void ParticleEffect::Play(bool withChildren) {
    for (ParticleEffect* e : Tree(withChildren)) e->PlaySelf();
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
    for (ParticleEffect* e : Tree(withChildren)) e->StopSelf(clear);
}

void ParticleEffect::Clear(bool withChildren) {
    for (ParticleEffect* e : Tree(withChildren)) {
        e->Advance();
        if (e->state == State::Stopping) e->state = State::Stopped;
    }
}

void ParticleEffect::Advance() {
    double now = Now();
    // With duration 1 and lifetime 1 a one-shot stops 2 seconds after playStart; a looping effect
    // does not time out here.
    if (state == State::Playing && !looping && now - playStart >= static_cast<double>(duration) + startLifetime)
        state = State::Stopped;
    if (state == State::Stopping && now - stopAt >= static_cast<double>(startLifetime)) state = State::Stopped;
}

bool ParticleEffect::IsPlaying() const {
    const_cast<ParticleEffect*>(this)->Advance();
    return state == State::Playing;
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    for (ParticleEffect* e : Tree(withChildren)) {
        e->Advance();
        if (e->state != State::Stopped) return true;
    }
    return false;
}

float ParticleEffect::Age() const {
    if (!IsAlive(false)) return 0;
    return static_cast<float>(Now() - playStart);
}

void ParticleEffect::SetLoopingInChildren(bool l) {
    for (ParticleEffect* e : GetComponentsInChildren<ParticleEffect>(true)) e->looping = l;
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleEffect::OnDisable() {
    state = State::Stopped;
    // Resetting this too keeps the first Update after enabling from reporting a finish for the
    // play that was cut off.
    wasAlive = false;
}

void ParticleEffect::Update() {
    bool alive = IsAlive(true);
    bool finished = wasAlive && !alive;
    // Stored before the event is raised, so a handler that plays the effect again can set wasAlive
    // without having it overwritten here.
    wasAlive = alive;
    if (finished) OnFinished.Raise(*this);
}

Bounds ParticleEffect::GetBounds() const {
    return WorldBoxOf({-radius, -radius, radius * 2, radius * 2});
}

void ParticleEffect::Describe(DrawItem& item) const {
    item.image = GetSceneObject().GetName();
    item.color = Color::White();
}

void ParticleEffect::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Visit(v, "playOnAwake", playOnAwake);
    Visit(v, "looping", looping);
    Visit(v, "duration", duration);
    Visit(v, "startLifetime", startLifetime);
    Visit(v, "radius", radius);
}

}  // namespace engine
