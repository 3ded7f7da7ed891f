/*
 * Checks which design events the winery sends as a party runs and as its building level changes.
 * The fixture runs a real winery launch and gives the analytics object an events service that
 * writes lines instead of sending. Nothing is reported until the analytics object is run; from
 * then on the tests act on the model, let frames pass and compare the lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/analytics/GameAnalytics.h"
#include "game/winery/WineryFixture.h"

namespace {

using game::analytics::EventsServiceType;
using game::analytics::WineryAnalytics;
using game::winery::PartyStatus;
using winery_test::Content;
using winery_test::WineryLaunch;

/// Writes each design event as one line: its label, then "name=value" for every whole-number parameter.
class DesignLog : public game::analytics::IEventsService {
public:
    std::vector<std::string> lines;

    // Currency and advert events leave no line, so the log holds design events alone.
    void SpendVirtualCurrency(const game::analytics::DataEventCurrency&, EventsServiceType) override {}
    void EarnVirtualCurrency(const game::analytics::DataEventCurrency&, EventsServiceType) override {}
    void DesignEvent(const game::analytics::DataEventDesign& data, EventsServiceType flags) override {
        lines.push_back(data.Label() + Flags(flags));
    }
    void DesignEventWithParams(const game::analytics::DataEventDesignWithParams& data,
                               EventsServiceType flags) override {
        std::string line = data.Label();
        for (const auto& p : data.EventParameters()) {
            // Reads each parameter as a whole number, which suits the order level; text would need
            // a branch of its own.
            line += fmt::format(" {}={}", p.Name(), p.ValueLong());
        }
        lines.push_back(line + Flags(flags));
    }
    void AdRevenuePaidEvent(const game::analytics::IDataEventAdImpression&, EventsServiceType) override {}

private:
    // Marks an event sent with other flags than Everything by " !", so that comparing the lines
    // checks the routing as well.
    static std::string Flags(EventsServiceType flags) { return flags == EventsServiceType::Everything ? "" : " !"; }
};

struct WineryAnalyticsFixture : ::testing::Test {
    void SetUp() override {
        bar.wallet.Add("resources/party", 4, "test", "test");
        bar.model->CreateNewPartyOrders();
    }

    /// Picks the offer of the highest level, so that the level sent cannot be a default.
    int PickHighest() {
        // Needs at least one order. The comparison is strict, so the first of equal levels wins:
        // levels 1, 3, 3 select index 1. The position is set on the model's own orders, so the
        // party started next is the one chosen here.
        auto& orders = bar.model->PartyOrders();
        int best = 0;
        for (int i = 0; i < static_cast<int>(orders.Orders.size()); ++i) {
            if (orders.Orders[static_cast<std::size_t>(i)].Level >
                orders.Orders[static_cast<std::size_t>(best)].Level) {
                best = i;
            }
        }
        orders.SetPosition(best);
        return orders.CurrentOrder().Level;
    }

    // Runs one frame for each whole second and drops a fraction: 601 gives 601 frames, 2.9 would
    // give two.
    void Seconds(double seconds) { bar.launch.Frames(static_cast<int>(seconds), 1.0); }

    Content content;
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    // The launch is built from the three members above, and the analytics from the launch's model
    // and the log. Members are built in the order of declaration, so these must stay in this
    // order.
    WineryLaunch bar{content, wall, preferences};
    DesignLog log;
    WineryAnalytics analytics{*bar.model, log};
};

TEST_F(WineryAnalyticsFixture, APartyIsReportedAtAcceptEachStageAndTheEndWithItsLevel) {
    analytics.Run();
    const int level = PickHighest();
    ASSERT_GT(level, 0);
    bar.model->RunParty();
    // Each round begins a stage, which logs one resume line, and then lets it run out. After the
    // third the party is complete, which makes five lines with the accept and the end.
    for (int stage = 0; stage < 3; ++stage) {
        bar.model->GetPartyProgress().NextStage();
        Seconds(601);
    }
    ASSERT_EQ(bar.model->GetPartyProgress().GetStatus(), PartyStatus::Completed);
    const std::string lvl = fmt::format(" order_lvl={}", level);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"winery_order_accept" + lvl, "winery_order_resume" + lvl,
                                                   "winery_order_resume" + lvl, "winery_order_resume" + lvl,
                                                   "winery_order_complete" + lvl}));

    // A new cycle brings a new progress: its party is heard once, the old one no more.
    log.lines.clear();
    bar.model->CreateNewPartyOrders();
    const int next = PickHighest();
    bar.model->RunParty();
    // A listener left on the old progress or added twice to the new one would show up here as an
    // extra line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{fmt::format("winery_order_accept order_lvl={}", next)}));
}

TEST_F(WineryAnalyticsFixture, TheBuildingLevelIsReportedWhenRunAndAtEachChange) {
    bar.model->Builder().SetLevel(2);
    EXPECT_TRUE(log.lines.empty()) << "nothing before the analytics start step";
    analytics.Run();
    // The level set before the run is not lost: running reports the level the building has at that
    // moment.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"winery_stage_2_begin"}));
    // Four changes add two lines, so some levels pass without an event.
    for (int level : {3, 4, 0, 1}) {
        bar.model->Builder().SetLevel(level);
    }
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"winery_stage_2_begin", "winery_build_finish", "winery_stage_1_begin"}));
}

}  // namespace
