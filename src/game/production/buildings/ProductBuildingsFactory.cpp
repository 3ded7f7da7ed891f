/*
 * Raises and removes a production's building as its stored level changes. Initialize listens under
 * the configuration's key and lifts a record that lies below the start level. OnUpdateData
 * compares each record with `_productionSceneObject`: a positive level with no building standing
 * leads to Build, a level of 0 or less to Remove. The dependent contexts outlive a removal,
 * switched off and wiped, so a later Build rebinds those it has already run.
 */
#include "game/production/buildings/ProductBuildingsFactory.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/SceneTemplate.h"
#include "game/warehouses/IRebindable.h"

namespace game::production::buildings {

namespace {

// Returns the first component that can be rebound, or null when the object has none; callers then
// skip the rebinding or wiping.
warehouses::IRebindable* RebindableOn(engine::SceneObject& object) {
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        if (auto* rebindable = dynamic_cast<warehouses::IRebindable*>(component)) {
            return rebindable;
        }
    }
    return nullptr;
}

}  // namespace

ProductBuildingsFactory::ProductBuildingsFactory(core::startup::ICreator& creator,
                                                 core::storage::IDataStorageService& dataStorageService,
                                                 const ProductionConfig& config, BuildingPlaceView& buildingPlaceView,
                                                 effects::IVFXService& vfxService,
                                                 DependentContexts& listDependentObjects,
                                                 core::startup::AssetProvider& assetProvider,
                                                 engine::Diagnostics& diagnostics)
    : _creator(creator),
      _dataStorageService(dataStorageService),
      _config(config),
      _buildingPlaceView(buildingPlaceView),
      _vfxService(vfxService),
      _listDependentObjects(listDependentObjects),
      _assetProvider(assetProvider),
      _diagnostics(diagnostics) {}

void ProductBuildingsFactory::Initialize() {
    _dataStorageService.AddUpdateDataListenerWithUpdateData<ProductionData>(*this, _config.Key(),
                                                                            &ProductBuildingsFactory::OnUpdateData);
    _productionData = _dataStorageService.GetData<ProductionData>(_config.Key());
    for (const engine::Ref<engine::ObjectContext>& context : _listDependentObjects.contexts) {
        // Contexts that have already run are left as they are; the others stay off until Build
        // runs them.
        if (context && !context->HasRun()) {
            context->Object().SetActive(false);
        }
    }
    // A missing record is treated as a default one.
    const ProductionData stored = _productionData ? *_productionData : ProductionData();
    // With a start level of 1, a stored level of 0 is saved as 1, while a stored 3 is left alone.
    // Upgrade levels are raised to at least 1, and the unlocked flag is carried over unchanged.
    if (stored.CurrentLevel < _config.StartLevel) {
        _dataStorageService.SetData<ProductionData>(
            _config.Key(),
            std::make_shared<ProductionData>(_config.StartLevel, std::max(stored.UpgradeRevenueLevel, 1),
                                             std::max(stored.UpgradeSpeedLevel, 1), stored.IsUnlocked),
            core::storage::SaveMode::Save);
    }
}

void ProductBuildingsFactory::OnUpdateData(const std::shared_ptr<ProductionData>& item) {
    _buildingPlaceView.ShowPad(item ? *item : ProductionData());
    if (!item || item->CurrentLevel <= 0) {
        Remove();
        return;
    }
    // Only the change from no building to one builds; a later rise in level finds the pointer set
    // and keeps the standing object.
    if (!_productionSceneObject) {
        engine::Transform* spawnPoint = _buildingPlaceView.SpawnPoint();
        const glm::vec3 position = spawnPoint ? spawnPoint->Position() : _buildingPlaceView.GetTransform().Position();
        _vfxService.SpawnVFX(effects::VFXEventType::ObjectUnlocked, position, spawnPoint);
        Build();
    }
}

void ProductBuildingsFactory::Build() {
    engine::Transform* spawnPoint = _buildingPlaceView.SpawnPoint();
    const auto* prefab = _assetProvider.GetAsset<engine::SceneTemplate>(_config.Prefab());
    engine::SceneObject& building = _creator.InstantiatePrefab(*prefab, spawnPoint);
    building.GetTransform().SetLocalPosition(glm::vec3(0.0F));
    // Set before the contexts run, so an update that arrives during the loop finds a building and
    // does not start a second one.
    _productionSceneObject = &building;
    for (const engine::Ref<engine::ObjectContext>& context : _listDependentObjects.contexts) {
        if (!context) {
            continue;
        }
        try {
            context->Object().SetActive(true);
            // A context runs once in its life. On a rebuild after Remove it has already run, so
            // its stock point is rebound instead.
            if (!context->HasRun()) {
                context->Run();
            } else if (warehouses::IRebindable* rebindable = RebindableOn(context->Object())) {
                rebindable->Rebind();
            }
        } catch (...) {
            // Logs where the building stands, then lets the same exception go on; contexts later
            // in the list are not reached.
            _diagnostics.Error(spawnPoint ? engine::ScenePath(spawnPoint->Object())
                                          : engine::ScenePath(_buildingPlaceView.Object()));
            throw;
        }
    }
}

void ProductBuildingsFactory::Remove() {
    // A repeated update at level 0 ends here and leaves the contexts untouched.
    if (!_productionSceneObject) {
        return;
    }
    // The building's own stock point settles its promises while its services still stand.
    if (warehouses::IRebindable* rebindable = RebindableOn(*_productionSceneObject)) {
        rebindable->Wipe();
    }
    _productionSceneObject->Destroy();
    // Clearing the pointer is what lets the next positive level build again.
    _productionSceneObject = nullptr;
    for (const engine::Ref<engine::ObjectContext>& context : _listDependentObjects.contexts) {
        if (!context) {
            continue;
        }
        // Dependent objects are switched off rather than destroyed, and wiping their stock points
        // readies them for the Rebind in Build.
        context->Object().SetActive(false);
        if (warehouses::IRebindable* rebindable = RebindableOn(context->Object())) {
            rebindable->Wipe();
        }
    }
}

}  // namespace game::production::buildings
