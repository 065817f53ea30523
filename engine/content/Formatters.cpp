/*
 * Turns times, spans and numbers into text and reads some of those forms back. The parsers walk
 * the text with one shared position, moved on by Digits, Expect and Field, and return nothing on
 * malformed input; a bad format string throws std::invalid_argument instead. Number formatting has
 * two stages: the value is first rounded to an unsigned 128-bit integer scaled by 10^decimals,
 * then WriteRounded or WriteGrouped splits that integer into digits. The sign travels separately,
 * so rounding works on magnitudes alone and a value that rounds to zero carries no minus.
 */
#include "engine/content/Formatters.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/content/CultureInfo.h"
#include "engine/math/Decimal.h"

namespace Engine {
namespace {

// One tick is 100 nanoseconds, so a fraction of a second has seven digits and a millisecond is
// 10,000 ticks.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

// Two is the minimum width, not a limit: 7 gives "07" and 123 gives "123".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Reads 1..maxDigits decimal digits at position; nothing when there are none or too many.
std::optional<int64_t> Digits(std::string_view text, size_t& position, size_t minDigits, size_t maxDigits) {
    // Works on a local end and moves position only on success. A run longer than maxDigits fails
    // as a whole: "123" with a maximum of 2 gives nothing, not 12. The callers ask for at most 8
    // digits, so value cannot overflow.
    size_t end = position;
    int64_t value = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        if (end - position == maxDigits) {
            return std::nullopt;
        }
        value = value * 10 + (text[end] - '0');
        ++end;
    }
    if (end - position < minDigits) {
        return std::nullopt;
    }
    position = end;
    return value;
}

bool Expect(std::string_view text, size_t& position, char c) {
    if (position < text.size() && text[position] == c) {
        ++position;
        return true;
    }
    return false;
}

// Exactly `width` digits, then `separator` unless it is NUL.
std::optional<int64_t> Field(std::string_view text, size_t& position, size_t width, char separator = '\0') {
    // When the separator is missing, position already stands past the digits; callers therefore
    // give up on failure and do not try another reading from there.
    const auto value = Digits(text, position, width, width);
    if (!value || (separator != '\0' && !Expect(text, position, separator))) {
        return std::nullopt;
    }
    return value;
}

// The calendar time the fields name, or nothing when they name none.
std::optional<DateTime> CalendarTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                                     int64_t second, int64_t millisecond, DateTimeKind kind) {
    // Only upper bounds are tested for the clock fields, because they come from Digits and cannot
    // be negative. The narrowing casts lose nothing, as the callers read at most four digits per
    // field.
    if (!DateTime::IsValidDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime::FromFields(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second),
                                static_cast<int>(millisecond), kind);
}

// A custom numeric format taken apart. Each scaling comma divides the value by 1000. Of the
// fractionDigits places, the first requiredFractionDigits are always written and the rest only
// when not trailing zeros. The suffix is copied literally after the number.
struct NumberFormat {
    int minimumIntegerDigits = 0;
    int scalingCommas = 0;
    int requiredFractionDigits = 0;
    int fractionDigits = 0;
    std::string suffix;
};

// Reads the format from left to right: integer placeholders, commas, fraction, suffix. "0,.0K"
// gives one integer digit, one comma, one required fraction digit and the suffix "K", so 1234567
// is written as "1234.6K". "#0.0#" asks for at least one and at most two decimals.
NumberFormat ParseNumberFormat(std::string_view format) {
    NumberFormat parsed;
    size_t i = 0;
    bool sawPlaceholder = false;
    for (; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i) {
        sawPlaceholder = true;
        if (format[i] == '0') {
            ++parsed.minimumIntegerDigits;
        } else if (parsed.minimumIntegerDigits > 0) {
            throw std::invalid_argument("format: '#' after '0' in the integer part");
        }
    }
    for (; i < format.size() && format[i] == ','; ++i) {
        ++parsed.scalingCommas;
    }
    if (i < format.size() && format[i] == '.') {
        ++i;
        for (; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i) {
            sawPlaceholder = true;
            if (format[i] == '0') {
                // The two counts differ once a '#' has been seen; a '0' after it would demand a
                // digit behind an optional one.
                if (parsed.fractionDigits != parsed.requiredFractionDigits) {
                    throw std::invalid_argument("format: '0' after '#' in the fraction");
                }
                ++parsed.requiredFractionDigits;
            }
            ++parsed.fractionDigits;
        }
    }
    parsed.suffix = std::string(format.substr(i));
    // A format character left in the suffix means that the layout was not understood. This also
    // refuses "#,##0": its comma is taken as scaling and "##0" remains, so grouping has to come
    // from FormatGrouped.
    if (!sawPlaceholder || parsed.suffix.find_first_of("0#.,") != std::string::npos) {
        throw std::invalid_argument("format: unsupported custom numeric format");
    }
    // 10^(3 * commas + digits) must fit the 128-bit arithmetic below.
    if (parsed.scalingCommas > 6 || parsed.fractionDigits > 15) {
        throw std::invalid_argument("format: too many commas or fraction digits");
    }
    return parsed;
}

