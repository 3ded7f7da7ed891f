/*
 * Drives an order set through its round as a chain of linked steps. Entering a step checks the
 * saved status or flags, so a restored set runs straight through what it has already finished.
 * Otherwise the step usually writes its status and listens to the set until the change that
 * completes it, then enters the next or the skip step. These moves are nested calls on one shared
 * set, so a step must stop listening before it hands over. `Init` has to link a step before it is
 * entered.
 */
#include "game/orders/sets/SetStates.h"

#include <cmath>
#include <stdexcept>

#include "core/startup/ICoroutineRunner.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/sets/SetOrdersService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::orders::sets {

// The set is borrowed and must outlive the step. A null `next` or `skip` ends the chain there.
void BaseOrderState::Init(IOrderState* next, IOrderState* skip, SetCurrent setCurrent, OrdersData* data) {
    _next = next;
    _skip = skip;
    _setCurrent = std::move(setCurrent);
    _data = data;
}

void BaseOrderState::Unsupported() { throw std::logic_error("this step does not support the operation"); }

void BaseOrderState::Next() {
    // The next step usually changes the same set at once; a listener left behind would run its
    // check again and advance twice.
    StopListening();
    Go(_next);
}

void BaseOrderState::Skip() {
    StopListening();
    Go(_skip);
}

void BaseOrderState::Listen(std::function<void()> onUpdate) {
    StopListening();
    _listening = _data->OnUpdate.Subscribe(*this, std::move(onUpdate));
}

void BaseOrderState::StopListening() {
    if (_listening) {
        _data->OnUpdate.Unsubscribe(_listening);
        _listening = {};
    }
}

void BaseOrderState::Go(IOrderState* state) {
    if (state != nullptr) {
        state->Enter();
    }
}

// A set kept from before gets its orders hooked again and, if past the offers, goes straight on.
// An empty set counts as all rejected and skips.
void NewOrdersState::Enter() {
    Report();
    if (ShouldGenerateNewOrders()) {
        GenerateNewOrders();
    } else {
        for (const auto& order : _data->Orders()) {
            _data->SubscribeToOrderUpdate(*order);
        }
        if (_data->GetStatus() != Status::NewOrder) {
            Next();
            return;
        }
    }
    if (_data->AreAllOrdersRejected()) {
        Skip();
        return;
    }
    // Listening starts only after generation, because `Reset` announces an emptied list, which
    // this check would take for all offers rejected.
    Listen([this] {
        if (_data->AreAllOrdersRejected()) {
            Skip();
        }
    });
}

namespace {

void AddOffer(OrdersData& data, std::shared_ptr<OrderData> order, const CharacterConfigSO& customers,
              const CharacterConfig& customer) {
    // Both indexes are set before the set hooks the order, so they cause no saves of their own.
    order->SetIndexCharacter(customers.IndexOf(customer.Character()));
    order->SetIndexPhrase(customers.IndexOf(customer.Phrase()));
    data.AddOrder(std::move(order));
}

}  // namespace

void NewOrderStateRegular::GenerateNewOrders() {
    const std::vector<CharacterConfig> customers = _customers.GetRandomCharacterConfigs(3, _random);
    _data->Reset();
    for (const CharacterConfig& customer : customers) {
        std::shared_ptr<OrderData> order = _maker.GenerateOrder();
        // The chance is drawn for each offer, but the set keeps one chest: if offers 1 and 3 both
        // drop, only offer 1 gets it.
        if (_maker.LootboxDropped() && !_data->HasLootboxOrder()) {
            order->TrySetLootbox(true);
        }
        AddOffer(*_data, std::move(order), _customers, customer);
    }
    // This also announces the added offers, so they are stored before the panels hear of them.
    _data->SetStatus(Status::NewOrder);
    if (_events != nullptr && _events->OnRefreshOrders) {
        _events->OnRefreshOrders(*_data);
    }
}

void NewOrderStateAuto::GenerateNewOrders() {
    const std::vector<CharacterConfig> customers = _customers.GetRandomCharacterConfigs(1, _random);
    _data->Reset();
    // Without a customer the set stays empty, and `Enter` then skips to the wait.
    if (!customers.empty()) {
        AddOffer(*_data, _maker.GenerateOrder(), _customers, customers.front());
    }
    _data->SetStatus(Status::NewOrder);
    if (_events != nullptr && _events->OnRefreshOrders) {
        _events->OnRefreshOrders(*_data);
    }
}

void NewOrderStateAuto::Watch(Watched watched) {
    // Must be stored before `SwitchWatch`, whose routine reads it.
    _watched.emplace(watched);
    auto& enabled = watched.parameters.GetParameter<parameters::AutoOrdersEnabled>();
    enabled.Updated().Subscribe(*this, [this, &enabled] { SwitchWatch(enabled.GetValue()); });
    SwitchWatch(enabled.GetValue());
}

void NewOrderStateAuto::SwitchWatch(bool on) {
    // Keeps a single routine running when the parameter announces an unchanged value.
    if (on == _watching) {
        return;
    }
    _watching = on;
    if (!on) {
        _watched->runner.StopCoroutine(_watch);
        return;
    }
    // The state is passed as a parameter because the coroutine keeps its parameters, while a
    // capture would die with the temporary lambda. The first check comes two seconds after
    // switching on.
    _watch = _watched->runner.StartCoroutine(*this, [](NewOrderStateAuto& state) -> engine::Routine {
        while (true) {
            co_await engine::Seconds(2.0);
            // The watch begins once the final warehouse exists.
            if (warehouses::IWarehouseService* final = state._watched->warehouses.FinalWarehouse.Value()) {
                state.CheckWarehouse([&state, final](const std::string& id) {
                    return final->GetResourceInMainWarehouse(state._watched->resources.Resource(id));
                });
            }
        }
    }(*this));
}

