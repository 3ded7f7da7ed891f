#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AnalyticsProbe.h"
#include "app/Game.h"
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
#include "support/ManualClock.h"

namespace testing_support {

using game::wallet::ResourceIDs;

/// The real game on one save, with the services a prestige purchase reaches.
struct PrestigeGame : ::testing::Test {
    PrestigeGame() { std::filesystem::remove_all(saveDir); }
    ~PrestigeGame() override {
        if (game) {
            Close();
        }
    }

    void Launch() {
        engine::PlatformSeams seams;
        seams.wallClock = &clock;
        seams.preferences = &preferences;
        seams.http = &http;
        app::GameOptions options{VENDANGE_TEST_ASSETS, saveDir, {}, 1};
        game = std::make_unique<app::Game>(std::move(options), seams);
        events = std::make_unique<app::AnalyticsProbe>(game->ProjectContainer());
        Run(4.0);
    }
    void Close() {
        const int errors = game->GetEngine().Services().diagnostics.ErrorCount();
        events.reset();
        game.reset();
        EXPECT_EQ(errors, 0);
    }
    void Relaunch() {
        Close();
        Launch();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.Advance(1.0 / 60);
            game->Step(1.0 / 60);
        }
    }

    template <class T>
    T& Get() {
        return game->ProjectContainer().Resolve<T>();
    }
    game::wallet::PlayerResourcesModel& Wallet() { return Get<game::wallet::PlayerResourcesModel>(); }
    double Held(const char* id) { return Wallet().GetSlotData(id).Value(); }
    void Grant(const char* id, double amount) { ASSERT_TRUE(Wallet().Add(id, amount, "unknown", "unknown")); }
    game::production::ProductionModel& Production(const std::string& key) {
        return **Get<game::production::ProductionModelsContainer>().Items().Find(key);
    }
    int TransportLevel(const std::string& key) {
        for (auto* model : Get<game::transport::TransportSystemModelsContainer>().Models()) {
            auto* system = dynamic_cast<game::transport::TransportSystemModel*>(model);
            if (system && system->Key() == key) {
                return system->Level();
            }
        }
        throw std::runtime_error("no transport system " + key);
    }
    /// Buys a building and both of its first upgrades, paying for them.
    void Build(const std::string& key) {
        auto& upgrades = Get<game::production::buildings::UpgradeProductionModelService>();
        ASSERT_TRUE(upgrades.BuyProduction(Production(key))) << key;
        ASSERT_TRUE(upgrades.UpgradeProductionRevenue(Production(key))) << key;
        ASSERT_TRUE(upgrades.UpgradeProductionSpeed(Production(key))) << key;
    }
    int Level() { return Get<game::prestige::PrestigeModel>().GetLevel(); }
    /// What one analytics service has been handed so far, a line a call.
    std::vector<std::string> AnalyticsLines(const char* file) {
        std::vector<std::string> lines;
        std::ifstream in(saveDir / "analytics" / file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    engine::Scene& Interface() { return *game->GetEngine().Services().scenes.Find("Scenes/Interface"); }
    screens::windows::CommonUIService& Windows() {
        return Interface().GetContainer()->Resolve<screens::windows::CommonUIService>();
    }
    double NextMoneyCost() { return Get<game::prestige::PrestigeModel>().GetUpgradeMoneyCost(Level() + 1); }

    testing_support::ManualClock clock;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;
    std::filesystem::path saveDir =
        std::filesystem::path(::testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::unique_ptr<app::Game> game;
    std::unique_ptr<app::AnalyticsProbe> events;
};

}  // namespace testing_support
