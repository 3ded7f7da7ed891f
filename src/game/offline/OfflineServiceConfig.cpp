/*
 * Hands each offline income setting to the engine under a string key equal to its member's name;
 * the keys are literals, so renaming a member leaves them unchanged.
 */
#include "game/offline/OfflineServiceConfig.h"

namespace game::offline {

void OfflineServiceConfig::Describe(engine::Fields& f) {
    f("_minOfflineDurationSeconds", _minOfflineDurationSeconds);
    f("_minRevenue", _minRevenue);
    f("_revenueRatio", _revenueRatio);
    f("_skipAdsResource", _skipAdsResource);
    f("_skipAdsValue", _skipAdsValue);
    f("_increaseResource", _increaseResource);
    f("_increaseValue", _increaseValue);
    f("_maxOfflineTimeSeconds", _maxOfflineTimeSeconds);
}

}  // namespace game::offline
