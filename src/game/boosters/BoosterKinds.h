#pragma once

#include <string>

#include "core/formatting/BoundFormat.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Random.h"
#include "game/boosters/BoosterModel.h"
#include "game/orders/OrderQueue.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/statistics/Statistics.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::boosters {

/// A delivery of 21 to 28 crates of grapes; its scene view brings them.
class WineCarBoosterModel : public BoosterModel {
public:
    static constexpr int MinBarrels = 21;
    static constexpr int MaxBarrels = 28;

    ENGINE_INJECT(WineCarBoosterModel(const BoosterConfig& boosterConfig, Conditions conditions,
                                      engine::Random& random))
        : BoosterModel(boosterConfig, std::move(conditions)), _random(random) {}

    std::string RewardString() const override { return "+" + std::to_string(BarrelsCount); }
    void Update() override { BarrelsCount = _random.Range(MinBarrels, MaxBarrels + 1); }

    int BarrelsCount = 0;
    const std::string ResourceId = "resources/grapes_pack";

protected:
    void BoostAction() override {}
    void UndoBoostAction() override {}

private:
    engine::Random& _random;
};

/// Every production twice as fast while the boost runs.
class SpeedUpBoosterModel : public BoosterModel {
public:
    static constexpr double SpeedMul = 2;

    ENGINE_INJECT(SpeedUpBoosterModel(production::ProductionModelsContainer& productionModels,
                                      const BoosterConfig& boosterConfig, Conditions conditions))
        : BoosterModel(boosterConfig, std::move(conditions)), _productionModels(productionModels) {}

    std::string RewardString() const override { return "x2"; }
    void Update() override {}

protected:
    void BoostAction() override { SetSpeed(SpeedMul); }
    void UndoBoostAction() override { SetSpeed(1); }

private:
    /// Sets, not multiplies: 1 is the normal speed whatever it was before.
    void SetSpeed(double multiplier);

    production::ProductionModelsContainer& _productionModels;
};

/// A sum of soft currency worth 3.1 to 4.2 minutes of income, 1000 at least; the sum granted is the one rolled
/// when the offer was made, which the popup shows.
class VipInvestorBoosterModel : public BoosterModel {
public:
    static constexpr double MinReward = 1000;

    ENGINE_INJECT(VipInvestorBoosterModel(const BoosterConfig& boosterConfig, Conditions conditions,
                                          statistics::Statistics& statistics,
                                          wallet::PlayerResourcesModel& playerResourcesModel, engine::Random& random,
                                          engine::Container& container))
        : BoosterModel(boosterConfig, std::move(conditions)),
          _playerResourcesModel(playerResourcesModel),
          _statistics(statistics),
          _random(random),
          _format(&core::formatting::BoundFormat(container)) {}

    std::string RewardString() const override;
    void Update() override;

    double Reward = 0;

protected:
    void BoostAction() override { _playerResourcesModel.Add("resources/soft", Reward, "boosters", "vip-investor"); }
    void UndoBoostAction() override { _playerResourcesModel.Substract("resources/soft", Reward, "unknown", "unknown"); }

private:
    wallet::PlayerResourcesModel& _playerResourcesModel;
    statistics::Statistics& _statistics;
    engine::Random& _random;
    const core::formatting::DoubleExtensions* _format;
};

/// Manual orders follow each other without waiting while the sale runs. Without the order slots (a scene that has
/// none) it changes nothing.
class SaleBoosterModel : public BoosterModel {
public:
    ENGINE_INJECT(SaleBoosterModel(orders::OrderContainer* orderContainer, const BoosterConfig& boosterConfig,
                                   Conditions conditions))
        : BoosterModel(boosterConfig, std::move(conditions)), _orderContainer(orderContainer) {}

    /// The sale's length rounded to whole minutes ("2m"), a sales manager's bonus counted.
    std::string RewardString() const override;
    void Update() override {}

protected:
    void BoostAction() override {
        if (_orderContainer != nullptr) {
            _orderContainer->ManualOrderSlot().DisableCooldown();
        }
    }
    void UndoBoostAction() override {
        if (_orderContainer != nullptr) {
            _orderContainer->ManualOrderSlot().EnableCooldown();
        }
    }

private:
    orders::OrderContainer* _orderContainer;
};

}  // namespace game::boosters
