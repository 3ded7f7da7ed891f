#pragma once

#include <cstdint>
#include <memory>

#include "core/clock/TimeData.h"
#include "engine/runtime/Event.h"

namespace core::clock {

/// The game's "now", and when the game last ran. Every feature that measures wall-clock time reads the live
/// `TimeData` record from here.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual TimeData& TimeStorageData() = 0;
    /// Raised once, with the current time in Unix seconds, when the clock has initialised.
    virtual engine::Event<std::int64_t>& OnTimeInitialized() = 0;

    DateTime Now() { return TimeStorageData().ReadDateTime(TimeData::CurrentTimeName); }
};

}  // namespace core::clock
