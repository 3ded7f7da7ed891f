/*
 * Sends pointer events through the interface and checks which target gets them and what buttons,
 * lists and sliders make of them. Gestures are queued with Press, MoveTo and Release and take
 * effect in the next Frame, so where the frames fall is part of what is tested. Buttons made by
 * the fixture write their events to a shared log, which the tests compare in full to catch
 * missing, extra or misordered ones. Hit tests work on the last layout, so changes to the tree
 * need a Frame first.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::ui::test {
namespace {

class RoutingTest : public UiTest {
protected:
    SceneObject& canvas = MakeCanvas();
    std::vector<std::string> log;
    Owner listener;

    /// A panel with a button on it, 200 x 100 at `position` from the canvas centre.
    Button& MakeButton(SceneObject& parent, const std::string& name, glm::vec2 position = {0, 0}) {
        // The Panel gives the button a Graphic, which is what HitTest returns in these tests.
        RectTransform& rect = MakeBox(parent, name, position, {200, 100});
        rect.Object().AddComponent<Panel>();
        auto& button = rect.Object().AddComponent<Button>();
        // The name is captured by value because the handlers run long after the call that made
        // them. They also hold the fixture's address, to reach the log.
        button.OnDown.Subscribe(listener, [this, name](const PointerData&) { log.push_back(name + " down"); });
        button.OnExit.Subscribe(listener, [this, name](const PointerData&) { log.push_back(name + " exit"); });
        button.OnUp.Subscribe(listener, [this, name](const PointerData&) { log.push_back(name + " up"); });
        // This click listener is added before those of the tests, so its entry comes first when a
        // test adds more.
        button.AddListener(listener, [this, name] { log.push_back(name + " click"); });
        return button;
    }

    /// A tap and the frame without touches that follows it, after which the next gesture can begin.
    void Tap(glm::vec2 unitsFromTopLeft) {
        Press(Screen(unitsFromTopLeft));
        Frame();
        Release(Screen(unitsFromTopLeft));
        Frame();
        Frame();
    }
};

// The middle of the 720 x 1280 unit canvas, where MakeButton puts a button by default. It is in
// units with y down, so it goes through Screen before it is used as a pointer position.
const glm::vec2 Centre{360, 640};

TEST_F(RoutingTest, TheTopMostTargetTakesTheTouch) {
    MakeButton(canvas, "Back");
    // The later sibling lies on top. Front covers 310 to 510 across and Back 260 to 460, so both
    // contain 360 while 270 is on Back alone.
    Button& front = MakeButton(canvas, "Front", {50, 0});
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), front.Object().GetComponent<Graphic>());
    Tap(Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Front down", "Front up", "Front click"}));
    log.clear();
    Tap(Centre - glm::vec2(90, 0));  // only the back one reaches here
    EXPECT_EQ(log, (std::vector<std::string>{"Back down", "Back up", "Back click"}));
}

TEST_F(RoutingTest, TargetsSwitchedOffOrGroupsThatLetTouchesThroughAreSkipped) {
    Button& back = MakeButton(canvas, "Back");
    Button& front = MakeButton(canvas, "Front");
    Frame();
    // No frame follows before the hit test, so this flag has to count at once, without a new
    // layout.
    front.Object().GetComponent<Graphic>()->SetRaycastTarget(false);
    EXPECT_EQ(ui.HitTest(Screen(Centre)), back.Object().GetComponent<Graphic>());

    front.Object().GetComponent<Graphic>()->SetRaycastTarget(true);
    // The Panel is a raycast target again at this point, so it is the group on the same object
    // that lets the touch through to the button behind.
    front.Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), back.Object().GetComponent<Graphic>());

    back.Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), nullptr);
    Tap(Centre);
    EXPECT_TRUE(log.empty());
}

// The targets are those of the last layout: a button put in the place of a destroyed one, siblings reordered, and
// targets gone all show at the next frame.
TEST_F(RoutingTest, TheTargetsFollowTheTreeFromFrameToFrame) {
    Button& back = MakeButton(canvas, "Back");
    Button& front = MakeButton(canvas, "Front");
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), front.Object().GetComponent<Graphic>());
    // The object is gone after the next frame, so the reference must not be used from here on.
    front.Object().Destroy();
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), back.Object().GetComponent<Graphic>());
    Button& newer = MakeButton(canvas, "Newer");
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), newer.Object().GetComponent<Graphic>());
    // With Front destroyed, Back has index 0 and Newer 1. Moving Back to 1 makes it the last
    // sibling and so the topmost.
    back.GetTransform().SetSiblingIndex(1);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), back.Object().GetComponent<Graphic>());
    // Turning the graphic off is enough to remove the target while its object and button stay
    // active. It is not turned back on, so Newer is the one expected in the rest of the test.
    back.Object().GetComponent<Graphic>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), newer.Object().GetComponent<Graphic>());
    newer.Object().SetActive(false);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), nullptr);
    newer.Object().SetActive(true);
    SceneObject& popup = MakeCanvas(5, "Popup");
    Button& over = MakeButton(popup, "Over");
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), over.Object().GetComponent<Graphic>());
    popup.GetComponent<Canvas>()->SetEnabled(false);  // its button stays switched on, but is no longer shown
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), newer.Object().GetComponent<Graphic>());
    Tap(Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Newer down", "Newer up", "Newer click"}));
}

TEST_F(RoutingTest, CanvasesStackBySortOrderAndTheirTouchesCountAsInterface) {
    SceneObject& popup = MakeCanvas(5, "Popup");
    Button& above = MakeButton(popup, "Above");
    // Made after the popup's button, so creation order would put it on top; the popup wins through
    // its sort order.
    MakeButton(canvas, "Below");
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), above.Object().GetComponent<Graphic>());

    Press(Screen(Centre), 0);
    // The second finger lands on an empty corner. The answer is kept for each pointer, so one
    // finger on a button must not make the other count as interface.
    Press(Screen({10, 10}), 1);
    Frame();
    EXPECT_TRUE(input.OverInterface(0));
    EXPECT_FALSE(input.OverInterface(1));
}

TEST_F(RoutingTest, ABlockerCountsAsInterfaceAndStopsWhatIsBehind) {
    MakeButton(canvas, "Button");
    SceneObject& top = MakeCanvas(10, "Blocking");
    // Anchors at opposite corners with a zero size difference stretch it over the whole canvas, so
    // even the corner press at (10, 10) hits it.
    RectTransform& blocker = MakeRect(top, "Blocker", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    blocker.Object().AddComponent<Blocker>();
    Frame();
    Press(Screen({10, 10}));
    Frame();
    EXPECT_TRUE(input.OverInterface(0));
    Release(Screen({10, 10}));
    Frame();
    Tap(Centre);
    EXPECT_TRUE(log.empty());
    // The single command is the button's Panel on the canvas below.
    EXPECT_TRUE(ui.GetDrawList().commands.size() == 1U);  // the blocker draws nothing
}

TEST_F(RoutingTest, PressesOutsideAMaskMissWhatItHides) {
    RectTransform& view = MakeBox(canvas, "View", {0, 0}, {200, 100});
    view.Object().AddComponent<Mask>();
    // Anchored y points up, so the button is centred at 640 - 150 = 490 on screen and covers 440
    // to 540. The view covers 590 to 690, which leaves the button wholly outside it.
    Button& inside = MakeButton(view.Object(), "Inside", {0, 150});  // scrolled out above the view
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre - glm::vec2(0, 150))), nullptr);
    // Moved into the view, the same button can be hit again, so it was the mask and not the button
    // that refused the touch.
    inside.Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Frame();
    EXPECT_EQ(ui.HitTest(Screen(Centre)), inside.Object().GetComponent<Graphic>());
}

TEST_F(RoutingTest, ACutOutTakesTouchesExceptInItsHole) {
    Button& highlighted = MakeButton(canvas, "Highlighted");
    MakeButton(canvas, "Other", {0, 300});
    SceneObject& tutorial = MakeCanvas(20, "Tutorial");
    RectTransform& dark = MakeRect(tutorial, "Dark", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    // The hole is given as another object's rectangle, here a button on a different canvas.
    // Touches inside it pass down to that button, and one on "Other" is swallowed.
    dark.Object().AddComponent<CutOut>().SetTarget(highlighted.Object().GetComponent<RectTransform>());
    Frame();
    Tap(Centre - glm::vec2(0, 300));
    EXPECT_TRUE(log.empty());
    Tap(Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Highlighted down", "Highlighted up", "Highlighted click"}));
}

TEST_F(RoutingTest, ReleasedOffTheButtonGivesUpButNoClick) {
    MakeButton(canvas, "Button");
    Frame();
    Press(Screen(Centre));
    Frame();
    // The button reaches from 260 to 460, so 410 is a move within it and must not raise an exit.
    MoveTo(Screen(Centre + glm::vec2(50, 0)));  // still on it
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down"}));
    MoveTo(Screen({10, 10}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button exit"})) << "told as the finger slides off";
    MoveTo(Screen(Centre));  // back on it, and off again: once is enough
    Frame();
    MoveTo(Screen({10, 10}));
    Frame();
    Release(Screen({10, 10}));
    Frame();
    // Up goes to the button that took the press, wherever the finger is lifted, while a click also
    // needs the release to be on it.
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button exit", "Button up"}));
}

TEST_F(RoutingTest, AFingerThatDidNotTravelOrLiftedIsNotToldItLeft) {
    Button& button = MakeButton(canvas, "Button");
    Frame();
    // The button is 100 units wide to each side, so this point is 5 inside its edge. At a scale of
    // 0.9 the half width is 90, and the finger is outside without having moved.
    const glm::vec2 edge = Centre + glm::vec2(95, 0);
    Press(Screen(edge));
    Frame();
    button.GetTransform().SetLocalScale({0.9F, 0.9F, 1});  // shrinks away under the finger
    Frame();
    Frame();
    Release(Screen(edge));
    Frame();
    // No exit, as the finger stayed still, and no click either, as the release is off the shrunken
    // button.
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up"}));

    log.clear();
    button.GetTransform().SetLocalScale({1, 1, 1});
    Frame();
    Press(Screen(Centre));
    Frame();
    MoveTo(Screen({10, 10}));  // off it and lifted between two frames
    // Both events arrive before the same frame, so the finger is already lifted when its position
    // could be compared with the button. Up is reported without an exit.
    Release(Screen({10, 10}));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up"}));
}

TEST_F(RoutingTest, ATapBetweenTwoFramesStillClicks) {
    MakeButton(canvas, "Button");
    Frame();
    Press(Screen(Centre));
    Release(Screen(Centre));
    Frame();
    // The first frame reports the press alone and the second the release. A quick tap is spread
    // over two frames, so down and up are not merged or lost.
    EXPECT_EQ(log, (std::vector<std::string>{"Button down"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button click"}));
}

TEST_F(RoutingTest, ACancelledFingerLetsGoWithoutAClick) {
    MakeButton(canvas, "Button");
    Frame();
    Press(Screen(Centre));
    Frame();
    input.Push({PointerEvent::Kind::Cancel, 0, Screen(Centre)});
    // Up is still delivered, so a button that changed its looks on down can change them back. The
    // second frame has no touches, which lets the next gesture begin.
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up"}));
    Tap(Centre);  // and the next tap is a tap
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button down", "Button up", "Button click"}));
}

TEST_F(RoutingTest, ANonInteractableButtonReportsPressesButDoesNotClickUnlessInvoked) {
    Button& button = MakeButton(canvas, "Button");
    button.SetInteractable(false);
    Frame();
    Tap(Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up"}));
    // Invoke runs the click listeners directly and does not ask whether the button is
    // interactable.
    button.Invoke();
    EXPECT_EQ(log.back(), "Button click");

    log.clear();
    button.SetInteractable(true);
    // The button's own flag is back on, so it is the group on its ancestor, the canvas, that now
    // holds back the click.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up"}));
}

TEST_F(RoutingTest, ClickListenersRunInOrderTwiceIfAddedTwiceAndMayDestroyTheButton) {
    Button& button = MakeButton(canvas, "Button");
    button.AddListener(listener, [this] { log.push_back("second"); });
    // The destruction happens while the listeners are being called. The one added after it must
    // still run, and no error may be reported.
    button.AddListener(listener, [this, &button] {
        log.push_back("third");
        button.Object().Destroy();
    });
    // This listener does the same as an earlier one; both are kept, which is why "second" appears
    // on either side of "third".
    button.AddListener(listener, [this] { log.push_back("second"); });
    Frame();
    Tap(Centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button click", "second", "third", "second"}));
    EXPECT_EQ(ui.HitTest(Screen(Centre)), nullptr);
    EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0);
}

TEST_F(RoutingTest, DraggingAListScrollsItAndCancelsTheClick) {
    RectTransform& view = MakeBox(canvas, "View", {0, 0}, {200, 300});
    view.Object().AddComponent<Panel>();
    view.Object().AddComponent<Mask>();
    auto& scroll = view.Object().AddComponent<ScrollRect>();
    // Without inertia the content stays where the finger leaves it, so the positions below are
    // exact.
    scroll.SetInertia(false);
    RectTransform& content = MakeRect(view.Object(), "Content", {0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 900});
    // The position counts from the centre of the 900-unit content, which is 450 below its top, so
    // 300 up puts the row at 150.
    MakeButton(content.Object(), "Row", {0, 300});  // 150 units below the content's top, mid-view
    Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4);

    const glm::vec2 start = Screen(Centre);
    Press(start);
    Frame();
    // Pointer pixels grow upward, so adding to y drags the list up and shows what is further down.
    MoveTo(start + glm::vec2(0, 60));
    Frame();
    MoveTo(start + glm::vec2(0, 300));
    Frame();
    Release(start + glm::vec2(0, 300));
    Frame();
    // The press had already reached the row when the drag began, so it gets its up, but the click
    // is dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"Row down", "Row up"}));
    // Dragged up by 300 pixels: 400 units at this screen, out of 600 hidden.
    EXPECT_NEAR(content.AnchoredPosition().y, 400, 1e-3);
    // The position is 1 at the top and 0 at the bottom: 400 of 600 units scrolled leaves 1 - 2/3 =
    // 1/3.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0F / 3.0F, 1e-4);
    Frame();  // the first drag's end

    MoveTo(start);  // a new drag cannot pull past the bottom
    Press(start);
    Frame();
    MoveTo(start + glm::vec2(0, 600));
    Frame();
    Release(start + glm::vec2(0, 600));
    Frame();
    // 600 pixels are 800 units, which from 400 would lead to 1200. The content stops at the 600
    // that were hidden, with its bottom edge on the view's.
    EXPECT_NEAR(content.AnchoredPosition().y, 600, 1e-3);
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3);
}

TEST_F(RoutingTest, ASliderFollowsTheFingerAndClamps) {
    RectTransform& track = MakeBox(canvas, "Slider", {0, 0}, {400, 40});
    track.Object().AddComponent<Panel>();
    auto& slider = track.Object().AddComponent<Slider>();
    // The fill is never handed to the slider; the slider picks up this child and moves its right
    // anchor to the value's share of the range.
    RectTransform& fill = MakeRect(track.Object(), "Fill", {0, 0}, {1, 1}, {0, 0.5F}, {0, 0}, {0, 0});
    slider.SetRange(0, 10);
    std::vector<float> values;
    slider.OnValueChanged.Subscribe(listener, [&](float v) { values.push_back(v); });
    Frame();
    Press(Screen(Centre + glm::vec2(-100, 0)));
    Frame();
    MoveTo(Screen(Centre + glm::vec2(300, 0)));
    Frame();
    Release(Screen(Centre + glm::vec2(300, 0)));
    Frame();
    // The track covers 160 to 560. A press at 260 is a quarter of the way, so 2.5 of 10, and the
    // move to 660 lies past the end and is held at 10. The release adds no further value.
    EXPECT_EQ(values, (std::vector<float>{2.5F, 10.0F}));
    EXPECT_EQ(fill.AnchorMax().x, 1.0F);
    // Values set from code are held within the range as well, so -4 becomes 0 and the fill closes.
    slider.SetValue(-4);
    EXPECT_EQ(slider.Value(), 0.0F);
    EXPECT_EQ(fill.AnchorMax().x, 0.0F);
}

// A row sets its bar before its first frame, often to the value it already holds; the fill must not keep the width
// it was made with until the value changes.
TEST_F(RoutingTest, ASliderShowsAnUnchangedValueAtOnce) {
    RectTransform& track = MakeBox(canvas, "Slider", {0, 0}, {400, 40});
    auto& slider = track.Object().AddComponent<Slider>();
    slider.SetRange(1, 25);  // the value is 1 already, as a template gives it, and the fill is as it was drawn
    // Made after SetRange, with its right anchor at a half, so that call cannot have placed it.
    // The next SetValue has to correct it.
    RectTransform& fill = MakeRect(track.Object(), "Fill", {0, 0}, {0.5F, 1}, {0, 0.5F}, {0, 0}, {0, 0});
    int raised = 0;
    slider.OnValueChanged.Subscribe(listener, [&](float) { ++raised; });

    // The value stays 1, so no event is raised, yet the fill must still move from a half to (1 -
    // 1) / 24 = 0.
    slider.SetValue(1);
    EXPECT_EQ(fill.AnchorMax().x, 0.0F);
    EXPECT_EQ(raised, 0);

    slider.SetValue(13);
    // 13 lies halfway through the range: (13 - 1) / 24 = 0.5. Setting it a second time must not
    // raise the event again.
    EXPECT_EQ(fill.AnchorMax().x, 0.5F);
    slider.SetValue(13);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace engine::ui::test
