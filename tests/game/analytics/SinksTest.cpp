/*
 * Checks the JSON-lines files that the file-writing SDKs leave in the save folder: their content,
 * the masking of keys and the size bound. The tests write through the sinks, either by way of the
 * events service or directly, and then read the files back from disk. A file that would outgrow
 * its bound is moved to a single older copy, and the size found at launch counts towards that
 * bound.
 */
#include "AnalyticsFixture.h"
#include "game/analytics/sdk/JsonLinesSinks.h"

namespace analytics_test {
namespace {

using Lines = std::vector<std::string>;

// A file that does not exist gives an empty list, just as an empty file does, so absence has to be
// checked with exists.
Lines Read(const std::filesystem::path& file) {
    Lines lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The events service over the real stand-ins, writing into the test's folder.
struct AnalyticsSinks : AnalyticsFixture {
    // Each call stands for a new launch over the same folder and destroys the sinks of the call
    // before, so references taken from those must not be used any longer. The default bound of
    // 1048576 bytes is far above what the tests write without a bound of their own.
    sdk::JsonLinesSinks& Sinks(std::uintmax_t maxBytes = 1 << 20) {
        sinks = std::make_unique<sdk::JsonLinesSinks>(sdk::SinkSettings{root / "save", maxBytes}, diagnostics);
        return *sinks;
    }
    Lines File(const char* name) { return Read(root / "save" / name); }

    std::unique_ptr<sdk::JsonLinesSinks> sinks;
};

TEST_F(AnalyticsSinks, EachServiceHoldsTheParametersOfEachKindAsItTakesThem) {
    WriteConfig({});
    EventsService events(*factory, Sinks(), preferences, clock, diagnostics);
    events.DesignEventWithParams(
        DataEventDesignWithParams("order_accept", {{"multiplier", 2.0}, {"reward_type", "soft"}, {"level", 3}}),
        EventsServiceType::Everything);

    // The key beside each name tells the kind of the value, "double", "string" or "long", which is
    // how a whole number is told apart from a 2.0 written as 2.
    const char* parameters =
        R"([{"name":"multiplier","double":2},{"name":"reward_type","string":"soft"},{"name":"level","long":3}])";
    // Doubled braces are literal braces to fmt; the single pair takes the parameter list.
    EXPECT_EQ(File(sdk::JsonLinesSinks::FirebaseFile),
              Lines{fmt::format(R"({{"call":"LogEvent","name":"order_accept","parameters":{}}})", parameters)});
    EXPECT_EQ(File(sdk::JsonLinesSinks::AmplitudeFile),
              (Lines{R"({"call":"SetUserProperty","name":"playing_days","value":0})",
                     fmt::format(R"({{"call":"LogEvent","name":"order_accept","properties":{}}})", parameters)}))
        << "text and whole numbers keep their values";
    EXPECT_EQ(
        File(sdk::JsonLinesSinks::AppsFlyerFile),
        Lines{
            R"({"call":"SendEvent","name":"order_accept","values":{"multiplier":"2","reward_type":"soft","level":"3"}})"})
        << "numbers reach the text map as text";
    EXPECT_EQ(File(sdk::JsonLinesSinks::GameAnalyticsFile),
              Lines{R"({"call":"AddDesignEvent","eventId":"order_accept"})"});
    EXPECT_FALSE(std::filesystem::exists(root / "save" / sdk::JsonLinesSinks::AdjustFile)) << "no token for it";
}

TEST_F(AnalyticsSinks, KeysAreMaskedAndTheAppSecretIsNotWritten) {
    sdk::JsonLinesSinks& s = Sinks();
    // Of 16 characters the last four stay readable behind 12 stars. The three-character key below
    // is starred completely, since showing its last four would show all of it.
    s.Amplitude().Init("0123456789abcdef");
    s.AppsFlyer().InitSdk("abc", "");
    s.Adjust().Start(sdk::AdjustStartConfig{.appToken = "app", .secretId = 7, .secret = {11, 22, 33, 44}});
    EXPECT_EQ(File(sdk::JsonLinesSinks::AmplitudeFile), Lines{R"({"call":"Init","apiKey":"************cdef"})"});
    EXPECT_EQ(File(sdk::JsonLinesSinks::AppsFlyerFile), Lines{R"({"call":"InitSdk","devKey":"***","appId":""})"});
    const Lines adjust = File(sdk::JsonLinesSinks::AdjustFile);
    ASSERT_EQ(adjust.size(), 1U);
    EXPECT_NE(adjust[0].find(R"("appSecretSet":true)"), std::string::npos);
    for (const char* secret : {"11", "22", "33", "44"}) {
        EXPECT_EQ(adjust[0].find(secret), std::string::npos) << adjust[0];
    }
}

TEST_F(AnalyticsSinks, AFileNeverGrowsPastItsBoundAndKeepsTheLatestLinesInOneOlderCopy) {
    sdk::IGameAnalyticsSdk& ga = Sinks(100).GameAnalytics();
    // Two lines fit into 100 bytes and a third does not, so the file is moved aside before events
    // 2, 4, 6 and 8. Each move replaces the older copy, which is why events 0 to 5 are gone at the
    // end.
    for (int i = 0; i < 10; ++i) {
        ga.AddDesignEvent("event_" + std::to_string(i));  // 42 bytes a line
    }
    const std::filesystem::path file = root / "save" / sdk::JsonLinesSinks::GameAnalyticsFile;
    EXPECT_LE(std::filesystem::file_size(file), 100U);
    EXPECT_EQ(File(sdk::JsonLinesSinks::GameAnalyticsFile),
              (Lines{R"({"call":"AddDesignEvent","eventId":"event_8"})",
                     R"({"call":"AddDesignEvent","eventId":"event_9"})"}));
    EXPECT_EQ(Read(root / "save" / "gameanalytics.1.jsonl"),
              (Lines{R"({"call":"AddDesignEvent","eventId":"event_6"})",
                     R"({"call":"AddDesignEvent","eventId":"event_7"})"}));
}

TEST_F(AnalyticsSinks, TheLinesOfAnEarlierLaunchCountTowardsTheBound) {
    for (int i = 0; i < 2; ++i) {
        Sinks(100).GameAnalytics().AddDesignEvent("event_" + std::to_string(i));  // 42 bytes a line
    }
    EXPECT_EQ(File(sdk::JsonLinesSinks::GameAnalyticsFile).size(), 2U) << "a launch appends to the file it finds";
    // Ends the earlier launch before the next one opens the folder. The new sinks must take the
    // size from the file on disk: counting from zero, they would append event_2 as a third line
    // and pass the bound.
    sinks.reset();
    Sinks(100).GameAnalytics().AddDesignEvent("event_2");
    EXPECT_EQ(File(sdk::JsonLinesSinks::GameAnalyticsFile), Lines{R"({"call":"AddDesignEvent","eventId":"event_2"})"});
    EXPECT_EQ(Read(root / "save" / "gameanalytics.1.jsonl"),
              (Lines{R"({"call":"AddDesignEvent","eventId":"event_0"})",
                     R"({"call":"AddDesignEvent","eventId":"event_1"})"}));
}

TEST_F(AnalyticsSinks, WithoutAFolderNothingIsWritten) {
    // A local object with default settings, which hides the fixture's member of the same name.
    sdk::JsonLinesSinks sinks(sdk::SinkSettings{}, diagnostics);
    sinks.Firebase().LogEvent("prestige", {});
    // The bare file name is looked up in the working directory, where a path joined to an empty
    // folder would end up.
    EXPECT_FALSE(std::filesystem::exists(sdk::JsonLinesSinks::FirebaseFile)) << "not beside the program either";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1) << "only the content folder";
}

}  // namespace
}  // namespace analytics_test
