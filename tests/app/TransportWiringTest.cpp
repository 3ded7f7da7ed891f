/*
 * Checks the transport systems of the running estate: which agents are switched on at each level,
 * whether agents can walk to the transport points, and whether bought levels outlive a restart. A
 * system's level is held by its model in the project container, while its agents are objects in
 * the estate scene, so tests set the level on the first and read the switches on the second. Saves
 * are written before the launch or carried over by closing and launching again on the same
 * preferences. Models and scene objects belong to one launch and are looked up again after the
 * next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/managers/ManagerView.h"
#include "game/transport/TransportSystemModel.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/TransportAgentInstaller.h"
#include "support/ManualClock.h"

namespace {

using game::transport::DestinationTrigger;
using game::transport::TransportAgentInstaller;
using game::transport::TransportSystemModel;
using game::transport::TransportSystemModelsContainer;

/// The real game, launched and relaunched on one save, with the transport systems of its estate.
struct TransportGame : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // Hides the base Launch, so that a plain Launch() in a test also runs the game past its
    // loading; the estate and the models are not looked up before that.
    void Launch() {
        RunningGame::Launch();
        Run(4.0);
    }

    engine::Scene& Estate() { return *game->GetEngine().Services().scenes.Find("Scenes/Estate"); }
    // Finds a model by its key, passing over container entries of other types. It throws when no
    // key matches, so the returned reference is always a real system.
    TransportSystemModel& System(const std::string& key) {
        for (auto* model : game->ProjectContainer().Resolve<TransportSystemModelsContainer>().Models()) {
            auto* system = dynamic_cast<TransportSystemModel*>(model);
            if (system && system->Key() == key) {
                return *system;
            }
        }
        throw std::runtime_error("no transport system " + key);
    }
    /// Whether each agent below a system object is switched on, in scene order.
    std::vector<bool> Active(const std::string& system) {
        std::vector<bool> active;
        // Switched-off agents are asked for too; without them a list such as {true, false, false}
        // would shrink to {true}.
        for (auto* agent : Estate().Find(system)->GetComponentsInChildren<TransportAgentInstaller>(true)) {
            active.push_back(agent->Object().ActiveSelf());
        }
        return active;
    }
    /// The transport points of the world; the points where managers idle are not among them.
    std::vector<DestinationTrigger*> Triggers() {
        std::vector<DestinationTrigger*> triggers;
        for (auto* root : Estate().Roots()) {
            for (auto* trigger : root->GetComponentsInChildren<DestinationTrigger>(true)) {
                if (!IsManagerPoint(*trigger)) {
                    triggers.push_back(trigger);
                }
            }
        }
        return triggers;
    }
    // A point belongs to the managers when the search up its hierarchy meets a ManagerIdlePoints
    // component.
    static bool IsManagerPoint(const DestinationTrigger& trigger) {
        return trigger.Object().GetComponentInParent<game::managers::ManagerIdlePoints>() != nullptr;
    }
};

TEST_F(TransportGame, TheFiveSystemsStartWithTheirAgentsBuiltAndTheTrucksParked) {
    Launch();
    // Maps the key of each model to the name of its object in the scene.
    const std::map<std::string, std::string> systems{{"Truck_01", "Trucks"},
                                                     {"Loader_01", "Press Loaders"},
                                                     {"Loader_02", "Cellar Loaders"},
                                                     {"Loader_03", "Bottling Loaders"},
                                                     {"Loader_04", "Final Loaders"}};
    EXPECT_EQ(game->ProjectContainer().Resolve<TransportSystemModelsContainer>().Models().size(), systems.size());
    for (const auto& [key, object] : systems) {
        SCOPED_TRACE(key);
        // Trucks start at level 0 and loaders at 1, which is why all three trucks are off below
        // while the press loader is on.
        EXPECT_EQ(System(key).Level(), key == "Truck_01" ? 0 : 1);
        for (auto* agent : Estate().Find(object)->GetComponentsInChildren<TransportAgentInstaller>(true)) {
            // Holds for parked trucks as well: an agent's service is built even while its object
            // is switched off.
            EXPECT_NE(agent->TransportAgentService(), nullptr) << agent->Object().Path();
        }
    }
    EXPECT_EQ(Active("Trucks"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Active("Press Loaders"), std::vector<bool>{true});
}

TEST_F(TransportGame, EveryTransportPointIsOnTheIgnoreRayLayerAndReachedFromEveryIdlePoint) {
    // Every building stands, so that every warehouse's points are in the world.
    for (const char* kind : {"press", "cellar", "bottling", "packing"}) {
        // Writes twelve saves, "press_production_1" to "packing_production_3". They have to be in
        // place before Launch, which is when the buildings read them.
        for (int i = 1; i <= 3; ++i) {
            preferences.SetString(
                std::string(kind) + "_production_" + std::to_string(i),
                R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
        }
    }
    Launch();
    engine::Navigation& navigation = game->GetEngine().Services().navigation;
    std::vector<DestinationTrigger*> idles;
    for (const char* system : {"Trucks", "Press Loaders", "Cellar Loaders", "Bottling Loaders", "Final Loaders"}) {
        for (auto* trigger : Estate().Find(system)->GetComponentsInChildren<DestinationTrigger>(true)) {
            if (!IsManagerPoint(*trigger)) {
                idles.push_back(trigger);
            }
        }
    }
    // An assertion, since with an empty list the inner loop below would check nothing and still
    // pass.
    ASSERT_EQ(idles.size(), 7U);
    const std::vector<DestinationTrigger*> triggers = Triggers();
    // 7 + 4 + 22 + 2 = 35 points at the least.
    EXPECT_GE(triggers.size(), idles.size() + 4 + 2 * 11 + 2);  // plots, buildings, final warehouse
    for (DestinationTrigger* trigger : triggers) {
        SCOPED_TRACE(trigger->Object().Path());
        EXPECT_EQ(trigger->Object().Layer(), engine::Physics::IgnoreRaycastLayer);
        const glm::vec3 at = trigger->GetTransform().Position();
        for (DestinationTrigger* idle : idles) {
            // The idle points are among `triggers` too, so the search from a point to itself must
            // also give a path that is not empty.
            const auto path = navigation.FindPath(idle->GetTransform().Position(), at);
            ASSERT_TRUE(path && !path->empty()) << "from " << idle->Object().Path();
            // The last point of the path has to lie within one unit of the target, which rules out
            // a path that stops short of it.
            EXPECT_LT(glm::distance(path->back(), at), 1.0F) << "from " << idle->Object().Path();
        }
    }
}

TEST_F(TransportGame, EachTruckLevelBoughtAddsATruckAndSurvivesARestart) {
    Launch();
    // The level is the number of trucks at work: 1 switches on the first, 2 the first two, in the
    // same call.
    System("Truck_01").SetLevel(1);
    EXPECT_EQ(Active("Trucks"), (std::vector<bool>{true, false, false}));
    System("Truck_01").SetLevel(2);
    EXPECT_EQ(Active("Trucks"), (std::vector<bool>{true, true, false}));
    Run(1.0);
    Close();
    Launch();
    // The model is fetched again, since the one from before Close went with the closed game.
    EXPECT_EQ(System("Truck_01").Level(), 2);
    EXPECT_EQ(Active("Trucks"), (std::vector<bool>{true, true, false}));
}

}  // namespace

TEST_F(TransportGame, TheProbesLevelUpStopsAtTheLastLevel) {
    Launch();
    TransportSystemModel& trucks = System("Truck_01");
    // Starts one above the current level because the probe returns the level reached, not the one
    // left: from 0 the first call gives 1.
    for (int level = trucks.Level() + 1; level <= trucks.MaxLevel(); ++level) {
        EXPECT_EQ(game->Probe()->TransportLevelUp("Truck_01"), level);
    }
    // A call at the top returns the top level again and leaves the model unchanged.
    EXPECT_EQ(game->Probe()->TransportLevelUp("Truck_01"), trucks.MaxLevel());
    EXPECT_EQ(trucks.Level(), trucks.MaxLevel());
    // An unknown key gives an empty result, which callers can tell apart from level 0.
    EXPECT_EQ(game->Probe()->TransportLevelUp("no_such_system"), std::nullopt);
}
