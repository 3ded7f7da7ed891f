/*
 * Fills the order slots: each bootstrap has the generator make a record, builds an order around it
 * and puts it in its slot. They differ in what starts this: the manual one runs on availability,
 * the end of the cooldown and warehouse changes, the automatic one on a sequence of conditions,
 * and the winery one on parties and on the removal of its own last order. A null record from the
 * manual or automatic generation leaves the slot empty for a later try. A prestige wipe clears
 * whatever order a slot holds.
 */
#include "game/orders/OrderBootstraps.h"

#include "core/conditions/DirectLogic.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/orders/Order.h"
#include "game/orders/OrderConditions.h"
#include "game/orders/ResourcePricing.h"
#include "game/parameters/Parameters.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/winery/WineryModel.h"

namespace game::orders {

OrderBootstrapBase::OrderBootstrapBase(OrderSlot& slot, OrderQueue& queue, prestige::PrestigeWipeService& wipe)
    : _slot(slot), _queue(queue) {
    wipe.Wiped.Subscribe(*this, &OrderBootstrapBase::Wipe);
}

void OrderBootstrapBase::Wipe() {
    // Held by value, so the order outlives its own removal from the slot. An empty slot needs no
    // work.
    OrderPtr order = _slot.CurrentOrder();
    if (!order) {
        return;
    }
    if (_queue.Contains(order)) {
        _queue.Remove(order);
    } else {
        order->RejectAll();
    }
}

ManualOrderBootstrap::ManualOrderBootstrap(OrderContainer& container, OrderGenerator& generator,
                                           core::startup::ICreator& creator,
                                           availability::OrderAvailableService& available, OrderQueue& queue,
                                           prestige::PrestigeWipeService& wipe, WarehouseParamsCalculator& warehouse,
                                           OrderSaves& saves)
    : OrderBootstrapBase(container.ManualOrderSlot(), queue, wipe),
      _orderGenerator(generator),
      _creator(creator),
      _orderAvailableService(available) {
    saves.Attach(_slot, *this);
    // Idle until a generation has come back empty, because Retry does nothing while _retry is
    // false. The first fill is therefore left to Run, called directly or through TryRun.
    available.OnChangeAvailable.Subscribe(*this, [this](bool isAvailable) {
        if (isAvailable) {
            Retry();
        }
    });
    warehouse.AllResourcesInWarehouse().OnUpdate.Subscribe(
        *this, [this](const IWarehouseParamsCalculator::Amounts&) { Retry(); });
    if (available.IsAvailable()) {
        Run();
    } else {
        available.OnChangeAvailable.Subscribe(*this, &ManualOrderBootstrap::TryRun);
    }
}

void ManualOrderBootstrap::TryRun(bool isAvailable) {
    if (!isAvailable) {
        return;
    }
    // The first run happens once; later announcements reach only the Retry listener.
    _orderAvailableService.OnChangeAvailable.Unsubscribe(*this, &ManualOrderBootstrap::TryRun);
    Run();
}

void ManualOrderBootstrap::Run() {
    // During a cooldown nothing is lost by leaving here, since its end calls CreateOrder through
    // OnSlotCooldownExpired.
    if (!_slot.InCooldown()) {
        CreateOrder();
    }
}

void ManualOrderBootstrap::CreateOrder() {
    if (!_slot.IsEmpty()) {
        return;  // the order stored at the last stop is back in its slot
    }
    // Until an order is placed the slot tries again when goods or orders return: after nothing to order, and after
    // a fault while making one, which goes on to the frame's guard.
    _retry = true;
    std::shared_ptr<ManualOrderData> record = _orderGenerator.GenerateManualOrder();
    if (!record) {
        return;
    }
    _retry = false;
    _slot.SetOrder(orders::CreateOrder<ManualOrder>(_creator, std::move(record)), *this);
}

void ManualOrderBootstrap::Retry() {
    // Warehouse updates arrive whether or not an order is wanted, so _retry lets them through only
    // after a failed attempt. A running countdown is left alone, as its end creates the order
    // itself.
    if (_retry && _slot.IsEmpty() && !_slot.IsCountdownRunning() && _orderAvailableService.IsAvailable()) {
        CreateOrder();
    }
}

AutoOrderBootstrap::AutoOrderBootstrap(OrderContainer& container, OrderGenerator& generator,
                                       core::startup::ICreator& creator, conditions::UnitLogicFactory& unitLogicFactory,
                                       parameters::GlobalParameters& parameters, OrderQueue& queue,
                                       prestige::PrestigeWipeService& wipe, OrderSaves& saves)
    : OrderBootstrapBase(container.AutoOrderSlot(), queue, wipe),
      _orderGenerator(generator),
      _creator(creator),
      _autoOrdersEnabled(parameters.GetParameter<parameters::AutoOrdersEnabled>()) {
    saves.Attach(_slot, *this);
    _logic.OnChangeAvailable.Subscribe(*this, &AutoOrderBootstrap::TryRun);
    // Keeps the sequence closed while the conditions are added one by one. It turns true as the
    // last step, so TryRun is not told of availability on the strength of a half-built list.
    auto starter = std::make_shared<core::conditions::DirectLogic>(false);
    _logic.Add(starter);
    // The cooldown counts as a condition here, which is why OnSlotCooldownExpired has nothing to
    // do for this slot.
    _logic.Add(std::make_shared<CheckerOrderSlotCooldown>(_slot));
    _logic.Add(unitLogicFactory.CreateCheckerAutoOrder());
    _logic.Add(unitLogicFactory.CreateOrdersAvailable());
    starter->SetValue(true);
}

AutoOrderBootstrap::~AutoOrderBootstrap() { _logic.Dispose(); }

void AutoOrderBootstrap::TryRun(bool isAvailable) {
    // The parameter and the slot are read at the moment of the announcement. The check for an
    // empty slot keeps an order already there from being replaced.
    if (isAvailable && _autoOrdersEnabled.GetValue() && _slot.IsEmpty()) {
        Run();
    }
}

void AutoOrderBootstrap::Run() { CreateOrder(); }

void AutoOrderBootstrap::CreateOrder() {
    std::shared_ptr<AutoOrderData> record = _orderGenerator.GenerateAutoOrder();
    if (!record) {
        return;  // nothing to order; the next announcement of the condition tries again
    }
    _slot.SetOrder(orders::CreateOrder<AutoOrder>(_creator, std::move(record)), *this);
}

WineryOrderBootstrap::WineryOrderBootstrap(core::startup::ICreator& creator, OrderContainer& container,
                                           OrderGenerator& generator, IWineryParty& model, OrderQueue& queue,
                                           prestige::PrestigeWipeService& wipe, OrderSaves& saves)
    : OrderBootstrapBase(container.WineryOrderSlot(), queue, wipe),
      _creator(creator),
      _orderGenerator(generator),
      _model(model),
      _saves(saves) {
    // The saves receive the addresses of the two fields that decide whether another order follows
    // the current one, so both belong to the slot's stored state.
    saves.Attach(_slot, *this, &_leftToDeliver, &_partyWaiting);
}

void WineryOrderBootstrap::Run() {
    // A second call must not subscribe again, or one removal would be handled twice. Completion is
    // still raised on every call, so the start step that waits for it can finish.
    if (!_running) {
        _running = true;
        _slot.OnRemove.Subscribe(*this, &WineryOrderBootstrap::OnOrderRemove);
        _slot.OnRemoved.Subscribe(*this, &WineryOrderBootstrap::WineryOrderSlotOnOnRemove);
        _model.OnRunParty().Subscribe(*this, &WineryOrderBootstrap::CreateParty);
        // A delivery put back from the store goes on; the party's next one follows it as usual.
        if (_model.IsRunCreatNewOrder() && _slot.IsEmpty()) {
            CreateParty();
        }
    }
    _onComplete.Raise();
}

void WineryOrderBootstrap::CreateParty() {
    OrderPtr current = _slot.CurrentOrder();
    if (!current) {
        CreateOrder();
        return;
    }
    if (current->GetStatus() == OrderStatus::None) {
        _replacing = true;  // an offer nobody took: the new party's order takes its place
        // The removal reaches WineryOrderSlotOnOnRemove inside this call. Without the flag that
        // handler could place an order of its own, and the one created below would be a second.
        current->RejectAll();
        _replacing = false;
        CreateOrder();
        return;
    }
    _partyWaiting = true;  // an accepted delivery finishes; the new party's order follows it
    _saves.Save(_slot);    // also after a relaunch before it is done
}

void WineryOrderBootstrap::CreateOrder() {
    const winery::WineryDelivery delivery = _model.TransportationForDelivery();
    auto record =
        _orderGenerator.GenerateWineryOrder(std::make_shared<TransportationData>(delivery.Key, delivery.TargetValue));
    // Kept until this order is removed: a value above zero then asks for the next delivery.
    _leftToDeliver = delivery.Remaining;
    _slot.SetOrder(orders::CreateOrder<WineryOrder>(_creator, std::move(record)), *this);
}

void WineryOrderBootstrap::OnOrderRemove(const OrderPtr& order) {
    const TransportationData& data = order->OrderData().TransportationsData();
    // Noted while the order is still at hand, because OnRemoved passes none. With 3 of 5 loaded
    // the removal is short; with 5 of 5 it is not.
    _removedShort = data.CompletedValue < data.TargetValue;
}

void WineryOrderBootstrap::WineryOrderSlotOnOnRemove() {
    if (_replacing) {
        return;
    }
    // Read and cleared in one step, so a waiting party brings one following order and not one
    // after every later removal.
    const bool partyWaiting = std::exchange(_partyWaiting, false);
    // With nothing left and no party waiting, a full load leaves the slot empty, while a load cut
    // short is ordered again as long as the party still runs.
    if (_leftToDeliver > 0 || partyWaiting || (_removedShort && _model.IsRunCreatNewOrder())) {
        CreateOrder();
    }
}

}  // namespace game::orders
