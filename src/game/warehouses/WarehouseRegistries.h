#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/registries/ContainerForSingleObject.h"
#include "core/registries/ExtendedDictionaryContainer.h"
#include "core/registries/IReadOnlyContainer.h"
#include "core/values/ActionValue.h"
#include "game/warehouses/IWarehouseService.h"

namespace game::warehouses {

/// The main warehouse of each configuration, shared by every scope that names it. Configurations compare by
/// identity here, except in `GetItemWhenAdded`, which waits for a key text.
class ContainerWarehouses
    : public core::registries::DictionaryContainer<const WarehouseConfig*, std::shared_ptr<Warehouse>>,
      public core::registries::IReadOnlyContainer<const WarehouseConfig*, std::shared_ptr<Warehouse>>,
      public engine::Owner {
public:
    using Base = core::registries::DictionaryContainer<const WarehouseConfig*, std::shared_ptr<Warehouse>>;

    engine::Event<const WarehouseConfig* const&, const std::shared_ptr<Warehouse>&>& OnItemAdded() override {
        return Base::OnItemAdded();
    }
    const core::collections::OrderedMap<const WarehouseConfig*, std::shared_ptr<Warehouse>>& Items() const override {
        return Container;
    }
    std::shared_ptr<Warehouse> TryGetItem(const WarehouseConfig* const& config) const override;
    void GetItemWhenAdded(const engine::Owner& owner, const WarehouseConfig* const& config,
                          std::function<void(const std::shared_ptr<Warehouse>&)> onAdded) override;
};

using SlotWarehouseService = core::registries::ContainerForSingleObject<IWarehouseService*>;

/// The warehouse service of each stock point, where transports, orders, conditions and fields find it. A
/// configuration stays registered for the run; emptying a holder (a building taken away) leaves it registered.
/// Services hand themselves in; a service that goes takes itself out, so a holder never names a dead one.
class ContainerWarehouseServices {
public:
    static constexpr const char* FieldPrefix = "warehouse_field";

    ContainerWarehouseServices();

    engine::Event<IWarehouseService*> OnValueAdd;
    engine::Event<const WarehouseConfig*> OnKeyAdded;
    engine::Event<const WarehouseConfig*, IWarehouseService*> OnItemAdded;
    /// The final warehouse's service while it is registered: empty before, and again once it is taken out.
    core::values::ActionValue<IWarehouseService*> FinalWarehouse;

    void AddItem(const WarehouseConfig& config, IWarehouseService& service);
    void Replace(const WarehouseConfig& config, IWarehouseService& service);
    void RemoveValue(const IWarehouseService& service);
    IWarehouseService* GetItem(const WarehouseConfig& config) const;
    IWarehouseService* GetItem(const std::string& key) const;
    /// Sets the holder of a registered configuration; throws `std::out_of_range` for an unknown one.
    void Set(const WarehouseConfig& config, IWarehouseService* service);
    /// The registered configurations with their services, skipping emptied holders: whoever walks the stock
    /// points meets only live services.
    std::vector<std::pair<const WarehouseConfig*, IWarehouseService*>> Items() const;
    std::vector<IWarehouseService*> GetFieldWarehouses() const;
    const core::collections::OrderedMap<const WarehouseConfig*, std::shared_ptr<SlotWarehouseService>>& Container()
        const {
        return _container;
    }

    /// True the first time a stock point's records are named in this run: promises left from the last run are
    /// settled then, and not again by later service objects over the same records.
    bool FirstSettle(const std::string& key) { return _settled.insert(key).second; }

private:
    core::collections::OrderedMap<const WarehouseConfig*, std::shared_ptr<SlotWarehouseService>> _container;
    std::set<std::string> _settled;
    engine::Owner _self;
};

}  // namespace game::warehouses
