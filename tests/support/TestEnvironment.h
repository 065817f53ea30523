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
    };
    for (const auto& [name, value] : defaults) {
        setenv(name, value, 0);
    }
    tzset();
}

}  // namespace Plumwick::Testing
