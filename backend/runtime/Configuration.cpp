/*
 * Supplies service clients with their settings, from a fixed defaults record per service up to a
 * process-wide configuration. A defaults record turns a backend setting into a base address and
 * server list, which a Configuration copies when it is constructed. Server lookups then fill the
 * URL placeholders at the time of the call, and a merge builds a new object from two
 * configurations. The process-wide table finds a configuration by the address of its defaults
 * record, so that record has to stay at one place in memory.
 */
#include "backend/runtime/Configuration.h"

#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "backend/runtime/ApiException.h"
#include "backend/runtime/ApiResponse.h"
#include "backend/runtime/BackendSettings.h"

namespace Kerbo::Api::Client {
namespace {

constexpr const char* DEV_8080 = "http://localhost:8080";
constexpr const char* DEV_8000 = "http://localhost:8000";
// "OpenAPI-Generator/1.0.0/cpp" with its slashes percent-encoded.
constexpr const char* DEFAULT_USER_AGENT = "OpenAPI-Generator%2F1.0.0%2Fcpp";

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// Ends in one "/" so that a file name can be appended directly: "/tmp" becomes "/tmp/". Throws
// std::filesystem::filesystem_error when the system's folder can't be determined.
std::string SystemTempFolder() {
    std::string folder = std::filesystem::temp_directory_path().string();
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

// Starts each declared variable from its default and lets the caller's value replace it. The
// allowed list is checked for caller values, not for defaults, and inputs the server doesn't
// declare are ignored.
std::string ResolveServer(const ServerList& servers, int index, const StringMap& inputVariables) {
    // With an empty list even index 0 is refused.
    if (index < 0 || static_cast<size_t>(index) >= servers.size()) {
        throw std::logic_error("Invalid index " + std::to_string(index) +
                               " when selecting the server. Must be less than " +
                               std::to_string(servers.size()) + ".");
    }
    const ServerEntry& server = servers[static_cast<size_t>(index)];
    std::string url = server.url;
    for (const ServerVariable& variable : server.variables) {
        std::string value = variable.defaultValue;
        if (const auto given = inputVariables.find(variable.name); given != inputVariables.end()) {
            value = given->second;
            if (!variable.enumValues.empty() &&
                std::find(variable.enumValues.begin(), variable.enumValues.end(), value) ==
                    variable.enumValues.end()) {
                std::string allowed;
                for (const auto& option : variable.enumValues) {
                    allowed += (allowed.empty() ? "" : ", ") + option;
                }
                throw std::logic_error("The variable `" + variable.name +
                                       "` in the server URL has invalid value #" + value + ". Must be " +
                                       allowed);
            }
        }
        const std::string placeholder = "{" + variable.name + "}";
        // The search resumes behind the inserted text, so a value that contains its own
        // placeholder can't loop forever: "{a}" filled with "x{a}" goes on at position 4 and
        // stops. A placeholder of a later variable inside the value is still filled, by that
        // variable's own pass.
        for (size_t at = url.find(placeholder); at != std::string::npos;
             at = url.find(placeholder, at + value.size())) {
            url.replace(at, placeholder.size(), value);
        }
    }
    return url;
}

}  // namespace

// The setting is looked up on every call and the suffix is joined without a separator, so a suffix
// must bring its own "/", as "/ad-events" does.
std::string ServiceDefaults::BaseAddress() const {
    return BackendSettings::Get(urlSetting) + pathSuffix;
}

// The base address is always index 0. User therefore has its extra server at index 1, while
// Activity has the base address at both 0 and 1. The entries declare no variables, so their URLs
// resolve unchanged.
ServerList ServiceDefaults::Servers() const {
    std::vector<std::string> urls{BaseAddress()};
    if (baseListedTwice) {
        urls.push_back(BaseAddress());
    }
    urls.insert(urls.end(), extraServers.begin(), extraServers.end());
    ServerList servers(urls.size());
    for (size_t i = 0; i < urls.size(); ++i) {
        servers[i].url = urls[i];
    }
    return servers;
}

namespace Services {
// The function-local static is built once, at the first call, and keeps its address until the
// program ends. Configurations store that address and the process-wide table uses it as key, so
// returning a copy would break both.
#define PLUMWICK_SERVICE(function, ...)                       \
    const ServiceDefaults& function() {                       \
        static const ServiceDefaults s_defaults{__VA_ARGS__}; \
        return s_defaults;                                    \
    }
// The values fill the ServiceDefaults fields in declaration order, so a field added or moved there
// shifts every row here.
PLUMWICK_SERVICE(TeamPlay, "Kerbo.BGameApi", "1.0.0", "TEAM_PLAY_URL", "", {}, false)
PLUMWICK_SERVICE(Level, "Kerbo.BLevelApi", "104.0.0", "LEVEL_URL", "", {DEV_8080}, false)
PLUMWICK_SERVICE(Profile, "Kerbo.BProfileApi", "25.0.0", "PROFILE_URL", "", {}, false)
PLUMWICK_SERVICE(AdEvent, "Kerbo.BAdEventService", "11.0.0", "SHARED_URL", "/ad-events", {DEV_8080}, false)
PLUMWICK_SERVICE(Auth, "Kerbo.BAuthServer", "31.0.0", "AUTH_URL", "", {DEV_8080}, false)
PLUMWICK_SERVICE(Config, "Kerbo.BConfigApi", "21.0.0", "CONFIG_URL", "", {}, false)
PLUMWICK_SERVICE(User, "Kerbo.BUserApi", "66.0.0", "USER_URL", "", {DEV_8080}, false)
PLUMWICK_SERVICE(Activity, "Kerbo.BActivityApi", "19.0.0", "ACTIVITY_URL", "", {}, true)
PLUMWICK_SERVICE(Leaderboard, "Kerbo.BLeaderboardApi", "1.4.4", "LEADERBOARD_URL", "", {}, false)
PLUMWICK_SERVICE(Tournament, "Kerbo.BTournamentApi", "88.0.0", "TOURNAMENT_URL", "", {DEV_8080}, false)
PLUMWICK_SERVICE(CrossPromotion, "Kerbo.BCrossPromotionApi", "1.2.5", "CROSS_PROMOTION_URL", "", {}, false)
PLUMWICK_SERVICE(ExternalEvent, "Kerbo.BExternalEventApi", "1.0", "EXTERNAL_EVENT_URL", "", {DEV_8080}, false)
PLUMWICK_SERVICE(ProfanityCheck, "Kerbo.BProfanityCheckApi", "1.0.0", "PROFANITY_CHECK_URL", "", {DEV_8000},
                 false)
#undef PLUMWICK_SERVICE
}  // namespace Services

// Keeps a pointer to the record, which must outlive this object. The address and server list are
// taken now; a later change of the setting doesn't reach an existing configuration.
Configuration::Configuration(const ServiceDefaults& service)
    : _service(&service),
      _tempFolderPath(SystemTempFolder()),
      _userAgent(DEFAULT_USER_AGENT),
      _basePath(service.BaseAddress()),
      _servers(service.Servers()) {}

// Replaces the base path alone; the server list still comes from the service, so GetServerUrl
// doesn't follow the given basePath.
Configuration::Configuration(const ServiceDefaults& service, const StringMap& defaultHeaders,
                             const StringMap& apiKey, const StringMap& apiKeyPrefix,
                             const std::string& basePath)
    : Configuration(service) {
    if (IsBlank(basePath)) {
        throw std::invalid_argument("The provided basePath is invalid.");
    }
    _basePath = basePath;
    _defaultHeaders.insert(defaultHeaders.begin(), defaultHeaders.end());
    _apiKey.insert(apiKey.begin(), apiKey.end());
    _apiKeyPrefix.insert(apiKeyPrefix.begin(), apiKeyPrefix.end());
}

void Configuration::SetDateTimeFormat(std::string value) {
    _dateTimeFormat = value.empty() ? ISO8601_DATETIME_FORMAT : std::move(value);
}

void Configuration::SetTempFolderPath(std::string value) {
    if (value.empty()) {
        _tempFolderPath = SystemTempFolder();
        return;
    }
    // Throws when the folder can't be created, before the member is assigned, so the former path
    // stays in force.
    std::filesystem::create_directories(value);
    if (!value.ends_with('/')) {
        value += '/';
    }
    _tempFolderPath = std::move(value);
}

// Prefix "Bearer" with key "abc" gives "Bearer abc".
std::optional<std::string> Configuration::GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const {
    std::optional<std::string> key;
    if (const auto it = _apiKey.find(apiKeyIdentifier); it != _apiKey.end()) {
        key = it->second;
    }
    if (const auto prefix = _apiKeyPrefix.find(apiKeyIdentifier); prefix != _apiKeyPrefix.end()) {
        return prefix->second + " " + key.value_or(std::string());
    }
    return key;
}

std::string Configuration::GetServerUrl(int index, const StringMap& inputVariables) const {
    return ResolveServer(_servers, index, inputVariables);
}

// Nothing means the operation has no server list of its own. A known operation with a bad index or
// variable value throws instead.
std::optional<std::string> Configuration::GetOperationServerUrl(const std::string& operation, int index,
                                                                const StringMap& inputVariables) const {
    const auto it = _operationServers.find(operation);
    if (it == _operationServers.end()) {
        return std::nullopt;
    }
    return ResolveServer(it->second, index, inputVariables);
}

std::string Configuration::ToDebugReport(const ServiceDefaults& service) {
    // Zeroed first, so the OS fields read as empty text if uname fails.
    utsname system{};
    uname(&system);
    return "C++ SDK (" + service.serviceNamespace + ") Debug Report:\n" + "    OS: " + system.sysname + " " +
           system.release + "\n" + "    C++ runtime Version: " + std::to_string(__cplusplus) + "\n" +
           "    Version of the API: " + service.apiVersion + "\n" + "    SDK Package Version: " + Version +
           "\n";
}

// Without a second, the result is first itself, not a copy, and may be null. With second alone, it
// is overlaid on itself. The merged object belongs to first's service when there is a first.
std::shared_ptr<const Configuration> Configuration::MergeConfigurations(
    const std::shared_ptr<const Configuration>& first, const std::shared_ptr<const Configuration>& second) {
    if (second == nullptr) {
        return first;
    }
    const Configuration& base = first != nullptr ? *first : *second;
    auto merged = std::make_shared<Configuration>(base.Service());
    // Takes the base map by value, so the source stays untouched: {a:1, b:2} under {b:3} gives
    // {a:1, b:3}.
    const auto overlay = [](StringMap into, const StringMap& over) {
        for (const auto& [key, value] : over) {
            into[key] = value;
        }
        return into;
    };
    merged->_apiKey = overlay(base._apiKey, second->_apiKey);
    merged->_apiKeyPrefix = overlay(base._apiKeyPrefix, second->_apiKeyPrefix);
    merged->_defaultHeaders = overlay(base._defaultHeaders, second->_defaultHeaders);
    // Tests whether a value is present, not what it holds: an optional with empty text still wins.
    // Values filled in by the constructor, such as the user agent, count as present too. A
    // certificate list is replaced whole, not joined.
    const auto pick = [](const auto& mine, const auto& theirs) { return mine ? mine : theirs; };
    merged->_basePath = pick(second->_basePath, base._basePath);
    merged->_proxy = pick(second->_proxy, base._proxy);
    merged->_userAgent = pick(second->_userAgent, base._userAgent);
    merged->_username = pick(second->_username, base._username);
    merged->_password = pick(second->_password, base._password);
    merged->_accessToken = pick(second->_accessToken, base._accessToken);
    merged->_clientCertificates = pick(second->_clientCertificates, base._clientCertificates);
    merged->_remoteCertificateValidationCallback =
        pick(second->_remoteCertificateValidationCallback, base._remoteCertificateValidationCallback);
    // Going through the setter means a merge can create the folder on disk, and can throw if that
    // fails.
    merged->SetTempFolderPath(second->_tempFolderPath.empty() ? base._tempFolderPath
                                                              : second->_tempFolderPath);
    merged->SetDateTimeFormat(second->_dateTimeFormat.empty() ? base._dateTimeFormat
                                                              : second->_dateTimeFormat);
    // These two have no unset state, so second's values apply even when they are the defaults.
    merged->_timeout = second->_timeout;
    merged->_useDefaultCredentials = second->_useDefaultCredentials;
    return merged;
}

// Hands the error back instead of throwing it, leaving that to the caller. The message carries a
// shortened body; the full content and headers travel in the exception.
std::exception_ptr Configuration::DefaultExceptionFactory(const std::string& methodName,
                                                          const IApiResponse& response) {
    if (response.StatusCode() < 400) {
        return nullptr;
    }
    const std::string body = response.RawContent().value_or(std::string());
    return std::make_exception_ptr(
        ApiException(response.StatusCode(),
                     "Error calling " + methodName + ": " + body.substr(0, ApiException::MAX_BODY_IN_MESSAGE),
                     response.RawContent(), response.Headers()));
}

namespace {

// The mutex guards the map. Keys are record addresses, so two records with equal contents are
// separate entries.
struct GlobalState {
    std::mutex globalConfigSync;
    std::map<const ServiceDefaults*, std::shared_ptr<const Configuration>> instances;
};

// Built at first use, so it also works when called while other static objects are being
// initialised.
GlobalState& Globals() {
    static GlobalState state;
    return state;
}

}  // namespace

std::shared_ptr<const Configuration> GlobalConfiguration::Instance(const ServiceDefaults& service) {
    GlobalState& state = Globals();
    std::lock_guard lock(state.globalConfigSync);
    // Inserts a null entry when there is none. The lock is held through construction, so two
    // threads can't build rival instances; if construction throws, the entry stays null and the
    // next call tries again.
    auto& instance = state.instances[&service];
    if (instance == nullptr) {
        instance = std::make_shared<Configuration>(service);
    }
    return instance;
}

// Callers that already hold the former configuration keep it alive and unchanged. Storing null
// makes the next Instance call build one from the defaults.
void GlobalConfiguration::SetInstance(const ServiceDefaults& service,
                                      std::shared_ptr<const Configuration> configuration) {
    GlobalState& state = Globals();
    std::lock_guard lock(state.globalConfigSync);
    state.instances[&service] = std::move(configuration);
}

}  // namespace Kerbo::Api::Client
