/*
 * Moves the manager's memento between model and storage: out of the record once, at construction,
 * and back into it whole on each level change.
 */
#include "game/managers/ManagerCaretaker.h"

namespace game::managers {

ManagerCaretaker::ManagerCaretaker(IManagerModel& model, const ManagerConfig& config,
                                   core::storage::IDataStorageService& storage)
    : _model(model), _data(*this, storage, config.Metadata().KeyHolder.GetKey()) {
    _model.Restore(_data.Value());
    _model.OnLevelChange().Subscribe(*this, &ManagerCaretaker::Backup);
}

void ManagerCaretaker::Backup() { _data.SetValue(_model.Backup()); }

}  // namespace game::managers
