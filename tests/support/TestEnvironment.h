#pragma once

#include <cstdlib>
#include <ctime>

namespace Plumwick::Testing {

// Every setting that names an outside host points at loopback in tests and benchmarks, whether the
// program runs under CTest or by hand; a variable the caller set explicitly wins. Call it before any
// thread runs.
inline void PinTestEnvironment() {
    const char* const defaults[][2] = {
        {"TZ", "UTC"},
        {"PLUMWICK_NTP_SERVER", "127.0.0.1:9"},
        {"PLUMWICK_PROBE_URL", "http://127.0.0.1:9/"},
        {"PLUMWICK_INTERNET_CHECK_URL", "http://127.0.0.1:9/"},
        {"PLUMWICK_NTP_TIMEOUT_MILLISECONDS", "300"},
        {"PLUMWICK_AUTH_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_USER_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_PROFILE_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_LEVEL_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_CONFIG_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_ACTIVITY_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_SHARED_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_LEADERBOARD_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_TOURNAMENT_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_CROSS_PROMOTION_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_EXTERNAL_EVENT_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_PROFANITY_CHECK_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_TEAM_PLAY_URL", "http://127.0.0.1:9"},
        {"PLUMWICK_TOURNAMENT_NOTIFICATION_HOST", "127.0.0.1:9"},
        {"PLUMWICK_GEO_LOOKUP_URL", "http://127.0.0.1:9/json"},
    };
    for (const auto& [name, value] : defaults) {
        setenv(name, value, 0);
    }
    tzset();
}

}  // namespace Plumwick::Testing
