#pragma once

namespace game::statistics {

/// One figure of the running game, worked out afresh on every request from the models it reads; nothing is stored
/// or averaged.
class IStatisticsValueMeter {
public:
    virtual ~IStatisticsValueMeter() = default;
    virtual double Measure() = 0;
};

}  // namespace game::statistics
