#pragma once

#include <vector>

#include "engine/container/Container.h"
#include "engine/container/ObjectContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/production/buildings/BuildingPlaceView.h"
#include "game/production/buildings/ProductBuildingsFactory.h"

namespace game::production::buildings {

/// Puts a building place's spawning into its context: the place, the contexts that live only with the building, and
/// the factory that shows the building, started once the context is built. Installed after the production's own
/// installer, whose configuration the factory reads.
class ProductionSpawnInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<BuildingPlaceView> _buildingPlaceView;
    std::vector<engine::Ref<engine::ObjectContext>> _listDependentObjects;
    DependentContexts _dependents;
};

}  // namespace game::production::buildings
