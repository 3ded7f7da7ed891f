/*
 * Stores a manager's level and derives the production and transport bonuses from it. SetLevel
 * raises the level event, on which a kind's Recompute looks its bonus up in the configuration at
 * the new level.
 */
#include "game/managers/ManagerModel.h"

#include "engine/runtime/Cast.h"

namespace game::managers {

void ManagerModel::SetLevel(int level) {
    // Stored before the events are raised: the level event carries no value, so its listeners read
    // the new one through Level().
    _level = level;
    _onLevelChange.Raise();
    _onValueChange.Raise(static_cast<double>(level));
}

ProductionManagerModel::ProductionManagerModel(const ProductionManagerConfig& config) : _config(config) {
    OnLevelChange().Subscribe(*this, &ProductionManagerModel::Recompute);
}

void ProductionManagerModel::Recompute() {
    _incomeMultiplier = static_cast<float>(_config.IncomeMultiplier().Value.GetValue(Level()));
}

TransportManagerModel::TransportManagerModel(const TransportManagerConfig& config) : _config(config) {
    OnLevelChange().Subscribe(*this, &TransportManagerModel::Recompute);
    Recompute();
}

void TransportManagerModel::Recompute() {
    _speedMultiplier = static_cast<float>(_config.SpeedMultiplier().Value.GetValue(Level()));
    _capacityBonus = engine::SaturatingCast<int>(_config.CapacityBonus().Value.GetValue(Level()));
}

}  // namespace game::managers
