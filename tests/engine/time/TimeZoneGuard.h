#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Plumwick::Testing {

// Switches the process time zone for one test (POSIX TZ text, so no zone files are needed) and
// restores the one CTest pinned.
class TimeZoneGuard final {
public:
    explicit TimeZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneGuard() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

    // UTC+05:30, no daylight saving.
    static constexpr const char* INDIA = "IST-5:30";
    // UTC-5, UTC-4 from the second Sunday of March to the first Sunday of November.
    static constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";

private:
    std::optional<std::string> _old;
};

}  // namespace Plumwick::Testing
