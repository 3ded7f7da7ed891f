#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/production/ProductionConfig.h"
#include "game/tutorial/FtueSetting.h"
#include "game/tutorial/config/ScenarioConfig.h"

namespace game::tutorial {

/// Fills the tutorial's scope once the interface it needs is bound: the setting, the production whose revenue level
/// brings the rating prompt, the prompt's trigger, the lessons of each configured block in order, and the start
/// step. Placed after the installers of the overlay and the dialogs, since lessons are scripted at once.
class FTUEScenarioInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    FtueSetting _ftueSetting;
    engine::AssetRef<production::ProductionConfig> _productionConfig;
    std::vector<engine::AssetRef<config::ScenarioBlockConfig>> _scenarios;
};

}  // namespace game::tutorial
