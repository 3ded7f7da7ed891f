#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "core/startup/ICreator.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Routine.h"
#include "game/orders/OrderQueue.h"
#include "game/orders/StoredOrders.h"

namespace game::wallet {
class ResourceConfigsContainer;
}
namespace game::warehouses {
class ContainerWarehouseServices;
}

namespace game::orders {

class CharacterConfigSO;

/// Keeps every order the player holds in the store, from its offer to its Take, so that a quit or a kill loses
/// none: each slot's order under "orders/" and the slot's name, the queue and the runner's order under
/// "orders/queue". Each record is written when what it holds changes (an offer turned down or chosen, a status, a
/// unit loaded, the queue moving), never by the frame.
///
/// At a launch each bootstrap hands its slot over before it makes anything (`Attach`): a stored order is made
/// again and put in the slot, and once every slot has been handed over (or a frame later) the accepted ones go back
/// into the queue in their order, the runner's first and ahead of anything new, so that the runner picks them up
/// where they stood. A record that cannot be
/// resumed (unreadable, a resource or customer the configuration no longer has, a status that cannot be) costs only
/// itself: a warning names it, the goods its order had loaded go back to the final warehouse, and play goes on.
class OrderSaves : public engine::Owner {
public:
    static constexpr const char* QueueKey = "orders/queue";

    ENGINE_INJECT(OrderSaves(core::storage::IDataStorageService& storage, OrderContainer& container, OrderQueue& queue,
                             OrderRunner& runner, core::startup::ICreator& creator,
                             wallet::ResourceConfigsContainer& resources, const CharacterConfigSO& customers,
                             warehouses::ContainerWarehouseServices& warehouses, engine::Diagnostics& diagnostics,
                             core::startup::ICoroutineRunner& routines));

    /// The key of the record of a slot's order.
    static std::string KeyOf(const OrderSlot& slot);

    /// Puts the slot's stored order back, made for this bootstrap, and keeps the slot in the store from now on.
    /// `leftToDeliver` and `partyWaiting`, for the wine bar's slot, are the bootstrap's count of barrels still
    /// wanted and whether a party started while the delivery was under way waits for its own: they are restored
    /// with the order and stored with it. True when an order was put back.
    bool Attach(OrderSlot& slot, IOrderBootstrap& bootstrap, int* leftToDeliver = nullptr,
                bool* partyWaiting = nullptr);
    /// Stores the slot's record again, for a change of what the bootstrap keeps with its order.
    void Save(const OrderSlot& slot);

private:
    struct Tracked {
        OrderSlot* slot = nullptr;
        int* leftToDeliver = nullptr;
        bool* partyWaiting = nullptr;
    };

    OrderPtr Restore(OrderSlot& slot, const StoredSlotOrder& stored, const Tracked& tracked);
    /// Why the stored order cannot be resumed; empty when it can.
    std::string Fault(const OrderSlot& slot, const StoredSlotOrder& stored) const;
    void GiveBack(const OrderSlot& slot, const StoredSlotOrder& stored);
    void Requeue();
    engine::Routine RequeueSoon();
    void Follow(OrderSlot& slot, const OrderPtr& order);
    void WriteSlot(const Tracked& tracked);
    void WriteSlotOf(const OrderSlot& slot);
    void WriteQueue();
    std::string SlotKeyOf(const OrderPtr& order) const;

    core::storage::IDataStorageService& _storage;
    OrderContainer& _container;
    OrderQueue& _queue;
    OrderRunner& _runner;
    core::startup::ICreator& _creator;
    wallet::ResourceConfigsContainer& _resources;
    const CharacterConfigSO& _customers;
    warehouses::ContainerWarehouseServices& _warehouses;
    engine::Diagnostics& _diagnostics;
    std::vector<Tracked> _tracked;
    std::shared_ptr<StoredOrderQueue> _storedQueue;
    bool _requeued = false;
};

}  // namespace game::orders
