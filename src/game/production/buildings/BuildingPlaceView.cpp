/*
 * Switches the two sets of pad objects at a building place according to the production record.
 */
#include "game/production/buildings/BuildingPlaceView.h"

#include "engine/scene/RefField.h"

namespace game::production::buildings {

void BuildingPlaceView::Describe(engine::Fields& f) {
    f("spawnPoint", _spawnPoint);
    f("lockedViews", _lockedViews);
    f("forSaleViews", _forSaleViews);
}

void BuildingPlaceView::ShowPad(const ProductionData& data) {
    // A level of 0 or less is an empty pad. The two conditions below exclude each other, so both
    // sets never show together.
    const bool empty = data.CurrentLevel <= 0;
    for (const auto& view : _lockedViews) {
        if (view) {
            view->SetActive(empty && !data.IsUnlocked);
        }
    }
    for (const auto& view : _forSaleViews) {
        if (view) {
            view->SetActive(empty && data.IsUnlocked);
        }
    }
}

}  // namespace game::production::buildings
