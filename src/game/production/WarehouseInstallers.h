#pragma once

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/production/WarehouseView.h"
#include "game/warehouses/RebindableStockPoint.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game::production {

/// A stock point with a stock row, in its own scope: its configuration (the production's internal one when a
/// production installer stands on the object or above it, else the named asset), the main warehouse shared with
/// every scope that names the configuration, its reserve and booking companions, the row with its delivery and
/// pickup places, a warehouse service for each asker and one made at once, and a row service likewise. Every
/// service made registers itself, so the registry holds the last; each keeps its own free-space figure.
class WarehouseInstaller : public engine::Component,
                           public engine::IInstaller,
                           public warehouses::RebindableStockPoint {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    bool IsHaveProductionInstaller() const;
    /// The key of the named configuration, which the fields read.
    std::string KeyConfig() const { return _warehouseConfig ? _warehouseConfig->Config().GetKey() : std::string(); }

private:
    engine::Ref<WarehouseView> _warehouseView;
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfig;
};

/// The winery's stock point: bound like any other, but with one warehouse service and one row service for the
/// whole scope, and never rebound.
class WineryWarehouseInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

    bool IsHaveProductionInstaller() const;
    std::string KeyConfig() const { return _warehouseConfig ? _warehouseConfig->Config().GetKey() : std::string(); }

private:
    engine::Ref<WarehouseView> _warehouseView;
    engine::AssetRef<warehouses::WarehouseConfigSO> _warehouseConfig;
};

}  // namespace game::production
