/*
 * Drives the touch input with scripted fingers and compares the events it raises with expected
 * text lines. The fixture's constructor subscribes to the events before any finger goes down, and
 * its handlers append to shared records. A test presses, moves or releases fingers, lets frames
 * pass so that the input notices, then takes the record and compares it whole, so a missing, extra
 * or misplaced event fails. An ended touch is still listed for one frame, which is why releases
 * are mostly followed by two.
 */
#include <fmt/format.h>

#include "core/support/TouchWorld.h"

namespace core::test {
namespace {

/// Writes every gesture event of the touch input as a short line, in the order raised.
class TouchInputServiceTest : public TouchWorld {
protected:
    TouchInputServiceTest() {
        touch->OnInputClickDown.Subscribe(log, [this](glm::vec3 p) { Write("down", p); });
        touch->OnInputClickUp.Subscribe(log, [this](glm::vec3 p) { Write("up", p); });
        touch->OnDragStart.Subscribe(log, [this](glm::vec3 p, bool) { Write("drag", p); });
        touch->OnDragUpdate.Subscribe(log, [this](glm::vec3, glm::vec3 p, glm::vec3 offset) {
            // Checked inside the handler, so a nonzero offset fails whichever test caused the
            // drag.
            EXPECT_EQ(offset, glm::vec3(0.0F));
            Write("move", p);
        });
        touch->OnDragStop.Subscribe(log, [this](glm::vec3 p, glm::vec3 momentum) {
            EXPECT_EQ(momentum, glm::vec3(0.0F));
            Write("stop", p);
        });
        touch->OnPinchStart.Subscribe(log, [this](glm::vec3 center, float distance) {
            lines.push_back(fmt::format("pinch {:.0f},{:.0f} {:.3f}", center.x, center.y, distance));
        });
        touch->OnPinchUpdateExtended.Subscribe(log, [this](const input::PinchUpdateData& data) {
            // Keeps the full data beside a bare line, so a test can check order by text and the
            // measurements by number.
            pinches.push_back(data);
            lines.push_back("pinching");
        });
        touch->OnPinchStop.Subscribe(log, [this] { lines.push_back("unpinch"); });
    }

    // Rounds to whole pixels, so a difference smaller than the rounding does not show in the
    // lines; z has to be exactly 0.
    void Write(const char* what, glm::vec3 p) {
        EXPECT_EQ(p.z, 0);
        lines.push_back(fmt::format("{} {:.0f},{:.0f}", what, p.x, p.y));
    }
    // Empties both records and returns only the lines. A test that needs `pinches` has to read
    // them before calling this, and an index such as `pinches[0]` counts from the last call.
    std::vector<std::string> Take() {
        pinches.clear();
        return std::exchange(lines, {});
    }

