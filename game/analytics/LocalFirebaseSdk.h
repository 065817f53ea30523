#pragma once

#include <map>
#include <mutex>
#include <string>

#include "game/analytics/FirebaseSdk.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace Plumwick::Analytics {

// The analytics SDKs on this machine, as the service "analytics": records the dependency check, the
// crash-report switch, every event with its typed parameters in order, and user properties. Told to
// fail, the dependency check answers UnavailableOther (raises, when told to throw) and events and
// user properties raise. Any thread.
class LocalFirebaseAnalytics final : public IFirebaseAnalyticsSdk {
public:
    static constexpr const char* SERVICE_NAME = "analytics";

    static LocalFirebaseAnalytics& Instance();

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    ServiceStandIn& StandIn() { return _standIn; }

private:
    LocalFirebaseAnalytics() = default;
    friend class Plumwick::OutsideServices;
    void ThrowIfToldToFail(std::string_view call) const;

    ServiceStandIn _standIn{SERVICE_NAME};
};

// Remote configuration on this machine, as the service "remote-config": a fetch reads the remote
// values from "remote-config.json" in the data folder (one JSON object of key -> value; texts as they
// are, other values as their JSON text, a null warned about and left out), and an activation makes the
// last fetched set the active one.
// Told to fail, a fetch ends with the status Failure and changes nothing; told to throw, it raises.
// The setting REMOTE_CONFIG_FAIL ("1") also makes it fail. Any thread.
class LocalFirebaseRemoteConfig final : public IFirebaseRemoteConfigSdk {
public:
    static constexpr const char* SERVICE_NAME = "remote-config";

    static LocalFirebaseRemoteConfig& Instance();

    void SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults, SdkCompletion done) override;
    void FetchAsync(int64_t cacheExpirationSeconds, SdkCompletion done) override;
    ConfigInfo Info() const override;
    void ActivateAsync(SdkCompletion done) override;
    ConfigValue GetValue(std::string_view key) const override;

    ServiceStandIn& StandIn() { return _standIn; }
    // Tests only: nothing fetched or active, no status, and the stand-in's controls reset.
    void ResetForTests();

private:
    LocalFirebaseRemoteConfig();
    friend class Plumwick::OutsideServices;

    ServiceStandIn _standIn;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _fetched;
    std::map<std::string, std::string, std::less<>> _active;
    ConfigInfo _info;
};

}  // namespace Plumwick::Analytics
