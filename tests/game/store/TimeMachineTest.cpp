/*
 * Tests that the time machine pays an hour of income, limited by what the productions were lately
 * paid. Each case stores a set of kept minutes in a fresh launch, then builds the statistics and
 * the calculator over it. The amount shown and the amount granted by the purchase command are both
 * checked, as they must agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/conditions/GameState.h"
#include "game/store/PurchaseCommands.h"
#include "support/Launch.h"

namespace {

using game::statistics::EarnedIncomeData;
using game::statistics::EarnedIncomePerMinute;

/// An estate that could make 100 coins a minute at its levels.
struct FixedIncome : game::statistics::IncomePerMinute {
    // The base class needs a registry, but the fixed answer does not depend on what is in it.
    explicit FixedIncome(game::production::ProductionModelsContainer& none) : IncomePerMinute(none) {}
    double Measure() override { return 100; }
};

/// Shows no effect.
struct NoEffects : game::effects::IVFXService {
    // Both spawning methods return null, so no scene object exists for the command to work with.
    engine::SceneObject* SpawnVFX(const std::string&, glm::vec3, engine::Transform*) override { return nullptr; }
    engine::SceneObject* SpawnVFX(game::effects::VFXEventType, glm::vec3, engine::Transform*) override {
        return nullptr;
    }
    void BoomCoin(const std::string&, glm::vec2) override {}
    void BoomCoin(const std::string&) override {}
    void BoomCoin(const core::resources::IResourceConfig&, glm::vec2) override {}
    void DestroyVFX(const std::string&, engine::SceneObject&) override {}
    void DestroyVFX(game::effects::VFXEventType, engine::SceneObject&) override {}
    void AddLayout(const std::string&, engine::ui::RectTransform&) override {}
};

/// A launch of the statistics and the time machine's calculator over a store that holds the minutes a launch before
/// kept.
struct TimeMachineTest : ::testing::Test {
    // Starts a new launch whose store already holds the given minutes. The returned calculator
    // belongs to the scope and is gone after the next call.
    game::store::HourlyIncomeCalculator& LaunchKeeping(const std::vector<double>& earned) {
        // The scope is a child of the launch's container and holds its runner, so it must be
        // destroyed first.
        scope.reset();
        launch.reset();
        launch.emplace(wall, preferences);
        auto kept = std::make_shared<EarnedIncomeData>();
        kept->Minutes = earned;
        // The record is stored before the meter is resolved, so the meter finds the minutes when
        // it is made.
        launch->store.SetData<EarnedIncomeData>(EarnedIncomePerMinute::Key, kept);
        scope.emplace(&launch->container);
        scope->Bind<game::analytics::IEarnResourceObservable>().FromInstance(state.wallet);
        scope->Bind<core::startup::ICoroutineRunner>().FromInstance(launch->runner);
        scope->Bind<game::statistics::IncomePerMinute>().FromInstance(income);
        scope->Bind<EarnedIncomePerMinute>();
        scope->Bind<game::statistics::Statistics>();
        scope->Bind<game::store::HourlyIncomeCalculator>();
        scope->Start();
        return scope->Resolve<game::store::HourlyIncomeCalculator>();
    }
    double Soft() { return state.wallet.GetSlotData("resources/soft").Value(); }

    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    engine::MemoryPreferences walletPreferences;
    game_test::GameState state{walletPreferences};
    game::production::ProductionModelsContainer noProductions;
    FixedIncome income{noProductions};
    NoEffects effects;
    std::optional<testing_support::Launch> launch;
    // Declared after the launch, so that it is also destroyed before it at the end of a test.
    std::optional<engine::Container> scope;
};

TEST_F(TimeMachineTest, AnHourOfIncomeIsNoMoreThanTheProductionsWereLatelyPaidInAnHour) {
    struct Case {
        const char* name;
        std::vector<double> earned;
        double hour;
    };
    // The argument 60 is in minutes. With nothing kept, the estate's 100 a minute stands: 6000.
    // Kept minutes of 20 and 40 average 30, giving 1800. Minutes that paid 0 are a known rate of
    // zero, unlike having none. An average of 400 is cut to 100, giving 6000 again.
    const Case cases[] = {{"nothing_kept_yet", {}, 6000},
                          {"paid_less", {20, 40}, 1800},
                          {"paid_nothing", {0, 0}, 0},
                          {"paid_more", {400}, 6000}};
    for (const Case& c : cases) {
        game::store::HourlyIncomeCalculator& calculator = LaunchKeeping(c.earned);
        EXPECT_EQ(calculator.CalculateIncomeInHours(60), c.hour) << c.name << ": the store's plate";
        // The wallet outlives the cases and keeps earlier grants, so only the difference is
        // compared.
        const double before = Soft();
        game::store::TimeMachinePurchaseCommand(calculator, 60, state.wallet, effects).Execute();
        EXPECT_EQ(Soft() - before, c.hour) << c.name << ": the grant";
    }
}

}  // namespace
