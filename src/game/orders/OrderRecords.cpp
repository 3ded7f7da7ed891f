/*
 * Changes order records and announces each change of status, loading count or taken reward through
 * events, with the new value stored before listeners run. It also turns statuses and rewards into
 * text for messages and analytics.
 */
#include "game/orders/OrderRecords.h"

namespace game::orders {

const char* StatusName(OrderStatus status) {
    switch (status) {
        case OrderStatus::None:
            return "None";
        case OrderStatus::Accepted:
            return "Accepted";
        case OrderStatus::Completed:
            return "Completed";
    }
    return "Unknown";
}

void TransportationData::IncrementCompletedValue() {
    CompletedValue += 1;
    OnChange.Raise(CompletedValue, TargetValue);
}

bool RewardData::IsChess() const { return !Reward.empty() && Reward.front().Key == "resources/cheese"; }

bool RewardData::IsWineglass() const { return !Reward.empty() && Reward.front().Key == "resources/wineglass"; }

void RewardData::MultiplyReward(float multiplier) {
    for (ResourceData& resource : Reward) {
        resource.MultiplyReward(multiplier);
    }
    Multiplier = multiplier;
}

void RewardData::TakeReward() {
    IsRewardTaken = true;
    OnTakeReward.Raise();
}

// A kind and its resource key both appear: a reward holding just cheese gives "cheese,
// resources/cheese", and an empty reward without a chest gives an empty string.
std::string RewardData::GetRewardType() const {
    std::vector<std::string> parts;
    if (IsLootbox()) {
        parts.emplace_back("lootbox");
    }
    if (IsChess()) {
        parts.emplace_back("cheese");
    }
    if (IsWineglass()) {
        parts.emplace_back("wineglass");
    }
    for (const ResourceData& resource : Reward) {
        parts.push_back(resource.Key);
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += parts[i];
    }
    return text;
}

void OrderData::SetStatus(OrderStatus status) {
    _status = status;
    _statusChanged.Raise(*this);
}

void ManualOrderData::SetStatus(OrderStatus status) {
    // A position outside the list makes at() throw; a negative one becomes a huge index and throws
    // too. The offer's own listeners hear the change first, then those of the manual record.
    std::shared_ptr<OrderData> candidate = Orders.at(static_cast<std::size_t>(SelectedOrder));
    candidate->SetStatus(status);
    _statusChanged.Raise(*candidate);
}

}  // namespace game::orders
