#pragma once

namespace game::statistics {

/// One figure of the running game, read on request; each meter says what it counts and over what time.
class IStatisticsValueMeter {
public:
    virtual ~IStatisticsValueMeter() = default;
    virtual double Measure() = 0;
};

}  // namespace game::statistics
