/*
 * Checks that a scroll view glides to a normalized vertical position over a quarter of a second,
 * with the clock and the tweens driven by hand so that progress depends on simulated time alone.
 */
#include "core/extensions/ScrollRectExtension.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace {

class ScrollVerticalToTest : public engine::ui::test::UiTest {
protected:
    /// A view of 300 units on content of 900, at the top.
    engine::ui::ScrollRect& MakeScroll() {
        engine::SceneObject& canvas = MakeCanvas();
        engine::ui::RectTransform& view = MakeBox(canvas, "View", {0, 0}, {200, 300});
        auto& scroll = view.Object().AddComponent<engine::ui::ScrollRect>();
        // Anchored and pivoted at the view's top edge, the content has an anchored y equal to the
        // distance scrolled, from 0 to 900 - 300 = 600.
        content = &MakeRect(view.Object(), "Content", {0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 900});
        Frame();
        return scroll;
    }
    // The clock moves first, so that the tween update sees the new time.
    void Advance(double seconds) {
        engine.Services().time.Advance(seconds);
        engine.Services().tweens.Update();
    }

    engine::ui::RectTransform* content = nullptr;
};

TEST_F(ScrollVerticalToTest, GlidesToThePositionInAQuarterOfASecond) {
    engine::ui::ScrollRect& scroll = MakeScroll();
    ASSERT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4);

    engine::TweenHandle tween = core::extensions::ScrollVerticalTo(engine.Services().tweens, scroll, 0.25F);
    Advance(0);  // the tween's first step comes on the frame after it was made
    Advance(0.125);
    const float halfway = scroll.NormalizedPosition().y;
    // Only the bounds are checked halfway, so the test does not depend on the easing curve.
    EXPECT_LT(halfway, 1);
    EXPECT_GT(halfway, 0.25F);
    EXPECT_TRUE(tween.Alive());

    Advance(0.125);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.25F);
    EXPECT_NEAR(content->AnchoredPosition().y, 450, 1e-3) << "three quarters of the 600 hidden units";
    EXPECT_FALSE(tween.Alive());
}

}  // namespace
