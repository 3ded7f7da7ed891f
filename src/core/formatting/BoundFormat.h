#pragma once

#include "core/formatting/DoubleExtensions.h"
#include "engine/container/Container.h"

namespace core::formatting {

/// Number texts with a point, for a view built where nothing is bound (alone, in a test).
inline const DoubleExtensions& PointFormat() {
    static const DoubleExtensions point;
    return point;
}

/// The number texts the game bound for every view, in the device's culture, or else `PointFormat()`.
inline const DoubleExtensions& BoundFormat(engine::Container& container) {
    const auto* bound = container.TryResolve<DoubleExtensions>();
    return bound ? *bound : PointFormat();
}

}  // namespace core::formatting
