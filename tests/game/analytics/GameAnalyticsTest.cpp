/*
 * Checks that a batch of currency records is summed by resource, source and reason, and that
 * clearing it leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/analytics/GameAnalytics.h"

namespace {

using namespace game::analytics;

// Turns records into text, so that one comparison covers all four fields and their order. An empty
// reason leaves a trailing space.
std::vector<std::string> Lines(const std::vector<DataEventCurrency>& records) {
    std::vector<std::string> lines;
    for (const auto& r : records) {
        lines.push_back(fmt::format("{} {} {} {}", r.ResourceId(), r.CountResources(), r.Type(), r.PlaceId()));
    }
    return lines;
}

TEST(CurrencyBatches, SumPerResourceSourceAndReasonInTheOrderEachFirstCame) {
    CurrenciesCollectionAnalytics gains;
    gains.Add(DataEventCurrency("resources/soft", 10, "production", "press"));
    gains.Add(DataEventCurrency("resources/hard", 2, "store", ""));
    gains.Add(DataEventCurrency("resources/soft", 20, "production", "press"));
    gains.Add(DataEventCurrency("resources/soft", 7, "production", "cellar"));
    // Joins the first record although others came between: 10 + 20 + 5 gives 35, still in first
    // place. The "cellar" record differs by reason alone and stays separate.
    gains.Add(DataEventCurrency("resources/soft", 5, "production", "press"));
    EXPECT_EQ(Lines(gains.Summary()),
              (std::vector<std::string>{"resources/soft 35 production press", "resources/hard 2 store ",
                                        "resources/soft 7 production cellar"}));
    gains.Clear();
    EXPECT_TRUE(gains.Summary().empty());
}

}  // namespace
