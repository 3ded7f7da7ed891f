#include "core/progression/AddingGrowthFunctions.h"

#include <algorithm>
#include <limits>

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
    return AddRepeatedly(startValue, static_cast<double>(x), levels);
}

double AddingSkippedGrowFunction::GetValue(double startValue, int levels, float x, float y, float z) const {
    if (static_cast<float>(levels) < y) {
        return static_cast<double>(z);
    }
    // y is truncated toward zero before the subtraction (saturated to the range of a level); here y <= levels.
    const float clamped = std::max(y, static_cast<float>(std::numeric_limits<int>::min()));
    const long long n = static_cast<long long>(levels) - static_cast<long long>(clamped);
    return AddRepeatedly(startValue, static_cast<double>(x), n);
}

}  // namespace core::progression
