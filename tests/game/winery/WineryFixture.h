/*
 * Assembles the wine bar's services over the real game configurations so that tests can run it
 * without the rest of the game. Content owns the type registry and the loaded assets, and
 * WineryLaunch builds its services on top by reference, each member using those declared before
 * it. The constructor body then starts the container and registers the bar's warehouse, by which
 * time the model already exists. A Content must outlive the launches made from it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/startup/AssetProvider.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "game/RegisterTypes.h"
#include "game/orders/ResourcePricing.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseConfigs.h"
#include "game/winery/WineryModel.h"
#include "support/Launch.h"

namespace winery_test {

/// The game's content, loaded once for the whole test.
struct Content {
    // The registry is complete before it is handed to the assets, with the engine's types
    // registered first, then those of core and the game.
    static std::unique_ptr<engine::TypeRegistry> Types() {
        auto types = std::make_unique<engine::TypeRegistry>();
        engine::RegisterEngineTypes(*types);
        core::RegisterTypes(*types);
        game::RegisterTypes(*types);
        return types;
    }

    // Returns a reference to the loaded asset, so the path must name one that loads as T.
    template <class T>
    T& Load(const std::string& path) {
        return *assets.Load<T>(path);
    }

    // The order matters: the assets are built from the registry and the provider from the assets.
    std::unique_ptr<engine::TypeRegistry> types = Types();
    engine::Assets assets{VENDANGE_TEST_ASSETS, *types};
    core::startup::AssetProvider provider{assets};
};

/// One launch of the wine bar over the game's own configurations: the record store, clock and timers, the wallet,
/// prestige, the final warehouse and the bar's warehouse (registered after the bar's services, as in the game),
/// and the model. Preferences and the wall clock outlive it, so a second launch sees what the first stored.
struct WineryLaunch {
    // Passing false for registerBar leaves the bar's warehouse out, so a test can call RegisterBar
    // later and see how the services behave until then.
    WineryLaunch(Content& content, testing_support::ManualClock& wall, engine::MemoryPreferences& preferences,
                 bool registerBar = true)
        : launch(wall, preferences), creator(launch.container), random(7), _content(content) {
        launch.container.Start();
        if (registerBar) {
            RegisterBar();
        }
    }

    // The address of the config's data is the key in the registry, so a lookup has to use that
    // same object. Until this has run barWarehouse is null, and Bar and SetBar must not be called.
    void RegisterBar() {
        barWarehouse = std::make_shared<game::warehouses::Warehouse>(creator, barConfig.Config());
        warehouses.AddItem(&barConfig.Config(), barWarehouse);
    }

    double Bar(const std::string& id) { return (*barWarehouse)[resources.Resource(id)].SlotData().Value(); }
    // Empties the slot by its present amount and then adds the wanted one, so going from 30 to 12
    // subtracts 30 and adds 12. The change goes through the warehouse's own operations instead of
    // writing the value directly.
    void SetBar(const std::string& id, double value) {
        auto& resource = resources.Resource(id);
        barWarehouse->Do().Substract(resource, Bar(id));
        barWarehouse->Do().Add(resource, value);
    }
    // Writes the level straight into the record store, which skips the purchase and its cost.
    void SetPrestige(int level) {
        auto data = std::make_shared<game::prestige::PrestigeData>();
        data->CurrentLevel = level;
        launch.store.SetData<game::prestige::PrestigeData>("prestige", data);
    }

    testing_support::Launch launch;
    core::startup::CreatorInDiContainer creator;
    // Built with a fixed number, so the random draws repeat from one run to the next.
    engine::Random random;
    // Declared ahead of the services because their initialisers load configurations through it.
    Content& _content;
    game::wallet::ResourceConfigsContainer resources{_content.provider};
    game::wallet::PlayerResourcesModel wallet{creator, resources, _content.provider, launch.store};
    game::prestige::PrestigeModel prestige{
        _content.Load<game::prestige::PrestigeMainConfig>("Configs/Prestige/PrestigeMainConfig"), launch.store};
    game::warehouses::ContainerWarehouses warehouses;
    game::warehouses::WarehouseConfigSO& barConfig =
        _content.Load<game::warehouses::WarehouseConfigSO>("Configs/Winery/WineryWarehouse");
    game::warehouses::WarehouseConfigSO& finalConfig =
        _content.Load<game::warehouses::WarehouseConfigSO>("Configs/FinalWarehouse/FinalWarehouse");
    game::warehouses::Warehouse finalWarehouse{creator, finalConfig.Config()};
    game::warehouses::final::ContainerFinalWarehouseModel finals;
    game::warehouses::final::FinalWarehouseModel finalModel{
        _content.Load<game::warehouses::final::ResourcesWeightConfig>("Configs/FinalWarehouse/ResourcesWeight"),
        finalWarehouse, finals};
    game::winery::ActualPrestige actualPrestige{
        _content.Load<game::winery::WineryPrestigeResourceConfig>("Configs/Winery/WineryPrestigeResources"), prestige};
    game::production::ProductionModelsContainer productions;
    game::orders::CostResourceCalculator price{prestige, productions};
    // The registry passed here does not hold the bar's warehouse yet; RegisterBar adds it once all
    // members are built.
    game::winery::WineryWarehouseService warehouseService{
        resources, engine::Named<"WineryWarehouse", const game::warehouses::WarehouseConfigSO&>(barConfig), warehouses,
        actualPrestige};
    game::winery::WineryPartyGenerator generator{
        _content.Load<game::winery::WineryOrdersConfig>("Configs/Winery/WineryOrders"),    wallet, resources,
        _content.Load<game::orders::WineCharacterConfigSo>("Configs/Winery/WineryGuests"), price,  random};
    std::shared_ptr<game::warehouses::Warehouse> barWarehouse;
    // These containers start empty. They are here because the wipe service needs them, and a test
    // that wants something wiped from them has to fill them first.
    game::warehouses::ContainerWarehouseServices warehouseServices;
    game::transport::ContainerOfTransferOrderContainer transferOrders;
    game::transport::ContainerOfContainerTransportAgentInContext transportAgents;
    game::transport::TransportSystemModelsContainer transportSystems;
    game::prestige::PrestigeWipeService wipe{wallet,         productions,     warehouseServices,
                                             transferOrders, transportAgents, transportSystems};
    // Comes last because it uses the services above, and is therefore destroyed before them.
    // Progress stored by an earlier launch with the same preferences is available to it through
    // launch.store.
    std::unique_ptr<game::winery::WineryModel> model = std::make_unique<game::winery::WineryModel>(
        launch.store, launch.timers, _content.Load<game::winery::WineryBuildingConfig>("Configs/Winery/WineryBuilding"),
        wallet, warehouseService, finals, generator, wipe, actualPrestige);
};

}  // namespace winery_test
