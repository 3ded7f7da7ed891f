/*
 * Plays the car's delivery trip. `OnBoost` starts the animation and schedules the car's appearance
 * and the delivery; `Deliver` stores the goods, `Unload` counts the visible cargo down, and
 * `Departure` plays the ending and hides the car. The waiting steps all belong to `_trip`, so a
 * new boost or a departure can cancel what is still pending.
 */
#include "game/boosters/BarrelsCarView.h"

#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game::boosters {

void BarrelsCarView::Describe(engine::Fields& f) {
    // The quoted names identify the fields to `Fields` and don't all match the members, so
    // renaming a member must leave them alone.
    f("CarAnimator", _carAnimator);
    f("WarehouseConfig", _warehouseConfig);
    f("_go", _go);
    f("_cargo", _cargo);
    f("resourceConfig", _resourceConfig);
}

void BarrelsCarView::Inject(engine::Container& container) { container.Call(*this, &BarrelsCarView::Construct); }

void BarrelsCarView::Construct(warehouses::ContainerWarehouses& warehouses, WineCarBoosterModel& boosterModel) {
    _warehouses = &warehouses;
    _boosterModel = &boosterModel;
}

void BarrelsCarView::Awake() {
    if (_go) {
        _go->SetActive(false);
    }
}

void BarrelsCarView::Start() {
    _onInitialized.Raise();
    _isInitialized = true;
}

void BarrelsCarView::ShowCargo(int count) {
    _cargoCount = count;
    if (_cargo) {
        // One object stands for the whole load: it stays visible at 3, 2 and 1 and disappears at
        // 0.
        _cargo->SetActive(count > 0);
    }
}

void BarrelsCarView::OnBoost(const std::shared_ptr<core::clock::Time>& /*startTime*/, float /*duration*/) {
    // Read once and captured for the delivery, so a later change in the model doesn't alter a trip
    // under way.
    const int count = _boosterModel != nullptr ? _boosterModel->BarrelsCount : 0;
    engine::Tweens& tweens = Object().GetScene().Services().tweens;
    tweens.KillAll(_trip);
    if (_carAnimator) {
        _carAnimator->Play("Play");
    }
    tweens
        .DelayedCall(_trip, ShowDelay,
                     [this] {
                         if (_go) {
                             _go->SetActive(true);
                         }
                     })
        .SetUnscaled();
    ShowCargo(count);
    tweens.DelayedCall(_trip, DeliveryDelay, [this, count] { Deliver(count); }).SetUnscaled();
}

void BarrelsCarView::Deliver(int count) {
    ShowCargo(count);
    if (_warehouses != nullptr && _warehouseConfig && _resourceConfig) {
        // By key: the scope that registered the main warehouse may hold its own copy of the configuration.
        const std::string key = _warehouseConfig->Config().GetKey();
        for (const auto& [config, warehouse] : _warehouses->Items()) {
            if (config == nullptr || config->GetKey() != key) {
                continue;
            }
            // The goods are added only if the warehouse has a slot for this resource; the
            // unloading plays either way.
            for (const auto* resource : warehouse->GetAllResourceConfigsInSlots()) {
                if (resource->GetKey() == _resourceConfig->GetKey()) {
                    warehouse->Do().Add(*resource, count);
                }
            }
            break;
        }
    }
    Unload();
}

void BarrelsCarView::Unload() {
    // With 3 on board, three intervals bring the count to 0, and then the car leaves. With 0 it
    // leaves at once.
    if (_cargoCount <= 0) {
        Departure();
        return;
    }
    Object()
        .GetScene()
        .Services()
        .tweens
        .DelayedCall(_trip, UnloadInterval,
                     [this] {
                         ShowCargo(_cargoCount - 1);
                         Unload();
                     })
        .SetUnscaled();
}

void BarrelsCarView::OnCooldown(bool rejected) {
    if (rejected) {
        Departure();
    }
}

void BarrelsCarView::Departure() {
    engine::Tweens& tweens = Object().GetScene().Services().tweens;
    // Comes before the hiding is scheduled, which would otherwise be cancelled too. After a
    // rejected cooldown this also drops a delivery still waiting, so its goods are not stored.
    tweens.KillAll(_trip);
    if (_carAnimator) {
        _carAnimator->Play("End");
    }
    tweens
        .DelayedCall(_trip, HideDelay,
                     [this] {
                         if (_go) {
                             _go->SetActive(false);
                         }
                     })
        .SetUnscaled();
}

}  // namespace game::boosters
