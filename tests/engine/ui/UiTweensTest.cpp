/*
 * Checks UI tweens by moving the engine clock by hand and reading the element back after each
 * update. Every test works on the same kind of box, at (10, 20) and 100 by 50, so the expected
 * values follow from that start. Time passes through Step, which lets a test stop a tween part of
 * the way, and a whole Frame is run only where an object has to be destroyed.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace engine::ui::test {
namespace {

class UiTweens : public UiTest {
protected:
    void Step(double seconds) {
        engine.Services().time.Advance(seconds);
        tweens.Update();
    }

    Tweens& tweens = engine.Services().tweens;
    // The canvas has to stay above the box, because members are initialised in this order and
    // MakeBox needs its parent.
    SceneObject& canvas = MakeCanvas();
    RectTransform& rect = MakeBox(canvas, "box", {10, 20}, {100, 50});
};

TEST_F(UiTweens, EachReachesItsEndExactlyAndPassesHalfWayOnTheWay) {
    auto& group = rect.Object().AddComponent<CanvasGroup>();
    auto& label = rect.Object().AddComponent<Text>();
    label.SetColour({1, 1, 1, 0.2F});
    struct Case {
        std::string name;
        std::function<TweenHandle()> make;
        std::function<glm::vec2()> read;
        glm::vec2 half;
        glm::vec2 end;
    };
    // With linear ease, half is the mean of start and end: the move from (10, 20) to (30, -20)
    // passes (20, 0), and the label's alpha from 0.2 to 1 passes 0.6.
    const std::vector<Case> cases{
        {"anchored move",
         [&] {
             return AnchoredMove(tweens, rect, {30, -20}, 1);
         },
         [&] { return rect.AnchoredPosition(); },
         {20, 0},
         {30, -20}},
        {"size delta",
         [&] {
             return SizeDelta(tweens, rect, {0, 0}, 1);
         },
         [&] { return rect.SizeDelta(); },
         {50, 25},
         {0, 0}},
        {"group fade", [&] { return Fade(tweens, group, 0.0F, 1); }, [&] { return glm::vec2(group.Alpha()); },
         glm::vec2(0.5F), glm::vec2(0)},
        {"graphic fade", [&] { return Fade(tweens, static_cast<Graphic&>(label), 1.0F, 1); },
         [&] { return glm::vec2(label.Colour().w); }, glm::vec2(0.6F), glm::vec2(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each tween is made here, not while the table is built, so it starts only after the one
        // before has ended and the count can fall to zero.
        c.make().SetEase(Ease::Linear);
        Step(0.5);
        EXPECT_NEAR(c.read().x, c.half.x, 1e-5F);
        EXPECT_NEAR(c.read().y, c.half.y, 1e-5F);
        Step(0.5);
        EXPECT_EQ(c.read(), c.end);
        EXPECT_EQ(tweens.Count(), 0U);
    }
    EXPECT_EQ(label.Colour(), glm::vec4(1, 1, 1, 1)) << "a fade leaves the colour itself alone";
}

TEST_F(UiTweens, AJumpToItsOwnPositionIsAHopInPlace) {
    bool landed = false;
    AnchoredJump(tweens, rect, rect.AnchoredPosition(), 50, 1, 0.4).SetEase(Ease::Linear).OnComplete([&] {
        landed = true;
    });
    // Half of the 0.4 seconds is the top of the single hop: 20 + 50 = 70.
    Step(0.2);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 70));
    Step(0.2);
    EXPECT_TRUE(landed);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
}

TEST_F(UiTweens, RevealCountsCharactersNotTagsAndEndsShowingEverything) {
    auto& label = rect.Object().AddComponent<Text>();
    label.SetText("old");
    TweenHandle reveal = Reveal(tweens, label, "<color=#ff0000>ab</color>cd", 1).SetEase(Ease::Linear);
    EXPECT_EQ(label.Content(), "<color=#ff0000>ab</color>cd");
    EXPECT_EQ(label.VisibleCharacters(), 0);
    std::vector<int> shown;
    // Four characters outside the tags over one second make one more for each quarter.
    for (int i = 0; i < 3; ++i) {
        Step(0.25);
        shown.push_back(label.VisibleCharacters());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    reveal.Kill(true);
    EXPECT_EQ(label.VisibleCharacters(), -1) << "all of it";

    // A tap that finishes the typing at once: kill with completion before it ever stepped.
    Reveal(tweens, label, "hello", 1).Kill(true);
    EXPECT_EQ(label.VisibleCharacters(), -1);
}

TEST_F(UiTweens, ATweenWhoseElementIsGoneEndsSilently) {
    auto& group = rect.Object().AddComponent<CanvasGroup>();
    int completions = 0;
    Fade(tweens, group, 0, 1).OnComplete([&] { ++completions; });
    AnchoredMove(tweens, rect, {0, 0}, 1).OnComplete([&] { ++completions; });
    Step(0.25);
    rect.Object().Destroy();
    // Frame ends by collecting destroyed objects, so the box is gone before the next Step, which
    // would otherwise take both tweens past their one second.
    Frame();
    Step(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.Count(), 0U);
    EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0);
}

}  // namespace
}  // namespace engine::ui::test
