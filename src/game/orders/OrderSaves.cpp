/*
 * Keeps the three slots' orders and the queue in storage, and puts them back after a launch.
 * Attach registers a slot, checks its stored record, then either rebuilds the order or returns its
 * loaded goods to the final warehouse. Once all slots are attached, or after one frame, Requeue
 * restores the former queue order. From then on, events from slots, orders, queue and runner
 * rewrite the affected record in full. The queue is stored as slot keys rather than orders, so it
 * can be resolved only after the slots hold their orders.
 */
#include "game/orders/OrderSaves.h"

#include <algorithm>
#include <cmath>

#include "game/orders/DeliveryServices.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/OrderGenerator.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::orders {

namespace {

/// The most units one order may ask for: anything beyond is a damaged number, not an order.
constexpr double MostUnits = 1e6;

// The finite test rejects NaN and infinities. With bounds 1 and 10, 3 passes, while 2.5 fails the
// floor test and 11 the range.
bool WholeIn(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high && std::floor(value) == value;
}

// A number read from storage can be cast to the enum without matching an enumerator, so the values
// are compared one by one.
bool KnownStatus(OrderStatus status) {
    return status == OrderStatus::None || status == OrderStatus::Accepted || status == OrderStatus::Completed;
}

bool KnownLootbox(TypeLootbox type) { return !lootboxes::ToString(type).empty(); }

}  // namespace

// Copies values out of the live record, so later changes to the offer do not reach a record that
// has already been made.
StoredOffer StoredOffer::Of(OrderData& offer) {
    StoredOffer stored;
    stored.Status = offer.Status();
    const TransportationData& shipped = offer.TransportationsData();
    stored.Key = shipped.Key;
    stored.TargetValue = shipped.TargetValue;
    stored.CompletedValue = shipped.CompletedValue;
    const RewardData& reward = offer.RewardData();
    for (const ResourceData& resource : reward.Reward) {
        core::storage::Resource entry(resource.Key);
        entry.Value = resource.Value;
        stored.Reward.push_back(std::move(entry));
    }
    stored.LootboxType = reward.LootboxType;
    stored.IsRewardTaken = reward.IsRewardTaken;
    stored.Multiplier = reward.Multiplier;
    stored.IndexPhrase = offer.IndexPhrase;
    stored.IndexCharacter = offer.IndexCharacter;
    stored.IsRejected = offer.IsRejected;
    return stored;
}

OrderSaves::OrderSaves(core::storage::IDataStorageService& storage, OrderContainer& container, OrderQueue& queue,
                       OrderRunner& runner, core::startup::ICreator& creator,
                       wallet::ResourceConfigsContainer& resources, const CharacterConfigSO& customers,
                       warehouses::ContainerWarehouseServices& warehouses, engine::Diagnostics& diagnostics,
                       core::startup::ICoroutineRunner& routines)
    : _storage(storage),
      _container(container),
      _queue(queue),
      _runner(runner),
      _creator(creator),
      _resources(resources),
      _customers(customers),
      _warehouses(warehouses),
      _diagnostics(diagnostics) {
    // Read before anything moves: the queue is written again as soon as an order joins it.
    _storedQueue = _storage.GetData<StoredOrderQueue>(QueueKey);
    queue.OrderEnqueued.Subscribe(*this, [this](const OrderPtr&) { WriteQueue(); });
    queue.OrderDequeued.Subscribe(*this, [this](const OrderPtr&) { WriteQueue(); });
    queue.OnQueueChange.Subscribe(*this, &OrderSaves::WriteQueue);
    runner.OnAddOrder.Subscribe(*this, [this](const OrderPtr&) { WriteQueue(); });
    runner.OnRemoveOrder.Subscribe(*this, [this](const OrderPtr&) { WriteQueue(); });
    routines.StartCoroutine(*this, RequeueSoon());
}

