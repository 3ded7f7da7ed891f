#include "core/state_machine/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state_machine/SimpleTransition.h"

namespace {

using core::state_machine::IState;
using core::state_machine::SimpleTransition;
using core::state_machine::StateBeginExitEventArgs;
using core::state_machine::StateMachine;

using Journal = std::vector<std::string>;

/// A state that logs its calls. Its routine logs each step; after `stepsBeforeExit` steps it requests a switch to
/// the state made by `next` (none: stop), from inside the routine, and then goes on stepping until abandoned.
class LoggingState : public IState {
public:
    LoggingState(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    void BeginEnter() override { Log("begin enter"); }
    void EndEnter() override { Log("end enter"); }
    void EndExit() override { Log("end exit"); }
    void ForceNextState() override { Log("force"); }

    engine::Routine Execute() override { return Run(); }

    int stepsBeforeExit = -1;  // -1: never asks
    bool endsAtOnce = false;
    bool withTransition = true;
    std::shared_ptr<IState> next;

private:
    engine::Routine Run() {
        for (int step = 0; !endsAtOnce; ++step) {
            Log("step " + std::to_string(step));
            if (step == stepsBeforeExit) {
                OnBeginExit.Raise(*this, StateBeginExitEventArgs(
                                             next, withTransition ? std::make_shared<SimpleTransition>() : nullptr));
            }
            co_await engine::NextFrame();
        }
    }

    void Log(const std::string& line) { _journal.push_back(_name + " " + line); }

    std::string _name;
    Journal& _journal;
};

/// Steps the machine's routine a frame at a time, as the runner does, logging frame boundaries.
struct Runner {
    engine::Routine routine;
    Journal& journal;
    int frame = 0;
    bool Frame() {
        journal.push_back("frame " + std::to_string(frame++));
        return routine.Step();
    }
};

TEST(StateMachine, TheInitialStateEntersDuringConstructionWithoutATransition) {
    Journal journal;
    auto idle = std::make_shared<LoggingState>("idle", journal);
    StateMachine machine(idle);
    EXPECT_EQ(journal, (Journal{"idle begin enter", "idle end enter"}));
    EXPECT_EQ(machine.State(), idle);
}

TEST(StateMachine, SwitchesAtTheNextStepAfterARequestAndPlaysTheTransitionOverTwoFrames) {
    Journal journal;
    auto idle = std::make_shared<LoggingState>("idle", journal);
    auto move = std::make_shared<LoggingState>("move", journal);
    idle->stepsBeforeExit = 1;
    idle->next = move;
    StateMachine machine(idle);
    idle.reset();  // the machine holds the only reference: it must not outlive its abandoned routine
    journal.clear();
    Runner runner{machine.Execute(), journal};
    for (int i = 0; i < 5; ++i) {
        runner.Frame();
    }
    EXPECT_EQ(journal, (Journal{"frame 0", "idle step 0", "frame 1", "idle step 1",  // the request
                                "frame 2",                                           // left, not stepped again
                                "frame 3", "idle end exit", "move begin enter",      // after the exit frame
                                "frame 4", "move end enter", "move step 0"}));       // after the entry frame
    EXPECT_EQ(machine.State(), move);
}

TEST(StateMachine, AStateWhoseRoutineEndsStaysCurrentUntilItAsks) {
    Journal journal;
    auto idle = std::make_shared<LoggingState>("idle", journal);
    idle->endsAtOnce = true;
    StateMachine machine(idle);
    Runner runner{machine.Execute(), journal};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(runner.Frame());
    }
    EXPECT_EQ(machine.State(), idle);
    EXPECT_EQ(idle->OnBeginExit.Count(), 1u);
}

TEST(StateMachine, ARequestWithoutATransitionIsIgnoredAndOneWithoutANextStateStops) {
    Journal journal;
    auto idle = std::make_shared<LoggingState>("idle", journal);
    auto move = std::make_shared<LoggingState>("move", journal);
    idle->stepsBeforeExit = 0;
    idle->next = move;
    idle->withTransition = false;
    StateMachine machine(idle);
    Runner runner{machine.Execute(), journal};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(runner.Frame());
    }
    EXPECT_EQ(machine.State(), idle);

    auto stopping = std::make_shared<LoggingState>("stopping", journal);
    stopping->stepsBeforeExit = 0;
    StateMachine stopped(stopping);
    journal.clear();
    Runner second{stopped.Execute(), journal};
    EXPECT_TRUE(second.Frame());
    EXPECT_FALSE(second.Frame());
    EXPECT_EQ(journal, (Journal{"frame 0", "stopping step 0", "frame 1"}));  // no end exit
    EXPECT_EQ(stopping->OnBeginExit.Count(), 0u);
}

}  // namespace
