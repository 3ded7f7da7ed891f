/*
 * Sets up a child container for the analytics producers and their start step, which runs the
 * producers in turn and then signals completion.
 */
#include "game/analytics/AnalyticsBootstrap.h"

namespace game::analytics {

void AnalyticsBootstrap::Run() {
    _virtualCurrency.Run();
    _winery.Run();
    _quests.Run();
    _managers.Run();
    // Raised inside Run itself, so a listener has to subscribe to OnComplete before Run is called
    // to be notified.
    _onComplete.Raise();
}

void AnalyticsInstaller::InstallBindings(engine::Container& container) {
    auto& analytics = container.CreateChild<AnalyticsContainer>(
        engine::ContainerOptions{.name = "analytics", .ignoreEager = true, .scene = container.GetScene()});
    analytics.Bind<ManagerAnalytics>().NonLazy();
    analytics.Bind<QuestAnalytics>().NonLazy();
    analytics.Bind<WineryAnalytics>().NonLazy();
    analytics.Bind<VirtualCurrencyAnalytics>().NonLazy();
    analytics.Bind<core::startup::IBootstraper, AnalyticsBootstrap>().NonLazy();
    container.Bind<AnalyticsContainer>().FromInstance(analytics);
}

}  // namespace game::analytics
