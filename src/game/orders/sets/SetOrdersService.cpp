/*
 * Gives the panels one place to act on the order machines and pays out finished orders. Calls are
 * routed by order kind to the director's machine, whose data holds the offers, the selection and
 * the agreed payment. Accepting stores the payment there, and taking the reward later reads it
 * back into the wallet. The machines exist only after a start, which may be put off until orders
 * become available, so a wait time that arrives earlier is kept and applied then.
 */
#include "game/orders/sets/SetOrdersService.h"

#include "game/effects/IVFXService.h"
#include "game/orders/availability/OrderAvailableService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::orders::sets {

OrdersService::OrdersService(const CharacterConfigSO& customers, OrdersDirector& director,
                             wallet::PlayerResourcesModel& wallet, ILootboxOpener& chests,
                             parameters::GlobalParameters& parameters, effects::IVFXService& vfx,
                             quests::IAchievementsChannel& channel)
    : _customers(customers),
      _director(director),
      _wallet(wallet),
      _chests(chests),
      _parameters(parameters),
      _vfx(vfx),
      _channel(channel) {
    auto& subtrahend = _parameters.GetParameter<parameters::WaitingOrderTimeSubtrahend>();
    subtrahend.Updated().Subscribe(*this, [this, &subtrahend] {
        // The parameter is cut to whole seconds before subtracting: 12.7 gives 30 - 12 = 18.
        _waitingTime = TimeWaitingNewOrder - static_cast<int>(subtrahend.GetValue());
        _waitingTimeSet = true;
        // Before the machines exist the value is only remembered, and Start hands it over. The
        // separate flag tells a computed wait of 0 from none received yet.
        if (_director.Initialised()) {
            _director.SetWaitingTime(_waitingTime);
        }
    });
}

void OrdersService::Start(IOrderMaker& maker, engine::Random& random, core::clock::TimeTweenerFactory& timers,
                          std::optional<NewOrderStateAuto::Watched> watched) {
    const StateInputs inputs{maker, _customers, random, *this, timers, watched};
    // The machines are made here, ahead of the director's own Start, because SetWaitingTime
    // dereferences them and the wait should be in place before the first state is entered. The
    // director then finds them made and does not build them again.
    if (!_director.Initialised()) {
        _director.InitStateMachines(inputs);
    }
    if (_waitingTimeSet) {
        _director.SetWaitingTime(_waitingTime);
    }
    _director.Start(inputs);
}

void OrdersService::StartWhenAvailable(availability::OrderAvailableService& available, IOrderMaker& maker,
                                       engine::Random& random, core::clock::TimeTweenerFactory& timers,
                                       std::optional<NewOrderStateAuto::Watched> watched) {
    if (available.IsAvailable()) {
        Start(maker, random, timers, watched);
        return;
    }
    _availability = available.OnChangeAvailable.Subscribe(
        *this, [this, &available, &maker, &random, &timers, watched](bool isAvailable) {
            // A report that orders are still unavailable leaves the subscription in place for the
            // next one.
            if (!isAvailable) {
                return;
            }
            available.OnChangeAvailable.Unsubscribe(_availability);
            _availability = {};
            Start(maker, random, timers, watched);
        });
}

// Both indexes come from the order and are looked up with `at`, so one that no longer fits the
// configuration throws `std::out_of_range`. A negative index turns into a huge unsigned value and
// throws as well.
CharacterConfig OrdersService::CustomerOf(const OrderData& order) const {
    return {_customers.Characters().at(static_cast<std::size_t>(order.IndexCharacter)),
            _customers.Phrases().at(static_cast<std::size_t>(order.IndexPhrase))};
}

// Rejected offers are included, so position i in the result belongs to offer i and can be looked
// up with the selected index.
std::vector<CharacterConfig> OrdersService::Characters() const {
    std::vector<CharacterConfig> characters;
    for (const auto& order : _director.Regular().Data().Orders()) {
        characters.push_back(CustomerOf(*order));
    }
    return characters;
}

