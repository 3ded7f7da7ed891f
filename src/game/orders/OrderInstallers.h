#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/orders/OrderCustomers.h"
#include "game/transport/TransportNode.h"

namespace game::orders {

/// The order system's shared services, bound where truck, interface, wine bar, boosters and tutorial all reach
/// them: the slots, the queue and its transition, the runner, the truck's trip and both loadings, and the doors to
/// the lootbox window and the wine bar's stock.
class OrdersSystemInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    static void Bind(engine::Container& container);
};

/// The order generator with the customers it draws, the unit prices and the final warehouse's summary.
class OrdersGeneratorInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override {
        f("_characterConfig", _characterConfig);
        f("_finalWarehouseRoutes", _finalWarehouseRoutes);
        f("_productionsFolder", _productionsFolder);
    }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<CharacterConfigSO> _characterConfig;
    /// The route lists the final-warehouse transport serves: orders ask only for the goods they send now.
    std::vector<engine::AssetRef<transport::TransportNodeSO>> _finalWarehouseRoutes;
    /// Where the productions' configurations lie, whose warehouses are the routes' sources.
    std::string _productionsFolder;
};

/// The three bootstraps, the skip prices, and the wine bar's start step, which runs first of the start steps.
class OrdersBootstrapInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_orderSkipConfig", _orderSkipConfig); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::AssetRef<OrderSkipConfig> _orderSkipConfig;
};

/// The child container whose start step runs the winery bootstrap.
class WineryDiContainer : public engine::Container {
public:
    WineryDiContainer(engine::Container* parent, engine::ContainerOptions options)
        : engine::Container(parent, std::move(options)) {}
};

}  // namespace game::orders
