#pragma once

#include "core/collections/OrderedMap.h"
#include "core/resources/ResourceConfig.h"

namespace game::warehouses {

/// Amounts by resource, applied in the order they were added.
using ResourceAmounts = core::collections::OrderedMap<const core::resources::IResourceConfig*, double>;

/// The three changes a warehouse offers, the same for each of its views: `Can` checks only, `Try` checks and applies
/// what passes, `Do` applies whatever it is given. A resource the warehouse has no slot for throws
/// `std::out_of_range` with the resource's id.
class ISlotOperation {
public:
    virtual ~ISlotOperation() = default;
    virtual bool Add(const core::resources::IResourceConfig& resource, double value) = 0;
    /// Entry by entry with `Add`, stopping at the first that fails; entries before it stay applied.
    virtual bool AddMany(const ResourceAmounts& amounts) = 0;
    virtual bool Substract(const core::resources::IResourceConfig& resource, double value) = 0;
};

/// Which view an operation is.
enum class OperationKind { Can, Try, Do };

}  // namespace game::warehouses
