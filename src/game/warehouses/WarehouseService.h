#pragma once

#include <functional>
#include <string>

#include "core/collections/OrderedMap.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::warehouses {

/// The service of a stock point over its stock, reserve and booking warehouses. Every change here is unchecked.
/// The free-space figure starts from the slots and then follows only this object's own changes, so that a
/// transport's booking counts before its unit arrives. Promises never outlive a run: the first service over a
/// stock point's records in a run puts reserved units back in stock and frees booked space; later ones over the
/// same records leave live promises alone.
class WarehouseServiceBase : public IWarehouseService, public engine::Owner {
public:
    ENGINE_INJECT(WarehouseServiceBase(IWarehouseTriggers* triggers, Warehouse& model,
                                       ReserveWarehouse& reserveWarehouse, ContainerWarehouseServices& container,
                                       const WarehouseConfig& warehouseConfig, BookingWarehouse& bookingWarehouse));
    ~WarehouseServiceBase() override;

    std::string Key() const override { return _warehouseConfig.GetKey(); }
    WarehouseServiceKind Kind() const override { return WarehouseServiceKind::Stock; }
    transport::DestinationTrigger* TriggerInput() const override;
    transport::DestinationTrigger* TriggerOutput() const override;
    Warehouse& GetWarehouse() override { return _model; }
    ReserveWarehouse& GetReserveWarehouse() { return _reserveWarehouseModel; }
    BookingWarehouse& GetBookingWarehouse() { return _bookingWarehouse; }

    void MoveToReserve(const Resource& resource, double value) override;
    void SubstractFromReserve(const Resource& resource, double value) override;
    void Unloaded(const Resource& resource, double value) override;
    void AddToWarehouse(const Resource& resource, double value) override;
    void SubstractFromWarehouse(const Resource& resource, double value) override;
    void AddViewListener(const Resource& resource, std::function<void(double)> onUpdate) override;
    double GetResourceInMainWarehouse(const Resource& resource) override;
    double GetEmptySpace(const Resource& resource) override;
    double GetAllEmptySpace(const Resource& resource) override;
    void ReserveSpaceForDelivery(const Resource& resource, double value) override;
    void UnreserveSpaceForDelivery(const Resource& resource, double value) override;
    int GetFullnessPercentage() override;
    void WipeWarehouse() override;
    void ReplaceInContainer() override;
    void RemoveFromContainer() override;

    /// Reserved units and units still on board a vehicle back to stock, bookings to 0.
    void SettlePromises();

protected:
    /// For a kind that registers itself once it is whole (`Register`): the registry tells services apart by their
    /// `Kind()`, which a base under construction does not give yet.
    struct RegisterLater {};
    WarehouseServiceBase(RegisterLater, IWarehouseTriggers* triggers, Warehouse& model,
                         ReserveWarehouse& reserveWarehouse, ContainerWarehouseServices& container,
                         const WarehouseConfig& warehouseConfig, BookingWarehouse& bookingWarehouse);
    void Register();

    virtual void OnWipeWarehouse() {}
    void RebuildEmptySpace();

    ReserveWarehouse& _reserveWarehouseModel;
    core::collections::OrderedMap<const Resource*, double> _emptySpace;

private:
    ContainerWarehouseServices& _container;
    IWarehouseTriggers* _triggers;
    Warehouse& _model;
    const WarehouseConfig& _warehouseConfig;
    BookingWarehouse& _bookingWarehouse;
};

/// The service of an ordinary stock point.
class WarehouseService : public WarehouseServiceBase {
public:
    ENGINE_INJECT(WarehouseService(IWarehouseTriggers* triggers, Warehouse& model, ReserveWarehouse& reserveWarehouse,
                                   ContainerWarehouseServices& container, const WarehouseConfig& warehouseConfig,
                                   BookingWarehouse& bookingWarehouse))
        : WarehouseServiceBase(triggers, model, reserveWarehouse, container, warehouseConfig, bookingWarehouse) {}
};

}  // namespace game::warehouses
