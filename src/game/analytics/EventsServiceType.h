#pragma once

#include <cstdint>

namespace game::analytics {

/// One bit per analytics service. Every event names the services that should receive it; the configuration's masks
/// and the services enabled at all narrow that down. `Pelloric` has a bit but no strategy, so it reaches nothing.
enum class EventsServiceType : std::int32_t {
    Firebase = 1,
    GA = 2,
    Adjust = 4,
    Amplitude = 8,
    Pelloric = 16,
    AppsFlyer = 32,
    Everything = 2147483647,
};

constexpr EventsServiceType operator&(EventsServiceType a, EventsServiceType b) {
    return static_cast<EventsServiceType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr EventsServiceType operator|(EventsServiceType a, EventsServiceType b) {
    return static_cast<EventsServiceType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Whether any bit of `service` is set in `mask`.
constexpr bool HasAny(EventsServiceType mask, EventsServiceType service) {
    return static_cast<std::int32_t>(mask & service) != 0;
}

/// Whether every bit of `target` is set in `enabled`.
constexpr bool IsEnableService(EventsServiceType enabled, EventsServiceType target) {
    return (enabled & target) == target;
}

}  // namespace game::analytics
