#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/container/Inject.h"
#include "game/analytics/sdk/AnalyticsSdk.h"
#include "game/analytics/sdk/JsonLinesFile.h"

namespace game::analytics::sdk {

/// Where the analytics stand-ins write: a folder of the save, and how large each file may grow.
struct SinkSettings {
    /// Empty: the stand-ins write nothing.
    std::filesystem::path folder;
    std::uintmax_t maxBytes = std::uintmax_t{1} << 20;
};

/// The analytics services of this build. No service can be reached from here, so each is a stand-in that appends
/// every call it receives, with what it was given, as a JSON line to its own file in the save folder; nothing leaves
/// the machine. Keys are written masked to their last four characters and the app secret not at all, since the
/// files sit in the open beside the save.
class JsonLinesSinks : public IAnalyticsSdks {
public:
    static constexpr const char* FirebaseFile = "firebase.jsonl";
    static constexpr const char* GameAnalyticsFile = "gameanalytics.jsonl";
    static constexpr const char* AdjustFile = "adjust.jsonl";
    static constexpr const char* AmplitudeFile = "amplitude.jsonl";
    static constexpr const char* AppsFlyerFile = "appsflyer.jsonl";

    ENGINE_INJECT(JsonLinesSinks(const SinkSettings& settings, engine::Diagnostics& diagnostics));
    ~JsonLinesSinks() override;

    IFirebaseSdk& Firebase() override;
    IGameAnalyticsSdk& GameAnalytics() override;
    IAdjustSdk& Adjust() override;
    IAmplitudeSdk& Amplitude() override;
    IAppsFlyerSdk& AppsFlyer() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// A key as the stand-ins write it: every character but the last four hidden.
std::string Masked(const std::string& key);

}  // namespace game::analytics::sdk
