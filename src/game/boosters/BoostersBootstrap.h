#pragma once

#include "core/startup/StartSteps.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/boosters/BoosterContainers.h"
#include "game/warehouses/WarehouseConfig.h"

namespace game::boosters {

/// Gives a scene its booster factory.
class BoostersInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

/// Makes the four boosters when its scene starts, in this order: the wine car (offered while its warehouse is at
/// most half full), the speed-up, the VIP investor, the sale (offered while its warehouse is at least half full).
/// Each is run as soon as it is made, and its scene view, if it has one, is built under this object. It waits until
/// every scene of the start-up is built, so that the productions, the sales managers and the side panel's slot
/// views are there first, whichever scene it stands in.
class BoostersBootstrap : public engine::Component {
public:
    static constexpr int FullnessPercentage = 50;

    void Construct(BoosterFactory& boosterFactory, core::startup::CheckLoadingAllSceneService* scenesLoaded);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Start() override;

private:
    void CreateBoosters();
    void OnBoosterCreated(BoosterContainer& container);
    std::shared_ptr<IConditionChecker> Fullness(const warehouses::WarehouseConfigSO* warehouse, bool greater) const;

    BoosterFactory* _boosterFactory = nullptr;
    core::startup::CheckLoadingAllSceneService* _scenesLoaded = nullptr;
    engine::AssetRef<const BoosterConfig> _wineCarConfig;
    engine::AssetRef<const BoosterConfig> _investorConfig;
    engine::AssetRef<const BoosterConfig> _speedUpConfig;
    engine::AssetRef<const BoosterConfig> _saleConfig;
    engine::AssetRef<const warehouses::WarehouseConfigSO> _wineCarWarehouseConfig;
    engine::AssetRef<const warehouses::WarehouseConfigSO> _saleWarehouseConfig;
};

}  // namespace game::boosters
