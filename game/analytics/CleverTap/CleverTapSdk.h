#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace CleverTapController::Runtime {

// A profile property or event parameter: none (a getter the game did not hand over), a number, a
// flag or a text.
using CleverTapValue = std::variant<std::monostate, int64_t, bool, std::string>;
// Names and values in the order they are given.
using CleverTapProperties = std::vector<std::pair<std::string, CleverTapValue>>;

// The profile-and-event analytics SDK as the controller uses it. Any thread.
class ICleverTapSdk {
public:
    virtual ~ICleverTapSdk() = default;

    virtual void LaunchWithCredentialsForRegion(std::string_view accountId, std::string_view token,
                                                std::string_view region) = 0;
    virtual void EnableDeviceNetworkInfoReporting(bool enabled) = 0;
    virtual void OnUserLogin(const CleverTapProperties& profile) = 0;
    virtual void RecordEvent(std::string_view name) = 0;
    virtual void RecordEvent(std::string_view name, const CleverTapProperties& parameters) = 0;
    virtual void ProfilePush(const std::map<std::string, std::string>& properties) = 0;
    // The SDK's id of this user.
    virtual std::string ProfileGetCleverTapID() = 0;
};

}  // namespace CleverTapController::Runtime
