#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/KeyHolder.h"
#include "core/storage/IDataStorageService.h"
#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/quests/QuestFactory.h"
#include "game/quests/QuestLibrary.h"

namespace game::quests {

/// A quest in one of the pool's slots, with its configuration, and the callbacks that hear its state changes
/// together with the quest itself. Callbacks added during a change hear the next one; a callback may take the quest
/// out of its slot, since the quest keeps itself alive until its callbacks have run.
class PooledQuest : public engine::Owner, public std::enable_shared_from_this<PooledQuest> {
public:
    using StateCallback = std::function<void(QuestState, PooledQuest&)>;

    PooledQuest(std::shared_ptr<IQuestController> controller, const QuestConfig& config, core::KeyHolder keyHolder,
                int indexInPool);
    ~PooledQuest() { Dispose(); }

    IQuestController& Controller() const { return *_controller; }
    /// The controller, for views that must keep it while they show it.
    const std::shared_ptr<IQuestController>& SharedController() const { return _controller; }
    const QuestConfig& Config() const { return _config; }
    const core::KeyHolder& KeyHolder() const { return _keyHolder; }
    int IndexInPool() const { return _indexInPool; }

    void AddOnStateChangeListener(StateCallback callback) { _onStateChange.push_back(std::move(callback)); }
    void Dispose();

private:
    std::shared_ptr<IQuestController> _controller;
    const QuestConfig& _config;
    core::KeyHolder _keyHolder;
    int _indexInPool;
    std::vector<StateCallback> _onStateChange;
};

/// Chooses the next quest for a slot from what the pool holds now; none when nothing is left.
class IQuestSelector {
public:
    virtual ~IQuestSelector() = default;
    virtual const QuestConfig* GetQuestConfig(const std::vector<std::shared_ptr<PooledQuest>>& pooledQuests) = 0;
};

/// The game's choice: first the quests that were running (or reached and not taken) before a restart, in library
/// order; then a pending quest of a category none of the present quests has, else of the categories in use in slot
/// order. A quest stored as done never comes back.
class QuestSelector : public IQuestSelector {
public:
    ENGINE_INJECT(QuestSelector(IQuestLibrary& library, core::storage::IDataStorageService& dataStorageService))
        : _library(library), _dataStorageService(dataStorageService) {}

    const QuestConfig* GetQuestConfig(const std::vector<std::shared_ptr<PooledQuest>>& pooledQuests) override;

private:
    QuestState StoredState(const QuestConfig& config) const;
    const QuestConfig* FirstPendingOf(const QuestCategory& category,
                                      const std::vector<std::shared_ptr<PooledQuest>>& pooled) const;

    IQuestLibrary& _library;
    core::storage::IDataStorageService& _dataStorageService;
};

/// The player's three quests. Filled at start; a slot is refilled as soon as its quest's reward is taken, inside
/// that take, before the old quest's row reacts. With nothing left to offer, a finished quest stays in its slot.
class ActiveQuestsPool : public engine::Owner {
public:
    static constexpr int PoolSize = 3;

    ENGINE_INJECT(ActiveQuestsPool(IQuestSelector& selector, IQuestFactory& questFactory))
        : _questFactory(questFactory), _selector(selector) {}

    /// The three slots in order; an empty one is null.
    std::vector<std::shared_ptr<PooledQuest>> Quests() const { return {_quests.begin(), _quests.end()}; }
    void Initialize();

    engine::Event<PooledQuest&> OnQuestPooled;

private:
    void AppendQuest(const QuestConfig* config, int index);
    void OnPooledQuestStateChange(QuestState state, PooledQuest& pooledQuest);

    IQuestFactory& _questFactory;
    IQuestSelector& _selector;
    std::array<std::shared_ptr<PooledQuest>, PoolSize> _quests;
};

/// Fills the pool when its object starts, before the first frame.
class ActiveQuestsPoolInitializer : public engine::Component {
public:
    void Inject(engine::Container& container) override;
    void Start() override;

private:
    ActiveQuestsPool* _activeQuestsPool = nullptr;
};

}  // namespace game::quests