engine::Routine OrderSaves::RequeueSoon() {
    co_await engine::NextFrame();
    // Requeue has already run if every slot was attached by now; a second run would reset the trip
    // and reorder the queue from old data.
    if (!_requeued) {
        Requeue();  // a game with fewer slots filled than the container holds
    }
}

std::string OrderSaves::KeyOf(const OrderSlot& slot) {
    const std::string& key = slot.Key();
    // "slots/auto-order" becomes "orders/auto-order". For a key without a slash, find gives npos,
    // adding 1 wraps to 0, and the whole key is kept.
    return "orders/" + key.substr(key.find('/') + 1);
}

bool OrderSaves::Attach(OrderSlot& slot, IOrderBootstrap& bootstrap, int* leftToDeliver, bool* partyWaiting) {
    // Comes first because WriteSlotOf finds a slot through this list and would write nothing for
    // an unregistered one. The two pointers may be null; otherwise they are read at every later
    // write of the slot, so what they point to must outlive this object's use of them.
    _tracked.push_back(Tracked{&slot, leftToDeliver, partyWaiting});
    const std::string key = KeyOf(slot);
    OrderPtr order;
    if (const std::shared_ptr<StoredSlotOrder> stored = _storage.GetData<StoredSlotOrder>(key);
        stored && !stored->Offers.empty()) {
        const std::string fault = Fault(slot, *stored);
        if (fault.empty()) {
            order = Restore(slot, *stored, _tracked.back());
            slot.SetOrder(order, bootstrap);
        } else {
            _diagnostics.Warning("order record \"" + key + "\" cannot be resumed (" + fault +
                                 "); its loaded goods go back to the final warehouse");
            GiveBack(slot, *stored);
        }
    }
    if (order) {
        Follow(slot, order);
    }
    // Serves orders added later. A restored order gets its listeners from the direct call to
    // Follow above, so subscribing only now keeps it from being followed twice.
    slot.OnAdd.Subscribe(*this, [this, &slot](const OrderPtr& added) {
        Follow(slot, added);
        WriteSlotOf(slot);
    });
    slot.OnRemoved.Subscribe(*this, [this, &slot] { WriteSlotOf(slot); });
    // Replaces a refused record as well: an empty slot writes no offers, so the goods given back
    // above are not given back again at the next launch.
    WriteSlotOf(slot);
    if (_tracked.size() == OrderContainer::SlotCount && !_requeued) {
        Requeue();
    }
    return order != nullptr;
}

