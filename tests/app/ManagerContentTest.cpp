/*
 * Loads the shipped manager, animation and trading assets and checks the values the game relies
 * on, without starting the game. The fixture registers the types, loads every manager config and
 * indexes it by the key of its card resource, and the first test walks that index. The others load
 * a single asset each and check the walking figure's animator and the trading rates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneTemplate.h"
#include "game/RegisterTypes.h"
#include "game/managers/ManagerConfig.h"
#include "game/production/ProductionConfig.h"
#include "game/trading/TradingRateConfig.h"
#include "screens/RegisterTypes.h"

namespace {

using namespace game::managers;

// Only the varying part of each key: press01 stands for resources/press01_manager_cards. The
// expected number of managers comes from this list's length, so adding a manager means adding its
// name here.
constexpr const char* CardNames[] = {"press01",    "press02",     "cellar01",    "cellar02",    "cellar03",
                                     "bottling01", "bottling02",  "bottling03",  "packing01",   "packing02",
                                     "packing03",  "transport01", "unloading01", "warehouse01", "sales01",
                                     "sales02",    "sales03",     "sales04",     "sales05"};

class ManagerContent : public ::testing::Test {
protected:
    // All four registrations come before the load, since the configs are built from registered
    // types.
    ManagerContent() {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
        game::RegisterTypes(types);
        screens::RegisterTypes(types);
        for (auto* manager : assets.LoadAll<ManagerConfig>("Configs/Managers")) {
            // Two managers with the same card would share one entry, the later replacing the
            // earlier. Nineteen configs with one shared card would leave 18 entries and fail the
            // size check.
            byCard[manager->CardResourceConfig()->GetKey()] = manager;
        }
    }

    // Must stay declared above the assets, which are constructed from it. Members are initialised
    // in the order they are declared.
    engine::TypeRegistry types;
    engine::Assets assets{VENDANGE_TEST_ASSETS, types};
    std::map<std::string, const ManagerConfig*> byCard;
};

// Each of the nineteen card resources levels exactly one manager; production managers are common (the free chests
// deal them for unlocked productions), the others rare or, for sales, epic; every unlock costs at least one card and
// Luigi's at most two; unhired, transport managers change nothing and sales managers leave their parameters at
// their defaults.
TEST_F(ManagerContent, NineteenManagersWithTheirRaritiesPricesAndUnhiredValues) {
    ASSERT_EQ(byCard.size(), std::size(CardNames));
    for (const char* name : CardNames) {
        const std::string card = std::string("resources/") + name + "_manager_cards";
        SCOPED_TRACE(card);
        // Checked before the lookup below, because indexing a map with a missing key would insert
        // a null pointer and then dereference it.
        ASSERT_TRUE(byCard.contains(card));
        const ManagerConfig& manager = *byCard[card];
        // Level 0 holds the price of the unlock itself, while coins are checked from level 1, the
        // first upgrade after hiring.
        EXPECT_GE(manager.CardsAmountForUpgrade().GetValue(0), 1);
        EXPECT_GE(manager.WineCoinAmountForUpgrade().GetValue(1), 1);
        const Rarity rarity = manager.Metadata().Rarity;
        // The config's class decides the rarity expected. Transport managers have no branch of
        // their own here and fall into the last one, so they must be Rare like the rest.
        if (dynamic_cast<const ProductionManagerConfig*>(&manager)) {
            EXPECT_EQ(rarity, Rarity::Common);
        } else if (const auto* sales = dynamic_cast<const SalesManagerConfig*>(&manager)) {
            EXPECT_EQ(rarity, Rarity::Epic);
            // The neutral value depends on the kind of bonus: waiting time and booster start at 0,
            // the other three kinds at 1.
            const bool seconds = sales->BonusType() == SalesManagerBonusType::OrderWaitingTimeBonus ||
                                 sales->BonusType() == SalesManagerBonusType::SalesBoosterBonus;
            EXPECT_DOUBLE_EQ(sales->Bonus().Value.GetValue(0), seconds ? 0 : 1);
        } else {
            EXPECT_EQ(rarity, Rarity::Rare);
        }
        if (const auto* transport = dynamic_cast<const TransportManagerConfig*>(&manager)) {
            // A multiplier of 1 and a bonus of 0 leave speed and capacity as they are until the
            // manager is hired.
            EXPECT_DOUBLE_EQ(transport->SpeedMultiplier().Value.GetValue(0), 1);
            EXPECT_DOUBLE_EQ(transport->CapacityBonus().Value.GetValue(0), 0);
        }
    }
    const ManagerConfig& luigi = *byCard["resources/press01_manager_cards"];
    EXPECT_EQ(luigi.Metadata().Name, "Luigi");
    EXPECT_LE(luigi.CardsAmountForUpgrade().GetValue(0), 2);

    // A set drops repeats, so five sales managers yield all of 0 to 4 only when no two share a
    // bonus kind.
    std::set<int> bonusTypes;
    for (const auto& [card, manager] : byCard) {
        if (const auto* sales = dynamic_cast<const SalesManagerConfig*>(manager)) {
            bonusTypes.insert(static_cast<int>(sales->BonusType()));
        }
    }
    EXPECT_EQ(bonusTypes, (std::set<int>{0, 1, 2, 3, 4})) << "the five sales managers have the five bonus kinds";
}

// The walking figure's animator follows its speed and has actions to play where it stops.
TEST_F(ManagerContent, TheFigureAnimatesItsSpeedAndHasActions) {
    const auto* animator = assets.Load<engine::AnimatorController>("Animations/Managers/Manager");
    ASSERT_NE(animator, nullptr);
    bool speed = false;
    int triggers = 0;
    for (const auto& parameter : animator->parameters) {
        // Name and type must match on the same parameter, so a Speed of another type does not
        // count.
        speed = speed || (parameter.name == "Speed" && parameter.type == engine::ParameterType::Float);
        triggers += parameter.type == engine::ParameterType::Trigger ? 1 : 0;
    }
    EXPECT_TRUE(speed);
    EXPECT_GE(triggers, 1);
}

// Gems are whole: a shortfall bought with them never leaves part of one in the wallet.
bool WholeGems(const game::trading::TradingRate& rate) {
    // The order of the tests matters: a rate without a received resource passes before its key is
    // read. Rates paid in anything but gems may be fractional. For gems, 5 passes, while 2.5 fails
    // because its floor is 2.
    return !rate.ReceivedResource() || rate.ReceivedResource()->GetKey() != "resources/hard" ||
           std::floor(rate.Well()) == rate.Well();
}

TEST_F(ManagerContent, EveryRarityAndTheManagerCoinHaveATradingRate) {
    const auto* rates = assets.Load<game::trading::TradingRateConfig>("Configs/TradingRateConfig");
    ASSERT_NE(rates, nullptr);
    std::set<Rarity> priced;
    for (const auto& entry : rates->TradingRateManagers()) {
        // An entry with no resource or a rate of zero is left out of the set, so the comparison
        // below fails as if that rarity had no entry.
        if (entry.Rate().ReceivedResource() && entry.Rate().Well() > 0) {
            priced.insert(entry.ManagerRarity());
        }
    }
    EXPECT_EQ(priced, (std::set<Rarity>{Rarity::Common, Rarity::Rare, Rarity::Epic}));
    bool coin = false;
    for (const auto& entry : rates->TradingRateResources()) {
        // Entries may lack an input resource, so the pointer is tested before its key is compared.
        coin = coin || (entry.InputResource() && entry.InputResource()->GetKey() == "resources/manager_coin");
        EXPECT_TRUE(WholeGems(entry.Rate()));
    }
    EXPECT_TRUE(coin);
    for (const auto& entry : rates->TradingRateManagers()) {
        EXPECT_TRUE(WholeGems(entry.Rate()));
    }
}

}  // namespace
