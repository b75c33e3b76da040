#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SmallFunction.h"

namespace engine {

class Object;
class TweenEngine;
namespace tween_detail {
struct IdKey;
}

// A tween's id: an integer or a string, two separate key spaces (123 is not "123"). An id names
// tweens only for the length of one call; the engine keeps its own copy of what it stores.
class TweenId {
public:
    enum class Kind : uint8_t { None, Int, String };

    // NOLINTBEGIN(google-explicit-constructor): ids are written as plain numbers and strings.
    constexpr TweenId() = default;
    constexpr TweenId(int value) : kind(Kind::Int), number(value) {}
    constexpr TweenId(const char* s) : kind(Kind::String), text(s) {}
    constexpr TweenId(std::string_view s) : kind(Kind::String), text(s) {}
    TweenId(const std::string& s) : kind(Kind::String), text(s) {}
    // NOLINTEND(google-explicit-constructor)

    // The string id "<number><suffix>" (an instance id in decimal and a purpose such as
    // "_delayed-call"), built without a temporary string.
    static constexpr TweenId Text(int number, std::string_view suffix) {
        TweenId id(suffix);
        id.number = number;
        id.numberPrefix = true;
        return id;
    }

    Kind GetKind() const { return kind; }
    bool IsNone() const { return kind == Kind::None; }

private:
    friend struct tween_detail::IdKey;
    Kind kind = Kind::None;
    bool numberPrefix = false;
    int number = 0;
    std::string_view text;
};

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // loops run forwards and backwards in turn
};

// Up to four floats: what value tweens carry (a float, Vector2, Vector3 or Color).
struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    static TweenValue From(float f) { return {{f, 0, 0, 0}}; }
    static TweenValue From(Vector2 p) { return {{p.x, p.y, 0, 0}}; }
    static TweenValue From(Vector3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue From(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return v[0];
        else if constexpr (std::is_same_v<T, Vector2>)
            return Vector2{v[0], v[1]};
        else if constexpr (std::is_same_v<T, Vector3>)
            return Vector3{v[0], v[1], v[2]};
        else
            return Color{v[0], v[1], v[2], v[3]};
    }
};

template <class T>
inline constexpr bool kIsTweenValueType = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;
template <class T>
inline constexpr int kTweenValueComponents = std::is_same_v<T, float>     ? 1
                                             : std::is_same_v<T, Vector2> ? 2
                                             : std::is_same_v<T, Vector3> ? 3
                                                                          : 4;

using TweenCallback = SmallFunction<void()>;
using TweenValueGetter = SmallFunction<TweenValue()>;
using TweenValueSetter = SmallFunction<void(const TweenValue&)>;

// A handle to a running tween, returned by every Tweens:: call so options can be chained:
//     Tweens::MoveLocal(t, to, 0.25f).SetId(id).OnComplete([r = Ref(this)] { ... });
// Options set before the tween's first update take full effect (start values are read then).
// A handle to a tween that has ended (completed, killed, target destroyed) does nothing.
class Tween {
public:
    Tween() = default;

    // Tweens may share an id; setting one never kills another tween.
    Tween& SetId(TweenId id);
    Tween& SetEase(Ease ease);
    // An unknown name falls back to the default ease with a log line.
    Tween& SetEase(std::string_view easeName);
    // Seconds before the tween starts; a negative delay counts as 0 (with a log line).
    Tween& SetDelay(float seconds);
    // Total number of runs (1 = no repeat); -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time, so a time scale of 0 does not stop it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The tween dies quietly (no callbacks) once this object is destroyed.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const Object& target) { return SetTarget(&target); }

    // After every update once the tween has begun (its delay passed), the last one included.
    template <class F>
    Tween& OnUpdate(F&& callback) {
        return SetOnUpdate(TweenCallback(std::forward<F>(callback)));
    }
    // Once, when the tween ends by itself or is killed with completion.
    template <class F>
    Tween& OnComplete(F&& callback) {
        return SetOnComplete(TweenCallback(std::forward<F>(callback)));
    }

    // Stops the tween; with `complete` it jumps to its end value and its on-complete runs.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // True until the tween ends (it may still be waiting for its delay).
    bool IsActive() const;

private:
    friend class TweenEngine;
    Tween(uint32_t serial, uint32_t slot, uint32_t gen)
        : engineSerial(serial), index(slot), generation(gen) {}
    Tween& SetOnUpdate(TweenCallback&& callback);
    Tween& SetOnComplete(TweenCallback&& callback);

    uint32_t engineSerial = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace engine
