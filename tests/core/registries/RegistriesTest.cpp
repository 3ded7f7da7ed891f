/*
 * Checks what the registries store and what they announce. Adding an item stores it first and then
 * raises the key, value and item events in that order, the key event only for a new key. Waiting
 * for a key builds on these events, unless the key is already there. The single-object container
 * follows the same pattern with one slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registries/ContainerForSingleObject.h"
#include "core/registries/ExtendedDictionaryContainer.h"

namespace {

using core::registries::ContainerForSingleObject;
using core::registries::ExtendedDictionaryContainer;

/// Logs what a registry announces, in order.
struct Journal : engine::Owner {
    std::vector<std::string> lines;
    void Key(const std::string& key) { lines.push_back("key " + key); }
    void Value(const int& value) { lines.push_back("value " + std::to_string(value)); }
    void Item(const std::string& key, const int& value) {
        lines.push_back("item " + key + "=" + std::to_string(value));
    }
};

TEST(DictionaryContainer, ReplacesAValueAndAnnouncesANewKeyOnlyOnce) {
    ExtendedDictionaryContainer<std::string, int> registry;
    Journal journal;
    registry.OnKeyAdded().Subscribe(journal, &Journal::Key);
    registry.OnValueAdd().Subscribe(journal, &Journal::Value);
    registry.OnItemAdded().Subscribe(journal, &Journal::Item);
    registry.AddItem("press", 1);
    registry.AddItem("cellar", 2);
    // The key exists, so its value is replaced and only the value and item events follow.
    registry.AddItem("press", 3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"key press", "value 1", "item press=1", "key cellar", "value 2",
                                                       "item cellar=2", "value 3", "item press=3"}));
    EXPECT_EQ(registry.GetItem("press"), 3);
    EXPECT_EQ(registry["cellar"], 2);
    EXPECT_THROW(registry.GetItem("bottling"), std::out_of_range);
    std::vector<std::string> order;
    for (const auto& [key, value] : registry.GetDictionary()) {
        order.push_back(key);
    }
    // Entries keep the order in which their keys were first added; replacing the value of `press`
    // did not move it behind `cellar`.
    EXPECT_EQ(order, (std::vector<std::string>{"press", "cellar"}));
}

TEST(DictionaryContainer, ASubscribersErrorLeavesTheEntryStoredAndStopsTheLaterEvents) {
    ExtendedDictionaryContainer<std::string, int> registry;
    Journal journal;
    // Throws from the key event, the first of the three. The error reaches the caller of
    // `AddItem`, the value event is never raised, and the entry stays because it was stored
    // beforehand.
    registry.OnKeyAdded().Subscribe(journal, [](const std::string&) { throw std::runtime_error("listener"); });
    registry.OnValueAdd().Subscribe(journal, &Journal::Value);
    EXPECT_THROW(registry.AddItem("press", 1), std::runtime_error);
    EXPECT_EQ(registry.GetItem("press"), 1);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(ExtendedDictionaryContainer, WaitsForAnAbsentKeyAndHearsEveryLaterValueOfIt) {
    ExtendedDictionaryContainer<std::string, int> registry;
    engine::Owner owner;
    std::vector<int> heard;
    // The key is absent, so the callback stays subscribed. It hears 1 and then 2 for `press`,
    // while the 9 added for `cellar` is filtered out.
    registry.GetItemWhenAdded(owner, "press", [&](const int& value) { heard.push_back(value); });
    registry.AddItem("cellar", 9);
    registry.AddItem("press", 1);
    registry.AddItem("press", 2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The key is present by now, so a real callback would run at once; a null one is dropped
    // without an error.
    registry.GetItemWhenAdded(owner, "press", nullptr);  // ignored
}

TEST(ExtendedDictionaryContainer, APresentKeyIsGivenAtOnceAndNotAgain) {
    ExtendedDictionaryContainer<std::string, int> registry;
    registry.AddItem("press", 1);
    engine::Owner owner;
    std::vector<int> heard;
    // With the key present the callback runs during this call and is not subscribed, so the later
    // value 2 does not reach it. A caller that wants later values as well needs the item event.
    registry.GetItemWhenAdded(owner, "press", [&](const int& value) { heard.push_back(value); });
    EXPECT_EQ(heard, (std::vector<int>{1}));
    registry.AddItem("press", 2);
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST(ContainerForSingleObject, AnnouncesEverySetItemAndStartsEmpty) {
    ContainerForSingleObject<std::shared_ptr<int>> slot;
    EXPECT_EQ(slot.GetItem(), nullptr);
    auto model = std::make_shared<int>(5);
    // Set before anyone subscribes, so the count of 0 below shows that a subscription does not
    // deliver the current item.
    slot.SetItem(model);
    engine::Owner owner;
    int calls = 0;
    slot.OnItemAdded().Subscribe(owner, [&](const std::shared_ptr<int>& item) {
        ++calls;
        EXPECT_EQ(item, model);
    });
    EXPECT_EQ(calls, 0);  // not replayed
    // The same pointer again: setting is announced even when the item has not changed.
    slot.SetItem(model);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(slot.GetItem(), model);
}

}  // namespace
