#pragma once

#include "engine/container/Container.h"

namespace game::parameters {

/// Binds the parameter registry, built at start from a sub-container that restores it from its record first; only
/// the registry is visible outside.
class GlobalParametersInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::parameters
