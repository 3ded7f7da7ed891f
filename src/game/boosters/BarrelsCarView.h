#pragma once

#include <memory>

#include "core/resources/ResourceConfig.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRef.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/boosters/BoosterKinds.h"
#include "game/boosters/BoosterViewKernel.h"
#include "game/warehouses/WarehouseRegistries.h"

namespace game::boosters {

/// The wine car in the world: after the advert it drives up with the crates it offered, unloads them 15.5 s later
/// into its warehouse, and drives away. The count delivered is the one offered, taken when the boost starts, even
/// though the cooldown that follows at once rolls a new one. The crates go to the main warehouse of the stock
/// point, which stays when a prestige takes the building away; they may overfill it.
class BarrelsCarView : public engine::Component, public IBoosterView {
public:
    static constexpr double ShowDelay = 0.5;
    static constexpr double DeliveryDelay = 15.5;
    static constexpr double UnloadInterval = 0.5;
    static constexpr double HideDelay = 14.5;

    void Construct(warehouses::ContainerWarehouses& warehouses, WineCarBoosterModel& boosterModel);

    engine::Event<>& OnInitialized() override { return _onInitialized; }
    void OnPreAvailable() override {}
    void OnAvailable() override {}
    void OnCooldown(bool rejected) override;
    void OnBoost(const std::shared_ptr<core::clock::Time>& startTime, float duration) override;
    bool IsInitialized() const override { return _isInitialized; }

    /// The crates on board now.
    int Cargo() const { return _cargoCount; }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Start() override;

private:
    void Deliver(int count);
    void Unload();
    void Departure();
    void ShowCargo(int count);

    engine::Ref<engine::Animator> _carAnimator;
    engine::AssetRef<const warehouses::WarehouseConfigSO> _warehouseConfig;
    engine::Ref<engine::SceneObject> _go;
    engine::Ref<engine::SceneObject> _cargo;
    engine::AssetRef<const core::resources::ResourceConfig> _resourceConfig;
    warehouses::ContainerWarehouses* _warehouses = nullptr;
    WineCarBoosterModel* _boosterModel = nullptr;
    engine::Event<> _onInitialized;
    bool _isInitialized = false;
    int _cargoCount = 0;
    engine::Owner _trip;
};

}  // namespace game::boosters
