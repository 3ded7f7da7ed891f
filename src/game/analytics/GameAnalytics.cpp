/*
 * Turns signals of the game into analytics events. Currency changes are collected by handlers and
 * sent as sums from a coroutine, while the manager, quest and winery producers send from within
 * the handler that hears the change. All of them pass `Everything` as flags and leave the choice
 * of services to the events service. The handlers capture `this` or are bound to it, so they rely
 * on the producer being alive.
 */
#include "game/analytics/GameAnalytics.h"

#include <array>

#include "game/managers/ManagerTypes.h"

namespace game::analytics {

// Copies the values into a record of its own, so the caller's object need not outlive the call.
void CurrenciesCollectionAnalytics::Add(const IDataEventCurrency& data) {
    _data.emplace_back(data.ResourceId(), data.CountResources(), data.Type(), data.PlaceId());
}

// Searches the groups found so far for each record, which keeps first-seen order without a map.
// Gold 5, gems 1 and gold 7, with equal tags for the gold, give gold 12 and then gems 1. The
// stored records stay until `Clear`.
std::vector<DataEventCurrency> CurrenciesCollectionAnalytics::Summary() const {
    std::vector<DataEventCurrency> groups;
    std::vector<double> sums;
    for (const DataEventCurrency& record : _data) {
        std::size_t group = 0;
        while (group < groups.size() &&
               !(groups[group].ResourceId() == record.ResourceId() && groups[group].Type() == record.Type() &&
                 groups[group].PlaceId() == record.PlaceId())) {
            ++group;
        }
        // No match was found. The sum starts at 0 because the line after this block adds the first
        // record too; starting with its amount would count it twice.
        if (group == groups.size()) {
            groups.push_back(record);
            sums.push_back(0);
        }
        sums[group] += record.CountResources();
    }
    // Records cannot be changed once made, so new ones are built to carry the sums.
    std::vector<DataEventCurrency> summary;
    summary.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        summary.emplace_back(groups[i].ResourceId(), sums[i], groups[i].Type(), groups[i].PlaceId());
    }
    return summary;
}

VirtualCurrencyAnalytics::VirtualCurrencyAnalytics(IEventsService& eventService,
                                                   IEarnResourceObservable& earnResourceObservable,
                                                   ISpendResourceObservable& spendResourceObservable,
                                                   core::startup::ICoroutineRunner& coroutineRunner)
    : _eventService(eventService),
      _earnResourceObservable(earnResourceObservable),
      _spendResourceObservable(spendResourceObservable) {
    // Started here and not in `Run`, so periods that pass before `Run` find both collections empty
    // and send nothing.
    coroutineRunner.StartCoroutine(*this, SendEveryPeriod());
}

void VirtualCurrencyAnalytics::Run() {
    _earnResourceObservable.ResourceReceived().Subscribe(*this,
                                                         [this](const IDataEventCurrency& data) { _earned.Add(data); });
    _spendResourceObservable.ResourceSpent().Subscribe(*this,
                                                       [this](const IDataEventCurrency& data) { _spent.Add(data); });
}

engine::Routine VirtualCurrencyAnalytics::SendEveryPeriod() {
    while (true) {
        // Waiting comes first, so nothing is sent at the moment of starting. The loop has no exit
        // of its own.
        co_await engine::Seconds(Period);
        for (const DataEventCurrency& record : _earned.Summary()) {
            _eventService.EarnVirtualCurrency(record, EventsServiceType::Everything);
        }
        for (const DataEventCurrency& record : _spent.Summary()) {
            _eventService.SpendVirtualCurrency(record, EventsServiceType::Everything);
        }
        // Without clearing, the next period would send these amounts again on top of its own.
        _earned.Clear();
        _spent.Clear();
    }
}

