/*
 * Runs a whole game without real network or stored preferences, loads the order test scene into it
 * and checks the state that the scene leaves behind. The game first runs on its own for a while,
 * so the load has to replace a game already under way. The checks then go through the project
 * container and the loaded scenes.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "devtools/RegisterTypes.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/managers/ManagerTypes.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/IWarehouseService.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The order test scene loaded into a running game of its own: it starts that game afresh with the first cellar
/// built, nine aged barrels in the final warehouse and every walker fast, and shows the version in a corner.
TEST(OrdersTestScene, StartsAFreshGameReadyForOrders) {
    // The seams hold plain pointers to these three objects, so they are declared before `game` and
    // outlive it.
    testing_support::ManualClock clock;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;
    engine::PlatformSeams seams{.wallClock = &clock, .preferences = &preferences, .http = &http};
    app::Game game(app::GameOptions{.assets = VENDANGE_TEST_ASSETS, .saveDir = testing_support::FreshTestSaveDir()},
                   seams);
    // Two seconds of play at 60 frames a second.
    for (int frame = 0; frame < 120; ++frame) {
        game.Step(1.0 / 60);
    }
    // Written once the game is running, so only the loading of the test scene can account for its
    // absence later.
    preferences.SetString("left-from-before", "x");
    // Must come before the load, so that the scene can create the developer tools' components by
    // name.
    devtools::RegisterTypes(game.GetEngine().Services().types);
    auto load = game.GetEngine().Services().scenes.LoadAsync("Scenes/OrdersTest");
    // The load moves on as the game steps. The limit of 30 frames turns a load that never finishes
    // into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 30 && !load->done && !load->failed; ++frame) {
        game.Step(1.0 / 60);
    }
    ASSERT_TRUE(load->done);
    ASSERT_FALSE(load->failed);
    game.Step(1.0 / 60);

    EXPECT_FALSE(preferences.HasKey("left-from-before")) << "the test starts from a fresh game";
    engine::Container& project = game.ProjectContainer();
    std::shared_ptr<game::production::ProductionModel> cellar;
    for (const auto& [key, model] : project.Resolve<game::production::ProductionModelsContainer>().Items()) {
        // Takes the first cellar the container lists; later ones are passed over.
        if (!cellar && model->SectionType() == game::managers::SectionType::Cellar) {
            cellar = model;
        }
    }
    ASSERT_NE(cellar, nullptr);
    EXPECT_EQ(cellar->GetLevel(), 1);
    EXPECT_TRUE(cellar->IsUnlocked());
    auto* final = project.Resolve<game::warehouses::ContainerWarehouseServices>().FinalWarehouse.Value();
    ASSERT_NE(final, nullptr);
    const auto& barrels = project.Resolve<game::wallet::ResourceConfigsContainer>().Resource("resources/barrel_aged");
    EXPECT_GE(final->GetResourceInMainWarehouse(barrels), 9);
    int agents = 0;
    // Goes through every loaded scene, not only the test scene, since walkers may stand in any of
    // them.
    for (engine::Scene* scene : game.GetEngine().Services().scenes.Loaded()) {
        for (engine::SceneObject* object : scene->AllObjects()) {
            for (engine::NavAgent* agent : object->GetComponents<engine::NavAgent>()) {
                EXPECT_EQ(agent->Speed(), 10);
                ++agents;
            }
        }
    }
    // Without this the speed check would also pass if no agent had been found.
    EXPECT_GT(agents, 0);
    const engine::ui::Text* version = nullptr;
    // Looks only in the scene just loaded, so a label of the same name elsewhere cannot satisfy
    // the check.
    for (engine::SceneObject* object : load->scene->AllObjects()) {
        if (object->Name() == "Version") {
            version = object->GetComponent<engine::ui::Text>();
        }
    }
    ASSERT_NE(version, nullptr) << "the scene labels itself with the version";
    EXPECT_EQ(version->Content(), VENDANGE_VERSION);
}

}  // namespace
