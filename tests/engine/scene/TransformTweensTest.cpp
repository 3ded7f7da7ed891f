/*
 * Checks the tweens that move, scale, rotate, jump and punch a transform. The fixture advances the
 * clock by hand and updates the tweens itself, so each step has a known length and positions on
 * the way can be worked out. Tweens read their starting value at their first step rather than when
 * they are made, which lets the parts of a sequence follow on from one another. An object
 * destroyed on the way ends its tween without a completion call.
 */
#include "engine/scene/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/TweenCurves.h"
#include "support/SceneFixture.h"

namespace engine::test {
namespace {

using testing_support::SceneFixture;

class TransformTweens : public SceneFixture {
protected:
    // The clock must move before the update, as the tweens go by the time that has passed. No
    // whole frame is run, so destroyed objects are not collected here.
    void Step(double seconds) {
        time.Advance(seconds);
        tweens.Update();
    }
    /// Steps until no tween is left, at most `frames` times.
    void Settle(int frames = 100) {
        // The limit keeps a tween that never ends from hanging the test; 100 steps of 0.1 cover 10
        // seconds.
        for (int i = 0; i < frames && tweens.Count() > 0; ++i) {
            Step(0.1);
        }
    }

    // Members are initialised in the order they are declared: the object needs its parent, and the
    // transform reference needs the object.
    SceneObject& parent = Project().CreateObject("parent");
    SceneObject& object = Project().CreateObject("object", &parent.GetTransform());
    Transform& t = object.GetTransform();
};

TEST_F(TransformTweens, EachEndsExactlyOnItsTargetFromWhereTheObjectIsWhenItFirstSteps) {
    // With the parent moved and scaled, local and world values differ. A world target of 4 on x
    // means a local (4 - 10) / 2 = -3, so a tween that mixes the two up misses its target.
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2));
    const glm::quat turned = glm::angleAxis(glm::radians(170.0F), glm::vec3(0, 1, 0));
    // make starts the tween when its turn comes, after the reset in the loop below, and reached
    // tells whether the target is met.
    struct Case {
        std::string name;
        std::function<TweenHandle()> make;
        std::function<bool()> reached;
    };
    const std::vector<Case> cases{
        {"local move",
         [&] {
             return LocalMove(tweens, t, {1, 2, 3}, 0.5);
         },
         [&] { return t.LocalPosition() == glm::vec3(1, 2, 3); }},
        {"move",
         [&] {
             return Move(tweens, t, {4, 4, 4}, 0.5);
         },
         [&] { return glm::all(glm::lessThan(glm::abs(t.Position() - glm::vec3(4)), glm::vec3(1e-5F))); }},
        {"scale", [&] { return Scale(tweens, t, 3.0F, 0.5); }, [&] { return t.LocalScale() == glm::vec3(3); }},
        {"height scale", [&] { return ScaleY(tweens, t, 0.25F, 0.5); },
         [&] { return t.LocalScale() == glm::vec3(1, 0.25F, 1); }},
        {"rotation", [&] { return Rotate(tweens, t, turned, 0.5); }, [&] { return t.Rotation() == turned; }},
        {"jump",
         [&] {
             return Jump(tweens, t, {0, 1, 5}, 3, 2, 0.5);
         },
         [&] { return glm::all(glm::lessThan(glm::abs(t.Position() - glm::vec3(0, 1, 5)), glm::vec3(1e-5F))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one object, so each starts from the same placement and cannot meet its
        // target through an earlier case.
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale(glm::vec3(1));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        bool done = false;
        c.make().SetEase(Ease::Linear).OnComplete([&] { done = true; });
        // Half of the 0.5 seconds; the target must not be reached yet, or a tween that jumps
        // straight to its end would pass.
        Step(0.25);
        EXPECT_FALSE(c.reached());
        Settle();
        EXPECT_TRUE(done);
        EXPECT_TRUE(c.reached());
    }
}

TEST_F(TransformTweens, APartOfASequenceStartsWhereTheOneBeforeLeftTheObject) {
    std::vector<glm::vec3> seen;
    // Both parts are made while the object is at the origin. Had the second taken its start then,
    // it would slide back to x = 0 instead of rising from (2, 0, 0).
    std::vector<TweenHandle> parts{LocalMove(tweens, t, {2, 0, 0}, 0.5).SetEase(Ease::Linear),
                                   LocalMove(tweens, t, {2, 4, 0}, 0.5).SetEase(Ease::Linear)};
    // The 0.5 is a pause between the parts, so the first runs to 0.5 seconds, the second from 1.0
    // to 1.5.
    tweens.Sequence(object, parts, 0.5).OnComplete([&] { seen.push_back(t.LocalPosition()); });
    Step(0.5);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(2, 0, 0));
    Step(0.5);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(2, 0, 0)) << "the interval";
    Step(0.25);
    // At 1.25 seconds the second part is half done, so y is halfway from 0 to 4.
    EXPECT_EQ(t.LocalPosition(), glm::vec3(2, 2, 0));
    Settle();
    EXPECT_EQ(seen, (std::vector<glm::vec3>{{2, 4, 0}}));
}

TEST_F(TransformTweens, JumpHopsAboveTheStraightPathAndTouchesDownBetweenHops) {
    Jump(tweens, t, {4, 0, 0}, 2, 2, 1.0).SetEase(Ease::Linear);
    std::vector<glm::vec3> path;
    // Two hops in one second take half a second each, so quarter steps land in turn on a top and
    // on the ground, while x grows evenly by 1.
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        path.push_back(t.Position());
    }
    EXPECT_EQ(path[0], glm::vec3(1, 2, 0)) << "top of the first hop";
    EXPECT_EQ(path[1], glm::vec3(2, 0, 0)) << "down between the hops";
    EXPECT_EQ(path[2], glm::vec3(3, 2, 0));
    EXPECT_EQ(path[3], glm::vec3(4, 0, 0));
    EXPECT_EQ(JumpArc(0.5F, 0), 1.0F) << "no count is one hop";
}

