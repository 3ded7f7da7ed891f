#pragma once

#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Container.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/warehouses/WarehouseKinds.h"

namespace game::production {

/// A warehouse's stock in the world: a row of objects that appear and disappear one every half second until as many
/// show as the stock holds (at most the row's length). It also gives the stock point's delivery and pickup places.
class WarehouseView : public engine::Component, public warehouses::IWarehouseTriggers {
public:
    static constexpr double StepSeconds = 0.5;

    void Inject(engine::Container& container) override { container.Call(*this, &WarehouseView::Construct); }
    /// Starts the display on the shared runner; it runs as long as the view.
    void Construct(core::startup::ICoroutineRunner& coroutineRunner);

    transport::DestinationTrigger* TriggerInput() const override;
    /// The pickup place, or the delivery place when the view has no separate one.
    transport::DestinationTrigger* TriggerOutput() const override;
    engine::SceneObject* WarehouseTrigger() const { return _warehouseTrigger.Get(); }

    /// The number to show; the display catches up one object at a time.
    virtual void SetNumItems(int num) { _nums = num; }
    /// The number to show, shown at once.
    void InitNumItems(int slotDataValue);
    int CountActive() const;
    int NumItems() const { return _nums; }

    void Describe(engine::Fields& f) override;

private:
    engine::Routine Display();
    void Step();
    void ShowNums(int count);

    std::vector<engine::Ref<engine::SceneObject>> _items;
    engine::Ref<transport::DestinationTrigger> _destinationTrigger;
    engine::Ref<engine::SceneObject> _warehouseTrigger;
    engine::Ref<transport::DestinationTrigger> _destinationTriggerFrom;
    int _nums = 0;
    engine::TweenHandle _tweener;
    bool _isAnimate = false;
};

}  // namespace game::production
