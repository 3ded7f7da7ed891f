/*
 * Mirrors stock changes as barrel states. The first slot of the reserve warehouse's configuration
 * drives the normal barrels, the second makes aged ones appear, and the saved record under the key
 * makes them go. `_disabledBarrels` holds the entire row whatever each barrel's state, while two
 * queues remember the order: `_normalBarrelViews` for barrels in stock and `_agedBarrelViews` for
 * those taken out of it. The constructor subscribes and then draws the current stock; Dispose
 * undoes the subscriptions.
 */
#include "game/production/CellarWarehouse.h"

#include <algorithm>

#include "engine/runtime/Cast.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace game::production {

void BarrelView::Describe(engine::Fields& f) {
    f("barrelNormal", _barrelNormal);
    f("barrelAged", _barrelAged);
}

BarrelView& BarrelView::SetNormal() {
    State = BarrelState::Normal;
    Show(true, false);
    return *this;
}

BarrelView& BarrelView::SetAged() {
    State = BarrelState::Aged;
    Show(false, true);
    return *this;
}

void BarrelView::Disable() {
    State = BarrelState::Disabled;
    Show(false, false);
}

// Either scene object may be unset; the state is still tracked without it.
void BarrelView::Show(bool normal, bool aged) {
    if (_barrelNormal) {
        _barrelNormal->SetActive(normal);
    }
    if (_barrelAged) {
        _barrelAged->SetActive(aged);
    }
}

CellarWarehouse::CellarWarehouse(warehouses::Warehouse& warehouse, warehouses::ReserveWarehouse& reserveWarehouse,
                                 std::vector<BarrelView*> allBarrels,
                                 core::storage::IDataStorageService& dataStorageService, std::string key)
    : _warehouse(warehouse),
      _reserveWarehouse(reserveWarehouse),
      _dataStorageService(dataStorageService),
      _key(std::move(key)) {
    for (BarrelView* barrel : allBarrels) {
        _disabledBarrels.emplace_back(barrel);
    }
    // Slot order matters: index 0 is the stock waiting to age, index 1 the aged one. With fewer
    // than two slots `at` throws and construction fails.
    std::vector<const core::resources::IResourceConfig*> slots = _reserveWarehouse.GetAllResourceConfigsInSlots();
    _warehouse[*slots.at(0)].Observable().SlotChange().Subscribe(*this, &CellarWarehouse::WarehouseChanged);
    _warehouse[*slots.at(1)].Observable().SlotChange().Subscribe(*this, &CellarWarehouse::RemovedAgedBarrel);
    _dataStorageService.AddUpdateDataListener(*this, _key, &CellarWarehouse::ReservedChanged);
    SetUpFromStock();
}

void CellarWarehouse::Dispose() {
    _dataStorageService.RemoveAllUpdateDataListenersOnObject(*this);
    // The slots are looked up again, so the configuration must still list them in the order used
    // when subscribing.
    std::vector<const core::resources::IResourceConfig*> slots = _reserveWarehouse.GetAllResourceConfigsInSlots();
    _warehouse[*slots.at(0)].Observable().SlotChange().Unsubscribe(*this, &CellarWarehouse::WarehouseChanged);
    _warehouse[*slots.at(1)].Observable().SlotChange().Unsubscribe(*this, &CellarWarehouse::RemovedAgedBarrel);
}

void CellarWarehouse::SetUpFromStock() {
    // Every place is emptied first, so the scene's initial look does not count as stock.
    for (const auto& barrel : _disabledBarrels) {
        if (barrel) {
            barrel->Disable();
        }
    }
    const double stock = _warehouse[*_reserveWarehouse.GetAllResourceConfigsInSlots().at(0)].SlotData().Value();
    // Stock can pass the row (deliveries that skip the capacity check): show what the row holds.
    const int n = std::clamp(engine::SaturatingCast<int>(stock), 0, static_cast<int>(_disabledBarrels.size()));
    for (int i = 0; i < n; ++i) {
        const engine::Ref<BarrelView>& barrel = _disabledBarrels[static_cast<std::size_t>(i)];
        if (barrel) {
            barrel->SetNormal();
            // Queued in row order, so the barrel nearest the start of the row is the first to be
            // taken out later.
            _normalBarrelViews.push_back(barrel);
        }
    }
}

