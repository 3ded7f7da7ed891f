#pragma once

#include "core/windows/WindowContext.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"

namespace screens::managers {

/// What the manager upgrade window is opened with: the manager to show. The window stack keeps it, so the window
/// re-opens on the same manager when the one above it closes.
class ManagerWindowContext : public core::windows::WindowContext {
public:
    ManagerWindowContext(const game::managers::ManagerConfig& config, game::managers::IManagerModel& model)
        : WindowContext(nullptr), _config(&config), _model(&model) {}

    const game::managers::ManagerConfig& Config() const { return *_config; }
    game::managers::IManagerModel& Model() const { return *_model; }

private:
    const game::managers::ManagerConfig* _config;
    game::managers::IManagerModel* _model;
};

}  // namespace screens::managers
