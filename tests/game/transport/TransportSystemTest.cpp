/*
 * Checks a transport system's model: how its level, and a manager if there is one, set the
 * carriers' speed, capacity and number of active trucks. Launch builds one run of the system in a
 * container below the store's container, so the level is read from and saved to the records. To
 * act out a restart, a test drops the launch, calls store.Restart() and launches again under the
 * same name.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/scene/Scene.h"
#include "game/RegisterTypes.h"
#include "game/managers/ManagerModel.h"
#include "game/transport/TransportSystemController.h"
#include "game/transport/TransportSystemInstaller.h"
#include "support/SceneFixture.h"
#include "support/StoreFixture.h"

namespace {

using namespace game::transport;

/// Carriers as the system sees them: the last speed and capacity it gave.
struct FakeAgents : ITransportAgents {
    // Minus one marks a value that was never given; 0 would not do, as level 0 gives a capacity of
    // 0.
    float speed = -1;
    int capacity = -1;
    int updates = 0;
    engine::Event<> added;
    void SetSpeedAndCapacity(float s, int c) override { speed = s, capacity = c, ++updates; }
    engine::Event<>& OnAgentAdded() override { return added; }
};

class SystemFixture : public testing_support::SceneFixture {
protected:
    SystemFixture() : SceneFixture(std::filesystem::path(VENDANGE_TEST_DATA) / "transport") {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
        game::RegisterTypes(types);
        for (int i = 0; i < 3; ++i) {
            objects.push_back(&Project().CreateObject("Truck " + std::to_string(i)));
        }
    }

    const TransportSystemConfig& Config(const std::string& name) {
        return *assets.Load<TransportSystemConfig>("Systems/" + name);
    }

    /// One launch of a system's context, over the records so far.
    struct Launched {
        std::unique_ptr<TransportSystemModelFactory> factory;
        std::unique_ptr<ITransportSystemModel> model;  // goes first, as in its context
    };
    // Builds the container, creator, agent factory and model factory in that order, each from the
    // ones before, and lets the factory make the model. The caller owns the launch, and the model
    // leaves the models list when the launch is dropped.
    std::unique_ptr<Launched> Launch(const std::string& name, game::managers::IManagerModel* manager = nullptr) {
        scope = std::make_unique<engine::Container>(store.container.get());
        if (manager) {
            scope->Bind<game::managers::IManagerModel>().FromInstance(*manager);
        } else {
            // Having no manager is bound openly as null, so the model is built by the same path
            // with and without one.
            scope->Bind<game::managers::IManagerModel>().FromNull();
        }
        creator = std::make_unique<core::startup::CreatorInDiContainer>(*scope);
        scope->Start();
        factory = std::make_unique<TransportAgentFactory>(objects);
        auto made = std::make_unique<Launched>();
        made->factory = std::make_unique<TransportSystemModelFactory>(*creator, Config(name), models, *factory, agents);
        made->model = made->factory->Create();
        return made;
    }
    // Needs a live launch, as the list is empty once its model is gone.
    ITransportSystemModel& Model() { return *models.Models().back(); }
    std::vector<bool> Active() {
        std::vector<bool> active;
        for (auto* object : objects) {
            active.push_back(object->ActiveSelf());
        }
        return active;
    }

    // StoreFixture is a gtest test and so abstract; the empty TestBody lets it serve as a plain
    // member. It is declared before scope, whose parent is the store's container, so scope is
    // destroyed first.
    struct Store : testing_support::StoreFixture {
        void TestBody() override {}
    } store;
    std::vector<engine::SceneObject*> objects;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<core::startup::CreatorInDiContainer> creator;
    std::unique_ptr<TransportAgentFactory> factory;
    TransportSystemModelsContainer models;
    FakeAgents agents;
};

TEST_F(SystemFixture, TrucksAtLevelZeroStayAsPlacedAndEachLevelAddsOneThatSurvivesARestart) {
    // Off by hand, to show that a launch at level 0 leaves the trucks as it finds them.
    for (auto* object : objects) {
        object->SetActive(false);
    }
    auto system = Launch("Trucks");
    EXPECT_EQ(Model().Level(), 0);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(agents.capacity, 0) << "level 0 carries nothing";
    EXPECT_TRUE(store.preferences.HasKey("Trucks")) << "the start level is saved";

    Model().SetLevel(1);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(agents.capacity, 1);
    Model().SetLevel(2);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(models.Models().size(), 1U);

    system.reset();
    EXPECT_TRUE(models.Models().empty());
    // Off again, so that the two trucks active after the restart can only have been switched on by
    // the new launch.
    for (auto* object : objects) {
        object->SetActive(false);
    }
    store.Restart();
    system = Launch("Trucks");
    EXPECT_EQ(Model().Level(), 2);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false}));
    // Going down works as well: the second truck is switched off again.
    Model().SetLevel(1);  // the prestige reset
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
}

TEST_F(SystemFixture, LoadersFollowTheirLevelOnlyAtStart) {
    auto system = Launch("Loaders");
    EXPECT_EQ(Model().Level(), 1);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    Model().SetLevel(3);
    // Level 3 raises the capacity at once, but the number of active loaders waits for the next
    // launch, where the stored level switches on all three.
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(agents.capacity, 3);
    system.reset();
    store.Restart();
    system = Launch("Loaders");
    EXPECT_EQ(Model().Level(), 3) << "a stored level above the start level stays";
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));
}

TEST_F(SystemFixture, ManagerValuesApplyAndAPaidUpgradeCountsAtOnce) {
    auto& managerConfig = *assets.Load<game::managers::TransportManagerConfig>("Systems/Manager");
    game::managers::TransportManagerModel manager(managerConfig);
    auto system = Launch("Loaders", &manager);
    Model().SetLevel(4);
    // The system is at level 4 here, yet speed and capacity are the ones the manager gives at its
    // own level 0.
    EXPECT_FLOAT_EQ(agents.speed, 2.0F) << "an unhired manager's level-0 values";
    EXPECT_EQ(agents.capacity, 3);

    // Only the manager's level changes. The model must pass the new speed and capacity to the
    // agents by itself, as its own level stays at 4.
    manager.SetLevel(1);
    EXPECT_EQ(Model().Level(), 4);
    EXPECT_FLOAT_EQ(Model().Speed(), 3.0F);
    EXPECT_EQ(Model().Capacity(), 5);
    EXPECT_FLOAT_EQ(agents.speed, 3.0F) << "the agents hear of it without a level change";
    EXPECT_EQ(agents.capacity, 5);
    // The trackable value belongs to the concrete model and not to the interface, hence the cast.
    auto& model = dynamic_cast<TransportSystemModel&>(Model());
    EXPECT_EQ(model.CapacityTrackable.Value(), 5);
}

TEST_F(SystemFixture, AtTheLastLevelTheLoadIsItsMostWithTheManagersBonusToo) {
    auto& managerConfig = *assets.Load<game::managers::TransportManagerConfig>("Systems/Manager");
    game::managers::TransportManagerModel manager(managerConfig);
    auto system = Launch("Trucks", &manager);
    auto& model = dynamic_cast<TransportSystemModel&>(Model());
    model.SetLevel(model.MaxLevel());
    EXPECT_EQ(model.Capacity(), model.MaxCapacity());

    manager.SetLevel(2);
    // Without a bonus above zero the next check would repeat the one before the upgrade and prove
    // nothing about the manager.
    ASSERT_GT(model.GetManagerCapacityBonus(), 0);
    EXPECT_EQ(model.Capacity(), model.MaxCapacity()) << "the most follows the manager as the load does";
    model.SetLevel(1);
    EXPECT_LT(model.Capacity(), model.MaxCapacity());
}

TEST_F(SystemFixture, AgentsJoiningLaterGetTheCurrentValues) {
    auto system = Launch("Loaders");
    Model().SetLevel(2);
    // Wiped so that the values checked below must come from the added event and not from the
    // earlier SetLevel.
    agents.speed = -1;
    agents.capacity = -1;
    agents.added.Raise();
    EXPECT_EQ(agents.capacity, 2);
    EXPECT_FLOAT_EQ(agents.speed, 1.0F);
}

TEST_F(SystemFixture, AgentFactorySwitchesByPosition) {
    // The argument is the last position to switch on, not a count: 1 switches on trucks 0 and 1.
    // With three trucks, 4 is past the end and leaves them as they are, and -1 switches them all
    // off.
    TransportAgentFactory made(objects);
    made.Create(1);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false}));
    made.Create(4);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false})) << "beyond the carriers: nothing";
    made.Create(-1);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
}

TEST_F(SystemFixture, AnInstallerWithoutRoutesNamesWhereItIs) {
    engine::Scene main(Later(), "Scenes/Main");
    auto& line = main.CreateObject("Line1");
    auto& loaders = main.CreateObject("Loaders", &line.GetTransform());
    auto& installer = loaders.AddComponent<TransportSystemInstaller>();
    engine::Container context;
    try {
        installer.InstallBindings(context);
        FAIL() << "installed without routes";
    } catch (const engine::InjectionError& error) {
        // The place is the last part of the scene's path followed by the object names from the
        // root down to the installer's own object.
        EXPECT_STREQ(error.what(), "Transport node is null in Main/Line1/Loaders");
    }
}

}  // namespace
