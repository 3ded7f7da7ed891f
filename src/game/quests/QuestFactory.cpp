/*
 * Builds a quest from the inside out: reward and tracker before the model that holds them, then
 * the controller that listens to both model and tracker.
 */
#include "game/quests/QuestFactory.h"

#include <stdexcept>

namespace game::quests {

std::shared_ptr<IQuestController> QuestFactory::Create(const QuestConfig& config) {
    auto keyHolder = std::make_shared<core::KeyHolder>(config.Metadata().Key);
    std::shared_ptr<IRewardModel> reward = _rewardFactory.Create(config.Metadata().RewardData);
    std::shared_ptr<ITrackerController> tracker = _trackerFactory.Create(config.TrackingData());
    if (!tracker) {
        throw std::invalid_argument("No tracker for quest " + config.Metadata().Key);
    }
    std::shared_ptr<QuestModel> model =
        _creator.Instantiate<QuestModel>(std::shared_ptr<core::IKeyHolder>(keyHolder), reward, tracker);
    std::shared_ptr<QuestController> controller = _creator.Instantiate<QuestController>(model);
    // Starting feeds in the present value at once and may raise the goal, so the controller must
    // have subscribed before this call.
    tracker->StartTracking();
    return controller;
}

}  // namespace game::quests
