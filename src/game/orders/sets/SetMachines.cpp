/*
 * Runs rounds of orders as state machines and decides which machine may deliver next. The states
 * of a machine share one saved data object and report the running state back through a callback,
 * so moving on or skipping goes to whichever state reported last. A director owns the three
 * machines and must create them before anything else touches them. Once a second it looks at their
 * statuses and moves at most one waiting set into delivery.
 */
#include "game/orders/sets/SetMachines.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/storage/IDataStorageService.h"
#include "engine/runtime/Routine.h"

namespace game::orders::sets {

// The caretaker is handed the same data object that the states will change, so `_data` has to be
// initialised first; the class declares it ahead of `_caretaker` for that.
OrdersStateMachine::OrdersStateMachine(core::storage::IDataStorageService& storage, const std::string& key)
    : _data(storage.GetData<OrdersData>(key)), _caretaker(storage, _data, key) {}

void OrdersStateMachine::SetWaitingTime(int seconds) {
    _waitingTime = seconds;
    OnWaitingTimeUpdated.Raise(seconds);
}

// `_current` is set before Enter, so a state that reports a successor while it is entering is not
// overwritten afterwards.
void OrdersStateMachine::Start() {
    _current = _newState;
    _current->Enter();
}

void OrdersStateMachine::Next() {
    if (_current != nullptr) {
        _current->Next();
    }
}

void OrdersStateMachine::Skip() {
    if (_current != nullptr) {
        _current->Skip();
    }
}

template <class NewState>
RoundMachine<NewState>::RoundMachine(core::storage::IDataStorageService& storage, const std::string& key,
                                     OrderType type, StateInputs in)
    : OrdersStateMachine(storage, key),
      _offers(in.maker, in.customers, in.random),
      _reward(in.service),
      _waiting(in.timers) {
    _data->SetType(type);
    OrdersData* data = _data.get();
    // The first pointer passed to Init closes the ring from offers through to the wait and back to
    // offers. The states keep working with addresses of members and a callback holding `this`, so
    // a machine must stay where it was built.
    _offers.Init(&_accept, &_waiting, Reporter(), data);
    _accept.Init(&_transportation, &_waiting, Reporter(), data);
    _transportation.Init(&_reward, nullptr, Reporter(), data);
    _reward.Init(&_waiting, nullptr, Reporter(), data);
    _waiting.Init(&_offers, nullptr, Reporter(), data);
    _waiting.AddEvents(&_events);
    // The wait state starts from the machine's present value, 0 at this point; later changes reach
    // it through the subscription below.
    _waiting.SetWaitingTime(WaitingTime());
    _offers.AddEvents(&_events);
    OnWaitingTimeUpdated.Subscribe(*this, [this](int seconds) { _waiting.SetWaitingTime(seconds); });
    _newState = &_offers;
    // The branch is compiled for the automatic machine alone, so the regular offers' type needs no
    // Watch method.
    if constexpr (std::is_same_v<NewState, NewOrderStateAuto>) {
        if (in.watched) {
            _offers.Watch(*in.watched);
        }
    }
}

// The constructor's body lives in this source file, so a round over another offer state needs its
// own instantiation here.
template class RoundMachine<NewOrderStateRegular>;
template class RoundMachine<NewOrderStateAuto>;

WineryOrdersStateMachine::WineryOrdersStateMachine(core::storage::IDataStorageService& storage, StateInputs in)
    : OrdersStateMachine(storage, OrdersDirector::WineryKey), _reward(in.service) {
    _data->StoreType(OrderType::Winery);
    _data->InvokeOnUpdate();
    OrdersData* data = _data.get();
    _offers.Init(&_accept, nullptr, Reporter(), data);
    _accept.Init(&_transportation, &_offers, Reporter(), data);
    _transportation.Init(&_reward, nullptr, Reporter(), data);
    // The reward has no successor, so this chain ends here instead of looping; a further set comes
    // in through StartWithData.
    _reward.Init(nullptr, nullptr, Reporter(), data);
    _newState = &_offers;
}

void WineryOrdersStateMachine::StartWithData(std::shared_ptr<OrderData> order) {
    // The old set is cleared and the new order added before Start, so the first state already
    // finds its order when it is entered.
    _data->Reset();
    _data->AddOrder(std::move(order));
    Start();
}

void WineryOrdersStateMachine::Next() {
    const Status status = _data->GetStatus();
    const bool inDeliveryLine =
        status == Status::PreDelivery || status == Status::Delivery || status == Status::Transportation;
    // The status is saved but the running step is not. After a restart with status Transportation,
    // `_current` is null and the base Next would do nothing, while UpdateMachines would go on
    // counting the set as busy. Entering the reward directly gets it out of the line.
    if (!Started() && inDeliveryLine) {
        _reward.Enter();
        return;
    }
    OrdersStateMachine::Next();
}

OrdersDirector::OrdersDirector(core::storage::IDataStorageService& storage, core::startup::ICoroutineRunner& runner)
    : _storage(storage), _runner(runner) {}

void OrdersDirector::InitStateMachines(StateInputs inputs) {
    _regular = std::make_unique<RegularOrdersStateMachine>(_storage, RegularKey, OrderType::Regular, inputs);
    _auto = std::make_unique<AutoOrdersStateMachine>(_storage, AutoKey, OrderType::Auto, inputs);
    _winery = std::make_unique<WineryOrdersStateMachine>(_storage, inputs);
}

void OrdersDirector::Start(StateInputs inputs) {
    if (!Initialised()) {
        InitStateMachines(inputs);
    }
    _regular->Start();
    _auto->Start();
    // The earlier loop is stopped first, so a second Start does not leave two of them ticking.
    _runner.StopCoroutine(_updates);
    // The director is passed as a parameter and not captured: a coroutine keeps its parameters,
    // while the captures of this temporary lambda would be gone by the first resume.
    _updates = _runner.StartCoroutine(*this, [](OrdersDirector& director) -> engine::Routine {
        while (true) {
            co_await engine::Seconds(1.0);
            director.UpdateMachines();
        }
    }(*this));
}

void OrdersDirector::UpdateMachines() {
    std::array<OrdersStateMachine*, 3> machines{_regular.get(), _auto.get(), _winery.get()};
    // Higher indexes come first and ties keep the order regular, automatic, winery. With indexes
    // 2, 3 and 3 the order becomes automatic, winery, regular; if the automatic set is in
    // PreDelivery it goes ahead and its index becomes 4.
    std::ranges::stable_sort(machines, [](OrdersStateMachine* a, OrdersStateMachine* b) {
        return a->Data().GenerationIndex > b->Data().GenerationIndex;
    });
    auto chosen = std::ranges::find_if(
        machines, [](OrdersStateMachine* m) { return m->Data().GetStatus() == Status::PreDelivery; });
    if (chosen == machines.end()) {
        return;
    }
    // One set on its way blocks the others. Reward is not counted, so the next set may leave
    // before the previous reward is taken.
    const bool busy = std::ranges::any_of(machines, [](OrdersStateMachine* m) {
        const Status status = m->Data().GetStatus();
        return status == Status::Delivery || status == Status::Transportation;
    });
    if (busy) {
        return;
    }
    OrdersData& data = (*chosen)->Data();
    data.IncrementGenerationIndex();
    data.SetStatus(Status::Delivery);
}

void OrdersDirector::StartWineryMachine(std::shared_ptr<OrderData> order) { _winery->StartWithData(std::move(order)); }

void OrdersDirector::StopWineryMachine() { _winery->Next(); }

void OrdersDirector::SetWaitingTime(int seconds) {
    _regular->SetWaitingTime(seconds);
    _auto->SetWaitingTime(seconds);
    _winery->SetWaitingTime(seconds);
}

// Dereferences the machine without a check, so InitStateMachines must have run.
OrdersStateMachine& OrdersDirector::Machine(OrderType type) {
    switch (type) {
        case OrderType::Regular:
            return *_regular;
        case OrderType::Auto:
            return *_auto;
        case OrderType::Winery:
            return *_winery;
    }
    throw std::logic_error("no machine of that kind");
}

}  // namespace game::orders::sets
