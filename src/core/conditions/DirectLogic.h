#pragma once

#include "core/conditions/UnitLogic.h"

namespace core::conditions {

/// A condition set by hand, for availabilities that no source decides.
class DirectLogic : public UnitLogic {
public:
    explicit DirectLogic(bool value) { SetIsAvailable(value); }

    void SetValue(bool value) { SetIsAvailable(value); }
};

}  // namespace core::conditions
