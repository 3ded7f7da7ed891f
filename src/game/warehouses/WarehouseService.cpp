/*
 * Moves amounts between a stock point's stock, reserve, on-board and booking records and keeps a
 * running free-space figure beside them. Units going out pass through MoveToReserve,
 * SubstractFromReserve when they are loaded, and Unloaded at the end of the trip. For units coming
 * in, ReserveSpaceForDelivery claims room, UnreserveSpaceForDelivery gives it back and
 * AddToWarehouse fills it. Code that changes the records directly, as settling and wiping do, has
 * to call RebuildEmptySpace afterwards.
 */
#include "game/warehouses/WarehouseService.h"

#include <limits>

#include "engine/runtime/Cast.h"

namespace game::warehouses {

namespace {

/// A slot amount in single precision; an amount beyond its range (an infinite slot) becomes infinity.
float Single(double value) {
    // Converting a double outside the range of float is undefined in C++, so both ends are caught
    // first: 1e300 becomes infinity. A NaN fails both comparisons and stays NaN.
    if (value > std::numeric_limits<float>::max()) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < std::numeric_limits<float>::lowest()) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace

WarehouseServiceBase::WarehouseServiceBase(IWarehouseTriggers* triggers, Warehouse& model,
                                           ReserveWarehouse& reserveWarehouse, ContainerWarehouseServices& container,
                                           const WarehouseConfig& warehouseConfig, BookingWarehouse& bookingWarehouse)
    : WarehouseServiceBase(RegisterLater{}, triggers, model, reserveWarehouse, container, warehouseConfig,
                           bookingWarehouse) {
    // Comes after the other constructor has finished, because AddItem raises events whose
    // listeners may use the service at once. Promises and free space are in order by then.
    Register();
}

WarehouseServiceBase::WarehouseServiceBase(RegisterLater, IWarehouseTriggers* triggers, Warehouse& model,
                                           ReserveWarehouse& reserveWarehouse, ContainerWarehouseServices& container,
                                           const WarehouseConfig& warehouseConfig, BookingWarehouse& bookingWarehouse)
    : _reserveWarehouseModel(reserveWarehouse),
      _container(container),
      _triggers(triggers),
      _model(model),
      _warehouseConfig(warehouseConfig),
      _bookingWarehouse(bookingWarehouse) {
    // FirstSettle records the key as it answers, so the question can be asked only once per run.
    // Two configurations with the same key text count as one stock point.
    if (_container.FirstSettle(Key())) {
        SettlePromises();
    }
    // Has to follow the settling, which changes the records without touching _emptySpace. A figure
    // taken earlier would miss units that came back on board a vehicle and bookings that were
    // freed.
    RebuildEmptySpace();
}

void WarehouseServiceBase::Register() { _container.AddItem(_warehouseConfig, *this); }

WarehouseServiceBase::~WarehouseServiceBase() { _container.RemoveValue(*this); }

transport::DestinationTrigger* WarehouseServiceBase::TriggerInput() const {
    return _triggers ? _triggers->TriggerInput() : nullptr;
}

transport::DestinationTrigger* WarehouseServiceBase::TriggerOutput() const {
    return _triggers ? _triggers->TriggerOutput() : nullptr;
}

// A slot that holds nothing is left alone: moving nothing would save its record again unchanged, and a prestige wipes
// every warehouse of the estate in one frame.
void WarehouseServiceBase::SettlePromises() {
    Warehouse& loaded = _reserveWarehouseModel.Loaded();
    // With 10 in stock, 3 reserved and 2 on board, the stock ends at 15 and the other two at 0.
    for (const Resource* resource : _model.GetAllResourceConfigsInSlots()) {
        const double reserved = _reserveWarehouseModel[*resource].SlotData().Value();
        if (reserved != 0) {
            _reserveWarehouseModel.Do().Substract(*resource, reserved);
            _model.Do().Add(*resource, reserved);
        }
        // What a vehicle had on board when the game stopped comes home: the trip that carried it is gone.
        const double onBoard = loaded[*resource].SlotData().Value();
        if (onBoard != 0) {
            loaded.Do().Substract(*resource, onBoard);
            _model.Do().Add(*resource, onBoard);
        }
    }
    // A booking is a claim on space, not goods, so it is cancelled without adding anything to the
    // stock.
    for (const Resource* resource : _bookingWarehouse.GetAllResourceConfigsInSlots()) {
        const double booked = _bookingWarehouse[*resource].SlotData().Value();
        if (booked != 0) {
            _bookingWarehouse.Do().Substract(*resource, booked);
        }
    }
}

// Gives every resource that has a stock slot an entry. The methods below reach entries through At
// and count on finding them.
void WarehouseServiceBase::RebuildEmptySpace() {
    _emptySpace.Clear();
    for (const Resource* resource : _model.GetAllResourceConfigsInSlots()) {
        _emptySpace.Set(resource, GetAllEmptySpace(*resource));
    }
}

// Free space stays as it is: reserved units still stand in the building, and GetAllEmptySpace
// counts them too.
void WarehouseServiceBase::MoveToReserve(const Resource& resource, double value) {
    _model.Do().Substract(resource, value);
    _reserveWarehouseModel.Do().Add(resource, value);
}

// The units leave the building here, so their space becomes free. The on-board record keeps track
// of them until Unloaded, and SettlePromises can bring them home from it.
void WarehouseServiceBase::SubstractFromReserve(const Resource& resource, double value) {
    _reserveWarehouseModel.Do().Substract(resource, value);
    _reserveWarehouseModel.Loaded().Do().Add(resource, value);
    _emptySpace.At(&resource) += value;
}

// No space is given back here, since SubstractFromReserve already did that at loading.
void WarehouseServiceBase::Unloaded(const Resource& resource, double value) {
    _reserveWarehouseModel.Loaded().Do().Substract(resource, value);
}

void WarehouseServiceBase::AddToWarehouse(const Resource& resource, double value) {
    _model.Do().Add(resource, value);
    _emptySpace.At(&resource) -= value;
}

void WarehouseServiceBase::SubstractFromWarehouse(const Resource& resource, double value) {
    _model.Do().Substract(resource, value);
    _emptySpace.At(&resource) += value;
}

void WarehouseServiceBase::ReserveSpaceForDelivery(const Resource& resource, double value) {
    _bookingWarehouse.Do().Add(resource, value);
    _emptySpace.At(&resource) -= value;
}

// A delivered unit needs this as well as AddToWarehouse, or its space is counted twice. From 10
// free, booking 4 leaves 6, releasing it gives 10 again, and adding the 4 units leaves 6.
void WarehouseServiceBase::UnreserveSpaceForDelivery(const Resource& resource, double value) {
    _bookingWarehouse.Do().Substract(resource, value);
    _emptySpace.At(&resource) += value;
}

void WarehouseServiceBase::AddViewListener(const Resource& resource, std::function<void(double)> onUpdate) {
    // The lambda holds resource by reference, so the resource must outlive both subscriptions. The
    // reported figure is stock plus reserve, without units on board.
    auto update = [this, &resource, onUpdate](const IReadOnlySlotData&) {
        onUpdate(GetResourceInMainWarehouse(resource) + _reserveWarehouseModel[resource].SlotData().Value());
    };
    // Both records are watched because either one changes the sum. MoveToReserve changes them one
    // after the other, so a listener may see the total dip before it is restored.
    _reserveWarehouseModel[resource].Observable().SlotChange().Subscribe(*this, update);
    _model[resource].Observable().SlotChange().Subscribe(*this, update);
}

double WarehouseServiceBase::GetResourceInMainWarehouse(const Resource& resource) {
    return _model[resource].SlotData().Value();
}

double WarehouseServiceBase::GetEmptySpace(const Resource& resource) { return _emptySpace.At(&resource); }

double WarehouseServiceBase::GetAllEmptySpace(const Resource& resource) {
    const IReadOnlySlotData& main = _model[resource].SlotData();
    // A capacity of 20 with 8 in stock, 3 reserved and 4 booked leaves 5. This reads the slots
    // afresh, while GetEmptySpace returns the running figure.
    return main.Capacity() - (main.Value() + _reserveWarehouseModel[resource].SlotData().Value() +
                              _bookingWarehouse[resource].SlotData().Value());
}

int WarehouseServiceBase::GetFullnessPercentage() {
    float capacity = 0;
    float value = 0;
    _model.ForEachSlot([&](const Resource&, const IReadOnlySlotData& slot) {
        // One infinite slot makes the total capacity infinite, and any finite content then counts
        // as 0 percent.
        capacity += Single(slot.Capacity());
        value += Single(slot.Value());
    });
    const float percent = value / capacity * 100.0F;
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
    // 38.
    return engine::SaturatingCast<int>(engine::RoundHalfEven(percent));
}

void WarehouseServiceBase::WipeWarehouse() {
    // Reserved and on-board units are brought into stock first, so that the loop below removes
    // them too. Unlike in the constructor, this happens on every wipe.
    SettlePromises();
    for (const Resource* resource : _model.GetAllResourceConfigsInSlots()) {
        const double held = GetResourceInMainWarehouse(*resource);
        if (held != 0) {
            _model.Do().Substract(*resource, held);
        }
    }
    RebuildEmptySpace();
    // Called last, so an override finds the stock empty and the free space rebuilt.
    OnWipeWarehouse();
}

void WarehouseServiceBase::ReplaceInContainer() { _container.Replace(_warehouseConfig, *this); }

void WarehouseServiceBase::RemoveFromContainer() { _container.RemoveValue(*this); }

}  // namespace game::warehouses
