/*
 * Checks the party model of a winery through whole launches: a launch object builds the game over
 * preferences that outlive it, so a second launch reads what the first one stored. Tests drive the
 * model by selecting an offer, running the party and moving its stages, then look at the model,
 * the wallet or the stored text. Status moves from SelectNew through the stages to Completed, and
 * creating new orders starts that path again with a fresh progress record. Events matter as much
 * as values here, so several tests subscribe first and act afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/winery/WineryFixture.h"

namespace {

using game::winery::PartyProgressData;
using game::winery::PartyStatus;
using game::winery::WineryModel;
using game::winery::WineryPartyOrders;
using winery_test::Content;
using winery_test::WineryLaunch;

struct WineryModelFixture : ::testing::Test {
    // Launches share the fixture's content, clock and preferences, so calling this twice in one
    // test acts as closing and reopening the game. Let the first launch go before making the
    // second, otherwise two models work over the same preferences.
    std::unique_ptr<WineryLaunch> Launch() { return std::make_unique<WineryLaunch>(content, wall, preferences); }

    // Reads the record from the launch's store rather than from the model, so a test can check
    // what was stored apart from what the model reports.
    std::shared_ptr<PartyProgressData> Progress(WineryLaunch& l) {
        return l.launch.store.GetData<PartyProgressData>(WineryModel::WineryProgressKey);
    }

    Content content;
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
};

TEST_F(WineryModelFixture, AFirstLaunchStoresAFreshPartyAndThreeLevelZeroOffers) {
    auto bar = Launch();
    ASSERT_TRUE(preferences.HasKey(WineryModel::WineryProgressKey));
    ASSERT_TRUE(preferences.HasKey(WineryModel::WineryDataKey));
    const auto progress = Progress(*bar);
    EXPECT_EQ(progress->Stages.size(), 3U);
    EXPECT_EQ(progress->IndexStage, 0);
    EXPECT_EQ(progress->Status, PartyStatus::SelectNew);
    const WineryPartyOrders& orders = bar->model->PartyOrders();
    ASSERT_EQ(orders.Orders.size(), 3U);
    EXPECT_EQ(orders.SelectedOrderIndex, 0);
    // Sets drop duplicates, so a size of 3 after three inserts proves that no two offers share an
    // icon or a phrase.
    std::set<int> icons;
    std::set<int> phrases;
    for (const auto& offer : orders.Orders) {
        EXPECT_EQ(offer.Level, 0);
        EXPECT_EQ(offer.Name, "Garden party 1");
        EXPECT_GE(offer.NeedResourcesCount(), 3);
        icons.insert(offer.CharacterInfo.IndexIcon);
        phrases.insert(offer.CharacterInfo.IndexPhrase);
    }
    EXPECT_EQ(icons.size(), 3U) << "three different customers";
    EXPECT_EQ(phrases.size(), 3U) << "three different lines";
    EXPECT_FALSE(bar->model->IsRunCreatNewOrder());
    EXPECT_FALSE(preferences.HasKey(game::winery::WineryBuilder::Key)) << "the building level is only read";
    EXPECT_TRUE(bar->model->Builder().OpensPartyWindow());
}

TEST_F(WineryModelFixture, ARelaunchShowsExactlyTheStoredOffersAndSelection) {
    // Declared outside the inner scope because the text must outlive the first launch, which is
    // destroyed at the closing brace.
    std::string stored;
    {
        auto bar = Launch();
        bar->model->PartyOrders().SetPosition(2);
        // Taken after SetPosition, so the text already holds selection 2. Comparing it whole after
        // the relaunch covers names, needs, rewards and customers at once: a single redrawn offer
        // would change it.
        stored = preferences.GetString(WineryModel::WineryDataKey);
    }
    auto bar = Launch();
    EXPECT_EQ(bar->model->PartyOrders().SelectedOrderIndex, 2);
    EXPECT_EQ(preferences.GetString(WineryModel::WineryDataKey), stored) << "nothing is drawn again";
}

TEST_F(WineryModelFixture, DamagedIndicesAreKeptInsideTheirLists) {
    { auto bar = Launch(); }
    // Three stages are stored with an IndexStage of 7, which has to come back as 2, the last valid
    // index. Status 1 is within range and reads back as WaitContinue.
    preferences.SetString(
        WineryModel::WineryProgressKey,
        R"({"Stages":[{"IsCompleted":true,"StartTime":{"Value":""}},{},{}],"IndexStage":7,"Status":1})");
    std::string orders = preferences.GetString(WineryModel::WineryDataKey);
    // The lengths count the characters being replaced: 20 for the quoted name, one for the colon
    // and one for the digit make 22. If the text is not found, find returns npos and replace
    // throws, so a change in the stored layout stops the test instead of passing it unnoticed.
    orders.replace(orders.find("\"SelectedOrderIndex\":0"), 22, "\"SelectedOrderIndex\":9");
    // Twelve characters of name and colon plus one digit make 13, which relies on the stored icon
    // index having a single digit. Only the first match changes, hence the check on Orders[0]; 8
    // is brought down to 2.
    orders.replace(orders.find("\"IndexIcon\":"), 13, "\"IndexIcon\":8");
    preferences.SetString(WineryModel::WineryDataKey, orders);

    auto bar = Launch();
    EXPECT_EQ(bar->model->PartyOrders().SelectedOrderIndex, 2);
    EXPECT_EQ(bar->model->PartyOrders().Orders[0].CharacterInfo.IndexIcon, 2);
    EXPECT_EQ(bar->model->GetPartyProgress().GetIndexStage(), 2);
    EXPECT_EQ(bar->model->GetPartyProgress().GetStatus(), PartyStatus::WaitContinue);
}

TEST_F(WineryModelFixture, TakeRewardPaysTheSelectedOfferOnly) {
    auto bar = Launch();
    bar->model->PartyOrders().SetPosition(1);
    const auto& offer = bar->model->PartyOrders().Orders[1];
    // Nothing was paid in before, so the exact comparisons below also show that both balances
    // started at zero and that the other two offers added nothing.
    bar->model->TakeReward();
    EXPECT_DOUBLE_EQ(bar->wallet.GetSlotData(WineryModel::SoftId).Value(), offer.RewardSoft);
    EXPECT_DOUBLE_EQ(bar->wallet.GetSlotData(WineryModel::PrestigeCoinId).Value(), offer.RewardHard);
}

TEST_F(WineryModelFixture, ANewCycleReplacesOffersAndProgress) {
    auto bar = Launch();
    int refreshed = 0;
    engine::Owner listener;
    bar->model->ProgressRefreshed.Subscribe(listener, [&] { ++refreshed; });
    bar->model->RunParty();
    // The reference is taken before the new cycle so that the listener hangs on the progress that
    // is about to be replaced. Code that holds on to a progress object has to fetch it again when
    // ProgressRefreshed is raised.
    auto& old = bar->model->GetPartyProgress();
    int oldAnnouncements = 0;
    // Subscribed after the first RunParty, so that run's own status change is not counted. The
    // count can then grow only if the replaced progress still announces something.
    old.OnChangeStatus.Subscribe(listener, [&](PartyStatus) { ++oldAnnouncements; });
    bar->model->PartyOrders().SetPosition(2);
    bar->model->CreateNewPartyOrders();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(bar->model->PartyOrders().SelectedOrderIndex, 0);
    EXPECT_EQ(Progress(*bar)->Status, PartyStatus::SelectNew);
    // Runs the replacement party. Its status change has to be announced by the new progress alone,
    // which leaves the old listener at zero.
    bar->model->RunParty();
    EXPECT_EQ(oldAnnouncements, 0) << "the old progress is not heard again";
}

TEST_F(WineryModelFixture, BarrelsAreAskedForOnlyWhileAPartyIsAcceptedAndUnfinished) {
    auto bar = Launch();
    int runs = 0;
    engine::Owner listener;
    bar->model->OnRunParty.Subscribe(listener, [&] {
        ++runs;
        // The event comes before the status changes, so a listener that reads the status inside
        // the handler still sees SelectNew. Code that needs the accepted state has to listen to
        // the progress instead.
        EXPECT_EQ(bar->model->GetPartyProgress().GetStatus(), PartyStatus::SelectNew) << "raised before the change";
    });
    EXPECT_FALSE(bar->model->IsRunCreatNewOrder());
    bar->model->RunParty();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(bar->model->IsRunCreatNewOrder());
    bar->model->GetPartyProgress().NextStage();
    EXPECT_TRUE(bar->model->IsRunCreatNewOrder());
    // Goes through all three stages: skip 0, next, skip 1, next, skip 2. No NextStage follows the
    // last skip, because skipping the final stage is itself what brings the status to Completed.
    for (int stage = 0; stage < 3; ++stage) {
        bar->model->GetPartyProgress().SkipStage();
        if (stage < 2) {
            bar->model->GetPartyProgress().NextStage();
        }
    }
    EXPECT_EQ(bar->model->GetPartyProgress().GetStatus(), PartyStatus::Completed);
    EXPECT_FALSE(bar->model->IsRunCreatNewOrder());
}

}  // namespace

namespace {

TEST_F(WineryModelFixture, TheBuildingLevelIsOnlyReadAndItsListenerHearsEveryStoredRecord) {
    auto bar = Launch();
    auto& builder = bar->model->Builder();
    std::vector<int> heard;
    engine::Owner listener;
    // Adding the listener calls it at once with the present record, which gives the 0 in front.
    // SetLevel then gives the second entry, while the reads in between add nothing. A null record
    // would show up as -1.
    builder.AddListener(listener, [&](const auto& data) { heard.push_back(data ? data->Level : -1); });
    EXPECT_EQ(builder.GetLevel(), 0);
    EXPECT_TRUE(builder.OpensPartyWindow());
    builder.SetLevel(game::winery::WineryBuilder::BuildWindowLevel);
    EXPECT_FALSE(builder.OpensPartyWindow());
    EXPECT_EQ(heard, (std::vector<int>{0, game::winery::WineryBuilder::BuildWindowLevel}));
}

}  // namespace
