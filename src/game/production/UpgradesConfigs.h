#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/storage/IDataStorageService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/production/IncomeFactors.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionData.h"

namespace game::production {

/// A building's figures: the price of each track's next level, the soft currency one cycle pays, how long one cycle
/// lasts and the income per minute. Every figure reads the stored levels afresh, so a value asked right after an
/// upgrade already uses the new level; nothing is cached.
class UpgradesConfigs {
public:
    /// The revenue track. Every save of the building's record raises `OnLevelChange`, whichever field changed.
    class Production : public engine::Owner {
    public:
        Production(core::storage::IDataStorageService& dataStorageService, const ProductionConfig& productionConfig,
                   const IIncomeManager* managerModel, const IPrestigeMultiplier& prestigeModel,
                   parameters::GlobalParameters& globalParameters);

        const std::string& Key() const { return _productionConfig.Key(); }
        const std::string& Name() const { return Track().Name(); }
        const std::string& Description() const { return Track().Description(); }
        const std::string& Icon() const { return Track().Icon(); }
        int MaxLevel() const { return Track().MaxLevel(); }

        int GetLevel() const;
        /// The price of the next revenue level, in soft currency.
        double GetCost() const { return Track().Cost().GetValue(GetLevel()); }
        double GetBaseRevenue() const { return Track().Value().GetValue(GetLevel()); }
        double GetBaseMultiplier() const { return Track().GetMultiplicatorValue(GetLevel()); }
        /// Manager (when hired) × prestige × 2 while income is doubled.
        double GetOthersMultiplier() const;
        /// The soft currency one cycle pays.
        double GetRevenueWithMultiplier() const;
        double GetRelativeProductionMultiplier() const { return Track().GetRelativeMultiplicator(GetLevel()); }
        std::pair<int, int> GetMinMax() const { return UpgradeRevenueConfig::GetMinMax(GetLevel()); }

        engine::Event<> OnLevelChange;

    private:
        const UpgradeRevenueConfig& Track() const { return _productionConfig.UpgradeRevenue(); }
        void OnRecordSaved(const std::shared_ptr<ProductionData>& data);

        core::storage::IDataStorageService& _dataStorageService;
        const ProductionConfig& _productionConfig;
        core::storage::RecordHold<ProductionData> _record;
        const IIncomeManager* _managerModel;
        const IPrestigeMultiplier& _prestigeModel;
        parameters::IncomeMultiplication& _incomeMultiplication;
    };

    /// The speed track. Its multiplier is not stored: it is 1 at every launch, and speed-ups set it while they run.
    class Speed {
    public:
        Speed(core::storage::IDataStorageService& dataStorageService, const ProductionConfig& productionConfig)
            : _productionConfig(productionConfig), _record(dataStorageService, productionConfig.Key()) {}

        const std::string& Key() const { return _productionConfig.Key(); }
        const std::string& Name() const { return Track().Name(); }
        const std::string& Description() const { return Track().Description(); }
        const std::string& Icon() const { return Track().Icon(); }
        int MaxLevel() const { return Track().MaxLevel(); }

        int GetLevel() const;
        double GetCost() const { return Track().Cost().GetValue(GetLevel()); }
        /// Seconds of one cycle: the track's value at its level, divided by the multiplier.
        double GetProductionTime() const;
        void SetMultiplier(double multiplier) { _multiplier = multiplier; }

    private:
        const UpgradeConfig& Track() const { return _productionConfig.UpgradeSpeed(); }

        const ProductionConfig& _productionConfig;
        core::storage::RecordHold<ProductionData> _record;
        double _multiplier = 1;
    };

    UpgradesConfigs(core::storage::IDataStorageService& dataStorageService, const ProductionConfig& productionConfig,
                    const IIncomeManager* managerModel, const IPrestigeMultiplier& prestigeModel,
                    parameters::GlobalParameters& globalParameters)
        : ProductionAttributes(dataStorageService, productionConfig, managerModel, prestigeModel, globalParameters),
          SpeedAttributes(dataStorageService, productionConfig),
          _productionConfig(productionConfig) {}

    double GetBuyCost() const { return _productionConfig.Cost(); }
    double GetIncomePerMin() const {
        return ProductionAttributes.GetRevenueWithMultiplier() * 60 / SpeedAttributes.GetProductionTime();
    }

    Production ProductionAttributes;
    Speed SpeedAttributes;

private:
    const ProductionConfig& _productionConfig;
};

}  // namespace game::production
