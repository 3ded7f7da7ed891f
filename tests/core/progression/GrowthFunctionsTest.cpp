/*
 * Checks the growth formulas and the `ProgressionValue` that applies them. Each formula gets a
 * start value, a level and the arguments x, y and z, and uses only some of them.
 * `ProgressionValue` stores these inputs, shifts the level if a start step is set, and asks its
 * function for the result. Many comparisons are exact on purpose, because the result depends on
 * where single and double precision are used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/progression/AddingGrowthFunctions.h"
#include "core/progression/ConstGrowthFunctions.h"
#include "core/progression/ExponentGrowthFunctions.h"
#include "core/progression/MultiplierGrowthFunction.h"
#include "core/progression/ProgressionValue.h"
#include "core/progression/SkipTimeFunctions.h"

namespace {

using namespace core::progression;

// Hands the function over by address, so the caller's function has to stay alive as long as the
// returned value is used.
ProgressionValue Value(const GrowthFunction& function, double start, float x, float y = 0, float z = 0) {
    ProgressionValue value;
    value.SetGrowthFunction(&function);
    value.SetStartValue(start);
    value.SetArguments(x, y, z);
    return value;
}

TEST(GrowthFunctions, AddingFormsAddOncePerLevel) {
    const AddingGrowthFunction adding;
    EXPECT_EQ(adding.GetValue(10, 0, 2.5f, 0, 0), 10);
    // Three additions of 2.5 to 10 give 17.5; a negative level adds nothing and leaves the start
    // value.
    EXPECT_EQ(adding.GetValue(10, 3, 2.5f, 0, 0), 17.5);
    EXPECT_EQ(adding.GetValue(10, -1, 2.5f, 0, 0), 10);
    // Repeated addition, not a product: ten additions of 0.1f widened differ from one multiplication.
    double sum = 0;
    for (int i = 0; i < 10; ++i) {
        sum += static_cast<double>(0.1f);
    }
    EXPECT_EQ(adding.GetValue(0, 10, 0.1f, 0, 0), sum);

    // With x = 1, y = 3 and z = 7, levels below 3 give z. From level 3 on, x is added level - 3
    // times to the start value 0, so level 5 gives 2.
    const AddingSkippedGrowFunction skipped;
    for (auto [level, expected] : std::vector<std::pair<int, double>>{{0, 7}, {1, 7}, {2, 7}, {3, 0}, {5, 2}}) {
        EXPECT_EQ(skipped.GetValue(0, level, 1, 3, 7), expected) << level;
    }
    EXPECT_EQ(skipped.GetValue(0, 2, 1, 2.5f, 7), 7);  // y compared as a float...
    // 2.5 is cut to 2, so level 3 counts as one step and gives 1.
    EXPECT_EQ(skipped.GetValue(0, 3, 1, 2.5f, 7), 1);  // ...but truncated before the subtraction
}

TEST(GrowthFunctions, MultiplierTakesThePowerInSinglePrecision) {
    const MultiplierGrowthFunction multiplier;
    EXPECT_EQ(multiplier.GetValue(3, 10, 2, 0, 0), 3072);
    EXPECT_EQ(multiplier.GetValue(3, 0, 2, 0, 0), 3);
    // With float arguments `std::pow` works in single precision. Computing in double and narrowing
    // afterwards could differ in the last digits and fail this exact check.
    EXPECT_EQ(multiplier.GetValue(1, 7, 1.15f, 0, 0), static_cast<double>(std::pow(1.15f, 7.0f)));
    // 1.15 to the power 635 is about 3.5e38, just above the largest float of about 3.4e38. In
    // double precision it would still be finite.
    EXPECT_TRUE(std::isinf(multiplier.GetValue(1, 635, 1.15f, 0, 0)));
}

TEST(GrowthFunctions, ConstantListRepeatsItsLastEntryAndRefusesEmptyListsAndNegativeLevels) {
    ConstListGrowthFunction list;
    list.constsValues = {5, 8, 13};
    EXPECT_EQ(list.GetValue(0, 1, 0, 0, 0), 8);
    EXPECT_EQ(list.GetValue(0, 2, 0, 0, 0), 13);
    // The level is an index into the list; past the end it stays on the last entry, here 13.
    EXPECT_EQ(list.GetValue(0, 10, 0, 0, 0), 13);
    EXPECT_THROW(list.GetValue(0, -1, 0, 0, 0), std::out_of_range);
    list.constsValues.clear();
    EXPECT_THROW(list.GetValue(0, 0, 0, 0, 0), std::out_of_range);

    const ConstStartValue constant;
    EXPECT_EQ(constant.GetValue(42, 99, 1, 2, 3), 42);
}

TEST(GrowthFunctions, ExponentialFormsIgnoreTheStartValue) {
    const ExponentGrowthFunction exponent;
    const ExponentGrowthWithZFunction withZ;
    for (int level : {0, 1, 50}) {
        EXPECT_EQ(exponent.GetValue(99, level, 0, 0, 0), 1);
        EXPECT_EQ(withZ.GetValue(99, level, 0, 0, 4), 4);
    }
    // The exponent 3 * 0.1 + 0.5 is formed in single precision and widened before `std::exp`; the
    // expected value has to follow the same steps to be equal.
    EXPECT_EQ(exponent.GetValue(0, 3, 0.5f, 0.1f, 0), std::exp(static_cast<double>(3.0f * 0.1f + 0.5f)));
    EXPECT_FALSE(exponent.HasStartValue());
    EXPECT_TRUE(withZ.HasZArgument());
}

TEST(GrowthFunctions, SkipPricesFollowTheSecondsLeft) {
    // For both skip functions the level argument carries the seconds left, and the start value and
    // x, y, z are passed as 0. Even with no time left the price is 1.
    const FunctionSkipOrder order;
    const FunctionSkipWineryOrder winery;
    struct Case {
        int seconds;
        double price;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{10, 6}, Case{60, 9}, Case{120, 11}, Case{600, 14},
                          Case{3600, 17}, Case{86400, 24}}) {
        EXPECT_EQ(order.GetValue(0, c.seconds, 0, 0, 0), c.price) << c.seconds;
    }
    // These prices fit one plus the number of full twenty seconds: 10 gives 0 + 1, 100 gives 5 + 1
    // and 1800 gives 90 + 1.
    for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{100, 6}, Case{600, 31}, Case{1800, 91}}) {
        EXPECT_EQ(winery.GetValue(0, c.seconds, 0, 0, 0), c.price) << c.seconds;
    }
}

TEST(ProgressionValue, ShiftsTheLevelByTheStartStepAndIsZeroWithoutAFunction) {
    const AddingGrowthFunction adding;
    ProgressionValue value = Value(adding, 0, 1);
    EXPECT_EQ(value.GetValue(7), 7);
    // Levels now count from 5, so level 7 acts as 2, and levels up to 5 give the start value, here
    // 0.
    value.SetStartStep(true, 5);
    for (int level : {0, 3, 5}) {
        EXPECT_EQ(value.GetValue(level), 0) << level;
    }
    EXPECT_EQ(value.GetValue(7), 2);

    // Without a function the result is 0 and not an error.
    EXPECT_EQ(ProgressionValue().GetValue(10), 0);
}

TEST(ProgressionValue, ValuesSharingOneFunctionAreIndependent) {
    const MultiplierGrowthFunction multiplier;
    const ProgressionValue a = Value(multiplier, 3, 2);
    const ProgressionValue b = Value(multiplier, 10, 3);
    // 3 * 2 * 2 = 12 here and 10 * 3 * 3 = 90 below: start value and arguments belong to each
    // value, not to the shared function.
    EXPECT_EQ(a.GetValue(2), 12);
    EXPECT_EQ(b.GetValue(2), 90);
}

TEST(ProgressionValue, PreviewListsTheFirstLevelsUpToTheShownLimit) {
    const AddingGrowthFunction adding;
    ProgressionValue value = Value(adding, 1, 0.5f);
    value.SetMaxLevel(3);
    // The limit is exclusive: 3 lists levels 0 to 2, each as level, tab and value. A larger limit
    // is cut to 50 lines, as the last check shows.
    EXPECT_EQ(value.KeyCurves(), (std::vector<std::string>{"0\t1", "1\t1.5", "2\t2"}));
    value.SetMaxLevel(500);
    EXPECT_EQ(value.KeyCurves().size(), 50u);
}

}  // namespace
