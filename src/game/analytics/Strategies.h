#pragma once

#include "game/analytics/AdImpression.h"
#include "game/analytics/EventRecords.h"
#include "game/analytics/EventsServiceType.h"

namespace game::analytics {

// What a service's strategy can take. Each strategy implements the ones its service supports; the events service
// routes each kind of event to the strategies of the services selected for it.

/// The part every strategy interface shares: the service the strategy reports to, by which the events service routes
/// it. Each service's strategy declares it, and a class derived from one keeps it.
class IEventStrategy {
public:
    virtual ~IEventStrategy() = default;
    virtual EventsServiceType Service() const = 0;
};

class IDesignEvent : public virtual IEventStrategy {
public:
    virtual ~IDesignEvent() = default;
    virtual void DesignEvent(const IDataEventDesign& data) = 0;
};

class IDesignEventWithParameters : public virtual IEventStrategy {
public:
    virtual ~IDesignEventWithParameters() = default;
    virtual void DesignEventWithParameters(const DataEventDesignWithParams& data) = 0;
};

class ICurrencyEvent : public virtual IEventStrategy {
public:
    virtual ~ICurrencyEvent() = default;
    virtual void EarnVirtualCurrency(const IDataEventCurrency& data) = 0;
    virtual void SpendVirtualCurrency(const IDataEventCurrency& data) = 0;
};

class IAdImpressionEvent : public virtual IEventStrategy {
public:
    virtual ~IAdImpressionEvent() = default;
    virtual void AdRevenuePaidEvent(const IDataEventAdImpression& data) = 0;
};

}  // namespace game::analytics
