/*
 * Carries revenue reports to analytics in two steps: `MaxSdkAnalytics` turns a mediation callback
 * into an impression record and raises it as an event, and `AdRevenueAnalytics` listens to that
 * event and sends the record on. The mediation callbacks are subscribed to only when the ads
 * service's initializer announces its start.
 */
#include "game/ads/mediation/MaxSdkAnalytics.h"

#include <stdexcept>

namespace game::ads::mediation {

MaxSdkAnalytics::MaxSdkAnalytics(IAdsService& adsService, IMediationSdk& sdk)
    : _adUnits(adsService.AdUnits()), _adsService(adsService), _sdk(sdk) {
    if (!AdUnitListExtensions::Validate(_adUnits)) {
        throw std::invalid_argument("Invalid list of ad units was provided to MaxSdkAnalytics");
    }
    _adsService.Initializer().OnMediationInitialized().Subscribe(*this, &MaxSdkAnalytics::Subscribe);
}

void MaxSdkAnalytics::Subscribe() {
    // Each format has its own callbacks, so each lambda adds the advert type that the shared
    // handler cannot tell from its arguments.
    _sdk.Interstitial.OnAdRevenuePaid.Subscribe(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaid(id, info, AdType::Inter); });
    _sdk.Rewarded.OnAdRevenuePaid.Subscribe(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaid(id, info, AdType::Rewarded); });
    _sdk.Banner.OnAdRevenuePaid.Subscribe(
        *this, [this](const std::string& id, const AdInfo& info) { OnAdRevenuePaid(id, info, AdType::Banner); });
}

void MaxSdkAnalytics::OnAdRevenuePaid(const std::string& unitIdentifier, const AdInfo& info, AdType type) {
    IAdUnit* unit = AdUnitListExtensions::FindByKey(_adUnits, unitIdentifier);
    if (!unit || !unit->UnitPlace()) {
        return;
    }
    const analytics::DataEventAdImpression record(analytics::SdkSource(SdkSourceName), info.NetworkName(),
                                                  info.AdFormat(), unit->UnitPlace()->StringValue(), Currency,
                                                  info.Revenue());
    _onAdRevenuePaidEvent.Raise(record, type);
}

AdRevenueAnalytics::AdRevenueAnalytics(analytics::IAdsEventService& eventService,
                                       IMediationNetworkAnalytics& mediationAnalytics)
    : _eventService(eventService) {
    mediationAnalytics.OnAdRevenuePaidEvent().Subscribe(*this, &AdRevenueAnalytics::OnAdRevenuePaid);
}

void AdRevenueAnalytics::OnAdRevenuePaid(const analytics::IDataEventAdImpression& data, AdType type) {
    // Banner revenue stops here only; other listeners to the mediation event still receive it.
    if (type == AdType::Banner) {
        return;
    }
    _eventService.AdRevenuePaidEvent(data, analytics::EventsServiceType::Everything);
}

}  // namespace game::ads::mediation
