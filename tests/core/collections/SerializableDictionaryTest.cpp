/*
 * Checks how an insertion-ordered dictionary is written as two parallel arrays of keys and values,
 * and how it is rebuilt from them. Written gives the text form, TreeFields fills a Node tree, and
 * ReadFrom loads such a tree into an existing dictionary, with the data under the field "d". The
 * reading tests use both well-formed trees and arrays that do not pair up.
 */
#include "core/collections/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/TreeFields.h"

namespace {

using core::collections::SerializableDictionary;
using testing_support::Node;
using testing_support::ReadFrom;
using testing_support::Written;

using Texts = SerializableDictionary<std::string, std::string>;

// Builds the tree by hand, so the arrays can differ in length or repeat a key, which writing a
// dictionary would not produce.
Node Arrays(std::vector<Node> keys, std::vector<Node> values) {
    return Node::Object({{"d", Node::Object({{"m_keys", Node::Array(std::move(keys))},
                                             {"m_values", Node::Array(std::move(values))}})}});
}

TEST(SerializableDictionary, WritesKeysAndValuesAsParallelArraysInInsertionOrder) {
    SerializableDictionary<std::string, int> d;
    d["b"] = 1;  // inserted first although it sorts after "a"
    d["a"] = 2;
    d["b"] = 3;  // a replaced value keeps its key's place
    EXPECT_EQ(Written(d), R"({"d":{"m_keys":["b","a"],"m_values":[3,2]}})");

    SerializableDictionary<std::string, int> empty;
    EXPECT_EQ(Written(empty), R"({"d":{"m_keys":[],"m_values":[]}})");
}

TEST(SerializableDictionary, ReadsBackAndWritesTheSameText) {
    Texts d;
    d["CurrentTime"] = "638000000000000000";
    d["LastCloseTime"] = "";
    const std::string first = Written(d);

    Node tree;
    testing_support::TreeFields writer(tree, false);
    writer("d", d);
    Texts read;
    ReadFrom(tree, read);
    EXPECT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.At("CurrentTime"), "638000000000000000");
    // Comparing the text also checks the order, because the arrays list entries as they were
    // inserted.
    EXPECT_EQ(Written(read), first);
}

TEST(SerializableDictionary, DamagedArraysLeaveTheEntriesAndRaiseNothing) {
    Texts mismatched;
    mismatched["kept"] = "1";
    // Two keys against one value cannot be paired, so the whole read is dropped: "a" is not taken
    // and the earlier entry stays.
    ReadFrom(Arrays({Node::String("a"), Node::String("b")}, {Node::String("1")}), mismatched);
    ASSERT_EQ(mismatched.Count(), 1u);
    EXPECT_EQ(mismatched.At("kept"), "1");

    Texts missing;
    ReadFrom(Node::Object({{"d", Node::Object({{"m_keys", Node::Array({Node::String("a")})}})}}), missing);
    EXPECT_EQ(missing.Count(), 0u);
}

TEST(SerializableDictionary, ReadingReplacesTheEntriesAndARepeatedKeyKeepsItsLaterValue) {
    Texts d;
    d["old"] = "x";
    // The second "a" overwrites 1 with 3 but keeps the first one's place, so three pairs give two
    // entries with "a" in front.
    ReadFrom(Arrays({Node::String("a"), Node::String("b"), Node::String("a")},
                    {Node::String("1"), Node::String("2"), Node::String("3")}),
             d);
    ASSERT_EQ(d.Count(), 2u);
    EXPECT_FALSE(d.ContainsKey("old"));
    EXPECT_EQ(d.At("a"), "3");
    EXPECT_EQ(d.begin()->first, "a");
}

TEST(SerializableDictionary, NestedDictionariesTakeTheTwoArrayShapeAtEveryLevel) {
    SerializableDictionary<std::string, Texts> d;
    d["Double"]["income"] = "1.5";
    // Indexing alone inserts an empty inner dictionary, which has to be written as two empty
    // arrays and not left out.
    d["Int"];
    const std::string text = Written(d);
    EXPECT_EQ(text, R"({"d":{"m_keys":["Double","Int"],"m_values":[{"m_keys":["income"],"m_values":["1.5"]},)"
                    R"({"m_keys":[],"m_values":[]}]}})");

    Node tree;
    testing_support::TreeFields writer(tree, false);
    writer("d", d);
    SerializableDictionary<std::string, Texts> read;
    ReadFrom(tree, read);
    EXPECT_EQ(read.At("Double").At("income"), "1.5");
    EXPECT_EQ(Written(read), text);
}

}  // namespace
