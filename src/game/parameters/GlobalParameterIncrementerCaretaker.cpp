/*
 * Ties an incrementer to its stored record: loading hands over the saved interval start, and each
 * later change of that start writes the record again.
 */
#include "game/parameters/GlobalParameterIncrementerCaretaker.h"

namespace game::parameters {

ParameterIncrementerCaretaker::ParameterIncrementerCaretaker(ParameterIncrementer& provider,
                                                             core::storage::IDataStorageService& dataStorageService,
                                                             std::string key)
    : _key(std::move(key)), _provider(provider), _dataStorageService(dataStorageService) {
    std::shared_ptr<GlobalParameterMemento> data = _dataStorageService.GetData<GlobalParameterMemento>(_key);
    _provider.OnWait.Subscribe(*this, &ParameterIncrementerCaretaker::Backup);
    // The incrementer's constructor starts no timer; this call does, also when the record is null.
    _provider.Restore(data);
}

void ParameterIncrementerCaretaker::Backup() {
    _dataStorageService.SetData<GlobalParameterMemento>(_key, _provider.Backup(), core::storage::SaveMode::Save);
}

}  // namespace game::parameters
