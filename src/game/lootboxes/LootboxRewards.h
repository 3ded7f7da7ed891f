#pragma once

#include "core/resources/ResourceConfig.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"

namespace game::lootboxes {

/// The cards of one manager that a round deals; an empty round has no manager and 0 cards.
class LootboxManagerRound {
public:
    LootboxManagerRound() = default;
    LootboxManagerRound(const managers::ManagerConfig* config, managers::IManagerModel* model, int count)
        : _config(config), _managerModel(model), _countGenerate(count) {}

    const managers::ManagerConfig* ManagerConfig() const { return _config; }
    managers::IManagerModel* ManagerModel() const { return _managerModel; }
    int CountGenerate() const { return _countGenerate; }
    bool Empty() const { return _config == nullptr; }

private:
    const managers::ManagerConfig* _config = nullptr;
    managers::IManagerModel* _managerModel = nullptr;
    int _countGenerate = 0;
};

/// The resource and amount of the third round.
class LootboxResourceRound {
public:
    LootboxResourceRound() = default;
    LootboxResourceRound(const core::resources::ResourceConfig* config, double count)
        : _config(config), _countGenerate(count) {}

    const core::resources::ResourceConfig* ResourceConfig() const { return _config; }
    double CountGenerate() const { return _countGenerate; }

private:
    const core::resources::ResourceConfig* _config = nullptr;
    double _countGenerate = 0;
};

/// What one chest dealt, already paid into the wallet when the window that shows it opens.
struct LootboxRewards {
    LootboxManagerRound Round1;
    LootboxManagerRound Round2;
    LootboxResourceRound Round3;
};

}  // namespace game::lootboxes
