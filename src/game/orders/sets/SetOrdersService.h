#pragma once

#include <memory>
#include <vector>

#include "game/orders/OrderCustomers.h"
#include "game/orders/OrderSeams.h"
#include "game/orders/sets/SetMachines.h"

namespace game::wallet {
class PlayerResourcesModel;
}
namespace game::quests {
class IAchievementsChannel;
}
namespace game::effects {
class IVFXService;
}
namespace game::parameters {
class GlobalParameters;
}
namespace game::orders::availability {
class OrderAvailableService;
}

namespace game::orders::sets {

/// What the panels of the set machines ask of them.
class IOrdersService {
public:
    virtual ~IOrdersService() = default;
    virtual std::vector<CharacterConfig> Characters() const = 0;
    virtual OrdersData& RegularOrdersData() = 0;
    virtual OrdersData& AutoOrdersData() = 0;
    virtual OrderEvents& RegularOrdersEvents() = 0;
    virtual OrderEvents& AutoOrdersEvents() = 0;
    virtual OrdersData& WineryOrdersData() = 0;
    virtual void TakeReward_0(OrderType type) = 0;
    virtual void RegularTakeReward(OrderType type) = 0;
    virtual void RejectOrder(OrderType type) = 0;
    virtual void QueueWineryOrder(std::shared_ptr<OrderData> order) = 0;
    virtual void DequeueWineryMachine() = 0;
    virtual void AcceptOrder(OrderType type, core::storage::Resource soft, core::storage::Resource managerCoin) = 0;
};

/// The facade over the director: choosing, accepting and turning down offers, and paying the reward. The wait
/// between rounds is 30 s less the waiting-time parameter, 0 s until that parameter first changes.
class OrdersService : public IOrdersService, public engine::Owner {
public:
    static constexpr int TimeWaitingNewOrder = 30;
    static constexpr int NumOrders = 3;

    OrdersService(const CharacterConfigSO& customers, OrdersDirector& director, wallet::PlayerResourcesModel& wallet,
                  ILootboxOpener& chests, parameters::GlobalParameters& parameters, effects::IVFXService& vfx,
                  quests::IAchievementsChannel& channel);

    /// Starts the director, now that orders are available.
    void Start(IOrderMaker& maker, engine::Random& random, core::clock::TimeTweenerFactory& timers,
               std::optional<NewOrderStateAuto::Watched> watched = std::nullopt);
    /// Starts the director as soon as orders are available: at once when they are, else at the first report that
    /// they are, after which the reports are no longer heard. What it is given must outlive the service.
    void StartWhenAvailable(availability::OrderAvailableService& available, IOrderMaker& maker, engine::Random& random,
                            core::clock::TimeTweenerFactory& timers,
                            std::optional<NewOrderStateAuto::Watched> watched = std::nullopt);

    std::vector<CharacterConfig> Characters() const override;
    /// The customer of the selected regular offer.
    CharacterConfig CurrentCharacter() const;
    int IndexSelectedOrder() const { return _director.Regular().Data().SelectedOrder(); }
    OrdersData& RegularOrdersData() override { return _director.Regular().Data(); }
    OrdersData& AutoOrdersData() override { return _director.Auto().Data(); }
    OrderEvents& RegularOrdersEvents() override { return _director.Regular().Events(); }
    OrderEvents& AutoOrdersEvents() override { return _director.Auto().Events(); }
    OrdersData& WineryOrdersData() override { return _director.Winery().Data(); }
    void TakeReward_0(OrderType type) override;
    void RegularTakeReward(OrderType type) override { NextState(type); }
    void RejectOrder(OrderType type) override;
    void QueueWineryOrder(std::shared_ptr<OrderData> order) override { _director.StartWineryMachine(std::move(order)); }
    void DequeueWineryMachine() override { _director.Winery().Next(); }
    void AcceptOrder(OrderType type, core::storage::Resource soft, core::storage::Resource managerCoin) override;

    void SelectOrder(int index);
    bool TryChangeSelectedOrderLeft();
    bool TryChangeSelectedOrderRight();
    void NextState(OrderType type) { _director.Machine(type).Next(); }
    void Skip(OrderType type) { _director.Machine(type).Skip(); }
    OrdersData& GetOrdersData(OrderType type) { return _director.Machine(type).Data(); }

private:
    bool TrySelect(int index);
    CharacterConfig CustomerOf(const OrderData& order) const;

    const CharacterConfigSO& _customers;
    OrdersDirector& _director;
    wallet::PlayerResourcesModel& _wallet;
    ILootboxOpener& _chests;
    parameters::GlobalParameters& _parameters;
    effects::IVFXService& _vfx;
    quests::IAchievementsChannel& _channel;
    int _waitingTime = 0;
    bool _waitingTimeSet = false;
    engine::Connection _availability;
};

}  // namespace game::orders::sets
