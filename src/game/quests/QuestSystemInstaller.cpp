/*
 * Binds the quest services in two separate steps. BindTrackerProvider sets up the tracker
 * factories and the provider over them, and InstallBindings adds the library, the trackers'
 * initializer and the pool. The quest factory bound for the pool takes the provider as a
 * constructor argument, so the provider must be resolvable by the time that factory is made.
 */
#include "game/quests/QuestSystemInstaller.h"

#include "engine/scene/ScenePath.h"
#include "game/quests/ActiveQuestsPool.h"
#include "game/quests/GameQuestTrackers.h"
#include "game/quests/QuestLibrary.h"
#include "game/quests/TrackerProvider.h"
#include "game/quests/TrackersInitializer.h"
#include "game/tutorial/FTUEContainer.h"

namespace game::quests {

void QuestSystemInstaller::InstallBindings(engine::Container& container) {
    if (!_questLibrary) {
        throw engine::InjectionError("QuestSystemInstaller on " + engine::ScenePath(Object()) +
                                     " needs its quest library");
    }
    // The binding below captures this reference to the asset, not the installer itself.
    QuestLibraryConfig& library = *_questLibrary;
    container.Bind<IQuestLibrary>()
        .FromSubContainer([&library](engine::Container& sub) {
            sub.Bind<QuestLibraryConfig>().FromInstance(library);
            sub.Bind<IQuestLibrary, QuestLibrary>().NonLazy();
        })
        .NonLazy();
    // The trackers of absolute quests follow their values from here on, before any quest is made.
    container.Bind<TrackersInitializer>().NonLazy();
    // The factory and selector are bound in the pool's own sub-container, beside the pool that
    // uses them.
    container.Bind<ActiveQuestsPool>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<IQuestFactory, QuestFactory>();
            sub.Bind<IQuestSelector, QuestSelector>();
            sub.Bind<ActiveQuestsPool>().NonLazy();
        })
        .NonLazy();
}

void QuestSystemInstaller::BindTrackerProvider(engine::Container& sub) {
    sub.Bind<AchievementTrackerFactory>().NonLazy();
    sub.Bind<WarehouseTrackerFactory>().NonLazy();
    sub.Bind<ProductionLevelTrackerFactory>().NonLazy();
    sub.Bind<TransportTrackerFactory>().NonLazy();
    sub.Bind<ManagerLevelTrackerFactory>().NonLazy();
    sub.Bind<ITrackerProvider>()
        .FromMethod([](engine::Container& s) {
            // The provider receives plain pointers and the factories stay with the container, so
            // they must live as long as it does. A further kind of tracking data needs both a
            // binding above and an entry in this list.
            return std::make_unique<TrackerProvider>(std::vector<TrackerFactoryBase*>{
                &s.Resolve<AchievementTrackerFactory>(), &s.Resolve<WarehouseTrackerFactory>(),
                &s.Resolve<ProductionLevelTrackerFactory>(), &s.Resolve<TransportTrackerFactory>(),
                &s.Resolve<ManagerLevelTrackerFactory>()});
        })
        .NonLazy();
    // Resolving here makes the provider during binding, so whatever the five factories need must
    // already be bound, and so must the tutorial container. That container is then given this same
    // instance rather than a second provider.
    auto& provider = sub.Resolve<ITrackerProvider>();
    sub.Resolve<tutorial::FTUEContainer>().Bind<ITrackerProvider>().FromInstance(provider);
}

}  // namespace game::quests
