#pragma once

#include <vector>

#include "engine/runtime/Event.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"

namespace game::managers {

struct ManagersContainerData {
    IManagerModel* Model = nullptr;
    const ManagerConfig* Config = nullptr;
};

/// Every manager of the game, in the order their buildings made them: where lootboxes, quests, the tutorial,
/// analytics and the manager shop find them. The buildings own the models; the registry only points at them.
class ManagersContainer {
public:
    const std::vector<ManagersContainerData>& ManagersData() const { return _managersData; }
    engine::Event<ManagersContainerData>& OnDataAdded() { return _onDataAdded; }

    void Add(IManagerModel& model, const ManagerConfig& config) {
        _managersData.push_back({&model, &config});
        _onDataAdded.Raise(_managersData.back());
    }

private:
    std::vector<ManagersContainerData> _managersData;
    engine::Event<ManagersContainerData> _onDataAdded;
};

}  // namespace game::managers
