#pragma once
// Easing functions: a progress p in [0, 1] mapped to an eased progress. Back and elastic eases
// leave [0, 1] on the way; every ease maps 0 to 0 and 1 to 1.

namespace pk {

enum class Ease {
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

// A step without a named ease uses this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float progress);

}  // namespace pk
