#include "game/analytics/FirebaseRemoteConfigManager.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/time/DateTime.h"
#include "game/analytics/LocalFirebaseSdk.h"

namespace Plumwick::Analytics {
namespace {

struct Registration {
    RemoteDefault defaultValue;
    int64_t minimum = 0;
    int64_t maximum = 0;
};

struct State {
    std::mutex mutex;
    std::map<std::string, Registration> registrations;
    std::atomic<bool> initialized{false};
    Engine::LatchedEvent<> onInitialized;
};

State& GetState() {
    static State state;
    return state;
}

std::optional<int64_t> InRange(const ConfigValue& value, int64_t minimum, int64_t maximum) {
    const auto number = value.LongValue();
    if (!number || *number < minimum || *number > maximum) {
        return std::nullopt;
    }
    return number;
}

// Whether a remote value reads as the registration's kind, within its range.
bool Fits(const ConfigValue& value, const Registration& registration) {
    return std::visit(
        [&](const auto& defaultValue) {
            using D = std::decay_t<decltype(defaultValue)>;
            if constexpr (std::is_same_v<D, int64_t>) {
                return InRange(value, registration.minimum, registration.maximum).has_value();
            } else if constexpr (std::is_same_v<D, double>) {
                return value.DoubleValue().has_value();
            } else if constexpr (std::is_same_v<D, bool>) {
                return value.BooleanValue().has_value();
            } else {
                return true;
            }
        },
        registration.defaultValue);
}

std::string DefaultText(const RemoteDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using D = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<D, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<D, std::string>) {
                return "\"" + v + "\"";
            } else {
                return nlohmann::json(v).dump();
            }
        },
        value);
}

// One line for a remote value the parameter cannot take: its key and the default that stays.
void WarnIfUnfit(const std::string& key, const Registration& registration) {
    const ConfigValue value = FirebaseSdk::RemoteConfig().GetValue(key);
    if (value.ByteArrayValue().empty() || Fits(value, registration)) {
        return;
    }
    Engine::Log::Warning("[RemoteConfig] The remote value of \"" + key +
                         "\" does not fit its type or range; the built-in default " +
                         DefaultText(registration.defaultValue) + " applies");
}

std::string FetchTimeText(int64_t utcMilliseconds) {
    const Engine::DateTime time = Engine::DateTime::FromUnixMilliseconds(utcMilliseconds);
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

// Main thread: the end of a successful cycle.
void Readiness(const ConfigInfo& info) {
    State& state = GetState();
    Engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                      FetchTimeText(info.fetchTimeUtcMilliseconds) + ".");
    state.initialized = true;
    std::vector<std::pair<std::string, Registration>> registrations;
    {
        const std::lock_guard lock(state.mutex);
        registrations.assign(state.registrations.begin(), state.registrations.end());
    }
    for (const auto& [key, registration] : registrations) {
        WarnIfUnfit(key, registration);
    }
    state.onInitialized.Invoke();
}

// One SDK operation as a task; an error it raises, at once or in its completion, faults the task.
template <typename Start>
Engine::Task<> SdkTask(Start start) {
    Engine::TaskCompletionSource<> source;
    try {
        start([source](std::exception_ptr error) {
            if (error) {
                source.TrySetException(error);
            } else {
                source.TrySetResult();
            }
        });
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    return source.GetTask();
}

}  // namespace

bool FirebaseRemoteConfigManager::IsInitialized() {
    return GetState().initialized;
}

Engine::LatchedEvent<>& FirebaseRemoteConfigManager::OnInitialized() {
    return GetState().onInitialized;
}

Engine::Task<> FirebaseRemoteConfigManager::InitAsync() {
    if (IsInitialized()) {
        co_return;
    }
    std::exception_ptr failure;
    try {
        std::map<std::string, RemoteDefault> defaults;
        {
            State& state = GetState();
            const std::lock_guard lock(state.mutex);
            for (const auto& [key, registration] : state.registrations) {
                defaults.emplace(key, registration.defaultValue);
            }
        }
        co_await SdkTask([&defaults](SdkCompletion done) {
            FirebaseSdk::RemoteConfig().SetDefaultsAsync(std::move(defaults), std::move(done));
        });
        co_await FetchDataAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Log::Error("FirebaseRemoteConfigManager --> InitAsync() --> " +
                           Engine::Log::FullText(failure));
    }
}

