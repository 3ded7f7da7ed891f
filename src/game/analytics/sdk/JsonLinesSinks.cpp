/*
 * Records every call to the five analytics interfaces as a JSON line instead of sending it. Each
 * sink method passes its call name and a lambda listing the arguments to `Write`, which puts the
 * name first and hands the line to the sink's own `JsonLinesFile`. The sinks share no file, so
 * size limits and write failures in one don't affect the others. `JsonLinesSinks` builds all five
 * together and hands out references to them. The `Diagnostics` object given to it is kept by
 * reference in each file and must outlive them.
 */
#include "game/analytics/sdk/JsonLinesSinks.h"

#include <string_view>

namespace game::analytics::sdk {

namespace {

/// Writes a copy, so that what a call was given stays untouched.
template <class T>
void Put(engine::Fields& f, std::string_view name, T value) {
    // `f` receives a named, modifiable variable even when the caller passes a const reference or a
    // temporary, such as the result of `Masked`.
    f(name, value);
}

/// A parameter as one object: its name, and its value under the name of its kind, so that 2 and 2.0 stay apart.
struct ParameterLine {
    SdkParameter parameter;
    void Describe(engine::Fields& f) {
        Put(f, "name", parameter.name);
        std::visit(
            [&f](auto& value) {
                using V = std::decay_t<decltype(value)>;
                // A parameter "level" holding the whole number 2 gives the fields name "level" and
                // long 2; holding 2.0 it gives double instead of long. The last branch takes
                // whatever is left, which today is only text, so a new kind in `SdkParameter`
                // needs its own branch or it would be labelled "string".
                if constexpr (std::is_same_v<V, std::int64_t>) {
                    Put(f, "long", value);
                } else if constexpr (std::is_same_v<V, double>) {
                    Put(f, "double", value);
                } else {
                    Put(f, "string", value);
                }
            },
            parameter.value);
    }
};

std::vector<ParameterLine> Lines(const std::vector<SdkParameter>& parameters) {
    // The iterator pair copies each `SdkParameter` into a `ParameterLine`, in order.
    // `ParameterLine` has no constructor, so this relies on C++20, which lets an aggregate be
    // built with parentheses. Adding a member before `parameter` would break it.
    return {parameters.begin(), parameters.end()};
}

/// A call's name first, then its own fields.
template <class F>
void Write(JsonLinesFile& file, std::string call, F&& fields) {
    // Capturing by reference is enough because `Append` builds the whole line before it returns;
    // neither `call` nor the caller's arguments are needed afterwards.
    file.Append([&](engine::Fields& f) {
        Put(f, "call", call);
        fields(f);
    });
}

class FirebaseSink : public IFirebaseSdk {
public:
    explicit FirebaseSink(JsonLinesFile file) : _file(std::move(file)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        Write(_file, "CheckAndFixDependencies", [](engine::Fields&) {});
        // Answers at once, inside the call, and always with success. The line above is written
        // first so that the file keeps the order of events: the dependency check, then the calls
        // the callback makes, such as `GetDefaultApp` and `SetLogLevel`. `done` must hold a
        // function, since calling an empty `std::function` throws.
        done(DependencyStatus::Available);
    }
    void GetDefaultApp() override {
        Write(_file, "GetDefaultApp", [](engine::Fields&) {});
    }
    void SetLogLevel(FirebaseLogLevel level) override {
        Write(_file, "SetLogLevel", [&](engine::Fields& f) { Put(f, "level", level); });
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Write(_file, "SetAnalyticsCollectionEnabled", [&](engine::Fields& f) { Put(f, "enabled", enabled); });
    }
    void LogEvent(const std::string& name, const std::vector<SdkParameter>& parameters) override {
        Write(_file, "LogEvent", [&](engine::Fields& f) {
            Put(f, "name", name);
            Put(f, "parameters", Lines(parameters));
        });
    }

private:
    JsonLinesFile _file;
};

class GameAnalyticsSink : public IGameAnalyticsSdk {
public:
    explicit GameAnalyticsSink(JsonLinesFile file) : _file(std::move(file)) {}

