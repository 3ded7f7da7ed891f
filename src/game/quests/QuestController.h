#pragma once

#include <memory>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/quests/QuestModel.h"

namespace game::quests {

class IQuestController {
public:
    virtual ~IQuestController() = default;
    virtual engine::Event<QuestState>& OnStateChange() = 0;
    virtual engine::Event<ReadOnlyQuestProgress>& OnProgressChange() = 0;
    virtual ReadOnlyQuestProgress Progress() const = 0;
    virtual QuestState State() const = 0;
    virtual void Activate() = 0;
    virtual void TakeReward() = 0;
};

/// Moves a quest through its states: active when shown, completed when its goal is reached, done when the player
/// takes the reward (paid first). Each move is told to the controller's listeners first and stored after, so a
/// listener of the move to done still finds the earlier record. A quest whose goal is already met when the
/// controller is made is completed and stored so at once, without telling anyone. Once done, the controller
/// listens to nothing. Held by a shared pointer, it outlives a listener that drops it during a move.
class QuestController : public IQuestController,
                        public engine::Owner,
                        public std::enable_shared_from_this<QuestController> {
public:
    ENGINE_INJECT(QuestController(std::shared_ptr<QuestModel> model, core::startup::ICreator& creator));

    engine::Event<QuestState>& OnStateChange() override { return _onStateChange; }
    engine::Event<ReadOnlyQuestProgress>& OnProgressChange() override { return _onProgressChange; }
    ReadOnlyQuestProgress Progress() const override { return _model->GoalTracker().Progress(); }
    QuestState State() const override { return _model->State(); }
    void Activate() override;
    void TakeReward() override;

private:
    void Complete();
    void OnModelStateChange(QuestState state);

    engine::Event<QuestState> _onStateChange;
    engine::Event<ReadOnlyQuestProgress> _onProgressChange;
    std::shared_ptr<QuestModel> _model;
    std::unique_ptr<QuestModelCaretaker> _questModelCaretaker;
};

}  // namespace game::quests
