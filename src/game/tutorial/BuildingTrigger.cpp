/*
 * Keeps a condition in step with a stored production record, listening from construction until
 * `Dispose`.
 */
#include "game/tutorial/BuildingTrigger.h"

#include <utility>

namespace game::tutorial {

BuildingTrigger::BuildingTrigger(std::string key, int targetLevel, core::storage::IDataStorageService& storage)
    : _key(std::move(key)), _targetLevel(targetLevel), _storage(storage) {
    _storage.AddUpdateDataListenerWithUpdateData<production::ProductionData>(*this, _key, &BuildingTrigger::OnData);
}

void BuildingTrigger::OnData(const std::shared_ptr<production::ProductionData>& data) {
    // With a target of 2, a missing record or level 1 gives false, and level 2 or more gives true.
    SetIsAvailable((data ? data->CurrentLevel : 0) >= _targetLevel);
}

void BuildingTrigger::Dispose() {
    _storage.RemoveAllUpdateDataListenersOnObject(*this);
    ObservingLogic::Dispose();
}

}  // namespace game::tutorial
