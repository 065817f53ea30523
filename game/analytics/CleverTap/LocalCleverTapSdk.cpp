/*
 * Turns the SDK calls into JSON records handed to _standIn. Launching sets the flag and records
 * directly; the other recorded calls pass through RecordCall, which adds the launch state at that
 * moment, so a call made too early is still recorded. Asking for the user id leaves no record. The
 * mutex guards just the flag and the id, and is released before a record is written.
 */
#include "game/analytics/CleverTap/LocalCleverTapSdk.h"

#include <utility>

#include "engine/device/DeviceIdentifier.h"

namespace CleverTapController::Runtime {
namespace {

nlohmann::json ToJson(const CleverTapValue& value) {
    if (const int64_t* number = std::get_if<int64_t>(&value)) {
        return *number;
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    // An empty variant, from a getter the game did not provide, is recorded as null.
    return nullptr;
}

// An array of [name, value] pairs: the order of the call is part of what it sent.
nlohmann::json ToJson(const CleverTapProperties& properties) {
    // Created as an array so that an empty property list is recorded as [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, value] : properties) {
        // {"coins", 5} becomes ["coins", 5]. A name given twice keeps both entries, which a JSON
        // object could not.
        list.push_back(nlohmann::json::array({name, ToJson(value)}));
    }
    return list;
}

}  // namespace

// The fields must be a JSON object, since a string key is set on them.
void LocalCleverTapSdk::RecordCall(std::string_view call, nlohmann::json fields) {
    fields["launched"] = IsLaunched();
    _standIn.Record(call, fields);
}

void LocalCleverTapSdk::LaunchWithCredentialsForRegion(std::string_view accountId, std::string_view token,
                                                       std::string_view region) {
    {
        std::lock_guard lock(_mutex);
        _launched = true;
    }
    _standIn.Record("launch", {{"accountId", Plumwick::Analytics::ServiceStandIn::Presence(accountId)},
                               {"token", Plumwick::Analytics::ServiceStandIn::Presence(token)},
                               {"region", region}});
}

void LocalCleverTapSdk::EnableDeviceNetworkInfoReporting(bool enabled) {
    RecordCall("deviceNetworkInfo", {{"enabled", enabled}});
}

void LocalCleverTapSdk::OnUserLogin(const CleverTapProperties& profile) {
    RecordCall("login", {{"profile", ToJson(profile)}});
}

void LocalCleverTapSdk::RecordEvent(std::string_view name) {
    RecordCall("event", {{"name", name}});
}

void LocalCleverTapSdk::RecordEvent(std::string_view name, const CleverTapProperties& parameters) {
    RecordCall("event", {{"name", name}, {"parameters", ToJson(parameters)}});
}

void LocalCleverTapSdk::ProfilePush(const std::map<std::string, std::string>& properties) {
    nlohmann::json pushed = nlohmann::json::object();
    for (const auto& [name, value] : properties) {
        // Identifiers are the player's own: the record says only that one came.
        const bool identifier = name == "Identity" || name.ends_with("AdId") || name == "IDFA";
        // The name test is case-sensitive: "GoogleAdId" is reduced to its presence, while
        // "Country" would keep its text. A new identifier property has to match the test, or its
        // value is written out.
        pushed[name] = identifier ? Plumwick::Analytics::ServiceStandIn::Presence(value) : value;
    }
    RecordCall("profilePush", {{"properties", pushed}});
}

std::string LocalCleverTapSdk::ProfileGetCleverTapID() {
    // Held across both the check and the creation, so two threads asking first get the same id.
    std::lock_guard lock(_mutex);
    if (_userId.empty()) {
        _userId = Engine::DeviceIdentifier::NewRandomUuid();
    }
    return _userId;
}

bool LocalCleverTapSdk::IsLaunched() const {
    std::lock_guard lock(_mutex);
    return _launched;
}

void LocalCleverTapSdk::ResetForTests() {
    {
        std::lock_guard lock(_mutex);
        _launched = false;
        _userId.clear();
    }
    _standIn.ResetForTests();
}

}  // namespace CleverTapController::Runtime
