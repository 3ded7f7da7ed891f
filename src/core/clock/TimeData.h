#pragma once

#include <string>
#include <string_view>

#include "core/clock/DateTime.h"
#include "core/collections/SerializableDictionary.h"
#include "core/storage/Data.h"
#include "engine/runtime/Time.h"

namespace core::clock {

/// The clock's record: the current time, the last close time and the time this launch opened, by name.
class TimeData : public storage::Data {
public:
    static constexpr std::string_view CurrentTimeName = "CurrentTime";
    static constexpr std::string_view LastCloseTimeName = "LastCloseTime";
    static constexpr std::string_view TimeOpenAppName = "TimeOpenApp";

    /// Where a name is missing, or its text is not a time (a damaged save), the device's present time is read.
    void SetDeviceClock(const engine::IWallClock* device) { _device = device; }

    DateTime ReadDateTime(std::string_view name) const;
    void WriteDateTime(std::string_view name, DateTime time) { _dateTimes[std::string(name)] = time.ToText(); }
    bool Has(std::string_view name) const;

    std::int64_t CurrentTimeInSeconds() const { return ReadDateTime(CurrentTimeName).TotalSeconds(); }
    std::int64_t LastCloseTimeInSeconds() const { return ReadDateTime(LastCloseTimeName).TotalSeconds(); }
    std::int64_t TimeOpenAppInSeconds() const { return ReadDateTime(TimeOpenAppName).TotalSeconds(); }

    void Describe(engine::Fields& f) override { f("_dateTimes", _dateTimes); }

private:
    collections::SerializableDictionary<std::string, std::string> _dateTimes;
    const engine::IWallClock* _device = nullptr;
};

}  // namespace core::clock
