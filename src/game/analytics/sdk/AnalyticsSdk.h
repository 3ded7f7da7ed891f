/*
 * Declares the calls through which the game reaches its five analytics services, with the plain
 * structs and enums those calls carry. Initializers and strategies hold a reference to one
 * service's interface, and `IAnalyticsSdks` hands out all five from one object. Callers therefore
 * depend on no concrete service, and an implementation can send, record or fake the calls.
 * Optional event data travels as lists of `SdkParameter`, while Adjust takes its start settings
 * and ad revenue as structs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game::analytics::sdk {

// The analytics services as the game reaches them: one narrow interface a service, holding only the calls the
// strategies and initializers make. The names a service predefines for its own events and parameters are given
// beside its interface.

/// A named value of one of the three kinds the services take.
struct SdkParameter {
    std::string name;
    // The kind is part of the data: a whole 2 and a fractional 2.0 are different values. The first
    // alternative is the default, so a parameter made without a value holds the whole number 0.
    // Code that tells the kinds apart, such as the JSON writer, must be extended along with this
    // list.
    std::variant<std::int64_t, double, std::string> value;
};

// `FirebaseInitializer` goes on only with `Available`; any other value, including one added later,
// counts as a failure there.
enum class DependencyStatus { Available, UnavailableOther };
enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

class IFirebaseSdk {
public:
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterCurrency = "currency";

    virtual ~IFirebaseSdk() = default;
    /// Checks the platform's dependencies and answers when done.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void GetDefaultApp() = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<SdkParameter>& parameters) = 0;
};

// Numbering starts at 1, so a zero-initialized flow is neither gain nor spending.
enum class GaResourceFlow { Source = 1, Sink = 2 };
// Values count up from 0, so `Show` is 2 and `Loaded` is 6. A name inserted in the middle
// renumbers those after it.
enum class GaAdAction { Undefined = 0, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GaAdType { Undefined = 0, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    virtual void AddResourceEvent(GaResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
    virtual void AddAdEvent(GaAdAction action, GaAdType type, const std::string& sdkName, const std::string& placement,
                            const std::vector<SdkParameter>& customFields, bool mergeFields) = 0;
};

enum class AdjustEnvironment : std::int32_t { Sandbox = 0, Production = 1 };
// Counts from 1, unlike `FirebaseLogLevel`, which starts at 0: `Debug` is 2 here and 1 there. The
// two scales can't be cast into each other.
enum class AdjustLogLevel : std::int32_t { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

/// What the attribution service starts with.
struct AdjustStartConfig {
    std::string appToken;
    // A config that leaves this out starts in the sandbox; production has to be chosen explicitly.
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool sendInBackground = false;
    bool eventBuffering = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    std::int64_t secretId = 0;
    // The braces zero the four numbers. Without them a config made with defaults would hold
    // indeterminate values, and comparing the array would read them.
    std::array<std::int64_t, 4> secret{};
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    int impressionsCount = 0;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
    std::string adRevenueNetwork;
};

class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;
    virtual void Start(const AdjustStartConfig& config) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

class IAmplitudeSdk {
public:
    virtual ~IAmplitudeSdk() = default;
    virtual void SetLogging(bool enabled) = 0;
    virtual void SetTrackSessionEvents(bool enabled) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void SetUserProperty(const std::string& name, std::int32_t value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<SdkParameter>& properties) = 0;
    virtual void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                            const std::string& receiptSignature, const std::string& revenueType,
                            const std::vector<SdkParameter>& properties) = 0;
};

class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

/// The five services, as one seam: the game's stand-ins in this build, fakes in tests.
class IAnalyticsSdks {
public:
    virtual ~IAnalyticsSdks() = default;
    // Each getter returns a reference, and the initializers keep theirs as members, so the object
    // behind this interface has to outlive them.
    virtual IFirebaseSdk& Firebase() = 0;
    virtual IGameAnalyticsSdk& GameAnalytics() = 0;
    virtual IAdjustSdk& Adjust() = 0;
    virtual IAmplitudeSdk& Amplitude() = 0;
    virtual IAppsFlyerSdk& AppsFlyer() = 0;
};

}  // namespace game::analytics::sdk