CharacterConfig OrdersService::CurrentCharacter() const { return CustomerOf(_director.Regular().Data().GetCurrent()); }

// Pays what AcceptOrder or the automatic panel stored in the delivery, not a freshly computed
// price. Either amount is left out when its id is empty or its value is not above zero.
void OrdersService::TakeReward_0(OrderType type) {
    OrdersData& data = GetOrdersData(type);
    _channel.AddOne("completed_orders");
    Delivery& delivery = data.GetDelivery();
    delivery.SetRewardTaken(true);
    const std::string name = TypeName(type);
    if (!delivery.Soft.Id.empty() && delivery.Soft.Value > 0) {
        _wallet.Add(delivery.Soft.Id, delivery.Soft.Value, "orders-service", name + "-soft-revenue");
    }
    if (!delivery.ManagerCoin.Id.empty() && delivery.ManagerCoin.Value > 0) {
        _wallet.Add(delivery.ManagerCoin.Id, delivery.ManagerCoin.Value, "orders-service",
                    name + "-manager-coin-revenue");
    }
    // The chest and the coin effects belong to regular orders; the other kinds are finished once
    // paid. The empty check also guards GetCurrent below.
    if (type != OrderType::Regular || data.Orders().empty()) {
        return;
    }
    if (data.GetCurrent().IsLootbox) {
        _chests.ShowChestOfType(TypeLootbox::Free);
    } else {
        _vfx.BoomCoin("resources/soft");
        _vfx.BoomCoin("resources/manager_coin");
    }
}

void OrdersService::RejectOrder(OrderType type) {
    OrdersData& data = GetOrdersData(type);
    if (data.Orders().empty()) {
        return;
    }
    // The other kinds have no choice of offers, so turning down the first order skips the
    // machine's current state.
    if (type != OrderType::Regular) {
        data.Orders().front()->Reject();
        Skip(type);
        return;
    }
    data.GetCurrent().Reject();
    // A regular rejection keeps the offer in the list, marked, and moves the selection to the
    // first one still standing. With offers 0 and 1 rejected, 2 is selected; with none left the
    // index comes back negative and 0 is selected.
    const int first = data.FindOrderIndex([](const OrderData& order) { return !order.IsRejected; });
    data.SetSelectedOrder(first < 0 ? 0 : first);
}

// The payment is stored before the machine moves on, so the states that follow already find it in
// the delivery.
void OrdersService::AcceptOrder(OrderType type, core::storage::Resource soft, core::storage::Resource managerCoin) {
    Delivery& delivery = GetOrdersData(type).GetDelivery();
    delivery.SetSoft(std::move(soft));
    delivery.SetManagerCoin(std::move(managerCoin));
    NextState(type);
}

void OrdersService::SelectOrder(int index) { RegularOrdersData().SetSelectedOrder(index); }

// Keeps the selection inside the list; an index outside it changes nothing and returns false.
bool OrdersService::TrySelect(int index) {
    OrdersData& data = RegularOrdersData();
    if (index < 0 || index >= static_cast<int>(data.Orders().size())) {
        return false;
    }
    data.SetSelectedOrder(index);
    return true;
}

// Walks towards index 0 past rejected offers, without wrapping round. From 2 with offer 1 rejected
// it selects 0; when nothing stands on that side the selection stays and the result is false.
bool OrdersService::TryChangeSelectedOrderLeft() {
    OrdersData& data = RegularOrdersData();
    for (int i = data.SelectedOrder() - 1; i >= 0; --i) {
        if (!data.Orders()[static_cast<std::size_t>(i)]->IsRejected) {
            return TrySelect(i);
        }
    }
    return false;
}

// The same walk towards the end of the list, again stopping at the edge.
bool OrdersService::TryChangeSelectedOrderRight() {
    OrdersData& data = RegularOrdersData();
    for (int i = data.SelectedOrder() + 1; i < static_cast<int>(data.Orders().size()); ++i) {
        if (!data.Orders()[static_cast<std::size_t>(i)]->IsRejected) {
            return TrySelect(i);
        }
    }
    return false;
}

}  // namespace game::orders::sets
