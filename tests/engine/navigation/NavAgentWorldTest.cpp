/*
 * Steps a world frame by frame to check that agents reach, stop short of or are refused their
 * destinations, and that paths bend around obstacles. The fixture lays down the ground before any
 * agent exists; the agent tests then set destinations, run frames and read back where the agents
 * stand. The last test asks navigation for paths directly, with no agent and no frames.
 */
#include "engine/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::WorldFixture;

class NavAgentWorldTest : public WorldFixture {
protected:
    NavAgentWorldTest() { World().CreateObject("Yard").AddComponent<NavArea>().SetSize({40, 0, 40}); }
    NavAgent& Agent(const std::string& name, glm::vec3 position, float speed) {
        SceneObject& object = World().CreateObject(name);
        object.GetTransform().SetPosition(position);
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.SetSpeed(speed);
        return agent;
    }
    // Counts a Frame as a sixtieth of a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product just under a whole number does not lose one.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frame();
        }
    }
    static glm::vec3 Where(NavAgent& agent) { return agent.GetTransform().Position(); }
};

TEST_F(NavAgentWorldTest, WalksToItsDestinationAtItsSpeed) {
    NavAgent& truck = Agent("Truck", {-10, 0, 0}, 4);
    ASSERT_TRUE(truck.SetDestination({10, 0, 0}));
    EXPECT_NEAR(truck.RemainingDistance(), 20, 0.2);
    Seconds(1);
    EXPECT_NEAR(Where(truck).x, -6, 0.2);
    EXPECT_NEAR(glm::length(truck.Velocity()), 4, 1e-3);
    EXPECT_NEAR(truck.GetTransform().Forward().x, 1, 1e-3);  // facing the way it goes

    // Stopping keeps the path: the agent goes on afterwards without a new destination, and the 16
    // units left take 4 of the 5 seconds.
    truck.SetStopped(true);
    Seconds(1);
    EXPECT_NEAR(Where(truck).x, -6, 0.2);
    EXPECT_EQ(truck.Velocity(), glm::vec3(0));
    truck.SetStopped(false);

    Seconds(5);
    EXPECT_NEAR(Where(truck).x, 10, 0.2);
    EXPECT_TRUE(truck.Arrived());
    EXPECT_EQ(truck.Velocity(), glm::vec3(0));
}

TEST_F(NavAgentWorldTest, StopsTheStoppingDistanceShort) {
    NavAgent& walker = Agent("Walker", {0, 0, -10}, 5);
    walker.SetStoppingDistance(2);
    ASSERT_TRUE(walker.SetDestination({0, 0, 10}));
    Seconds(6);
    EXPECT_NEAR(Where(walker).z, 8, 0.2);
    // The remaining distance is measured to the destination itself, so it rests at 2 rather than
    // 0, and Arrived allows for that.
    EXPECT_NEAR(walker.RemainingDistance(), 2, 0.05);
    EXPECT_TRUE(walker.Arrived());
}

TEST_F(NavAgentWorldTest, DestinationOnAnInactiveAgentIsHarmless) {
    NavAgent& parked = Agent("Parked", {0, 0, 0}, 4);
    NavAgent& other = Agent("Other", {5, 0, 5}, 4);
    parked.Object().SetActive(false);
    EXPECT_FALSE(parked.SetDestination({10, 0, 0}));
    EXPECT_FALSE(parked.HasPath());
    EXPECT_EQ(navigation.Agents(), std::vector<NavAgent*>{&other});

    parked.Object().SetActive(true);
    Seconds(1);
    // The refused destination is not remembered: once active again, the agent stays where it was.
    EXPECT_EQ(Where(parked), glm::vec3(0));
    EXPECT_EQ(navigation.Agents(), (std::vector<NavAgent*>{&other, &parked}));
    other.SetEnabled(false);
    EXPECT_FALSE(other.SetDestination({0, 0, 0}));
}

TEST_F(NavAgentWorldTest, AnObstacleSetDownReroutesAnAgentUnderWay) {
    NavAgent& truck = Agent("Truck", {-10, 0, 0}, 4);
    ASSERT_TRUE(truck.SetDestination({10, 0, 0}));
    Frame();
    SceneObject& barn = World().CreateObject("Barn");
    barn.GetTransform().SetPosition({0, 1, 0});
    // The box covers x from -2 to 2 and z from -6 to 6. Round its corners the way is about 10 + 4
    // + 10 = 24 instead of 20, before any clearance for the agent.
    barn.AddComponent<NavObstacle>().SetSize({4, 2, 12});
    Frame();
    EXPECT_GT(truck.RemainingDistance(), 22);  // around the barn's end
    Seconds(8);
    EXPECT_NEAR(Where(truck).x, 10, 0.2);
}

TEST_F(NavAgentWorldTest, PathsSeeAnObstacleMovedThroughItsParentOrItsOwnBoxAtOnce) {
    auto length = [&] {
        const std::optional<std::vector<glm::vec3>> path = navigation.FindPath({-10, 0, 0}, {10, 0, 0});
        EXPECT_TRUE(path && !path->empty());
        float walked = 0;
        // EXPECT_TRUE does not end the function, so the loop tests the path again before using it.
        for (std::size_t i = 1; path && i < path->size(); ++i) {
            walked += glm::distance((*path)[i - 1], (*path)[i]);
        }
        return walked;
    };
    SceneObject& farm = World().CreateObject("Farm");
    SceneObject& barn = World().CreateObject("Barn");
    barn.GetTransform().SetParent(&farm.GetTransform());
    barn.GetTransform().SetLocalPosition({0, 1, 15});
    NavObstacle& walls = barn.AddComponent<NavObstacle>();
    walls.SetSize({4, 2, 12});
    // Centred at z 15, the box spans z 9 to 21, clear of the straight way along z 0.
    EXPECT_NEAR(length(), 20, 0.2);

    // Between two paths of one frame, with no step between them.
    farm.GetTransform().SetLocalPosition({0, 0, -15});
    EXPECT_GT(length(), 22);  // around the barn's end
    walls.SetCenter({0, 0, 15});
    EXPECT_NEAR(length(), 20, 0.2);
    walls.SetCenter({0, 0, 0});
    EXPECT_GT(length(), 22);
    barn.GetTransform().SetParent(nullptr);  // keeps its place in the world
    EXPECT_GT(length(), 22);
    // With no parent the local position is the world position, so the barn is out of the way
    // again.
    barn.GetTransform().SetLocalPosition({0, 1, 15});
    EXPECT_NEAR(length(), 20, 0.2);
}

}  // namespace
}  // namespace engine::test
