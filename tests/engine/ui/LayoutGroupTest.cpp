/*
 * Lays out children of a 400 x 300 panel under different layout groups and fitters, then compares
 * the resulting rectangles with hand-computed ones. Each test adds its components to the fixture's
 * panel, makes children, and calls Frame or RebuildImmediate before it reads a rectangle. Expected
 * values are canvas units measured from the top left, and Units converts the pixel rectangles back
 * to them. Where text sets a height, the numbers rest on fixed font metrics, so a label's size
 * follows from its characters and lines.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui::test {
namespace {

/// Top left and size in units from the top left of the canvas.
glm::vec4 Units(const RectTransform& rect) {
    // A screen 540 pixels wide shows 720 units, so one unit is 0.75 pixels and a rectangle at
    // pixel 75 reads as unit 100. The factor is fixed here, so a test that sets another screen
    // size cannot use this helper.
    const float scale = 540.0F / 720.0F;
    const PixelRect& r = rect.ScreenRect();
    return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

void ExpectUnits(const RectTransform& rect, glm::vec4 expected) {
    const glm::vec4 actual = Units(rect);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << rect.Object().Name() << " component " << i;
    }
}

class LayoutGroupTest : public UiTest {
protected:
    // The panel's initialiser uses the canvas, so the canvas has to stay declared before it.
    SceneObject& canvas = MakeCanvas();
    // A 400 x 300 panel whose top left is at (100, 200).
    RectTransform& panel = MakeRect(canvas, "Panel", {0, 1}, {0, 1}, {0, 1}, {100, -200}, {400, 300});

    // Makes one box for each size under the panel, in order, so an index into the result matches
    // the sibling order while nothing else has been added to the panel. The numbered names show up
    // in the failure messages of ExpectUnits.
    std::vector<RectTransform*> Children(std::vector<glm::vec2> sizes) {
        std::vector<RectTransform*> made;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            made.push_back(&MakeBox(panel.Object(), "Child" + std::to_string(i), {0, 0}, sizes[i]));
        }
        return made;
    }
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingAndSpacingSkippingInactiveChildren) {
    auto& group = panel.Object().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 400 - 10 - 20 leaves 370 of width, and the first
    // child starts 30 below the panel's top, at 230.
    group.SetPadding({10, 20, 30, 0});
    group.SetSpacing(5);
    group.SetChildAlignment(Alignment::UpperCenter);
    auto children = Children({{100, 40}, {50, 20}, {80, 60}});
    // The inactive child must take up neither its height nor a gap. The third box therefore starts
    // at 230 + 40 + 5 = 275, whereas counting the 20-high child and its spacing would put it at
    // 300.
    children[1]->Object().SetActive(false);
    Frame();
    // Inner width 370 from x 110: centred children.
    ExpectUnits(*children[0], {110 + 135, 230, 100, 40});
    ExpectUnits(*children[2], {110 + 145, 275, 80, 60});
}

TEST_F(LayoutGroupTest, HorizontalControlledAndExpandedSharesTheWidth) {
    auto& group = panel.Object().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 10, 10, 10});
    group.SetSpacing(20);
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, true);
    // The children have no size of their own, so whatever width and height they end up with comes
    // from the group's control and expansion.
    auto children = Children({{0, 0}, {0, 0}});
    Frame();
    // 380 inner, 20 spacing: two of 180, full inner height.
    ExpectUnits(*children[0], {110, 210, 180, 280});
    // The second box starts after the first and one gap: 110 + 180 + 20 = 310.
    ExpectUnits(*children[1], {310, 210, 180, 280});
}

TEST_F(LayoutGroupTest, HorizontalAlignsTheRowWhenNotExpanding) {
    auto& group = panel.Object().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(Alignment::LowerRight);
    auto children = Children({{100, 50}, {60, 100}});
    Frame();
    // The row is aligned as a block: 100 + 10 + 60 = 170 wide, ending at the panel's right edge,
    // 500. Vertically each child is aligned by its own height, so the 50-high one starts at 450
    // and the 100-high one at 400, both ending at 500.
    ExpectUnits(*children[0], {100 + 400 - 170, 200 + 250, 100, 50});
    ExpectUnits(*children[1], {100 + 400 - 60, 200 + 200, 60, 100});
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCells) {
    auto& grid = panel.Object().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetCellSpacing({10, 10});
    grid.SetPadding({5, 5, 5, 5});
    // The 1 x 1 sizes are there to be overridden, as the grid gives each child the cell size.
    auto children = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Frame();
    // 390 inner width fits three 100-wide cells with spacing.
    ExpectUnits(*children[0], {105, 205, 100, 80});
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 390 units, and a fourth would need 430. The
    // third starts at 105 + 2 * 110 = 325, and the fourth child wraps to the next row at 205 + 80
    // + 10 = 295.
    ExpectUnits(*children[2], {325, 205, 100, 80});
    ExpectUnits(*children[3], {105, 295, 100, 80});
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithEntriesAndRebuildImmediateNeedsNoFrame) {
    auto& group = panel.Object().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding({0, 0, 5, 5});
    panel.Object().AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    Children({{100, 40}, {100, 40}});
    Frame();
    // Two 40-high entries, one gap of 10 and 5 of padding at top and bottom make 100, in place of
    // the 300 the panel was made with.
    EXPECT_NEAR(panel.Size().y, 100, 1e-4);

    RectTransform& added = MakeBox(panel.Object(), "Added", {0, 0}, {100, 60});
    // No Frame may come between adding the box and the checks below, or they would no longer show
    // that the immediate rebuild does the work.
    ui.RebuildImmediate(panel);
    EXPECT_NEAR(panel.Size().y, 170, 1e-4);
    // The panel's pivot is its top edge, so it grows downward and the earlier entries stay put:
    // 200 + 5 + 40 + 10 + 40 + 10 = 305.
    ExpectUnits(added, {100, 305, 100, 60});
    EXPECT_NEAR(panel.Size().x, 400, 1e-4);  // the unconstrained axis is left alone
}

TEST_F(LayoutGroupTest, TextTakesItsPreferredHeightInAControlledColumn) {
    auto& group = panel.Object().AddComponent<VerticalLayoutGroup>();
    group.SetChildControl(true, true);
    // Width is shared out but height is not, so the label fills the 400 units across yet keeps its
    // preferred height of two 24-unit lines rather than stretching to 300.
    group.SetChildForceExpand(true, false);
    RectTransform& label = MakeBox(panel.Object(), "Label", {0, 0}, {0, 0});
    auto& text = label.Object().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("one\ntwo");
    Frame();
    // Fixed metrics: lines 1.2 sizes apart.
    ExpectUnits(label, {100, 200, 400, 48});
}

// A column sized by its labels follows every change to what they measure: the text, the size, the width they wrap
// in, a label switched off and one added.
TEST_F(LayoutGroupTest, AColumnOfLabelsFollowsTheirMeasuresFromFrameToFrame) {
    auto& group = panel.Object().AddComponent<VerticalLayoutGroup>();
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, false);
    // Labels start at zero size, so the column has to take both dimensions from its own width and
    // from what the text measures.
    auto label = [&](const std::string& name, const std::string& content) -> Text& {
        auto& text = MakeBox(panel.Object(), name, {0, 0}, {0, 0}).Object().AddComponent<Text>();
        text.SetFontSize(20);
        text.SetText(content);
        return text;
    };
    Text& first = label("First", "one\ntwo");
    Text& second = label("Second", "x");
    auto rect = [](Text& text) -> RectTransform& { return *text.Object().GetComponent<RectTransform>(); };
    // Fixed metrics: characters half the size wide, lines 1.2 sizes apart.
    struct Step {
        const char* what;
        std::function<void()> change;
        float firstHeight;
    };
    // The steps build on one another and cannot be reordered freely: "a larger size" still shows
    // "one" from the step before, and "no wrapping" still has the 150-unit column and the 40-unit
    // font.
    const std::vector<Step> steps{
        {"as made", [] {}, 48},
        {"fewer lines", [&] { first.SetText("one"); }, 24},
        {"a larger size", [&] { first.SetFontSize(40); }, 48},
        {"longer words", [&] { first.SetText("aaaa bbbb"); }, 48},  // 180 units: one line in 400
        {"a narrower column", [&] { panel.SetSizeDelta(glm::vec2(150, 300)); }, 96},
        {"no wrapping", [&] { first.SetWrap(false); }, 48},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // A label wraps in the width its last layout gave it, so a new width takes a second frame.
        Frame();
        Frame();
        const float width = panel.Size().x;
        ExpectUnits(rect(first), {100, 200, width, step.firstHeight});
        // The second label keeps its single 24-unit line throughout, so its position shows whether
        // the column picked up the first label's new height.
        ExpectUnits(rect(second), {100, 200 + step.firstHeight, width, 24});
    }
    second.Object().SetActive(false);
    Text& third = label("Third", "y\nz");
    Frame();
    // The switched-off second label leaves no gap: the third starts right under the first, at 200
    // + 48, in the 150-unit width left by the narrowing step.
    ExpectUnits(rect(third), {100, 248, 150, 48});
}

TEST_F(LayoutGroupTest, AspectRatioFitterModes) {
    RectTransform& picture = MakeBox(panel.Object(), "Picture", {0, 0}, {120, 10});
    auto& fitter = picture.Object().AddComponent<AspectRatioFitter>();
    fitter.SetRatio(2);
    struct Case {
        AspectMode mode;
        glm::vec2 size;
    };
    // The order of the cases matters. The box starts at 120 x 10, and the first mode turns it into
    // 120 x 60; the second then derives 120 from that height of 60, where the original 10 would
    // give 20. In the 400 x 300 parent, a ratio of 2 fits inside as 400 x 200 and covers it as 600
    // x 300.
    for (const Case& c :
         {Case{AspectMode::WidthControlsHeight, {120, 60}}, Case{AspectMode::HeightControlsWidth, {120, 60}},
          Case{AspectMode::FitInParent, {400, 200}}, Case{AspectMode::EnvelopeParent, {600, 300}}}) {
        fitter.SetMode(c.mode);
        Frame();
        EXPECT_NEAR(picture.Size().x, c.size.x, 1e-3) << static_cast<int>(c.mode);
        EXPECT_NEAR(picture.Size().y, c.size.y, 1e-3) << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace engine::ui::test
