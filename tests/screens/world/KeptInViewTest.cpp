#include <gtest/gtest.h>

#include "screens/world/KeptInView.h"

namespace {

using screens::world::KeptInView;

// Signs (by their half sizes) in a free room from (0, 0) to (100, 200); one wider than the room is centred in it.
TEST(KeptInViewTest, MovesASignJustFarEnoughIntoTheFreeRoom) {
    struct Case {
        glm::vec2 centre;
        glm::vec2 half;
        glm::vec2 move;
    };
    for (const Case& c :
         {Case{{50, 100}, {20, 10}, {0, 0}}, Case{{90, 100}, {20, 10}, {-10, 0}}, Case{{5, 195}, {20, 10}, {15, -5}},
          Case{{50, 2}, {20, 10}, {0, 8}}, Case{{110, 100}, {20, 10}, {-30, 0}}, Case{{70, 100}, {60, 10}, {-20, 0}}}) {
        EXPECT_EQ(KeptInView::MoveInto(c.centre, c.half, {0, 0}, {100, 200}), c.move)
            << c.centre.x << "," << c.centre.y;
    }
}

}  // namespace
