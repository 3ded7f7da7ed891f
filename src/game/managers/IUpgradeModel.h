#pragma once

#include "core/resources/ResourceConfig.h"

namespace game::managers {

/// One price of a level-up: a resource and an amount.
class IUpgradeModel {
public:
    virtual ~IUpgradeModel() = default;
    virtual const core::resources::IResourceConfig& ResourceConfig() const = 0;
    virtual double Amount() const = 0;
};

}  // namespace game::managers
