/*
 * Checks when the wine bar becomes available and that its opening is reported a single time.
 * Availability needs two things, prestige level 2 and the opening production built, and the
 * helpers Prestige and Revenue change them independently. A service evaluates both when it is
 * created and again as the state changes, announcing the outcome through OnChangeAvailable. The
 * report goes to a recording events service, while a flag in the preferences remembers it for
 * later services.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/conditions/GameState.h"
#include "game/production/ProductionData.h"
#include "game/winery/WineryAvailableService.h"

namespace {

using game::winery::WineryAvailableService;

// Keeps only the labels of plain design events, the kind the unlock is reported with. The other
// overrides are empty because the interface demands them.
class RecordingEvents : public game::analytics::IEventsService {
public:
    void SpendVirtualCurrency(const game::analytics::DataEventCurrency&, game::analytics::EventsServiceType) override {}
    void EarnVirtualCurrency(const game::analytics::DataEventCurrency&, game::analytics::EventsServiceType) override {}
    void DesignEvent(const game::analytics::DataEventDesign& e, game::analytics::EventsServiceType) override {
        labels.push_back(e.Label());
    }
    void DesignEventWithParams(const game::analytics::DataEventDesignWithParams&,
                               game::analytics::EventsServiceType) override {}
    void AdRevenuePaidEvent(const game::analytics::IDataEventAdImpression&,
                            game::analytics::EventsServiceType) override {}
    std::vector<std::string> labels;
};

struct AvailabilityFixture : ::testing::Test {
    /// Buys prestige levels up to `level`.
    void Prestige(int level) {
        // A failed purchase leaves this helper at once, which also keeps the loop from running
        // forever when the level cannot rise.
        while (state->prestige.GetLevel() < level) {
            ASSERT_TRUE(state->BuyPrestige());
        }
    }
    // Stores a new record under the opening production's key with both levels set alike. Level 0
    // thus stands for a production that is not built.
    void Revenue(int level) {
        auto data = std::make_shared<game::production::ProductionData>();
        data->CurrentLevel = level;
        data->UpgradeRevenueLevel = level;
        state->records.store.SetData<game::production::ProductionData>(opening.Key(), data);
    }
    // Each call creates a new service over the same state, events and preferences, so a second one
    // acts like a later start of the game.
    std::unique_ptr<WineryAvailableService> Service() {
        return std::make_unique<WineryAvailableService>(state->factory, events, preferences, opening);
    }

    engine::MemoryPreferences preferences;
    std::unique_ptr<game_test::GameState> state = std::make_unique<game_test::GameState>(preferences);
    // Refers to a config loaded through the assets of state, so state is declared first and must
    // stay alive.
    const game::production::ProductionConfig& opening =
        *state->assets.Load<game::production::ProductionConfig>("Configs/Productions/Cellar3");
    RecordingEvents events;
};

TEST_F(AvailabilityFixture, TheBarOpensAtPrestigeTwoWithItsProductionBuiltInEitherOrderAndIsReportedOnce) {
    auto service = Service();
    std::vector<bool> heard;
    engine::Owner listener;
    service->OnChangeAvailable.Subscribe(listener, [&](bool value) { heard.push_back(value); });
    EXPECT_FALSE(service->IsAvailable());
    // The production alone is not enough, and neither is prestige 1 on top of it; the second level
    // tips the result.
    Revenue(1);
    EXPECT_FALSE(service->IsAvailable());
    Prestige(1);
    EXPECT_FALSE(service->IsAvailable());
    Prestige(2);
    EXPECT_TRUE(service->IsAvailable());
    EXPECT_EQ(events.labels, std::vector<std::string>{"winery_unlock"});
    EXPECT_EQ(preferences.GetInt(WineryAvailableService::UnlockEventSentKey), 1);
    // Every evaluation is announced: the revenue, each level bought, and between them the bar's cellar unlocked by
    // the second level, which is stored before the level is told.
    EXPECT_EQ(heard, (std::vector<bool>{false, false, false, true}));

    // Losing the production closes the bar again, so availability follows the current state. Only
    // the report is permanent.
    Revenue(0);  // a prestige wipe resets the production
    EXPECT_FALSE(service->IsAvailable());
    Revenue(1);
    EXPECT_TRUE(service->IsAvailable());
    EXPECT_EQ(events.labels.size(), 1U) << "not reported again";
}

TEST_F(AvailabilityFixture, AnInstallationThatReportedTheOpeningNeverReportsItAgain) {
    // Both conditions hold before any service exists, so the opening is found and reported during
    // construction, without a change to trigger it.
    Prestige(2);
    Revenue(1);
    { auto first = Service(); }
    // The first service is already destroyed here. The shared recorder still holds its one label,
    // so a second report would make the count 2.
    auto later = Service();
    EXPECT_TRUE(later->IsAvailable());
    EXPECT_EQ(events.labels.size(), 1U);
}

}  // namespace
