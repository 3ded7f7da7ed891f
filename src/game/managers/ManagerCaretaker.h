#pragma once

#include "core/storage/IDataStorageService.h"
#include "core/storage/StorageData.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"

namespace game::managers {

/// Keeps one manager's level in its record, under the key of the manager's configuration. Built with the model, it
/// restores the stored level first and only then starts saving, so that loading never writes the record back; from
/// then on every level change is written through at once.
class ManagerCaretaker : public engine::Owner {
public:
    ENGINE_INJECT(ManagerCaretaker(IManagerModel& model, const ManagerConfig& config,
                                   core::storage::IDataStorageService& storage));

private:
    void Backup();

    IManagerModel& _model;
    core::storage::StorageData<ManagerMemento> _data;
};

}  // namespace game::managers
