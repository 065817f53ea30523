#include "backend/runtime/BackendSettings.h"

#include <cctype>
#include <mutex>
#include <optional>
#include <set>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace Kerbo::Api::Client {
namespace {

std::optional<std::string> AddressProblem(std::string_view value) {
    const bool https = value.starts_with("https://");
    const bool http = value.starts_with("http://");
    if (!https && !http) {
        return "is not an https address";
    }
    if (http && !Engine::Settings::IsLoopback(value)) {
        return "is plain http to a host that is not loopback";
    }
    if (!Engine::Settings::HostOf(value)) {
        return "names no host";
    }
    if (value.ends_with("/")) {
        return "ends in \"/\"";
    }
    return std::nullopt;
}

std::optional<std::string> BareHostProblem(std::string_view value) {
    if (value.find("://") != std::string_view::npos || value.find('/') != std::string_view::npos ||
        !Engine::Settings::HostOf(value)) {
        return "is not a bare host or host:port";
    }
    return std::nullopt;
}

// "TEAM_PLAY_URL" -> "https://team-play.example.com".
std::string PlaceholderAddress(std::string_view name) {
    std::string host(name.substr(0, name.size() - 4));
    for (char& c : host) {
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "https://" + host + ".example.com";
}

}  // namespace

void BackendSettings::Register() {
    static const bool s_registered = [] {
        for (const char* name : SERVICE_URL_NAMES) {
            Engine::Settings::Register(name, PlaceholderAddress(name), Engine::SettingKind::OutsideHost,
                                       AddressProblem);
        }
        Engine::Settings::Register(TOURNAMENT_NOTIFICATION_HOST, "notifications.example.com",
                                   Engine::SettingKind::OutsideHost, BareHostProblem);
        Engine::Settings::Register(EXTERNAL_EVENT_USERNAME, "");
        Engine::Settings::Register(EXTERNAL_EVENT_PASSWORD, "");
        return true;
    }();
    (void)s_registered;
}

std::string BackendSettings::Get(std::string_view name) {
    Register();
    return Engine::Settings::Get(name);
}

bool BackendSettings::IsPlaceholder(std::string_view address) {
    const std::optional<std::string> host = Engine::Settings::HostOf(address);
    return host && (*host == "example.com" || host->ends_with(".example.com"));
}

std::string BackendSettings::UnconfiguredServiceOf(std::string_view url) {
    for (const char* name : SERVICE_URL_NAMES) {
        const std::string base = Get(name);
        if (!url.starts_with(base) || !IsPlaceholder(base)) {
            continue;
        }
        // "https://level.example.com" does not start "https://level.example.community/".
        const std::string_view rest = url.substr(base.size());
        if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
            return name;
        }
    }
    return {};
}

void BackendSettings::ReportUnconfigured(std::string_view name) {
    static std::mutex s_lock;
    static std::set<std::string, std::less<>> s_reported;
    {
        const std::lock_guard lock(s_lock);
        if (!s_reported.emplace(name).second) {
            return;
        }
    }
    Engine::Log::Info("[KerboSdkCheck] " + std::string(name) +
                      " is not configured (its address is the built-in placeholder); the service sends "
                      "nothing.");
}

}  // namespace Kerbo::Api::Client
