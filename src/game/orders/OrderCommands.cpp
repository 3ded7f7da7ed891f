/*
 * Holds the steps an order runs on its record: starting, counting loaded units, paying the reward
 * and showing it. StandardCommands ties them to the state machine, which asks for the reward
 * through one event and hears of the payment through another.
 */
#include "game/orders/OrderCommands.h"

#include "game/effects/IVFXService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::orders {

void BootstrapCommand::Execute(const std::function<void(OrderStatus)>& onStart) {
    // Only a fresh record becomes accepted; one with a later status keeps it, and the machine
    // enters at that point.
    if (_data.Status() == OrderStatus::None) {
        _data.SetStatus(OrderStatus::Accepted);
    }
    if (onStart) {
        onStart(_data.Status());
    }
}

void UploadResourceCommand::Execute() {
    // A count never passes its target: an order resumed with everything loaded is completed with no unit more.
    TransportationData& transportation = _data.TransportationsData();
    if (transportation.CompletedValue < transportation.TargetValue) {
        transportation.IncrementCompletedValue();
    }
    // Going from 4 to 5 of 5 raises this, and a further call at 5 raises it again without
    // counting.
    if (transportation.CompletedValue >= transportation.TargetValue) {
        OnComplete.Raise();
    }
}

void TakeRewardCommand::Execute() {
    if (_data) {
        Execute(*_data);
    }
}

void TakeRewardCommand::Execute(IOrderData& order) {
    RewardData& reward = order.RewardData();
    if (reward.IsChess() || reward.IsWineglass()) {
        // These rewards go to the winery stock instead of the wallet, and only the first entry is
        // paid, so the list must not be empty.
        const ResourceData& first = reward.Reward.front();
        _wineryStock.Add(_resourceConfigs.Resource(first.Key), first.Value);
    } else {
        for (const ResourceData& resource : reward.Reward) {
            _wallet.Add(resource.Key, resource.Value, Source, Reason);
        }
    }
    if (reward.IsLootbox()) {
        _lootboxes.ShowChestOfType(reward.LootboxType);
    }
    reward.TakeReward();
    // Raised last, so listeners find the goods already added.
    _onTakeReward.Raise();
}

StandardCommands::StandardCommands(ITakeRewardCommand& takeReward, IBootstrapCommand& bootstrap, IStrategyOrderFSM& fsm)
    : _fsm(fsm), _bootstrapCommand(bootstrap), _takeRewardCommand(takeReward) {
    fsm.OnTakeReward().Subscribe(*this, &StandardCommands::TakeReward);
    fsm.SetTransactionTakeReward(&takeReward);
}

void StandardCommands::Execute() {
    _bootstrapCommand.Execute([this](OrderStatus status) { _fsm.Enter(status); });
}

void ShowTakenRewardCommand::Execute(IOrderData& data) {
    // Plays one effect per resource; nothing is credited here.
    for (const ResourceData& resource : data.RewardData().Reward) {
        _vfxService.BoomCoin(resource.Key);
    }
}

}  // namespace game::orders
