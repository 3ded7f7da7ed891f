#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/startup/ICoroutineRunner.h"
#include "game/orders/sets/SetStates.h"

namespace core::storage {
class IDataStorageService;
}

namespace game::orders::sets {

/// What each state needs to be made.
struct StateInputs {
    IOrderMaker& maker;
    const CharacterConfigSO& customers;
    engine::Random& random;
    IOrdersService& service;
    core::clock::TimeTweenerFactory& timers;
    /// The automatic offers' warehouse watch; without it they are accepted only by hand.
    std::optional<NewOrderStateAuto::Watched> watched = std::nullopt;
};

/// One kind's round over its saved set: the set is read under the kind's key and written back on every change.
class OrdersStateMachine : public engine::Owner {
public:
    OrdersStateMachine(core::storage::IDataStorageService& storage, const std::string& key);
    virtual ~OrdersStateMachine() = default;

    int WaitingTime() const { return _waitingTime; }
    void SetWaitingTime(int seconds);
    void SetCurrent(IOrderState* state) { _current = state; }
    IOrderState* CurrentState() const { return _current; }
    bool Started() const { return _current != nullptr; }
    void Start();
    virtual void Next();
    void Skip();

    OrdersData& Data() { return *_data; }
    OrderEvents& Events() { return _events; }
    engine::Event<int> OnWaitingTimeUpdated;

protected:
    IOrderState::SetCurrent Reporter() {
        return [this](IOrderState* state) { SetCurrent(state); };
    }

    std::shared_ptr<OrdersData> _data;
    IOrderState* _newState = nullptr;
    OrderEvents _events;

private:
    OrdersDataCaretaker _caretaker;
    IOrderState* _current = nullptr;
    int _waitingTime = 0;
};

/// The regular and automatic rounds: offers, accepted, truck, reward, wait.
template <class NewState>
class RoundMachine : public OrdersStateMachine {
public:
    RoundMachine(core::storage::IDataStorageService& storage, const std::string& key, OrderType type,
                 StateInputs inputs);

    NewState& NewOrders() { return _offers; }

private:
    NewState _offers;
    AcceptOrderState _accept;
    TransportationState _transportation;
    RewardOrderState _reward;
    WaitingOrderState _waiting;
};

using RegularOrdersStateMachine = RoundMachine<NewOrderStateRegular>;
using AutoOrdersStateMachine = RoundMachine<NewOrderStateAuto>;

/// The wine bar's set: offered, in the delivery line, on the way, then done.
class WineryOrdersStateMachine : public OrdersStateMachine {
public:
    WineryOrdersStateMachine(core::storage::IDataStorageService& storage, StateInputs inputs);

    void StartWithData(std::shared_ptr<OrderData> order);
    /// A set restored in the delivery line or on the way to the bar has no running step: it is moved on from there,
    /// so that it no longer holds the other sets back.
    void Next() override;

private:
    WineryNewOrdersState _offers;
    WineryAcceptState _accept;
    WineryTransportationState _transportation;
    RewardOrderState _reward;
};

/// Lets one set at a time into delivery, preferring the kind served more often since start.
class OrdersDirector : public engine::Owner {
public:
    static constexpr const char* RegularKey = "RegularOrdersStateMachine/data";
    static constexpr const char* AutoKey = "AutoOrdersStateMachine/data";
    static constexpr const char* WineryKey = "WineryOrdersStateMachine/data";

    OrdersDirector(core::storage::IDataStorageService& storage, core::startup::ICoroutineRunner& runner);

    /// The service is named late: it and the director need each other.
    void InitStateMachines(StateInputs inputs);
    /// Makes the machines first when they are not made yet.
    void Start(StateInputs inputs);
    void UpdateMachines();
    void StartWineryMachine(std::shared_ptr<OrderData> order);
    void StopWineryMachine();
    void SetWaitingTime(int seconds);

    OrdersStateMachine& Machine(OrderType type);
    RegularOrdersStateMachine& Regular() { return *_regular; }
    AutoOrdersStateMachine& Auto() { return *_auto; }
    WineryOrdersStateMachine& Winery() { return *_winery; }
    bool Initialised() const { return _regular != nullptr; }

private:
    core::storage::IDataStorageService& _storage;
    core::startup::ICoroutineRunner& _runner;
    std::unique_ptr<RegularOrdersStateMachine> _regular;
    std::unique_ptr<AutoOrdersStateMachine> _auto;
    std::unique_ptr<WineryOrdersStateMachine> _winery;
    engine::RoutineHandle _updates;
};

}  // namespace game::orders::sets