    void Initialize() override {
        Write(_file, "Initialize", [](engine::Fields&) {});
    }
    void AddResourceEvent(GaResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override {
        Write(_file, "AddResourceEvent", [&](engine::Fields& f) {
            // The flow is written as a word, so the line reads without knowing the enum's numbers.
            // Any value other than `Source` comes out as "Sink".
            std::string flowName = flow == GaResourceFlow::Source ? "Source" : "Sink";
            Put(f, "flow", flowName);
            Put(f, "currency", currency);
            Put(f, "amount", amount);
            Put(f, "itemType", itemType);
            Put(f, "itemId", itemId);
        });
    }
    void AddDesignEvent(const std::string& eventId) override {
        Write(_file, "AddDesignEvent", [&](engine::Fields& f) { Put(f, "eventId", eventId); });
    }
    void AddAdEvent(GaAdAction action, GaAdType type, const std::string& sdkName, const std::string& placement,
                    const std::vector<SdkParameter>& customFields, bool mergeFields) override {
        Write(_file, "AddAdEvent", [&](engine::Fields& f) {
            // Unlike the resource flow, the action and type are handed over as enums, so their
            // form in the file is decided by `Fields`.
            Put(f, "action", action);
            Put(f, "adType", type);
            Put(f, "adSdkName", sdkName);
            Put(f, "adPlacement", placement);
            Put(f, "customFields", Lines(customFields));
            Put(f, "mergeFields", mergeFields);
        });
    }

private:
    JsonLinesFile _file;
};

class AdjustSink : public IAdjustSdk {
public:
    explicit AdjustSink(JsonLinesFile file) : _file(std::move(file)) {}

    void Start(const AdjustStartConfig& config) override {
        Write(_file, "Start", [&](engine::Fields& f) {
            // The line tells only whether a secret was given, never its numbers. One non-zero
            // number among the id and the four parts is enough for true. A new secret field in
            // `AdjustStartConfig` should be added to this test, not to the fields below.
            bool secret = config.secretId != 0 || config.secret != decltype(config.secret){};
            Put(f, "appToken", config.appToken);
            Put(f, "environment", config.environment);
            Put(f, "sendInBackground", config.sendInBackground);
            Put(f, "eventBuffering", config.eventBuffering);
            Put(f, "logLevel", config.logLevel);
            Put(f, "appSecretSet", secret);
        });
    }
    void TrackEvent(const std::string& token) override {
        Write(_file, "TrackEvent", [&](engine::Fields& f) { Put(f, "token", token); });
    }
    void TrackAdRevenue(const AdjustAdRevenue& revenue) override {
        Write(_file, "TrackAdRevenue", [&](engine::Fields& f) {
            AdjustAdRevenue r = revenue;
            Put(f, "source", r.source);
            Put(f, "revenue", r.revenue);
            Put(f, "currency", r.currency);
            Put(f, "impressionsCount", r.impressionsCount);
            Put(f, "adRevenueUnit", r.adRevenueUnit);
            Put(f, "adRevenuePlacement", r.adRevenuePlacement);
            Put(f, "adRevenueNetwork", r.adRevenueNetwork);
        });
    }

private:
    JsonLinesFile _file;
};

class AmplitudeSink : public IAmplitudeSdk {
public:
    explicit AmplitudeSink(JsonLinesFile file) : _file(std::move(file)) {}

    void SetLogging(bool enabled) override {
        Write(_file, "SetLogging", [&](engine::Fields& f) { Put(f, "enabled", enabled); });
    }
    void SetTrackSessionEvents(bool enabled) override {
        Write(_file, "SetTrackSessionEvents", [&](engine::Fields& f) { Put(f, "enabled", enabled); });
    }
    void Init(const std::string& apiKey) override {
        // The key is masked before it reaches the line, so the full text never gets into the file.
        Write(_file, "Init", [&](engine::Fields& f) { Put(f, "apiKey", Masked(apiKey)); });
    }
    void SetUserProperty(const std::string& name, std::int32_t value) override {
        Write(_file, "SetUserProperty", [&](engine::Fields& f) {
            Put(f, "name", name);
            Put(f, "value", value);
        });
    }
    // Shares its call name with the overload below; the line differs by having no "properties"
    // field.
    void LogEvent(const std::string& name) override {
        Write(_file, "LogEvent", [&](engine::Fields& f) { Put(f, "name", name); });
    }
    void LogEvent(const std::string& name, const std::vector<SdkParameter>& properties) override {
        Write(_file, "LogEvent", [&](engine::Fields& f) {
            Put(f, "name", name);
            Put(f, "properties", Lines(properties));
        });
    }
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature, const std::string& revenueType,
                    const std::vector<SdkParameter>& properties) override {
        Write(_file, "LogRevenue", [&](engine::Fields& f) {
            Put(f, "productId", productId);
            Put(f, "quantity", quantity);
            Put(f, "price", price);
            Put(f, "receipt", receipt);
            Put(f, "receiptSignature", receiptSignature);
            Put(f, "revenueType", revenueType);
            Put(f, "properties", Lines(properties));
        });
    }

private:
    JsonLinesFile _file;
};

class AppsFlyerSink : public IAppsFlyerSdk {
public:
    explicit AppsFlyerSink(JsonLinesFile file) : _file(std::move(file)) {}

