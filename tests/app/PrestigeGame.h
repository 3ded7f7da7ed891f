/*
 * Gives the prestige tests the whole game on one save, with shortcuts to its wallet, buildings,
 * transport and analytics files. Launch starts the game and lets it settle; Relaunch closes it
 * first and so brings back what was saved. An analytics probe is made for each launched game and
 * dropped when that game closes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AnalyticsProbe.h"
#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/prestige/PrestigeModel.h"
#include "game/prestige/PrestigeService.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "game/transport/TransportSystemModel.h"
#include "game/vineyard/FieldGrassland.h"
#include "game/vineyard/FieldsWorkersService.h"
#include "game/vineyard/WorkerModels.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceIDs.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "screens/windows/CommonUIService.h"

namespace testing_support {

using game::wallet::ResourceIDs;

/// The real game on one save, with the services a prestige purchase reaches and the analytics it sends.
struct PrestigeGame : ::testing::Test, RunningGame {
    using RunningGame::Run;

    // Closing here and not in the base destructor keeps OnClosing in reach: once this class is
    // destroyed, a virtual call would no longer come to its override.
    ~PrestigeGame() override {
        if (game) {
            Close();
        }
    }

    // Does not close a running game; a test that has one calls Close first or uses Relaunch.
    void Launch() {
        RunningGame::Launch();
        Run(4.0);
    }
    void Relaunch() {
        Close();
        Launch();
    }

    // A failed ASSERT leaves only this helper. The test is marked as failed but goes on with its
    // next line; the same holds for Build.
    void Grant(const char* id, double amount) { ASSERT_TRUE(Wallet().Add(id, amount, "unknown", "unknown")); }
    // The key must exist, since the result of Find is dereferenced unchecked.
    game::production::ProductionModel& Production(const std::string& key) {
        return **Get<game::production::ProductionModelsContainer>().Items().Find(key);
    }
    int TransportLevel(const std::string& key) {
        for (auto* model : Get<game::transport::TransportSystemModelsContainer>().Models()) {
            // The container can hold other kinds of model; the cast passes over those that are not
            // a TransportSystemModel.
            auto* system = dynamic_cast<game::transport::TransportSystemModel*>(model);
            if (system && system->Key() == key) {
                return system->Level();
            }
        }
        throw std::runtime_error("no transport system " + key);
    }
    /// Buys a building and both of its first upgrades, paying for them.
    void Build(const std::string& key) {
        // The wallet must already hold the price of all three steps. The first one refused ends
        // the helper, and the trace names the building.
        auto& upgrades = Get<game::production::buildings::UpgradeProductionModelService>();
        ASSERT_TRUE(upgrades.BuyProduction(Production(key))) << key;
        ASSERT_TRUE(upgrades.UpgradeProductionRevenue(Production(key))) << key;
        ASSERT_TRUE(upgrades.UpgradeProductionSpeed(Production(key))) << key;
    }
    int Level() { return Get<game::prestige::PrestigeModel>().GetLevel(); }
    /// What one analytics service has been handed so far, a line a call.
    std::vector<std::string> AnalyticsLines(const char* file) {
        std::vector<std::string> lines;
        // Read from disk on each call; a file that does not exist gives an empty list.
        std::ifstream in(saveDir / "analytics" / file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The price of the level after the present one: at level 0 it asks for level 1.
    double NextMoneyCost() { return Get<game::prestige::PrestigeModel>().GetUpgradeMoneyCost(Level() + 1); }

    std::unique_ptr<app::AnalyticsProbe> events;

protected:
    void OnLaunched() override { events = std::make_unique<app::AnalyticsProbe>(game->ProjectContainer()); }
    void OnClosing() override { events.reset(); }
};

}  // namespace testing_support
