#include "engine/time/DateTime.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

using namespace std::chrono;

constexpr int64_t MS_PER_SECOND = 1000;
constexpr int64_t MS_PER_DAY = 86'400'000;

int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --quotient;
    }
    return quotient;
}

int64_t MillisecondOfDay(int64_t wall) {
    return wall - FloorDiv(wall, MS_PER_DAY) * MS_PER_DAY;
}

year_month_day Civil(int64_t wall) {
    return year_month_day{sys_days{days{FloorDiv(wall, MS_PER_DAY)}}};
}

// Offset of local time from UTC at a UTC instant, in seconds east.
int64_t LocalOffsetAt(int64_t utcMilliseconds) {
    const time_t seconds = static_cast<time_t>(FloorDiv(utcMilliseconds, MS_PER_SECOND));
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return {milliseconds, DateTimeKind::Utc};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return {seconds * MS_PER_SECOND, DateTimeKind::Utc};
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // chrono's day keeps only a byte, so range-check before building one.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second, int millisecond,
                              DateTimeKind kind) {
    if (!IsValidDate(year, month, day)) {
        throw std::invalid_argument("day: no such date");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::invalid_argument("hour: time of day out of range");
    }
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    const int64_t wall = date.time_since_epoch().count() * MS_PER_DAY +
                         ((hour * 60 + minute) * 60 + second) * MS_PER_SECOND + millisecond;
    return {wall, kind};
}

int DateTime::Year() const {
    return static_cast<int>(Civil(_wallMilliseconds).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(_wallMilliseconds).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(_wallMilliseconds).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MillisecondOfDay(_wallMilliseconds) / 3'600'000);
}
int DateTime::Minute() const {
    return static_cast<int>(MillisecondOfDay(_wallMilliseconds) / 60'000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MillisecondOfDay(_wallMilliseconds) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(MillisecondOfDay(_wallMilliseconds) % 1000);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday{sys_days{days{FloorDiv(_wallMilliseconds, MS_PER_DAY)}}}.iso_encoding());
}

int64_t DateTime::UnixMilliseconds() const {
    return ToUniversalTime()._wallMilliseconds;
}

int64_t DateTime::UnixSeconds() const {
    return UnixMilliseconds() / MS_PER_SECOND;
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return {_wallMilliseconds + LocalOffsetAt(_wallMilliseconds) * MS_PER_SECOND, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // mktime picks the offset in force at that wall time, including daylight saving.
    const year_month_day date = Civil(_wallMilliseconds);
    const int64_t ofDay = MillisecondOfDay(_wallMilliseconds);
    tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = static_cast<int>(ofDay / 3'600'000);
    local.tm_min = static_cast<int>(ofDay / 60'000 % 60);
    local.tm_sec = static_cast<int>(ofDay / 1000 % 60);
    local.tm_isdst = -1;
    errno = 0;
    const time_t seconds = mktime(&local);
    if (seconds == static_cast<time_t>(-1) && errno != 0) {
        // Outside what the time zone database covers: use the offset of the same wall reading.
        return {_wallMilliseconds - LocalOffsetAt(_wallMilliseconds) * MS_PER_SECOND, DateTimeKind::Utc};
    }
    return {static_cast<int64_t>(seconds) * MS_PER_SECOND + ofDay % 1000, DateTimeKind::Utc};
}

DateTime DateTime::AddDays(int days) const {
    return {_wallMilliseconds + days * MS_PER_DAY, _kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {_wallMilliseconds + static_cast<int64_t>(std::llround(seconds * 1000.0)), _kind};
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const {
    return {_wallMilliseconds + milliseconds, _kind};
}

DateTime DateTime::Date() const {
    return {FloorDiv(_wallMilliseconds, MS_PER_DAY) * MS_PER_DAY, _kind};
}

}  // namespace Engine
