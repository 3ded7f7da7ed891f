/*
 * Maps each event to a single SDK call, with the direction of a currency change given by the flow
 * argument and not by the amount's sign.
 */
#include "game/analytics/GameEvent.h"

namespace game::analytics {

void GameEvent::EarnVirtualCurrency(const IDataEventCurrency& data) {
    // The amount is narrowed to `float`, which holds about seven significant digits: 16777217
    // arrives as 16777216.
    _sdk.AddResourceEvent(sdk::GaResourceFlow::Source, data.ResourceId(), static_cast<float>(data.CountResources()),
                          data.Type(), data.PlaceId());
}

void GameEvent::SpendVirtualCurrency(const IDataEventCurrency& data) {
    _sdk.AddResourceEvent(sdk::GaResourceFlow::Sink, data.ResourceId(), static_cast<float>(data.CountResources()),
                          data.Type(), data.PlaceId());
}

void GameEvent::DesignEvent(const IDataEventDesign& data) { _sdk.AddDesignEvent(data.Label()); }

void GameEvent::AdRevenuePaidEvent(const IDataEventAdImpression& data) {
    // The action and type are the same for every advert, and the advert format is not passed on.
    _sdk.AddAdEvent(sdk::GaAdAction::RewardReceived, sdk::GaAdType::Undefined, data.AdSource(), data.AdUnitName(),
                    {{"Currency", data.Currency()}, {"Value", data.Value()}}, false);
}

}  // namespace game::analytics