// An exponent of zero or less gives 1. The largest power that fits in 128 bits is 10^38; callers
// must stay within it, because a larger one would wrap silently.
unsigned __int128 PowerOfTen(int exponent) {
    unsigned __int128 result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

std::string ToDecimal(unsigned __int128 value) {
    std::string digits;
    // The body runs before the test so that zero gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

}  // namespace

std::string Formatters::FormatTimeOfDay(const DateTime& time) {
    return TwoDigits(time.Hour()) + ":" + TwoDigits(time.Minute()) + ":" + TwoDigits(time.Second());
}

std::string Formatters::FormatDateTime(const DateTime& time) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", time.Year());
    return TwoDigits(time.Month()) + "/" + TwoDigits(time.Day()) + "/" + year + " " + FormatTimeOfDay(time);
}

// Reads exactly what FormatDateTime writes, such as "03/09/2024 07:05:00", month first. Each field
// is read only if the one before it succeeded, so a valid second means that all the others hold
// values too.
std::optional<DateTime> Formatters::ParseDateTime(std::string_view text, DateTimeKind kind) {
    size_t p = 0;
    const auto month = Field(text, p, 2, '/');
    const auto day = month ? Field(text, p, 2, '/') : std::nullopt;
    const auto year = day ? Field(text, p, 4, ' ') : std::nullopt;
    const auto hour = year ? Field(text, p, 2, ':') : std::nullopt;
    const auto minute = hour ? Field(text, p, 2, ':') : std::nullopt;
    const auto second = minute ? Field(text, p, 2) : std::nullopt;
    // Text left over after the seconds makes the whole input invalid.
    if (!second || p != text.size()) {
        return std::nullopt;
    }
    return CalendarTime(*year, *month, *day, *hour, *minute, *second, 0, kind);
}

// Writes [-][days.]hh:mm:ss[.fffffff], leaving out days and fraction when they are zero. One day,
// two hours and half a second give "1.02:00:00.5000000".
std::string Formatters::FormatTimeSpan(Ticks span) {
    const int64_t ticks = span.count();
    // Unsigned, so the most negative span has a magnitude too.
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t days = magnitude / TICKS_PER_DAY;
    const uint64_t ofDay = magnitude % TICKS_PER_DAY;
    const uint64_t fraction = ofDay % TICKS_PER_SECOND;

    std::string text = ticks < 0 ? "-" : "";
    if (days != 0) {
        text += std::to_string(days) + ".";
    }
    text += TwoDigits(static_cast<int>(ofDay / TICKS_PER_HOUR)) + ":" +
            TwoDigits(static_cast<int>(ofDay / TICKS_PER_MINUTE % 60)) + ":" +
            TwoDigits(static_cast<int>(ofDay / TICKS_PER_SECOND % 60));
    // The fraction is padded on the left to seven places, since its leading zeros count: 50,000
    // ticks are 0.005 seconds and give ".0050000".
    if (fraction != 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, ".%07llu", static_cast<unsigned long long>(fraction));
        text += digits;
    }
    return text;
}

