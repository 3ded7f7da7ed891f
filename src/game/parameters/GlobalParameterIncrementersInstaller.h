#pragma once

#include "engine/container/Container.h"

namespace game::parameters {

/// Binds the three free-item incrementers, each built at start from a sub-container with its interval, maximum and
/// record key. The enclosing container must already hold the timer factory and the parameter registry.
class GlobalParameterIncrementersInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::parameters
