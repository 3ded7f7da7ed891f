/*
 * Translates game events into named log calls with typed parameters. Gains and spending share
 * `Currency` and differ in the event name alone, while the custom advert event passes through
 * `DesignEventWithParameters` like any design event with parameters. Nothing is remembered between
 * calls.
 */
#include "game/analytics/FireBaseEvent.h"

#include <stdexcept>

namespace game::analytics {

// Reads the accessor that matches the kind, since the other value fields hold just their defaults.
// Numbers stay numbers: a 64-bit integer is not turned into a real number or text.
sdk::SdkParameter ConvertToFirebaseParameter(const EventParameter& parameter) {
    switch (parameter.TypeValue()) {
        case EventParameterType::Double:
            return {parameter.Name(), parameter.ValueDouble()};
        case EventParameterType::Long:
            return {parameter.Name(), parameter.ValueLong()};
        case EventParameterType::String:
            return {parameter.Name(), parameter.ValueString()};
    }
    // Reached only by a value outside the enumeration. The exception leaves before `LogEvent`, so
    // no partial event is logged.
    throw std::logic_error("Не определена реализация для данного типа данных");
}

// The amount is passed on as given, without a sign for the direction, so `name` is what tells a
// gain from spending.
void FireBaseEvent::Currency(const char* name, const IDataEventCurrency& data) {
    _sdk.LogEvent(name, {{sdk::IFirebaseSdk::ParameterVirtualCurrencyName, data.ResourceId()},
                         {sdk::IFirebaseSdk::ParameterValue, data.CountResources()},
                         {"ItemType", data.Type()},
                         {"PlaceId", data.PlaceId()}});
}

void FireBaseEvent::EarnVirtualCurrency(const IDataEventCurrency& data) {
    Currency(CustomEventNames::EarnVirtualCurrency, data);
}

void FireBaseEvent::SpendVirtualCurrency(const IDataEventCurrency& data) {
    Currency(CustomEventNames::SpendVirtualCurrency, data);
}

// Logs the label with an empty parameter list, even if the object behind `data` carries
// parameters.
void FireBaseEvent::DesignEvent(const IDataEventDesign& data) { _sdk.LogEvent(data.Label(), {}); }

void FireBaseEvent::AdRevenuePaidEvent(const IDataEventAdImpression& data) {
    using Sdk = sdk::IFirebaseSdk;
    _sdk.LogEvent(Sdk::EventAdImpression, {{Sdk::ParameterAdSource, data.AdSource()},
                                           {Sdk::ParameterAdFormat, data.AdFormat()},
                                           {Sdk::ParameterAdUnitName, data.AdUnitName()},
                                           {Sdk::ParameterCurrency, data.Currency()},
                                           {Sdk::ParameterValue, data.Value()}});
    // Called directly on this object, so the custom event passes neither the design event masks
    // nor `OnDesignEventReceived`. It follows the first log call and is not sent if that one
    // throws.
    DesignEventWithParameters(DataEventDesignWithParams("custom_ad_imp", {{Sdk::ParameterAdSource, data.AdSource()},
                                                                          {Sdk::ParameterAdFormat, data.AdFormat()},
                                                                          {Sdk::ParameterAdUnitName, data.AdUnitName()},
                                                                          {Sdk::ParameterCurrency, data.Currency()},
                                                                          {Sdk::ParameterValue, data.Value()}}));
}

// Parameters keep their order, and repeated names are passed on as they are. An empty list logs
// the label alone.
void FireBaseEvent::DesignEventWithParameters(const DataEventDesignWithParams& data) {
    std::vector<sdk::SdkParameter> parameters;
    for (const EventParameter& parameter : data.EventParameters()) {
        parameters.push_back(ConvertToFirebaseParameter(parameter));
    }
    _sdk.LogEvent(data.Label(), parameters);
}

}  // namespace game::analytics
