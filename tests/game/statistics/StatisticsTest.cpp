#include "game/production/ProductionFixture.h"
#include "game/statistics/Statistics.h"

namespace {

using namespace game::production;
using game::statistics::IncomePerMinute;
using game::statistics::Statistics;

/// The sample press earns (10 + 5 L) * 2 coins every 4 s at revenue level L below 25: 300 a minute at level 0.
struct StatisticsTest : game_testing::ProductionFixture {
    StatisticsTest() {
        scope.Bind<ProductionModelsContainer>().FromMethod([this](engine::Container&) {
            ++registriesMade;
            return std::make_unique<ProductionModelsContainer>();
        });
        game::statistics::StatisticsInstaller installer;
        scope.Install(installer);
        scope.Start();
    }

    /// A copy of the press under another key, so that each building has a record of its own.
    ProductionModel& AddPress(const std::string& key, ProductionData data) {
        configs.push_back(std::make_unique<ProductionConfig>(*press));
        configs.back()->SetKey(key);
        Store(key, data);
        auto model = std::shared_ptr<ProductionModel>(MakeModel(*configs.back()).release());
        scope.Resolve<ProductionModelsContainer>().AddItem(key, model);
        return *model;
    }

    engine::Container scope{&launch.container};
    int registriesMade = 0;
    std::vector<std::unique_ptr<ProductionConfig>> configs;
};

TEST_F(StatisticsTest, TheMeterIsMadeOnTheFirstRequestAndSumsOnlyBuiltProductions) {
    EXPECT_EQ(registriesMade, 0) << "nothing of the statistics is built at start";
    Statistics& statistics = scope.Resolve<Statistics>();
    EXPECT_EQ(registriesMade, 1);
    EXPECT_EQ(&scope.Resolve<Statistics>(), &statistics);

    IncomePerMinute& income = statistics.Of<IncomePerMinute>();
    EXPECT_EQ(income.Measure(), 0) << "no production";
    AddPress("press_a", ProductionData(0, 6, 6, true));
    EXPECT_EQ(income.Measure(), 0) << "unlocked with levels, but not built";

    AddPress("press_b", ProductionData(1, 0, 0, true));
    ProductionModel& c = AddPress("press_c", ProductionData(1, 2, 0, true));
    EXPECT_EQ(income.Measure(), 300 + 600);

    c.SetLevel(1, 4, 0, true);
    EXPECT_EQ(income.Measure(), 300 + 900) << "a revenue upgrade counts at once";
    c.Upgrades.SpeedAttributes.SetMultiplier(2);
    EXPECT_EQ(income.Measure(), 300 + 1800) << "and so does a faster cycle";
}

}  // namespace
