#pragma once

#include <memory>
#include <string>

#include "core/storage/IDataStorageService.h"
#include "game/conditions/ObservingLogic.h"
#include "game/production/ProductionData.h"

namespace game::tutorial {

/// True once a building stands at a level: the stored record under its key has at least the target
/// `CurrentLevel` (a missing record reads as 0). Lessons that wait for a purchase follow it; every save of the
/// record re-checks it.
class BuildingTrigger : public conditions::ObservingLogic {
public:
    BuildingTrigger(std::string key, int targetLevel, core::storage::IDataStorageService& storage);

    void Dispose() override;

private:
    void OnData(const std::shared_ptr<production::ProductionData>& data);

    std::string _key;
    int _targetLevel;
    core::storage::IDataStorageService& _storage;
};

}  // namespace game::tutorial
