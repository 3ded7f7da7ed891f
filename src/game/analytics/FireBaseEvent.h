#pragma once

#include "game/analytics/Strategies.h"
#include "game/analytics/sdk/AnalyticsSdk.h"

namespace game::analytics {

/// Names the currency events that services without predefined ones log.
struct CustomEventNames {
    static constexpr const char* EarnVirtualCurrency = "EarnVirtualCurrency";
    static constexpr const char* SpendVirtualCurrency = "SpendVirtualCurrency";
};

/// The parameter as the app-events service takes it: of the same kind.
sdk::SdkParameter ConvertToFirebaseParameter(const EventParameter& parameter);

/// Reports to the app-events service: currency changes as named events with four parameters, design events with
/// their parameters, and each advert impression twice, as the service's own event and as "custom_ad_imp".
class FireBaseEvent : public ICurrencyEvent,
                      public IDesignEvent,
                      public IAdImpressionEvent,
                      public IDesignEventWithParameters {
public:
    explicit FireBaseEvent(sdk::IFirebaseSdk& sdk) : _sdk(sdk) {}

    EventsServiceType Service() const final { return EventsServiceType::Firebase; }
    void EarnVirtualCurrency(const IDataEventCurrency& data) override;
    void SpendVirtualCurrency(const IDataEventCurrency& data) override;
    void DesignEvent(const IDataEventDesign& data) override;
    void AdRevenuePaidEvent(const IDataEventAdImpression& data) override;
    void DesignEventWithParameters(const DataEventDesignWithParams& data) override;

private:
    void Currency(const char* name, const IDataEventCurrency& data);

    sdk::IFirebaseSdk& _sdk;
};

}  // namespace game::analytics
