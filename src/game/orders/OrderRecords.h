#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/Data.h"
#include "engine/runtime/Event.h"
#include "game/lootboxes/LootboxTypes.h"

namespace game::orders {

/// Where an order stands: offered, taken on (queued, loading or on the road), or delivered and waiting for Take.
enum class OrderStatus : std::int32_t { None = 0, Accepted = 1, Completed = 2 };

const char* StatusName(OrderStatus status);

using lootboxes::TypeLootbox;

/// What an order ships and how much of it has been loaded. Loading counts on past the target; whoever reads the
/// count decides what "done" means.
class TransportationData {
public:
    TransportationData(std::string key, double targetValue) : Key(std::move(key)), TargetValue(targetValue) {}
    TransportationData(const TransportationData&) = delete;
    TransportationData& operator=(const TransportationData&) = delete;

    std::string Key;
    double TargetValue;
    double CompletedValue = 0;

    /// Completed, then target, after every increment.
    engine::Event<double, double> OnChange;

    void IncrementCompletedValue();
};

/// One resource of a reward.
class ResourceData : public core::storage::Data {
public:
    ResourceData(std::string key, double value) : Key(std::move(key)), Value(value) {}

    std::string Key;
    double Value;

    void MultiplyReward(float multiplier) { Value *= multiplier; }
};

/// What an order pays: resources in list order, or a chest, never both as generated.
class RewardData : public core::storage::Data {
public:
    explicit RewardData(std::vector<ResourceData> reward) : Reward(std::move(reward)) {}
    explicit RewardData(TypeLootbox typeLootbox) : LootboxType(typeLootbox) {}
    RewardData(const RewardData&) = delete;
    RewardData& operator=(const RewardData&) = delete;

    std::vector<ResourceData> Reward;
    TypeLootbox LootboxType = TypeLootbox::None;
    bool IsRewardTaken = false;
    /// The multiplier last applied; applying one again does not compound it.
    float Multiplier = 1;

    engine::Event<> OnTakeReward;

    bool IsLootbox() const { return LootboxType != TypeLootbox::None; }
    /// Only the first entry decides, as the generator puts cheese or glasses alone.
    bool IsChess() const;
    bool IsWineglass() const;

    void MultiplyReward(float multiplier);
    void TakeReward();
    /// The reward kinds as analytics hears them: "lootbox", "cheese", "wineglass", then each resource key, joined
    /// by ", ".
    std::string GetRewardType() const;
};

/// The order record as everything but the generator reads it. The manual order answers for its selected offer.
class IOrderData {
public:
    virtual ~IOrderData() = default;

    virtual engine::Event<IOrderData&>& StatusChanged() = 0;
    virtual OrderStatus Status() const = 0;
    virtual orders::RewardData& RewardData() = 0;
    virtual orders::TransportationData& TransportationsData() = 0;
    virtual void SetStatus(OrderStatus status) = 0;
};

/// One offer: what it ships, what it pays, its customer and whether the player turned it down. The live record;
/// what the store keeps of it is a `StoredOffer`, written by the order saves.
class OrderData : public core::storage::Data, public IOrderData {
public:
    OrderData(std::shared_ptr<orders::RewardData> reward, std::shared_ptr<orders::TransportationData> transportation)
        : _reward(std::move(reward)), _transportation(std::move(transportation)) {}

    engine::Event<IOrderData&>& StatusChanged() override { return _statusChanged; }
    OrderStatus Status() const override { return _status; }
    orders::RewardData& RewardData() override { return *_reward; }
    orders::TransportationData& TransportationsData() override { return *_transportation; }
    void SetStatus(OrderStatus status) override;

    void SetCharacter(int indexCharacter, int indexPhrase) {
        IndexCharacter = indexCharacter;
        IndexPhrase = indexPhrase;
    }
    void Reject() { IsRejected = true; }

    int IndexPhrase = 0;
    int IndexCharacter = 0;
    bool IsRejected = false;

private:
    engine::Event<IOrderData&> _statusChanged;
    OrderStatus _status = OrderStatus::None;
    std::shared_ptr<orders::RewardData> _reward;
    std::shared_ptr<orders::TransportationData> _transportation;
};

/// The record of an automatic order.
class AutoOrderData : public OrderData {
public:
    using OrderData::OrderData;
};

/// The record of a wine-bar delivery.
class WineryOrderData : public OrderData {
public:
    using OrderData::OrderData;
};

/// The three offers among which the player chooses. It acts on the offer selected at the time of each call, and its
/// status announcements carry that offer's record.
class ManualOrderData : public IOrderData {
public:
    explicit ManualOrderData(std::vector<std::shared_ptr<OrderData>> orders) : Orders(std::move(orders)) {}

    int SelectedOrder = 0;
    std::vector<std::shared_ptr<OrderData>> Orders;

    void SelectOrder(int position) { SelectedOrder = position; }
    OrderData& Selected() { return *Orders.at(static_cast<std::size_t>(SelectedOrder)); }
    const OrderData& Selected() const { return *Orders.at(static_cast<std::size_t>(SelectedOrder)); }

    engine::Event<IOrderData&>& StatusChanged() override { return _statusChanged; }
    OrderStatus Status() const override { return Selected().Status(); }
    orders::RewardData& RewardData() override { return Selected().RewardData(); }
    orders::TransportationData& TransportationsData() override { return Selected().TransportationsData(); }
    void SetStatus(OrderStatus status) override;

private:
    engine::Event<IOrderData&> _statusChanged;
};

}  // namespace game::orders
