#pragma once

#include "engine/runtime/Event.h"

namespace core {

/// A number that quests and tutorial triggers follow: a warehouse slot's amount, a production's level, a counter.
/// `OnValueChange` carries the new value.
class ITrackable {
public:
    virtual ~ITrackable() = default;
    virtual double Value() const = 0;
    virtual engine::Event<double>& OnValueChange() = 0;
};

}  // namespace core
