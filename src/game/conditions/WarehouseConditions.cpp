/*
 * Both conditions handle a warehouse that may or may not exist yet in the same way: look for it
 * first, and wait for its registration only if the look finds nothing. Once found, Bind stops the
 * waiting, follows the resource's slot and computes the value from the current data. One tests the
 * amount held, the other the space left.
 */
#include "game/conditions/WarehouseConditions.h"

#include <utility>

namespace game::conditions {

CheckingResourceInFinalWarehouse::CheckingResourceInFinalWarehouse(warehouses::ContainerWarehouseServices& registry,
                                                                   const core::resources::IResourceConfig& resource,
                                                                   double value)
    : _registry(registry), _resource(resource), _value(value) {
    SetIsAvailable(false);
    if (warehouses::IWarehouseService* service = _registry.FinalWarehouse.Value()) {
        Bind(*service);
        return;
    }
    _registry.FinalWarehouse.OnInit.Subscribe(*this, [this](warehouses::IWarehouseService* service) {
        // A null service is ignored and the wait goes on; the flag keeps a further announcement
        // from binding a second slot.
        if (service && !_bound) {
            Bind(*service);
        }
    });
}

void CheckingResourceInFinalWarehouse::Bind(warehouses::IWarehouseService& service) {
    // The flag is set before anything else, so the guard in the handler already holds while the
    // rest of the binding runs.
    _bound = true;
    _registry.FinalWarehouse.OnInit.Unsubscribe(*this);
    const warehouses::SlotObservable slot = service.GetWarehouse()[_resource];
    slot.Observable().SlotChange().Subscribe(
        *this, [this](const warehouses::IReadOnlySlotData& data) { SetIsAvailable(data.Value() >= _value); });
    // The slot announces changes only, so what it already holds has to be tested here.
    SetIsAvailable(slot.SlotData().Value() >= _value);
}

CheckingResourceInWarehouse::CheckingResourceInWarehouse(warehouses::ContainerWarehouseServices& registry,
                                                         std::string key,
                                                         const core::resources::IResourceConfig& resource,
                                                         double targetEmptySpace)
    : _container(registry), _key(std::move(key)), _resource(resource), _targetEmptySpace(targetEmptySpace) {
    // An already registered stock point is bound at once, and the registry is then never
    // subscribed to.
    if (warehouses::IWarehouseService* service = _container.GetItem(_key)) {
        Bind(*service);
        return;
    }
    SetIsAvailable(false);
    _container.OnItemAdded.Subscribe(*this, &CheckingResourceInWarehouse::OnItemAdded);
}

void CheckingResourceInWarehouse::OnItemAdded(const warehouses::WarehouseConfig* config,
                                              warehouses::IWarehouseService* service) {
    // Every registration arrives here, so the key picks out the wanted one; the config is tested
    // for null before its key is read. A set `_warehouse` means the binding is done.
    if (_warehouse || !config || !service || config->GetKey() != _key) {
        return;
    }
    _container.OnItemAdded.Unsubscribe(*this, &CheckingResourceInWarehouse::OnItemAdded);
    Bind(*service);
}

void CheckingResourceInWarehouse::Bind(warehouses::IWarehouseService& service) {
    _warehouse = &service;
    const warehouses::SlotObservable slot = service.GetWarehouse()[_resource];
    slot.Observable().SlotChange().Subscribe(*this, [this](const warehouses::IReadOnlySlotData& data) {
        // Inclusive, and in terms of free space: with a target of 30, 30 free is enough and 29 is
        // not. Filling the slot can therefore turn the condition false.
        SetIsAvailable(data.EmptySpace() >= _targetEmptySpace);
    });
    SetIsAvailable(slot.SlotData().EmptySpace() >= _targetEmptySpace);
}

}  // namespace game::conditions
