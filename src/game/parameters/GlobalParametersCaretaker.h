#pragma once

#include <string_view>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "game/parameters/GlobalParameters.h"

namespace game::parameters {

/// Keeps the parameters in the "GlobalParameters" record: restores them when built, before anyone else can read the
/// registry, and stores the whole set again after every change. Restoring writes nothing.
class GlobalParametersCaretaker : public engine::Owner {
public:
    static constexpr std::string_view DataKey = "GlobalParameters";

    ENGINE_INJECT(GlobalParametersCaretaker(GlobalParameters& parameters,
                                            core::storage::IDataStorageService& dataStorageService));

private:
    void Backup();

    GlobalParameters& _parameters;
    core::storage::IDataStorageService& _dataStorageService;
};

}  // namespace game::parameters
