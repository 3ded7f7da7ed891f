/*
 * Holds the current level of a transport system and derives speed, capacity and quantity from it,
 * with the manager's bonuses mixed in. A new level or a manager upgrade recomputes the values
 * first and raises the events afterwards, so listeners read current numbers.
 * `TransportSystemModelCaretaker` connects the level to storage by restoring it once and saving on
 * each level change.
 */
#include "game/transport/TransportSystemModel.h"

#include "engine/runtime/Cast.h"

namespace game::transport {

TransportSystemModel::TransportSystemModel(const TransportSystemConfig& config, managers::IManagerModel* managerModel)
    : _config(config),
      _transportManagerModel(dynamic_cast<managers::TransportManagerModel*>(managerModel)),
      _type(config.Type),
      _maxLevel(config.MaxLevel),
      _maxQuantity(engine::SaturatingCast<int>(config.QuantityProgression.GetValue(config.MaxLevel))),
      _maxSpeed(static_cast<float>(config.SpeedProgression.GetValue(config.MaxLevel))),
      _description(config.Description),
      CapacityTrackable([this] { return _capacity; }, _onUpdateTrackables),
      QuantityTrackable([this] { return _quantity; }, _onUpdateTrackables),
      SpeedTrackable([this] { return _speed; }, _onUpdateTrackables),
      LevelTrackable([this] { return _level; }, _onUpdateTrackables) {
    // The cast gives null both without a manager and with one of another kind; the two getters
    // below then return the neutral values 1 and 0.
    if (_transportManagerModel) {
        // The manager recomputes its values in a listener of its own, added before this one.
        _transportManagerModel->OnLevelChange().Subscribe(*this, &TransportSystemModel::OnManagerLevelChange);
    }
    _onUpdateTrackables.Raise();
}

float TransportSystemModel::GetManagerSpeedMultiplier() const {
    return _transportManagerModel ? _transportManagerModel->SpeedMultiplier() : 1.0F;
}

int TransportSystemModel::GetManagerCapacityBonus() const {
    return _transportManagerModel ? _transportManagerModel->CapacityBonus() : 0;
}

int TransportSystemModel::MaxCapacity() const {
    // Counted as the load is, so that the load never reads above it.
    return GetManagerCapacityBonus() + engine::SaturatingCast<int>(_config.CapacityProgression.GetValue(_maxLevel));
}

// Reads `_level`, so that must be set beforehand. The manager multiplies speed but adds to
// capacity, and leaves quantity alone: a multiplier of 1.5 on speed 4 gives 6, a bonus of 2 on
// capacity 5 gives 7.
void TransportSystemModel::ComputeValues() {
    _speed = GetManagerSpeedMultiplier() * static_cast<float>(_config.SpeedProgression.GetValue(_level));
    _capacity = GetManagerCapacityBonus() + engine::SaturatingCast<int>(_config.CapacityProgression.GetValue(_level));
    _quantity = engine::SaturatingCast<int>(_config.QuantityProgression.GetValue(_level));
}

void TransportSystemModel::SetLevel(int level) {
    _level = level;
    ComputeValues();
    _onLevelChange.Raise(level);
    _onUpdateTrackables.Raise();
}

void TransportSystemModel::OnManagerLevelChange() {
    ComputeValues();
    // Raises the values event rather than the level event, because the system's own level is
    // unchanged: the controller refreshes the agents, but no truck is added and the caretaker
    // saves nothing.
    _onValuesChange.Raise();
    _onUpdateTrackables.Raise();
}

TransportSystemModelCaretaker::TransportSystemModelCaretaker(ITransportSystemModel& model,
                                                             const core::IKeyHolder& keyHolder,
                                                             core::storage::IDataStorageService& storage)
    : _model(model), _levelData(*this, storage, keyHolder.GetKey()) {
    // Restored before subscribing, so that a level change raised by the restore is not written
    // straight back to storage.
    _model.Restore(_levelData.Value());
    _model.OnLevelChange().Subscribe(*this, &TransportSystemModelCaretaker::Save);
}

void TransportSystemModelCaretaker::Save(int) { _levelData.SetValue(_model.Backup()); }

}  // namespace game::transport
