#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/warehouses/WarehouseKinds.h"
#include "game/warehouses/final/FinalWarehouseConfigs.h"
#include "game/warehouses/final/WarehouseMatrixModel.h"

namespace game::warehouses::final {

/// The objects of the final warehouse's units, all under the grid's origin, made from the unit templates of its
/// context.
class FinalWarehouseView : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    /// Takes the unit templates and the container that injects the units. The installer calls it before the
    /// service is built, since stored units are shown during that construction, ahead of the scene's injection.
    void Construct(const WarehousePrefabsConfig& prefabsConfig, engine::Container& container);

    engine::SceneObject* StartPosition() const { return _startPosition.Get(); }
    /// A new object of the resource's unit, standing off the grid until the grid moves it.
    engine::SceneObject& PlaceItem(const core::resources::IResourceConfig& item);
    void TakeItem(const ItemPosition& item) { Destroy(item.SceneObject.Get()); }
    void Destroy(engine::SceneObject* object);
    /// Destroys every unit object.
    void Wipe();

private:
    engine::Ref<engine::SceneObject> _startPosition;
    const WarehousePrefabsConfig* _prefabsConfig = nullptr;
    engine::Container* _container = nullptr;
};

/// The two transport points of the final warehouse: where deliveries unload and where pickups load. Each is a
/// trigger volume of the transport layer, set in the scene on its own object.
class FinalWarehouseTriggers : public engine::Component, public IWarehouseTriggers {
public:
    void Describe(engine::Fields& f) override;
    transport::DestinationTrigger* TriggerInput() const override { return _triggerInput.Get(); }
    transport::DestinationTrigger* TriggerOutput() const override { return _triggerOutput.Get(); }

private:
    engine::Ref<transport::DestinationTrigger> _triggerInput;
    engine::Ref<transport::DestinationTrigger> _triggerOutput;
};

}  // namespace game::warehouses::final
