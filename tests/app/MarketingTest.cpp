/*
 * Checks the advert campaign that doubles income, the chest its points earn and the free chest
 * paid for with an advert, all in the real game under a manual clock. A test launches, picks how
 * adverts end through the scripted driver, plays them with Watch and reads the campaign's state
 * back from the services. Relaunch moves the clock while the game is closed, which is how absences
 * and a clock set back are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/IAdvertsDriver.h"
#include "engine/platform/MemoryPreferences.h"
#include "game/lootboxes/LootboxService.h"
#include "game/marketing/MarketingService.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/store/ContentUnlockService.h"
#include "game/store/StoreConfig.h"
#include "game/store/payments/PaymentMethods.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "support/ManualClock.h"

namespace {

using game::marketing::MarketingService;

// A driver whose outcome is the public field. Mode reads it on each call, so a test can change how
// adverts end while the game runs.
class Adverts : public engine::IAdvertsDriver {
public:
    engine::AdvertMode Mode() const override { return mode; }
    engine::AdvertMode mode = engine::AdvertMode::Reward;
};

/// The real game on one store, relaunched after absences, with adverts that end as the test says. The shipped
/// campaign adds 1800 s an advert up to 14400 s, gives a chest for five points and cools down for 14400 s.
struct MarketingTest : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // The game has to close in this body. Members are destroyed before the base class, so a game
    // left to RunningGame would outlive the driver and the owner it was given.
    ~MarketingTest() override {
        if (game) {
            Close();
        }
    }
    // The driver goes into the seams before the base launch, so that the new game starts with it.
    // The chest count begins again and the subscription is renewed on the new game's service, so
    // chests counts the present launch only.
    void Launch() {
        if (game) {
            Close();
        }
        seams.adverts = &adverts;
        RunningGame::Launch();
        chests = 0;
        Lootboxes().OnOpenWindow.Subscribe(owner, [this] { ++chests; });
        Run(4);  // the advert service starts and loads
    }
    // The clock moves between closing and launching, so the game meets the whole change at
    // start-up. A negative value sets the clock back.
    void Relaunch(double away) {
        Close();
        clock.Advance(away);
        Launch();
    }
    /// One advert at the campaign's placement, played to its end.
    void Watch() {
        Service().ShowAds();
        Run(8);
    }

    MarketingService& Service() { return Get<MarketingService>(); }
    game::lootboxes::LootboxService& Lootboxes() { return Get<game::lootboxes::LootboxService>(); }
    int Points() { return Service().Model().GetCurrentPoint(); }
    // Reads the global parameter and not the campaign, so it is also true when a bought offer does
    // the doubling.
    bool Doubled() {
        return Get<game::parameters::GlobalParameters>()
            .GetParameter<game::parameters::IncomeMultiplication>()
            .GetValue();
    }

    Adverts adverts;
    engine::Owner owner;
    int chests = 0;
};

TEST_F(MarketingTest, OnlyAWatchedAdvertExtendsTheCampaignUpToItsMostAndLightsAPoint) {
    Launch();
    EXPECT_EQ(Service().LeftTime(), 0);
    EXPECT_FALSE(Doubled());
    for (engine::AdvertMode mode : {engine::AdvertMode::Fail, engine::AdvertMode::Close, engine::AdvertMode::Unready}) {
        adverts.mode = mode;
        Watch();
        EXPECT_EQ(Service().LeftTime(), 0);
        EXPECT_EQ(Points(), 0);
        EXPECT_FALSE(Doubled());
    }
    adverts.mode = engine::AdvertMode::Reward;
    Watch();
    // The advert adds 1800 s and the 8 s that Watch runs are then used up, which leaves about
    // 1792.
    EXPECT_GT(Service().LeftTime(), 1790) << "the step counts from the reward, then runs down";
    EXPECT_LT(Service().LeftTime(), 1800);
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Doubled());
    // Nine adverts in all would give 16200 s less some 72 s run down, well past the 14400 s limit.
    // The last one fills the campaign to the limit, and its own 8 s leave about 14392.
    for (int i = 0; i < 8; ++i) {
        Watch();
    }
    EXPECT_GT(Service().LeftTime(), 14390);
    EXPECT_LT(Service().LeftTime(), 14400) << "never more than the most";
    EXPECT_EQ(Points(), 5) << "no more points than the chest needs";
}

TEST_F(MarketingTest, FullPointsGiveOneChestThenACooldownThatRunsOnWhileClosed) {
    Launch();
    EXPECT_FALSE(Service().GetLootbox()) << "no points, no chest";
    for (int i = 0; i < 5; ++i) {
        Watch();
    }
    ASSERT_TRUE(Service().CanTakeLootbox());
    EXPECT_TRUE(Service().GetLootbox());
    EXPECT_FALSE(Service().GetLootbox()) << "a second take during the cooldown is refused";
    EXPECT_EQ(chests, 1);
    Watch();
    EXPECT_EQ(Points(), 5) << "the points stay lit, and none is added, during the cooldown";

    // An hour is only part of the 14400 s cooldown. The second absence brings the total to 18000
    // s, past the cooldown and past the 10800 s that six adverts give at most.
    Relaunch(3600);
    EXPECT_TRUE(Service().CooldownPending());
    EXPECT_FALSE(Service().GetLootbox());
    EXPECT_EQ(chests, 0);
    Relaunch(14400);
    EXPECT_FALSE(Service().CooldownPending());
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(Doubled()) << "the campaign ended while the game was closed";
}

TEST_F(MarketingTest, TheCampaignsEndLeavesABoughtDoublingOn) {
    Launch();
    const game::store::OfferConfig* bought = nullptr;
    for (const auto* offer : Get<game::store::StoreConfig>().AllOffers()) {
        if (offer->Id() == "income_x2") {
            bought = offer;
        }
    }
    ASSERT_NE(bought, nullptr);
    // Unlocks the offer's content directly, with no payment. The absence below outlasts the single
    // advert's 1800 s, so only the purchase can still be doubling the income.
    Get<game::store::ContentUnlockService>().UnlockContent(*bought);
    Watch();
    Relaunch(7200);
    EXPECT_EQ(Service().LeftTime(), 0);
    EXPECT_TRUE(Doubled());
}

TEST_F(MarketingTest, AClockSetBackTakesNothingAwayAndStretchesNothingPastItsLength) {
    Launch();
    for (int i = 0; i < 5; ++i) {
        Watch();
    }
    ASSERT_TRUE(Service().GetLootbox());
    // One day back. Five adverts gave 9000 s, less about 40 s of watching and the start-up time,
    // so the remainder has to stay between 8900 and 9000.
    Relaunch(-86400);
    EXPECT_LE(Service().LeftTime(), 9000);
    EXPECT_GT(Service().LeftTime(), 8900);
    EXPECT_TRUE(Doubled());
    EXPECT_EQ(Points(), 5);
    EXPECT_TRUE(Service().CooldownPending());
    // 14400 s after the set-back time is still a day before the cooldown's first end, so it can be
    // over only if it was counted again from the new clock.
    Relaunch(14400);
    EXPECT_FALSE(Service().CooldownPending()) << "the cooldown restarted from the set-back clock, at its own length";
    EXPECT_EQ(Points(), 0);
}

TEST_F(MarketingTest, AnAdvertPaymentIsAvailableWhileAnAdvertIsReadyOrWouldBeSkipped) {
    // Set before Launch, because the advert service already tries to load during start-up.
    adverts.mode = engine::AdvertMode::Unready;
    Launch();
    const game::store::OfferConfig* chest = nullptr;
    for (const auto* offer : Get<game::store::StoreConfig>().AllOffers()) {
        if (offer->Id() == "freechest") {
            chest = offer;
        }
    }
    ASSERT_NE(chest, nullptr);
    auto& methods = Get<game::store::payments::PaymentMethods>();
    auto& counter = Get<game::parameters::GlobalParameters>().GetParameter<game::parameters::FreeLootboxesAmount>();
    // Joins the advert with the counter of free chests. The counter alone is not enough: below,
    // with 1 on it and the ticket spent, the payment is still unavailable.
    auto free = methods.Composite(*chest, {methods.Ad(*chest, game::ads::AdType::Rewarded),
                                           methods.GlobalParameter<game::parameters::FreeLootboxesAmount>(*chest)});
    std::vector<bool> heard;
    free->OnAvailabilityChange().Subscribe(owner, [&](bool available) { heard.push_back(available); });
    EXPECT_FALSE(free->IsAvailable()) << "no advert has loaded";

    auto& wallet = Get<game::wallet::PlayerResourcesModel>();
    ASSERT_TRUE(wallet.Add("resources/tickets", 1, "test", "test"));
    EXPECT_TRUE(free->IsAvailable()) << "a ticket skips the advert";
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.back());

    // The ticket stands in for the advert: the chest opens at once and both the ticket and the
    // free chest are used up.
    free->InitiatePurchase(true);
    Run(1);
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(counter.GetValue(), 0);
    EXPECT_EQ(wallet.GetSlotData("resources/tickets").Value(), 0);
    EXPECT_FALSE(free->IsAvailable());

    // Refills the counter so that the advert is the only part still lacking.
    counter.SetValue(1);
    EXPECT_FALSE(free->IsAvailable()) << "the ticket is spent and still no advert has loaded";
    adverts.mode = engine::AdvertMode::Fail;
    // Started although unavailable, then given 8 s to end: the counter keeps its 1 and the chest
    // count stays at the one opened before.
    free->InitiatePurchase(true);
    Run(8);
    EXPECT_EQ(counter.GetValue(), 1) << "an unavailable advert costs the free chest nothing";
    EXPECT_EQ(chests, 1);
}

}  // namespace