    engine::Owner log;
    std::vector<std::string> lines;
    std::vector<input::PinchUpdateData> pinches;
};

using Lines = std::vector<std::string>;

// The finger ends 12 pixels across and 6 up from where it went down, below the 27 and 48 that
// start a drag, so no drag line appears.
TEST_F(TouchInputServiceTest, TapIsADownAndAnUpAtTheLastPositionAndNothingElse) {
    Press({100, 200});
    Frame();
    EXPECT_EQ(Take(), Lines{"down 100,200"});
    MoveTo({110, 205});  // under the drag threshold
    Frame();
    Release({112, 206});
    Frame();
    EXPECT_EQ(Take(), Lines{});  // the released touch is still listed in the frame it ended
    Frame();
    EXPECT_EQ(Take(), Lines{"up 112,206"});
}

TEST_F(TouchInputServiceTest, DragStartsAtAFifthOfATenthOfEitherScreenSide) {
    struct Case {
        glm::vec2 move;
        bool starts;
    };
    // 27 of 540 pixels across, 48 of 960 up: each exactly 0.05 of its side.
    for (const Case& c : {Case{{27, 0}, true}, Case{{26, 0}, false}, Case{{0, 48}, true}, Case{{0, -47}, false}}) {
        SCOPED_TRACE(fmt::format("{},{}", c.move.x, c.move.y));
        Press({200, 300});
        Frame();
        MoveTo(glm::vec2(200, 300) + c.move);
        Frame();
        Release(glm::vec2(200, 300) + c.move);
        // The first frame still lists the ended touch and the second raises the up, so the next
        // case begins with no finger down.
        Frame(2);
        const Lines lines = Take();
        // Counts one exact line because a case that starts a drag also records further drag
        // events, which do not matter here.
        EXPECT_EQ(
            std::count(lines.begin(), lines.end(), fmt::format("drag {:.0f},{:.0f}", 200 + c.move.x, 300 + c.move.y)),
            c.starts ? 1 : 0);
        EXPECT_EQ(lines.back(), fmt::format("up {:.0f},{:.0f}", 200 + c.move.x, 300 + c.move.y));
    }
}

TEST_F(TouchInputServiceTest, DragStartsWhereTheThresholdIsReachedAndFollowsTheFirstFingerOnly) {
    Press({200, 300});
    Frame();
    // 210 and 220 are 10 and 20 pixels from the press, under the limit of 27. 230 is the first
    // position past it, so the drag is reported there and not at 227.
    for (float x : {210.0F, 220.0F, 230.0F, 240.0F}) {
        MoveTo({x, 300});
        Frame();
    }
    EXPECT_EQ(Take(), (Lines{"down 200,300", "drag 230,300", "move 240,300"}));

    Press({400, 700}, 1);  // a second finger: a pinch begins beside the drag
    MoveTo({250, 300});
    Frame();
    // The centre is the midpoint of (250,300) and (400,700). The distance takes each axis as a
    // share of its screen side: 150/540 = 0.278 and 400/960 = 0.417 give 0.501.
    EXPECT_EQ(Take(), (Lines{"move 250,300", "pinch 325,500 0.501", "pinching"}));

    Release({260, 300});  // the first finger goes; the second stays and moves
    Frame();
    MoveTo({420, 720}, 1);
    Frame(2);
    // The released finger counts for one more frame, giving the last move and pinch update. The
    // second finger's move to 420,720 adds no move line, since the drag does not pass to it.
    EXPECT_EQ(Take(), (Lines{"move 260,300", "pinching", "unpinch"}));

    Release({420, 720}, 1);
    Frame(2);
    // The drag stops where its own finger was last seen, while the up carries the position of the
    // last finger to leave.
    EXPECT_EQ(Take(), (Lines{"stop 260,300", "up 420,720"}));
}

TEST_F(TouchInputServiceTest, ThreeFingersStopThePinchAndTwoAgainStartANewOne) {
    Press({200, 400});
    Press({300, 400}, 1);
    Frame();
    EXPECT_EQ(Take(), (Lines{"pinch 250,400 0.185", "pinching", "down 200,400"}));

    MoveTo({330, 420}, 1);
    Frame();
    ASSERT_EQ(pinches.size(), 1U);
    EXPECT_GT(pinches[0].pinchTotalFingerMovement, 0);
    EXPECT_GT(pinches[0].pinchAngleDelta, 0);  // turned anticlockwise
    // The start distance stays that of the pinch's first frame, 100 pixels of 540, although the
    // fingers are now 130 apart across.
    EXPECT_FLOAT_EQ(pinches[0].pinchStartDistance, 100.0F / 540.0F);
    Take();

    Press({100, 100}, 2);
    Frame();
    EXPECT_EQ(Take(), Lines{"unpinch"});
    Release({100, 100}, 2);
    Frame(2);
    ASSERT_EQ(pinches.size(), 1U);
    EXPECT_EQ(pinches[0].pinchTotalFingerMovement, 0);
    EXPECT_EQ(pinches[0].pinchAngleDelta, 0);
    // The new pinch measures from where the fingers are now: centre (200+330)/2 = 265 and
    // (400+420)/2 = 410. That is also why its movement and angle start at 0.
    EXPECT_EQ(Take(), (Lines{"pinch 265,410 0.242", "pinching"}));
}

TEST_F(TouchInputServiceTest, TiltNeedsBothFingersMovingUpSideBySide) {
    struct Case {
        glm::vec2 second;
        bool tilts;
    };
    for (const Case& c : {Case{{400, 300}, true}, Case{{200, 600}, false}}) {
        SCOPED_TRACE(c.tilts ? "side by side" : "one above the other");
        Press({200, 300});
        Press(c.second, 1);
        Frame();
        // Drops the data of the pinch's first frame, so `pinches[0]` below belongs to the frame in
        // which both fingers moved up.
        Take();
        MoveTo({200, 320});
        MoveTo(c.second + glm::vec2(0, 20), 1);
        Frame();
        ASSERT_EQ(pinches.size(), 1U);
        if (c.tilts) {
            EXPECT_FLOAT_EQ(pinches[0].pinchTiltDelta, 20.0F / 960.0F);
        } else {
            EXPECT_EQ(pinches[0].pinchTiltDelta, 0);
        }
        Release({200, 320});
        Release(c.second + glm::vec2(0, 20), 1);
        Frame(2);
        Take();
    }
}

TEST_F(TouchInputServiceTest, ActualTouchPositionNeedsATouchAndDisposalEndsTheFrames) {
    EXPECT_THROW(touch->GetActualTouchPosition(), std::logic_error);
    Press({100, 200});
    Frame();
    EXPECT_EQ(touch->GetActualTouchPosition(), glm::vec3(100, 200, 0));
    Release({100, 200});
    Frame(2);
    // Discards the tap's own lines, so the empty result at the end speaks only for what follows
    // the disposal.
    Take();

    touch->Dispose();
    Press({100, 200});
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

}  // namespace
}  // namespace core::test