TEST_F(TransformTweens, PunchSwingsAboutTheStartAndSettlesOnIt) {
    t.SetLocalScale(glm::vec3(2));
    for (float elasticity : {1.0F, 0.0F}) {
        SCOPED_TRACE(elasticity);
        PunchScale(tweens, t, glm::vec3(0.5F), 1.0, 10, elasticity);
        float highest = 2;
        float lowest = 2;
        for (int i = 0; i < 40; ++i) {
            // 40 steps of 0.0251 add up to 1.004 seconds, just past the duration of 1, so the
            // tween has ended when the loop does.
            Step(1.0 / 40 + 1e-4);  // off the zeros of the swings
            highest = std::max(highest, t.LocalScale().x);
            lowest = std::min(lowest, t.LocalScale().x);
        }
        EXPECT_EQ(tweens.Count(), 0U);
        EXPECT_EQ(t.LocalScale(), glm::vec3(2));
        EXPECT_GT(highest, 2.4F);
        // The start of 2 plus the punch of 0.5 is the furthest the scale may swing.
        EXPECT_LE(highest, 2.5F);
        if (elasticity == 0) {
            EXPECT_EQ(lowest, 2.0F) << "never back past the start";
        } else {
            // With full elasticity the scale also swings below its start, by more than 0.3 here.
            EXPECT_LT(lowest, 1.7F);
        }
    }
}

TEST_F(TransformTweens, ATweenWhoseObjectIsDestroyedEndsSilently) {
    bool completed = false;
    Scale(tweens, t, 5.0F, 1.0).OnComplete([&] { completed = true; });
    Step(0.25);
    // The tween is a quarter done at this point. Frame() collects the object, and Settle then
    // gives the tween the time in which it would have completed.
    object.Destroy();
    Frame();
    Settle();
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.Count(), 0U);
    EXPECT_EQ(diagnostics.ErrorCount(), 0);
}

}  // namespace
}  // namespace engine::test
