#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Engine {

enum class DateTimeKind { Utc, Local };

// A calendar date and time to the millisecond, read on the UTC clock or on the local wall clock
// (the process time zone). Arithmetic works on the wall reading, so adding a day to a local time
// keeps its time of day across a daylight-saving change; comparisons ignore the kind.
class DateTime final {
public:
    // 1970-01-01 00:00:00 UTC.
    DateTime() = default;
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds);
    // Throws std::invalid_argument for a field out of range (year 1-9999, month 1-12, day of that month,
    // hour 0-23, minute and second 0-59, millisecond 0-999).
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               int millisecond = 0, DateTimeKind kind = DateTimeKind::Utc);
    static bool IsValidDate(int year, int month, int day);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Monday 1 ... Sunday 7.
    int DayOfWeek() const;
    DateTimeKind Kind() const { return _kind; }

    // Milliseconds since 1970-01-01 00:00 on this value's own clock.
    int64_t WallMilliseconds() const { return _wallMilliseconds; }
    // Unix time; a local value goes through the time zone first.
    int64_t UnixMilliseconds() const;
    // Whole seconds, truncated towards zero.
    int64_t UnixSeconds() const;

    // A value already of the asked kind comes back unchanged.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime AddDays(int days) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(int64_t milliseconds) const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    // Difference of the wall readings, whatever the kinds.
    std::chrono::milliseconds operator-(const DateTime& other) const {
        return std::chrono::milliseconds(_wallMilliseconds - other._wallMilliseconds);
    }
    bool operator==(const DateTime& other) const { return _wallMilliseconds == other._wallMilliseconds; }
    std::strong_ordering operator<=>(const DateTime& other) const {
        return _wallMilliseconds <=> other._wallMilliseconds;
    }

private:
    DateTime(int64_t wallMilliseconds, DateTimeKind kind)
        : _wallMilliseconds(wallMilliseconds), _kind(kind) {}

    int64_t _wallMilliseconds = 0;
    DateTimeKind _kind = DateTimeKind::Utc;
};

}  // namespace Engine
