/*
 * Looks up named times stored as text, treating unreadable text like a missing name.
 */
#include "core/clock/TimeData.h"

namespace core::clock {

bool TimeData::Has(std::string_view name) const {
    const std::string* text = _dateTimes.Find(std::string(name));
    return text && DateTime::Parse(*text).has_value();
}

DateTime TimeData::ReadDateTime(std::string_view name) const {
    if (const std::string* text = _dateTimes.Find(std::string(name))) {
        if (auto time = DateTime::Parse(*text)) {
            return *time;
        }
    }
    // Without a device clock the answer is the Unix epoch, which TotalSeconds turns into 0.
    return _device ? DateTime::FromUnixMillis(_device->UtcNow()) : DateTime{DateTime::UnixEpochTicks};
}

}  // namespace core::clock