// Walks the format in runs of equal characters, the run length being the minimum number of digits.
// Literal text must be escaped or quoted: five minutes with "h\:mm" give "0:05". No sign is
// written, so a negative span gives the same text as its positive counterpart.
std::string Formatters::FormatTimeSpan(Ticks span, std::string_view format) {
    const int64_t ticks = span.count();
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Each part is the remainder within the next larger unit, so 25 hours show as 1 under 'h' and
    // the day appears only under 'd'. The order must match FIELDS and MAX_COUNTS, which share the
    // index.
    const uint64_t parts[] = {magnitude / TICKS_PER_DAY, magnitude % TICKS_PER_DAY / TICKS_PER_HOUR,
                              magnitude % TICKS_PER_HOUR / TICKS_PER_MINUTE,
                              magnitude % TICKS_PER_MINUTE / TICKS_PER_SECOND};
    constexpr std::string_view FIELDS = "dhms";
    constexpr size_t MAX_COUNTS[] = {8, 2, 2, 2};
    std::string text;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        if (const auto field = FIELDS.find(c); field != std::string_view::npos) {
            if (run > MAX_COUNTS[field]) {
                throw std::invalid_argument("format: too many '" + std::string(1, c) + "'");
            }
            std::string digits = std::to_string(parts[field]);
            if (digits.size() < run) {
                digits.insert(0, run - digits.size(), '0');
            }
            text += digits;
            i += run;
        } else if (c == 'f') {
            if (run > 7) {
                throw std::invalid_argument("format: more than seven 'f'");
            }
            char digits[16];
            // All seven digits are made first and then cut to the run length, so the fraction is
            // truncated, not rounded: 0.1299999 seconds under "ff" give "12".
            std::snprintf(digits, sizeof digits, "%07llu",
                          static_cast<unsigned long long>(magnitude % TICKS_PER_SECOND));
            text.append(digits, run);
            i += run;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) {
                throw std::invalid_argument("format: '\\' at the end");
            }
            text += format[i + 1];
            i += 2;
        } else if (c == '\'' || c == '"') {
            // Only the same kind of quote closes the literal, and a backslash inside it is copied
            // as an ordinary character.
            const auto close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw std::invalid_argument("format: unclosed quote");
            }
            text += format.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            throw std::invalid_argument("format: '" + std::string(1, c) + "' must be escaped");
        }
    }
    return text;
}

// Hours keep counting past a day: 26 hours give "26:00:00", where FormatTimeSpan would give
// "1.02:00:00". Zero and negative spans show as zero, and parts of a second are dropped.
std::string Formatters::FormatHoursMinutesSeconds(Ticks span) {
    const int64_t ticks = span.count();
    if (ticks <= 0) {
        return "00:00:00";
    }
    const int64_t hours = ticks / TICKS_PER_HOUR;
    return (hours < 10 ? "0" : "") + std::to_string(hours) + ":" +
           TwoDigits(static_cast<int>(ticks / TICKS_PER_MINUTE % 60)) + ":" +
           TwoDigits(static_cast<int>(ticks / TICKS_PER_SECOND % 60));
}

std::string Formatters::FormatDate(const DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.Year(), time.Month(), time.Day());
    return text;
}

std::string Formatters::FormatRoundTrip(const DateTime& time) {
    char text[48];
    // Three millisecond digits plus four fixed zeros fill the seven places of a tick fraction.
    std::snprintf(text, sizeof text, "%sT%s.%03d0000", FormatDate(time).c_str(),
                  FormatTimeOfDay(time).c_str(), time.Millisecond());
    std::string result = text;
    if (time.Kind() == DateTimeKind::Utc) {
        return result + "Z";
    }
    // The offset is the distance between the wall clock and UTC at this very moment: 7,200,000 ms
    // are 120 minutes and give "+02:00".
    const int64_t offsetMinutes = (time.WallMilliseconds() - time.UnixMilliseconds()) / 60'000;
    // The sign is split off first because / and % on a negative number would make both parts
    // negative. -210 minutes become "-" with 3 and 30, so "-03:30".
    const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return result + (offsetMinutes < 0 ? "-" : "+") + TwoDigits(static_cast<int>(magnitude / 60)) + ":" +
           TwoDigits(static_cast<int>(magnitude % 60));
}

