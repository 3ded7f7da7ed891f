/*
 * Puts the order system together in one container for tests that need its parts to work on each
 * other. The constructor builds the final warehouse and the cellar and makes the bindings; Start
 * then brings the services to life, so a test can set stock, stage and cellar before or after it.
 * From there a test changes the world through Stock, BuildCellar and OpenOrdersStage, moves time
 * with Play, and reads the result from the slots, the queue and the runner. Trucks and loaders
 * move only when the test moves them.
 */
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/conditions/DirectLogic.h"
#include "engine/assets/Json.h"
#include "game/orders/OrderBootstraps.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/OrderGenerator.h"
#include "game/orders/OrderQueue.h"
#include "game/orders/OrderWorld.h"
#include "game/orders/ResourcePricing.h"
#include "game/parameters/Parameters.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/production/ProductionModel.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/warehouses/Warehouse.h"
#include "game/warehouses/final/FinalWarehouseConfigs.h"
#include "game/warehouses/final/FinalWarehouseModel.h"

namespace orders_test {

/// The order system over a final warehouse of aged barrels and bottles, one aged-barrel production that can be
/// built and wiped, the real generator, queue, runner and bootstraps, and the hand-driven truck and loaders.
struct OrderFlow : OrderWorld {
    // The steps build on each other: the model of the final warehouse needs the warehouse, and the
    // cellar's model needs its key and its output before the container of productions shows it to
    // whoever is watching.
    OrderFlow() {
        game::warehouses::WarehouseConfig config(
            "final_warehouse", {game::warehouses::SlotConfig(&Resource("resources/barrel_aged"), false, 100),
                                game::warehouses::SlotConfig(&Resource("resources/bottles"), false, 100)});
        engine::json::Read(R"({"_prefixKey":""})", config);
        warehouse = std::make_unique<game::warehouses::Warehouse>(state.records.creator, config);
        finalModel = std::make_unique<game::warehouses::final::FinalWarehouseModel>(*weights, *warehouse, finals);

        // The same key appears in the configuration, the container and BuildCellar. All three must
        // match, or writing the record would not build this cellar.
        cellarConfig.SetKey("cellar_production_3");
        cellar = std::make_shared<game::production::ProductionModel>(
            nullptr, nullptr, cellarConfig, state.records.store, nullptr, state.prestige, state.parameters);
        cellar->OutputResource = &Resource("resources/barrel_aged");
        productions.AddItem("cellar_production_3", cellar);

        // Objects bound from an instance are members of this fixture, so a test can change them
        // while the system runs, as it does with arrivals.
        auto& c = flow;
        c.Bind<core::startup::ICreator>().FromInstance(flowCreator);
        c.Bind<game::warehouses::final::ContainerFinalWarehouseModel>().FromInstance(finals);
        c.Bind<game::production::ProductionModelsContainer>().FromInstance(productions);
        // One instance under two types, so that users of the model and of the multiplier see the
        // same prestige.
        c.Bind<game::prestige::PrestigeModel, game::production::IPrestigeMultiplier>().FromInstance(state.prestige);
        // The asset is held as const while the binding takes a plain reference. It is still to be
        // treated as read-only.
        c.Bind<CharacterConfigSO>().FromInstance(const_cast<CharacterConfigSO&>(*customers));
        c.Bind<engine::Random>().FromInstance(random);
        c.Bind<WineryAvailabilitySlot>().FromInstance(winery);
        c.Bind<core::startup::ICoroutineRunner>().FromInstance(launch.runner);
        c.Bind<game::warehouses::ContainerWarehouseServices>().FromInstance(state.services);
        c.Bind<game::transport::ContainerOfTransferOrderContainer>().FromInstance(transferOrders);
        c.Bind<game::transport::ContainerOfContainerTransportAgentInContext>().FromInstance(agents);
        c.Bind<game::transport::TransportSystemModelsContainer>().FromInstance(state.transportSystems);
        c.Bind<game::prestige::PrestigeWipeService>().NonLazy();
        c.Bind<availability::OrderAvailableService>().FromInstance(state.orderAvailable);
        c.Bind<game::conditions::UnitLogicFactory>().FromInstance(state.factory);
        c.Bind<OrderContainer>().NonLazy();
        c.Bind<OrderQueue>().NonLazy();
        c.Bind<OrderTransitionService>().NonLazy();
        c.Bind<OrderRunner>().NonLazy();
        // Takes the place of the real reading of routes and productions, so that a test decides
        // directly which goods arrive.
        c.Bind<IDeliveredResources>().FromInstance(arrivals);
        c.Bind<UnlockedResources>().NonLazy();
        c.Bind<CostResourceCalculator>().NonLazy();
        c.Bind<WarehouseParamsCalculator>().NonLazy();
        c.Bind<OrderGenerator>().NonLazy();
        c.Bind<engine::Diagnostics>().FromInstance(launch.diagnostics);
        c.Bind<OrderSaves>().NonLazy();
        // No test resolves the bootstraps, yet the slots are filled through them. Without NonLazy
        // nothing would ask for them.
        c.Bind<ManualOrderBootstrap>().NonLazy();
        c.Bind<AutoOrderBootstrap>().NonLazy();
        // A condition that is false: the bar counts as closed, which keeps the rewards to soft
        // currency and manager coins.
        winery.SetItem(&barClosed);
    }
    core::resources::ResourceConfig& Resource(const std::string& id) { return state.resources.Resource(id); }
    void Start() { flow.Start(); }
    // Goes through the warehouse itself, so whoever listens to it hears the goods come in. An
    // empty slot may try for an order on that.
    void Stock(const std::string& id, double amount) { warehouse->Do().Add(Resource(id), amount); }
    // Level 0 takes the cellar down again, as the wipe test does. The change is made in the store
    // and not on the model, and it is heard at once: with the other conditions met, building fills
    // the manual slot within this call.
    void BuildCellar(int level) {
        state.records.store.SetData<game::production::ProductionData>(
            "cellar_production_3", std::make_shared<game::production::ProductionData>(level, level, level, true));
    }
    void OpenOrdersStage() { state.parameters.GetParameter<game::parameters::FtueOrdersStageStarted>().SetValue(true); }
    template <class T>
    T& Get() {
        return flow.Resolve<T>();
    }
    OrderSlot& ManualSlot() { return Get<OrderContainer>().ManualOrderSlot(); }
    OrderSlot& AutoSlot() { return Get<OrderContainer>().AutoOrderSlot(); }
    /// Runs the runner's poll and the countdowns for `seconds` of game time, a tenth of a second a frame.
    void Play(double seconds) { launch.Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    // Loaded by its initializer, ahead of the constructor's body, which dereferences it for the
    // warehouse model.
    const game::warehouses::final::ResourcesWeightConfig* weights =
        state.assets.Load<game::warehouses::final::ResourcesWeightConfig>("Configs/FinalWarehouse/ResourcesWeight");
    const CharacterConfigSO* customers = state.assets.Load<CharacterConfigSO>("Configs/Orders/OrderCustomers");
    // The model is made over both finals and the warehouse, so it comes after them here and is
    // destroyed before them.
    game::warehouses::final::ContainerFinalWarehouseModel finals;
    std::unique_ptr<game::warehouses::Warehouse> warehouse;
    std::unique_ptr<game::warehouses::final::FinalWarehouseModel> finalModel;
    game::production::ProductionConfig cellarConfig;
    std::shared_ptr<game::production::ProductionModel> cellar;
    // A reference to the world's own container and not a second one, so the cellar added here is
    // also seen by the parts of state that use it.
    game::production::ProductionModelsContainer& productions = state.productions;
    game::transport::ContainerOfTransferOrderContainer transferOrders;
    game::transport::ContainerOfContainerTransportAgentInContext agents;
    /// The lines send the final warehouse every good but those stopped.
    struct Arrivals : IDeliveredResources {
        // Holds resource keys. While it is empty, every good counts as delivered.
        std::set<std::string> stopped;
        bool broken = false;  // reads as a record of the wrong type would
        bool IsDelivered(const core::resources::IResourceConfig& resource) const override {
            // Checked before the set, so a broken record fails for every good, stopped or not.
            if (broken) {
                throw std::runtime_error("the record of the routes is of another type");
            }
            return !stopped.contains(resource.GetKey());
        }
    };
    Arrivals arrivals;
    engine::Random random{7};
    core::conditions::DirectLogic barClosed{false};
    WineryAvailabilitySlot winery;
    // Last, so that the services over the members above go first.
    engine::Container flow{&launch.container};
    core::startup::CreatorInDiContainer flowCreator{flow};
};

}  // namespace orders_test
