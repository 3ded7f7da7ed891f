#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/boosters/BoosterContainers.h"
#include "game/managers/ManagerModel.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"

namespace game::managers {

/// A sales manager: its level writes one game-wide bonus into a global parameter that orders or the sale booster
/// read, and a sales manager at level 3 or more switches automatic orders on. Both happen on every level change,
/// the restore at launch included: the parameter holds the value of the manager heard last, and a launch with such a
/// manager turns automatic orders on again even when the player had switched them off.
class SalesManagerModel : public ManagerModel {
public:
    static constexpr int AutoOrdersLevel = 3;

    SalesManagerModel(const SalesManagerConfig& config, parameters::GlobalParameters& globalParameters);

    /// Takes the kind's own parameter from the registry.
    virtual void InitBonus() = 0;

    const SalesManagerConfig& Config() const { return _config; }
    parameters::GlobalParameter<double>* Bonus() const { return _bonus; }

protected:
    void SetBonus(parameters::GlobalParameter<double>& bonus) { _bonus = &bonus; }
    parameters::GlobalParameters& GlobalParameters() const { return _globalParameters; }

private:
    void OnLevelChanged();

    const SalesManagerConfig& _config;
    parameters::GlobalParameters& _globalParameters;
    parameters::AutoOrdersEnabled& _autoOrdersEnabled;
    parameters::GlobalParameter<double>* _bonus = nullptr;
};

/// A sales manager whose bonus is the global parameter `TParameter`.
template <class TParameter>
class SalesManagerModelOf : public SalesManagerModel {
public:
    using SalesManagerModel::SalesManagerModel;

    void InitBonus() override { SetBonus(GlobalParameters().GetParameter<TParameter>()); }
};

/// Multiplies the manager coins of a manual order's reward.
class SalesManagerModelIncomeMultiplierWineCoins : public SalesManagerModelOf<parameters::IncomeMultiplierWineCoins> {
public:
    ENGINE_INJECT(SalesManagerModelIncomeMultiplierWineCoins(const SalesManagerConfig& config,
                                                             parameters::GlobalParameters& globalParameters))
        : SalesManagerModelOf(config, globalParameters) {}
};

/// Takes seconds off every order slot's cooldown.
class SalesManagerModelWaitingOrderTimeSubtrahend : public SalesManagerModelOf<parameters::WaitingOrderTimeSubtrahend> {
public:
    ENGINE_INJECT(SalesManagerModelWaitingOrderTimeSubtrahend(const SalesManagerConfig& config,
                                                              parameters::GlobalParameters& globalParameters))
        : SalesManagerModelOf(config, globalParameters) {}
};

/// Multiplies the amount of goods an order asks for.
class SalesManagerModelOrderCapacityMultiplier : public SalesManagerModelOf<parameters::OrderCapacityMultiplier> {
public:
    ENGINE_INJECT(SalesManagerModelOrderCapacityMultiplier(const SalesManagerConfig& config,
                                                           parameters::GlobalParameters& globalParameters))
        : SalesManagerModelOf(config, globalParameters) {}
};

/// Multiplies the soft currency of a manual order's reward.
class SalesManagerModelOrderIncomeMultiplierSoft : public SalesManagerModelOf<parameters::OrderIncomeMultiplierSoft> {
public:
    ENGINE_INJECT(SalesManagerModelOrderIncomeMultiplierSoft(const SalesManagerConfig& config,
                                                             parameters::GlobalParameters& globalParameters))
        : SalesManagerModelOf(config, globalParameters) {}
};

/// Lengthens the sale booster: the sale lasts its configured duration plus this manager's parameter. The sale
/// booster is found when the boosters register it, after the managers are made; one registered before is not seen.
class SalesManagerModelSaleBoosterDurationBonus : public SalesManagerModelOf<parameters::SaleBoosterDurationBonus> {
public:
    ENGINE_INJECT(SalesManagerModelSaleBoosterDurationBonus(const SalesManagerConfig& config,
                                                            parameters::GlobalParameters& globalParameters,
                                                            boosters::BoostersContainer& boosters));

private:
    void OnBoosterAdded(boosters::BoosterContainer& booster);
    /// Nothing until the sale booster is known, or once it has left the registry.
    void Apply();

    boosters::BoostersContainer& _boosters;
    parameters::SaleBoosterDurationBonus& _durationBonus;
    boosters::BoosterContainer* _saleBooster = nullptr;
};

/// Picks the sales manager's kind by its bonus type and has it take its parameter.
class SaleManagerModelFactory {
public:
    explicit SaleManagerModelFactory(core::startup::ICreator& creator) : _creator(creator) {}

    /// Throws `engine::InjectionError` for a bonus type of no kind.
    std::unique_ptr<SalesManagerModel> Create(const SalesManagerConfig& config);

private:
    core::startup::ICreator& _creator;
};

}  // namespace game::managers
