#pragma once

#include "core/resources/ResourceConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace game::offline {

/// How income on return is measured and paid: the absence that earns a window, the least it pays, the share of
/// the income per minute each minute away is worth, and the two resources that buy the larger payments. The limit
/// of the counted time lives in the game-wide parameters; this holds only the most it can be raised to.
class OfflineServiceConfig : public engine::Asset {
public:
    double MinOfflineDurationSeconds() const { return _minOfflineDurationSeconds; }
    double MinRevenue() const { return _minRevenue; }
    double RevenueRatio() const { return _revenueRatio; }
    /// The resource that can replace the advert; null when the asset names none.
    const core::resources::IResourceConfig* SkipAdsResource() const { return _skipAdsResource.Get(); }
    double SkipAdsResourceValue() const { return _skipAdsValue; }
    /// The resource that buys the triple payment; null when the asset names none.
    const core::resources::IResourceConfig* IncreaseResource() const { return _increaseResource.Get(); }
    double IncreaseResourceValue() const { return _increaseValue; }
    int MaxOfflineTimeSeconds() const { return _maxOfflineTimeSeconds; }

    void Describe(engine::Fields& f) override;

private:
    double _minOfflineDurationSeconds = 120;
    double _minRevenue = 50;
    double _revenueRatio = 0.5;
    engine::AssetRef<const core::resources::ResourceConfig> _skipAdsResource;
    double _skipAdsValue = 1;
    engine::AssetRef<const core::resources::ResourceConfig> _increaseResource;
    double _increaseValue = 20;
    int _maxOfflineTimeSeconds = 12;
};

}  // namespace game::offline
