/*
 * Wires the cellar building into its container. One installer supplies the inner warehouse key,
 * another the barrel row with its CellarWarehouse, and a third the locker view with the service
 * that feeds it production records. Missing scene references stop the installation with an error
 * that names the object.
 */
#include "game/production/CellarInstallers.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace game::production {

void CellarLockerView::Describe(engine::Fields& f) {
    f("lockerViews", _lockerViews);
    f("buyViews", _buyViews);
}

void CellarLockerView::SetData(const ProductionData& data) {
    // The two groups never show together: a locked record turns on the locks alone, an unlocked
    // one at level 0 the buy signs alone, and level 1 or higher turns both off.
    for (const auto& locker : _lockerViews) {
        if (locker) {
            locker->SetActive(!data.IsUnlocked);
        }
    }
    for (const auto& buy : _buyViews) {
        if (buy) {
            buy->SetActive(data.IsUnlocked && data.CurrentLevel == 0);
        }
    }
}

CellarLockerViewService::CellarLockerViewService(CellarLockerView& view,
                                                 core::storage::IDataStorageService& dataStorageService,
                                                 const ProductionConfig& config)
    : _view(view) {
    dataStorageService.AddUpdateDataListenerWithUpdateData(*this, config.Key(), &CellarLockerViewService::OnUpdateData);
}

void CellarLockerViewService::OnUpdateData(const std::shared_ptr<ProductionData>& data) {
    // Without a saved record the view gets a default ProductionData.
    _view.SetData(data ? *data : ProductionData());
}

void CellarInstaller::InstallBindings(engine::Container& container) {
    // Bound as a plain string, the type that the `key` parameter of CellarWarehouse asks for.
    container.Bind<std::string>().FromValue(_cellarInnerWarehouseKey).NonLazy();
}

void CellarViewInstaller::InstallBindings(engine::Container& container) {
    std::vector<BarrelView*> barrels;
    for (const auto& barrel : _barrel) {
        // A gap in the list is refused here, so the row handed on holds no null barrel. Its order
        // is the order in which places are filled.
        if (!barrel) {
            throw engine::InjectionError("CellarViewInstaller on " + engine::ScenePath(Object()) +
                                         " lists a missing barrel");
        }
        barrels.push_back(barrel.Get());
    }
    container.Bind<std::vector<BarrelView*>>().FromValue(std::move(barrels)).NonLazy();
    // Nothing has to request the row: its constructor subscribes to the stocks and sets up the
    // barrels.
    container.Bind<CellarWarehouse>().NonLazy();
}

void CellarLockerViewInstaller::InstallBindings(engine::Container& container) {
    if (!_cellarLockerView) {
        throw engine::InjectionError("CellarLockerViewInstaller on " + engine::ScenePath(Object()) +
                                     " needs its locker view");
    }
    container.Bind<CellarLockerView>().FromInstance(*_cellarLockerView).NonLazy();
    container.Bind<CellarLockerViewService>().NonLazy();
}

}  // namespace game::production
