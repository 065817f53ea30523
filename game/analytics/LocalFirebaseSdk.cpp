#include "game/analytics/LocalFirebaseSdk.h"

#include <atomic>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/MainThreadQueue.h"
#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"

namespace Plumwick::Analytics {
namespace {

using nlohmann::json;

// These pointers are not owned: a replacement has to stay alive while it is set, and storing null
// brings the local SDK back.
std::atomic<IFirebaseAnalyticsSdk*> s_analyticsForTests{nullptr};
std::atomic<IFirebaseRemoteConfigSdk*> s_remoteConfigForTests{nullptr};

json ParameterValue(const AnalyticsParameter::Value& value) {
    // The visit passes the variant's own alternative to json, so the parameter's type decides the
    // JSON type in the record.
    return std::visit([](const auto& v) { return json(v); }, value);
}

// A remote value as the console would store it: texts as they are, anything else as its JSON text.
std::string StoredText(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // The indent of -1 gives compact text on one line, and invalid UTF-8 is replaced instead of
    // raising. For example true becomes "true", which BooleanValue accepts, and [1, 2] becomes
    // "[1,2]".
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The remote values file as key -> stored text; nothing when it is missing or unusable (logged).
std::map<std::string, std::string, std::less<>> ReadRemoteValues() {
    std::map<std::string, std::string, std::less<>> values;
    const auto path = Engine::DataFolder::Path() / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME;
    if (!Engine::FileSystem::FileExists(path)) {
        Engine::Log::Info("[RemoteConfig] No remote-config.json in the data folder; the defaults apply");
        return values;
    }
    const auto read = Engine::FileSystem::ReadAllText(path, FirebaseRemoteConfigManager::MAX_FILE_BYTES);
    if (!read) {
        Engine::Log::Warning("[RemoteConfig] remote-config.json could not be read; the defaults apply: " +
                             read.errorMessage);
        return values;
    }
    std::string why;
    const std::optional<json> parsed = Engine::BoundedJson::TryParse(read.text, &why);
    // Two cases end here: text that did not parse, where `why` holds the reason, and valid JSON of
    // another kind, such as an array.
    if (!parsed || !parsed->is_object()) {
        Engine::Log::Warning("[RemoteConfig] remote-config.json is not a JSON object (" +
                             (parsed ? std::string("another value") : why) + "); the defaults apply");
        return values;
    }
    for (const auto& [key, value] : parsed->items()) {
        // The console stores no null; such a key is taken as having no remote value.
        if (value.is_null()) {
            Engine::Log::Warning("[RemoteConfig] remote-config.json: the value of \"" + key +
                                 "\" is null; the built-in default applies");
            continue;
        }
        values.emplace(key, StoredText(value));
    }
    return values;
}

std::exception_ptr ToldToThrow(const std::string& service, std::string_view call) {
    // The error is wrapped, not thrown, so that it can travel through a completion to the caller.
    return std::make_exception_ptr(
        std::runtime_error("the " + service + " service was told to fail its " + std::string(call)));
}

}  // namespace

// --- names and values

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissingDependency:
            return "UnavailableMissingDependency";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the named ones, such as a cast integer. Without a default
    // label the compiler can warn when a new status has no case.
    return "UnavailableOther";
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

std::optional<int64_t> ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* end = _bytes.data() + _bytes.size();
    // The whole text has to be the number: "42" gives 42, while "42abc" stops early at 'a' and
    // gives nothing. from_chars takes no leading space or plus sign and reports a number too large
    // for 64 bits as an error.
    const auto [stop, error] = std::from_chars(_bytes.data(), end, value);
    if (_bytes.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
    try {
        // stod accepts a numeric prefix, so the count of used characters is compared with the
        // length: "2.5x" uses 3 of 4 and gives nothing. Text without a number, empty text
        // included, and numbers out of range raise, which ends in the same empty answer.
        size_t used = 0;
        const double value = std::stod(_bytes, &used);
        if (used == _bytes.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    // Only the exact lower-case words count; "True" and "1" give nothing.
    if (_bytes == "true") {
        return true;
    }
    if (_bytes == "false") {
        return false;
    }
    return std::nullopt;
}

// --- the SDKs in use

IFirebaseAnalyticsSdk& FirebaseSdk::Analytics() {
    // The pointer is loaded once, so the null check and the use see the same value even if a test
    // changes it in between.
    IFirebaseAnalyticsSdk* sdk = s_analyticsForTests.load();
    return sdk != nullptr ? *sdk : LocalFirebaseAnalytics::Instance();
}

IFirebaseRemoteConfigSdk& FirebaseSdk::RemoteConfig() {
    IFirebaseRemoteConfigSdk* sdk = s_remoteConfigForTests.load();
    return sdk != nullptr ? *sdk : LocalFirebaseRemoteConfig::Instance();
}

void FirebaseSdk::SetAnalyticsForTests(IFirebaseAnalyticsSdk* sdk) {
    s_analyticsForTests.store(sdk);
}

void FirebaseSdk::SetRemoteConfigForTests(IFirebaseRemoteConfigSdk* sdk) {
    s_remoteConfigForTests.store(sdk);
}

void FirebaseSdk::ContinueOnMainThread(std::function<void()> continuation) {
    // On the main thread the continuation runs before this call returns; a caller must not hold a
    // lock that the continuation needs.
    if (Engine::MainThreadQueue::IsMainThread()) {
        continuation();
    } else {
        Engine::MainThreadQueue::Post(std::move(continuation));
    }
}

// --- analytics

void LocalFirebaseAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const StandInFailure failure = _standIn.Failure();
    // When told to throw, the exception leaves this call itself and `done` is not called; when
    // told to fail, `done` gets UnavailableOther.
    if (failure == StandInFailure::Throws) {
        _standIn.Record("checkDependencies", {{"status", "raised"}});
        throw std::runtime_error("the analytics service was told to fail its dependency check");
    }
    const DependencyStatus status =
        failure == StandInFailure::Fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
    _standIn.Record("checkDependencies", {{"status", DependencyStatusName(status)}});
    _standIn.Answer([done = std::move(done), status] { done(status); });
}

void LocalFirebaseAnalytics::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    _standIn.Record("crashReporting", {{"uncaughtAsFatal", fatal}});
}

void LocalFirebaseAnalytics::ThrowIfToldToFail(std::string_view call) const {
    // Both kinds of failure raise here, as these calls have no completion that could carry a
    // status.
    if (_standIn.Failure() != StandInFailure::None) {
        throw std::runtime_error("the analytics service was told to fail its " + std::string(call));
    }
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name) {
    // Recorded as an event without parameters, the same as one with an empty list.
    LogEvent(name, {});
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name,
                                      const std::vector<AnalyticsParameter>& parameters) {
    // The check comes before the record, so a refused event leaves no trace in the log.
    ThrowIfToldToFail("event");
    // Starting from an explicit array makes an empty list appear as [] in the record; a default
    // json would be null.
    json list = json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each inner pair begins with a string, so the braces build an object with "name" and
        // "value". The array keeps the parameters in the caller's order.
        list.push_back({{"name", parameter.Name()}, {"value", ParameterValue(parameter.GetValue())}});
    }
    _standIn.Record("event", {{"name", std::string(name)}, {"parameters", std::move(list)}});
}

void LocalFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    ThrowIfToldToFail("user property");
    _standIn.Record("userProperty", {{"name", std::string(name)}, {"value", std::string(value)}});
}

