#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/production/ProductionData.h"

namespace game::production::buildings {

/// The place a building stands on: the point its template is built under, and what the empty pad shows meanwhile,
/// a fenced lot while prestige keeps it locked and a for-sale lot once it may be bought.
class BuildingPlaceView : public engine::Component {
public:
    engine::Transform* SpawnPoint() const { return _spawnPoint ? &_spawnPoint->GetTransform() : nullptr; }

    /// Shows the pad that fits the record; a standing building hides both.
    void ShowPad(const ProductionData& data);

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::SceneObject> _spawnPoint;
    std::vector<engine::Ref<engine::SceneObject>> _lockedViews;
    std::vector<engine::Ref<engine::SceneObject>> _forSaleViews;
};

}  // namespace game::production::buildings
