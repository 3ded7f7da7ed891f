/*
 * Checks the party offers that a generator draws from the player's party level. The first two
 * tests raise the level through the wallet and let the launch's own generator produce whole sets
 * of offers. The last one feeds a hand-made configuration to a separate generator to pin down the
 * reward formula. Because offers are random, the tests repeat the draw and assert ranges rather
 * than single values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/winery/WineryFixture.h"

namespace {

using game::winery::PartyDataGenerator;
using game::winery::WineryOrderConfig;
using game::winery::WineryOrdersConfig;
using winery_test::Content;
using winery_test::WineryLaunch;

// The bar is built from references to the members above it, so it is declared last and destroyed
// first.
struct PartyOffersFixture : ::testing::Test {
    Content content;
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    WineryLaunch bar{content, wall, preferences};
};

TEST_F(PartyOffersFixture, OffersSitAroundThePartyLevel) {
    bar.wallet.Add("resources/party", 5, "test", "test");
    EXPECT_EQ(bar.generator.GetCurrentLevel(), 5);
    for (int draw = 0; draw < 40; ++draw) {
        auto offers = bar.generator.GeneratePartyData();
        ASSERT_EQ(offers.size(), 3U);
        std::vector<int> levels;
        for (const auto& offer : offers) {
            levels.push_back(offer.Level);
            // Levels count from 0 but are shown from 1, so an offer of level 5 has a name ending
            // in 6.
            EXPECT_EQ(offer.Name.substr(offer.Name.rfind(' ') + 1), std::to_string(offer.Level + 1));
        }
        std::sort(levels.begin(), levels.end());
        // The highest offer always matches the current level, and at least one of the others must
        // be level 3 or 4.
        EXPECT_EQ(levels[2], 5);
        EXPECT_TRUE(levels[1] == 3 || levels[1] == 4 || levels[0] == 3 || levels[0] == 4) << levels[0] << levels[1];
        EXPECT_LE(levels[0], 4);
    }
}

TEST_F(PartyOffersFixture, ALevelBeyondTheConfigurationGetsTheLastParty) {
    const auto& config = content.Load<WineryOrdersConfig>("Configs/Winery/WineryOrders");
    bar.wallet.Add("resources/party", 40, "test", "test");
    for (const auto& offer : bar.generator.GeneratePartyData()) {
        EXPECT_EQ(offer.Barrels, config.ForLevel(offer.Level).Barrels);
    }
    // Addresses are compared to show that a level out of range at either end yields the nearest
    // entry itself.
    EXPECT_EQ(&config.ForLevel(40), &config.Configs.back());
    EXPECT_EQ(&config.ForLevel(-1), &config.Configs.front());
}

TEST_F(PartyOffersFixture, TheSoftRewardIsTheBarrelsWorthTimesAFactorBetweenPointEightAndOnePointFour) {
    WineryOrderConfig config;
    config.Name = "Test";
    config.OrderTexts = {"a", "b"};
    config.Barrels = 10;
    config.RewardHard = 7;
    PartyDataGenerator generator(bar.price, bar.resources, bar.random);
    // Nothing built at prestige 0: an aged barrel is worth 50.
    const double low = 500 * PartyDataGenerator::OrderValue * static_cast<double>(0.8f);
    const double high = 500 * PartyDataGenerator::OrderValue * static_cast<double>(1.4f);
    double first = 0;
    bool varied = false;
    for (int draw = 0; draw < 50; ++draw) {
        const auto offer = generator.Generate(config, 2);
        EXPECT_GE(offer.RewardSoft, low);
        EXPECT_LE(offer.RewardSoft, high);
        EXPECT_EQ(offer.RewardHard, 7);
        EXPECT_EQ(offer.Name, "Test 3");
        // The first draw has nothing to be compared with, so only later ones can set the flag.
        varied = varied || (draw > 0 && offer.RewardSoft != first);
        first = draw == 0 ? offer.RewardSoft : first;
    }
    EXPECT_TRUE(varied) << "each offer draws its own factor";
}

}  // namespace