// Returns the reason why a record cannot be resumed, or an empty string if it can. The count and
// positions are checked first, as Restore indexes the offers without checking them again.
std::string OrderSaves::Fault(const OrderSlot& slot, const StoredSlotOrder& stored) const {
    const bool manual = &slot == &_container.ManualOrderSlot();
    const auto offers = static_cast<int>(stored.Offers.size());
    // The manual slot may hold fewer offers than the generator makes, but not more; the other
    // slots need exactly one. Attach has already filtered out records with none.
    if (manual ? offers > OrderGenerator::ManualOffers : offers != 1) {
        return std::to_string(offers) + " offers";
    }
    if (stored.SelectedOrder < 0 || stored.SelectedOrder >= offers) {
        return "no offer at " + std::to_string(stored.SelectedOrder);
    }
    if (stored.ShownOrder < 0 || stored.ShownOrder >= offers) {
        return "no offer shown at " + std::to_string(stored.ShownOrder);
    }
    if (stored.LeftToDeliver < 0 || stored.LeftToDeliver > MostUnits) {
        return "a party short of " + std::to_string(stored.LeftToDeliver) + " barrels";
    }
    for (int i = 0; i < offers; ++i) {
        const StoredOffer& offer = stored.Offers[static_cast<std::size_t>(i)];
        if (!KnownStatus(offer.Status)) {
            return "status " + std::to_string(static_cast<int>(offer.Status));
        }
        // Only the chosen offer moves; a delivery that was not the manual order's always completes at once.
        if (offer.Status != OrderStatus::None && (i != stored.SelectedOrder || offer.IsRejected)) {
            return "offer " + std::to_string(i) + " is " + StatusName(offer.Status) + " but was not chosen";
        }
        // Only a manual order rests in Completed, waiting for Take; once its reward is taken,
        // nothing is left to resume.
        if (offer.Status == OrderStatus::Completed && (!manual || offer.IsRewardTaken)) {
            return "a completed order that waits for nothing";
        }
        if (!_resources.Resources().Find(offer.Key)) {
            return "unknown resource \"" + offer.Key + "\"";
        }
        // The target must be at least 1, but the loaded count may pass it, as loading counts on: 7
        // of 5 is accepted, 2.5 of 5 is not.
        if (!WholeIn(offer.TargetValue, 1, MostUnits) || !WholeIn(offer.CompletedValue, 0, MostUnits)) {
            return "loaded " + std::to_string(offer.CompletedValue) + " of " + std::to_string(offer.TargetValue);
        }
        for (const core::storage::Resource& resource : offer.Reward) {
            if (!_resources.Resources().Find(resource.Id)) {
                return "unknown reward \"" + resource.Id + "\"";
            }
            if (!std::isfinite(resource.Value) || resource.Value < 0) {
                return "a reward of " + std::to_string(resource.Value);
            }
        }
        if (!KnownLootbox(offer.LootboxType) || !std::isfinite(offer.Multiplier) || offer.Multiplier <= 0) {
            return "an unknown chest or multiplier";
        }
        // Both indexes point into the configured lists, which may be shorter than when the record
        // was written. Other kinds of order are not checked for a customer.
        if (manual &&
            (offer.IndexCharacter < 0 || offer.IndexCharacter >= static_cast<int>(_customers.Characters().size()) ||
             offer.IndexPhrase < 0 || offer.IndexPhrase >= static_cast<int>(_customers.Phrases().size()))) {
            return "unknown customer " + std::to_string(offer.IndexCharacter) + " with line " +
                   std::to_string(offer.IndexPhrase);
        }
    }
    return {};
}

// Changes to leftToDeliver and partyWaiting raise no event that Follow listens to, so this lets
// their owner have them written.
void OrderSaves::Save(const OrderSlot& slot) { WriteSlotOf(slot); }

// Expects a record that passed Fault. The slot's identity, not the record, decides which kind of
// order is built.
OrderPtr OrderSaves::Restore(OrderSlot& slot, const StoredSlotOrder& stored, const Tracked& tracked) {
    if (&slot == &_container.ManualOrderSlot()) {
        std::vector<std::shared_ptr<OrderData>> offers;
        for (const StoredOffer& offer : stored.Offers) {
            offers.push_back(offer.Make<OrderData>());
        }
        auto record = std::make_shared<ManualOrderData>(std::move(offers));
        // The chosen offer is set before the order is built on the record, since status, reward
        // and cargo are all read through the selection. The offer shown on screen is a separate
        // position and is set on the order afterwards.
        record->SelectOrder(stored.SelectedOrder);
        std::shared_ptr<ManualOrder> order = orders::CreateOrder<ManualOrder>(_creator, std::move(record));
        order->Select(stored.ShownOrder);
        return order;
    }
    if (&slot == &_container.AutoOrderSlot()) {
        return orders::CreateOrder<AutoOrder>(_creator, stored.Offers.front().Make<AutoOrderData>());
    }
    // The counters go back to their owner before Attach writes the slot again; otherwise that
    // write would replace the stored values with the owner's starting ones.
    if (tracked.leftToDeliver) {
        *tracked.leftToDeliver = stored.LeftToDeliver;
    }
    if (tracked.partyWaiting) {
        *tracked.partyWaiting = stored.PartyWaiting;
    }
    return orders::CreateOrder<WineryOrder>(_creator, stored.Offers.front().Make<WineryOrderData>());
}