// Accepts what FormatRoundTrip writes, and also a fraction of one to seven digits or none. The
// ending decides the kind: 'Z' gives a Utc time, an offset is converted to local time, and no
// ending means Local.
std::optional<DateTime> Formatters::ParseRoundTrip(std::string_view text) {
    size_t p = 0;
    const auto year = Field(text, p, 4, '-');
    const auto month = year ? Field(text, p, 2, '-') : std::nullopt;
    const auto day = month ? Field(text, p, 2, 'T') : std::nullopt;
    const auto hour = day ? Field(text, p, 2, ':') : std::nullopt;
    const auto minute = hour ? Field(text, p, 2, ':') : std::nullopt;
    const auto second = minute ? Field(text, p, 2) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    int64_t millisecond = 0;
    if (Expect(text, p, '.')) {
        const size_t start = p;
        const auto fraction = Digits(text, p, 1, 7);
        if (!fraction) {
            return std::nullopt;
        }
        int64_t scaled = *fraction;
        // Missing digits are filled up to seven places, so ".5" becomes 5,000,000 ticks and then
        // 500 ms. Without this, ".5" and ".0000005" would read alike.
        for (size_t digits = p - start; digits < 7; ++digits) {
            scaled *= 10;
        }
        // Digits below a millisecond are cut off. Rounding could turn .9999999 into 1000 ms, which
        // is no valid millisecond field.
        millisecond = scaled / 10'000;
    }
    std::optional<int64_t> offsetMinutes;
    bool utc = false;
    if (Expect(text, p, 'Z')) {
        utc = true;
    } else if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        const bool negative = text[p++] == '-';
        const auto hours = Digits(text, p, 2, 2);
        if (!hours || !Expect(text, p, ':')) {
            return std::nullopt;
        }
        const auto minutes = Digits(text, p, 2, 2);
        if (!minutes || *hours > 14 || *minutes > 59) {
            return std::nullopt;
        }
        offsetMinutes = (negative ? -1 : 1) * (*hours * 60 + *minutes);
    }
    if (p != text.size()) {
        return std::nullopt;
    }
    // With an offset the fields are first taken as if they were UTC, which gives a plain
    // millisecond count that the offset can be subtracted from. Reading them as Local would mix in
    // this machine's own offset.
    const auto wall = CalendarTime(*year, *month, *day, *hour, *minute, *second, millisecond,
                                   utc || offsetMinutes ? DateTimeKind::Utc : DateTimeKind::Local);
    if (!wall || !offsetMinutes) {
        return wall;
    }
    // Local time is UTC plus the offset, hence the subtraction: 12:00 at +02:00 is 10:00 UTC,
    // which is then shown in the local zone.
    return DateTime::FromUnixMilliseconds(wall->UnixMilliseconds() - *offsetMinutes * 60'000).ToLocalTime();
}

std::string Formatters::FormatBoolean(bool value) {
    return value ? "True" : "False";
}

// The meaning of the first number depends on what follows it. "5" is five days, "5:30" is five
// hours and thirty minutes, and "1.02:03:04.5" is one day, 02:03:04 and half a second. Once hours
// are present, minutes are required, while seconds and fraction stay optional.
std::optional<Ticks> Formatters::ParseTimeSpan(std::string_view text) {
    size_t p = 0;
    const bool negative = Expect(text, p, '-');
    // At most 10675199 days fit in 64-bit ticks.
    auto first = Digits(text, p, 1, 8);
    if (!first) {
        return std::nullopt;
    }
    int64_t days = 0;
    std::optional<int64_t> hours;
    if (p == text.size()) {
        days = *first;
    } else {
        if (Expect(text, p, '.')) {
            days = *first;
            hours = Digits(text, p, 1, 2);
        } else if (*first <= 99) {
            hours = first;
        }
        // Hours stop at 23, so "24:00" is refused; a full day has to be written as "1" or
        // "1.00:00".
        if (!hours || *hours > 23 || !Expect(text, p, ':')) {
            return std::nullopt;
        }
    }
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    if (hours) {
        const auto m = Digits(text, p, 2, 2);
        if (!m || *m > 59) {
            return std::nullopt;
        }
        minutes = *m;
        if (Expect(text, p, ':')) {
            const auto s = Digits(text, p, 2, 2);
            if (!s || *s > 59) {
                return std::nullopt;
            }
            seconds = *s;
            if (Expect(text, p, '.')) {
                const size_t start = p;
                const auto f = Digits(text, p, 1, 7);
                if (!f) {
                    return std::nullopt;
                }
                fraction = *f;
                for (size_t digits = p - start; digits < 7; ++digits) {
                    fraction *= 10;
                }
            }
        }
    }
    if (p != text.size()) {
        return std::nullopt;
    }
    // Summed in 128 bits because eight digits of days can exceed 64: 99,999,999 days are about
    // 8.6e19 ticks, against a limit of about 9.2e18.
    const __int128 total = static_cast<__int128>(days) * TICKS_PER_DAY + hours.value_or(0) * TICKS_PER_HOUR +
                           minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND + fraction;
    // Checked on the magnitude before the sign is applied, so neither the cast nor the negation
    // can overflow.
    if (total > INT64_MAX) {
        return std::nullopt;
    }
    const int64_t ticks = static_cast<int64_t>(total);
    return Ticks(negative ? -ticks : ticks);
}

