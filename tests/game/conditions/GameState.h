/*
 * Builds the game state that the condition tests share, without a running game. Real models,
 * loaded from the test assets and backed by in-memory records, are wired together by member
 * initialisers, so the order of the members is the order of construction. Two plain warehouse
 * services and a silent analytics service stand in where the full ones are not needed. Tests
 * change the models directly or buy a prestige level, and the factory at the end makes conditions
 * that follow those models.
 */
#pragma once

#include <memory>
#include <string>

#include "core/RegisterTypes.h"
#include "core/storage/FirstPlayChecker.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "game/RegisterTypes.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/managers/ManagerModel.h"
#include "game/orders/availability/OrderAvailableService.h"
#include "game/prestige/PrestigeService.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/vineyard/FieldsInstaller.h"
#include "support/StoreWithCreator.h"

namespace game_test {

/// A stock point's service over a real warehouse, with none of the promise book-keeping: conditions only read the
/// warehouse.
class PlainWarehouseService : public game::warehouses::IWarehouseService {
public:
    explicit PlainWarehouseService(game::warehouses::Warehouse& warehouse) : _warehouse(warehouse) {}

    std::string Key() const override { return _warehouse.Config().GetKey(); }
    game::warehouses::WarehouseServiceKind Kind() const override {
        return game::warehouses::WarehouseServiceKind::Stock;
    }
    // No transport can be directed to this stock point: it offers no trigger for input or output.
    game::transport::DestinationTrigger* TriggerInput() const override { return nullptr; }
    game::transport::DestinationTrigger* TriggerOutput() const override { return nullptr; }
    game::warehouses::Warehouse& GetWarehouse() override { return _warehouse; }
    // Reservations are dropped without a trace, so moving goods to the reserve leaves the stock
    // and the free space as they were.
    void MoveToReserve(const Resource&, double) override {}
    void SubstractFromReserve(const Resource&, double) override {}
    // The change goes through the real warehouse, so the conditions that watch its slots hear it
    // as they would in play.
    void AddToWarehouse(const Resource& resource, double value) override { _warehouse.Do().Add(resource, value); }
    void SubstractFromWarehouse(const Resource& resource, double value) override {
        _warehouse.Do().Substract(resource, value);
    }
    // The listener is discarded and will not be called. Tests follow the warehouse's slots
    // instead.
    void AddViewListener(const Resource&, std::function<void(double)>) override {}
    double GetResourceInMainWarehouse(const Resource& resource) override {
        return _warehouse[resource].SlotData().Value();
    }
    // With no promised deliveries to subtract, both measures of free space agree: a slot of 10
    // that holds 6 answers 4 to either.
    double GetEmptySpace(const Resource& resource) override { return GetAllEmptySpace(resource); }
    double GetAllEmptySpace(const Resource& resource) override { return _warehouse[resource].SlotData().EmptySpace(); }
    void ReserveSpaceForDelivery(const Resource&, double) override {}
    void UnreserveSpaceForDelivery(const Resource&, double) override {}
    // A constant that does not follow the stock; a test about fullness needs another service.
    int GetFullnessPercentage() override { return 0; }
    void WipeWarehouse() override {}
    void ReplaceInContainer() override {}
    void RemoveFromContainer() override {}

private:
    // Not owned. The warehouse has to outlive this service, so tests declare it first.
    game::warehouses::Warehouse& _warehouse;
};

class PlainFinalWarehouseService : public PlainWarehouseService, public game::warehouses::IFinalWarehouseService {
public:
    using PlainWarehouseService::PlainWarehouseService;
    // Apart from the additional interface, the reported kind is the one thing that differs from
    // the plain stock point. Stock handling is inherited.
    game::warehouses::WarehouseServiceKind Kind() const override {
        return game::warehouses::WarehouseServiceKind::Final;
    }
};

/// Analytics that hears nothing.
struct SilentEvents : game::analytics::IEventsService {
    // The handlers are empty, so a purchase can report its spending here without any effect on a
    // test.
    void SpendVirtualCurrency(const game::analytics::DataEventCurrency&, game::analytics::EventsServiceType) override {}
    void EarnVirtualCurrency(const game::analytics::DataEventCurrency&, game::analytics::EventsServiceType) override {}
    void DesignEvent(const game::analytics::DataEventDesign&, game::analytics::EventsServiceType) override {}
    void DesignEventWithParams(const game::analytics::DataEventDesignWithParams&,
                               game::analytics::EventsServiceType) override {}
    void AdRevenuePaidEvent(const game::analytics::IDataEventAdImpression&,
                            game::analytics::EventsServiceType) override {}
};

/// The shared state that conditions follow, as one launch of the game holds it: the real wallet over the game's
/// resources (empty: no first-play grant here), the registries of stock points and managers, and the prestige
/// model and service, with the condition factory over them.
struct GameState {
    // The preferences belong to the caller and must be constructed before this object, which is
    // why the fixtures declare them first.
    explicit GameState(engine::MemoryPreferences& preferences) : records(preferences) {}

