/*
 * Follows an accepted party through its three timed stages, across waiting, running, skipping and
 * restarts of the game. SetUp accepts a party, NextStage plays the part of the Continue button,
 * and Seconds lets launch time pass in frames. Relaunch replaces the whole launch but keeps the
 * preferences and the wall clock, so the new one has only stored data to go on. Status and stage
 * announcements collect in a log that starts afresh with each Listen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/winery/WineryFixture.h"

namespace {

using game::winery::PartyProgress;
using game::winery::PartyProgressData;
using game::winery::PartyStatus;
using game::winery::WineryModel;
using winery_test::Content;
using winery_test::WineryLaunch;

/// A party accepted on a first launch, with every announcement of its progress written down.
struct PartyStagesFixture : ::testing::Test {
    // Listening begins after the party is accepted, so the announcements of the acceptance itself
    // stay out of the log.
    void SetUp() override {
        bar = std::make_unique<WineryLaunch>(content, wall, preferences);
        bar->model->RunParty();
        Listen();
    }

    // A fresh owner replaces the previous one, and the subscriptions are tied to it. The suffix "
    // running" is added when the timer already runs at the moment of the status change, which
    // makes the order of the two visible in the log.
    void Listen() {
        log.clear();
        listener = std::make_unique<engine::Owner>();
        Party().OnChangeStatus.Subscribe(*listener, [this](PartyStatus s) {
            log.push_back("status " + std::to_string(static_cast<int>(s)) + (Running() ? " running" : ""));
        });
        Party().OnChangeIndexStage.Subscribe(*listener, [this](int i) { log.push_back("stage " + std::to_string(i)); });
    }

    // The listener goes before the launch whose events it follows, and the old launch is gone
    // before the clock moves, so no model sees the closed time pass. Events raised while the new
    // launch is constructed are not logged, since Listen comes last. A negative argument sets the
    // clock back.
    void Relaunch(double closedSeconds) {
        listener.reset();
        bar.reset();
        wall.Advance(closedSeconds);
        bar = std::make_unique<WineryLaunch>(content, wall, preferences);
        Listen();
    }

    // Looked up again on each call because a relaunch replaces the model, which would leave a kept
    // reference dangling.
    PartyProgress& Party() { return bar->model->GetPartyProgress(); }
    const PartyProgressData& Record() { return Party().Data(); }
    // The start time is tested first, so a stage that has not started counts as not running
    // whatever the event holds.
    bool Running() { return !Record().CurrentStageData().StartTime->IsNull() && Party().InProcessEvent().Get(); }
    double Left() { return Party().UpdateTimer().Get().LeftTime; }
    // Runs whole frames of one second each; a fraction of a second is dropped by the cast.
    void Seconds(double seconds) { bar->launch.Frames(static_cast<int>(seconds), 1.0); }

    Content content;
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    std::unique_ptr<WineryLaunch> bar;
    std::unique_ptr<engine::Owner> listener;
    std::vector<std::string> log;
};

TEST_F(PartyStagesFixture, ThreeStagesOfTenMinutesEachWaitForContinueInBetween) {
    EXPECT_EQ(Record().Status, PartyStatus::WaitContinue);
    EXPECT_TRUE(Record().Stages[0].StartTime->IsNull()) << "no timer before the first Continue";

    Party().NextStage();
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    EXPECT_FALSE(Record().Stages[0].StartTime->IsNull());
    EXPECT_EQ(log, (std::vector<std::string>{"status 3", "stage 0"})) << "InProgress is heard before the timer starts";

    // A stage lasts 600 seconds, so 599 leave it running and two more carry it past the end.
    Seconds(599);
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    Seconds(2);
    EXPECT_EQ(Record().Status, PartyStatus::WaitContinue);
    EXPECT_TRUE(Record().Stages[0].IsCompleted);
    EXPECT_EQ(Record().IndexStage, 1);
    EXPECT_NEAR(Party().GetProgress(), 1.0 / 3, 1e-6);

    // This wait is longer than a stage, so a timer started too early would show up here.
    Seconds(900);
    EXPECT_TRUE(Record().Stages[1].StartTime->IsNull()) << "the next stage waits for Continue";
    Party().NextStage();
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    EXPECT_FALSE(Record().Stages[1].StartTime->IsNull());
    Seconds(601);
    Party().NextStage();
    Seconds(601);

    EXPECT_EQ(Record().Status, PartyStatus::Completed);
    // The index stays on the last stage after completion instead of moving to 3, so completion has
    // to be read from the status.
    EXPECT_EQ(Record().IndexStage, 2);
    EXPECT_EQ(Record().CompletedStages(), 3);
    EXPECT_FLOAT_EQ(Party().GetProgress(), 1);
    Relaunch(10);
    EXPECT_EQ(Record().Status, PartyStatus::Completed);
    EXPECT_FLOAT_EQ(Party().GetProgress(), 1);
}

TEST_F(PartyStagesFixture, AStageKeepsRunningWhileTheGameIsClosed) {
    Party().NextStage();
    Seconds(601);
    Party().NextStage();
    Seconds(100);
    // Stage 1 had run for 100 s, and 100 + 700 is 200 s more than it needs. The surplus is not
    // passed on: stage 2 has no start time until Continue.
    Relaunch(700);
    EXPECT_EQ(Record().Status, PartyStatus::WaitContinue) << "stage 1 ended while closed";
    EXPECT_TRUE(Record().Stages[1].IsCompleted);
    EXPECT_EQ(Record().IndexStage, 2);
    EXPECT_TRUE(Record().Stages[2].StartTime->IsNull());

    Party().NextStage();
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    Seconds(300);
    // 300 s played and 100 s closed leave 600 - 400 = 200 s on the timer.
    Relaunch(100);
    EXPECT_EQ(Record().Status, PartyStatus::InProgress) << "still 200 s to go";
    Seconds(1);
    EXPECT_NEAR(Left(), 199, 2);
}

TEST_F(PartyStagesFixture, AFirstStageWaitingAtRelaunchStartsOnce) {
    Relaunch(5);
    Party().NextStage();
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    // A single pair of entries shows that the relaunch did not leave the stage to be started or
    // announced twice.
    EXPECT_EQ(log, (std::vector<std::string>{"status 3", "stage 0"}));
    Seconds(601);
    EXPECT_EQ(Record().Status, PartyStatus::WaitContinue);
    EXPECT_EQ(Record().IndexStage, 1);
}

TEST_F(PartyStagesFixture, AClockSetBackRunsTheStageForNoMoreThanItsOwnTenMinutes) {
    Party().NextStage();
    Seconds(601);
    Party().NextStage();
    Seconds(100);
    // Measured from a start that lies ahead, the time left would come to about three years, so the
    // stage is expected to start over with its full length.
    Relaunch(-3 * 365.25 * 86400);  // three years back: the stored start lies ahead of the clock
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    EXPECT_NEAR(Left(), 600, 1) << "counted again from the relaunch";
    EXPECT_GE(Party().GetProgress(), 1.0f / 3) << "the finished stage still counts and the running one not below 0";
    Seconds(10);
    EXPECT_LE(Left(), 600);
    // One finished stage of 600 s plus 10 s of the second, out of 3 * 600 = 1800 s, is about
    // 0.339.
    EXPECT_NEAR(Party().GetProgress(), (600 + 10) / 1800.0, 2e-3);

    Relaunch(5);  // the restarted start was stored: the stage goes on where it was
    Seconds(1);
    // 10 s before the relaunch, 5 s closed and 1 s after it add up to 16 s used.
    EXPECT_NEAR(Left(), 600 - 16, 2);
    Seconds(600 - 16 + 1);
    EXPECT_EQ(Record().Status, PartyStatus::WaitContinue);
    EXPECT_EQ(Record().IndexStage, 2);
}

TEST_F(PartyStagesFixture, AWaitingStageReadsItsFullLengthBeforeAndAfterARelaunch) {
    struct Case {
        const char* wait;
        int finishedStages;
    };
    for (const Case& c :
         {Case{"the first stage, just accepted", 0}, Case{"the second stage", 1}, Case{"the third stage", 2}}) {
        SCOPED_TRACE(c.wait);
        // Each case begins with a new launch and a newly accepted party, so the stages finished in
        // the case before do not carry over.
        Relaunch(0);
        bar->model->CreateNewPartyOrders();
        bar->model->RunParty();
        for (int i = 0; i < c.finishedStages; ++i) {
            Party().NextStage();
            Seconds(601);
        }
        ASSERT_EQ(Record().Status, PartyStatus::WaitContinue);
        ASSERT_EQ(Record().IndexStage, c.finishedStages);
        EXPECT_EQ(Left(), 600);
        // The closed minute must not count against a stage that is still waiting, so the reading
        // stays at exactly 600.
        Relaunch(60);
        EXPECT_EQ(Left(), 600);
    }
}

TEST_F(PartyStagesFixture, AnAdvertTakesFiveMinutesOffAndGemsEndTheStage) {
    Party().NextStage();
    Seconds(200);  // 400 s left
    // Taking 300 s off the 400 s left gives 100, and the next second brings it to 99.
    Party().SkipTimeInStage(300);
    Seconds(1);
    EXPECT_EQ(Record().Status, PartyStatus::InProgress);
    EXPECT_NEAR(Left(), 99, 1.5);
    // The skip works by moving the stage's start time. The new value is copied and searched for in
    // the stored progress, because a skip that lived only in memory would be lost at a relaunch.
    const std::string moved = Record().Stages[0].StartTime->Value;
    EXPECT_NE(preferences.GetString(WineryModel::WineryProgressKey).find(moved), std::string::npos)
        << "the moved start is stored";

    Seconds(60);  // about 40 s left
    Party().SkipTimeInStage(300);
    EXPECT_EQ(Record().Status, PartyStatus::WaitContinue) << "a skip past the end ends the stage";
    EXPECT_EQ(Record().IndexStage, 1);

    Party().NextStage();
    Party().SkipStage();
    EXPECT_EQ(Record().IndexStage, 2);
    Party().NextStage();
    // Clearing after the last NextStage leaves only what the skip announces. No stage entry
    // follows, since the index does not change on completion.
    log.clear();
    Party().SkipStage();
    EXPECT_EQ(Record().Status, PartyStatus::Completed);
    EXPECT_EQ(log, (std::vector<std::string>{"status 4"})) << "the completion is announced once";
}

}  // namespace
