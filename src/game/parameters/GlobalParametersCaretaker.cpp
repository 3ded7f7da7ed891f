/*
 * Loads the stored parameters into the registry once, then saves them all on each registry change.
 */
#include "game/parameters/GlobalParametersCaretaker.h"

namespace game::parameters {

GlobalParametersCaretaker::GlobalParametersCaretaker(GlobalParameters& parameters,
                                                     core::storage::IDataStorageService& dataStorageService)
    : _parameters(parameters), _dataStorageService(dataStorageService) {
    if (std::shared_ptr<GlobalParametersData> data = _dataStorageService.GetData<GlobalParametersData>(DataKey)) {
        // Restore reads the record's parameters, so they are rebuilt from the stored form first.
        data->Deserialize();
        _parameters.Restore(data);
    }
    // Subscribed last because each value restored above raises this event and would trigger a
    // save.
    _parameters.OnDictionaryUpdate.Subscribe(*this, &GlobalParametersCaretaker::Backup);
}

void GlobalParametersCaretaker::Backup() {
    std::shared_ptr<GlobalParametersData> data = _parameters.Backup();
    data->Serialize();
    _dataStorageService.SetData<GlobalParametersData>(DataKey, data, core::storage::SaveMode::Save);
}

}  // namespace game::parameters