    /// A stock point with one slot of `resource`, under `key` as an edited configuration names it.
    game::warehouses::WarehouseConfig StockConfig(const std::string& key, const std::string& resource,
                                                  double capacity) {
        // The slot points at a resource held by this object, so the returned configuration must
        // not be used after the state is gone.
        game::warehouses::WarehouseConfig config(
            key, {game::warehouses::SlotConfig(&resources.Resource(resource), false, capacity)});
        engine::json::Read(R"({"_prefixKey":""})", config);
        return config;
    }

    // Static, because it supplies the initial value of the first member, when no other member
    // exists yet. The engine's, the core's and the game's types are registered before any asset is
    // loaded.
    static std::unique_ptr<engine::TypeRegistry> Types() {
        auto types = std::make_unique<engine::TypeRegistry>();
        engine::RegisterEngineTypes(*types);
        core::RegisterTypes(*types);
        game::RegisterTypes(*types);
        return types;
    }

    // Has to stay ahead of the assets, which are built from the registry it points to. Members are
    // constructed from top to bottom and destroyed in reverse, so each one may use those above it.
    std::unique_ptr<engine::TypeRegistry> types = Types();
    engine::Assets assets{VENDANGE_TEST_ASSETS, *types};
    testing_support::StoreWithCreator records;
    core::startup::AssetProvider provider{assets};
    game::wallet::ResourceConfigsContainer resources{provider};
    // This is the wallet that tests fill and conditions watch. Its records lie in the same store
    // as the building and prestige levels.
    game::wallet::PlayerResourcesModel wallet{records.creator, resources, provider, records.store};
    game::warehouses::ContainerWarehouseServices services;
    game::managers::ManagersContainer managers;
    // The loaded asset is dereferenced at once, so the prestige configuration must exist in the
    // test assets or no fixture can be built.
    game::prestige::PrestigeModel prestige{
        *assets.Load<game::prestige::PrestigeMainConfig>("Configs/Prestige/PrestigeMainConfig"), records.store};
    game::parameters::GlobalParameterList parameterList;
    game::parameters::GlobalParameters parameters{parameterList};
    // Both progressions have the same type. The names tell them apart, so swapping the two
    // arguments' assets would compile and mix up the workers.
    game::vineyard::FieldsWorkersModel workers{
        engine::Named<"planter", const game::vineyard::FieldWorkersProgression&>(
            *assets.Load<game::vineyard::FieldWorkersProgression>(game::vineyard::FieldsInstaller::PlantersPath)),
        engine::Named<"gatherer", const game::vineyard::FieldWorkersProgression&>(
            *assets.Load<game::vineyard::FieldWorkersProgression>(game::vineyard::FieldsInstaller::GatherersPath)),
        records.store, parameters};
    game::transport::TransportSystemModelsContainer transportSystems;
    game::production::ProductionModelsContainer productions;
    // Built over the same productions and parameters that tests change, so orders become available
    // through those changes alone.
    game::orders::availability::OrderAvailableService orderAvailable{productions, parameters};
    game::transport::ContainerOfTransferOrderContainer transferOrders;
    game::transport::ContainerOfContainerTransportAgentInContext transportAgents;
    // The prestige service pays and resets a wallet of its own, a real one beside the conditions' wallet: the coins
    // that a start at prestige 0 tops up, and the first play's grant, stay out of what the conditions follow. The
    // level it buys is stored with the other records.
    engine::MemoryPreferences prestigePreferences;
    testing_support::StoreWithCreator prestigeRecords{prestigePreferences};
    game::wallet::PlayerResourcesModel prestigeWallet{prestigeRecords.creator, resources, provider,
                                                      prestigeRecords.store};
    core::storage::FirstPlayChecker firstPlay{prestigePreferences};
    game::wallet::ResourcesService resourcesService{prestigeWallet, firstPlay, resources};
    SilentEvents events;
    // Unlocks are written to the conditions' records, not to the separate prestige records, so a
    // test can see a newly unlocked building in the common store.
    game::prestige::PrestigeProductionUnlocks productionUnlocks{prestige, records.store};
    // The wipe is given the prestige wallet, but the productions, warehouses and transport are the
    // shared ones. What a test registers there is within reach of the reset.
    game::prestige::PrestigeWipeService wipe{prestigeWallet, productions,     services,
                                             transferOrders, transportAgents, transportSystems};
    game::prestige::PrestigeService prestigeService{records.store, prestige, prestigeWallet,  productionUnlocks,
                                                    wipe,          events,   resourcesService};

    /// Buys the next prestige level, paying exactly its prices.
    bool BuyPrestige() {
        // The next level comes from the model and therefore from the stored record: with a stored
        // level of 2, this pays for and buys level 3.
        const int next = prestige.GetLevel() + 1;
        prestigeWallet.Add("resources/soft", prestige.GetUpgradeMoneyCost(next), "test", "test");
        prestigeWallet.Add("resources/prestice_coin", prestige.GetUpgradeWineCost(next), "test", "test");
        // The result is the service's own answer, so callers should check it before they rely on
        // the new level.
        return prestigeService.Upgrade();
    }
    // Last, because it takes so many of the members above. It receives the watched wallet and not
    // the prestige one, so paying for a level does not disturb the wallet conditions.
    game::conditions::UnitLogicFactory factory{wallet,           resources,       services,      records.store,
                                               prestige,         prestigeService, managers,      workers,
                                               transportSystems, parameters,      orderAvailable};
};

}  // namespace game_test
