/*
 * Records the calls and events of a TransportStateMachine in one shared log, so that a single
 * comparison checks both what happened and in which order.
 */
#include "game/transport/agents/TransportStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Owner.h"

namespace {

using game::transport::state_machine::ITransportState;
using game::transport::state_machine::TransportStateMachine;

// Writes its entry and exit to a log it only refers to, so the log has to outlive the state.
class Recorded : public ITransportState {
public:
    Recorded(std::string name, std::vector<std::string>& log) : name(std::move(name)), _log(log) {}
    void Enter() override { _log.push_back("enter " + name); }
    void Exit() override { _log.push_back("exit " + name); }

    const std::string name;

private:
    std::vector<std::string>& _log;
};

TEST(TransportStateMachineTest, EnteringLeavesTheCurrentStateThenAnnouncesAndEntersTheNewOne) {
    std::vector<std::string> log;
    TransportStateMachine machine;
    engine::Owner listener;
    machine.StateEnter.Subscribe(
        listener, [&](ITransportState& state) { log.push_back("announce " + dynamic_cast<Recorded&>(state).name); });
    // Neither expected log holds this entry: the listener shows that StateExit stays silent
    // through both changes.
    machine.StateExit.Subscribe(listener, [&](ITransportState&) { log.emplace_back("announce exit"); });
    auto idle = std::make_shared<Recorded>("idle", log);
    auto loading = std::make_shared<Recorded>("loading", log);

    // With no current state there is nothing to leave, so the log starts with the announcement and
    // the previous state stays null.
    machine.Enter(idle);
    EXPECT_EQ(log, (std::vector<std::string>{"announce idle", "enter idle"}));
    EXPECT_EQ(machine.PreviousState(), nullptr);

    log.clear();
    machine.Enter(loading);
    EXPECT_EQ(log, (std::vector<std::string>{"exit idle", "announce loading", "enter loading"}));
    EXPECT_EQ(machine.CurrentState(), loading);
    EXPECT_EQ(machine.PreviousState(), idle);
}

}  // namespace