void OrderSaves::GiveBack(const OrderSlot& slot, const StoredSlotOrder& stored) {
    if (&slot == &_container.WineryOrderSlot()) {
        return;  // what the wine bar's carriers delivered is in the bar's stock already
    }
    // Fault stops at its first finding, so the other fields of a refused record may be damaged
    // too. Each offer's resource and numbers are therefore checked again here.
    for (const StoredOffer& offer : stored.Offers) {
        core::resources::ResourceConfig* const* resource = _resources.Resources().Find(offer.Key);
        if (!resource || offer.Status == OrderStatus::Completed || !WholeIn(offer.CompletedValue, 0, MostUnits) ||
            !WholeIn(offer.TargetValue, 1, MostUnits)) {
            continue;  // nothing loaded that can be told, or it was delivered already
        }
        // Units loaded past the target are not returned: 7 loaded of 5 gives back 5, and 3 of 5
        // gives back 3.
        const double units = std::min(offer.CompletedValue, offer.TargetValue);
        if (units < 1) {
            continue;
        }
        const core::resources::IResourceConfig& config = **resource;
        // May run after this method has returned, so it holds the unit count by value. The
        // configuration is held by reference and has to stay alive until the warehouse exists.
        auto give = [this, &config, units](warehouses::IWarehouseService* final) {
            const auto& kept = final->GetWarehouse().GetAllResourceConfigsInSlots();
            // Compares addresses, so the slots must refer to the same configuration object that
            // the resource container returned.
            if (std::find(kept.begin(), kept.end(), &config) == kept.end()) {
                _diagnostics.Warning("the final warehouse keeps no " + config.GetKey() + "; " + std::to_string(units) +
                                     " of it are lost");
                return;
            }
            final->AddToWarehouse(config, units);
        };
        // At launch the final warehouse may not exist yet; the goods are then added when it
        // announces itself.
        if (warehouses::IWarehouseService* final = _warehouses.FinalWarehouse.Value()) {
            give(final);
        } else {
            _warehouses.FinalWarehouse.OnInit.Subscribe(*this, give);
        }
    }
}

void OrderSaves::Requeue() {
    // Set before any work so that the delayed coroutine finds the job taken.
    _requeued = true;
    std::vector<std::string> keys;
    if (_storedQueue) {
        // The running order had already left the queue when the record was written, so it goes in
        // front to be started first again.
        if (!_storedQueue->Running.empty()) {
            keys.push_back(_storedQueue->Running);
        }
        keys.insert(keys.end(), _storedQueue->Queue.begin(), _storedQueue->Queue.end());
    }
    // Any other accepted order put back follows them: one that was on its way into the queue.
    for (const Tracked& tracked : _tracked) {
        keys.push_back(KeyOf(*tracked.slot));
    }
    std::vector<OrderPtr> placed;
    for (const std::string& key : keys) {
        for (const Tracked& tracked : _tracked) {
            const OrderPtr& order = tracked.slot->CurrentOrder();
            // Skips empty slots, orders not yet accepted, and those already queued or placed; the
            // last matters because a slot's key can appear both in the stored queue and in the
            // list added above. A Completed manual order does pass, since its machine can start at
            // the wait for Take.
            if (KeyOf(*tracked.slot) != key || !order || order->GetStatus() == OrderStatus::None ||
                _queue.Contains(order) || std::find(placed.begin(), placed.end(), order) != placed.end()) {
                continue;
            }
            placed.push_back(order);
        }
    }
    // Ahead of anything a bootstrap queued while the slots were handed over.
    for (auto order = placed.rbegin(); order != placed.rend(); ++order) {
        _queue.EnqueueFirst(*order);
    }
    // The stored trip is kept only if the first order placed is the one that was running; being
    // merely queued does not count.
    const bool running = _storedQueue && !placed.empty() && SlotKeyOf(placed.front()) == _storedQueue->Running;
    if (!running) {
        // A trip of an order that was not put back has nobody to come back for.
        _storage.SetData(OrderDeliveryService::TripKey, std::make_shared<StoredTruckTrip>());
    }
    WriteQueue();
}

