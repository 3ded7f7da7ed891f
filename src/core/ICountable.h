#pragma once

#include "engine/runtime/Event.h"

namespace core {

/// A whole number that the interface shows as a count ("x3") and redraws when it changes: free lootboxes, free gem
/// grants, items held in the wallet.
class ICountable {
public:
    virtual ~ICountable() = default;
    virtual engine::Event<>& Updated() = 0;
    virtual int GetIntValue() const = 0;
};

}  // namespace core
