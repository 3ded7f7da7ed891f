#include "playtest/Journal.h"

#include <sstream>

#include <gtest/gtest.h>

#include "FakeSession.h"

namespace playtest {
namespace {

using testing::FakeSession;
using testing::FakeWorld;

// The journal's lines that begin with `what` after the time, in order.
std::vector<std::string> Lines(const std::string& out, const std::string& what) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" " + what) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// A wallet of soft coins over the given prices, and the journal that reads them.
class JournalTest : public ::testing::Test {
protected:
    void SetUp() override { world.wallet = std::map<std::string, double>{{"resources/soft", 0}}; }

    double& Wallet() { return world.wallet->at("resources/soft"); }

    FakeWorld world;
    FakeSession session{world};
    std::ostringstream out;
    Journal journal{session, out};
};

// A wallet that climbs by `pace` a second past prices of 50 and 400; a purchase at 60 s spends 60, and the next
// level of what was bought comes at 80.
TEST_F(JournalTest, TellsEachNewAffordableThingAndTheLongestWaitOfTheHalfHour) {
    world.prices = {{"build cellar", 400}, {"revenue press 2", 50}};
    for (int second = 0; second <= 2000; ++second) {
        Wallet() = second < 60 ? second : second - 60;
        if (second == 60) {
            world.prices = {{"build cellar", 400}, {"revenue press 3", 80}};
        }
        journal.Look(second);
    }
    const std::vector<std::string> affordable = Lines(out.str(), "affordable");
    ASSERT_EQ(affordable.size(), 3U) << out.str();
    EXPECT_EQ(affordable[0], "journal 50.0 affordable after 50.0 s: revenue press 2 (50)");
    // Spent below the next level: 80 comes at 140, the cellar at 460.
    EXPECT_EQ(affordable[1], "journal 140.0 affordable after 90.0 s: revenue press 3 (80)");
    EXPECT_EQ(affordable[2], "journal 460.0 affordable after 320.0 s: build cellar (400)");
    // Nothing new after the cellar: the wait that began at 460 runs past the half hour and is told only once it
    // ends, so a wallet that stops for good tells no longest wait at all.
    EXPECT_TRUE(Lines(out.str(), "longest wait").empty()) << out.str();
}

TEST_F(JournalTest, AWaitThatSpansTheHalfHourCountsWhole) {
    world.prices = {{"plot 2", 100}, {"hire gatherer 2", 5000}};
    for (int second = 0; second <= 2100; ++second) {
        Wallet() = second < 500 ? 0 : second < 2000 ? 100 : 5000;
        journal.Look(second);
    }
    // The plot, affordable from 500 on, is not new again at each look; the wait from 500 ends at 2000, past the half
    // hour, and is the longest.
    ASSERT_EQ(Lines(out.str(), "affordable").size(), 1U) << out.str();
    EXPECT_EQ(Lines(out.str(), "longest wait"),
              std::vector<std::string>{"journal 2000.0 longest wait 1500.0 s (from 500.0) in the first 1800 s"});
}

}  // namespace
}  // namespace playtest
