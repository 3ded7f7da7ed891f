/*
 * Drives coroutine routines frame by frame and checks when each step runs and what ends a routine:
 * its last line, an exception, a stop or the death of its owner. Start runs the first step at
 * once; later steps come from Update, which looks at the clock that Frame has just advanced. The
 * routines write to their script's log, and the tests compare it between frames.
 */
#include "engine/runtime/Routines.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/FrameClock.h"

namespace {

using engine::Routine;

/// Routines as the game writes them: member functions that log what they do.
struct Script : engine::Owner {
    std::vector<std::string> log;
    engine::Routines* runner = nullptr;
    // Filled with what Start returns, so a routine can use it from its second step on but not in
    // its first.
    engine::RoutineHandle self;
    bool ready = false;

    Routine Waits() {
        log.push_back("start");
        co_await engine::NextFrame();
        log.push_back("frame");
        co_await engine::Seconds(1);
        log.push_back("scaled");
        co_await engine::RealSeconds(1);
        log.push_back("real");
        co_await engine::Until([this] { return ready; });
        log.push_back("until");
    }

    Routine Inner() {
        log.push_back("inner-start");
        co_await engine::Seconds(0.5);
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-start");
        co_await Inner();
        log.push_back("outer-after");
        co_await engine::NextFrame();
        log.push_back("outer-end");
    }

    Routine Fails() {
        co_await engine::NextFrame();
        throw std::runtime_error("broken step");
    }
    // Has no end of its own, so a test can tell by the growing log whether it is still stepped.
    Routine Counts() {
        for (int i = 0;; ++i) {
            log.push_back(std::to_string(i));
            co_await engine::NextFrame();
        }
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await engine::NextFrame();
        log.push_back("stopping");
        // Stopping does not cut the running step short: the body goes on to the next co_await and
        // is not resumed from there.
        runner->Stop(self);
        co_await engine::NextFrame();
        log.push_back("never");
    }
    Routine StopsItsOwnersRoutines() {
        runner->StopAll(*this);
        co_await engine::NextFrame();
        log.push_back("never");
    }
    Routine StartsAnother() {
        co_await engine::NextFrame();
        runner->Start(*this, Counts());
        co_await engine::NextFrame();
    }
};

class RoutinesTest : public ::testing::Test {
protected:
    // Time moves before the routines look at it, so a wait that falls due in this frame ends in
    // this frame. The default of 0.25 is exact in binary, so sums of it reach 0.5 and 1 without
    // rounding.
    void Frame(double delta = 0.25) {
        clock.time.Advance(delta);
        routines.Update();
    }

