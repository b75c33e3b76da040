#pragma once

#include <concepts>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

class Transform;

// Something whose colour a tween can drive: an engine object with GetColor and SetColor (a
// sprite renderer, a text mesh). The tween holds it by Ref and dies quietly with it.
template <class T>
concept TweenColorTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

// The tweens of the running engine (Engine::Current().Tweens()). Every start returns a handle
// for chaining options; with no engine running nothing starts and the handle is empty.
// Transform tweens die quietly when the transform's object is destroyed.
class Tweens {
public:
    // Moves to a point (local or world), or along one axis only, leaving the others free.
    static Tween MoveLocal(Transform& transform, Vector3 to, float duration);
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveLocalX(Transform& transform, float to, float duration);
    static Tween MoveLocalY(Transform& transform, float to, float duration);
    static Tween MoveLocalZ(Transform& transform, float to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);

    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);

    // Euler angles in degrees, each turning the shortest way (350 to 10 turns +20). Relative
    // rotations turn by exactly the amount given.
    static Tween RotateLocal(Transform& transform, Vector3 euler, float duration);
    static Tween Rotate(Transform& transform, Vector3 euler, float duration);

    // A Catmull-Rom curve from the current position through every waypoint (centripetal, so
    // unevenly spaced waypoints give no loops or backtracking), at an even speed measured on
    // `resolution` samples per segment. Relative waypoints are offsets from the start.
    static Tween Path(Transform& transform, std::span<const Vector3> waypoints, float duration,
                      int resolution = 10);
    static Tween LocalPath(Transform& transform, std::span<const Vector3> waypoints, float duration,
                           int resolution = 10);

    // Swings the local scale out by `punch` and back, `vibrato` swings a second, each swing
    // going back past the start by `elasticity` (0..1) of its size; ends at the start scale.
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    // Shakes the local position within `strength` per axis, `vibrato` swings a second, each
    // turning up to `randomness` degrees from the opposite way; ends where it started.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    template <TweenColorTarget T>
    static Tween ColorTo(T& target, Color to, float duration) {
        return CustomTween(ColorGetter(target), ColorSetter(target), nullptr, TweenValue::From(to), 4, -1,
                           duration, &target);
    }
    // The alpha only; the colour keeps whatever it has meanwhile.
    template <TweenColorTarget T>
    static Tween Fade(T& target, float alpha, float duration) {
        return CustomTween(ColorGetter(target), ColorSetter(target), nullptr, TweenValue::From(alpha), 1, 3,
                           duration, &target);
    }

    // A value from `from` to `to`, handed to onValue at every update.
    template <class F>
    static Tween Value(float from, float to, float duration, F&& onValue) {
        return ValueTween<float>(from, to, duration, std::forward<F>(onValue));
    }
    template <class F>
    static Tween Value(Vector2 from, Vector2 to, float duration, F&& onValue) {
        return ValueTween<Vector2>(from, to, duration, std::forward<F>(onValue));
    }
    template <class F>
    static Tween Value(Vector3 from, Vector3 to, float duration, F&& onValue) {
        return ValueTween<Vector3>(from, to, duration, std::forward<F>(onValue));
    }

    // From whatever the getter reads when the tween begins to `to`, through the setter. The type
    // (float, Vector2, Vector3 or Color) is the getter's.
    template <class G, class S>
    static Tween To(G&& getter, S&& setter, std::decay_t<std::invoke_result_t<G&>> to, float duration) {
        using T = std::decay_t<std::invoke_result_t<G&>>;
        static_assert(kIsTweenValueType<T>, "tweened values are float, Vector2, Vector3 or Color");
        return CustomTween(
            TweenValueGetter([g = std::forward<G>(getter)]() mutable { return TweenValue::From(g()); }),
            TweenValueSetter([s = std::forward<S>(setter)](const TweenValue& v) mutable { s(v.As<T>()); }),
            nullptr, TweenValue::From(to), kTweenValueComponents<T>, -1, duration, nullptr);
    }

    // Calls `callback` once after `delay` seconds (at the next update when the delay is 0);
    // an OnComplete chained onto it runs right after the call (also when killed with completion).
    template <class F>
    static Tween DelayedCall(float delay, F&& callback) {
        if (IsEmptyCallable(callback)) return Call(delay, nullptr);
        return Call(delay, TweenValueSetter([f = std::forward<F>(callback)](const TweenValue&) mutable { f(); }));
    }

    static int Kill(TweenId id, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(TweenId id);
    static void SetCapacity(int tweens, int sequences = 0);
    // The running engine's tweens, or null when no engine runs.
    static TweenEngine* Current();

private:
    template <class T, class F>
    static Tween ValueTween(T from, T to, float duration, F&& onValue) {
        const TweenValue start = TweenValue::From(from);
        return CustomTween(
            nullptr,
            TweenValueSetter([f = std::forward<F>(onValue)](const TweenValue& v) mutable { f(v.As<T>()); }),
            &start, TweenValue::From(to), kTweenValueComponents<T>, -1, duration, nullptr);
    }
    template <class T>
    static TweenValueGetter ColorGetter(T& target) {
        return [r = Ref<T>(target)] { return TweenValue::From(Color(r->GetColor())); };
    }
    template <class T>
    static TweenValueSetter ColorSetter(T& target) {
        return [r = Ref<T>(target)](const TweenValue& v) { r->SetColor(v.As<Color>()); };
    }

    static Tween CustomTween(TweenValueGetter&& getter, TweenValueSetter&& setter, const TweenValue* from,
                             TweenValue to, int components, int axis, float duration, const Object* target);
    static Tween Call(float delay, TweenValueSetter&& call);
};

}  // namespace engine
