#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagersContainer.h"

namespace game::managers {

/// Makes the manager of one building when the building's container is built: the model of the configuration's
/// kind, its caretaker (which restores the saved level), its character and the controller that shows it, and then
/// enters it in the registry. Everything is made through the building's creator, so it sees the building's bindings.
class ManagerModelFactory {
public:
    ENGINE_INJECT(ManagerModelFactory(ManagerConfig& config, core::startup::ICreator& creator,
                                      ManagersContainer& managers));

    std::unique_ptr<IManagerModel> Create();

private:
    std::unique_ptr<ManagerModel> CreateModel();

    ManagerConfig& _config;
    core::startup::ICreator& _creator;
    ManagersContainer& _managers;
};

}  // namespace game::managers
