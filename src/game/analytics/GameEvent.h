#pragma once

#include "game/analytics/Strategies.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace game::analytics {

/// Reports to the game-analytics service: currency changes as resource flows, design events by their label, advert
/// revenue as a rewarded advert event with the currency and value as custom fields. It takes no parameters.
class GameEvent : public ICurrencyEvent, public IDesignEvent, public IAdImpressionEvent {
public:
    explicit GameEvent(sdk::IGameAnalyticsSdk& sdk) : _sdk(sdk) {}

    EventsServiceType Service() const final { return EventsServiceType::GA; }
    void EarnVirtualCurrency(const IDataEventCurrency& data) override;
    void SpendVirtualCurrency(const IDataEventCurrency& data) override;
    void DesignEvent(const IDataEventDesign& data) override;
    void AdRevenuePaidEvent(const IDataEventAdImpression& data) override;

private:
    sdk::IGameAnalyticsSdk& _sdk;
};

}  // namespace game::analytics
