/*
 * Plays launches of the player's wallet over in-memory preferences and checks what is granted,
 * held and announced. Each WalletLaunch builds its own store, model and service, so two launches
 * given the same preferences stand for a restart, while fresh preferences stand for a new player.
 * The launch records gain and spend events as text, which lets a test compare both the amounts and
 * the order in which they were raised.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "game/wallet/ResourcesService.h"
#include "support/StoreWithCreator.h"

namespace {

using game::wallet::PlayerResourcesModel;
using game::wallet::ResourcesService;

std::unique_ptr<engine::TypeRegistry> GameTypes() {
    auto types = std::make_unique<engine::TypeRegistry>();
    core::RegisterTypes(*types);
    game::RegisterTypes(*types);
    return types;
}

/// One launch of the wallet over the game's own configuration.
struct WalletLaunch {
    explicit WalletLaunch(engine::MemoryPreferences& preferences)
        : records(preferences),
          provider(assets),
          resources(provider),
          firstPlay(preferences),
          model(records.creator, resources, provider, records.store) {
        // Both subscriptions come before the service is made: its construction hands out the
        // starting amounts, and a later listener would miss those events.
        model.ResourceReceived().Subscribe(listener, [this](const game::analytics::IDataEventCurrency& e) {
            // std::to_string writes a double with six decimals, hence "100.000000" in the expected
            // texts.
            gains.push_back(e.ResourceId() + " " + std::to_string(e.CountResources()) + " " + e.Type() + "/" +
                            e.PlaceId());
        });
        model.ResourceSpent().Subscribe(listener, [this](const game::analytics::IDataEventCurrency& e) {
            spends.push_back(e.ResourceId() + " " + std::to_string(e.CountResources()));
        });
        service.emplace(model, firstPlay, resources);
    }

    double Held(const std::string& id) { return model.GetSlotData(id).Value(); }

    // Members are built in the order declared here, not in that of the initializer list: assets
    // dereferences types, and the model needs records, provider and resources, so those must stay
    // above it.
    std::unique_ptr<engine::TypeRegistry> types = GameTypes();
    engine::Assets assets{VENDANGE_TEST_ASSETS, *types};
    testing_support::StoreWithCreator records;
    core::startup::AssetProvider provider;
    game::wallet::ResourceConfigsContainer resources;
    core::storage::FirstPlayChecker firstPlay;
    PlayerResourcesModel model;
    engine::Owner listener;
    std::vector<std::string> gains;
    std::vector<std::string> spends;
    std::optional<ResourcesService> service;
};

TEST(Wallet, TheFirstPlayGrantsTheStartingAmountsOnce) {
    engine::MemoryPreferences preferences;
    {
        WalletLaunch first(preferences);
        EXPECT_EQ(first.Held("resources/soft"), 100);
        EXPECT_EQ(first.Held("resources/hard"), 0);
        // One event per wallet slot, whatever the amount.
        EXPECT_EQ(first.gains.size(), first.model.GetAllResourceConfigsInSlots().size());  // zero grants too
        EXPECT_EQ(first.gains.front(), "resources/soft 100.000000 core/initial-resources");
        first.model.Substract("resources/soft", 30, "buy", "production-press");
    }
    // The stored 100 - 30 = 70 must come back, with no second grant on top of it.
    WalletLaunch second(preferences);
    EXPECT_TRUE(second.gains.empty());
    EXPECT_EQ(second.Held("resources/soft"), 70);
}

TEST(Wallet, AWalletNeverStoredIsGrantedEvenAfterTheFirstPlayFlagWasCleared) {
    engine::MemoryPreferences preferences;
    // Only the flag is written and no wallet record exists, so the launch has to grant as it would
    // for a new player.
    preferences.SetInt(core::storage::FirstPlayChecker::Key, core::storage::FirstPlayChecker::False);
    WalletLaunch launch(preferences);
    EXPECT_EQ(launch.Held("resources/soft"), 100);
    EXPECT_FALSE(launch.gains.empty());
}

TEST(Wallet, AStoredWalletIsNotGrantedAgainWhenTheFirstPlayFlagIsLostOrDamaged) {
    for (const char* flag : {"", "garbage"}) {
        engine::MemoryPreferences preferences;
        {
            WalletLaunch first(preferences);
            first.model.Substract("resources/soft", 30, "buy", "production-press");
        }
        // The first pass takes the key away and the second overwrites it with text that is no
        // valid flag; in both the stored wallet alone must hold back a second grant.
        if (*flag) {
            preferences.SetString(core::storage::FirstPlayChecker::Key, flag);
        } else {
            preferences.DeleteKey(core::storage::FirstPlayChecker::Key);
        }
        WalletLaunch again(preferences);
        EXPECT_TRUE(again.gains.empty()) << flag;
        EXPECT_EQ(again.Held("resources/soft"), 70) << flag;
    }
}

TEST(Wallet, RefusedChangesTellNobody) {
    engine::MemoryPreferences preferences;
    WalletLaunch launch(preferences);
    // Drops the starting grants, so that whatever is found later came from the calls below.
    launch.gains.clear();
    // 150 against the 100 held is refused with false, whereas a resource without a slot throws.
    EXPECT_FALSE(launch.model.Substract("resources/soft", 150, "buy", "x"));
    EXPECT_EQ(launch.Held("resources/soft"), 100);
    EXPECT_TRUE(launch.spends.empty());
    EXPECT_THROW(launch.model.Add("resources/nothing", 1, "x", "y"), std::out_of_range);
    EXPECT_THROW(launch.model.Add("resources/cheese", 1, "x", "y"), std::out_of_range);  // no wallet slot
    EXPECT_TRUE(launch.gains.empty());
}

TEST(Wallet, RefreshBringsAResourceUpToExactlyTheAmount) {
    engine::MemoryPreferences preferences;
    WalletLaunch launch(preferences);
    launch.model.Add("resources/prestice_coin", 12, "x", "y");
    // Forgets the starting grants and the event of the Add above; spends is still empty, as
    // nothing has been taken yet.
    launch.gains.clear();
    // The change is made in two steps, each with its event: the 12 held are spent, then the full
    // 30 are received.
    launch.service->Refresh("resources/prestice_coin", 30);
    EXPECT_EQ(launch.Held("resources/prestice_coin"), 30);
    EXPECT_EQ(launch.spends, std::vector<std::string>{"resources/prestice_coin 12.000000"});
    EXPECT_EQ(launch.gains, std::vector<std::string>{"resources/prestice_coin 30.000000 unknown/unknown"});
    // Already above the amount asked for: 30 stays 30 and no further gain is raised.
    launch.service->Refresh("resources/prestice_coin", 20);
    EXPECT_EQ(launch.Held("resources/prestice_coin"), 30);
    EXPECT_EQ(launch.gains.size(), 1U);
}

TEST(Wallet, ARewardNamingOneResourceTwiceIsSummedAndRaisesNothing) {
    engine::MemoryPreferences preferences;
    WalletLaunch launch(preferences);
    launch.gains.clear();
    core::resources::ResourceConfig& soft = launch.resources.Resource("resources/soft");
    core::resources::ResourceConfig& hard = launch.resources.Resource("resources/hard");
    // The two soft entries both count, 100 + 10 + 2.5 = 112.5. Unlike Add, this path raises no
    // ResourceReceived event.
    launch.model.TakeReward({{&soft, 10}, {&hard, 5}, {&soft, 2.5}});
    EXPECT_EQ(launch.Held("resources/soft"), 112.5);
    EXPECT_EQ(launch.Held("resources/hard"), 5);
    EXPECT_TRUE(launch.gains.empty());
}

}  // namespace
