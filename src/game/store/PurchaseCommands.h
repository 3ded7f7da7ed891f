#pragma once

#include "core/clock/TimeTweener.h"
#include "core/resources/ResourceConfig.h"
#include "engine/container/Inject.h"
#include "engine/platform/IPreferences.h"
#include "game/ads/NoAdsModel.h"
#include "game/effects/IVFXService.h"
#include "game/lootboxes/LootboxService.h"
#include "game/offline/OfflineBootstraper.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/store/HourlyIncomeCalculator.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::store {

/// One grant of a store product, made for that grant and dropped after `Execute`. Nothing in the game undoes a
/// grant; `Undo` exists for the commands that can be taken back and throws for the others.
class IPurchaseCommand {
public:
    virtual ~IPurchaseCommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    /// Whether `Execute` would give the player anything now; a grant that cannot tell says it would.
    virtual bool WouldGrant() const { return true; }
};

/// Opens a chest of one kind, which rolls and pays its rewards.
class LootBoxPurchaseCommand : public IPurchaseCommand {
public:
    ENGINE_INJECT(LootBoxPurchaseCommand(lootboxes::TypeLootbox type, lootboxes::LootboxService& service))
        : _type(type), _service(service) {}

    void Execute() override { _service.ShowChestOfType(_type); }
    void Undo() override {}

private:
    lootboxes::TypeLootbox _type;
    lootboxes::LootboxService& _service;
};

/// Adds an amount of a resource to the wallet.
class ResourcePurchaseCommand : public IPurchaseCommand {
public:
    ENGINE_INJECT(ResourcePurchaseCommand(wallet::PlayerResourcesModel& wallet,
                                          const core::resources::IResourceConfig& resource, double value))
        : _wallet(wallet), _resource(resource), _value(value) {}

    void Execute() override;
    void Undo() override;

private:
    wallet::PlayerResourcesModel& _wallet;
    const core::resources::IResourceConfig& _resource;
    double _value;
};

/// Grants the estate's income of a number of minutes, in soft coins, with a burst toward the counter.
class TimeMachinePurchaseCommand : public IPurchaseCommand {
public:
    ENGINE_INJECT(TimeMachinePurchaseCommand(HourlyIncomeCalculator& calculator, float minutes,
                                             wallet::PlayerResourcesModel& wallet, effects::IVFXService& effects))
        : _calculator(calculator), _minutes(minutes), _wallet(wallet), _effects(effects) {}

    void Execute() override;
    void Undo() override;

private:
    HourlyIncomeCalculator& _calculator;
    float _minutes;
    wallet::PlayerResourcesModel& _wallet;
    effects::IVFXService& _effects;
};

/// Raises the counted part of an absence by a duration, never past the most the offline configuration allows
/// (a limit above it comes down to it).
class OfflineTimeLimitPurchaseCommand : public IPurchaseCommand {
public:
    ENGINE_INJECT(OfflineTimeLimitPurchaseCommand(offline::OfflineDiContainer& offline,
                                                  parameters::GlobalParameters& parameters, double duration))
        : _limitService(offline.GetOfflineTimeLimitService()),
          _limit(parameters.GetParameter<parameters::OfflineTimeLimit>()),
          _duration(duration) {}

    void Execute() override;
    void Undo() override;
    /// Only while the limit is below the most allowed.
    bool WouldGrant() const override;

private:
    offline::OfflineTimeLimitService& _limitService;
    parameters::OfflineTimeLimit& _limit;
    double _duration;
};

/// Switches on the larger soft-coin rewards of orders.
class IncreaseSoftRewardsForOrdersPurchaseCommand : public IPurchaseCommand {
public:
    ENGINE_INJECT(IncreaseSoftRewardsForOrdersPurchaseCommand(parameters::GlobalParameters& parameters));

    void Execute() override;
    void Undo() override;

private:
    parameters::IncreaseSoftRewardsForOrders& _parameter;
};

/// Switches on the doubled income of buildings and field workers: for good when bought in the store, for a while
/// when the advertising campaign runs. Taking it back switches it off only while no purchase is marked in the
/// preferences, so the campaign's end never takes away what was bought.
class IncomeMultiplicationPurchaseCommand : public IPurchaseCommand {
public:
    static constexpr const char* BoughtKey = "IncomeMultiplicationPurchased";

    ENGINE_INJECT(IncomeMultiplicationPurchaseCommand(parameters::GlobalParameters& parameters,
                                                      engine::IPreferences& preferences));

    /// Marks the grant as bought; `Execute` stores the mark.
    void MarkBought() { _bought = true; }
    void Execute() override;
    void Undo() override;
    /// While the doubling is off, or, for a purchase, while it is not yet bought for good.
    bool WouldGrant() const override;

private:
    parameters::IncomeMultiplication& _parameter;
    engine::IPreferences& _preferences;
    bool _bought = false;
};

/// Starts an advert-free period, or makes the player advert-free for good. A period never replaces a longer one.
class NoAdsPurchaseCommand : public IPurchaseCommand {
public:
    ENGINE_INJECT(NoAdsPurchaseCommand(bool isUnlimited, float duration, ads::INoAdsModel& model,
                                       core::clock::TimeTweenerFactory& timers))
        : _isUnlimited(isUnlimited), _duration(duration), _model(model), _timers(timers) {}

    void Execute() override;
    void Undo() override;
    /// Only when `Execute` would start a period or make the player advert-free for good.
    bool WouldGrant() const override;

private:
    bool _isUnlimited;
    float _duration;
    ads::INoAdsModel& _model;
    core::clock::TimeTweenerFactory& _timers;
};

/// The purchase module's own example: marks in the preferences that it was bought.
class SampleProductPurchaseCommand : public IPurchaseCommand {
public:
    static constexpr const char* Key = "SampleProductPurchased";

    ENGINE_INJECT(SampleProductPurchaseCommand(engine::IPreferences& preferences)) : _preferences(preferences) {}

    void Execute() override { _preferences.SetInt(Key, 1); }
    void Undo() override { _preferences.SetInt(Key, 0); }

private:
    engine::IPreferences& _preferences;
};

}  // namespace game::store
