#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/orders/OrderGenerator.h"
#include "game/orders/OrderQueue.h"
#include "game/orders/OrderSaves.h"
#include "game/orders/availability/OrderAvailableService.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/winery/WineryModel.h"

namespace game::conditions {
class UnitLogicFactory;
}
namespace game::prestige {
class PrestigeWipeService;
}
namespace game::winery {
class WineryModel;
}
namespace game::parameters {
class AutoOrdersEnabled;
}

namespace game::orders {

class WarehouseParamsCalculator;

/// What the three bootstraps share: the slot they fill, the wipe that empties it, and a start step that needs no
/// waiting.
class OrderBootstrapBase : public IOrderBootstrap, public engine::Owner {
public:
    engine::Event<>& OnComplete() override { return _onComplete; }
    /// The prestige reset: the slot's order leaves the queue, or is rejected where it stands.
    void Wipe();

protected:
    OrderBootstrapBase(OrderSlot& slot, OrderQueue& queue, prestige::PrestigeWipeService& wipe);

    OrderSlot& _slot;
    OrderQueue& _queue;
    engine::Event<> _onComplete;
};

/// Fills the manual slot once orders exist, and again at each end of its cooldown. A generation that finds nothing
/// to order (a wiped estate, a warehouse not yet summed up) leaves the slot empty and is tried again when orders are
/// announced available or the final warehouse's summary changes.
class ManualOrderBootstrap : public OrderBootstrapBase {
public:
    static constexpr int BaseCooldown = 120;

    ENGINE_INJECT(ManualOrderBootstrap(OrderContainer& container, OrderGenerator& generator,
                                       core::startup::ICreator& creator, availability::OrderAvailableService& available,
                                       OrderQueue& queue, prestige::PrestigeWipeService& wipe,
                                       WarehouseParamsCalculator& warehouse, OrderSaves& saves));

    int Cooldown() const override { return BaseCooldown; }
    void Run() override;
    void OnSlotCooldownExpired() override { CreateOrder(); }
    bool IsWaitingForGoods() const { return _retry; }

private:
    void TryRun(bool isAvailable);
    void CreateOrder();
    void Retry();

    OrderGenerator& _orderGenerator;
    core::startup::ICreator& _creator;
    availability::OrderAvailableService& _orderAvailableService;
    bool _retry = false;
};

/// Keeps the automatic slot filled while automatic orders are on and orders exist.
class AutoOrderBootstrap : public OrderBootstrapBase {
public:
    static constexpr int BaseCooldown = 30;

    ENGINE_INJECT(AutoOrderBootstrap(OrderContainer& container, OrderGenerator& generator,
                                     core::startup::ICreator& creator, conditions::UnitLogicFactory& unitLogicFactory,
                                     parameters::GlobalParameters& parameters, OrderQueue& queue,
                                     prestige::PrestigeWipeService& wipe, OrderSaves& saves));
    ~AutoOrderBootstrap() override;

    int Cooldown() const override { return BaseCooldown; }
    void Run() override;
    void OnSlotCooldownExpired() override {}

private:
    void TryRun(bool isAvailable);
    void CreateOrder();

    OrderGenerator& _orderGenerator;
    core::startup::ICreator& _creator;
    parameters::AutoOrdersEnabled& _autoOrdersEnabled;
    core::conditions::SequenceLogic _logic;
};

/// What the winery bootstrap asks of the wine bar's party.
class IWineryParty {
public:
    virtual ~IWineryParty() = default;
    /// A party is accepted and not yet complete: barrels must be on their way.
    virtual bool IsRunCreatNewOrder() const = 0;
    virtual winery::WineryDelivery TransportationForDelivery() const = 0;
    virtual engine::Event<>& OnRunParty() = 0;
};

/// The wine bar's model as the winery bootstrap sees it.
class WineryModelParty : public IWineryParty {
public:
    ENGINE_INJECT(WineryModelParty(winery::WineryModel& model)) : _model(model) {}
    bool IsRunCreatNewOrder() const override { return _model.IsRunCreatNewOrder(); }
    winery::WineryDelivery TransportationForDelivery() const override { return _model.TransportationForDelivery(); }
    engine::Event<>& OnRunParty() override { return _model.OnRunParty; }

private:
    winery::WineryModel& _model;
};

/// Places the barrel deliveries of the wine bar's party, one order at a time, until the party has what it needs.
/// One listener follows the slot for the whole run: a new party replaces an offer nobody took, while an accepted
/// delivery finishes first and the new party's order follows it.
class WineryOrderBootstrap : public OrderBootstrapBase {
public:
    static constexpr int BaseCooldown = 30;

    ENGINE_INJECT(WineryOrderBootstrap(core::startup::ICreator& creator, OrderContainer& container,
                                       OrderGenerator& generator, IWineryParty& model, OrderQueue& queue,
                                       prestige::PrestigeWipeService& wipe, OrderSaves& saves));

    int Cooldown() const override { return BaseCooldown; }
    void Run() override;
    void OnSlotCooldownExpired() override {}
    void CreateParty();

private:
    void CreateOrder();
    void OnOrderRemove(const OrderPtr& order);
    void WineryOrderSlotOnOnRemove();

    core::startup::ICreator& _creator;
    OrderGenerator& _orderGenerator;
    IWineryParty& _model;
    OrderSaves& _saves;
    int _leftToDeliver = 0;
    bool _removedShort = false;
    bool _partyWaiting = false;
    bool _replacing = false;
    bool _running = false;
};

/// The wine bar's start step: runs the winery bootstrap in the start-up queue.
class WineryOrderStartStep : public core::startup::IBootstraper {
public:
    ENGINE_INJECT(WineryOrderStartStep(WineryOrderBootstrap& bootstrap)) : _bootstrap(bootstrap) {}
    void Run() override { _bootstrap.Run(); }
    engine::Event<>& OnComplete() override { return _bootstrap.OnComplete(); }

private:
    WineryOrderBootstrap& _bootstrap;
};

}  // namespace game::orders
