/*
 * Checks when orders are available: the orders stage must have started and at least one production
 * of aged barrels must stand above level 0. The service watches the container of productions, so
 * they may be added before or after it is made. Its announcements are tested apart from its
 * current answer, since it also reports when the answer stays the same.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/orders/availability/OrderAvailableService.h"
#include "game/parameters/Parameters.h"
#include "game/production/ProductionFixture.h"

namespace {

using game::orders::availability::OrderAvailableService;
using game::production::ProductionConfig;
using game::production::ProductionData;
using game_testing::ProductionFixture;

struct OrderAvailabilityTest : ProductionFixture {
    /// A production registered under `key` whose output is `output`, at `level`.
    void Add(const std::string& key, const core::resources::ResourceConfig& output, int level) {
        // Held by pointer, so that a growing vector never moves a configuration a model was made
        // over.
        auto& config = configs.emplace_back(std::make_unique<ProductionConfig>());
        config->SetKey(key);
        std::shared_ptr<game::production::ProductionModel> model = MakeModel(*config);
        // The output and the stored level are set before AddItem, because a service already
        // watching the container judges the model as it is added.
        model->OutputResource = &output;
        Store(key, ProductionData(level, level, level, true));
        models.AddItem(key, model);
    }
    void StartStage() { Parameters().GetParameter<game::parameters::FtueOrdersStageStarted>().SetValue(true); }

    core::resources::ResourceConfig aged{"resources/barrel_aged", "Aged barrel"};
    core::resources::ResourceConfig bottles{"resources/bottles", "Bottles"};
    std::vector<std::unique_ptr<ProductionConfig>> configs;
    game::production::ProductionModelsContainer models;
    engine::Owner listener;
};

// The cellar at level 0 has the right good but is not built, and the bottling at level 3 is built
// but makes another good. Neither is enough, even after the stage has started.
TEST_F(OrderAvailabilityTest, OrdersNeedTheStageAndABuiltAgedBarrelProduction) {
    Add("production_cellar_old", aged, 0);
    Add("production_bottling", bottles, 3);
    OrderAvailableService service(models, Parameters());
    EXPECT_FALSE(service.IsAvailable());
    StartStage();
    EXPECT_FALSE(service.IsAvailable()) << "no aged-barrel production is built";
    Add("production_cellar_aged", aged, 2);
    EXPECT_TRUE(service.IsAvailable()) << "one built of two is enough, also when it comes after the service";
}

TEST_F(OrderAvailabilityTest, EveryReportIsHeardAgainAndAWipeTurnsOrdersOff) {
    StartStage();
    OrderAvailableService service(models, Parameters());
    std::vector<bool> heard;
    service.OnChangeAvailable.Subscribe(listener, [&](bool available) { heard.push_back(available); });
    Add("production_cellar_aged", aged, 1);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.back()) << "a production that reports while it is being watched already counts";

    heard.clear();
    // Only one production has been added so far, so the first item is the aged-barrel one.
    auto model = models.Items().begin()->second;
    model->SetLevel(2, 2, 2, true);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "an upgrade is announced though nothing changed";
    model->WipeProduction();
    // Only the last report is checked; how many a wipe raises is left open.
    EXPECT_EQ(heard.back(), false);

    heard.clear();
    Add("production_bottling", bottles, 3);
    EXPECT_TRUE(heard.empty()) << "a production of another good is never watched";
}

}  // namespace
