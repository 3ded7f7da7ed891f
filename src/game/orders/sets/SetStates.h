#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/clock/TimeTweener.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Routines.h"
#include "game/orders/sets/SetRecords.h"

namespace game::orders {
class CharacterConfigSO;
}
namespace game::parameters {
class GlobalParameters;
}
namespace game::warehouses {
class ContainerWarehouseServices;
}
namespace game::wallet {
class ResourceConfigsContainer;
}
namespace core::startup {
class ICoroutineRunner;
}

namespace game::orders::sets {

class IOrdersService;

/// Makes the offers of a set.
class IOrderMaker {
public:
    virtual ~IOrderMaker() = default;
    virtual std::shared_ptr<OrderData> GenerateOrder() = 0;
    virtual bool LootboxDropped() = 0;
};

/// A step of a set's round. `setCurrent` tells the machine which state now runs, so that the machine's Next and
/// Skip reach it.
class IOrderState {
public:
    using SetCurrent = std::function<void(IOrderState*)>;

    virtual ~IOrderState() = default;
    virtual void Init(IOrderState* next, IOrderState* skip, SetCurrent setCurrent, OrdersData* data) = 0;
    virtual void Next() = 0;
    virtual void Enter() = 0;
    virtual void Skip() = 0;
    virtual void AddEvents(OrderEvents* events) = 0;
};

/// What every state shares: its links, its set, and letting go of what it listens to before it moves on. An
/// operation a state does not support throws.
class BaseOrderState : public IOrderState, public engine::Owner {
public:
    void Init(IOrderState* next, IOrderState* skip, SetCurrent setCurrent, OrdersData* data) override;
    void Next() override;
    void Skip() override;
    void AddEvents(OrderEvents*) override { Unsupported(); }

protected:
    [[noreturn]] static void Unsupported();
    void Report() { _setCurrent(this); }
    void Listen(std::function<void()> onUpdate);
    virtual void StopListening();
    void Go(IOrderState* state);

    IOrderState* _next = nullptr;
    IOrderState* _skip = nullptr;
    OrdersData* _data = nullptr;

private:
    SetCurrent _setCurrent;
    engine::Connection _listening;
};

/// Offers: makes new ones when the set has none, or resumes a restored set. All offers turned down skip to the wait.
class NewOrdersState : public BaseOrderState {
public:
    void Enter() override;
    void AddEvents(OrderEvents* events) override { _events = events; }

protected:
    virtual bool ShouldGenerateNewOrders() const = 0;
    virtual void GenerateNewOrders() = 0;

    OrderEvents* _events = nullptr;
};

/// Three offers from three different customers, at most one of them a free chest.
class NewOrderStateRegular : public NewOrdersState {
public:
    NewOrderStateRegular(IOrderMaker& maker, const CharacterConfigSO& customers, engine::Random& random)
        : _maker(maker), _customers(customers), _random(random) {}

protected:
    bool ShouldGenerateNewOrders() const override { return _data->Orders().empty(); }
    void GenerateNewOrders() override;

private:
    IOrderMaker& _maker;
    const CharacterConfigSO& _customers;
    engine::Random& _random;
};

/// One offer, never a chest; it is accepted by itself once the final warehouse holds what it asks. `stock` answers
/// how much of a resource the final warehouse holds; the watch runs only while switched on.
class NewOrderStateAuto : public NewOrdersState {
public:
    NewOrderStateAuto(IOrderMaker& maker, const CharacterConfigSO& customers, engine::Random& random)
        : _maker(maker), _customers(customers), _random(random) {}

    /// What the warehouse watch looks at.
    struct Watched {
        core::startup::ICoroutineRunner& runner;
        parameters::GlobalParameters& parameters;
        warehouses::ContainerWarehouseServices& warehouses;
        wallet::ResourceConfigsContainer& resources;
    };

    /// Looks at the final warehouse every 2 s while automatic orders are switched on.
    void Watch(Watched watched);
    /// One look at the warehouse.
    void CheckWarehouse(const std::function<double(const std::string&)>& stock);

protected:
    bool ShouldGenerateNewOrders() const override { return _data->Orders().empty(); }
    void GenerateNewOrders() override;

private:
    void SwitchWatch(bool on);

    IOrderMaker& _maker;
    const CharacterConfigSO& _customers;
    engine::Random& _random;
    std::optional<Watched> _watched;
    engine::RoutineHandle _watch;
    bool _watching = false;
};

/// Accepted: waits in the delivery line until the shipped amount reaches the asked one.
class AcceptOrderState : public BaseOrderState {
public:
    static constexpr double Tolerance = 0.0001;
    void Enter() override;

private:
    bool UploadComplete();
};

/// The truck's trip: moves on when the truck is back.
class TransportationState : public BaseOrderState {
public:
    void Enter() override;
    void Skip() override { Unsupported(); }
};

/// Waits for the player's Take (the automatic set takes at once); moving on pays.
class RewardOrderState : public BaseOrderState {
public:
    explicit RewardOrderState(IOrdersService& service) : _service(service) {}
    void Enter() override;
    void Next() override;
    void Skip() override { Unsupported(); }

private:
    IOrdersService& _service;
};

/// The pause between rounds, counted on the wall clock from its saved start; its end clears the set.
class WaitingOrderState : public BaseOrderState {
public:
    explicit WaitingOrderState(core::clock::TimeTweenerFactory& timers) : _timers(timers) {}

    void Enter() override;
    void Next() override;
    void Skip() override;
    void AddEvents(OrderEvents* events) override { _events = events; }
    void SetWaitingTime(int seconds) { _waitingTime = seconds; }

private:
    core::clock::TimeTweenerFactory& _timers;
    OrderEvents* _events = nullptr;
    std::unique_ptr<core::clock::TimeTweener> _countdown;
    int _waitingTime = 0;
};

/// The winery set's steps: offered, in the delivery line, on the way to the bar.
class WineryNewOrdersState : public BaseOrderState {
public:
    void Enter() override;
    void Skip() override { Unsupported(); }
};

class WineryAcceptState : public BaseOrderState {
public:
    void Enter() override;

protected:
    void StopListening() override;

private:
    engine::Connection _status;
};

class WineryTransportationState : public BaseOrderState {
public:
    void Enter() override;
    void Skip() override { Unsupported(); }
};

}  // namespace game::orders::sets