void NewOrderStateAuto::CheckWarehouse(const std::function<double(const std::string&)>& stock) {
    // The watch runs on through the whole round, so it may accept only while the offer stands. An
    // offer of 40 is accepted at a stock of 40, not at 39.
    if (_data->Orders().empty() || _data->GetStatus() != Status::NewOrder) {
        return;
    }
    const core::storage::Resource& required = _data->Orders().front()->RequiredResource;
    if (stock(required.Id) >= required.Value) {
        Next();
    }
}

bool AcceptOrderState::UploadComplete() {
    // `GetCurrent` throws on an empty set, so this is tested first. The tolerance lets an upload
    // that misses the amount by a rounding error count as complete.
    if (_data->Orders().empty()) {
        return false;
    }
    const OrderData& order = _data->GetCurrent();
    const double uploaded = order.UploadedResource.Value;
    const double required = order.RequiredResource.Value;
    return uploaded > required || std::abs(uploaded - required) < Tolerance;
}

void AcceptOrderState::Enter() {
    Report();
    // A set restored while waiting was already delivered and paid, or given up: it goes on waiting, unpaid.
    if (_data->GetStatus() == Status::Waiting) {
        Skip();
        return;
    }
    if (UploadComplete()) {
        Next();
        return;
    }
    // Set before listening, so that the step's own announcement does not run its check.
    _data->SetStatus(Status::PreDelivery);
    Listen([this] {
        if (UploadComplete()) {
            Next();
        }
    });
}

void TransportationState::Enter() {
    Report();
    Transportation& truck = _data->GetTransportation();
    // A truck that came back before the set was restored is not sent again.
    if (truck.CompleteTransporting) {
        Next();
        return;
    }
    _data->SetStatus(Status::Transportation);
    truck.SetStartTransporting(true);
    Listen([this] {
        if (_data->GetTransportation().CompleteTransporting) {
            Next();
        }
    });
}

void RewardOrderState::Enter() {
    // A winery set stops here, unpaid and with no further step.
    if (_data->Type() == OrderType::Winery) {
        _data->SetStatus(Status::None);
        return;
    }
    Report();
    // An automatic order is paid by `Next` at once, without waiting for the take button.
    if (_data->Type() == OrderType::Auto || _data->GetDelivery().RewardTaken) {
        Next();
        return;
    }
    _data->SetStatus(Status::Reward);
    Listen([this] {
        if (_data->GetDelivery().RewardTaken) {
            Next();
        }
    });
}

void RewardOrderState::Next() {
    // Comes before the payment, so that a change of `RewardTaken` during it cannot call `Next`
    // again through the listener.
    StopListening();
    // A reward already marked taken was paid before the game closed; it is never paid twice.
    if (!_data->GetDelivery().RewardTaken) {
        _service.TakeReward_0(_data->Type());
    }
    Go(_next);
}

void WaitingOrderState::Enter() {
    Report();
    _data->SetStatus(Status::Waiting);
    core::clock::Wait& wait = _data->GetWait();
    // A new wait saves its start; a restored one counts from the saved start instead of beginning
    // anew.
    if (!wait.Started()) {
        _countdown = _timers.CreateFromNow(_waitingTime);
        wait.SetTimeStart(_countdown->StartTime());
    } else {
        _countdown = _timers.Create(wait.TimeStart(), _waitingTime);
    }
    _countdown->OnUpdate.Subscribe(*this, [this](const core::clock::TimeTweener::TimeTweenerData& data) {
        if (_events != nullptr && _events->OnUpdateTimeWaiting) {
            _events->OnUpdateTimeWaiting(data);
        }
    });
    // Subscribed before `Run`, so that a wait already over is not missed.
    _countdown->OnComplete.Subscribe(*this, [this] { Next(); });
    _countdown->Run();
}

void WaitingOrderState::Next() {
    // The next step may lead back here and create a new countdown, so the old one is kept alive
    // locally until this call returns.
    std::unique_ptr<core::clock::TimeTweener> done = std::move(_countdown);
    if (done) {
        done->OnUpdate.Unsubscribe(*this);
        done->OnComplete.Unsubscribe(*this);
    }
    // Replaces the wait as well, so that the next pause starts from its own moment.
    _data->Reset();
    Go(_next);
}

// Does not enter the skip step itself but ends the countdown; without one, nothing happens.
void WaitingOrderState::Skip() {
    if (_countdown) {
        _countdown->Kill(true);
    }
}

// The winery steps report themselves, so that the machine's Next reaches the step that runs: that is how the wine
// bar's delivery, once done, moves its set out of the delivery line.
void WineryNewOrdersState::Enter() {
    Report();
    _data->SetStatus(Status::NewOrder);
}

void WineryAcceptState::Enter() {
    // Checked before reporting, so a set in another status leaves the machine's current step as it
    // was.
    if (_data->GetStatus() != Status::NewOrder) {
        throw std::runtime_error("");
    }
    Report();
    _data->SetStatus(Status::PreDelivery);
    _status = _data->OnStatusUpdate.Subscribe(*this, [this](Status status) {
        if (status == Status::Delivery) {
            Next();
        }
    });
}

// The status subscription is separate from the base one; left in place, it would answer a later
// delivery too.
void WineryAcceptState::StopListening() {
    BaseOrderState::StopListening();
    if (_status) {
        _data->OnStatusUpdate.Unsubscribe(_status);
        _status = {};
    }
}

// Listens for nothing: the step stays until `Next` is called from outside.
void WineryTransportationState::Enter() {
    Report();
    _data->SetStatus(Status::Transportation);
}

}  // namespace game::orders::sets
