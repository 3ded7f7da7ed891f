#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/Time.h"
#include "core/clock/TimeTweener.h"
#include "core/storage/Data.h"
#include "engine/runtime/Event.h"

namespace core::storage {
class IDataStorageService;
}

namespace game::orders::sets {

/// Where an order set stands in its round. Stored as its number.
enum class Status : std::int32_t {
    None = -1,
    NewOrder = 0,
    Waiting = 1,
    PreDelivery = 2,
    Delivery = 3,
    Transportation = 4,
    Reward = 5
};
enum class OrderType : std::int32_t { Regular = 0, Auto = 1, Winery = 2 };

const char* TypeName(OrderType type);

/// One offered order of a set: who asks, what and how much, what was shipped so far. Every setter but
/// `TrySetLootbox` announces the change, on which the owning set saves.
class OrderData : public core::storage::Data {
public:
    int IndexCharacter = 0;
    int IndexPhrase = 0;
    bool IsRejected = false;
    bool IsLootbox = false;
    bool IsBuilding = false;
    float OrderPriceCoefficient = 0;
    core::storage::Resource RequiredResource;
    core::storage::Resource UploadedResource;

    engine::Event<> OnUpdate;

    void Reject();
    void SetIndexCharacter(int index);
    void SetIndexPhrase(int index);
    void SetOrderPriceCoefficient(float coefficient);
    void SetRequiredResource(core::storage::Resource resource);
    void SetUploadedResource(core::storage::Resource resource);
    void SetUploadedResourceValue(double value);
    void IncrementUploadedResourceValue();
    void InvokeOnUpdate() { OnUpdate.Raise(); }
    void TrySetLootbox(bool lootbox) { IsLootbox = lootbox; }

    void Describe(engine::Fields& f) override;
};

/// An order kept by pointer inside its set, so that its listeners survive the list growing.
void Field(engine::Fields& f, std::string_view name, std::shared_ptr<OrderData>& order);

/// The reward promised when the order was accepted, and whether it has been paid.
class Delivery : public core::storage::Data {
public:
    bool RewardTaken = false;
    core::clock::Time TimeStart;
    core::storage::Resource Soft;
    core::storage::Resource ManagerCoin;

    engine::Event<> OnUpdate;

    void SetRewardTaken(bool taken);
    void SetTimeStart(core::clock::Time time);
    void SetManagerCoin(core::storage::Resource coins);
    void SetSoft(core::storage::Resource soft) { Soft = std::move(soft); }

    void Describe(engine::Fields& f) override;
};

/// The truck's two flags: it left with the set's goods, it came back.
class Transportation : public core::storage::Data {
public:
    bool StartTransporting = false;
    bool CompleteTransporting = false;

    engine::Event<> OnUpdate;

    bool IsTransporting() const { return StartTransporting || CompleteTransporting; }
    void SetStartTransporting(bool value);
    void SetCompleteTransporting(bool value);

    void Describe(engine::Fields& f) override;
};

/// The whole saved state of one kind's machine: its offers, wait, promised reward, truck flags and status. Every
/// change of any part is announced through `OnUpdate`, which the caretaker writes through to the store.
class OrdersData : public core::storage::Data, public engine::Owner {
public:
    OrdersData() { Init(); }

    const std::vector<std::shared_ptr<OrderData>>& Orders() const { return _orders; }
    core::clock::Wait& GetWait() { return *_wait; }
    Delivery& GetDelivery() { return *_delivery; }
    Transportation& GetTransportation() { return *_transportation; }
    OrderType Type() const { return _type; }
    Status GetStatus() const { return _status; }
    int SelectedOrder() const { return _selectedOrder; }
    OrderData& GetCurrent() { return *_orders.at(static_cast<std::size_t>(_selectedOrder)); }

    /// Delivery priority among the machines: not saved, raises nothing, wraps from 255 to 0.
    std::uint8_t GenerationIndex = 0;
    std::uint8_t IncrementGenerationIndex() { return GenerationIndex++; }

    void AddOrder(std::shared_ptr<OrderData> order);
    void SubscribeToOrderUpdate(OrderData& order);
    void SetStatus(Status status);
    void SetType(OrderType type);
    void SetSelectedOrder(int index);
    void Reset();
    bool HasLootboxOrder() const;
    /// True for a set without orders.
    bool AreAllOrdersRejected() const;
    int FindOrderIndex(const std::function<bool(const OrderData&)>& predicate) const;
    void InvokeOnUpdate() { OnUpdate.Raise(); }
    /// Stores the type without announcing it.
    void StoreType(OrderType type) { _type = type; }

    engine::Event<> OnUpdate;
    engine::Event<Status> OnStatusUpdate;

    void Describe(engine::Fields& f) override;
    void AfterRead();

private:
    void Init();
    void Unhook();

    std::vector<std::shared_ptr<OrderData>> _orders;
    std::shared_ptr<core::clock::Wait> _wait;
    std::shared_ptr<Delivery> _delivery;
    std::shared_ptr<Transportation> _transportation;
    OrderType _type = OrderType::Regular;
    Status _status = Status::NewOrder;
    int _selectedOrder = 0;
};

/// Writes a machine's set back under its key on every change of the set.
class OrdersDataCaretaker : public engine::Owner {
public:
    OrdersDataCaretaker(core::storage::IDataStorageService& storage, std::shared_ptr<OrdersData> data, std::string key);

private:
    core::storage::IDataStorageService& _storage;
    std::shared_ptr<OrdersData> _data;
    std::string _key;
};

/// What a machine tells its panels: the wait's countdown and a fresh set of offers.
struct OrderEvents {
    std::function<void(const core::clock::TimeTweener::TimeTweenerData&)> OnUpdateTimeWaiting;
    std::function<void(OrdersData&)> OnRefreshOrders;
};

}  // namespace game::orders::sets
