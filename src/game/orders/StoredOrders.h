#pragma once

#include <string>
#include <vector>

#include "core/clock/Time.h"
#include "core/storage/Data.h"
#include "game/orders/OrderRecords.h"

namespace game::orders {

/// One offer as it is stored: what it ships and has loaded, what it pays, its customer and where it stands.
class StoredOffer : public core::storage::Data {
public:
    OrderStatus Status = OrderStatus::None;
    std::string Key;
    double TargetValue = 0;
    double CompletedValue = 0;
    std::vector<core::storage::Resource> Reward;
    TypeLootbox LootboxType = TypeLootbox::None;
    bool IsRewardTaken = false;
    float Multiplier = 1;
    int IndexPhrase = 0;
    int IndexCharacter = 0;
    bool IsRejected = false;

    void Describe(engine::Fields& f) override {
        f("Status", Status);
        f("Key", Key);
        f("TargetValue", TargetValue);
        f("CompletedValue", CompletedValue);
        f("Reward", Reward);
        f("LootboxType", LootboxType);
        f("IsRewardTaken", IsRewardTaken);
        f("Multiplier", Multiplier);
        f("IndexPhrase", IndexPhrase);
        f("IndexCharacter", IndexCharacter);
        f("IsRejected", IsRejected);
    }

    static StoredOffer Of(OrderData& offer);
    /// A live record of the stored offer, of the kind the slot's order wants.
    template <class T>
    std::shared_ptr<T> Make() const;
};

/// A slot's order as stored: no offers when the slot holds none. The manual order has its three offers, the one
/// whose status counts (`SelectedOrder`) and the one the offer card shows (`ShownOrder`); the wine bar's delivery
/// keeps how many barrels its party still wants beyond it, and whether a party started while it was under way waits
/// for its own delivery once it is done (a record from before that was kept reads as none waiting).
class StoredSlotOrder : public core::storage::Data {
public:
    std::vector<StoredOffer> Offers;
    int SelectedOrder = 0;
    int ShownOrder = 0;
    int LeftToDeliver = 0;
    bool PartyWaiting = false;

    void Describe(engine::Fields& f) override {
        f("Offers", Offers);
        f("SelectedOrder", SelectedOrder);
        f("ShownOrder", ShownOrder);
        f("LeftToDeliver", LeftToDeliver);
        f("PartyWaiting", PartyWaiting);
    }
};

/// The accepted orders by the key of the slot that holds each: the one the runner works on, then the queue in order.
class StoredOrderQueue : public core::storage::Data {
public:
    std::string Running;
    std::vector<std::string> Queue;

    void Describe(engine::Fields& f) override {
        f("Running", Running);
        f("Queue", Queue);
    }
};

/// The order truck's trip: when it drove off, empty while it stands at its bay.
class StoredTruckTrip : public core::storage::Data {
public:
    core::clock::Time Start;

    void Describe(engine::Fields& f) override { f("Start", Start); }
};

template <class T>
std::shared_ptr<T> StoredOffer::Make() const {
    std::vector<ResourceData> resources;
    for (const core::storage::Resource& resource : Reward) {
        resources.emplace_back(resource.Id, resource.Value);
    }
    auto reward = std::make_shared<RewardData>(std::move(resources));
    reward->LootboxType = LootboxType;
    reward->IsRewardTaken = IsRewardTaken;
    reward->Multiplier = Multiplier;
    auto transportation = std::make_shared<TransportationData>(Key, TargetValue);
    transportation->CompletedValue = CompletedValue;
    auto offer = std::make_shared<T>(std::move(reward), std::move(transportation));
    offer->SetCharacter(IndexCharacter, IndexPhrase);
    offer->IsRejected = IsRejected;
    // Set quietly: nobody listens to a record that is still being made.
    offer->SetStatus(Status);
    return offer;
}

}  // namespace game::orders
