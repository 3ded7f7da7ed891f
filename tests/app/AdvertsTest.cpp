/*
 * Runs the whole game, asks for rewarded adverts and collects the success flags that come back in
 * reports. Launch has to come first, since the other helpers resolve their services from the
 * running game, and it decides whether a driver or the test's own taps end an advert. Time passes
 * only through Run, which is why waits stand between a request and its checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/IAdvertsDriver.h"
#include "engine/platform/MemoryPreferences.h"
#include "game/ads/CommandAds.h"
#include "game/ads/NoAdsModel.h"
#include "game/ads/house/HouseMediationSdk.h"
#include "support/ManualClock.h"

namespace {

using game::ads::AdUnitPlace;

// Answers with the mode last set, so one launched game can go through several outcomes.
class Adverts : public engine::IAdvertsDriver {
public:
    engine::AdvertMode Mode() const override { return mode; }
    engine::AdvertMode mode = engine::AdvertMode::Reward;
};

/// The real game, launched and relaunched on one store, with adverts asked for as a feature asks for them.
struct AdvertsFixture : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // The game belongs to a base class and would outlive adverts, which its seams may point at;
    // closing it here ends it while the driver still exists.
    ~AdvertsFixture() override {
        if (game) {
            Close();
        }
    }

    Adverts adverts;
    std::vector<bool> reports;

    void Launch(bool driven) {
        if (game) {
            Close();
        }
        seams.adverts = driven ? &adverts : nullptr;
        RunningGame::Launch();
        Run(4);  // the advert service starts and loads
    }

    void Request() {
        auto& factory = game->ProjectContainer().Resolve<game::ads::CommandAdsFactory>();
        // The callback can run more than once for one request: a rewarded advert reports true when
        // the reward is earned and false when it closes.
        factory.ShowReward(AdUnitPlace("income_x2"))->Execute([this](bool success) { reports.push_back(success); });
    }

    game::ads::house::HouseAdvertLayout* Shown() {
        auto& sdk = game->ProjectContainer().Resolve<game::ads::mediation::IMediationSdk>();
        // The reference cast throws if another mediation is bound, so a wrong binding cannot pass
        // for "no advert shown".
        return dynamic_cast<game::ads::house::HouseMediationSdk&>(sdk).Shown();
    }

    game::ads::INoAdsModel& NoAds() { return game->ProjectContainer().Resolve<game::ads::INoAdsModel>(); }
};

TEST_F(AdvertsFixture, TheHouseAdvertWaitsForThePlayerWhoMayCloseItEarlyOrWatchItToTheReward) {
    Launch(false);
    Request();
    Run(1.5);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->CountdownText(), "Reward in 4");
    // Closed while the countdown still runs, so false is the only report.
    Shown()->CloseButton()->Invoke();
    Run(0.1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(reports, std::vector<bool>{false});

    reports.clear();
    Run(2);  // loaded again
    Request();
    Run(8);
    ASSERT_NE(Shown(), nullptr) << "a rewarded advert stays until the player closes it";
    EXPECT_EQ(Shown()->CountdownText(), "Reward earned!");
    EXPECT_EQ(reports, std::vector<bool>{true});
    Shown()->CloseButton()->Invoke();
    Run(0.1);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(AdvertsFixture, DrivenAdvertsRewardCloseFailOrNeverLoadByThemselves) {
    Launch(true);
    struct Case {
        engine::AdvertMode mode;
        std::vector<bool> reports;
    };
    for (const Case& c : {Case{engine::AdvertMode::Reward, {true, false}}, Case{engine::AdvertMode::Close, {false}},
                          Case{engine::AdvertMode::Fail, {false}}}) {
        adverts.mode = c.mode;
        reports.clear();
        Request();
        Run(9);
        EXPECT_EQ(reports, c.reports) << static_cast<int>(c.mode);
        EXPECT_EQ(Shown(), nullptr);
        Run(2);
    }
    // An advert that never gets ready brings no report at all, not even false.
    adverts.mode = engine::AdvertMode::Unready;
    reports.clear();
    Request();
    Run(9);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AdvertsFixture, AdvertFreeSkipsOneRequestThenShowsAdvertsForThirtySecondsAlsoAcrossARestart) {
    Launch(true);
    NoAds().MakeUnlimited();
    Request();
    // No Run stands between the request and this check, so the skip must report within the call
    // itself.
    EXPECT_EQ(reports, std::vector<bool>{true}) << "skipped at once";
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(NoAds().IsInCooldown());

    Run(5);
    Launch(true);  // 5 s after the skip, plus the start
    EXPECT_TRUE(NoAds().IsUnlimited());
    EXPECT_TRUE(NoAds().IsInCooldown());
    reports.clear();
    Request();
    EXPECT_TRUE(reports.empty());
    Run(1);
    EXPECT_NE(Shown(), nullptr) << "within the cooldown a real advert is shown";
    Run(8);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    // So far 5 + 4 + 1 + 8 = 18 s have been run since the skip, still inside the 30; the 20 s
    // below go past it.
    EXPECT_TRUE(NoAds().IsInCooldown()) << "a watched advert does not restart the cooldown";

    Run(20);  // past 30 s from the skip
    EXPECT_FALSE(NoAds().IsInCooldown());
    reports.clear();
    Request();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
