/*
 * Turns each static call into a record in the running engine's pool and returns a handle for
 * chaining options. Transform starters pass through OnTransform, value and colour tweens through
 * CustomTween, and both end in Start, which finds the engine and creates the record for the caller
 * to fill in. Without an engine the record pointer stays null, so each layer tests it before
 * writing and an empty handle comes out. Targets are stored at once, while a start value is stored
 * only when the caller supplies one.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenEngineImpl.h"

namespace engine {

using namespace tween_detail;

namespace {

// Used only by the starting calls, where a missing engine deserves a warning. Killing, querying
// and sizing go through Current(), which returns null without logging.
TweenEngine::Impl* Running() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        Log::Warning("Tween: no engine is running; nothing started");
        return nullptr;
    }
    return &e->Tweens().Internals();
}

// Engine and record are either both set or both null, so testing one of them is enough. With no
// engine the index stays kNone and Handle() gives an empty Tween instead of asking for a record.
struct Started {
    TweenEngine::Impl* engine = nullptr;
    uint32_t index = kNone;
    Record* record = nullptr;
    Tween Handle() const { return engine ? engine->HandleOf(index) : Tween(); }
};

Started Start(Channel channel, Motion motion, float duration) {
    Started s;
    s.engine = Running();
    if (!s.engine) return s;
    s.index = s.engine->Create(channel, motion, Seconds(duration, "duration"));
    s.record = &s.engine->R(s.index);
    return s;
}

// The guard refers to the scene object that owns the transform, so the tween's life is tied to
// that object and not to whoever started it.
Started OnTransform(Transform& transform, Channel channel, Motion motion, float duration) {
    Started s = Start(channel, motion, duration);
    if (s.record) {
        s.record->guard = Ref<Object>(&transform.GetSceneObject());
        s.record->flags |= kHasSubject | kGuarded;
    }
    return s;
}

// An axis of -1 drives the whole vector with three components; 0, 1 or 2 drives x, y or z alone
// with one. MoveLocalY to 5 therefore stores axis 1, components 1 and a single float, and x and z
// stay free for other tweens.
Tween Lerp(Transform& transform, Channel channel, int axis, TweenValue to, float duration,
           uint16_t flags = 0) {
    Started s = OnTransform(transform, channel, Motion::Lerp, duration);
    if (s.record) {
        s.record->axis = static_cast<int8_t>(axis);
        s.record->components = axis >= 0 ? 1 : 3;
        s.record->to = to;
        // Added with |= because OnTransform has already set kHasSubject and kGuarded; a plain
        // assignment would drop the guard.
        s.record->flags |= flags;
    }
    return s.Handle();
}

Tween Axis(Transform& transform, Channel channel, int axis, float to, float duration) {
    return Lerp(transform, channel, axis, TweenValue::From(to), duration);
}

// Sets the shape and an absolute (not relative) track; the caller then fills in the fields its
// shape reads. Null means that no record was created, so callers do their setup inside the test of
// the result.
Track* NewTrack(Started& s, Track::Shape shape) {
    if (!s.record) return nullptr;
    Track& track = s.engine->NewTrack(s.index);
    track.shape = shape;
    track.relative = false;
    return &track;
}

Tween PathTween(Transform& transform, Channel channel, std::span<const Vector3> waypoints, float duration,
                int resolution) {
    Started s = OnTransform(transform, channel, Motion::Track, duration);
    if (Track* track = NewTrack(s, Track::Shape::Path)) {
        // Only a warning: the tween is still created, with the start as its single point, so the
        // caller gets a handle that can be chained as usual.
        if (waypoints.empty()) Log::Warning("Tween: a path without waypoints stays where it starts");
        track->resolution = resolution;
        track->points.push_back(Vector3::Zero());  // the start, read when the tween begins
        // Waypoints follow the reserved slot at index 0, so three waypoints give four points and
        // three segments. They are copied, so the caller's span need not outlive this call.
        track->points.insert(track->points.end(), waypoints.begin(), waypoints.end());
    }
    return s.Handle();
}

}  // namespace

TweenEngine* Tweens::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->Tweens() : nullptr;
}

Tween Tweens::MoveLocal(Transform& t, Vector3 to, float d) {
    return Lerp(t, Channel::LocalPosition, -1, TweenValue::From(to), d);
}
Tween Tweens::Move(Transform& t, Vector3 to, float d) {
    return Lerp(t, Channel::Position, -1, TweenValue::From(to), d);
}
Tween Tweens::MoveLocalX(Transform& t, float to, float d) {
    return Axis(t, Channel::LocalPosition, 0, to, d);
}
Tween Tweens::MoveLocalY(Transform& t, float to, float d) {
    return Axis(t, Channel::LocalPosition, 1, to, d);
}
Tween Tweens::MoveLocalZ(Transform& t, float to, float d) {
    return Axis(t, Channel::LocalPosition, 2, to, d);
}
Tween Tweens::MoveX(Transform& t, float to, float d) {
    return Axis(t, Channel::Position, 0, to, d);
}
Tween Tweens::MoveY(Transform& t, float to, float d) {
    return Axis(t, Channel::Position, 1, to, d);
}
Tween Tweens::MoveZ(Transform& t, float to, float d) {
    return Axis(t, Channel::Position, 2, to, d);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float d) {
    return Lerp(t, Channel::LocalScale, -1, TweenValue::From(to), d);
}
Tween Tweens::Scale(Transform& t, float uniform, float d) {
    return Scale(t, Vector3(uniform, uniform, uniform), d);
}

// The target is stored just as given, since the start angle is not known yet; the flag leaves the
// choice of the shorter turn until both ends are known. The world version below does the same on
// the other channel.
Tween Tweens::RotateLocal(Transform& t, Vector3 euler, float d) {
    return Lerp(t, Channel::LocalEuler, -1, TweenValue::From(euler), d, kShortestRotation);
}
Tween Tweens::Rotate(Transform& t, Vector3 euler, float d) {
    return Lerp(t, Channel::Euler, -1, TweenValue::From(euler), d, kShortestRotation);
}

Tween Tweens::Path(Transform& t, std::span<const Vector3> waypoints, float d, int resolution) {
    return PathTween(t, Channel::Position, waypoints, d, resolution);
}
Tween Tweens::LocalPath(Transform& t, std::span<const Vector3> waypoints, float d, int resolution) {
    return PathTween(t, Channel::LocalPosition, waypoints, d, resolution);
}

// The punch is an offset from the scale found when the tween begins, not a scale to reach.
// Elasticity is held to 0..1, so 1.5 acts as 1.
Tween Tweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    Started s = OnTransform(t, Channel::LocalScale, Motion::Track, d);
    if (Track* track = NewTrack(s, Track::Shape::Punch)) {
        track->amount = punch;
        track->vibrato = vibrato;
        track->elasticity = math::Clamp01(elasticity);
    }
    return s.Handle();
}

// Works on the local position, so a moving parent still carries the shaken object along.
// Randomness is clamped to 0..180 degrees: at 0 each swing goes straight back the opposite way,
// and 180 already allows every direction.
Tween Tweens::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    Started s = OnTransform(t, Channel::LocalPosition, Motion::Track, d);
    if (Track* track = NewTrack(s, Track::Shape::Shake)) {
        track->amount = strength;
        track->vibrato = vibrato;
        track->randomness = math::Clamp(randomness, 0.0f, 180.0f);
        track->fadeOut = fadeOut;
    }
    return s.Handle();
}

// The common end of the colour, getter and value tweens. A null `from` leaves the start to the
// getter when the tween begins. Components and axis select the part driven: ColorTo passes 4 and
// -1 for the whole colour, Fade passes 1 and 3 for the alpha alone.
Tween Tweens::CustomTween(TweenValueGetter&& getter, TweenValueSetter&& setter, const TweenValue* from,
                          TweenValue to, int components, int axis, float duration, const Object* target) {
    Started s = Start(Channel::Custom, Motion::Lerp, duration);
    if (!s.record) return {};
    Record& r = *s.record;
    // Value tweens come without a getter, because their start is fixed.
    if (getter) s.engine->SetGetter(s.index, std::move(getter));
    if (setter) s.engine->SetSetter(s.index, std::move(setter));
    r.components = static_cast<uint8_t>(components);
    r.axis = static_cast<int8_t>(axis);
    r.to = to;
    if (from) {
        // Copied here because ValueTween passes the address of a local that is gone once the call
        // returns. The flag marks this start as given, not to be read.
        r.from = *from;
        r.flags |= kFixedFrom;
    }
    Tween handle = s.Handle();
    if (target) handle.SetTarget(target);
    return handle;
}

Tween Tweens::Call(float delay, TweenValueSetter&& call) {
    // A tween of no channel and no length whose setter is the call, run as it ends: an
    // OnComplete chained onto it runs after the call instead of replacing it.
    Started s = Start(Channel::None, Motion::Lerp, 0);
    // Tested before the callback is moved, since there is no engine to hand it to when nothing
    // started.
    if (!s.record) return {};
    // Set even when empty: DelayedCall passes null for an empty callable, and the result is still
    // a tween that waits out its delay and can carry an OnComplete.
    s.engine->SetSetter(s.index, std::move(call));
    return s.Handle().SetDelay(delay);
}

// Gives 0 when no engine runs, as there is nothing to kill then.
int Tweens::Kill(TweenId id, bool complete) {
    TweenEngine* e = Current();
    return e ? e->Kill(id, complete) : 0;
}

void Tweens::KillAll(bool complete) {
    if (TweenEngine* e = Current()) e->KillAll(complete);
}

bool Tweens::IsTweening(TweenId id) {
    TweenEngine* e = Current();
    return e && e->IsTweening(id);
}

// Without a running engine the request is dropped, not remembered, so it has to come after the
// engine has started.
void Tweens::SetCapacity(int tweens, int sequences) {
    if (TweenEngine* e = Current()) e->SetCapacity(tweens, sequences);
}

}  // namespace engine
