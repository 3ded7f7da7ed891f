/*
 * Checks how anchors, pivot, size and scale turn into screen rectangles, and how screen points map
 * back into them. The parameterised test builds one tree on two 9:16 screens and expects the same
 * canvas units on both, with InUnits dividing the pixel scale out. The other tests cover screens
 * of a different shape, point conversion and inactive branches. Rectangles are read after Frame,
 * which runs the layout.
 */
#include "UiFixture.h"

namespace engine::ui::test {
namespace {

/// A rectangle in canvas units from the top left, y down.
PixelRect InUnits(const RectTransform& rect, float screenWidth) {
    // The scale follows from the width alone: 0.75 for 540 pixels and 1.5 for 1080. That holds
    // while the canvas is 720 units wide, so the test with a wide screen works out its own scale
    // from the height.
    const float scale = screenWidth / 720.0F;
    const PixelRect& r = rect.ScreenRect();
    return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

void ExpectRect(const PixelRect& actual, const PixelRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class RectTransformTest : public UiTest, public ::testing::WithParamInterface<glm::vec2> {};

TEST_P(RectTransformTest, AnchorsPivotAndSizeGiveTheSameUnitsOnEveryScreen) {
    // The screen size is set before the canvas is made and laid out, so the first layout already
    // uses the parameter.
    ui.SetScreenSize(GetParam());
    SceneObject& canvas = MakeCanvas();
    RectTransform& centred = MakeBox(canvas, "Centred", {20, -30}, {200, 100});
    RectTransform& corner = MakeRect(canvas, "Corner", {1, 1}, {1, 1}, {1, 1}, {-16, -24}, {120, 60});
    // The anchors span the parent's width, so the size's x is a difference: 720 - 40 = 680,
    // leaving 20 at each side. The anchors meet vertically, so there 80 is the height itself.
    RectTransform& bottom = MakeRect(canvas, "Bottom", {0, 0}, {1, 0}, {0.5F, 0}, {0, 10}, {-40, 80});
    RectTransform& inset = MakeRect(centred.Object(), "Inset", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-20, -20});
    RectTransform& scaled = MakeBox(canvas, "Scaled", {0, 0}, {100, 100});
    scaled.GetTransform().SetLocalScale({0.5F, 0.5F, 1});
    RectTransform& scaledChild = MakeRect(scaled.Object(), "Child", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});
    Frame();

    // The canvas is 720 units wide whatever the screen; portrait 9:16 makes it 1280 tall.
    const float width = GetParam().x;
    ExpectRect(InUnits(*canvas.GetComponent<RectTransform>(), width), {0, 0, 720, 1280}, "canvas");
    // Anchored positions point up while these rectangles run down, so -30 moves the box lower: 640
    // + 30 - 50 = 620. Across, it is 360 + 20 - 100 = 280.
    ExpectRect(InUnits(centred, width), {280, 620, 200, 100}, "centred");
    ExpectRect(InUnits(corner, width), {584, 24, 120, 60}, "corner");
    ExpectRect(InUnits(bottom, width), {20, 1190, 680, 80}, "bottom");
    ExpectRect(InUnits(inset, width), {290, 630, 180, 80}, "inset");
    // Scaled about its pivot, children included.
    ExpectRect(InUnits(scaled, width), {335, 615, 50, 50}, "scaled");
    // The child sits in the parent's bottom left corner and takes on its scale: 50 * 0.5 = 25,
    // with its top at 615 + 50 - 25 = 640.
    ExpectRect(InUnits(scaledChild, width), {335, 640, 25, 25}, "scaled child");
    EXPECT_NEAR(centred.Size().x, 200, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformTest, ::testing::Values(glm::vec2(540, 960), glm::vec2(1080, 1920)));

TEST_F(UiTest, ACanvasKeepsItsWidthOnATallScreenAndItsHeightOnAWideOne) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 units;
    };
    // A phone taller than 9:16 gains height; a tablet keeps the 1280 units of height and gains width, so a window
    // drawn for a phone is neither cut at the top and bottom nor shrunk.
    for (const Case& c : {Case{{360, 800}, {720, 1600}}, Case{{768, 1024}, {960, 1280}}}) {
        ui.SetScreenSize(c.screen);
        SceneObject& canvas = MakeCanvas();
        RectTransform& window = MakeBox(canvas, "Window", {0, 0}, {656, 1150});
        Frame();
        // The height gives the scale in both cases: 800 / 1600 = 0.5 and 1024 / 1280 = 0.8. The
        // widths then come out as 360 / 0.5 = 720 and 768 / 0.8 = 960.
        const float scale = c.screen.y / c.units.y;
        const PixelRect& rect = canvas.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(rect.width / scale, c.units.x, 1e-2);
        EXPECT_NEAR(rect.height / scale, c.units.y, 1e-2);
        const PixelRect& box = window.ScreenRect();
        EXPECT_NEAR(box.height / scale, 1150, 1e-2);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.y + box.height, c.screen.y + 1e-3);
        // The canvas goes before the next screen size is set, and the frame lets the removal take
        // effect, so the next case is laid out with its own canvas.
        canvas.Destroy();
        Frame();
    }
}

TEST_F(UiTest, ScreenPointsMapIntoTheRectangle) {
    SceneObject& canvas = MakeCanvas();
    RectTransform& box = MakeBox(canvas, "Box", {0, 0}, {200, 100});
    Frame();
    // The box is centred on (360, 640), so it covers 260 to 460 across and 590 to 690 down. The
    // first point lies inside and the second is 10 units too far left.
    EXPECT_TRUE(box.Contains(Screen({300, 640})));
    EXPECT_FALSE(box.Contains(Screen({250, 640})));
    // Local coordinates are counted from the bottom left corner, not from the pivot, which is in
    // the middle of this box. Screen takes units downward from the top, so 690 is the box's lower
    // edge.
    const glm::vec2 local = box.ScreenToLocal(Screen({260, 690}));
    EXPECT_NEAR(local.x, 0, 1e-3);  // the left edge
    EXPECT_NEAR(local.y, 0, 1e-3);  // the bottom edge
}

TEST_F(UiTest, InactiveBranchesAreNotLaidOutOrDrawn) {
    SceneObject& canvas = MakeCanvas();
    RectTransform& box = MakeBox(canvas, "Box", {0, 0}, {200, 100});
    box.Object().SetActive(false);
    Frame();
    EXPECT_FALSE(box.LaidOut());
    EXPECT_TRUE(ui.GetDrawList().commands.empty());
}

}  // namespace
}  // namespace engine::ui::test
