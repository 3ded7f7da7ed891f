#pragma once

#include <memory>

#include "engine/container/Inject.h"
#include "game/orders/IOrder.h"
#include "game/orders/OrderSeams.h"

namespace game::wallet {
class PlayerResourcesModel;
class ResourceConfigsContainer;
}  // namespace game::wallet

namespace game::effects {
class IVFXService;
}

namespace game::orders {

/// Starts an order: an order that was never accepted is accepted first, then the start callback hears the status.
class BootstrapCommand : public IBootstrapCommand {
public:
    explicit BootstrapCommand(IOrderData& data) : _data(data) {}
    void Execute(const std::function<void(OrderStatus)>& onStart) override;

private:
    IOrderData& _data;
};

/// Counts one loaded unit; every unit at or past the target announces completion again.
class UploadResourceCommand {
public:
    explicit UploadResourceCommand(IOrderData& data) : _data(data) {}
    void Execute();

    engine::Event<> OnComplete;

private:
    IOrderData& _data;
};

/// Pays an order's reward: cheese or glasses to the wine bar's stock, anything else to the wallet, a chest to the
/// lootbox window, then marks the reward taken.
class TakeRewardCommand : public ITakeRewardCommand {
public:
    static constexpr const char* Source = "orders-service";
    static constexpr const char* Reason = "take-reward";

    ENGINE_INJECT(TakeRewardCommand(wallet::PlayerResourcesModel& wallet, ILootboxOpener& lootboxes,
                                    IWineryStock& wineryStock, wallet::ResourceConfigsContainer& resourceConfigs))
        : _wallet(wallet), _lootboxes(lootboxes), _wineryStock(wineryStock), _resourceConfigs(resourceConfigs) {}

    void SetOrderData(IOrderData& data) { _data = &data; }
    void Execute() override;
    engine::Event<>& OnTakeReward() override { return _onTakeReward; }

private:
    void Execute(IOrderData& order);

    wallet::PlayerResourcesModel& _wallet;
    ILootboxOpener& _lootboxes;
    IWineryStock& _wineryStock;
    wallet::ResourceConfigsContainer& _resourceConfigs;
    IOrderData* _data = nullptr;
    engine::Event<> _onTakeReward;
};

/// Ties the payout to the state machine: the machine's `OnTakeReward` runs the payout (how automatic orders are
/// paid), and the machine hears the payout's own event (how the manual machine moves on after Take).
class StandardCommands : public engine::Owner {
public:
    StandardCommands(ITakeRewardCommand& takeReward, IBootstrapCommand& bootstrap, IStrategyOrderFSM& fsm);

    void TakeReward() { _takeRewardCommand.Execute(); }
    void Execute();

private:
    IStrategyOrderFSM& _fsm;
    IBootstrapCommand& _bootstrapCommand;
    ITakeRewardCommand& _takeRewardCommand;
};

/// Bursts one coin effect per reward resource.
class ShowTakenRewardCommand {
public:
    ShowTakenRewardCommand(effects::IVFXService& vfx, IOrderData& data) : _vfxService(vfx), _data(&data) {}

    void SetOrderData(IOrderData& data) { _data = &data; }
    void Execute() { Execute(*_data); }
    void Execute(IOrderData& data);

private:
    effects::IVFXService& _vfxService;
    IOrderData* _data;
};

}  // namespace game::orders