void ManagerAnalytics::Run() {
    for (const managers::ManagersContainerData& manager : _managersContainer.ManagersData()) {
        // Both pointers are dereferenced below, so an entry lacking either is passed over and
        // never watched.
        if (!manager.Model || !manager.Config) {
            continue;
        }
        managers::IManagerModel* model = manager.Model;
        const managers::SectionType section = manager.Config->Metadata().Type;
        // Captures the model pointer and section by value, as the loop's reference is gone when
        // the handler runs. The section is fixed at subscription; the level is read when the
        // signal comes, so it is the new one.
        model->OnLevelChange().Subscribe(*this, [this, model, section] {
            _eventService.DesignEventWithParams(
                DataEventDesignWithParams("manager_upgrade",
                                          {EventParameter("level_new", std::int64_t{model->Level()}),
                                           EventParameter("type", std::string(managers::ToString(section)))}),
                EventsServiceType::Everything);
        });
    }
}

void QuestAnalytics::Run() {
    // Quests already in the pool are watched here, and later ones through `OnQuestPooled`. Empty
    // slots are skipped.
    for (const auto& quest : _pool.Quests()) {
        if (quest) {
            Watch(*quest);
        }
    }
    _pool.OnQuestPooled.Subscribe(*this, &QuestAnalytics::Watch);
}

void QuestAnalytics::Watch(quests::PooledQuest& quest) {
    // Runs at each state change but reports only `Done`. The key is read from the quest passed in
    // at that moment, not captured beforehand.
    quest.AddOnStateChangeListener([this](quests::QuestState state, quests::PooledQuest& pooled) {
        if (state == quests::QuestState::Done) {
            _eventService.DesignEventWithParams(
                DataEventDesignWithParams("quest_completed", {EventParameter("quest_id", pooled.KeyHolder().GetKey())}),
                EventsServiceType::Everything);
        }
    });
}

void WineryAnalytics::Run() {
    FollowProgress();
    _model.ProgressRefreshed.Subscribe(*this, &WineryAnalytics::FollowProgress);
    // Missing building data counts as level 0, for which `OnBuildingLevel` sends nothing.
    _model.Builder().AddListener(*this, [this](const std::shared_ptr<winery::WineryBuilder::WineryBuildingData>& data) {
        OnBuildingLevel(data ? data->Level : 0);
    });
}

// Subscribes under a separate owner, so that one cycle's handlers can be dropped while those on
// the model and the builder, owned by `*this`, stay.
void WineryAnalytics::FollowProgress() {
    _progressListeners = std::make_unique<engine::Owner>();  // the previous cycle's handlers end here
    winery::PartyProgress& progress = _model.GetPartyProgress();
    progress.AcceptedParty.Subscribe(*_progressListeners, [this](const winery::WineryPartyData& data) {
        _lastOrder = _model.PartyOrders().CurrentOrder();
        SendOrderEvent("winery_order_accept", data.Level);
    });
    // The order is refreshed before the status is examined, because both events take their level
    // from it. `InProgress` and `Completed` need a current order to be present, since `_lastOrder`
    // is dereferenced; other statuses send nothing.
    progress.OnChangeStatus.Subscribe(*_progressListeners, [this](winery::PartyStatus status) {
        _lastOrder = _model.PartyOrders().CurrentOrder();
        if (status == winery::PartyStatus::InProgress) {
            SendOrderEvent("winery_order_resume", _lastOrder->Level);
        } else if (status == winery::PartyStatus::Completed) {
            SendOrderEvent("winery_order_complete", _lastOrder->Level);
        }
    });
}

void WineryAnalytics::SendOrderEvent(const char* name, int level) {
    _eventService.DesignEventWithParams(
        DataEventDesignWithParams(name, {EventParameter("order_lvl", std::int64_t{level})}),
        EventsServiceType::Everything);
}

void WineryAnalytics::OnBuildingLevel(int level) {
    static constexpr std::array<const char*, 3> Names{"winery_stage_1_begin", "winery_stage_2_begin",
                                                      "winery_build_finish"};
    // The check keeps the index within the three names: level 1 reads index 0 and level 3 reads
    // index 2, "winery_build_finish". Any other level is ignored.
    if (level >= 1 && level <= 3) {
        _eventService.DesignEvent(DataEventDesign(Names[static_cast<std::size_t>(level - 1)]),
                                  EventsServiceType::Everything);
    }
}

}  // namespace game::analytics
