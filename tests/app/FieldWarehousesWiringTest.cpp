/*
 * Boots the whole game on in-memory preferences, fake HTTP and a manual clock, then checks that
 * the vineyard's plots are wired to truck transport. The scene side comes first: for plots 0 to 3
 * the test goes from the warehouse object to its installer and on to the pickup trigger, and
 * measures that trigger against navigation paths. The service side follows: the project container
 * must list one field warehouse, and its output must be the trigger that plot 0's installer holds.
 * That last part relies on the loop having already asserted that the objects exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "app/Game.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/vineyard/FieldPlots.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

using game::vineyard::FieldWarehouseInstaller;

/// The real estate after its start: every plot's warehouse, opened or not, names a pickup where trucks load, on the
/// road, facing back toward the presses, out of the way of taps; and the open plot's service hands it to transport.
TEST(FieldWarehousesWiring, EachPlotHasATruckPickupOnTheRoadAndTheOpenOneServesIt) {
    testing_support::ManualClock clock;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;
    engine::PlatformSeams seams{.wallClock = &clock, .preferences = &preferences, .http = &http};
    app::Game game(app::GameOptions{.assets = VENDANGE_TEST_ASSETS, .saveDir = testing_support::FreshTestSaveDir()},
                   seams);
    // 300 steps of 1/60 make five simulated seconds for the start to finish; the loop leaves the
    // manual clock alone.
    for (int frame = 0; frame < 300; ++frame) {
        game.Step(1.0 / 60);
    }
    engine::SceneObject* vineyard = nullptr;
    for (engine::Scene* scene : game.GetEngine().Services().scenes.Loaded()) {
        // The first scene that holds the object wins; later scenes are not searched once it is
        // found.
        if (!vineyard) {
            vineyard = scene->Find("Vineyard");
        }
    }
    ASSERT_NE(vineyard, nullptr);
    engine::Navigation& navigation = game.GetEngine().Services().navigation;
    const glm::vec3 road{1.6F, 0.0F, 9.0F};  // where the central road leaves the crossing toward the plots
    for (int plot = 0; plot < 4; ++plot) {
        const std::string name = "Plot " + std::to_string(plot);
        engine::SceneObject* warehouse = vineyard->GetTransform().Find(name + "/Warehouse")
                                             ? &vineyard->GetTransform().Find(name + "/Warehouse")->Object()
                                             : nullptr;
        ASSERT_NE(warehouse, nullptr) << name;
        auto* installer = warehouse->GetComponent<FieldWarehouseInstaller>();
        ASSERT_NE(installer, nullptr) << name;
        EXPECT_EQ(installer->TriggerInput(), nullptr) << name;
        game::transport::DestinationTrigger* pickup = installer->TriggerOutput();
        ASSERT_NE(pickup, nullptr) << name;
        auto* collider = pickup->Object().GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_TRUE(collider->IsTrigger()) << name;
        EXPECT_EQ(collider->Layer(), engine::Physics::IgnoreRaycastLayer) << name;
        // For a unit vector, a z below -0.99 means within about 8 degrees of straight down the
        // negative z axis.
        EXPECT_LT(pickup->GetTransform().Forward().z, -0.99F) << name;

        const glm::vec3 bay = pickup->GetTransform().Position();
        // The tolerance equals the expected value, so any x from 0 to 2 counts as on the road.
        EXPECT_NEAR(bay.x, 1.0F, 1.0F) << name << " stands on the central road";
        const auto path = navigation.FindPath(road, bay);
        ASSERT_TRUE(path && !path->empty()) << name;
        // A path being found is not enough: its last point must also lie within 0.3 of the bay.
        // The assertion above has to stop on an empty path before back() is read.
        EXPECT_LT(glm::distance(path->back(), bay), 0.3F) << name;
        const glm::vec3 drop = installer->DropPoint();
        EXPECT_LT(glm::distance(drop, bay), 3.5F) << name << " hands packs in beside the bay";
        EXPECT_TRUE(navigation.FindPath(drop, bay).has_value()) << name;
    }

    const auto fields =
        game.ProjectContainer().Resolve<game::warehouses::ContainerWarehouseServices>().GetFieldWarehouses();
    // This must be fatal, because front() on an empty list below would be undefined.
    ASSERT_EQ(fields.size(), 1U) << "a new game opens the first plot only";
    auto* first = vineyard->GetTransform().Find("Plot 0/Warehouse")->Object().GetComponent<FieldWarehouseInstaller>();
    // Compares pointers, so a second trigger at the same place would not pass.
    EXPECT_EQ(fields.front()->TriggerOutput(), first->TriggerOutput());
    EXPECT_EQ(fields.front()->TriggerInput(), nullptr);
    EXPECT_EQ(game.GetEngine().Services().diagnostics.ErrorCount(), 0);
}

}  // namespace
