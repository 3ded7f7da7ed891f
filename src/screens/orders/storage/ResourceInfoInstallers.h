#pragma once

#include <string>
#include <typeinfo>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "screens/orders/storage/ResourceInfoBlockService.h"

namespace screens::orders::storage {

/// Sits on a storage panel beside its own context: gives the context the panel, the summary of one warehouse as
/// the summary every panel service reads, and the service that fills the panel, built at once. Two panels bind the
/// same types, so each needs a context of its own.
template <class TCalculator, class TService>
class ResourceInfoContainerInstallerBase : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_storageLayout", _storageLayout); }

    void InstallBindings(engine::Container& container) override {
        if (!_storageLayout) {
            throw engine::InjectionError("the storage installer on " + engine::ScenePath(Object()) +
                                         " needs its panel");
        }
        container.Bind<layouts::StorageLayout>().FromInstance(*_storageLayout);
        TCalculator& calculator = container.Resolve<TCalculator>();
        Object().GetScene().Services().diagnostics.Log(Object().Path() + " " + typeid(TCalculator).name());
        container.Bind<game::orders::IWarehouseParamsCalculator>().FromInstance(calculator);
        container.Bind<TService>().NonLazy();
    }

private:
    engine::Ref<layouts::StorageLayout> _storageLayout;
};

/// The final warehouse's panel: amounts, total, worth and fullness.
class ResourceInfoContainerInstaller
    : public ResourceInfoContainerInstallerBase<game::orders::WarehouseParamsCalculator, ResourceInfoBlockService> {};

/// The wine bar's panel: amounts out of capacities, and the total.
class ResourceInfoWineryContainerInstaller
    : public ResourceInfoContainerInstallerBase<game::orders::WineryWarehouseParamsCalculator,
                                                BaseResourceInfoBlockService> {};

/// Gives its context the template of one resource row, which the final warehouse's panel service takes.
class OrderPrefabsInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("_resourceLayoutPrefab", _resourceLayoutPrefab); }
    void InstallBindings(engine::Container& container) override {
        _row.Row = _resourceLayoutPrefab.Get();
        container.Bind<ResourceRowTemplate>().FromInstance(_row).NonLazy();
    }

private:
    engine::AssetRef<const engine::SceneTemplate> _resourceLayoutPrefab;
    ResourceRowTemplate _row;
};

}  // namespace screens::orders::storage
