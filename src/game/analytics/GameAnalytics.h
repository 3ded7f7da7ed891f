#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Routine.h"
#include "game/analytics/IEventsService.h"
#include "game/analytics/ResourceObservables.h"
#include "game/managers/ManagersContainer.h"
#include "game/quests/ActiveQuestsPool.h"
#include "game/winery/WineryModel.h"

// The game's own producers of analytics events: currency changes in batches, managers' levels, finished quests and
// the wine bar's parties and building.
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

/// The wine bar's parties: "winery_order_accept", "winery_order_resume" and "winery_order_complete" with the party's
/// level; and its building: "winery_stage_1_begin", "winery_stage_2_begin" and "winery_build_finish" for levels 1 to
/// 3, sent for the level at hand when run and again at each change. A new party cycle brings a new progress object,
/// which the handlers move to.
class WineryAnalytics : public engine::Owner {
public:
    ENGINE_INJECT(WineryAnalytics(winery::WineryModel& model, IEventsService& eventService))
        : _model(model), _eventService(eventService) {}

    void Run();

private:
    void FollowProgress();
    void SendOrderEvent(const char* name, int level);
    void OnBuildingLevel(int level);

    winery::WineryModel& _model;
    IEventsService& _eventService;
    std::unique_ptr<engine::Owner> _progressListeners;
    std::optional<winery::WineryPartyData> _lastOrder;
};

}  // namespace game::analytics
