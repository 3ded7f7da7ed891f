#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseKinds.h"

namespace game::vineyard {

/// The stock point of a plot: its configuration, the main, reserve and booking warehouses, and a service made at
/// start and for each request. It sits on an object whose context runs only when the plot opens, so a plot never
/// opened has no warehouse.
class FieldWarehouseInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_warehouseConfig", _warehouseConfig); }
    void InstallBindings(engine::Container& container) override;

    /// The key of the plot's warehouse, which its fields and bushes carry.
    std::string KeyConfig() const { return _warehouseConfig ? _warehouseConfig->Config().GetKey() : std::string(); }

private:
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfig;
    std::shared_ptr<warehouses::Warehouse> _main;
};

}  // namespace game::vineyard
