/*
 * Steps tweens with a hand-moved clock and checks the values they hand out, the order of their
 * callbacks and how they end. Value and DelayedCall run no callback until the next Update; the
 * returned handle configures, kills or queries the tween. Several tests change the list of tweens
 * from inside a callback or destructor while it is being worked on. The expected values rest on
 * frames of 0.25 s.
 */
#include "engine/runtime/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/FrameClock.h"

namespace {

using engine::Ease;

class TweensTest : public ::testing::Test {
protected:
    void Frame(double delta = 0.25) {
        clock.time.Advance(delta);
        tweens->Update();
    }

    enginetest::FrameClock clock;
    // Held by pointer so that a test can destroy the service while handles to it remain.
    std::unique_ptr<engine::Tweens> tweens = std::make_unique<engine::Tweens>(clock.time, clock.diagnostics);
    engine::Owner owner;
    std::vector<std::string> log;
};

TEST_F(TweensTest, StepsInCreationOrderFromTheNextFrameAndEndsExactly) {
    float target = 0;
    tweens
        ->Value(owner, 0.1f, 0.7f, 1.0,
                [&](float v) {
                    target = v;
                    log.push_back("a");
                })
        .SetEase(Ease::Linear);
    tweens
        ->Value(owner, 0.2f, 0.9f, 1.0,
                [&](float v) {
                    target = v;
                    log.push_back("b");
                })
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_TRUE(log.empty());

    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // A quarter of the way, out-quad gives 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(target, 0.2f + 0.7f * 0.4375f);  // the later tween writes last, eased out-quad by default
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    // The end value is compared exactly: the last update has to pass on 0.9 itself, not a sum that
    // rounding may have shifted.
    EXPECT_EQ(target, 0.9f);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(tweens->Count(), 0u);
}

TEST_F(TweensTest, TweenMadeDuringAnUpdateStepsFromTheFollowingFrame) {
    std::vector<float> values;
    tweens->DelayedCall(owner, 0, [&] {
        tweens->Value(owner, 0, 1, 0.5, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    });
    Frame();
    EXPECT_TRUE(values.empty());
    Frame();
    Frame();
    // The call's own frame gives no value; the next two reach 0.25 / 0.5 = 0.5 and then 1.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweensTest, KillWithCompletionGivesTheEndValueThenCompletion) {
    auto handle = tweens->Value(owner, 0, 10, 5, [&](float v) { log.push_back(std::to_string(static_cast<int>(v))); });
    handle.OnComplete([&] { log.push_back("complete"); });
    Frame();
    log.clear();
    // Takes effect at once, without waiting for an Update: the end value first, then the
    // completion.
    handle.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"10", "complete"}));
    EXPECT_FALSE(handle.Alive());

    auto quiet = tweens->Value(owner, 0, 1, 5, [&](float) { log.push_back("update"); });
    quiet.OnComplete([&] { log.push_back("complete"); });
    log.clear();
    quiet.Kill();
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(TweensTest, HandlesAreHarmlessOnceTheTweenOrTheServiceIsGone) {
    engine::TweenHandle handle;
    handle.Kill(true);
    handle.SetEase(Ease::Linear).SetDelay(1).OnComplete([] {});
    EXPECT_FALSE(handle.Alive());

    // Killed with completion from inside its own update; its completion may kill it again.
    engine::TweenHandle self;
    self = tweens->Value(owner, 0, 1, 1, [&](float v) {
        log.push_back("update" + std::to_string(v));
        // Kill(true) leads to one more call of this lambda, with the end value 1. The Kill made in
        // that call must add nothing, or the two would recurse without end.
        self.Kill(true);
    });
    self.OnComplete([&] {
        log.push_back("complete");
        self.Kill(true);
        // Replaces the callback that is running at this moment, which must not destroy the closure
        // under it.
        self.OnComplete(nullptr);
    });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"update" + std::to_string(0.4375f), "update" + std::to_string(1.0f),
                                             "complete"}));

    auto left = tweens->Value(owner, 0, 1, 1, [](float) {});
    tweens.reset();
    EXPECT_FALSE(left.Alive());
    left.Kill(true);
    left.SetLoops(3);
}

TEST_F(TweensTest, DelayedCallsWaitForTheNextFrameAndMayIgnoreTheTimeScale) {
    int zero = 0;
    int scaled = 0;
    int unscaled = 0;
    tweens->DelayedCall(owner, 0, [&] { ++zero; });
    EXPECT_EQ(zero, 0);
    Frame();
    EXPECT_EQ(zero, 1);

    clock.time.SetScale(0);
    tweens->DelayedCall(owner, 0.5, [&] { ++scaled; });
    tweens->DelayedCall(owner, 0.5, [&] { ++unscaled; }).SetUnscaled();
    // Two frames make 0.5 s of unscaled time, while scaled time stands still at scale 0.
    Frame();
    Frame();
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweensTest, SequencePlaysItsPartsInTurnWithTheInterval) {
    auto first = tweens->Value(owner, 0, 1, 0.5, [&](float v) { log.push_back("a" + std::to_string(v)); });
    first.SetEase(Ease::Linear);
    auto second = tweens->DelayedCall(owner, 0, [&] { log.push_back("b"); });
    // The parts have not been stepped yet when the sequence takes them over. The first fills 0.5
    // s, the interval 0.5 s and the call no time, so the fourth frame brings both b and done; no
    // interval follows the last part.
    auto sequence = tweens->Sequence(owner, {first, second}, 0.5);
    sequence.OnComplete([&] { log.push_back("done"); });

    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a" + std::to_string(0.5f), "a" + std::to_string(1.0f)}));
    Frame();
    EXPECT_EQ(log.size(), 2u);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a" + std::to_string(0.5f), "a" + std::to_string(1.0f), "b", "done"}));
    EXPECT_FALSE(sequence.Alive());

    auto started = tweens->Value(owner, 0, 1, 1, [](float) {});
    Frame();
    // A tween that has already played for a frame is refused as a part.
    EXPECT_THROW(tweens->Sequence(owner, {started}), std::invalid_argument);
}

