/*
 * Checks the static helpers behind the production bars: the filled part of a time bar and the text
 * of a revenue figure.
 */
#include <gtest/gtest.h>

#include "game/production/ProductionBarViews.h"

namespace {

using game::production::ProductionBarView;
using game::production::TimeBarView;

TEST(TimeBar, TheSliderShowsThePartGoneWithinTheBar) {
    struct Case {
        double current, max;
        float fraction;
    };
    // 15 of 10 is held to 1 and -1 of 10 to 0. A max of 0 still gives a usable fraction: 0 for 0
    // of 0, and full for 3 of 0.
    for (Case c : {Case{5, 10, 0.5F}, Case{15, 10, 1}, Case{-1, 10, 0}, Case{0, 0, 0}, Case{3, 0, 1}}) {
        EXPECT_FLOAT_EQ(TimeBarView::Fraction(c.current, c.max), c.fraction) << c.current << " of " << c.max;
    }
}

TEST(ProductionBar, TheRevenueReadsInFixedPointWithTwoDecimals) {
    const core::formatting::DoubleExtensions point;
    EXPECT_EQ(ProductionBarView::RevenueText(1234.5, point), "1234.50");
    EXPECT_EQ(ProductionBarView::RevenueText(2.0 / 3, point), "0.67");
    EXPECT_EQ(ProductionBarView::RevenueText(2.0 / 3, core::formatting::DoubleExtensions(",")), "0,67");
}

}  // namespace
