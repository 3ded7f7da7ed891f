#pragma once

#include "engine/assets/Asset.h"

namespace core::progression {

/// How a levelled value grows: a small configuration asset, shared by any number of values and never changed at run
/// time. The four flags say which inputs the function reads (its constructor sets them), so that an editor shows
/// only those. Each function keeps its arithmetic exactly as configured prices were tuned against it: single
/// precision where it says "float", repeated additions where it adds per level.
class GrowthFunction : public engine::Asset {
public:
    virtual double GetValue(double startValue, int levels, float xArgument, float yArgument, float zArgument) const = 0;

    virtual bool HasStartValue() const { return _hasStartValue; }
    virtual void SetHasStartValue(bool value) { _hasStartValue = value; }
    virtual bool HasXArgument() const { return _hasXArgument; }
    virtual void SetHasXArgument(bool value) { _hasXArgument = value; }
    virtual bool HasYArgument() const { return _hasYArgument; }
    virtual void SetHasYArgument(bool value) { _hasYArgument = value; }
    virtual bool HasZArgument() const { return _hasZArgument; }
    virtual void SetHasZArgument(bool value) { _hasZArgument = value; }

protected:
    GrowthFunction(bool start, bool x, bool y, bool z)
        : _hasStartValue(start), _hasXArgument(x), _hasYArgument(y), _hasZArgument(z) {}

private:
    bool _hasStartValue;
    bool _hasXArgument;
    bool _hasYArgument;
    bool _hasZArgument;
};

}  // namespace core::progression
