#include "game/transport/agents/AgentWorld.h"

namespace game::transport::test {
namespace {

using DestinationTriggerTest = AgentWorld;

// A parked truck is passed on to the stay listeners of its place at each step while there are some, from the step
// after the first subscribes, and to no one once the last has gone.
TEST_F(DestinationTriggerTest, StaysReachListenersOnlyWhileThereAreSome) {
    TransportAgentService& truck = MakeTruck();
    const MovementComponent& mover = truck.View().GetMovementComponent();
    Seconds(0.5);
    ASSERT_TRUE(Inside(*idle, truck));

    const engine::Owner listener;
    int stays = 0;
    const engine::Connection connection = idle->OnStay.Subscribe(listener, [&](MovementComponent& inside) {
        EXPECT_EQ(&inside, &mover);
        ++stays;
    });
    Frame();
    Frame();
    EXPECT_EQ(stays, 2);
    idle->OnStay.Unsubscribe(connection);
    Frame();
    EXPECT_EQ(stays, 2);
    EXPECT_TRUE(Inside(*idle, truck));
}

}  // namespace
}  // namespace game::transport::test
