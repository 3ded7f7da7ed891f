/*
 * Checks how the trading rate service looks up prices, first on the game's own rate table and then
 * on a small table read from JSON. A rate is found by manager rarity or by resource config, and a
 * lookup without a match gives null.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "game/RegisterTypes.h"
#include "game/trading/TradingRateService.h"

namespace {

using game::managers::Rarity;
using game::trading::TradingRateConfig;
using game::trading::TradingRateService;

struct TradingRates : ::testing::Test {
    TradingRates() {
        core::RegisterTypes(types);
        game::RegisterTypes(types);
    }
    // Declared before assets, which is built from it; the constructor body then fills it before a
    // test loads anything.
    engine::TypeRegistry types;
    engine::Assets assets{VENDANGE_TEST_ASSETS, types};
};

TEST_F(TradingRates, TheGamesTableIsPaidInGems) {
    const auto* config = assets.Load<TradingRateConfig>(game::trading::TradingRateServiceInstaller::ConfigPath);
    ASSERT_NE(config, nullptr);
    TradingRateService service(*config);
    for (Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic}) {
        const auto* rate = service.TradingRateManager(rarity);
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->ReceivedResource()->GetKey(), "resources/hard");
        EXPECT_GT(rate->Well(), 0);
    }
    auto* coins = assets.Load<core::resources::ResourceConfig>("Configs/ResourcesConfigs/ManagerCoin");
    const auto* rate = service.TradingRateResource(*coins);
    ASSERT_NE(rate, nullptr);
    // The rate is per missing coin, so 9 gems for three coins means Well() is 3.
    EXPECT_EQ(3 * rate->Well(), 9);  // three missing coins cost 9 gems
}

TEST_F(TradingRates, TheFirstEntryWinsAndResourcesMatchByIdentity) {
    TradingRateConfig config;
    // Rarity 1 reads as Rare. Both lists hold a duplicate on purpose: the lookups below must give
    // 4 and 1 from the first entries, not 9 and 2 from the later ones.
    engine::json::Read(R"({"_tradingRateManagers":[{"_managerRarity":1,"_tradingRate":{"_well":4}},
                            {"_managerRarity":1,"_tradingRate":{"_well":9}}],
                          "_tradingRateResources":[
                            {"_inputResource":"Configs/ResourcesConfigs/Soft","_tradingRate":{"_well":1}},
                            {"_inputResource":"Configs/ResourcesConfigs/Soft","_tradingRate":{"_well":2}}]})",
                       config, {.assets = &assets});
    TradingRateService service(config);
    EXPECT_EQ(service.TradingRateManager(Rarity::Rare)->Well(), 4);
    EXPECT_EQ(service.TradingRateManager(Rarity::Epic), nullptr);
    EXPECT_EQ(
        service.TradingRateResource(*assets.Load<core::resources::ResourceConfig>("Configs/ResourcesConfigs/Soft"))
            ->Well(),
        1);
    // A separate config object, not the loaded asset the table points to, so it finds no rate.
    core::resources::ResourceConfig sameId{"resources/soft", "Coins"};
    EXPECT_EQ(service.TradingRateResource(sameId), nullptr);
}

}  // namespace
