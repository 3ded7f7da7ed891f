#pragma once

#include "core/startup/StartSteps.h"
#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "game/analytics/GameAnalytics.h"

namespace game::analytics {

/// The analytics start step, the last of the queue: it starts the game's analytics producers and is done at once.
class AnalyticsBootstrap : public core::startup::IBootstraper {
public:
    ENGINE_INJECT(AnalyticsBootstrap(VirtualCurrencyAnalytics& virtualCurrency, WineryAnalytics& winery,
                                     QuestAnalytics& quests, ManagerAnalytics& managers))
        : _virtualCurrency(virtualCurrency), _winery(winery), _quests(quests), _managers(managers) {}

    void Run() override;
    engine::Event<>& OnComplete() override { return _onComplete; }

private:
    VirtualCurrencyAnalytics& _virtualCurrency;
    WineryAnalytics& _winery;
    QuestAnalytics& _quests;
    ManagerAnalytics& _managers;
    engine::Event<> _onComplete;
};

/// The child container of the analytics producers; the start-step queue asks it for its start step.
class AnalyticsContainer : public engine::Container {
public:
    using engine::Container::Container;
};

/// Makes the analytics container as a child of the one it installs into, fills it, and binds it there.
class AnalyticsInstaller : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::analytics
