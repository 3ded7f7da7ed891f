/*
 * Feeds hand-built store entries to HoldingsJson and OrdersInProgress to fix which records count
 * as goods held and which do not. Slots and Offer write the records' JSON, and the entries' keys
 * decide how each is treated.
 */
#include <gtest/gtest.h>

#include "playtest/Json.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A warehouse record with one slot. The id is inserted unescaped, so it must need no JSON
// escaping.
std::string Slots(const std::string& id, double value) {
    return R"({"Slots":[{"warehouseItemDataData":{"Value":)" + std::to_string(value) + R"(,"Id":")" + id +
           R"("},"_capacity":10}]})";
}

// An order record with one offer, whose reward is fixed at 50 soft.
std::string Offer(int status, double completed, double target, bool taken = false) {
    return R"({"Offers":[{"Status":)" + std::to_string(status) + R"(,"Key":"resources/barrel","TargetValue":)" +
           std::to_string(target) + R"(,"CompletedValue":)" + std::to_string(completed) +
           R"(,"Reward":[{"Id":"resources/soft","Value":50}],"IsRewardTaken":)" + (taken ? "true" : "false") + "}]}";
}

TEST(HoldingsTest, CountsStocksReservesGoodsOnBoardLoadedOrdersAndRewardsAwaitingTake) {
    const Entries entries{
        {"PlayerResources", Slots("resources/soft", 100)},
        {"final_warehouse", Slots("resources/barrel", 5)},
        {"/final_warehouse_Reserved", Slots("resources/barrel", 2)},
        {"/final_warehouse_Reserved_Loaded", Slots("resources/barrel", 1)},
        {"/press_warehouse_1_Booked", Slots("resources/barrel", 7)},  // space promised, no goods
        {"orders/manual-order", Offer(1, 4, 3)},                      // loaded past its target: 3 on the truck
        {"orders/auto-order", Offer(2, 2, 2)},                        // delivered: its reward waits
        {"orders/winery-order", Offer(1, 6, 9)},                      // unloaded at the bar, counted there
        {"broken", "{"},
    };
    // Barrels: 5 + 2 + 1 in the warehouse records, plus 4 loaded but capped at the target of 3,
    // make 11. Soft: 100 + 50 of reward make 150. The unreadable record is skipped without failing
    // the rest.
    EXPECT_EQ(playtest::HoldingsJson(entries), R"({"resources/barrel":11.0,"resources/soft":150.0})");
    // Statuses 1 and 2 both count, the winery order included, though its goods are not.
    EXPECT_EQ(playtest::OrdersInProgress(entries).size(), 3U);
}

TEST(HoldingsTest, ATakenRewardAndAnOfferHoldNothing) {
    const Entries entries{{"orders/manual-order", Offer(2, 2, 2, true)}, {"orders/auto-order", Offer(0, 0, 2)}};
    EXPECT_EQ(playtest::HoldingsJson(entries), "{}");
}

}  // namespace
