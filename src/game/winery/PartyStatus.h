#pragma once

#include <cstdint>

namespace game::winery {

/// Where a party cycle stands; stored as its number.
enum class PartyStatus : std::int32_t {
    SelectNew = 0,          ///< three offers are shown, none accepted
    WaitContinue = 1,       ///< an offer is accepted; the next stage waits for Continue
    InWaitForProgress = 2,  ///< has a view of its own, but nothing enters it
    InProgress = 3,         ///< a stage's timer runs
    Completed = 4,          ///< the last stage has ended; the reward can be taken
};

}  // namespace game::winery
