#pragma once

#include <cstdint>
#include <string>

#include "core/KeyHolder.h"
#include "core/progression/ProgressionValue.h"
#include "core/storage/Data.h"
#include "engine/assets/Asset.h"

namespace game::transport {

enum class TransportType : std::int32_t { Loader = 1, Truck = 2, Worker = 4 };

/// One group of carriers as configured: its key (identity, record key and shop focus key), its kind, its levels
/// and what each level gives.
class TransportSystemConfig : public engine::Asset {
public:
    core::KeyHolder KeyHolder;
    TransportType Type = TransportType::Loader;
    int MaxLevel = 0;
    int StartLevel = 0;
    core::progression::ProgressionValue SpeedProgression;
    core::progression::ProgressionValue CapacityProgression;
    core::progression::ProgressionValue QuantityProgression;
    core::progression::ProgressionValue CostProgression;
    std::string Description;

    void Describe(engine::Fields& f) override;
};

/// The saved level of one transport system.
class LevelData : public core::storage::Data {
public:
    LevelData() = default;
    explicit LevelData(int level) : Level(level) {}

    int Level = 0;

    void Describe(engine::Fields& f) override { f("Level", Level); }
};

}  // namespace game::transport
