/*
 * Checks the list helpers at their edges: shuffling into a new list, searching to either side of
 * an index, and applying an optional action to an object. The searches come in two forms, one
 * giving an index or -1, the other the element or its empty value.
 */
#include "core/collections/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/collections/WithExtension.h"

namespace {

using core::collections::ListExtension;

TEST(ListExtension, ShuffleReturnsANewPermutationAndLeavesTheInputAlone) {
    // A fixed seed keeps the sequence of shuffles the same on each run.
    engine::Random random(7);
    std::vector<int> input(20);
    for (int i = 0; i < 20; ++i) {
        input[static_cast<std::size_t>(i)] = i;
    }
    const std::vector<int> copy = input;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> shuffled = ListExtension::Shuffle(input, random);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), input.begin()));
        orders.insert(shuffled);
    }
    EXPECT_EQ(input, copy);
    EXPECT_GT(orders.size(), 1u);
    EXPECT_LE(orders.size(), 100u);  // one draw of 0..99 seeds the order

    EXPECT_TRUE(ListExtension::Shuffle(std::vector<int>{}, random).empty());
    EXPECT_EQ(ListExtension::Shuffle(std::vector<std::string>{"only"}, random), std::vector<std::string>{"only"});
}

TEST(ListExtension, SearchesStartBesideTheIndexAndNeverWrap) {
    const std::vector<bool> flags{true, false, true, false, true};
    auto set = [](bool flag) { return flag; };
    struct Case {
        int index;
        int left;
        int right;
    };
    // The element at the index itself is never a match: from 2, which is set, the searches give 0
    // and 4. The positions just outside the list, -1 and 5, are valid starts, so a search can
    // cover the whole list.
    for (const Case& c : {Case{0, -1, 2}, Case{2, 0, 4}, Case{4, 2, -1}, Case{-1, -1, 0}, Case{5, 4, -1}}) {
        EXPECT_EQ(ListExtension::FindIndexElementLeftAt(flags, c.index, set), c.left) << c.index;
        EXPECT_EQ(ListExtension::FindIndexElementRightAt(flags, c.index, set), c.right) << c.index;
    }
    // One step further out is an error and throws, unlike a search that finds nothing.
    EXPECT_THROW(ListExtension::FindIndexElementLeftAt(flags, 6, set), std::out_of_range);
    EXPECT_THROW(ListExtension::FindIndexElementRightAt(flags, -2, set), std::out_of_range);
}

TEST(ListExtension, ElementSearchesGiveTheEmptyValueWhenNothingMatches) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    const std::vector<std::shared_ptr<int>> list{a, nullptr, b};
    auto present = [](const std::shared_ptr<int>& p) { return p != nullptr; };
    // Starts at 2 and has to pass over the null in the middle to reach the first element.
    EXPECT_EQ(ListExtension::FindElementLeftAt(list, 2, present), a);
    EXPECT_EQ(ListExtension::FindElementRightAt(list, 0, present), b);
    EXPECT_EQ(ListExtension::FindElementLeftAt(list, 0, present), nullptr);
    EXPECT_EQ(ListExtension::FindElementRightAt(list, 2, present), nullptr);
}

TEST(WithExtension, RunsAGivenActionAndAlwaysReturnsTheObject) {
    auto made = core::collections::With(std::make_unique<int>(1), [](auto& p) { *p = 5; });
    EXPECT_EQ(*made, 5);
    // An empty std::function throws when called, so With() has to test it first and hand the
    // object back untouched.
    std::function<void(std::string&)> none;
    EXPECT_EQ(core::collections::With(std::string("kept"), none), "kept");
}

}  // namespace
