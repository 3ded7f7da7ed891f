/*
 * Checks when a value holder announces a change and in which order its two events fire. A listener
 * logs both events into one list, so a single comparison covers the kind, the value and the order
 * of the announcements.
 */
#include "core/values/ActionValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using core::values::ActionValue;

/// Records announcements in the order heard: 'i' for `OnInit`, 'u' for `OnUpdate`.
template <class T>
struct Heard : engine::Owner {
    std::vector<std::pair<char, T>> log;
    void Init(T value) { log.emplace_back('i', value); }
    void Update(T value) { log.emplace_back('u', value); }
    void Listen(ActionValue<T>& value) {
        value.OnInit.Subscribe(*this, &Heard::Init);
        value.OnUpdate.Subscribe(*this, &Heard::Update);
    }
};

TEST(ActionValue, EveryAssignmentOfANumberIsAnnouncedAndNeverAsInit) {
    ActionValue<int> value = 3;
    Heard<int> heard;
    heard.Listen(value);
    EXPECT_EQ(static_cast<int>(value), 3);
    value.SetValue(5);
    // Setting the same number again is announced too; the holder does not compare old with new.
    value.SetValue(5);
    EXPECT_EQ(heard.log, (std::vector<std::pair<char, int>>{{'u', 5}, {'u', 5}}));
}

TEST(ActionValue, AnObjectArrivingInAnEmptyHolderIsAnnouncedAsInitFirst) {
    using Ptr = std::shared_ptr<int>;
    ActionValue<Ptr> holder;
    Heard<Ptr> heard;
    heard.Listen(holder);
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    // The holder is still empty after this, so `first` counts as arriving as well and gives 'i'
    // then 'u'. `second` replaces an object and gives only 'u'.
    holder.SetValue(nullptr);  // nothing over nothing counts as arriving
    holder.SetValue(first);
    holder.SetValue(second);
    EXPECT_EQ(heard.log, (std::vector<std::pair<char, Ptr>>{
                             {'i', nullptr}, {'u', nullptr}, {'i', first}, {'u', first}, {'u', second}}));
    EXPECT_EQ(holder.Value(), second);
}

}  // namespace
