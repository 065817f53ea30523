#include "game/analytics/FirebaseRemoteConfigManager.h"

#include <charconv>
#include <map>

#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace Plumwick::Analytics {
namespace {

using nlohmann::json;

struct Registration {
    json defaultValue;
    FirebaseRemoteConfigManager::ValueKind kind = FirebaseRemoteConfigManager::ValueKind::Text;
    int64_t minimum = 0;
    int64_t maximum = 0;
};

struct State {
    std::map<std::string, Registration> registrations;
    // The file's values as read, kept so a parameter registered after the fetch still finds its own.
    std::map<std::string, json> fetched;
    // Converted values of registered keys.
    std::map<std::string, json> active;
    bool initialized = false;
    bool toldToFail = false;
    Engine::Event<> onInitialized;
};

State& GetState() {
    static State state;
    return state;
}

Engine::ServiceCallLog& CallLog() {
    static Engine::ServiceCallLog log("remote-config");
    return log;
}

void RegisterFailSetting() {
    Engine::Settings::Register(FirebaseRemoteConfigManager::FAIL_SETTING, "0", Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   if (value != "0" && value != "1") {
                                       return "must be 0 or 1";
                                   }
                                   return std::nullopt;
                               });
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseFraction(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

bool IsEmpty(const json& value) {
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

// The value converted to the registration's kind; nothing when it does not fit.
std::optional<json> Convert(const json& value, const Registration& registration) {
    using Kind = FirebaseRemoteConfigManager::ValueKind;
    switch (registration.kind) {
        case Kind::Flag:
            if (value.is_boolean()) {
                return value;
            }
            if (value == "true" || value == "false") {
                return json(value == "true");
            }
            return std::nullopt;
        case Kind::Integer: {
            std::optional<int64_t> number;
            if (value.is_number_unsigned()) {
                if (value.get<uint64_t>() <= static_cast<uint64_t>(registration.maximum)) {
                    number = value.get<int64_t>();
                }
            } else if (value.is_number_integer()) {
                number = value.get<int64_t>();
            } else if (value.is_string()) {
                number = ParseInteger(value.get_ref<const std::string&>());
            }
            if (!number || *number < registration.minimum || *number > registration.maximum) {
                return std::nullopt;
            }
            return json(*number);
        }
        case Kind::Fraction:
            if (value.is_number()) {
                return json(value.get<double>());
            }
            if (value.is_string()) {
                if (const auto number = ParseFraction(value.get_ref<const std::string&>())) {
                    return json(*number);
                }
            }
            return std::nullopt;
        case Kind::Text:
            if (value.is_string()) {
                return value;
            }
            if (value.is_null()) {
                return std::nullopt;
            }
            // Structured values stand for their compact JSON text, as a console would store them.
            return json(value.dump());
    }
    return std::nullopt;
}

// Takes the fetched value of a registered key into the active set, or leaves the default.
void Adopt(State& state, const std::string& key) {
    state.active.erase(key);
    const auto fetched = state.fetched.find(key);
    const auto registration = state.registrations.find(key);
    if (fetched == state.fetched.end() || registration == state.registrations.end() || IsEmpty(fetched->second)) {
        return;
    }
    if (auto converted = Convert(fetched->second, registration->second)) {
        state.active[key] = std::move(*converted);
        return;
    }
    Engine::Log::Warning("[RemoteConfig] " + std::string(FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME) +
                         ": the value of \"" + key +
                         "\" does not fit its type or range; the default applies");
}

// The overrides file as an object; an empty object when it is missing or unusable.
json ReadOverrides() {
    const auto path = Engine::DataFolder::Path() / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME;
    if (!Engine::FileSystem::FileExists(path)) {
        Engine::Log::Info("[RemoteConfig] No remote-config.json in the data folder; the defaults apply");
        return json::object();
    }
    const auto read = Engine::FileSystem::ReadAllText(path, FirebaseRemoteConfigManager::MAX_FILE_BYTES);
    if (!read) {
        Engine::Log::Warning("[RemoteConfig] remote-config.json could not be read; the defaults apply: " +
                             read.errorMessage);
        return json::object();
    }
    std::string why;
    std::optional<json> parsed = Engine::BoundedJson::TryParse(read.text, &why);
    if (!parsed || !parsed->is_object()) {
        Engine::Log::Warning("[RemoteConfig] remote-config.json is not a JSON object (" +
                             (parsed ? std::string("another value") : why) + "); the defaults apply");
        return json::object();
    }
    return std::move(*parsed);
}

}  // namespace

bool FirebaseRemoteConfigManager::IsInitialized() {
    return GetState().initialized;
}

Engine::Event<>& FirebaseRemoteConfigManager::OnInitialized() {
    return GetState().onInitialized;
}

Engine::Task<> FirebaseRemoteConfigManager::FetchDataAsync() {
    State& state = GetState();
    if (IsToldToFail()) {
        Engine::Log::Warning("[RemoteConfig] Fetch failed: the remote configuration service was told to fail");
        CallLog().Record("fetch", {{"activated", false}});
        return Engine::Task<>::CompletedTask();
    }
    json overrides = ReadOverrides();
    state.fetched.clear();
    for (auto& [key, value] : overrides.get_ref<json::object_t&>()) {
        state.fetched[key] = std::move(value);
    }
    for (const auto& [key, registration] : state.registrations) {
        Adopt(state, key);
    }
    state.initialized = true;
    CallLog().Record("fetch", {{"activated", true}, {"overrides", state.active.size()}});
    state.onInitialized.Invoke();
    return Engine::Task<>::CompletedTask();
}

void FirebaseRemoteConfigManager::SetToldToFail(bool fail) {
    GetState().toldToFail = fail;
}

bool FirebaseRemoteConfigManager::IsToldToFail() {
    RegisterFailSetting();
    return GetState().toldToFail || Engine::Settings::Get(FAIL_SETTING) == "1";
}

std::optional<nlohmann::json> FirebaseRemoteConfigManager::DefaultOf(const std::string& key) {
    const auto& registrations = GetState().registrations;
    const auto found = registrations.find(key);
    if (found == registrations.end()) {
        return std::nullopt;
    }
    return found->second.defaultValue;
}

void FirebaseRemoteConfigManager::ResetForTests() {
    State& state = GetState();
    state.fetched.clear();
    state.active.clear();
    state.initialized = false;
    state.toldToFail = false;
    state.onInitialized.RemoveAllListeners();
}

void FirebaseRemoteConfigManager::RegisterDefault(const std::string& key, nlohmann::json value, ValueKind kind,
                                                  int64_t minimum, int64_t maximum) {
    State& state = GetState();
    state.registrations[key] = Registration{std::move(value), kind, minimum, maximum};
    if (state.initialized) {
        Adopt(state, key);
    }
}

std::optional<nlohmann::json> FirebaseRemoteConfigManager::ActiveValue(const std::string& key) {
    const State& state = GetState();
    if (!state.initialized) {
        return std::nullopt;
    }
    const auto found = state.active.find(key);
    if (found == state.active.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Plumwick::Analytics
