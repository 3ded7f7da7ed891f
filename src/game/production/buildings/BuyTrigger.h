#pragma once

#include "core/input/IRaycastService.h"
#include "core/input/IRaycastable.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "game/production/buildings/UpgradeProductionModelService.h"

namespace game::production::buildings {

/// A tappable buy place. It hears world taps, but no action is tied to it yet: a tap on it changes nothing.
class BuyTrigger : public engine::Component, public core::input::IRaycastable {
public:
    void Inject(engine::Container& container) override { container.Call(*this, &BuyTrigger::Construct); }
    void Construct(core::input::IRaycastService& raycastService, UpgradeProductionModelService& productionModelService);

private:
    void OnRaycastHit(engine::SceneObject&) {}

    core::input::IRaycastService* _raycastService = nullptr;
    UpgradeProductionModelService* _productionModelService = nullptr;
};

}  // namespace game::production::buildings
