#pragma once

#include <string>
#include <typeindex>

namespace game::quests {

/// Whether a tracker counts from the first start of the game on, or only from when it is made.
enum class TrackRelativity { Absolute = 0, Relative = 1 };

/// How a tracker turns its value into progress: by adding each step towards the target, or by taking the value.
enum class ProgressUpdateMethod { IncrementValue = 1, SetCurrentValue = 2 };

/// What a tracker follows and how far. Each kind of tracking data (an achievement slot, a resource in warehouses,
/// ...) is an interface derived from this one that names itself as the `Kind`; the tracker provider picks the
/// factory by it. A class that is of two kinds names the one it is tracked as.
class ITrackingData {
public:
    virtual ~ITrackingData() = default;
    virtual std::string TrackerKey() const = 0;
    virtual double TargetValue() const = 0;
    virtual TrackRelativity GetTrackRelativity() const = 0;
    virtual ProgressUpdateMethod UpdateMethod() const = 0;
    virtual std::type_index Kind() const = 0;
};

}  // namespace game::quests
