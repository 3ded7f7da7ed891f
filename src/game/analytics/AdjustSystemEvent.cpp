/*
 * Turns an advert impression or a design event into at most one call on the attribution SDK,
 * copying the impression's fields and swapping event labels for tokens.
 */
#include "game/analytics/AdjustSystemEvent.h"

#include <algorithm>

namespace game::analytics {

void AdjustSystemEvent::AdRevenuePaidEvent(const IDataEventAdImpression& data) {
    sdk::AdjustAdRevenue revenue;
    revenue.source = data.GetSdkSource().Source();
    revenue.revenue = data.Value();
    revenue.currency = data.Currency();
    revenue.impressionsCount = 1;
    revenue.adRevenueUnit = data.AdFormat();
    revenue.adRevenuePlacement = data.AdUnitName();
    revenue.adRevenueNetwork = data.AdSource();
    _sdk.TrackAdRevenue(revenue);
}

void AdjustSystemEvent::DesignEvent(const IDataEventDesign& data) {
    const std::vector<TokenRecord>& tokens = _adjustSettings.Tokens();
    const auto found = std::ranges::find_if(tokens, [&](const TokenRecord& r) { return r.EventLabel == data.Label(); });
    // A label missing from the settings and one with an empty token are both dropped silently; of
    // duplicate labels, only the first record counts.
    if (found == tokens.end() || found->Token.empty()) {
        return;
    }
    _sdk.TrackEvent(found->Token);
}

}  // namespace game::analytics
