/*
 * Keeps two registries looked up by configuration address: the shared warehouse of each
 * configuration, and a holder for the service working on it. AddItem fills the holder first and
 * raises its events afterwards, and the subscription made in the constructor picks the Final
 * service out of that stream. Replace and Set change a holder without raising an event.
 * RemoveValue empties the holder but keeps its key, so a later service for the same configuration
 * reuses it.
 */
#include "game/warehouses/WarehouseRegistries.h"

#include <stdexcept>

namespace game::warehouses {

std::shared_ptr<Warehouse> ContainerWarehouses::TryGetItem(const WarehouseConfig* const& config) const {
    const std::shared_ptr<Warehouse>* found = Container.Find(config);
    return found ? *found : nullptr;
}

void ContainerWarehouses::GetItemWhenAdded(const engine::Owner& owner, const WarehouseConfig* const& config,
                                           std::function<void(const std::shared_ptr<Warehouse>&)> onAdded) {
    if (!onAdded || !config) {
        return;
    }
    // A warehouse that is already there is handed over within this call, and no subscription is
    // made.
    if (const std::shared_ptr<Warehouse>* found = Container.Find(config)) {
        onAdded(*found);
        return;
    }
    // Only the key text is captured, so the wait does not depend on config staying alive. A
    // different configuration object with the same key also satisfies it, although the lookup
    // above goes by address.
    OnItemAdded().Subscribe(owner, [key = config->GetKey(), onAdded = std::move(onAdded)](
                                       const WarehouseConfig* const& added, const std::shared_ptr<Warehouse>& value) {
        if (added && added->GetKey() == key) {
            onAdded(value);
        }
    });
}

ContainerWarehouseServices::ContainerWarehouseServices() {
    // Runs inside AddItem after the holder is filled, so a listener on FinalWarehouse can already
    // find the service through GetItem.
    OnItemAdded.Subscribe(_self, [this](const WarehouseConfig*, IWarehouseService* service) {
        if (service && service->Kind() == WarehouseServiceKind::Final) {
            FinalWarehouse.SetValue(service);
        }
    });
}

void ContainerWarehouseServices::AddItem(const WarehouseConfig& config, IWarehouseService& service) {
    if (std::shared_ptr<SlotWarehouseService>* holder = _container.Find(&config)) {
        (*holder)->SetItem(&service);
    } else {
        auto made = std::make_shared<SlotWarehouseService>();
        made->SetItem(&service);
        _container.Add(&config, std::move(made));
        // Raised for a new key only. A second service for the same configuration, or one that
        // follows a removal, skips this while the two events below still fire.
        OnKeyAdded.Raise(&config);
    }
    OnValueAdd.Raise(&service);
    OnItemAdded.Raise(&config, &service);
}

void ContainerWarehouseServices::Replace(const WarehouseConfig& config, IWarehouseService& service) {
    std::shared_ptr<SlotWarehouseService>* holder = _container.Find(&config);
    if (!holder) {
        // An unknown configuration gets an empty holder first, so both paths end in the same
        // SetItem. OnKeyAdded stays silent here even though the key is new.
        _container.Add(&config, std::make_shared<SlotWarehouseService>());
        holder = _container.Find(&config);
    }
    (*holder)->SetItem(&service);
}

void ContainerWarehouseServices::RemoveValue(const IWarehouseService& service) {
    if (FinalWarehouse.Value() == &service) {
        FinalWarehouse.SetValue(nullptr);  // nobody is handed a service that is gone
    }
    // Holders are matched by service address. A service whose holder was already given to a
    // successor finds nothing here, and the successor stays.
    for (auto& [config, holder] : _container) {
        if (holder->GetItem() == &service) {
            holder->SetItem(nullptr);
            return;
        }
    }
}

IWarehouseService* ContainerWarehouseServices::GetItem(const WarehouseConfig& config) const {
    const std::shared_ptr<SlotWarehouseService>* holder = _container.Find(&config);
    return holder ? (*holder)->GetItem() : nullptr;
}

IWarehouseService* ContainerWarehouseServices::GetItem(const std::string& key) const {
    for (const auto& [config, holder] : _container) {
        // The first matching key ends the search even if its holder is empty, and the result is
        // then null.
        if (config->GetKey() == key) {
            return holder->GetItem();
        }
    }
    return nullptr;
}

void ContainerWarehouseServices::Set(const WarehouseConfig& config, IWarehouseService* service) {
    // A null service is accepted and empties the holder.
    _container.At(&config)->SetItem(service);
}

std::vector<std::pair<const WarehouseConfig*, IWarehouseService*>> ContainerWarehouseServices::Items() const {
    std::vector<std::pair<const WarehouseConfig*, IWarehouseService*>> items;
    for (const auto& [config, holder] : _container) {
        if (holder->GetItem()) {
            items.emplace_back(config, holder->GetItem());
        }
    }
    return items;
}

std::vector<IWarehouseService*> ContainerWarehouseServices::GetFieldWarehouses() const {
    std::vector<IWarehouseService*> fields;
    for (const auto& [config, holder] : _container) {
        IWarehouseService* service = holder->GetItem();
        if (service && service->Key().starts_with(FieldPrefix)) {
            fields.push_back(service);
        }
    }
    return fields;
}

}  // namespace game::warehouses
