#pragma once

#include <functional>
#include <string>

#include "game/warehouses/WarehouseKinds.h"

namespace game::warehouses {

/// What a stock point is to the registry of services, which offers the final warehouse on its own.
enum class WarehouseServiceKind { Stock, Final };

/// A stock point as transports, production, fields and views use it: the stock, the units promised to pickups and
/// the space promised to deliveries, moved one promise at a time. No operation refuses an amount; callers check
/// first with `GetResourceInMainWarehouse`, `GetEmptySpace` or `GetAllEmptySpace`.
class IWarehouseService {
public:
    using Resource = core::resources::IResourceConfig;

    virtual ~IWarehouseService() = default;

    virtual std::string Key() const = 0;
    virtual WarehouseServiceKind Kind() const = 0;
    virtual transport::DestinationTrigger* TriggerInput() const = 0;
    virtual transport::DestinationTrigger* TriggerOutput() const = 0;
    virtual Warehouse& GetWarehouse() = 0;
    virtual void MoveToReserve(const Resource& resource, double value) = 0;
    /// A vehicle has loaded units from the reserve: they stay the source's, on the road, until `Unloaded`.
    virtual void SubstractFromReserve(const Resource& resource, double value) = 0;
    /// Units loaded from this stock point's reserve have been unloaded where they went.
    virtual void Unloaded(const Resource& /*resource*/, double /*value*/) {}
    virtual void AddToWarehouse(const Resource& resource, double value) = 0;
    virtual void SubstractFromWarehouse(const Resource& resource, double value) = 0;
    /// Calls `onUpdate` with stock plus reserve whenever either changes; never at subscription.
    virtual void AddViewListener(const Resource& resource, std::function<void(double)> onUpdate) = 0;
    virtual double GetResourceInMainWarehouse(const Resource& resource) = 0;
    /// The free space this service object has followed since it was built.
    virtual double GetEmptySpace(const Resource& resource) = 0;
    /// Capacity less stock, reserve and bookings, from the slots now.
    virtual double GetAllEmptySpace(const Resource& resource) = 0;
    virtual void ReserveSpaceForDelivery(const Resource& resource, double value) = 0;
    virtual void UnreserveSpaceForDelivery(const Resource& resource, double value) = 0;
    virtual int GetFullnessPercentage() = 0;
    virtual void WipeWarehouse() = 0;
    virtual void ReplaceInContainer() = 0;
    virtual void RemoveFromContainer() = 0;
};

/// Marks the final warehouse's service, whose kind is `WarehouseServiceKind::Final`.
class IFinalWarehouseService {
public:
    virtual ~IFinalWarehouseService() = default;
};

}  // namespace game::warehouses