// --- remote configuration

LocalFirebaseRemoteConfig::LocalFirebaseRemoteConfig()
    : _standIn(SERVICE_NAME, FirebaseRemoteConfigManager::FAIL_SETTING) {
    // ServiceStandIn::Failure ignores a fail setting that is not registered, so the settings are
    // registered as soon as the object exists.
    FirebaseRemoteConfigManager::RegisterSettings();
}

void LocalFirebaseRemoteConfig::SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults,
                                                 SdkCompletion done) {
    // Readers fall back to their own defaults, so only the count is kept.
    _standIn.Record("setDefaults", {{"count", defaults.size()}});
    // Completes without an error even when the service is told to fail.
    _standIn.Answer([done = std::move(done)] { done(nullptr); });
}

void LocalFirebaseRemoteConfig::FetchAsync(int64_t cacheExpirationSeconds, SdkCompletion done) {
    const StandInFailure failure = _standIn.Failure();
    if (failure != StandInFailure::None) {
        Engine::Log::Warning(
            "[RemoteConfig] Fetch failed: the remote configuration service was told to fail");
        {
            const std::lock_guard lock(_mutex);
            // Only the status changes: the last fetched set and its fetch time stay, so an earlier
            // good fetch can still be activated.
            _info.lastFetchStatus = LastFetchStatus::Failure;
        }
        // A fetch is recorded once its outcome is known: a failed one now, a good one at activation.
        _standIn.Record("fetch", {{"status", "Failure"},
                                  {"activated", false},
                                  {"raised", failure == StandInFailure::Throws},
                                  {"cacheExpirationSeconds", cacheExpirationSeconds}});
        // The error stays null for a plain failure, so the completion looks like that of a good
        // fetch. Callers have to read lastFetchStatus from Info() to tell them apart; only Throws
        // brings an exception.
        std::exception_ptr error;
        if (failure == StandInFailure::Throws) {
            error = ToldToThrow(_standIn.Service(), "fetch");
        }
        _standIn.Answer([done = std::move(done), error] { done(error); });
        return;
    }
    // The file is read before the lock is taken, so GetValue and Info do not wait for the disk.
    // The expiration plays no part: each fetch that gets here reads the file again. A missing or
    // unusable file gives an empty set and still counts as a success.
    auto values = ReadRemoteValues();
    {
        const std::lock_guard lock(_mutex);
        // Values, status and time change under one lock and before the answer goes out, so the
        // completion finds all three up to date.
        _fetched = std::move(values);
        _info.lastFetchStatus = LastFetchStatus::Success;
        _info.fetchTimeUtcMilliseconds = Engine::Clock::UtcNowMilliseconds();
    }
    _standIn.Answer([done = std::move(done)] { done(nullptr); });
}