    enginetest::FrameClock clock;
    engine::Routines routines{clock.time, clock.diagnostics};
    Script script;
};

TEST_F(RoutinesTest, FirstStepRunsInsideStartThenEachWaitIsHonoured) {
    clock.time.SetScale(0.5);
    auto handle = routines.Start(script, script.Waits());
    EXPECT_EQ(script.log, (std::vector<std::string>{"start"}));

    Frame();  // next frame
    EXPECT_EQ(script.log.back(), "frame");
    for (int i = 0; i < 7; ++i) {  // one scaled second at half speed takes eight frames of 0.25 s
        Frame();
    }
    // Seven frames give 7 * 0.25 * 0.5 = 0.875 scaled seconds, still short of 1.
    EXPECT_EQ(script.log.back(), "frame");
    Frame();
    EXPECT_EQ(script.log.back(), "scaled");
    for (int i = 0; i < 4; ++i) {  // one real second, whatever the scale
        Frame();
    }
    EXPECT_EQ(script.log.back(), "real");
    Frame();
    EXPECT_EQ(script.log.back(), "real");
    script.ready = true;
    Frame();
    EXPECT_EQ(script.log.back(), "until");
    EXPECT_FALSE(routines.IsRunning(handle));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutinesTest, NestedRoutinePassesItsWaitsOnAndTheOuterGoesOnInTheSameStep) {
    routines.Start(script, script.Outer());
    EXPECT_EQ(script.log, (std::vector<std::string>{"outer-start", "inner-start"}));
    Frame();
    EXPECT_EQ(script.log.size(), 2u);
    Frame();
    // Inner's 0.5 s are over after two frames; Outer goes on in that same step as far as its own
    // NextFrame.
    EXPECT_EQ(script.log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-after"}));
    Frame();
    EXPECT_EQ(script.log.back(), "outer-end");
}

TEST_F(RoutinesTest, SteppedByHandTheWaitOfTheInnermostRoutineShows) {
    Routine outer = script.Outer();
    // No runner and no clock take part here, so each Step resumes at once, however long the wait.
    // It returns true while a wait is pending and false at the end.
    EXPECT_TRUE(outer.Step());
    const auto* wait = std::get_if<engine::WaitSeconds>(&outer.CurrentWait());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->seconds, 0.5);
    EXPECT_TRUE(outer.Step());
    EXPECT_TRUE(std::holds_alternative<engine::WaitFrame>(outer.CurrentWait()));
    EXPECT_FALSE(outer.Step());
}

TEST_F(RoutinesTest, AnExceptionEndsOnlyItsRoutineAndIsCounted) {
    std::vector<std::string> errors;
    clock.diagnostics.SetErrorHook([&](std::string_view line) { errors.emplace_back(line); });
    auto failing = routines.Start(script, script.Fails());
    auto counting = routines.Start(script, script.Counts());
    Frame();
    Frame();
    EXPECT_FALSE(routines.IsRunning(failing));
    EXPECT_TRUE(routines.IsRunning(counting));
    // Counts logs 0 inside Start and then 1 and 2, though the routine started before it throws in
    // the first frame. The second frame adds no further error, as the failed routine is not
    // stepped again.
    EXPECT_EQ(script.log, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(clock.diagnostics.ErrorCount(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken step"), std::string::npos);
}

TEST_F(RoutinesTest, StopFromInsideItsOwnStepIsSafe) {
    script.runner = &routines;
    script.self = routines.Start(script, script.StopsItself());
    Frame();
    EXPECT_FALSE(routines.IsRunning(script.self));
    auto owned = routines.Start(script, script.StopsItsOwnersRoutines());  // inside the step that Start runs
    EXPECT_FALSE(routines.IsRunning(owned));
    Frame();
    Frame();
    EXPECT_EQ(script.log, (std::vector<std::string>{"before", "stopping"}));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutinesTest, RoutineStartedDuringAnUpdateStepsFirstInsideStartThenNextFrame) {
    script.runner = &routines;
    routines.Start(script, script.StartsAnother());
    Frame();
    // Counts logged 0 inside the Start made during Update, and that same Update did not step it
    // again.
    EXPECT_EQ(script.log, (std::vector<std::string>{"0"}));
    Frame();
    EXPECT_EQ(script.log, (std::vector<std::string>{"0", "1"}));
}

TEST_F(RoutinesTest, RoutinesEndWithTheirOwner) {
    auto owner = std::make_unique<Script>();
    auto handle = routines.Start(*owner, owner->Counts());
    auto other = routines.Start(script, script.Counts());
    // The coroutine's log lives in the destroyed script, so resuming it even once would write to
    // freed memory.
    owner.reset();
    Frame();
    EXPECT_FALSE(routines.IsRunning(handle));
    EXPECT_TRUE(routines.IsRunning(other));
    routines.StopAll(script);
    EXPECT_FALSE(routines.IsRunning(other));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutinesTest, StoppingAnOwnerFindsItsRoutinesAfterEarlierOnesWereCollected) {
    Script other;
    routines.Start(other, other.Counts());
    auto first = routines.Start(script, script.Counts());
    routines.StopAll(script);
    EXPECT_FALSE(routines.IsRunning(first));
    routines.StopAll(script);  // nothing left to stop
    Script idle;
    routines.StopAll(idle);  // an owner that never ran one
    auto second = routines.Start(script, script.Counts());
    auto third = routines.Start(script, script.Counts());
    // Gives the runner a frame to drop the stopped routine, so the later ones may have moved when
    // StopAll looks for them.
    Frame();
    EXPECT_TRUE(routines.IsRunning(second));
    routines.StopAll(script);
    EXPECT_FALSE(routines.IsRunning(second));
    EXPECT_FALSE(routines.IsRunning(third));
    EXPECT_EQ(routines.Count(), 1U);
    routines.StopAll(other);
    EXPECT_EQ(routines.Count(), 0U);
}

}  // namespace
