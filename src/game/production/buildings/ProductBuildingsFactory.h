#pragma once

#include <memory>
#include <vector>

#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/ObjectContext.h"
#include "engine/runtime/Diagnostics.h"
#include "game/effects/IVFXService.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionData.h"
#include "game/production/buildings/BuildingPlaceView.h"

namespace game::production::buildings {

/// The parts of a building place that exist only while its building stands, in the order they are switched.
struct DependentContexts {
    std::vector<engine::Ref<engine::ObjectContext>> contexts;
};

/// Shows the building on its place whenever the building's record says it is built, and removes it when the record
/// goes back to not built (the prestige wipe). Each showing builds the template afresh, so a building bought again
/// gets new services, and a building that goes settles its stock point first; the place's dependent contexts wake
/// with it and sleep without it. At the first start of a place the building is raised to its configured start level.
class ProductBuildingsFactory : public engine::IInitializable, public engine::Owner {
public:
    ENGINE_INJECT(ProductBuildingsFactory(core::startup::ICreator& creator,
                                          core::storage::IDataStorageService& dataStorageService,
                                          const ProductionConfig& config, BuildingPlaceView& buildingPlaceView,
                                          effects::IVFXService& vfxService, DependentContexts& listDependentObjects,
                                          core::startup::AssetProvider& assetProvider,
                                          engine::Diagnostics& diagnostics));

    void Initialize() override;

    /// The building standing on the place, or null.
    engine::SceneObject* Building() const { return _productionSceneObject.Get(); }

private:
    void OnUpdateData(const std::shared_ptr<ProductionData>& item);
    void Build();
    void Remove();

    core::startup::ICreator& _creator;
    core::storage::IDataStorageService& _dataStorageService;
    const ProductionConfig& _config;
    BuildingPlaceView& _buildingPlaceView;
    effects::IVFXService& _vfxService;
    DependentContexts& _listDependentObjects;
    core::startup::AssetProvider& _assetProvider;
    engine::Diagnostics& _diagnostics;
    std::shared_ptr<ProductionData> _productionData;
    engine::Ref<engine::SceneObject> _productionSceneObject;
};

}  // namespace game::production::buildings