namespace {

// Writes a value already rounded to `fractionDigits` decimals (rounded = |value| * 10^fractionDigits).
std::string WriteRounded(bool negative, unsigned __int128 rounded, const NumberFormat& parsed,
                         std::string_view decimalSeparator, std::string_view negativeSign) {
    const unsigned __int128 fractionScale = PowerOfTen(parsed.fractionDigits);
    const unsigned __int128 integerPart = rounded / fractionScale;
    // Adding the scale puts a 1 in front that substr removes again, which keeps leading zeros. 105
    // with two decimals leaves 5; 5 + 100 is "105", cut to "05", so the result is 1.05 and not
    // 1.5.
    std::string fraction =
        parsed.fractionDigits == 0 ? "" : ToDecimal(rounded % fractionScale + fractionScale).substr(1);
    // Drops zeros from the optional '#' places only; the required ones stay.
    while (static_cast<int>(fraction.size()) > parsed.requiredFractionDigits && fraction.back() == '0') {
        fraction.pop_back();
    }

    // A zero integer part starts out empty and is padded only as far as the format demands: 0.5
    // gives ".5" under "#.##" and "0.5" under "0.##".
    std::string integer = integerPart == 0 ? "" : ToDecimal(integerPart);
    while (static_cast<int>(integer.size()) < parsed.minimumIntegerDigits) {
        integer.insert(integer.begin(), '0');
    }
    // The test is on the rounded number, so -0.001 under "0.00" gives "0.00" without a minus.
    std::string text = (negative && rounded != 0) ? std::string(negativeSign) : "";
    text += integer;
    if (!fraction.empty()) {
        text += std::string(decimalSeparator) + fraction;
    }
    return text + parsed.suffix;
}

// Scales up by the fraction digits before dividing by the commas, so no digit is lost before the
// one rounding step. 1500 under "0," leaves a remainder of 500 out of 1000 and becomes 2.
unsigned __int128 RoundInteger(int64_t value, const NumberFormat& parsed) {
    const unsigned __int128 magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The limits in ParseNumberFormat keep this at 10^18 or less and the scaled magnitude below
    // 10^34, well inside 128 bits.
    const unsigned __int128 divisor = PowerOfTen(3 * parsed.scalingCommas);
    const unsigned __int128 scaled = magnitude * PowerOfTen(parsed.fractionDigits);
    unsigned __int128 rounded = scaled / divisor;
    // Half away from zero: the magnitude rounds up on a remainder of at least one half.
    if ((scaled % divisor) * 2 >= divisor && divisor > 1) {
        ++rounded;
    }
    return rounded;
}

// value / divisor, halves away from zero.
unsigned __int128 DivideHalfAway(unsigned __int128 value, unsigned __int128 divisor) {
    unsigned __int128 rounded = value / divisor;
    if ((value % divisor) * 2 >= divisor) {
        ++rounded;
    }
    return rounded;
}

// Rounds on the value's 15 significant decimal digits, as the value was written, so 0.0995 to two
// decimals gives 0.10 although its binary form lies a little below.
unsigned __int128 RoundFractional(double value, int shift) {
    const double magnitude = value < 0 ? -value : value;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well. The bound keeps the result in range: with a shift of at most 15, the
    // 15-digit mantissa is multiplied by at most 10^21.
    if (!(magnitude < 1e20)) {
        throw std::invalid_argument("value: too large or not a number");
    }
    if (magnitude == 0) {
        return 0;
    }
    char text[32];
    // Fourteen places after the first digit make 15 significant digits. 2.675 becomes
    // "2.67500000000000e+00", so its mantissa is 267500000000000.
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    unsigned __int128 mantissa = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        }
    }
    const int exponent = std::atoi(p + 1);
    // The mantissa was read without its point, which makes it 10^14 too large; k is the power of
    // ten still to be applied. For 2.675 and a shift of 2, k is 0 - 14 + 2 = -12, leaving 267.5,
    // which rounds to 268.
    const int k = exponent - 14 + shift;
    if (k >= 0) {
        return mantissa * PowerOfTen(k);
    }
    // The mantissa is below 10^15, so dividing by 10^16 or more leaves less than one half.
    if (-k > 15) {
        return 0;
    }
    return DivideHalfAway(mantissa, PowerOfTen(-k));
}

