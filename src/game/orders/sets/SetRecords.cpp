/*
 * Holds the state of an order set and carries its changes to the store. A setter that announces
 * changes its field first and then raises its part's `OnUpdate`; the set relays that through its
 * own `OnUpdate`, on which the caretaker stores the whole set. The relay works only while the set
 * is subscribed to the part, so replacing a part means unhooking the old one and hooking the new
 * one. `Reset` does this, and references taken earlier through the part getters do not outlast it.
 */
#include "game/orders/sets/SetRecords.h"

#include <algorithm>

#include "core/storage/IDataStorageService.h"

namespace game::orders::sets {

const char* TypeName(OrderType type) {
    switch (type) {
        case OrderType::Regular:
            return "Regular";
        case OrderType::Auto:
            return "Auto";
        case OrderType::Winery:
            return "Winery";
    }
    // A number outside the enumeration is named as a regular order.
    return "Regular";
}

void OrderData::Reject() {
    IsRejected = true;
    OnUpdate.Raise();
}
void OrderData::SetIndexCharacter(int index) {
    IndexCharacter = index;
    OnUpdate.Raise();
}
void OrderData::SetIndexPhrase(int index) {
    IndexPhrase = index;
    OnUpdate.Raise();
}
void OrderData::SetOrderPriceCoefficient(float coefficient) {
    OrderPriceCoefficient = coefficient;
    OnUpdate.Raise();
}
void OrderData::SetRequiredResource(core::storage::Resource resource) {
    RequiredResource = std::move(resource);
    OnUpdate.Raise();
}
void OrderData::SetUploadedResource(core::storage::Resource resource) {
    UploadedResource = std::move(resource);
    OnUpdate.Raise();
}
void OrderData::SetUploadedResourceValue(double value) {
    UploadedResource.Value = value;
    OnUpdate.Raise();
}
void OrderData::IncrementUploadedResourceValue() {
    UploadedResource.Value += 1;
    OnUpdate.Raise();
}

void OrderData::Describe(engine::Fields& f) {
    f("IndexCharacter", IndexCharacter);
    f("IndexPhrase", IndexPhrase);
    f("IsRejected", IsRejected);
    f("IsLootbox", IsLootbox);
    f("IsBuilding", IsBuilding);
    f("OrderPriceCoefficient", OrderPriceCoefficient);
    f("RequiredResource", RequiredResource);
    f("UploadedResource", UploadedResource);
}

void Field(engine::Fields& f, std::string_view name, std::shared_ptr<OrderData>& order) {
    // A slot that is still null gets an empty order, so that there is an object to describe.
    if (!order) {
        order = std::make_shared<OrderData>();
    }
    engine::Field(f, name, *order);
}

void Delivery::SetRewardTaken(bool taken) {
    // Repeating the same value raises nothing, so it causes neither another save nor another check
    // by a listening step.
    if (RewardTaken == taken) {
        return;
    }
    RewardTaken = taken;
    OnUpdate.Raise();
}
void Delivery::SetTimeStart(core::clock::Time time) {
    TimeStart = std::move(time);
    OnUpdate.Raise();
}
// `SetSoft` raises nothing, so a soft payment set just before reaches the store with this
// announcement.
void Delivery::SetManagerCoin(core::storage::Resource coins) {
    ManagerCoin = std::move(coins);
    OnUpdate.Raise();
}

void Delivery::Describe(engine::Fields& f) {
    f("RewardTaken", RewardTaken);
    f("TimeStart", TimeStart);
    f("soft", Soft);
    f("managerCoin", ManagerCoin);
}

void Transportation::SetStartTransporting(bool value) {
    StartTransporting = value;
    OnUpdate.Raise();
}
void Transportation::SetCompleteTransporting(bool value) {
    CompleteTransporting = value;
    OnUpdate.Raise();
}

void Transportation::Describe(engine::Fields& f) {
    f("StartTransporting", StartTransporting);
    f("CompleteTransporting", CompleteTransporting);
}

void OrdersData::Init() {
    _wait = std::make_shared<core::clock::Wait>();
    _delivery = std::make_shared<Delivery>();
    _transportation = std::make_shared<Transportation>();
    _wait->OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
    _delivery->OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
    _transportation->OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
}

void OrdersData::Unhook() {
    _wait->OnUpdate.Unsubscribe(*this);
    _delivery->OnUpdate.Unsubscribe(*this);
    _transportation->OnUpdate.Unsubscribe(*this);
}

// Unhooking first keeps one subscription per part; a second one would announce and save each
// change twice. Orders that were read did not pass through `AddOrder`, so they are hooked here.
void OrdersData::AfterRead() {
    Unhook();
    _wait->OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
    _delivery->OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
    _transportation->OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
    for (const auto& order : _orders) {
        SubscribeToOrderUpdate(*order);
    }
}

// Adding raises nothing: the longer list is saved with the next announcement, such as the
// `SetStatus` after generation.
void OrdersData::AddOrder(std::shared_ptr<OrderData> order) {
    SubscribeToOrderUpdate(*order);
    _orders.push_back(std::move(order));
}

void OrdersData::SubscribeToOrderUpdate(OrderData& order) {
    // Makes a repeated call harmless: an order hooked before still announces each change once.
    order.OnUpdate.Unsubscribe(*this);
    order.OnUpdate.Subscribe(*this, [this] { OnUpdate.Raise(); });
}

void OrdersData::SetStatus(Status status) {
    _status = status;
    // The save comes before the status listeners, which may already move the set on to another
    // status.
    OnUpdate.Raise();
    OnStatusUpdate.Raise(status);
}

void OrdersData::SetType(OrderType type) {
    _type = type;
    OnUpdate.Raise();
}

void OrdersData::SetSelectedOrder(int index) {
    _selectedOrder = index;
    OnUpdate.Raise();
}

// The type, the selected index and `GenerationIndex` keep their values.
void OrdersData::Reset() {
    SetStatus(Status::NewOrder);
    Unhook();
    Init();
    for (const auto& order : _orders) {
        // Someone else may still hold this order; its later changes must not announce a set it has
        // left.
        order->OnUpdate.Unsubscribe(*this);
    }
    _orders.clear();
    OnUpdate.Raise();
}

bool OrdersData::HasLootboxOrder() const {
    return std::ranges::any_of(_orders, [](const auto& order) { return order->IsLootbox; });
}

bool OrdersData::AreAllOrdersRejected() const {
    return std::ranges::all_of(_orders, [](const auto& order) { return order->IsRejected; });
}

int OrdersData::FindOrderIndex(const std::function<bool(const OrderData&)>& predicate) const {
    for (std::size_t i = 0; i < _orders.size(); ++i) {
        if (predicate(*_orders[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void OrdersData::Describe(engine::Fields& f) {
    // The three parts below are described in place, so `Init` must have created them first.
    f("orders", _orders);
    f("Wait", *_wait);
    f("Delivery", *_delivery);
    f("Transportation", *_transportation);
    f("Type", _type);
    f("Status", _status);
    f("SelectedOrder", _selectedOrder);
}

OrdersDataCaretaker::OrdersDataCaretaker(core::storage::IDataStorageService& storage, std::shared_ptr<OrdersData> data,
                                         std::string key)
    : _storage(storage), _data(std::move(data)), _key(std::move(key)) {
    // Each raise stores the whole set again: `Reset` alone causes two saves, one from its status
    // and one at its end.
    _data->OnUpdate.Subscribe(*this,
                              [this] { _storage.SetData<OrdersData>(_key, _data, core::storage::SaveMode::Save); });
}

}  // namespace game::orders::sets
