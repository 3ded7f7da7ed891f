#pragma once

#include "core/progression/GrowthFunction.h"

namespace core::progression {

/// `startValue` with x added once per level, one double addition after another, so that large levels carry the
/// same accumulated error as the tuned prices. Levels of 0 and below give `startValue`.
class AddingGrowthFunction : public GrowthFunction {
public:
    AddingGrowthFunction() : GrowthFunction(true, true, false, false) {}
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
    void Describe(engine::Fields& f) override { f("_checkMe", _checkMe); }

private:
    bool _checkMe = false;  // an editor check box; nothing reads it
};

/// Below level y (compared as floats) the fixed value z; from there `startValue` with x added once per level past
/// y, where y is truncated toward zero: a y of 2.5 gives z up to level 2 and one addition at level 3.
class AddingSkippedGrowFunction : public GrowthFunction {
public:
    AddingSkippedGrowFunction() : GrowthFunction(true, true, true, true) {}
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
    void Describe(engine::Fields& f) override { f("_checkMe", _checkMe); }

private:
    bool _checkMe = false;
};

}  // namespace core::progression