Engine::Task<> FirebaseRemoteConfigManager::FetchDataAsync() {
    Engine::Log::Info("Fetching data...");
    co_await SdkTask([](SdkCompletion done) { FirebaseSdk::RemoteConfig().FetchAsync(0, std::move(done)); });
    const ConfigInfo info = FirebaseSdk::RemoteConfig().Info();
    if (info.lastFetchStatus != LastFetchStatus::Success) {
        Engine::Log::Error(std::string("FetchDataAsync was unsuccessful\n") +
                           "LastFetchStatus: " + LastFetchStatusName(info.lastFetchStatus));
        co_return;
    }
    Engine::TaskCompletionSource<> ready;
    // A failed activation is not told apart: readiness follows whatever its outcome.
    FirebaseSdk::RemoteConfig().ActivateAsync([ready, info](std::exception_ptr) {
        FirebaseSdk::ContinueOnMainThread([ready, info] {
            try {
                Readiness(info);
                ready.TrySetResult();
            } catch (...) {
                ready.TrySetException(std::current_exception());
            }
        });
    });
    co_await ready.GetTask();
}

void FirebaseRemoteConfigManager::SetToldToFail(bool fail) {
    LocalFirebaseRemoteConfig::Instance().StandIn().SetFailure(fail ? StandInFailure::Fails
                                                                    : StandInFailure::None);
}

bool FirebaseRemoteConfigManager::IsToldToFail() {
    return LocalFirebaseRemoteConfig::Instance().StandIn().Failure() != StandInFailure::None;
}

void FirebaseRemoteConfigManager::RegisterSettings() {
    Engine::Settings::Register(FAIL_SETTING, "0", Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   if (value != "0" && value != "1") {
                                       return "must be 0 or 1";
                                   }
                                   return std::nullopt;
                               });
}

std::optional<nlohmann::json> FirebaseRemoteConfigManager::DefaultOf(const std::string& key) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    const auto found = state.registrations.find(key);
    if (found == state.registrations.end()) {
        return std::nullopt;
    }
    return std::visit([](const auto& value) { return nlohmann::json(value); }, found->second.defaultValue);
}

void FirebaseRemoteConfigManager::ResetForTests() {
    State& state = GetState();
    state.initialized = false;
    state.onInitialized.Reset();
    LocalFirebaseRemoteConfig::Instance().ResetForTests();
}

void FirebaseRemoteConfigManager::RegisterDefault(const std::string& key, RemoteDefault value,
                                                  int64_t minimum, int64_t maximum) {
    State& state = GetState();
    Registration registration{std::move(value), minimum, maximum};
    {
        const std::lock_guard lock(state.mutex);
        if (!state.registrations.emplace(key, registration).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
    }
    // A parameter made once remote values are active is checked as the readiness step checks the others.
    if (state.initialized) {
        WarnIfUnfit(key, registration);
    }
}

void FirebaseRemoteConfigManager::Unregister(const std::string& key) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.registrations.erase(key);
}

namespace {

template <typename F>
std::string ShortestText(F value) {
    char text[64];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

}  // namespace

std::string FirebaseRemoteConfigManager::FractionText(double value) {
    return ShortestText(value);
}

std::string FirebaseRemoteConfigManager::FractionText(float value) {
    return ShortestText(value);
}

std::optional<int64_t> FirebaseRemoteConfigManager::ReadInteger(const std::string& key, int64_t minimum,
                                                                int64_t maximum) {
    return InRange(FirebaseSdk::RemoteConfig().GetValue(key), minimum, maximum);
}

std::optional<double> FirebaseRemoteConfigManager::ReadFraction(const std::string& key) {
    return FirebaseSdk::RemoteConfig().GetValue(key).DoubleValue();
}

std::optional<bool> FirebaseRemoteConfigManager::ReadFlag(const std::string& key) {
    return FirebaseSdk::RemoteConfig().GetValue(key).BooleanValue();
}

std::optional<std::string> FirebaseRemoteConfigManager::ReadText(const std::string& key) {
    ConfigValue value = FirebaseSdk::RemoteConfig().GetValue(key);
    if (value.ByteArrayValue().empty()) {
        return std::nullopt;
    }
    return value.StringValue();
}

}  // namespace Plumwick::Analytics
