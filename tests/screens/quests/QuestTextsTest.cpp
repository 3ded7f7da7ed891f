/*
 * Checks the strings and the bar value that a quest row shows: progress text, progress fraction,
 * the title with its placeholders filled in, and resource names. The functions are called directly
 * on small configs read from JSON, with no engine or scene.
 */
#include <gtest/gtest.h>

#include "engine/assets/Json.h"
#include "game/quests/GameQuestTrackers.h"
#include "screens/quests/QuestTexts.h"

namespace screens::quests {
namespace {

using game::quests::ReadOnlyQuestProgress;

TEST(QuestTexts, ProgressShowsNoMoreThanTheTargetWhileTheBarMayPassIt) {
    struct Case {
        double current, target;
        const char* text;
        float bar;
    };
    // With 12 of 10 the text is held at 10/10 while the bar gives 12 / 10 = 1.2. A target of 0
    // gives a bar of 0 instead of a division by zero, and its text is held at 0/0.
    for (const Case& c : {Case{12, 10, "10/10", 1.2F}, Case{2.5, 10, "2.5/10", 0.25F},
                          Case{0, 10000000, "0/10000000", 0}, Case{3, 0, "0/0", 0}}) {
        EXPECT_EQ(ProgressText(ReadOnlyQuestProgress(c.current, c.target), core::formatting::DoubleExtensions()),
                  c.text);
        EXPECT_FLOAT_EQ(ProgressValue(ReadOnlyQuestProgress(c.current, c.target)), c.bar);
    }
}

TEST(QuestTexts, TitlesNameTheTransportKindAndTheTargetAndResourcesReadWithBlanks) {
    const core::formatting::DoubleExtensions format;
    const ResourceNameInterpreter names;
    game::quests::TransportQuestConfig trucks;
    engine::json::Read(
        R"({"Metadata":{"Name":{"RawValue":"Buy {value} {type} levels for your {typePlural}"}},"TargetValue":1500,"TransportType":2})",
        trucks);
    // The title shortens 1500 to 1.5K, whereas the progress text above writes 10000000 in full.
    EXPECT_EQ(GetFormattedTitleText(trucks, names, format), "Buy 1.5K truck levels for your trucks");
    game::quests::TransportQuestConfig both;
    engine::json::Read(R"({"Metadata":{"Name":{"RawValue":"{typePlural}"}},"TransportType":3})", both);
    // Transport type 3 is expected to read as its number with the plural ending added.
    EXPECT_EQ(GetFormattedTitleText(both, names, format), "3s");

    const core::resources::ResourceConfig aged("resources/barrel_aged", "barrel_aged");
    EXPECT_EQ(names.GetName(aged), "barrel aged");
}

}  // namespace
}  // namespace screens::quests
