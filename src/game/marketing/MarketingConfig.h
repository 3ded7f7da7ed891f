#pragma once

#include <memory>
#include <string>

#include "core/clock/Time.h"
#include "core/storage/Data.h"
#include "engine/assets/Asset.h"

namespace game::marketing {

/// The advertising campaign: the most its remaining time can reach and what one advert adds (seconds), the key of
/// its record, how many lit points give a chest, and how long after a chest the points wait to start again.
class MarketingConfig : public engine::Asset {
public:
    float MaxTime = 0;
    float StepTime = 0;
    std::string Key;
    int LootboxPointsCount = 0;
    float LootboxCooldown = 0;

    void Describe(engine::Fields& f) override {
        f("MaxTime", MaxTime);
        f("StepTime", StepTime);
        f("Key", Key);
        f("LootboxPointsCount", LootboxPointsCount);
        f("LootboxCooldown", LootboxCooldown);
    }
};

/// The campaign's record: the start and length of its running time, the points lit, and the start of the chest's
/// cooldown (empty while none is pending).
class MarketingData : public core::storage::Data {
public:
    std::shared_ptr<core::clock::Time> StartTime = std::make_shared<core::clock::Time>();
    float Duration = 0;
    int ActivePointsCount = 0;
    std::shared_ptr<core::clock::Time> LootboxTime = std::make_shared<core::clock::Time>();

    void Describe(engine::Fields& f) override {
        core::clock::Field(f, "StartTime", StartTime);
        f("Duration", Duration);
        f("ActivePointsCount", ActivePointsCount);
        core::clock::Field(f, "LootboxTime", LootboxTime);
    }
};

}  // namespace game::marketing