// |value| * 10^shift, rounded half away from zero on the value's own decimal digits.
unsigned __int128 RoundExact(const Decimal& value, int shift) {
    // The value is its mantissa divided by 10^Scale, so only the difference of the two powers has
    // to be applied. 1.005 has mantissa 1005 and scale 3; with a shift of 2, k is -1 and 100.5
    // rounds to 101.
    const int k = shift - value.Scale();
    const unsigned __int128 mantissa = value.Mantissa();
    if (k >= 0) {
        // Zero leaves early, so a large k cannot make it fail the range check below.
        if (mantissa == 0) {
            return 0;
        }
        // Capped at 38 because a larger power would wrap; k > 38 is then refused separately. The
        // division in the next test finds an overflow before the multiplication could cause it.
        const unsigned __int128 factor = PowerOfTen(k < 38 ? k : 38);
        if (k > 38 || mantissa > static_cast<unsigned __int128>(-1) / factor) {
            throw std::invalid_argument("value: too large for the format");
        }
        return mantissa * factor;
    }
    // A 96-bit magnitude has at most 29 digits, so a larger divisor leaves less than one half.
    if (-k > 30) {
        return 0;
    }
    return DivideHalfAway(mantissa, PowerOfTen(-k));
}

// Expects bare digits without a sign. Groups are counted from the right by the number of digits
// still to come: in "1234567" a separator goes in where 6 and 3 remain, giving 1,234,567 with a
// comma. Testing i > 0 keeps "123" from starting with one.
std::string GroupDigits(const std::string& digits, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

}  // namespace

// Uses a fixed "." and "-", so the text does not depend on a culture.
std::string Formatters::FormatNumber(int64_t value, std::string_view format) {
    const NumberFormat parsed = ParseNumberFormat(format);
    return WriteRounded(value < 0, RoundInteger(value, parsed), parsed, ".", "-");
}

std::string Formatters::FormatNumber(int64_t value, std::string_view format, const CultureInfo& culture) {
    const NumberFormat parsed = ParseNumberFormat(format);
    const NumberFormatInfo& symbols = culture.NumberFormat();
    return WriteRounded(value < 0, RoundInteger(value, parsed), parsed, symbols.decimalSeparator,
                        symbols.negativeSign);
}

std::string Formatters::FormatDecimal(double value, std::string_view format, const CultureInfo& culture) {
    const NumberFormat parsed = ParseNumberFormat(format);
    const NumberFormatInfo& symbols = culture.NumberFormat();
    // Decimals and commas merge into one power of ten, so the value is rounded once. "0,,.0" gives
    // 1 - 6 = -5: 1234567 becomes 12, written as "1.2".
    const unsigned __int128 rounded =
        RoundFractional(value, parsed.fractionDigits - 3 * parsed.scalingCommas);
    return WriteRounded(value < 0, rounded, parsed, symbols.decimalSeparator, symbols.negativeSign);
}

