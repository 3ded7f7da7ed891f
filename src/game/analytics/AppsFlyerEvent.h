#pragma once

#include "game/analytics/Strategies.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace game::analytics {

/// Reports to the attribution-and-events service, which takes only texts: design events with every parameter
/// written as text, and advert revenue as "af_adImpression".
class AppsFlyerEvent : public IAdImpressionEvent, public IDesignEventWithParameters, public IDesignEvent {
public:
    explicit AppsFlyerEvent(sdk::IAppsFlyerSdk& sdk) : _sdk(sdk) {}

    EventsServiceType Service() const final { return EventsServiceType::AppsFlyer; }
    void AdRevenuePaidEvent(const IDataEventAdImpression& data) override;
    void DesignEventWithParameters(const DataEventDesignWithParams& data) override;
    void DesignEvent(const IDataEventDesign& data) override;

private:
    sdk::IAppsFlyerSdk& _sdk;
};

}  // namespace game::analytics
