#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/startup/ICreator.h"
#include "game/conditions/GameState.h"
#include "game/effects/IVFXService.h"
#include "game/orders/Order.h"
#include "game/orders/OrderSlot.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/transport/TransferOrder.h"
#include "game/transport/TransferOrderContainer.h"
#include "support/Launch.h"

namespace orders_test {

using namespace game::orders;

/// Counts the coin bursts asked for; shows none.
struct CoinBursts : game::effects::IVFXService {
    std::vector<std::string> coins;
    // Spawning gives no scene object, so code under test has to manage with a null result.
    engine::SceneObject* SpawnVFX(const std::string&, glm::vec3, engine::Transform*) override { return nullptr; }
    engine::SceneObject* SpawnVFX(game::effects::VFXEventType, glm::vec3, engine::Transform*) override {
        return nullptr;
    }
    // All three overloads end up as a resource key in one list, in call order; the screen position
    // is dropped.
    void BoomCoin(const std::string& id, glm::vec2) override { coins.push_back(id); }
    void BoomCoin(const std::string& id) override { coins.push_back(id); }
    void BoomCoin(const core::resources::IResourceConfig& r, glm::vec2) override { coins.push_back(r.GetKey()); }
    void DestroyVFX(const std::string&, engine::SceneObject&) override {}
    void DestroyVFX(game::effects::VFXEventType, engine::SceneObject&) override {}
    void AddLayout(const std::string&, engine::ui::RectTransform&) override {}
};

/// Counters of play, kept in a map.
struct Counters : game::quests::IAchievementsChannel {
    std::map<std::string, double> values;
    // The handler is neither kept nor called, so tests read the values directly instead of waiting
    // for a notification.
    engine::Connection Subscribe(const std::string&, const engine::Owner&, std::function<void(double)>) override {
        return {};
    }
    void Unsubscribe(const std::string&, engine::Connection) override {}
    void SetValue(const std::string& key, double value) override { values[key] = value; }
    // A key not seen before starts at 0, so the first call leaves it at 1.
    void AddOne(const std::string& key) override { values[key] += 1; }
    void AddValue(const std::string& key, double value) override { values[key] += value; }
    void SubtractOne(const std::string& key) override { values[key] -= 1; }
    void SubtractValue(const std::string& key, double value) override { values[key] -= value; }
    // Reading a missing key returns 0 and also creates it, so Has answers true for that key
    // afterwards.
    double GetValue(const std::string& key) override { return values[key]; }
    bool Has(const std::string& key) const override { return values.contains(key); }
};

/// The design events sent, with their parameters as text.
struct SentEvents : game::analytics::IEventsService {
    struct Sent {
        std::string label;
        std::vector<game::analytics::EventParameter> parameters;
    };
    std::vector<Sent> design;
    void SpendVirtualCurrency(const game::analytics::DataEventCurrency&, game::analytics::EventsServiceType) override {}
    void EarnVirtualCurrency(const game::analytics::DataEventCurrency&, game::analytics::EventsServiceType) override {}
    void DesignEvent(const game::analytics::DataEventDesign&, game::analytics::EventsServiceType) override {}
    // Only design events with parameters are kept; the other kinds are accepted and dropped, so an
    // empty list does not mean that nothing was sent.
    void DesignEventWithParams(const game::analytics::DataEventDesignWithParams& e,
                               game::analytics::EventsServiceType) override {
        design.push_back({e.Label(), e.EventParameters()});
    }
    void AdRevenuePaidEvent(const game::analytics::IDataEventAdImpression&,
                            game::analytics::EventsServiceType) override {}
};

/// A truck that leaves when told and comes back when the test says so.
struct HandTruck : IOrderDeliveryService {
    int trips = 0;
    engine::Event<> back;
    engine::Event<>& OnComplete() override { return back; }
    // Only the trip is counted here. The order stays under way until Return raises the event that
    // OnComplete hands out.
    void StartDelivery() override { ++trips; }
    void AddView(TruckView&) override {}
    void Return() { back.Raise(); }
};

/// Loaders that carry a unit when the test says so.
struct HandLoaders : IExecutorContext {
    // Key and requested count of each loading job, noted when it is asked for and before any unit
    // is carried.
    std::vector<std::pair<std::string, int>> started;
    int breaks = 0;
    engine::Event<> unit;
    void StartDelivery(const core::resources::IResourceConfig& resource, int count) override {
        started.emplace_back(resource.GetKey(), count);
    }
    void Break(IOrder&) override {
        ++breaks;
        // Drops the subscribers as well, so units unloaded after a break reach nobody until
        // something subscribes again.
        unit.Clear();
    }
    engine::Event<>& OnIncrementResource() override { return unit; }
    // Raises the event once per unit, as listeners count units one by one. The count is not
    // checked against the requested job, so the test must pass the right number; 0 raises nothing.
    void Unload(int count = 1) {
        for (int i = 0; i < count; ++i) {
            unit.Raise();
        }
    }
};

/// Chests opened.
struct Chests : ILootboxOpener {
    std::vector<TypeLootbox> opened;
    void ShowChestOfType(TypeLootbox type) override { opened.push_back(type); }
};

/// Cheese and glasses delivered to the wine bar.
struct BarStock : IWineryStock {
    std::map<std::string, double> held;
    // Repeated deliveries of one resource add up: 2 and then 3 are held as 5.
    void Add(const core::resources::IResourceConfig& r, double amount) override { held[r.GetKey()] += amount; }
};

/// Carries every queued transfer order: loads, then unloads it. Returns how many.
inline int CarryAll(game::transport::TransferOrderContainer& transfers) {
    int carried = 0;
    // Asks again after each batch until the container has nothing to give, so transfers queued
    // during the carrying are taken too.
    while (auto batch = transfers.Dequeue(1)) {
        for (auto& order : *batch) {
            // Loading must be completed before unloading, as a transfer passes through both steps
            // in that order.
            order->CompleteLoadingResourceOrder();
            order->CompleteUnloadingResourceOrder();
            ++carried;
        }
    }
    return carried;
}

/// One launch with the services an order needs, hand-driven truck and loaders included.
struct OrderWorld {
    // The members are built before this body runs, so the container can be given the existing
    // instances. Orders and tests therefore share the same objects: what an order does to the
    // truck or the wallet is visible through the members here.
    OrderWorld() {
        auto& c = launch.container;
        c.Bind<core::startup::ICreator>().FromInstance(creator);
        c.Bind<game::wallet::PlayerResourcesModel>().FromInstance(state.wallet);
        c.Bind<game::wallet::ResourceConfigsContainer>().FromInstance(state.resources);
        c.Bind<game::parameters::GlobalParameters>().FromInstance(state.parameters);
        c.Bind<game::effects::IVFXService>().FromInstance(effects);
        c.Bind<game::quests::IAchievementsChannel>().FromInstance(counters);
        c.Bind<game::analytics::IEventsService>().FromInstance(events);
        c.Bind<IOrderDeliveryService>().FromInstance(truck);
        c.Bind<ILootboxOpener>().FromInstance(chests);
        c.Bind<IWineryStock>().FromInstance(bar);
        c.Bind<ExecutionTransportDeliveryService>().FromInstance(truckLoading);
        c.Bind<ExecutionWineryDeliveryService>().FromInstance(barLoading);
        // Each delivery service gets its own loaders, so units unloaded for the truck do not
        // advance an order for the wine bar, and the other way round.
        truckLoading.Add(loaders);
        barLoading.Add(barLoaders);
    }