std::string Formatters::FormatDecimal(const Decimal& value, std::string_view format,
                                      const CultureInfo& culture) {
    const NumberFormat parsed = ParseNumberFormat(format);
    const NumberFormatInfo& symbols = culture.NumberFormat();
    const unsigned __int128 rounded = RoundExact(value, parsed.fractionDigits - 3 * parsed.scalingCommas);
    return WriteRounded(value.IsNegative(), rounded, parsed, symbols.decimalSeparator, symbols.negativeSign);
}

namespace {

// Unlike WriteRounded, this keeps every decimal and at least one integer digit. -1234.5 with two
// decimals arrives as 123450 and splits into 1234 and 50, giving "-1,234.50" with English symbols.
std::string WriteGrouped(bool negative, unsigned __int128 rounded, int decimals, const CultureInfo& culture) {
    const NumberFormatInfo& symbols = culture.NumberFormat();
    const unsigned __int128 scale = PowerOfTen(decimals);
    std::string text = (negative && rounded != 0) ? symbols.negativeSign : "";
    text += GroupDigits(ToDecimal(rounded / scale), symbols.groupSeparator);
    if (decimals > 0) {
        text += symbols.decimalSeparator + ToDecimal(rounded % scale + scale).substr(1);
    }
    return text;
}

void CheckDecimals(int decimals) {
    // The upper limit bounds the shift that the range reasoning in RoundFractional relies on, and
    // a negative count would make PowerOfTen return 1 without complaint.
    if (decimals < 0 || decimals > 15) {
        throw std::invalid_argument("decimals");
    }
}

// Moves the culture's minus sign in front of the percent pattern.
std::string WritePercent(std::string number, const CultureInfo& culture) {
    const NumberFormatInfo& symbols = culture.NumberFormat();
    std::string sign;
    // The sign can be recognised by its text because WriteGrouped puts it first. It is taken off
    // so that a percent prefix lands between sign and digits; a number rounded to zero has none to
    // move.
    if (number.rfind(symbols.negativeSign, 0) == 0 && !symbols.negativeSign.empty()) {
        sign = symbols.negativeSign;
        number.erase(0, sign.size());
    }
    return sign + symbols.percentPrefix + number + symbols.percentSuffix;
}

}  // namespace

std::string Formatters::FormatGrouped(double value, int decimals, const CultureInfo& culture) {
    CheckDecimals(decimals);
    return WriteGrouped(value < 0, RoundFractional(value, decimals), decimals, culture);
}

std::string Formatters::FormatGrouped(const Decimal& value, int decimals, const CultureInfo& culture) {
    CheckDecimals(decimals);
    return WriteGrouped(value.IsNegative(), RoundExact(value, decimals), decimals, culture);
}

std::string Formatters::FormatPercent(double value, int decimals, const CultureInfo& culture) {
    // Multiplying by 100 can leave binary noise, as 0.07 * 100 gives slightly more than 7;
    // rounding on 15 significant digits removes it.
    return WritePercent(FormatGrouped(value * 100, decimals, culture), culture);
}

std::string Formatters::FormatPercent(const Decimal& value, int decimals, const CultureInfo& culture) {
    return WritePercent(FormatGrouped(value * Decimal(100), decimals, culture), culture);
}

// Takes surrounding ASCII white space, one optional sign and then digits only: " -42 " gives -42,
// while "- 42", "+" and an empty text give nothing.
std::optional<int64_t> Formatters::ParseInteger(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && isSpace(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    unsigned __int128 magnitude = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
        // Tested after each digit, so even a very long number stops here before 128 bits could
        // wrap. The bound is 2^63, one more than INT64_MAX, because the lowest negative value
        // needs it; the check after the loop refuses it for positive input.
        if (magnitude > static_cast<unsigned __int128>(INT64_MAX) + 1) {
            return std::nullopt;
        }
    }
    if (!negative && magnitude > static_cast<unsigned __int128>(INT64_MAX)) {
        return std::nullopt;
    }
    // Negated as unsigned, since 2^63 has no positive int64_t form; the cast then yields
    // INT64_MIN.
    return negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(magnitude))
                    : static_cast<int64_t>(magnitude);
}

}  // namespace Engine
