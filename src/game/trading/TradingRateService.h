#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "game/trading/TradingRateConfig.h"

namespace game::trading {

/// Answers what a missing unit costs. The first matching entry of the table wins; resources match by configuration
/// identity, not by id. Null means no rate: that shortfall is offered without a price.
class TradingRateService {
public:
    ENGINE_INJECT(TradingRateService(const TradingRateConfig& tradingRateConfig))
        : _tradingRateConfig(tradingRateConfig) {}

    const TradingRate* TradingRateManager(managers::Rarity managerRarity) const {
        for (const auto& entry : _tradingRateConfig.TradingRateManagers()) {
            if (entry.ManagerRarity() == managerRarity) {
                return &entry.Rate();
            }
        }
        return nullptr;
    }

    const TradingRate* TradingRateResource(const core::resources::IResourceConfig& inputResource) const {
        for (const auto& entry : _tradingRateConfig.TradingRateResources()) {
            if (entry.InputResource() == &inputResource) {
                return &entry.Rate();
            }
        }
        return nullptr;
    }

private:
    const TradingRateConfig& _tradingRateConfig;
};

/// Puts the rate table and its service into a context.
class TradingRateServiceInstaller : public engine::IInstaller {
public:
    static constexpr const char* ConfigPath = "Configs/TradingRateConfig";

    void InstallBindings(engine::Container& container) override {
        container.Bind<TradingRateConfig>().FromAsset(ConfigPath).NonLazy();
        container.Bind<TradingRateService>().NonLazy();
    }
};

}  // namespace game::trading
