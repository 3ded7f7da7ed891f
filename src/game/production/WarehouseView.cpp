/*
 * Keeps a row of scene objects in step with a target number. SetNumItems only stores the target;
 * the Display routine compares it each frame with the objects showing and schedules Step, which
 * moves the row by one. InitNumItems skips the steps and sets the row directly.
 */
#include "game/production/WarehouseView.h"

#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game::production {

void WarehouseView::Describe(engine::Fields& f) {
    f("items", _items);
    f("destinationTrigger", _destinationTrigger);
    f("warehouseTrigger", _warehouseTrigger);
    f("destinationTriggerFrom", _destinationTriggerFrom);
}

void WarehouseView::Construct(core::startup::ICoroutineRunner& coroutineRunner) {
    coroutineRunner.StartCoroutine(*this, Display());
}

transport::DestinationTrigger* WarehouseView::TriggerInput() const { return _destinationTrigger.Get(); }

transport::DestinationTrigger* WarehouseView::TriggerOutput() const {
    return _destinationTriggerFrom ? _destinationTriggerFrom.Get() : _destinationTrigger.Get();
}

void WarehouseView::InitNumItems(int slotDataValue) {
    _nums = slotDataValue;
    ShowNums(_nums);
}

int WarehouseView::CountActive() const {
    int count = 0;
    for (const auto& item : _items) {
        // An unset reference counts as not showing.
        count += (item && item->ActiveSelf()) ? 1 : 0;
    }
    return count;
}

engine::Routine WarehouseView::Display() {
    while (true) {
        // While a delayed step is pending, the flag keeps later frames from scheduling a second
        // one.
        if (!_isAnimate && CountActive() != _nums && !_tweener.Alive()) {
            _isAnimate = true;
            _tweener = Object().GetScene().Services().tweens.DelayedCall(*this, StepSeconds, [this] { Step(); });
            _tweener.SetUnscaled();
        }
        co_await engine::NextFrame();
    }
}

void WarehouseView::Step() {
    // Counts afresh, since the target may have changed during the delay. From 2 showing and a
    // target of 4, two steps give 3, then 4.
    const int active = CountActive();
    if (active < _nums) {
        ShowNums(active + 1);
    } else if (_nums < active) {
        ShowNums(active - 1);
    }
    _tweener = {};
    _isAnimate = false;
}

void WarehouseView::ShowNums(int count) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) {
            _items[i]->SetActive(static_cast<int>(i) < count);
        }
    }
}

}  // namespace game::production
