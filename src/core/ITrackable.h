#pragma once

#include "engine/runtime/Event.h"

namespace core {

/// A number that quests and tutorial triggers follow: its present value, and an event with each new value.
class ITrackable {
public:
    virtual ~ITrackable() = default;
    virtual double Value() const = 0;
    virtual engine::Event<double>& OnValueChange() = 0;
};

}  // namespace core
