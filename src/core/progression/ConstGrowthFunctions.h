#pragma once

#include <string>
#include <vector>

#include "core/progression/GrowthFunction.h"

namespace core::progression {

/// The configured entry at the level's index; past the end, the last entry. An empty list or a negative level has
/// no entry to give and throws `std::out_of_range`.
class ConstListGrowthFunction : public GrowthFunction {
public:
    ConstListGrowthFunction();
    double GetValue(double startValue, int levels, float x, float y, float z) const override;
    void Describe(engine::Fields& f) override { f("constsValues", constsValues); }

    const std::string& Description() const { return _description; }

    std::vector<double> constsValues;

private:
    std::string _description;
};

/// `startValue` whatever the level.
class ConstStartValue : public GrowthFunction {
public:
    ConstStartValue();
    double GetValue(double startValue, int, float, float, float) const override { return startValue; }

    const std::string& Description() const { return _description; }

private:
    std::string _description;
};

}  // namespace core::progression
