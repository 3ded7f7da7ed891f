/*
 * Checks that speed and capacity set once through TransportAgentsInContext reach the trucks made
 * in the same context, and that these values then shape a trip.
 */
#include "game/transport/TransportAgentsInContext.h"

#include "game/transport/agents/AgentWorld.h"

namespace game::transport::test {
namespace {

class AgentsInContextTest : public AgentWorld {
protected:
    float SpeedOf(TransportAgentService& agent) { return agent.View().GetMovementComponent().Speed(); }

    // Resolved from the fixture's own context, which exists by now because the base class is
    // constructed first. Trucks from MakeTruck are therefore the agents this object sees.
    TransportAgentsInContext agents{context.Resolve<ContainerOfTransportAgentInContext>()};
};

TEST_F(AgentsInContextTest, SpeedAndCapacityReachEveryAgentOfTheContext) {
    TransportAgentService& first = MakeTruck("Truck 1");
    TransportAgentService& second = MakeTruck("Truck 2");
    agents.SetSpeedAndCapacity(7, 3);
    for (TransportAgentService* agent : {&first, &second}) {
        EXPECT_FLOAT_EQ(SpeedOf(*agent), 7);
        EXPECT_EQ(agent->Capacity(), 3);
    }
}

TEST_F(AgentsInContextTest, AnAgentThatJoinsLaterIsAnnouncedAndKeepsWhatItWasGiven) {
    int announced = 0;
    agents.OnAgentAdded().Subscribe(agents, [&] {
        ++announced;
        // Set from inside the announcement, so the values are given while the truck is still
        // joining. The wait below shows that its own start does not overwrite them.
        agents.SetSpeedAndCapacity(5, 2);
    });
    TransportAgentService& truck = MakeTruck();
    EXPECT_EQ(announced, 1);
    Seconds(1.5);  // past its first frames and its first look at the queue
    EXPECT_FLOAT_EQ(SpeedOf(truck), 5);
    EXPECT_EQ(truck.Capacity(), 2);
}

TEST_F(AgentsInContextTest, TheSystemsCapacityDecidesHowManyUnitsATripTakes) {
    TransportAgentService& truck = MakeTruck();
    agents.SetSpeedAndCapacity(6, 2);
    for (int i = 0; i < 3; ++i) {
        Post(grapes);
    }
    // With a capacity of 2 the first trip takes two of the three orders and leaves one.
    Until([&] { return !truck.IsAgentFree(); }, 2);
    EXPECT_EQ(orders.Count(), 1);
    Until([&] { return unloaded == 2; }, 20);
}

}  // namespace
}  // namespace game::transport::test
