/*
 * Converts advert revenue and design events into an event name with pairs of texts for the SDK's
 * SendEvent.
 */
#include "game/analytics/AppsFlyerEvent.h"

#include <set>
#include <stdexcept>

namespace game::analytics {

// Revenue goes out whatever its sign, with the number turned into text by FormatNumber; the
// placement and the reporting SDK are not included.
void AppsFlyerEvent::AdRevenuePaidEvent(const IDataEventAdImpression& data) {
    _sdk.SendEvent("af_adImpression", {{"af_adSource", data.AdSource()},
                                       {"af_revenue", FormatNumber(data.Value())},
                                       {"af_currency", data.Currency()},
                                       {"af_adFormat", data.AdFormat()}});
}

void AppsFlyerEvent::DesignEventWithParameters(const DataEventDesignWithParams& data) {
    std::vector<std::pair<std::string, std::string>> values;
    std::set<std::string> names;
    for (const EventParameter& parameter : data.EventParameters()) {
        // A repeated name throws before SendEvent is reached, so no part of the event is sent.
        if (!names.insert(parameter.Name()).second) {
            throw std::invalid_argument("event \"" + data.Label() + "\" repeats the parameter \"" + parameter.Name() +
                                        "\"");
        }
        values.emplace_back(parameter.Name(), ConvertValueToString(parameter));
    }
    _sdk.SendEvent(data.Label(), values);
}

void AppsFlyerEvent::DesignEvent(const IDataEventDesign& data) { _sdk.SendEvent(data.Label(), {}); }

}  // namespace game::analytics
