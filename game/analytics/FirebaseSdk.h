#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Plumwick::Analytics {

// One analytics event parameter: a name with a text, 64-bit integer or double value.
class AnalyticsParameter final {
public:
    using Value = std::variant<std::string, int64_t, double>;

    AnalyticsParameter(std::string name, std::string value)
        : _name(std::move(name)), _value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : AnalyticsParameter(std::move(name), std::string(value)) {}
    AnalyticsParameter(std::string name, std::string_view value)
        : AnalyticsParameter(std::move(name), std::string(value)) {}
    template <std::integral I>
    requires(!std::is_same_v<I, bool>) AnalyticsParameter(std::string name, I value)
        : _name(std::move(name)), _value(static_cast<int64_t>(value)) {}
    AnalyticsParameter(std::string name, double value) : _name(std::move(name)), _value(value) {}
    // A flag has no analytics type of its own; callers say which text or number they mean.
    AnalyticsParameter(std::string name, bool value) = delete;

    const std::string& Name() const { return _name; }
    const Value& GetValue() const { return _value; }
    bool operator==(const AnalyticsParameter&) const = default;

private:
    std::string _name;
    Value _value;
};

// The answer of the dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingDependency,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
const char* LastFetchStatusName(LastFetchStatus status);

struct ConfigInfo final {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    // Unix milliseconds of the last successful fetch; 0 before one.
    int64_t fetchTimeUtcMilliseconds = 0;
};

// A remote value as the remote-configuration SDK holds it: its bytes, read as each kind on request.
// A read that does not fit the kind gives nothing.
class ConfigValue final {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string bytes) : _bytes(std::move(bytes)) {}

    // Empty for a key without a remote value.
    const std::string& ByteArrayValue() const { return _bytes; }
    const std::string& StringValue() const { return _bytes; }
    std::optional<int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    // "true" or "false".
    std::optional<bool> BooleanValue() const;

private:
    std::string _bytes;
};

// A registered default of remote configuration, in one of its four kinds.
using RemoteDefault = std::variant<int64_t, double, bool, std::string>;
// Ends an SDK operation: no error, or the error it raised.
using SdkCompletion = std::function<void(std::exception_ptr error)>;

// What the game calls of the analytics SDKs (app, crash reporting, analytics). Completions come on
// the SDK's own thread. Events and user properties are accepted from any thread; a failed call raises.
class IFirebaseAnalyticsSdk {
public:
    virtual ~IFirebaseAnalyticsSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// What the game calls of the remote-configuration SDK. Completions come on the SDK's own thread.
class IFirebaseRemoteConfigSdk {
public:
    virtual ~IFirebaseRemoteConfigSdk() = default;
    virtual void SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults, SdkCompletion done) = 0;
    // 0: always from the server.
    virtual void FetchAsync(int64_t cacheExpirationSeconds, SdkCompletion done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateAsync(SdkCompletion done) = 0;
    // Any thread.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

// The SDKs in use: this machine's stand-ins unless a test puts others in.
class FirebaseSdk final {
public:
    FirebaseSdk() = delete;

    static IFirebaseAnalyticsSdk& Analytics();
    static IFirebaseRemoteConfigSdk& RemoteConfig();
    // Nothing puts the stand-in back. The SDK must outlive its use.
    static void SetAnalyticsForTests(IFirebaseAnalyticsSdk* sdk);
    static void SetRemoteConfigForTests(IFirebaseRemoteConfigSdk* sdk);

    // Runs `continuation` on the main thread: at once when called there, else through the main-thread
    // queue.
    static void ContinueOnMainThread(std::function<void()> continuation);
};

}  // namespace Plumwick::Analytics
