#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Renderer.h"

namespace engine {

// A particle effect, headless as its timing only. Playing, it emits for `duration` seconds
// (for ever when looping) and its last particles live `startLifetime` seconds more. Stopping
// ends the emission and lets the live particles run out, or clears them at once. When the
// effect and its child effects have nothing left alive after playing, OnFinished is raised
// (pools recycle one-shot copies on it). Time is scaled game time. Disabling or deactivating it
// clears it without a notice; enabling it plays it again when play-on-awake is set.
class ParticleEffect : public Renderer {
public:
    // Starts emitting (a playing effect carries on); with children, every active child
    // effect too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    // Removes the live particles; an emitting effect goes on emitting.
    void Clear(bool withChildren = true);

    // Emitting, or a finished one-shot whose particles are still alive; false once stopped.
    bool IsPlaying() const;
    // Particles still alive or to come.
    bool IsAlive(bool withChildren = true) const;
    // Seconds of game time since this effect last started playing; 0 while nothing is alive.
    float Age() const;

    bool GetPlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool p) { playOnAwake = p; }
    bool GetLooping() const { return looping; }
    void SetLooping(bool l) { looping = l; }
    // On this effect and every effect below it, inactive ones included.
    void SetLoopingInChildren(bool l);
    float GetDuration() const { return duration; }
    void SetDuration(float d) { duration = d; }
    float GetStartLifetime() const { return startLifetime; }
    void SetStartLifetime(float l) { startLifetime = l; }
    float GetRadius() const { return radius; }
    void SetRadius(float r) { radius = r; }

    Event<ParticleEffect&> OnFinished;

    // The area particles cover headless: a square `radius` from the object on each side.
    Bounds GetBounds() const override;
    bool DrawsSomething() const override { return IsAlive(false); }
    DrawKind Kind() const override { return DrawKind::Particles; }
    void Describe(DrawItem& item) const override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ParticleEffect"; }

private:
    enum class State { Stopped, Playing, Stopping };
    void PlaySelf();
    void StopSelf(bool clear);
    // Moves the state on to the current time.
    void Advance();
    std::vector<ParticleEffect*> Tree(bool withChildren) const;

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;
    float startLifetime = 1;
    float radius = 0.5f;

    State state = State::Stopped;
    double playStart = 0;
    double stopAt = 0;
    bool wasAlive = false;
};

}  // namespace engine
