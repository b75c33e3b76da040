#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves. Each maps progress 0..1 to an eased fraction that is 0 at 0 and
// 1 at 1 (Back and Elastic overshoot in between).
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for progress t (expected in 0..1).
float EvaluateEase(Ease ease, float t);

// "OutQuad" and the like, exactly as the enum names them.
std::string_view EaseName(Ease ease);
std::optional<Ease> FindEase(std::string_view name);
// The named ease; an unknown name gives the default ease and a log line.
Ease EaseFromName(std::string_view name);

}  // namespace engine
