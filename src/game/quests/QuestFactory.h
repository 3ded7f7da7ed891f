#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/quests/QuestConfig.h"
#include "game/quests/QuestController.h"
#include "game/quests/TrackerProvider.h"

namespace game::quests {

/// Pays a quest's resources into the receiver (the wallet), all in one go.
class CurrencyRewardModel : public IRewardModel {
public:
    ENGINE_INJECT(CurrencyRewardModel(const CurrencyRewardData& data, IRewardReceiver& receiver))
        : _reward(data.Items()), _receiver(receiver) {}

    void Take() override { _receiver.TakeReward(_reward); }

private:
    std::vector<RewardItem> _reward;
    IRewardReceiver& _receiver;
};

class IRewardFactory {
public:
    virtual ~IRewardFactory() = default;
    virtual std::shared_ptr<IRewardModel> Create(const CurrencyRewardData& data) = 0;
};

class RewardFactory : public IRewardFactory {
public:
    explicit RewardFactory(core::startup::ICreator& creator) : _creator(creator) {}
    std::shared_ptr<IRewardModel> Create(const CurrencyRewardData& data) override {
        return _creator.Instantiate<CurrencyRewardModel>(data);
    }

private:
    core::startup::ICreator& _creator;
};

class IQuestFactory {
public:
    virtual ~IQuestFactory() = default;
    virtual std::shared_ptr<IQuestController> Create(const QuestConfig& config) = 0;
};

/// Turns a configuration into a running quest: its key, its reward, the shared tracker of its tracking data, the
/// model and the controller; then starts the tracker, so that a goal the present value already meets completes the
/// quest at once. A configuration whose kind no tracker factory serves throws `std::invalid_argument`.
class QuestFactory : public IQuestFactory {
public:
    ENGINE_INJECT(QuestFactory(core::startup::ICreator& creator, ITrackerProvider& trackerProvider))
        : _creator(creator), _rewardFactory(creator), _trackerFactory(trackerProvider) {}

    std::shared_ptr<IQuestController> Create(const QuestConfig& config) override;

private:
    core::startup::ICreator& _creator;
    RewardFactory _rewardFactory;
    ITrackerProvider& _trackerFactory;
};

}  // namespace game::quests
