#pragma once

#include <string>

#include "core/storage/FirstPlayChecker.h"
#include "engine/container/Inject.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::wallet {

/// Grants the starting resources and tops resources up. The grant is made on the first play, and also whenever the
/// wallet's record did not exist yet: a first launch that ended before its grant was saved still pays on the next.
class ResourcesService {
public:
    static constexpr const char* InitialItemType = "core";
    static constexpr const char* InitialPlaceId = "initial-resources";

    ENGINE_INJECT(ResourcesService(PlayerResourcesModel& playerResourcesModel,
                                   core::storage::FirstPlayChecker& firstPlayChecker,
                                   ResourceConfigsContainer& resourceConfigsContainer));

    /// Brings a resource up to exactly `value` when the wallet holds less: the whole amount is spent, then `value`
    /// gained. Nothing happens when it holds as much or more.
    void Refresh(const std::string& key, int value);

private:
    PlayerResourcesModel& _playerResourcesModel;
    core::storage::FirstPlayChecker& _firstPlayChecker;
    ResourceConfigsContainer& _resourceConfigsContainer;
};

}  // namespace game::wallet