ConfigInfo LocalFirebaseRemoteConfig::Info() const {
    const std::lock_guard lock(_mutex);
    return _info;
}

void LocalFirebaseRemoteConfig::ActivateAsync(SdkCompletion done) {
    size_t count = 0;
    {
        const std::lock_guard lock(_mutex);
        // A copy, not a move, so activating again without a new fetch gives the same set. The old
        // active set is replaced as a whole: a key gone from the file is gone here too. A file
        // with three keys, one of them null, gives a count of 2.
        _active = _fetched;
        count = _active.size();
    }
    _standIn.Record("fetch", {{"status", "Success"}, {"activated", true}, {"overrides", count}});
    _standIn.Answer([done = std::move(done)] { done(nullptr); });
}

ConfigValue LocalFirebaseRemoteConfig::GetValue(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    // The map's transparent comparison lets the string_view be looked up without building a
    // string. A key without a remote value gives a default-made ConfigValue.
    const auto found = _active.find(key);
    return found == _active.end() ? ConfigValue() : ConfigValue(found->second);
}

void LocalFirebaseRemoteConfig::ResetForTests() {
    {
        const std::lock_guard lock(_mutex);
        _fetched.clear();
        _active.clear();
        _info = ConfigInfo{};
    }
    _standIn.ResetForTests();
}

}  // namespace Plumwick::Analytics