void CellarWarehouse::WarehouseChanged(const warehouses::IReadOnlySlotData& slot) {
    // A negative amount counts as zero.
    const int target = engine::SaturatingCast<int>(std::max(slot.Value(), 0.0));
    const int shown = Count(BarrelState::Normal);
    // Each call moves one barrel at most: with 3 shown and a target of 5, one more turns normal
    // and 4 are shown. When the row has no empty place, nothing changes.
    if (shown < target) {
        if (BarrelView* barrel = FirstIn(BarrelState::Disabled)) {
            barrel->SetNormal();
            _normalBarrelViews.emplace_back(barrel);
        }
    } else if (target < shown) {
        // The loop passes over queued barrels whose view is gone and stops at the first live one,
        // so one call still hides a single barrel.
        while (!_normalBarrelViews.empty()) {
            engine::Ref<BarrelView> oldest = _normalBarrelViews.front();
            _normalBarrelViews.pop_front();
            if (oldest) {
                oldest->Disable();
                // The place looks empty from now on, but the queue remembers it as the one where
                // the aged barrel will appear.
                _agedBarrelViews.push_back(oldest);
                break;
            }
        }
    }
}

void CellarWarehouse::RemovedAgedBarrel(const warehouses::IReadOnlySlotData& slot) {
    // A drop below 1 is ignored here; hiding aged barrels is left to ReservedChanged.
    if (slot.Value() < 1) {
        return;
    }
    // The oldest barrel taken out comes back at its own place and stays in the queue until
    // ReservedChanged removes it. With an empty queue, the first empty place of the row is used
    // instead.
    if (!_agedBarrelViews.empty()) {
        if (_agedBarrelViews.front()) {
            _agedBarrelViews.front()->SetAged();
        }
    } else if (BarrelView* barrel = FirstIn(BarrelState::Disabled)) {
        barrel->SetAged();
    }
}

void CellarWarehouse::ReservedChanged(const std::shared_ptr<warehouses::WarehouseData>& data) {
    // A missing record, or one with fewer than two slots, counts as no aged barrels.
    const double value = (data && data->Slots.size() > 1) ? data->Slots[1].Value() : 0;
    const int count = engine::SaturatingCast<int>(value);
    // With 2 aged barrels shown, a saved count of 2 or more changes nothing, while a count of 1
    // goes on to remove one.
    if (count >= Count(BarrelState::Aged)) {
        return;
    }
    if (!_agedBarrelViews.empty()) {
        engine::Ref<BarrelView> oldest = _agedBarrelViews.front();
        _agedBarrelViews.pop_front();
        if (oldest) {
            oldest->Disable();
        }
        return;
    }
    // Reached when no queued barrel is left, as for aged barrels placed without the queue. The
    // search runs from the end of the row, while FirstIn fills from its start.
    for (auto it = _disabledBarrels.rbegin(); it != _disabledBarrels.rend(); ++it) {
        if (*it && (*it)->State == BarrelState::Aged) {
            (*it)->Disable();
            return;
        }
    }
}

int CellarWarehouse::Count(BarrelState state) const {
    // References whose barrel is gone are not counted.
    return static_cast<int>(std::count_if(_disabledBarrels.begin(), _disabledBarrels.end(),
                                          [state](const auto& barrel) { return barrel && barrel->State == state; }));
}

// Gives the place nearest the start of the row, or null when no barrel is in that state, which
// callers must check.
BarrelView* CellarWarehouse::FirstIn(BarrelState state) const {
    for (const auto& barrel : _disabledBarrels) {
        if (barrel && barrel->State == state) {
            return barrel.Get();
        }
    }
    return nullptr;
}

}  // namespace game::production
