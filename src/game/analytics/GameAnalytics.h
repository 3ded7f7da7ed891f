#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Routine.h"
#include "game/analytics/IEventsService.h"
#include "game/analytics/ResourceObservables.h"
#include "game/managers/ManagersContainer.h"
#include "game/quests/ActiveQuestsPool.h"

// The game's own producers of analytics events: currency changes in batches, managers' levels and finished quests.
// Each only subscribes when run, so nothing before the analytics start step is reported.

namespace game::analytics {

/// Currency changes of one period, summed per resource, source and reason in the order each first came.
class CurrenciesCollectionAnalytics {
public:
    void Add(const IDataEventCurrency& data);
    std::vector<DataEventCurrency> Summary() const;
    void Clear() { _data.clear(); }

private:
    std::vector<DataEventCurrency> _data;
};

/// Every 60 s of game time, the gains of the period and then the spending, each summed, are sent; a quiet period
/// sends nothing. The period starts when the producer is made.
class VirtualCurrencyAnalytics : public engine::Owner {
public:
    static constexpr double Period = 60;

    ENGINE_INJECT(VirtualCurrencyAnalytics(IEventsService& eventService,
                                           IEarnResourceObservable& earnResourceObservable,
                                           ISpendResourceObservable& spendResourceObservable,
                                           core::startup::ICoroutineRunner& coroutineRunner));

    void Run();

private:
    engine::Routine SendEveryPeriod();

    IEventsService& _eventService;
    IEarnResourceObservable& _earnResourceObservable;
    ISpendResourceObservable& _spendResourceObservable;
    CurrenciesCollectionAnalytics _earned;
    CurrenciesCollectionAnalytics _spent;
};

/// "manager_upgrade" with the new level and the section, at every setting of a watched manager's level; the
/// managers present at the start are watched.
class ManagerAnalytics : public engine::Owner {
public:
    ENGINE_INJECT(ManagerAnalytics(managers::ManagersContainer& managersContainer, IEventsService& eventService))
        : _managersContainer(managersContainer), _eventService(eventService) {}

    void Run();

private:
    managers::ManagersContainer& _managersContainer;
    IEventsService& _eventService;
};

/// "quest_completed" with the quest's key when a quest of the pool is done.
class QuestAnalytics : public engine::Owner {
public:
    ENGINE_INJECT(QuestAnalytics(quests::ActiveQuestsPool& pool, IEventsService& eventService))
        : _pool(pool), _eventService(eventService) {}

    void Run();

private:
    void Watch(quests::PooledQuest& quest);

    quests::ActiveQuestsPool& _pool;
    IEventsService& _eventService;
};

}  // namespace game::analytics
