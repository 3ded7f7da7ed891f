#pragma once

#include <vector>

#include "core/resources/ResourceConfig.h"
#include "engine/assets/AssetRef.h"

namespace game::quests {

/// One resource and amount that a quest pays.
class RewardItem {
public:
    RewardItem() = default;
    RewardItem(core::resources::ResourceConfig* resource, double value) : ResourceConfig(resource), Value(value) {}

    engine::AssetRef<core::resources::ResourceConfig> ResourceConfig;
    double Value = 0;

    void Describe(engine::Fields& f) {
        f("ResourceConfig", ResourceConfig);
        f("Value", Value);
    }
};

/// Where quests pay their rewards.
class IRewardReceiver {
public:
    virtual ~IRewardReceiver() = default;
    virtual void TakeReward(const std::vector<RewardItem>& reward) = 0;
};

}  // namespace game::quests
