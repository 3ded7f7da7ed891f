#pragma once

#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/Strategies.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace game::analytics {

/// Reports to the attribution service: a design event only when the settings give its label a token, and advert
/// revenue with its network, unit and placement.
class AdjustSystemEvent : public IAdImpressionEvent, public IDesignEvent {
public:
    AdjustSystemEvent(sdk::IAdjustSdk& sdk, const AdjustSettings& adjustSettings)
        : _sdk(sdk), _adjustSettings(adjustSettings) {}

    EventsServiceType Service() const final { return EventsServiceType::Adjust; }
    void AdRevenuePaidEvent(const IDataEventAdImpression& data) override;
    void DesignEvent(const IDataEventDesign& data) override;

private:
    sdk::IAdjustSdk& _sdk;
    const AdjustSettings& _adjustSettings;
};

}  // namespace game::analytics
