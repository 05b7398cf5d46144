/*
 * Builds every named ease from its "in" form alone. Evaluate splits the enum value into a family
 * and a form, and Shaped derives the "out" and "in-out" forms by mirroring.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace pk {
namespace {

// Four parabolas of equal steepness, each shifted to its own low point. They meet at height 1: at
// p = 1/d the first gives n / (d * d) = 1.
float OutBounce(float p) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

float InElastic(float p) {
    // At p = 0 the formula gives about -0.0005 rather than 0, so the ends are returned directly.
    if (p <= 0 || p >= 1) return p <= 0 ? 0.0f : 1.0f;
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.0f, 10 * p - 10) * std::sin((p * 10 - 10.75f) * c);
}

float InBack(float p) {
    return (kBackOvershoot + 1) * p * p * p - kBackOvershoot * p * p;
}
float InExpo(float p) {
    return p <= 0 ? 0.0f : std::pow(2.0f, 10 * p - 10);
}
float InCirc(float p) {
    return 1 - std::sqrt(std::max(0.0f, 1 - p * p));
}
float InSine(float p) {
    return 1 - std::cos(p * kPi / 2);
}
float InBounce(float p) {
    return 1 - OutBounce(1 - p);
}
float InPower(float p, int power) {
    return std::pow(p, static_cast<float>(power));
}

// The three forms of one curve given by its "in" form.
template <class In>
float Shaped(int form, float p, In in) {
    switch (form) {
        case 0:
            return in(p);
        case 1:
            return 1 - in(1 - p);
        default:
            return p < 0.5f ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2;
    }
}

}  // namespace

float Evaluate(Ease ease, float p) {
    if (ease == Ease::Linear) return p;
    // Linear has already returned, so only the other eases hold progress to the ends.
    if (p >= 1) return 1;
    if (p <= 0) return 0;
    // Depends on the enum's order, three forms to a family after Linear: OutCubic is 8, so index
    // 7, family 2, form 1, and a power of 3.
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 3, form = index % 3;
    switch (family) {
        case 0:
            return Shaped(form, p, InSine);
        case 1:
        case 2:
        case 3:
        case 4:
            return Shaped(form, p, [family](float x) { return InPower(x, family + 1); });
        case 5:
            return Shaped(form, p, InExpo);
        case 6:
            return Shaped(form, p, InCirc);
        case 7:
            return Shaped(form, p, InBack);
        case 8:
            return Shaped(form, p, InElastic);
        default:
            return Shaped(form, p, InBounce);
    }
}

}  // namespace pk