    void InitSdk(const std::string& devKey, const std::string& appId) override {
        Write(_file, "InitSdk", [&](engine::Fields& f) {
            Put(f, "devKey", Masked(devKey));
            Put(f, "appId", appId);
        });
    }
    void StartSdk() override {
        Write(_file, "StartSdk", [](engine::Fields&) {});
    }
    void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override {
        Write(_file, "SendEvent", [&](engine::Fields& f) {
            Put(f, "name", name);
            if (f.BeginObject("values")) {
                // The pairs become fields of one nested object, in the order given, and not a list
                // of name and value objects as in the other sinks, because the values here are all
                // text. The binding copies each pair, so the caller's data stays unchanged.
                for (auto [key, value] : values) {
                    f(key, value);
                }
                f.EndObject();
            }
        });
    }

private:
    JsonLinesFile _file;
};

}  // namespace

// Keeps the length and shows the end, so two keys can still be told apart: "abcdefgh" gives
// "****efgh". A key of four characters or fewer is hidden entirely, as showing its last four would
// reveal all of it; this check also keeps the subtraction below from wrapping around. An empty key
// stays empty.
std::string Masked(const std::string& key) {
    constexpr std::size_t Shown = 4;
    if (key.size() <= Shown) {
        return std::string(key.size(), '*');
    }
    return std::string(key.size() - Shown, '*') + key.substr(key.size() - Shown);
}

// Defined here so that the header needs no knowledge of the sink classes. The sinks are held by
// value, in the order the constructor lists them.
struct JsonLinesSinks::Impl {
    FirebaseSink firebase;
    GameAnalyticsSink gameAnalytics;
    AdjustSink adjust;
    AmplitudeSink amplitude;
    AppsFlyerSink appsFlyer;
};

JsonLinesSinks::JsonLinesSinks(const SinkSettings& settings, engine::Diagnostics& diagnostics) {
    auto file = [&](const char* name) {
        // An empty folder has to give an empty path, which `JsonLinesFile` takes as "write
        // nothing". Joining it with the name would give a bare "firebase.jsonl" and put the files
        // in the working directory. Nothing is opened here; each file waits for its first line.
        return JsonLinesFile(settings.folder.empty() ? std::filesystem::path() : settings.folder / name,
                             settings.maxBytes, diagnostics);
    };
    _impl = std::make_unique<Impl>(Impl{FirebaseSink(file(FirebaseFile)), GameAnalyticsSink(file(GameAnalyticsFile)),
                                        AdjustSink(file(AdjustFile)), AmplitudeSink(file(AmplitudeFile)),
                                        AppsFlyerSink(file(AppsFlyerFile))});
}

// Has to stand after `Impl` is complete, because destroying the `unique_ptr` deletes it.
JsonLinesSinks::~JsonLinesSinks() = default;

// The references point into `_impl` and stay valid as long as this object lives.
IFirebaseSdk& JsonLinesSinks::Firebase() { return _impl->firebase; }
IGameAnalyticsSdk& JsonLinesSinks::GameAnalytics() { return _impl->gameAnalytics; }
IAdjustSdk& JsonLinesSinks::Adjust() { return _impl->adjust; }
IAmplitudeSdk& JsonLinesSinks::Amplitude() { return _impl->amplitude; }
IAppsFlyerSdk& JsonLinesSinks::AppsFlyer() { return _impl->appsFlyer; }

}  // namespace game::analytics::sdk
