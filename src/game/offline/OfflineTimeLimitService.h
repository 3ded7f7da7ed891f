#pragma once

#include "engine/container/Inject.h"
#include "game/offline/OfflineServiceConfig.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"

namespace game::offline {

/// The counted part of an absence: the game-wide limit, which the store can raise, and the most it can reach.
class OfflineTimeLimitService {
public:
    ENGINE_INJECT(OfflineTimeLimitService(const OfflineServiceConfig& config, parameters::GlobalParameters& parameters))
        : _config(config), _limit(parameters.GetParameter<parameters::OfflineTimeLimit>()) {}

    double GetOfflineTimeLimitSeconds() const { return _limit.GetValue(); }
    int GetMaxOfflineTimeSeconds() const { return _config.MaxOfflineTimeSeconds(); }

private:
    const OfflineServiceConfig& _config;
    parameters::OfflineTimeLimit& _limit;
};

}  // namespace game::offline
