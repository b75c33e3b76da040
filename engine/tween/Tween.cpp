/*
 * Implements the chained options of a tween handle. Calls look the tween up afresh from serial,
 * index and generation, then edit its record or pass the work to the engine. When the look-up
 * fails, the option is dropped and the chain goes on.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngineImpl.h"

namespace engine {

using namespace tween_detail;

namespace {

// Valid for the current call only; a non-null record implies a non-null engine.
struct Live {
    TweenEngine::Impl* engine;
    Record* record;
    explicit operator bool() const { return record != nullptr; }
};

// The serial is searched among live engines, so a destroyed engine is never dereferenced. Serials
// start at 1, so a default handle finds nothing.
Live Find(uint32_t serial, uint32_t index, uint32_t generation) {
    TweenEngine::Impl* e = TweenEngine::Impl::FromSerial(serial);
    return {e, e ? e->Resolve(index, generation) : nullptr};
}

}  // namespace

float tween_detail::Seconds(float seconds, const char* what) {
    // NaN fails the comparison and infinity the second test.
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    char text[48];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    Log::Warning(std::string("Tween: ") + (seconds < 0 ? "negative " : "invalid ") + what + " " + text +
                 " treated as 0");
    return 0;
}

namespace {
void SetFlag(Record& r, uint16_t flag, bool on) {
    if (on)
        r.flags |= flag;
    else
        r.flags &= static_cast<uint16_t>(~flag);
}
}  // namespace

// An id of kind None just takes the tween out of its present id.
Tween& Tween::SetId(TweenId id) {
    if (Live l = Find(engineSerial, index, generation)) l.engine->SetId(index, id);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (Live l = Find(engineSerial, index, generation)) l.record->ease = ease;
    return *this;
}

Tween& Tween::SetEase(std::string_view easeName) {
    return SetEase(EaseFromName(easeName));
}

// The engine shifts the clock by the difference: going from 0.5 to 0.2 moves an unstarted tween
// from -0.5 to -0.2.
Tween& Tween::SetDelay(float seconds) {
    if (Live l = Find(engineSerial, index, generation)) l.engine->SetDelay(index, Seconds(seconds, "delay"));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Live l = Find(engineSerial, index, generation)) {
        // Stored loops are -1 or at least 1: -5 becomes -1, and 0 becomes 1.
        l.record->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        SetFlag(*l.record, kYoyo, type == LoopType::Yoyo);
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (Live l = Find(engineSerial, index, generation)) SetFlag(*l.record, kIgnoreTimeScale, ignore);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Live l = Find(engineSerial, index, generation)) {
        SetFlag(*l.record, kRelative, relative);
        // A track keeps its own copy, as the engine's Begin returns for tracks before it looks at
        // kRelative.
        if (uint32_t track = l.engine->K(index).track; track != kNone) l.engine->tracks[track].relative = relative;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (Live l = Find(engineSerial, index, generation)) l.engine->SetTarget(index, target);
    return *this;
}

// Replaces any earlier callback; an empty one removes it.
Tween& Tween::SetOnUpdate(TweenCallback&& callback) {
    if (Live l = Find(engineSerial, index, generation)) l.engine->SetOnUpdate(index, std::move(callback));
    return *this;
}

Tween& Tween::SetOnComplete(TweenCallback&& callback) {
    if (Live l = Find(engineSerial, index, generation)) l.engine->SetOnComplete(index, std::move(callback));
    return *this;
}

// With completion, the callbacks run before this returns.
void Tween::Kill(bool complete) {
    if (Live l = Find(engineSerial, index, generation)) l.engine->KillOne(index, complete);
}

// Already false inside the on-complete callback, since the record is ended before that runs.
bool Tween::IsActive() const {
    return static_cast<bool>(Find(engineSerial, index, generation));
}

}  // namespace engine
