/*
 * Fills a fixed set of quest slots and refills a slot when its quest is done. The selector picks a
 * configuration from the stored states and the quests now pooled; the pool creates and activates
 * its controller, wraps it in a PooledQuest and announces it. The wrapper passes the controller's
 * state changes back to the pool, which on Done asks the selector again and puts the replacement
 * at the same index.
 */
#include "game/quests/ActiveQuestsPool.h"

#include <algorithm>

#include "engine/container/Container.h"

namespace game::quests {

PooledQuest::PooledQuest(std::shared_ptr<IQuestController> controller, const QuestConfig& config,
                         core::KeyHolder keyHolder, int indexInPool)
    : _controller(std::move(controller)), _config(config), _keyHolder(std::move(keyHolder)), _indexInPool(indexInPool) {
    _controller->OnStateChange().Subscribe(*this, [this](QuestState state) {
        // A callback may replace this quest in its slot and drop the last other reference; without
        // this pointer the quest would be destroyed while its callbacks still run.
        const std::shared_ptr<PooledQuest> keepAlive = weak_from_this().lock();
        // Copied because a callback may add another one, and growing the vector would invalidate
        // the loop over it.
        const std::vector<StateCallback> callbacks = _onStateChange;
        for (const StateCallback& callback : callbacks) {
            callback(state, *this);
        }
    });
}

// Runs when the pool replaces the quest and again from the destructor, so it has to bear being
// repeated.
void PooledQuest::Dispose() {
    if (_controller) {
        _controller->OnStateChange().Unsubscribe(*this);
    }
}

QuestState QuestSelector::StoredState(const QuestConfig& config) const {
    const auto record = _dataStorageService.GetData<QuestModelMemento>(config.Metadata().Key);
    // A quest without a record counts as pending and can therefore be offered.
    return record ? record->State() : QuestState::Pending;
}

namespace {

bool IsPooled(const QuestConfig& config, const std::vector<std::shared_ptr<PooledQuest>>& pooled) {
    return std::any_of(pooled.begin(), pooled.end(), [&config](const std::shared_ptr<PooledQuest>& quest) {
        return quest->KeyHolder().GetKey() == config.Metadata().Key;
    });
}

}  // namespace

const QuestConfig* QuestSelector::FirstPendingOf(const QuestCategory& category,
                                                 const std::vector<std::shared_ptr<PooledQuest>>& pooled) const {
    for (const QuestConfig* config : _library.Configs()) {
        if (config->Metadata().Category == category && !IsPooled(*config, pooled) &&
            StoredState(*config) == QuestState::Pending) {
            return config;
        }
    }
    return nullptr;
}

const QuestConfig* QuestSelector::GetQuestConfig(const std::vector<std::shared_ptr<PooledQuest>>& pooledQuests) {
    std::vector<std::shared_ptr<PooledQuest>> pooled;
    // Empty slots arrive as null and are dropped here, since IsPooled and the category loop
    // dereference what they get.
    std::copy_if(pooledQuests.begin(), pooledQuests.end(), std::back_inserter(pooled),
                 [](const std::shared_ptr<PooledQuest>& quest) { return quest != nullptr; });

    for (const QuestConfig* config : _library.Configs()) {
        const QuestState state = StoredState(*config);
        if ((state == QuestState::Active || state == QuestState::Completed) && !IsPooled(*config, pooled)) {
            return config;
        }
    }

    // With library categories A, B, C and two pooled quests of A, the search tries B, C and then
    // A; the repeated A merely searches again.
    std::vector<QuestCategory> used;
    for (const auto& quest : pooled) {
        used.push_back(quest->Config().Metadata().Category);
    }
    for (const QuestCategory& category : _library.Categories()) {
        if (std::find(used.begin(), used.end(), category) == used.end()) {
            if (const QuestConfig* config = FirstPendingOf(category, pooled)) {
                return config;
            }
        }
    }
    for (const QuestCategory& category : used) {
        if (const QuestConfig* config = FirstPendingOf(category, pooled)) {
            return config;
        }
    }
    return nullptr;
}

void ActiveQuestsPool::Initialize() {
    for (int index = 0; index < PoolSize; ++index) {
        // Quests() is read afresh for each slot, so the selector sees the earlier picks and does
        // not choose one of them twice.
        AppendQuest(_selector.GetQuestConfig(Quests()), index);
    }
}

void ActiveQuestsPool::AppendQuest(const QuestConfig* config, int index) {
    if (!config) {
        return;
    }
    std::shared_ptr<IQuestController> controller = _questFactory.Create(*config);
    // Activated before the wrapper subscribes, so a state change raised during activation does not
    // reach the pool's callback.
    controller->Activate();
    auto pooledQuest =
        std::make_shared<PooledQuest>(controller, *config, core::KeyHolder(config->Metadata().Key), index);
    // Registered before the quest is announced, so the pool's callback runs ahead of those that
    // listeners of OnQuestPooled add.
    pooledQuest->AddOnStateChangeListener(
        [this](QuestState state, PooledQuest& quest) { OnPooledQuestStateChange(state, quest); });
    // Stored before the event, so its listeners already find the quest in Quests().
    _quests[static_cast<std::size_t>(index)] = pooledQuest;
    OnQuestPooled.Raise(*pooledQuest);
}

void ActiveQuestsPool::OnPooledQuestStateChange(QuestState state, PooledQuest& pooledQuest) {
    if (state != QuestState::Done) {
        return;
    }
    // The finished quest is still in its slot here, so it cannot be picked again and its category
    // counts as in use.
    const QuestConfig* next = _selector.GetQuestConfig(Quests());
    if (!next) {
        return;
    }
    AppendQuest(next, pooledQuest.IndexInPool());
    // The slot no longer holds this quest, but the wrapper's handler keeps it alive. Disposing
    // stops later state changes; the callbacks copied for this one still run.
    pooledQuest.Dispose();
}

void ActiveQuestsPoolInitializer::Inject(engine::Container& container) {
    _activeQuestsPool = &container.Resolve<ActiveQuestsPool>();
}

// Relies on Inject having run first, as the pointer is null until then.
void ActiveQuestsPoolInitializer::Start() { _activeQuestsPool->Initialize(); }

}  // namespace game::quests
