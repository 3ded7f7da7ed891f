#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/PlayProbe.h"
#include "app/PrestigeGame.h"

namespace {

/// The real game, its price list read as the play-script journal reads it.
struct PricesProbe : testing_support::PrestigeGame {
    std::map<std::string, double> Prices() {
        std::map<std::string, double> prices;
        for (const auto& [name, price] : game->Probe()->Prices()) {
            EXPECT_TRUE(prices.emplace(name, price).second) << "twice: " << name;
        }
        return prices;
    }
};

// A new game offers the cellar for sale, the press's next levels, the next plot, the truck, the loaders and the
// field workers at their configured prices; buying the cellar takes it off the list and puts its own next levels on,
// and a track at its top is offered no more.
TEST_F(PricesProbe, ListsWhatTheWalletCanBuyAndFollowsPurchases) {
    Launch();
    std::map<std::string, double> prices = Prices();
    EXPECT_EQ(prices.at("build cellar_production_1"), Production("cellar_production_1").Upgrades.GetBuyCost());
    EXPECT_EQ(prices.at("build cellar_production_1"), 300);
    EXPECT_TRUE(prices.contains("revenue press_production_1 2"));
    EXPECT_TRUE(prices.contains("speed press_production_1 2"));
    EXPECT_EQ(prices.at("plot 2"), Get<game::vineyard::FieldGrasslandModel>().GetCostFor(1));
    EXPECT_EQ(prices.at("transport Truck_01 1"), 100);
    EXPECT_EQ(prices.at("hire gatherer 1"), 50);
    EXPECT_EQ(prices.at("train planter 1"), 30);
    // Locked until a prestige opens it.
    EXPECT_FALSE(prices.contains("build press_production_2"));

    Grant(game::wallet::ResourceIDs::Soft, 1e9);
    Build("cellar_production_1");
    prices = Prices();
    EXPECT_FALSE(prices.contains("build cellar_production_1"));
    // Built at level 1 on both tracks and raised once on each.
    EXPECT_EQ(prices.at("revenue cellar_production_1 3"),
              Production("cellar_production_1").Upgrades.ProductionAttributes.GetCost());

    auto& press = Production("press_production_1");
    const auto data = press.GetData();
    press.SetLevel(data->CurrentLevel, press.Upgrades.ProductionAttributes.MaxLevel(), data->UpgradeSpeedLevel, true);
    prices = Prices();
    for (const auto& [name, price] : prices) {
        EXPECT_NE(name.rfind("revenue press_production_1", 0), 0U) << name;
    }
    EXPECT_TRUE(prices.contains("speed press_production_1 2"));
}

}  // namespace
