/*
 * Computes values that grow by repeated addition, from the first level or only past a threshold.
 */
#include "core/progression/AddingGrowthFunctions.h"

#include "engine/runtime/Cast.h"

namespace core::progression {

namespace {
double AddRepeatedly(double value, double step, long long times) {
    for (long long i = 0; i < times; ++i) {
        value += step;
    }
    return value;
}
}  // namespace

double AddingGrowthFunction::GetValue(double startValue, int levels, float x, float, float) const {
    // From 10 with x 2.5, level 3 gives 17.5.
    return AddRepeatedly(startValue, static_cast<double>(x), levels);
}

double AddingSkippedGrowFunction::GetValue(double startValue, int levels, float x, float y, float z) const {
    if (static_cast<float>(levels) < y) {
        return static_cast<double>(z);
    }
    // y is truncated toward zero before the subtraction; here y <= levels.
    const long long n = static_cast<long long>(levels) - engine::SaturatingCast<int>(y);
    // With start 10, x 4 and y 2.5, level 5 adds 5 - 2 = 3 times and gives 22. The count is `long
    // long` because subtracting a large negative y could overflow an int.
    return AddRepeatedly(startValue, static_cast<double>(x), n);
}

}  // namespace core::progression
