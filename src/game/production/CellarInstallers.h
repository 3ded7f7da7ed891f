#pragma once

#include <string>
#include <vector>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/production/CellarWarehouse.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionData.h"

namespace game::production {

/// The cellar building's place as the player sees it unbuilt: a lock while prestige has not unlocked it, a buy sign
/// once it may be bought, neither once it stands.
class CellarLockerView : public engine::Component {
public:
    void SetData(const ProductionData& data);
    void Describe(engine::Fields& f) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _lockerViews;
    std::vector<engine::Ref<engine::SceneObject>> _buyViews;
};

/// Keeps the locker view on the cellar's record: now, and at every save of it.
class CellarLockerViewService : public engine::Owner {
public:
    ENGINE_INJECT(CellarLockerViewService(CellarLockerView& view,
                                          core::storage::IDataStorageService& dataStorageService,
                                          const ProductionConfig& config));

private:
    void OnUpdateData(const std::shared_ptr<ProductionData>& data);

    CellarLockerView& _view;
};

/// Names the warehouse record whose saves tell the barrel row that aged barrels have left.
class CellarInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("cellarInnerWarehouseKey", _cellarInnerWarehouseKey); }
    void InstallBindings(engine::Container& container) override;

private:
    std::string _cellarInnerWarehouseKey;
};

/// Puts the cellar's barrel row into its context; the row lets go of the stocks when the context goes.
class CellarViewInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("barrel", _barrel); }
    void InstallBindings(engine::Container& container) override;

private:
    std::vector<engine::Ref<BarrelView>> _barrel;
};

class CellarLockerViewInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override { f("cellarLockerView", _cellarLockerView); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<CellarLockerView> _cellarLockerView;
};

}  // namespace game::production
