/*
 * Checks the two adapters that turn other sources into one trackable number: a model field read
 * when its owner's event fires, and a sum over several trackables. Both keep a value and announce
 * it to listeners, and the tests record what is heard to pin the order and the number of calls.
 */
#include <gtest/gtest.h>

#include "core/FieldTrackable.h"
#include "game/quests/AchievementSlot.h"
#include "game/quests/CompositeTrackable.h"

namespace {

using game::quests::AchievementSlot;
using game::quests::CompositeTrackable;

/// A model with two tracked fields and the update event it raises after changing them.
struct Model {
    int level = 3;
    bool unlocked = true;
    engine::Event<> updated;
};

TEST(FieldTrackable, ReadsTheFieldOnlyWhenItsOwnerSaysItChanged) {
    Model model;
    core::FieldTrackable<int> level([&] { return model.level; }, model.updated);
    core::FieldTrackable<bool> unlocked([&] { return model.unlocked; }, model.updated);
    std::vector<double> heard;
    engine::Owner listener;
    unlocked.OnValueChange().Subscribe(listener, [&](double value) { heard.push_back(value); });

    EXPECT_EQ(level.Value(), 0) << "nothing is read before the first raise";
    EXPECT_EQ(unlocked.Value(), 0);
    model.updated.Raise();
    EXPECT_EQ(level.Value(), 3);
    EXPECT_EQ(unlocked.Value(), 1);

    model.level = 4;
    model.unlocked = false;
    // GetValue reads the field at once and refreshes the kept value, so Value now gives 4 without
    // a raise. The other trackable, not asked this way, still holds its old 1.
    EXPECT_EQ(level.GetValue(), 4);
    EXPECT_EQ(level.Value(), 4);
    EXPECT_EQ(unlocked.Value(), 1);
    model.updated.Raise();
    EXPECT_EQ(heard, (std::vector<double>{1, 0}));
}

TEST(CompositeTrackable, SumsItsMembersAndTellsEachChangeAndJoin) {
    AchievementSlot first(3);
    AchievementSlot second(4);
    CompositeTrackable sum(CompositeTrackable::Sum);
    std::vector<double> heard;
    std::vector<double> joins;
    engine::Owner listener;
    sum.OnValueChange().Subscribe(listener, [&](double value) { heard.push_back(value); });
    sum.OnTrackableJoined.Subscribe(listener, [&](double delta) { joins.push_back(delta); });

    sum.AddTrackable(first);
    sum.AddTrackable(second);
    EXPECT_EQ(sum.Value(), 7);
    first.AddValue(2);
    // Joining is told as a change too: 3, then 3 + 4 = 7, then 9 after the step of 2.
    EXPECT_EQ(heard, (std::vector<double>{3, 7, 9}));

    sum.AddTrackable(second);  // listed twice, counted twice
    EXPECT_EQ(sum.Value(), 13);
    second.AddValue(1);
    // The second slot goes from 4 to 5 and counts twice: 5 + 5 + 5 = 15. Being followed twice, it
    // also announces that change twice.
    EXPECT_EQ(heard, (std::vector<double>{3, 7, 9, 13, 15, 15}));
    // A join reports only what the member brings, and later changes of a member do not appear
    // here.
    EXPECT_EQ(joins, (std::vector<double>{3, 4, 4}));
}

}  // namespace
