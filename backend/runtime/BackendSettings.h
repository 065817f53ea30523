#pragma once

#include <string>
#include <string_view>

namespace Kerbo::Api::Client {

// The outside addresses of the backend: one base address per service and the shared API address
// ("https://..." or plain http to loopback, without a trailing "/"), and the tournament
// notification host (a bare host[:port]).
class BackendSettings final {
public:
    static constexpr const char* TOURNAMENT_NOTIFICATION_HOST = "TOURNAMENT_NOTIFICATION_HOST";
    // The external-event service's HTTP Basic credentials: empty (none) unless set from outside;
    // like every setting, never logged.
    static constexpr const char* EXTERNAL_EVENT_USERNAME = "EXTERNAL_EVENT_USERNAME";
    static constexpr const char* EXTERNAL_EVENT_PASSWORD = "EXTERNAL_EVENT_PASSWORD";
    static constexpr const char* SERVICE_URL_NAMES[] = {
        "AUTH_URL",           "USER_URL",
        "PROFILE_URL",        "LEVEL_URL",
        "CONFIG_URL",         "ACTIVITY_URL",
        "SHARED_URL",         "LEADERBOARD_URL",
        "TOURNAMENT_URL",     "CROSS_PROMOTION_URL",
        "EXTERNAL_EVENT_URL", "PROFANITY_CHECK_URL",
        "TEAM_PLAY_URL",
    };

    BackendSettings() = delete;

    // Idempotent.
    static void Register();
    // The value of a registered setting ("USER_URL").
    static std::string Get(std::string_view name);

    // The built-in addresses name hosts under example.com, a name reserved so that it never reaches
    // a real server: an address on such a host is one nobody configured.
    static bool IsPlaceholder(std::string_view address);
    // The service setting ("LEVEL_URL") whose address is still a placeholder and starts `url`;
    // empty when none is.
    static std::string UnconfiguredServiceOf(std::string_view url);
    // Writes, once per service and process, that the service is not configured and sends nothing.
    static void ReportUnconfigured(std::string_view name);
};

}  // namespace Kerbo::Api::Client
