/*
 * Runs the start-up steps of four analytics services against recording SDKs and checks which SDK
 * calls each configuration leads to. The tests write a configuration first, then start the
 * services in a fixed order, so the log shows both what was called and what was skipped.
 */
#include "AnalyticsFixture.h"
#include "game/analytics/Initializers.h"

namespace analytics_test {
namespace {

using Log = std::vector<std::string>;
using AnalyticsStartUp = AnalyticsFixture;

void StartAll(const AnalyticsConfigFactory& factory, RecordingSdks& sdks, engine::Diagnostics& diagnostics,
              Log* firebaseReady = nullptr) {
    FirebaseInitializer firebase(factory, sdks.Firebase(), diagnostics);
    engine::Owner owner;
    // Subscribed before Start, because the answer can be raised during that call and would
    // otherwise be missed.
    firebase.OnFirebaseInit.Subscribe(owner, [&](bool ready) {
        if (firebaseReady) {
            firebaseReady->push_back(ready ? "ready" : "not ready");
        }
    });
    firebase.Start();
    GameanalyticsInitializer(factory, sdks.GameAnalytics()).Start();
    AmplitudeInitializer(factory, sdks.Amplitude(), diagnostics).Start();
    AppsFlyerInitializer(factory, sdks.AppsFlyer()).Start();
}

TEST_F(AnalyticsStartUp, EachEnabledServiceStartsWithItsKeys) {
    WriteConfig({});
    Log ready;
    StartAll(*factory, sdks, diagnostics, &ready);
    EXPECT_EQ(sdks.log, (Log{"firebase check", "firebase app", "firebase log level", "firebase collection on",
                             "ga init", "amplitude logging off", "amplitude sessions on", "amplitude init amp-key",
                             "appsflyer init af-key", "appsflyer start"}));
    EXPECT_EQ(ready, Log{"ready"});
}

TEST_F(AnalyticsStartUp, ServicesNoMaskSelectsStayUnstarted) {
    // The value 2 is the ga bit, and the other masks are zero, so the remaining initializers must
    // leave their SDKs untouched.
    WriteConfig({.design = 2, .params = 0, .ad = 0});
    StartAll(*factory, sdks, diagnostics);
    EXPECT_EQ(sdks.log, Log{"ga init"});
}

TEST_F(AnalyticsStartUp, FailedDependenciesAreReportedAndNothingMoreIsDone) {
    WriteConfig({.design = 1, .params = 0, .ad = 0});
    // Set before the start, since the dependency check reads it. The log must then end at the
    // check, and the listener must still get an answer, "not ready".
    sdks.status = sdk::DependencyStatus::UnavailableOther;
    Log ready;
    StartAll(*factory, sdks, diagnostics, &ready);
    EXPECT_EQ(sdks.log, Log{"firebase check"});
    EXPECT_EQ(ready, Log{"not ready"});
    EXPECT_EQ(diagnostics.ErrorCount(), 0) << "start-up failures are only logged";
}

TEST_F(AnalyticsStartUp, WithoutAKeyAmplitudeIsNotStartedYetStillReceivesEvents) {
    EventsService& events = Service({.amplitudeKey = ""});
    AmplitudeInitializer(*factory, sdks.Amplitude(), diagnostics).Start();
    EXPECT_TRUE(sdks.log.empty());
    // Routing looks at the masks and flags and not at whether the SDK was started, so the event
    // still arrives.
    events.DesignEvent(DataEventDesign("prestige"), EventsServiceType::Amplitude);
    EXPECT_EQ(sdks.log, (Log{"amplitude playing_days=0", "amplitude prestige"}));
}

}  // namespace
}  // namespace analytics_test
