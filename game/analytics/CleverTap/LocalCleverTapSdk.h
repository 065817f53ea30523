#pragma once

#include <mutex>
#include <string>

#include "game/analytics/CleverTap/CleverTapSdk.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick {
class OutsideServices;
}

namespace CleverTapController::Runtime {

// The profile-and-event analytics SDK on this machine, as the service "profile-analytics": every
// call becomes a JSON line in logs/profile-analytics.jsonl (credentials only as present or absent;
// the region, events and their parameters; pushed identifiers only as present). Calls before the launch are
// recorded with "launched": false, as the SDK drops them. Its user id is a random UUID made on first
// use, for this run. Any thread.
class LocalCleverTapSdk final : public ICleverTapSdk {
public:
    static constexpr const char* SERVICE_NAME = "profile-analytics";

    static LocalCleverTapSdk& Instance();

    void LaunchWithCredentialsForRegion(std::string_view accountId, std::string_view token,
                                        std::string_view region) override;
    void EnableDeviceNetworkInfoReporting(bool enabled) override;
    void OnUserLogin(const CleverTapProperties& profile) override;
    void RecordEvent(std::string_view name) override;
    void RecordEvent(std::string_view name, const CleverTapProperties& parameters) override;
    void ProfilePush(const std::map<std::string, std::string>& properties) override;
    std::string ProfileGetCleverTapID() override;

    Plumwick::Analytics::ServiceStandIn& StandIn() { return _standIn; }
    bool IsLaunched() const;
    // Tests only: not launched, a new user id, the stand-in's controls reset.
    void ResetForTests();

private:
    LocalCleverTapSdk() = default;
    friend class Plumwick::OutsideServices;
    void RecordCall(std::string_view call, nlohmann::json fields);

    Plumwick::Analytics::ServiceStandIn _standIn{SERVICE_NAME};
    mutable std::mutex _mutex;
    bool _launched = false;
    std::string _userId;
};

}  // namespace CleverTapController::Runtime
