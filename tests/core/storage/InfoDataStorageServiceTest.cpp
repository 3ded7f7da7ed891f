/*
 * Checks the inspector that shows stored records as text: `ConvertToString` must give exact,
 * indented JSON that parses back, and `ShowData` must find an entry by `findDataKey`.
 */
#include "core/storage/InfoDataStorageService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Json.h"

namespace {

using core::storage::InfoDataStorageService;

struct Sample : core::storage::Data {
    // Holds quotes, braces and a comma, which an indenter must leave alone inside a string instead
    // of taking them for structure.
    std::string Name = "a \"quoted\" {name}, really";
    std::vector<double> Values{1.5, 2};
    std::vector<int> None;
    void Describe(engine::Fields& f) override {
        f("Name", Name);
        f("Values", Values);
        f("None", None);
    }
};

TEST(InfoDataStorageServiceTest, ARecordReadsAsIndentedJsonThatStillParsesBackAlike) {
    Sample record;
    const std::string text = InfoDataStorageService::ConvertToString(record);
    EXPECT_EQ(text,
              "{\n"
              "  \"Name\": \"a \\\"quoted\\\" {name}, really\",\n"
              "  \"Values\": [\n"
              "    1.5,\n"
              "    2\n"
              "  ],\n"
              "  \"None\": []\n"
              "}");
    Sample back;
    // Emptied first, because a new `Sample` already equals the expected values and would pass
    // without anything being read.
    back.Name.clear();
    back.Values.clear();
    engine::json::Read(text, back);
    EXPECT_EQ(back.Name, record.Name);
    EXPECT_EQ(back.Values, record.Values);
}

TEST(InfoDataStorageServiceTest, ShowPicksTheFirstEntryOfTheKeyAndReportsAMissingOne) {
    Sample first;
    Sample second;
    second.Name = "second";
    InfoDataStorageService inspector;
    inspector.storage.emplace_back("wallet", first);
    // Same key, different name: the shown text reveals which of the two entries was picked.
    inspector.storage.emplace_back("wallet", second);
    inspector.findDataKey = "wallet";
    inspector.ShowData();
    EXPECT_EQ(inspector.Shown().name, "wallet");
    EXPECT_EQ(inspector.Shown().Text(), InfoDataStorageService::ConvertToString(first));

    // Reports from the store are let pass without keeping anything.
    inspector.UpdateData("wallet", std::make_shared<Sample>(second));
    inspector.Clear();
    EXPECT_EQ(inspector.storage.size(), 2U);

    inspector.findDataKey = "nothing";
    EXPECT_THROW(inspector.ShowData(), std::out_of_range);
    // A failed search throws and leaves the entry shown before in place.
    EXPECT_EQ(inspector.Shown().name, "wallet");
}

}  // namespace
