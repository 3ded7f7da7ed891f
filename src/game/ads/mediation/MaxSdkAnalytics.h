#pragma once

#include <vector>

#include "engine/container/Inject.h"
#include "game/ads/AdsService.h"
#include "game/ads/mediation/IMediationSdk.h"
#include "game/analytics/AdImpression.h"

namespace game::ads::mediation {

/// Where the mediation side announces the revenue of each advert.
class IMediationNetworkAnalytics {
public:
    virtual ~IMediationNetworkAnalytics() = default;
    virtual engine::Event<const analytics::IDataEventAdImpression&, AdType>& OnAdRevenuePaidEvent() = 0;
};

/// Turns the mediation service's revenue callbacks into advert impression records, named after the placement of
/// the unit's last show. A report for a unit it does not know, or one never shown, is dropped.
class MaxSdkAnalytics : public IMediationNetworkAnalytics, public engine::Owner {
public:
    static constexpr const char* SdkSourceName = "applovin_max_sdk";
    static constexpr const char* Currency = "USD";

    ENGINE_INJECT(MaxSdkAnalytics(IAdsService& adsService, IMediationSdk& sdk));

    engine::Event<const analytics::IDataEventAdImpression&, AdType>& OnAdRevenuePaidEvent() override {
        return _onAdRevenuePaidEvent;
    }

private:
    void Subscribe();
    void OnAdRevenuePaid(const std::string& unitIdentifier, const AdInfo& info, AdType type);

    std::vector<IAdUnit*> _adUnits;
    IAdsService& _adsService;
    IMediationSdk& _sdk;
    engine::Event<const analytics::IDataEventAdImpression&, AdType> _onAdRevenuePaidEvent;
};

/// Passes every advert's revenue but a banner's on to analytics, for every service.
class AdRevenueAnalytics : public engine::Owner {
public:
    ENGINE_INJECT(AdRevenueAnalytics(analytics::IAdsEventService& eventService,
                                     IMediationNetworkAnalytics& mediationAnalytics));

private:
    void OnAdRevenuePaid(const analytics::IDataEventAdImpression& data, AdType type);

    analytics::IAdsEventService& _eventService;
};

}  // namespace game::ads::mediation
