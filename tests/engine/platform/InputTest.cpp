/*
 * Checks how pointer events pushed between frames become the list of touches that a frame sees.
 * Push only queues; BeginFrame takes in what is waiting and sets each touch's phase, position and
 * delta, so expectations are read after it. A touch that ended or was cancelled is listed for one
 * more frame and is gone at the next BeginFrame, along with its mark of being over the interface.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

TEST(Input, ATouchGoesThroughItsPhasesWithDeltas) {
    Input input;
    input.Push({Kind::Down, 0, {10, 20}});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].delta, glm::vec2(0, 0));

    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);

    input.Push({Kind::Move, 0, {15, 18}});
    // Two moves in one frame merge into one delta measured from the last frame's position: from
    // (10, 20) to (25, 10) is (15, -10).
    input.Push({Kind::Move, 0, {25, 10}});
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].delta, glm::vec2(15, -10));

    input.Push({Kind::Up, 0, {30, 10}});
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].position, glm::vec2(30, 10));

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 10));  // survives the release
}

TEST(Input, ATapBetweenTwoFramesIsListedOnEach) {
    Input input;
    input.Push({Kind::Down, 0, {5, 5}});
    input.Push({Kind::Up, 0, {6, 5}});
    input.Push({Kind::Down, 0, {50, 50}});  // a second tap waits its turn
    input.Push({Kind::Up, 0, {50, 50}});
    std::vector<std::pair<TouchPhase, glm::vec2>> seen;
    // A finger's Down and Up are not folded into one frame, so four events of finger 0 take four
    // frames. The fifth frame must list nothing, which the exact comparison below proves.
    for (int frame = 0; frame < 5; ++frame) {
        input.BeginFrame();
        for (const Touch& touch : input.Touches()) {
            seen.emplace_back(touch.phase, touch.position);
        }
    }
    const std::vector<std::pair<TouchPhase, glm::vec2>> expected{{TouchPhase::Began, {5, 5}},
                                                                 {TouchPhase::Ended, {6, 5}},
                                                                 {TouchPhase::Began, {50, 50}},
                                                                 {TouchPhase::Ended, {50, 50}}};
    EXPECT_EQ(seen, expected);
}

TEST(Input, FingersAreListedInOrderAndCancelEndsWithoutAnUp) {
    Input input;
    // Pushed as 2, 0, 1 but listed as 0, 1, 2: the order follows the finger id and not the time of
    // the press.
    input.Push({Kind::Down, 2, {1, 1}});
    input.Push({Kind::Down, 0, {2, 2}});
    input.Push({Kind::Down, 1, {3, 3}});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 3);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[2].fingerId, 2);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(2, 2));  // the pointer follows finger 0

    input.Push({Kind::Cancel, 1, {3, 3}});
    input.Push({Kind::Move, 7, {9, 9}});  // a finger that is not down is ignored
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Canceled);
    // The cancelled finger 1 drops out here; fingers 0 and 2 remain.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 2);
}

TEST(Input, OverInterfaceIsKeptPerFingerWhileItsTouchLasts) {
    Input input;
    input.Push({Kind::Down, 0, {0, 0}});
    input.BeginFrame();
    input.SetOverInterface(0, true);
    EXPECT_TRUE(input.OverInterface(0));
    EXPECT_FALSE(input.OverInterface(1));
    input.Push({Kind::Up, 0, {0, 0}});
    input.BeginFrame();
    EXPECT_TRUE(input.OverInterface(0));  // still listed, as Ended
    input.BeginFrame();
    EXPECT_FALSE(input.OverInterface(0));
}

}  // namespace
}  // namespace engine
