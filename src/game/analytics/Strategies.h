#pragma once

#include "game/analytics/AdImpression.h"
#include "game/analytics/EventRecords.h"

namespace game::analytics {

// What a service's strategy can take. Each strategy implements the ones its service supports; the events service
// routes each kind of event to the strategies of the services selected for it.

class IDesignEvent {
public:
    virtual ~IDesignEvent() = default;
    virtual void DesignEvent(const IDataEventDesign& data) = 0;
};

class IDesignEventWithParameters {
public:
    virtual ~IDesignEventWithParameters() = default;
    virtual void DesignEventWithParameters(const DataEventDesignWithParams& data) = 0;
};

class ICurrencyEvent {
public:
    virtual ~ICurrencyEvent() = default;
    virtual void EarnVirtualCurrency(const IDataEventCurrency& data) = 0;
    virtual void SpendVirtualCurrency(const IDataEventCurrency& data) = 0;
};

class IAdImpressionEvent {
public:
    virtual ~IAdImpressionEvent() = default;
    virtual void AdRevenuePaidEvent(const IDataEventAdImpression& data) = 0;
};

}  // namespace game::analytics
