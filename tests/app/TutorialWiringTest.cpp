/*
 * Launches the real game and checks how its tutorial container is wired to the project container.
 * The tests resolve the quest tracker provider and the tutorial scope from the launched game, then
 * compare addresses and shared pointers to tell a shared instance from a second one. Two small
 * data structs give the provider an achievement request and a warehouse request. The scenario test
 * then puts an appended and a forced entry through two routes that must meet in one library.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/KeyHolder.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "game/quests/AchievementTrackerFactory.h"
#include "game/quests/TrackerProvider.h"
#include "game/quests/WarehouseTrackerFactory.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/ScenarioLibrary.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

// Plain, non-virtual answers common to both kinds of tracking data. Tracked does not derive from
// the quest interfaces, so its methods cannot override theirs, and the structs below forward to it
// by qualified name.
struct Tracked {
    std::string TrackerKey() const { return key; }
    double TargetValue() const { return 3; }
    game::quests::TrackRelativity GetTrackRelativity() const { return game::quests::TrackRelativity::Absolute; }
    game::quests::ProgressUpdateMethod UpdateMethod() const {
        return game::quests::ProgressUpdateMethod::SetCurrentValue;
    }
    std::string key;
};

struct CounterData : game::quests::IAchievementTrackingData, Tracked {
    explicit CounterData(std::string trackerKey) : Tracked{std::move(trackerKey)} {}
    std::string TrackerKey() const override { return Tracked::TrackerKey(); }
    double TargetValue() const override { return Tracked::TargetValue(); }
    game::quests::TrackRelativity GetTrackRelativity() const override { return Tracked::GetTrackRelativity(); }
    game::quests::ProgressUpdateMethod UpdateMethod() const override { return Tracked::UpdateMethod(); }
    const core::IKeyHolder& AchievementKeyHolder() const override { return counter; }
    core::KeyHolder counter{"collected_bushes"};
};

struct StockData : game::quests::IWarehouseTrackingData, Tracked {
    // The resource is held by reference, so the configuration passed in must outlive this object.
    explicit StockData(const core::resources::IResourceConfig& resource) : Tracked{"stock"}, resource(resource) {}
    std::string TrackerKey() const override { return Tracked::TrackerKey(); }
    double TargetValue() const override { return Tracked::TargetValue(); }
    game::quests::TrackRelativity GetTrackRelativity() const override { return Tracked::GetTrackRelativity(); }
    game::quests::ProgressUpdateMethod UpdateMethod() const override { return Tracked::UpdateMethod(); }
    const core::resources::IResourceConfig& ResourceConfig() const override { return resource; }
    std::vector<const game::warehouses::WarehouseConfigSO*> WarehouseConfigs() const override { return {}; }
    const core::resources::IResourceConfig& resource;
};

struct Launched : testing_support::RunningGame {
    Launched() { Launch(); }
    engine::Container& Project() { return game->ProjectContainer(); }
};

TEST(TutorialWiring, QuestsAndTutorialShareOneTrackerProviderOverBothFactories) {
    Launched launched;
    auto& provider = launched.Project().Resolve<game::quests::ITrackerProvider>();
    auto& ftue = launched.Project().Resolve<game::tutorial::FTUEContainer>();
    EXPECT_EQ(&ftue.Resolve<game::quests::ITrackerProvider>(), &provider);

    CounterData bushes("collected_bushes");
    std::shared_ptr<game::quests::ITrackerController> counter = provider.Create(bushes);
    ASSERT_NE(counter, nullptr);
    // Asked again through the tutorial's route with the same data: equal shared pointers mean the
    // very same controller came back, not a second one like it.
    EXPECT_EQ(ftue.Resolve<game::quests::ITrackerProvider>().Create(bushes), counter) << "one cache";
    auto& resources = launched.Project().Resolve<game::wallet::ResourceConfigsContainer>();
    StockData grapes(resources.Resource("resources/grapes"));
    EXPECT_NE(provider.Create(grapes), nullptr);
}

TEST(TutorialWiring, TheTutorialScopeGivesItsScenarioFactoryAndInsertsIntoItsOwnQueue) {
    Launched launched;
    auto& ftue = launched.Project().Resolve<game::tutorial::FTUEContainer>();
    game::tutorial::ScenarioFactory& factory = ftue.GetScenarioFactory();
    EXPECT_EQ(&ftue.GetScenarioFactory(), &factory);
    EXPECT_EQ(&factory.TrackerProvider(), &launched.Project().Resolve<game::quests::ITrackerProvider>());

    // Scenarios told apart by what holds them: the scenario type itself comes with the lessons.
    auto queued = std::make_shared<int>(1);
    auto forced = std::make_shared<int>(2);
    // The aliasing constructor used below shares the int's control block but stores a null
    // pointer. With == both scenarios would look equal, as both are null, so the control blocks
    // are compared: when neither orders before the other, they have one owner.
    auto sameHolder = [](const auto& a, const auto& b) { return !a.owner_before(b) && !b.owner_before(a); };
    auto& library = ftue.Resolve<game::tutorial::ScenarioLibrary>();
    library.Append(std::shared_ptr<game::tutorial::Scenario>(queued, nullptr));
    // Inserted second, yet expected at index 0. The count of 2 also shows that the inserter wrote
    // to this library and not to another queue.
    ftue.GetForceInserterScenario().InsertToFirst(std::shared_ptr<game::tutorial::Scenario>(forced, nullptr));
    ASSERT_EQ(library.GetScenarios().Count(), 2U);
    EXPECT_TRUE(sameHolder(library.GetScenarios()[0], forced));
    EXPECT_TRUE(sameHolder(library.GetScenarios()[1], queued));
}

}  // namespace