// The listeners hold the slot by reference and rewrite its whole record, whichever part of the
// order changed.
void OrderSaves::Follow(OrderSlot& slot, const OrderPtr& order) {
    auto write = [this, &slot] { WriteSlotOf(slot); };
    order->OrderData().StatusChanged().Subscribe(*this, [write](IOrderData&) { write(); });
    std::vector<IOrderData*> offers;
    if (auto* manual = AsKind<ManualOrder>(order.get())) {
        manual->OnOffersChange.Subscribe(*this, write);
        // Listens to the cargo and reward of all offers, not just the selected one, because the
        // selection can move after this call.
        for (const std::shared_ptr<OrderData>& offer : manual->ManualData().Orders) {
            offers.push_back(offer.get());
        }
    } else {
        offers.push_back(&order->OrderData());
    }
    for (IOrderData* offer : offers) {
        offer->TransportationsData().OnChange.Subscribe(*this, [write](double, double) { write(); });
        offer->RewardData().OnTakeReward.Subscribe(*this, write);
    }
}

void OrderSaves::WriteSlotOf(const OrderSlot& slot) {
    for (const Tracked& tracked : _tracked) {
        if (tracked.slot == &slot) {
            WriteSlot(tracked);
            return;
        }
    }
}

void OrderSaves::WriteSlot(const Tracked& tracked) {
    // With no order in the slot the record keeps its empty offer list, which Attach reads as
    // nothing to restore.
    auto record = std::make_shared<StoredSlotOrder>();
    const OrderPtr& order = tracked.slot->CurrentOrder();
    if (auto* manual = AsKind<ManualOrder>(order.get())) {
        for (const std::shared_ptr<OrderData>& offer : manual->ManualData().Orders) {
            record->Offers.push_back(StoredOffer::Of(*offer));
        }
        record->SelectedOrder = manual->ManualData().SelectedOrder;
        record->ShownOrder = manual->SelectedOrder;
    } else if (order) {  // an automatic or a wine-bar order: its record is its one offer
        // The cast relies on the branch above having taken manual orders, whose record is an
        // IOrderData but not an OrderData.
        record->Offers.push_back(StoredOffer::Of(static_cast<OrderData&>(order->OrderData())));
        if (tracked.leftToDeliver) {
            record->LeftToDeliver = *tracked.leftToDeliver;
        }
        if (tracked.partyWaiting) {
            record->PartyWaiting = *tracked.partyWaiting;
        }
    }
    _storage.SetData(KeyOf(*tracked.slot), std::move(record));
}

void OrderSaves::WriteQueue() {
    auto record = std::make_shared<StoredOrderQueue>();
    // Empty while the runner is idle. Between Dequeue and the runner's OnAddOrder the order is in
    // neither field, and the write on OnAddOrder then records it as running.
    record->Running = SlotKeyOf(_runner.CurrentOrder());
    for (const OrderPtr& order : _queue.Queue()) {
        if (std::string key = SlotKeyOf(order); !key.empty()) {
            record->Queue.push_back(std::move(key));
        }
    }
    _storage.SetData(QueueKey, std::move(record));
}

std::string OrderSaves::SlotKeyOf(const OrderPtr& order) const {
    if (!order) {
        return {};
    }
    for (OrderSlot* slot :
         {&_container.AutoOrderSlot(), &_container.ManualOrderSlot(), &_container.WineryOrderSlot()}) {
        // Compares the order objects themselves, so an order that has been replaced in its slot no
        // longer matches that slot's key.
        if (slot->CurrentOrder() == order) {
            return KeyOf(*slot);
        }
    }
    return {};  // gone from its slot: on its way out of the queue or the runner
}

}  // namespace game::orders
