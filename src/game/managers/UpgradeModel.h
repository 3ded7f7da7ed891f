/*
 * Pairs a resource's configuration with an amount, both fixed at construction.
 */
#pragma once

#include "game/managers/IUpgradeModel.h"

namespace game::managers {

/// One price line of a manager's unlock or upgrade.
class UpgradeModel : public IUpgradeModel {
public:
    UpgradeModel(const core::resources::IResourceConfig& resourceConfig, double amount)
        : _resourceConfig(&resourceConfig), _amount(amount) {}

    const core::resources::IResourceConfig& ResourceConfig() const override { return *_resourceConfig; }
    double Amount() const override { return _amount; }

private:
    // Held by address and not owned, so the configuration must outlive this object.
    const core::resources::IResourceConfig* _resourceConfig;
    double _amount;
};

}  // namespace game::managers
