/*
 * Checks the numbers behind orders: what a unit of a good is worth, how the stock summary follows
 * the warehouse, how rewards grow with size, and which goods and amounts are generated. Most tests
 * build on OrderFlow, changing stock, buildings or parameters and then asking the calculators and
 * the generator for fresh results. Random draws come from a seeded generator, so some expectations
 * are exact sequences that depend on the number and order of draws. The last test prices skipping
 * a wait from its configuration alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/runtime/Cast.h"
#include "game/orders/OrderFlow.h"

namespace {

using namespace orders_test;

struct Pricing : ::testing::Test, OrderFlow {
    double Cost(const std::string& id) { return Get<CostResourceCalculator>().GetCost(Resource(id)); }
};

TEST_F(Pricing, AUnitIsWorthTheBuiltRevenuesWeightedPlusFiftyTimesPrestige) {
    Start();
    EXPECT_EQ(Cost("resources/barrel_aged"), 50) << "nothing built, prestige multiplier 1";
    BuildCellar(1);
    const double revenue = cellar->Upgrades.ProductionAttributes.GetBaseRevenue();
    // Aged barrels weigh the revenue by 1 and bottles by 4. A base revenue of 10 would give 10 +
    // 50 = 60 and 40 + 50 = 90.
    EXPECT_EQ(Cost("resources/barrel_aged"), revenue * 1 + 50);
    EXPECT_EQ(Cost("resources/bottles"), revenue * 4 + 50);
    // Soft currency is not a good with a price, and asking for one throws instead of returning 0.
    EXPECT_THROW(Cost("resources/soft"), std::invalid_argument);
}

TEST_F(Pricing, TheSummaryFollowsTheStockAndAnEmptyGridReadsAsEmpty) {
    Start();
    auto& summary = Get<WarehouseParamsCalculator>();
    EXPECT_EQ(summary.AllCountResource().Value(), 0);
    // Both goods are listed even with no stock, so readers may rely on two entries.
    ASSERT_EQ(summary.AllResourcesInWarehouse().Value().size(), 2U);
    Stock("resources/barrel_aged", 3);
    Stock("resources/bottles", 2);
    EXPECT_EQ(summary.AllCountResource().Value(), 5);
    // Nothing is built, so each unit is worth only the 50 from prestige: 150 + 100 = 250.
    EXPECT_EQ(summary.EstimatedCost().Value(), 3 * 50.0 + 2 * 50.0);
    EXPECT_EQ(summary.AllResourcesInWarehouse().Value()[0].Value, 3);
    EXPECT_EQ(summary.PercentCapacity().Value(), 0.0F) << "a grid of capacity 0 is empty, not 0/0";
    EXPECT_FALSE(std::isnan(summary.PercentCapacity().Value()));
}

TEST_F(Pricing, RewardCurvesFollowTheOrderSize) {
    struct Case {
        double amount;
        int coins;
        int barGoods;
    };
    for (Case c : {Case{1, 5, 4}, Case{2, 6, 5}, Case{100, 18, 15}}) {
        TransportationData order("resources/barrel_aged", c.amount);
        // Coins are cut down to a whole number, while bar goods are rounded with halves going to
        // the even neighbour, so the two curves must be compared in different ways.
        EXPECT_EQ(static_cast<int>(RewardDataFactory::GetManagerCoins(order)), c.coins) << c.amount;
        EXPECT_EQ(engine::RoundHalfEven(RewardDataFactory::GetChessOrWinegrassResource(order)), c.barGoods) << c.amount;
    }
}

TEST_F(Pricing, NothingToOrderGivesNoRecord) {
    Start();
    // The flow is started but no production is built, so the generator has no good to ask for and
    // returns null. Callers have to check for this.
    EXPECT_EQ(Get<OrderGenerator>().GenerateManualOrder(), nullptr);
    EXPECT_EQ(Get<OrderGenerator>().GenerateAutoOrder(), nullptr);
    BuildCellar(1);
    auto order = Get<OrderGenerator>().GenerateAutoOrder();
    EXPECT_EQ(order->TransportationsData().Key, "resources/barrel_aged") << "a good a built production makes";
    const double amount = order->TransportationsData().TargetValue;
    EXPECT_TRUE(amount == 1 || amount == 2);
    ASSERT_EQ(order->RewardData().Reward.size(), 1U) << "automatic orders pay soft currency only";
    EXPECT_EQ(order->RewardData().Reward[0].Key, "resources/soft");
}

TEST_F(Pricing, GoodsTheLinesNoLongerSendAreAskedForOnlyOutOfTheirStock) {
    // Bottling on every line: the aged barrels left in stock never come again. They still sell, but an order never
    // asks for more than the stock holds, though the size multiplier would make it larger.
    Stock("resources/barrel_aged", 10);
    Stock("resources/bottles", 10);
    // Stops this good from reaching the final warehouse, although the cellar can still make it.
    arrivals.stopped = {"resources/barrel_aged"};
    state.parameters.GetParameter<game::parameters::OrderCapacityMultiplier>().SetValue(3);
    Start();
    BuildCellar(1);
    std::map<std::string, int> asked;
    std::vector<double> bottles;
    // Counts each shipment by good and checks its size at once. Bottle amounts are kept in the
    // order drawn, to be compared with the full sequence later.
    const auto check = [&](const TransportationData& shipment) {
        ++asked[shipment.Key];
        if (shipment.Key == "resources/barrel_aged") {
            EXPECT_EQ(shipment.TargetValue, 10) << "10 x r x 3 is 12 or more: cut to the stock";
        } else {
            bottles.push_back(shipment.TargetValue);
        }
    };
    // Each round gives one automatic shipment and three manual offers, so 30 rounds make 120
    // shipments: 58 of aged barrels and 62 of bottles.
    for (int i = 0; i < 30; ++i) {
        check(Get<OrderGenerator>().GenerateAutoOrder()->TransportationsData());
        const auto manual = Get<OrderGenerator>().GenerateManualOrder();
        for (const auto& offer : manual->Orders) {
            check(offer->TransportationsData());
        }
    }
    // These counts hold for this seed and this order of draws; an extra draw anywhere in the
    // generator would shift them.
    EXPECT_EQ(asked["resources/barrel_aged"], 58);
    EXPECT_EQ(asked["resources/bottles"], 62);
    // A good that still comes is not cut: 10 x r x 3 with r drawn from the seeded generator, from 12 up to 29.
    const std::vector<double> uncut = {29, 29, 14, 22, 26, 23, 28, 17, 21, 27, 13, 13, 15, 28, 14, 15,
                                       21, 24, 23, 12, 29, 17, 12, 18, 20, 26, 21, 18, 28, 17, 19, 15,
                                       13, 19, 23, 18, 24, 24, 28, 15, 13, 22, 23, 22, 17, 14, 25, 27,
                                       15, 19, 27, 28, 18, 20, 17, 16, 17, 21, 23, 25, 16, 17};
    EXPECT_EQ(bottles, uncut);

    // Leaves 2 aged barrels and no bottles, so the barrels are the only stock left to ask for.
    warehouse->Do().Substract(Resource("resources/barrel_aged"), 8);
    warehouse->Do().Substract(Resource("resources/bottles"), 10);
    EXPECT_EQ(Get<OrderGenerator>().GenerateAutoOrder()->TransportationsData().TargetValue, 2)
        << "the last 2 sell, 2 x r x 3 cut to 2";
    warehouse->Do().Substract(Resource("resources/barrel_aged"), 1);
    EXPECT_EQ(Get<OrderGenerator>().GenerateAutoOrder(), nullptr)
        << "1 left: the cellar makes aged barrels, but none reach the final warehouse any more";
    // The stock is still 1, but the good arrives again, so the generator may ask for it once more.
    arrivals.stopped.clear();
    EXPECT_EQ(Get<OrderGenerator>().GenerateAutoOrder()->TransportationsData().Key, "resources/barrel_aged");
}

TEST_F(Pricing, WhileTheBarIsOpenAManualOrderOffersAtMostOneChestAndOneBarReward) {
    Stock("resources/barrel_aged", 10);
    Start();
    barClosed.SetValue(true);
    int chests = 0;
    int barGoods = 0;
    // Rewards are drawn at random, so many orders are needed to see both kinds turn up. The limits
    // are checked per order, the totals only at the end.
    for (int i = 0; i < 200; ++i) {
        auto manual = Get<OrderGenerator>().GenerateManualOrder();
        int orderChests = 0;
        int orderBarGoods = 0;
        for (const auto& offer : manual->Orders) {
            orderChests += offer->RewardData().IsLootbox() ? 1 : 0;
            // Cheese and wineglasses share one limit, so an order with one of each would count as
            // 2 and fail.
            orderBarGoods += (offer->RewardData().IsChess() || offer->RewardData().IsWineglass()) ? 1 : 0;
        }
        EXPECT_LE(orderChests, 1);
        EXPECT_LE(orderBarGoods, 1);
        chests += orderChests;
        barGoods += orderBarGoods;
    }
    EXPECT_GT(chests, 0);
    EXPECT_GT(barGoods, 0);
    // The generator also reports bar rewards to the play counters, which this checks through the
    // recorded key.
    EXPECT_GT(counters.values["ftue_generated_wineglass_or_cheese"], 0);
}

}  // namespace

namespace {

TEST(OrderSkipPrice, TheWaitOfAManualOrderCostsElevenGemsAtFirstAndOneAtTheEnd) {
    orders_test::OrderWorld world;
    const auto* skip = world.state.assets.Load<game::orders::OrderSkipConfig>("Configs/Orders/OrderSkip");
    // Stops the test here if the configuration cannot be loaded, before the pointer is used.
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->GetValue(120), 11);
    // One second less does not lower the price yet, so the cost falls in steps and not with every
    // second.
    EXPECT_EQ(skip->GetValue(119), 11);
    EXPECT_EQ(skip->GetValue(0), 1) << "0.9 s left is priced at level 0";
}

}  // namespace
