/*
 * Gives tests a press config loaded from test data, a record store over in-memory preferences and
 * the game's parameters. The constructor registers the types before it loads the config, and
 * installs the parameters before it starts the container they are resolved from. MakeModel builds
 * models over these shared parts, and Store writes records into the same store, so a model sees
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "game/RegisterTypes.h"
#include "game/parameters/GlobalParametersInstaller.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionModel.h"
#include "support/Launch.h"

namespace game_testing {

// A test may change the field after a model is made, and the next revenue figure follows it.
struct FixedPrestige : game::production::IPrestigeMultiplier {
    double multiplier = 1;
    double GetMultiplier() const override { return multiplier; }
};

// At level 0 the manager leaves revenue alone, whatever its incomeMultiplier; a test has to raise
// the level for it to count.
struct FixedManager : game::production::IIncomeManager {
    int level = 0;
    float incomeMultiplier = 1;
    int Level() const override { return level; }
    float IncomeMultiplier() const override { return incomeMultiplier; }
};

/// The sample press over a real record store and the game's parameters.
struct ProductionFixture : ::testing::Test {
    ProductionFixture() {
        core::RegisterTypes(types);
        game::RegisterTypes(types);
        game::parameters::GlobalParametersInstaller installer;
        launch.container.Install(installer);
        launch.container.Start();
        press = assets.Load<game::production::ProductionConfig>("Configs/ProductionConfigs/Press");
    }

    game::parameters::GlobalParameters& Parameters() {
        return launch.container.Resolve<game::parameters::GlobalParameters>();
    }
    // The caller owns the model, but it is built on the fixture's store, prestige and parameters
    // and must not outlive them. A null manager means that none is assigned.
    std::unique_ptr<game::production::ProductionModel> MakeModel(
        const game::production::ProductionConfig& config, const game::production::IIncomeManager* manager = nullptr) {
        return std::make_unique<game::production::ProductionModel>(nullptr, nullptr, config, launch.store, manager,
                                                                   prestige, Parameters());
    }
    void Store(const std::string& key, game::production::ProductionData data) {
        launch.store.SetData<game::production::ProductionData>(
            key, std::make_shared<game::production::ProductionData>(data));
    }

    // Order matters: launch is built from wall and preferences, and assets from types.
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    testing_support::Launch launch{wall, preferences};
    engine::TypeRegistry types;
    engine::Assets assets{std::string(VENDANGE_TEST_DATA) + "/production", types};
    FixedPrestige prestige;
    const game::production::ProductionConfig* press = nullptr;
};

}  // namespace game_testing
