#pragma once

#include <string>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/parameters/GlobalParameterIncrementer.h"

namespace game::parameters {

/// Keeps an incrementer's interval start in its record. It listens before it restores, so a start set while
/// restoring (a first launch, or an interval that ended while the game was closed) is stored at once: a quit right
/// after a grant cannot grant the same interval again.
class ParameterIncrementerCaretaker : public engine::Owner {
public:
    ParameterIncrementerCaretaker(ParameterIncrementer& provider,
                                  core::storage::IDataStorageService& dataStorageService, std::string key);

private:
    void Backup();

    std::string _key;
    ParameterIncrementer& _provider;
    core::storage::IDataStorageService& _dataStorageService;
};

template <class T>
class GlobalParameterIncrementerCaretaker : public ParameterIncrementerCaretaker {
public:
    ENGINE_INJECT(GlobalParameterIncrementerCaretaker(GlobalParameterIncrementer<T>& provider,
                                                      core::storage::IDataStorageService& dataStorageService,
                                                      std::string key))
        : ParameterIncrementerCaretaker(provider, dataStorageService, std::move(key)) {}
};

}  // namespace game::parameters
