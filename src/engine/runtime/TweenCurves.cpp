/*
 * Computes two stateless shape values from a progress clamped to 0..1.
 */
#include "engine/runtime/TweenCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float JumpArc(float t, int count) {
    const float hops = static_cast<float>(std::max(count, 1));
    const float along = std::clamp(t, 0.0F, 1.0F) * hops;
    // With count 2 and t 0.25, along is 0.5 and the arc peaks at 1; at t 1 along is whole, so
    // phase falls to 0.
    const float phase = along - std::floor(along);
    return 4.0F * phase * (1.0F - phase);
}

float PunchWave(float t, int vibrato, float elasticity) {
    const float progress = std::clamp(t, 0.0F, 1.0F);
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * progress);
    if (swing < 0) {
        swing *= std::clamp(elasticity, 0.0F, 1.0F);
    }
    return swing * (1.0F - progress);
}

}  // namespace engine
