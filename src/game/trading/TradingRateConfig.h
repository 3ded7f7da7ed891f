#pragma once

#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/managers/ManagerTypes.h"

namespace game::trading {

/// What one missing unit costs in another resource: `Well` units of `ReceivedResource`.
class TradingRate {
public:
    const core::resources::IResourceConfig* ReceivedResource() const { return _outputResource.Get(); }
    double Well() const { return _well; }

    void Describe(engine::Fields& f) {
        f("_outputResource", _outputResource);
        f("_well", _well);
    }

private:
    engine::AssetRef<core::resources::ResourceConfig> _outputResource;
    double _well = 0;
};

/// The rate of a missing card of a manager of one rarity.
class TradingRateManager {
public:
    managers::Rarity ManagerRarity() const { return _managerRarity; }
    const TradingRate& Rate() const { return _tradingRate; }

    void Describe(engine::Fields& f) {
        f("_managerRarity", _managerRarity);
        f("_tradingRate", _tradingRate);
    }

private:
    managers::Rarity _managerRarity = managers::Rarity::Common;
    TradingRate _tradingRate;
};

/// The rate of one missing resource.
class TradingRateResource {
public:
    const core::resources::IResourceConfig* InputResource() const { return _inputResource.Get(); }
    const TradingRate& Rate() const { return _tradingRate; }

    void Describe(engine::Fields& f) {
        f("_inputResource", _inputResource);
        f("_tradingRate", _tradingRate);
    }

private:
    engine::AssetRef<core::resources::ResourceConfig> _inputResource;
    TradingRate _tradingRate;
};

/// The table of rates by which a shortfall is made up with another resource.
class TradingRateConfig : public engine::Asset {
public:
    const std::vector<TradingRateManager>& TradingRateManagers() const { return _tradingRateManagers; }
    const std::vector<TradingRateResource>& TradingRateResources() const { return _tradingRateResources; }

    void Describe(engine::Fields& f) override {
        f("_tradingRateManagers", _tradingRateManagers);
        f("_tradingRateResources", _tradingRateResources);
    }

private:
    std::vector<TradingRateManager> _tradingRateManagers;
    std::vector<TradingRateResource> _tradingRateResources;
};

}  // namespace game::trading