TEST_F(TweensTest, LoopsPlayAgainAndYoyoComesBack) {
    std::vector<float> values;
    int loops = 0;
    auto endless = tweens->Value(owner, 0, 1, 0.5, [&](float v) { values.push_back(v); });
    endless.SetEase(Ease::Linear).SetLoops(-1, true).OnLoop([&] { ++loops; });
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    // A pass of 0.5 s takes two frames, and with yoyo the second pass runs backwards; six frames
    // end three passes, hence three OnLoop calls.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(endless.Alive());

    float last = -1;
    bool complete = false;
    // The loop count is the total number of passes, so with yoyo two of them go from 2 to 4 and
    // back, and the tween completes on its start value.
    tweens->Value(owner, 2, 4, 0.25, [&](float v) { last = v; }).SetLoops(2, true).OnComplete([&] { complete = true; });
    Frame();
    EXPECT_EQ(last, 4);
    Frame();
    EXPECT_EQ(last, 2);
    EXPECT_TRUE(complete);
}

TEST_F(TweensTest, DeadOwnersEndSilentlyAndAFailingTweenEndsAlone) {
    auto doomed = std::make_unique<engine::Owner>();
    tweens->Value(*doomed, 0, 1, 1, [&](float) { log.push_back("doomed"); }).OnComplete([&] {
        log.push_back("doomed-complete");
    });
    tweens->Value(owner, 0, 1, 1, [](float) { throw std::runtime_error("bad update"); });
    auto healthy = tweens->Value(owner, 0, 1, 1, [&](float) { log.push_back("healthy"); });
    doomed.reset();
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"healthy", "healthy"}));
    // One error after two frames shows that the failing tween was dropped after its first throw.
    EXPECT_EQ(clock.diagnostics.ErrorCount(), 1);
    EXPECT_TRUE(healthy.Alive());
    EXPECT_EQ(tweens->Count(), 1u);
}

// Ended tweens are taken out of the list between live ones: the survivors keep their order and their handles, and a
// capture that makes a tween as it is let go finds the list whole.
TEST_F(TweensTest, TweensEndingBetweenLiveOnesLeaveTheOthersInOrder) {
    struct MakesOneWhenLetGo {
        engine::Tweens* tweens;
        engine::Owner* owner;
        std::vector<std::string>* log;
        ~MakesOneWhenLetGo() {
            if (tweens) {
                // Copies the pointer into the new callback, since capturing this would leave it
                // pointing at an object that is being destroyed.
                tweens->DelayedCall(*owner, 0, [log = log] { log->push_back("late"); });
            }
        }
    };
    std::vector<engine::TweenHandle> handles;
    for (int i = 0; i < 6; ++i) {
        const double duration = i % 2 == 0 ? 0.25 : 1.0;  // the even ones end on the first frame
        handles.push_back(tweens->Value(owner, 0, 1, duration, [this, i](float) { log.push_back(std::to_string(i)); }));
    }
    auto maker = std::make_shared<MakesOneWhenLetGo>(tweens.get(), &owner, &log);
    tweens->DelayedCall(owner, 0, [maker] {});
    // Leaves the tween's own capture as the last reference, so the destructor runs when that
    // tween's callback is let go and calls DelayedCall in the midst of the clean-up.
    maker.reset();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(tweens->Count(), 4u) << "three ended, the maker's call ended and made one";
    log.clear();
    Frame();
    // The tween made during the clean-up comes last, after the older survivors.
    EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "5", "late"}));
    EXPECT_FALSE(handles[2].Alive());
    EXPECT_TRUE(handles[3].Alive());
    handles[3].Kill();
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "5"}));
}

TEST(Ease, CurvesMeetTheirEndsAndKnownMiddles) {
    const Ease all[] = {Ease::Linear,    Ease::OutQuad, Ease::InQuad, Ease::InOutQuad,  Ease::OutCubic,
                        Ease::InOutSine, Ease::OutBack, Ease::InBack, Ease::OutElastic, Ease::OutBounce};
    for (Ease ease : all) {
        EXPECT_EQ(engine::Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1), 1.0f);
    }
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // Half of 1 - cos(pi / 4), that is (1 - 0.70710678) / 2.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutSine, 0.25f), 0.14644661f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutBack, 0.5f), 1.0876975f);  // overshoots before it settles
}

}  // namespace
