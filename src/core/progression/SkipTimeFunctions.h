#pragma once

#include "core/progression/GrowthFunction.h"

namespace core::progression {

/// Base of the gem prices for skipping a wait, where the level is the number of whole seconds left. No argument is
/// read.
class FunctionSkipTime : public GrowthFunction {
protected:
    FunctionSkipTime() : GrowthFunction(false, false, false, false) {}
};

/// max(1, ⌈ln(seconds) × 2.01 + 0.5⌉) in double, the factor being the single-precision 2.01; 0 s costs 1.
class FunctionSkipOrder : public FunctionSkipTime {
public:
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
};

/// max(1, ⌈seconds × 0.05 + 0.45⌉), all in single precision.
class FunctionSkipWineryOrder : public FunctionSkipTime {
public:
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
};

}  // namespace core::progression
