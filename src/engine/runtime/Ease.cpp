/*
 * Maps progress from 0 to 1 onto an eased fraction, one formula for each curve; the back and
 * elastic curves leave the 0 to 1 range on the way.
 */
#include <cmath>
#include <numbers>

#include "engine/runtime/Tweens.h"

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f;  // the usual back-ease overshoot, about 10 %

// Four parabolas joined end to end. At 0.5 the second one applies: 0.5 - 1.5 / 2.75 is about
// -0.045, and 7.5625 times its square plus 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) {
        return 0;
    }
    // The end must be exact: the elastic formula alone would give about 1.0005 at 1.
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (Overshoot + 1) * u * u * u + Overshoot * u * u;
        }
        case Ease::InBack:
            return (Overshoot + 1) * t * t * t - Overshoot * t * t;
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * Pi / 3)) + 1;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace engine
