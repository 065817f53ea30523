#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Engine {

class CultureInfo;
class Decimal;

// Durations as the game stores them: 100-nanosecond ticks.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The fixed text forms the game writes and reads, in the invariant culture (whatever the
// player's language), and the number forms shown to the player, in a culture passed in.
class Formatters final {
public:
    // "HH:mm:ss", 24-hour: the "[HH:mm:ss]" stamp of log lines.
    static std::string FormatTimeOfDay(const DateTime& time);
    // "MM/dd/yyyy HH:mm:ss" ("12/18/2026 08:36:36"), no zone mark.
    static std::string FormatDateTime(const DateTime& time);
    // The same form, exactly; the kind says which clock the text was read on.
    static std::optional<DateTime> ParseDateTime(std::string_view text,
                                                 DateTimeKind kind = DateTimeKind::Utc);

    // The constant duration form "[-][d.]hh:mm:ss[.fffffff]": days only when there are whole days,
    // seven fraction digits only when there is a fraction (00:01:30, 1.02:00:00, 00:00:01.5000000).
    static std::string FormatTimeSpan(Ticks span);
    // Reads "[-]d", "[-][d.]hh:mm" and "[-][d.]hh:mm:ss[.f...]" (one to seven fraction digits).
    static std::optional<Ticks> ParseTimeSpan(std::string_view text);
    // A custom duration form such as "hh\:mm\:ss" or "mm\:ss": "d".."dddddddd" whole days, "h"/"hh"
    // the hours part (0-23; days are not added in), "m"/"mm" and "s"/"ss" the minutes and seconds
    // parts, "f".."fffffff" fraction digits (cut, not rounded); "hh" and the like pad to two digits.
    // Other text only as '\'-escaped characters or in quotes. No sign is written. Throws
    // std::invalid_argument for anything else (an unescaped ':' too).
    static std::string FormatTimeSpan(Ticks span, std::string_view format);
    // "{0:00}:{1:00}:{2:00}" of the whole hours (not wrapped at a day, more digits past 99, at
    // least 0) and the minutes and seconds parts, each held to 0..59 (a negative span is 00:00:00).
    static std::string FormatHoursMinutesSeconds(Ticks span);

    // "yyyy-MM-dd" of the value's own clock.
    static std::string FormatDate(const DateTime& time);
    // The round-trip form "o": "2025-03-07T00:00:00.0000000+01:00" for a local value (its offset
    // from UTC then), "...Z" for a UTC one.
    static std::string FormatRoundTrip(const DateTime& time);
    // Reads the round-trip form back: "Z" gives a UTC value, an offset the same instant as a local
    // value, no zone mark a local wall reading. One to seven fraction digits, kept to the millisecond.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // "True" or "False", as booleans are written in log lines and texts.
    static std::string FormatBoolean(bool value);

    // A custom numeric format of digit placeholders, scaling commas and a literal suffix, such as
    // "0,.#K", "0,,.##M", "0,,,.###B": each comma just before the point divides by 1000, '0' is a
    // digit always written, '#' one written only when significant (trailing zeros dropped), and the
    // value is rounded half away from zero. Throws std::invalid_argument for another shape.
    static std::string FormatNumber(int64_t value, std::string_view format);
    // The same pattern with the culture's decimal separator and minus sign (2500 with "0,.#K" is
    // "2,5K" in German).
    static std::string FormatNumber(int64_t value, std::string_view format, const CultureInfo& culture);
    // The same patterns for a fractional value ("0.00", "0.#"), rounded half away from zero on the
    // value's 15 significant digits (0.0995 with "0.00" is 0.10). Throws std::invalid_argument for
    // a magnitude of 1e20 or more.
    static std::string FormatDecimal(double value, std::string_view format, const CultureInfo& culture);
    // The standard "N<decimals>" form: groups of three and a fixed number of decimals (1,234.50).
    static std::string FormatGrouped(double value, int decimals, const CultureInfo& culture);
    // The standard "P<decimals>" form: the value times 100 in the culture's percent pattern.
    static std::string FormatPercent(double value, int decimals, const CultureInfo& culture);
    // The same three forms for an exact decimal, rounded half away from zero on its own digits, so
    // a price never passes through a double (0.495 with "0.00" is 0.50). Throws
    // std::invalid_argument when the scaled value does not fit 38 digits.
    static std::string FormatDecimal(const Decimal& value, std::string_view format,
                                     const CultureInfo& culture);
    static std::string FormatGrouped(const Decimal& value, int decimals, const CultureInfo& culture);
    static std::string FormatPercent(const Decimal& value, int decimals, const CultureInfo& culture);

    // A whole number in the invariant culture: white space around, an optional sign, decimal
    // digits ("  -42 "). None for anything else or a value outside 64 bits.
    static std::optional<int64_t> ParseInteger(std::string_view text);
};

}  // namespace Engine
