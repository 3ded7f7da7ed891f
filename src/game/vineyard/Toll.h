#pragma once

#include "core/resources/ResourceConfig.h"

namespace game::vineyard {

/// A price or a pay: an amount of one resource, as the wallet takes it.
struct Toll {
    const core::resources::IResourceConfig* Resource = nullptr;
    double Value = 0;
};

}  // namespace game::vineyard
