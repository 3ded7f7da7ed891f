/*
 * Drives a small two-state machine by hand and records the events of the behaviour attached to one
 * state as a list of words. The tests compare that list, so they check the order of the events as
 * well as their number. Time passes only through Update(), which makes the point of a run at which
 * an event comes exact.
 */
#include "core/animation/BaseAnimatorStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"

namespace core::animation {
namespace {

/// A worker that loops "Work" (2 s) until "Stop" is set, then rests in "Idle".
class BaseAnimatorStatesTest : public ::testing::Test {
protected:
    BaseAnimatorStatesTest() {
        controller.parameters = {{"Stop", engine::ParameterType::Bool}};
        // Only "Work" names the behaviour, so entering or playing "Idle" adds nothing to the log.
        engine::AnimatorState work{"Work", "", 0.5F, true, {}, {"BaseAnimatorStates"}};
        work.transitions.push_back({"Idle", {{"Stop", engine::ConditionMode::If}}, false, 1});
        controller.states = {work, {"Idle", "", 1, true, {}, {}}};
        controller.defaultState = "Work";
        machine.Bind(
            controller, [](const std::string&) { return std::make_unique<BaseAnimatorStates>(); }, nullptr);
        states = machine.GetBehaviour<BaseAnimatorStates>();
        states->OnEnter.Subscribe(owner, [this] { log.push_back("enter"); });
        states->OnExit.Subscribe(owner, [this] { log.push_back("exit"); });
        states->OnEndPlay.Subscribe(
            owner, [this](const engine::AnimatorStateInfo& info) { log.push_back("end " + std::string(info.name)); });
        states->OnExitState.Subscribe(
            owner, [this](const engine::AnimatorStateInfo& info) { log.push_back("left " + std::string(info.name)); });
    }

    // Empties the log as it reads it, so each comparison covers only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // Setting the parameter is not enough: the update is what takes the transition to "Idle".
    void Leave() {
        machine.SetBool("Stop", true);
        machine.Update(0.1F);
    }

    engine::AnimatorController controller;
    engine::AnimatorStateMachine machine;
    BaseAnimatorStates* states = nullptr;
    engine::Owner owner;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(BaseAnimatorStatesTest, ALoopingStateEndsOncePerEntryJustBeforeItsFirstRunIsOver) {
    machine.Update(0);
    EXPECT_EQ(Take(), Log{"enter"});
    machine.Update(1.9F);  // 0.95 of a run
    EXPECT_EQ(Take(), Log{});
    // 1.9 s and 0.09 s make 1.99 of 2 s. The end must therefore be reported between 0.95 and 0.995
    // of the run, before the state starts over.
    machine.Update(0.09F);  // 0.995
    EXPECT_EQ(Take(), Log{"end Work"});
    for (int i = 0; i < 8; ++i) {
        machine.Update(0.5F);  // on into later runs
    }
    EXPECT_EQ(Take(), Log{});

    Leave();
    // Cleared before playing again, otherwise the transition's condition would still hold and
    // "Work" would be left at once.
    machine.SetBool("Stop", false);
    machine.Play("Work");
    machine.Update(0.1F);
    machine.Update(2.0F);
    EXPECT_EQ(Take(), (Log{"exit", "left Work", "enter", "end Work"}));
}

TEST_F(BaseAnimatorStatesTest, AStateLeftEarlyReportsItsExitButNoEnd) {
    machine.Update(0);
    machine.Update(1.0F);
    Take();
    Leave();
    EXPECT_EQ(Take(), (Log{"exit", "left Work"}));
}

TEST_F(BaseAnimatorStatesTest, ClearingListenersKeepsThoseOfTheEndAndTheStateLeft) {
    // Called before the first update, so the "enter" of the default state is already missing from
    // the log, and later the "exit" too.
    states->ClearListeners();
    machine.Update(0);
    machine.Update(2.0F);
    Leave();
    EXPECT_EQ(Take(), (Log{"end Work", "left Work"}));
}

}  // namespace
}  // namespace core::animation
