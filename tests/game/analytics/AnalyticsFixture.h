/*
 * Builds an events service over fake SDKs and a configuration written to a temporary folder, then
 * lets a test read what the service sent. Service is the way in: it writes the configuration,
 * loads it through the assets and the factory, and creates the events service on them. The fakes
 * turn calls into lines of one log, which tests compare as text. Calling Service again replaces
 * the configuration and the service, while the log, preferences and clock carry on.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Diagnostics.h"
#include "game/RegisterTypes.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/EventsService.h"
#include "support/ManualClock.h"

namespace analytics_test {

using namespace game::analytics;

/// Renders parameters with their kinds: 2D, 3L, 'text'.
inline std::string Params(const std::vector<sdk::SdkParameter>& parameters) {
    std::string text;
    for (const sdk::SdkParameter& p : parameters) {
        // Each parameter brings its own leading space, so the result can follow an event name
        // directly: a count of 3 and a price of 2.5 give " count=3L price=2.5D".
        text += " " + p.name + "=";
        if (const auto* i = std::get_if<std::int64_t>(&p.value)) {
            text += fmt::format("{}L", *i);
        } else if (const auto* d = std::get_if<double>(&p.value)) {
            text += fmt::format("{}D", *d);
        } else {
            // Whatever is neither integer nor double is taken to be a string; std::get throws if
            // it is not.
            text += "'" + std::get<std::string>(p.value) + "'";
        }
    }
    return text;
}

/// Each service writes one line a call into a log that all five share, so that the order across services shows.
class RecordingSdks : public sdk::IAnalyticsSdks {
public:
    std::vector<std::string> log;
    // The answer Firebase's dependency check gives; a test that wants another has to set it before
    // the service makes the check.
    sdk::DependencyStatus status = sdk::DependencyStatus::Available;

    sdk::IFirebaseSdk& Firebase() override { return _firebase; }
    sdk::IGameAnalyticsSdk& GameAnalytics() override { return _ga; }
    sdk::IAdjustSdk& Adjust() override { return _adjust; }
    sdk::IAmplitudeSdk& Amplitude() override { return _amplitude; }
    sdk::IAppsFlyerSdk& AppsFlyer() override { return _appsFlyer; }

private:
    struct FakeFirebase : sdk::IFirebaseSdk {
        RecordingSdks& r;
        explicit FakeFirebase(RecordingSdks& owner) : r(owner) {}
        void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> done) override {
            // Logged before the callback, so this line comes ahead of anything the callback
            // causes.
            r.log.emplace_back("firebase check");
            // Answers at once, inside the call, so whatever waits for the check has already run
            // when this returns.
            done(r.status);
        }
        void GetDefaultApp() override { r.log.emplace_back("firebase app"); }
        void SetLogLevel(sdk::FirebaseLogLevel) override { r.log.emplace_back("firebase log level"); }
        void SetAnalyticsCollectionEnabled(bool) override { r.log.emplace_back("firebase collection on"); }
        void LogEvent(const std::string& name, const std::vector<sdk::SdkParameter>& parameters) override {
            r.log.push_back("firebase " + name + Params(parameters));
        }
    };
    struct FakeGa : sdk::IGameAnalyticsSdk {
        RecordingSdks& r;
        explicit FakeGa(RecordingSdks& owner) : r(owner) {}
        void Initialize() override { r.log.emplace_back("ga init"); }
        void AddResourceEvent(sdk::GaResourceFlow flow, const std::string& currency, float amount,
                              const std::string& itemType, const std::string& itemId) override {
            // A source of 2.5 gems with type shop and id pack reads "ga source gems 2.5 shop
            // pack".
            r.log.push_back(fmt::format("ga {} {} {} {} {}", flow == sdk::GaResourceFlow::Source ? "source" : "sink",
                                        currency, amount, itemType, itemId));
        }
        void AddDesignEvent(const std::string& eventId) override { r.log.push_back("ga " + eventId); }
        void AddAdEvent(sdk::GaAdAction, sdk::GaAdType, const std::string& sdkName, const std::string& placement,
                        const std::vector<sdk::SdkParameter>& customFields, bool) override {
            // Only the SDK name, the placement and the custom fields reach the line.
            r.log.push_back("ga ad " + sdkName + " " + placement + Params(customFields));
        }
    };
    struct FakeAdjust : sdk::IAdjustSdk {
        RecordingSdks& r;
        explicit FakeAdjust(RecordingSdks& owner) : r(owner) {}
        void Start(const sdk::AdjustStartConfig& config) override {
            r.log.push_back("adjust start " + config.appToken);
        }
        void TrackEvent(const std::string& token) override { r.log.push_back("adjust " + token); }
        void TrackAdRevenue(const sdk::AdjustAdRevenue& a) override {
            r.log.push_back(fmt::format("adjust revenue {} {} {}", a.source, a.revenue, a.adRevenuePlacement));
        }
    };
    struct FakeAmplitude : sdk::IAmplitudeSdk {
        RecordingSdks& r;
        explicit FakeAmplitude(RecordingSdks& owner) : r(owner) {}
        void SetLogging(bool) override { r.log.emplace_back("amplitude logging off"); }
        void SetTrackSessionEvents(bool) override { r.log.emplace_back("amplitude sessions on"); }
        void Init(const std::string& apiKey) override { r.log.push_back("amplitude init " + apiKey); }
        void SetUserProperty(const std::string& name, std::int32_t value) override {
            r.log.push_back(fmt::format("amplitude {}={}", name, value));
        }
        void LogEvent(const std::string& name) override { r.log.push_back("amplitude " + name); }
        void LogEvent(const std::string& name, const std::vector<sdk::SdkParameter>& properties) override {
            r.log.push_back("amplitude " + name + Params(properties));
        }
        void LogRevenue(const std::string& productId, int, double price, const std::string&, const std::string&,
                        const std::string& revenueType, const std::vector<sdk::SdkParameter>&) override {
            // The line holds the product, the price and the revenue type, in that order; the other
            // arguments are left out.
            r.log.push_back(fmt::format("amplitude revenue {} {} {}", productId, price, revenueType));
        }
    };
    struct FakeAppsFlyer : sdk::IAppsFlyerSdk {
        RecordingSdks& r;
        explicit FakeAppsFlyer(RecordingSdks& owner) : r(owner) {}
        void InitSdk(const std::string& devKey, const std::string&) override {
            r.log.push_back("appsflyer init " + devKey);
        }
        void StartSdk() override { r.log.emplace_back("appsflyer start"); }
        void SendEvent(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& values) override {
            // Values arrive here as strings already, so they are quoted in the way Params quotes
            // text, and a number cannot be told from a string in the log.
            std::string text = "appsflyer " + name;
            for (const auto& [key, value] : values) {
                text += " " + key + "='" + value + "'";
            }
            r.log.push_back(text);
        }
    };

    // Each fake refers back to this object to reach the log, so a copy of the whole would still
    // write to the log of the original.
    FakeFirebase _firebase{*this};
    FakeGa _ga{*this};
    FakeAdjust _adjust{*this};
    FakeAmplitude _amplitude{*this};
    FakeAppsFlyer _appsFlyer{*this};
};

/// The masks and keys of one test's configuration.
struct Masks {
    // The largest int, with every bit below the sign set, so a mask leaves no service out until a
    // test narrows it.
    int design = 2147483647;
    int params = 2147483647;
    int ad = 2147483647;
    std::string amplitudeKey = "amp-key";
};

/// A content folder holding only an analytics configuration, and what the events service needs around it.
class AnalyticsFixture : public ::testing::Test {
protected:
    // The folder carries the name of the running test to keep tests apart. It is removed first,
    // because a run that stopped early may have left old files behind, and the types are
    // registered before any configuration is read.
    AnalyticsFixture() {
        root = std::filesystem::temp_directory_path() /
               fmt::format("analytics-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Configs");
        game::RegisterTypes(types);
    }
    ~AnalyticsFixture() override { std::filesystem::remove_all(root); }

    void WriteConfig(const Masks& masks) {
        // Doubled braces come out as single ones, and the four single pairs are filled in the
        // order of the arguments, with the advert mask first. The stream is a temporary, so the
        // file is flushed and closed at the end of this statement, before the assets look for it.
        std::ofstream(root / "Configs" / "AnalyticsConfig.json") << fmt::format(
            R"({{"type": "AnalyticsConfig",
                "eventMask": {{"adRevenuePaidEventServices": {}, "designEventServices": {},
                              "designWithParamsEventServices": {}}},
                "adjustSettings": {{"adjustAppToken": "app-token", "tokens": [
                    {{"eventLabel": "prestige", "token": "tok-prestige"}},
                    {{"eventLabel": "chest_open", "token": ""}}]}},
                "amplitudeApiKey": "{}", "appsflyerDevKey": "af-key"}})",
            masks.ad, masks.design, masks.params, masks.amplitudeKey);
        // New assets are made for each configuration, and the factory after them, as it is built
        // on the assets.
        assets = std::make_unique<engine::Assets>(root, types);
        factory = std::make_unique<AnalyticsConfigFactory>(*assets);
    }

    // The returned reference lasts until the next call, which replaces the service. Anything the
    // service should find in preferences when it is created has to be stored before this call.
    EventsService& Service(const Masks& masks = {}) {
        WriteConfig(masks);
        service = std::make_unique<EventsService>(*factory, sdks, preferences, clock, diagnostics);
        return *service;
    }

    std::filesystem::path root;
    engine::TypeRegistry types;
    std::unique_ptr<engine::Assets> assets;
    std::unique_ptr<AnalyticsConfigFactory> factory;
    RecordingSdks sdks;
    engine::MemoryPreferences preferences;
    testing_support::ManualClock clock;
    engine::Diagnostics diagnostics;
    // Declared last so that it is destroyed first, while the factory, SDKs, preferences, clock and
    // diagnostics it was given still exist.
    std::unique_ptr<EventsService> service;
};

// The default value has an exact binary form, so it prints as 0.25 in a log line, whether it is
// held as a float or a double.
inline DataEventAdImpression Impression(double value = 0.25) {
    return DataEventAdImpression(SdkSource("mediation"), "network", "REWARDED", "income_x2", "USD", value);
}

}  // namespace analytics_test