    // Soft currency is put first and manager coins second; tests that read the reward by index
    // depend on this order.
    static std::shared_ptr<OrderData> Offer(const std::string& key, double amount, double soft, double coins) {
        return std::make_shared<OrderData>(std::make_shared<RewardData>(std::vector<ResourceData>{
                                               {"resources/soft", soft}, {"resources/manager_coin", coins}}),
                                           std::make_shared<TransportationData>(key, amount));
    }
    // The three offers share the amount but differ in resource and reward, so a test can tell
    // which one was used: offer 0 pays 100 soft, offer 1 pays 200 and offer 2 pays 300.
    std::shared_ptr<ManualOrder> Manual(double amount = 2) {
        return CreateOrder<ManualOrder>(
            creator, std::make_shared<ManualOrderData>(std::vector<std::shared_ptr<OrderData>>{
                         Offer("resources/barrel", amount, 100, 5), Offer("resources/bottles", amount, 200, 6),
                         Offer("resources/barrel_aged", amount, 300, 7)}));
    }
    std::shared_ptr<AutoOrder> Auto(double amount = 2, double soft = 50) {
        return CreateOrder<AutoOrder>(
            creator, std::make_shared<AutoOrderData>(
                         std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/soft", soft}}),
                         std::make_shared<TransportationData>("resources/barrel", amount)));
    }
    // The reward list is empty, so a test of this order cannot expect currency from the record.
    std::shared_ptr<WineryOrder> Winery(double amount = 2) {
        return CreateOrder<WineryOrder>(
            creator,
            std::make_shared<WineryOrderData>(std::make_shared<RewardData>(std::vector<ResourceData>{}),
                                              std::make_shared<TransportationData>("resources/barrel_aged", amount)));
    }
    double Wallet(const std::string& id) { return state.wallet.GetSlotData(id).Value(); }

    // Declaration order matters from here down, because members are built in this order: the
    // launch needs the clock and preferences, the state needs its own preferences, the creator
    // needs the launch's container, and the loading services need the state's resources.
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    testing_support::Launch launch{wall, preferences};
    // Kept apart from the launch's preferences, so what the game state stores does not mix with
    // the order records.
    engine::MemoryPreferences statePreferences;
    game_test::GameState state{statePreferences};
    core::startup::CreatorInDiContainer creator{launch.container};
    CoinBursts effects;
    Counters counters;
    SentEvents events;
    HandTruck truck;
    HandLoaders loaders;
    HandLoaders barLoaders;
    Chests chests;
    BarStock bar;
    ExecutionTransportDeliveryService truckLoading{state.resources};
    ExecutionWineryDeliveryService barLoading{state.resources};
};

}  // namespace orders_test
