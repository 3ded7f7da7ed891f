/*
 * Sends design events and advert revenue to the product-analytics SDK. Both design methods call
 * DaysOfPlayingInt and set its result as a user property before logging, so the property is in
 * place when the event goes out. That count comes from a first-open time kept in preferences and
 * is cached in the object, while revenue does not use it.
 */
#include "game/analytics/AmplitudeEvent.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/platform/IPreferences.h"
#include "engine/runtime/Cast.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Time.h"
#include "game/analytics/FireBaseEvent.h"

namespace game::analytics {

namespace {

/// A whole number in 32 bits, with blanks around it allowed; nothing else.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::int32_t AmplitudeEvent::DaysOfPlayingInt() {
    if (_daysOfPlayingInt >= 0) {
        return _daysOfPlayingInt;
    }
    // Counting seconds from 2010 keeps the value within 32 bits until 2078; the cast saturates
    // beyond that.
    const std::int32_t now = engine::SaturatingCast<std::int32_t>(
        std::floor(static_cast<double>(_clock.UtcNow()) / 1000.0) - static_cast<double>(EpochUnixSeconds));
    std::optional<std::int32_t> stored;
    if (_preferences.HasKey(AmFirstOpenPrefs)) {
        stored = ParseInt32(_preferences.GetString(AmFirstOpenPrefs));
    }
    // A missing, unreadable, zero or negative stored time is treated as a first open, so it is
    // overwritten with the current one. Otherwise, stored 86400 and now 300000 differ by 213600
    // seconds, or 2.47 days, and floor gives 2.
    if (stored && *stored > 0) {
        const float days = static_cast<float>(std::int64_t{now} - *stored) / 86400.0F;
        _daysOfPlayingInt = engine::SaturatingCast<std::int32_t>(std::floor(days));
    } else {
        _preferences.SetString(AmFirstOpenPrefs, std::to_string(now));
        _daysOfPlayingInt = 0;
    }
    return _daysOfPlayingInt;
}

void AmplitudeEvent::DesignEvent(const IDataEventDesign& data) {
    _sdk.SetUserProperty(PlayingDaysProperty, DaysOfPlayingInt());
    _sdk.LogEvent(data.Label());
}

void AmplitudeEvent::DesignEventWithParameters(const DataEventDesignWithParams& data) {
    std::vector<sdk::SdkParameter> properties;
    std::set<std::string> names;
    for (const EventParameter& parameter : data.EventParameters()) {
        // Names are checked before any SDK call, so a repeated one throws with nothing sent and
        // the user property unchanged.
        if (!names.insert(parameter.Name()).second) {
            throw std::invalid_argument("event \"" + data.Label() + "\" repeats the parameter \"" + parameter.Name() +
                                        "\"");
        }
        properties.push_back(ConvertToFirebaseParameter(parameter));  // each value of its own kind
    }
    _sdk.SetUserProperty(PlayingDaysProperty, DaysOfPlayingInt());
    _sdk.LogEvent(data.Label(), properties);
}

void AmplitudeEvent::AdRevenuePaidEvent(const IDataEventAdImpression& data) {
    if (data.Value() < 0) {
        return;
    }
    if (_diagnostics.LogEnabled()) {
        _diagnostics.Log("Track amplitude revenue $" + FormatNumber(data.Value()));
    }
    _sdk.LogRevenue(data.AdFormat(), 1, data.Value(), "", "", "ads", {{"$revenue", data.Value()}});
}

}  // namespace game::analytics
