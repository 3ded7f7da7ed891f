/*
 * Derives one yes or no from the whole manager registry: level changes and new entries lead to the
 * same full scan, so no count of hired managers has to be kept in step.
 */
#include "game/conditions/HasManagerChecker.h"

#include <algorithm>

namespace game::conditions {

HasManagerChecker::HasManagerChecker(managers::ManagersContainer& managers) : _managers(managers) {
    for (const managers::ManagersContainerData& data : _managers.ManagersData()) {
        Observe(data);
    }
    // The new entry is observed first and then checked, because it may arrive with a level above 0
    // already.
    _managers.OnDataAdded().Subscribe(*this, [this](const managers::ManagersContainerData& data) {
        Observe(data);
        Check();
    });
    Check();
}

void HasManagerChecker::Observe(const managers::ManagersContainerData& data) {
    if (data.Model) {
        data.Model->OnLevelChange().Subscribe(*this, [this] { Check(); });
    }
}

void HasManagerChecker::Check() {
    const auto& all = _managers.ManagersData();
    SetIsAvailable(std::any_of(all.begin(), all.end(), [](const managers::ManagersContainerData& data) {
        // An entry without a model counts as not hired.
        return data.Model && data.Model->Level() > 0;
    }));
}

}  // namespace game::conditions
