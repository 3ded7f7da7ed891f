#pragma once

#include "game/analytics/AdImpression.h"
#include "game/analytics/EventRecords.h"
#include "game/analytics/EventsServiceType.h"

namespace game::analytics {

/// The one entry through which features report to the analytics services. `flags` names the services that should
/// receive the event; the game always passes `Everything` and leaves the choice to the configuration.
class IEventsService {
public:
    virtual ~IEventsService() = default;
    virtual void SpendVirtualCurrency(const DataEventCurrency& dataEventCurrency, EventsServiceType flags) = 0;
    virtual void EarnVirtualCurrency(const DataEventCurrency& dataEventCurrency, EventsServiceType flags) = 0;
    virtual void DesignEvent(const DataEventDesign& dataEventDesign, EventsServiceType flags) = 0;
    virtual void DesignEventWithParams(const DataEventDesignWithParams& dataEventDesignWithParams,
                                       EventsServiceType flags) = 0;
    virtual void AdRevenuePaidEvent(const IDataEventAdImpression& data, EventsServiceType flags) = 0;
};

}  // namespace game::analytics
