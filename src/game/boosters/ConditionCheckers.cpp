#include "game/boosters/ConditionCheckers.h"

namespace game::boosters {

void WarehouseFullnessChecker::Run() {
    _watchedKey = _warehouseConfigSo.Config().GetKey();
    // By key: the scope that registered the service may hold its own copy of the configuration.
    if (warehouses::IWarehouseService* service = _container.GetItem(_watchedKey)) {
        Watch(*service);
        return;
    }
    _container.OnItemAdded.Subscribe(
        *this, [this](const warehouses::WarehouseConfig*, warehouses::IWarehouseService* service) {
            if (!_watching && service != nullptr && service->Key() == _watchedKey) {
                Watch(*service);
            }
        });
}

void WarehouseFullnessChecker::Watch(warehouses::IWarehouseService& service) {
    _watching = true;
    _container.OnItemAdded.Unsubscribe(*this);
    // The main warehouse outlives the service objects over it, so the slots are followed for the whole game.
    warehouses::Warehouse& warehouse = service.GetWarehouse();
    for (const auto* resource : warehouse.GetAllResourceConfigsInSlots()) {
        warehouse.GetSlot(*resource).SlotChange().Subscribe(*this,
                                                            [this](const warehouses::IReadOnlySlotData&) { Check(); });
    }
    Check();
}

void WarehouseFullnessChecker::Check() {
    // Asked afresh each time: a service that a wipe took away is no longer asked.
    warehouses::IWarehouseService* service = _container.GetItem(_watchedKey);
    if (service == nullptr) {
        return;
    }
    const int percent = service->GetFullnessPercentage();
    _isConditionMet = _greater ? percent >= FullnessPercentage : percent <= FullnessPercentage;
    if (_isConditionMet) {
        _onConditionMet.Raise();
    }
}

}  // namespace game::boosters
