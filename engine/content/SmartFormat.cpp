/*
 * Fills numbered places such as {0} or {1:N2} in a pattern with arguments, written by the rules of
 * a culture. Format scans the pattern once and picks FormatWhole, FormatFractional or the plain
 * text by the type the argument holds. Both number paths ask StandardFormat whether the format is
 * a letter with optional digits; if it isn't, the format goes to Formatters as a custom one. A
 * malformed pattern throws std::invalid_argument, and the output built so far is lost.
 */
#include "engine/content/SmartFormat.h"

#include <cstdio>
#include <stdexcept>

#include "engine/content/CultureInfo.h"
#include "engine/content/Formatters.h"

namespace Engine {
namespace {

// "N2" -> ('N', 2); ('\0', -1) when the format is not a standard one.
std::pair<char, int> StandardFormat(std::string_view format) {
    if (format.empty()) {
        return {'\0', -1};
    }
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case, so "n2" works as "N2".
    // The '0' of "0.00" becomes a control character and matches no kind.
    const char kind = static_cast<char>(format[0] & ~0x20);
    if (kind != 'N' && kind != 'P' && kind != 'D' && kind != 'F' && kind != 'G') {
        return {'\0', -1};
    }
    // -1 means that no digits were given, which the callers tell apart from an explicit 0: "N"
    // uses two decimals, "N0" none.
    int digits = -1;
    if (format.size() > 1) {
        digits = 0;
        for (const char c : format.substr(1)) {
            // The bound inside the loop stops a long run of digits before it can overflow:
            // "N99999" ends when digits is 99. "N16" reaches 16 on its last digit, so the check
            // after the loop refuses it.
            if (c < '0' || c > '9' || digits > 15) {
                return {'\0', -1};
            }
            digits = digits * 10 + (c - '0');
        }
        if (digits > 15) {
            return {'\0', -1};
        }
    }
    return {kind, digits};
}

std::string General(double value, const CultureInfo& culture) {
    char text[40];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3. The
    // separator and the sign are then swapped for the culture's own.
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string out(text);
    if (const size_t point = out.find('.'); point != std::string::npos) {
        out.replace(point, 1, culture.NumberFormat().decimalSeparator);
    }
    if (!out.empty() && out[0] == '-') {
        out.replace(0, 1, culture.NumberFormat().negativeSign);
    }
    return out;
}

std::string FormatWhole(int64_t value, std::string_view format, const CultureInfo& culture) {
    const auto [kind, digits] = StandardFormat(format);
    const std::string& minus = culture.NumberFormat().negativeSign;
    if (format.empty() || kind == 'G') {
        return Formatters::FormatNumber(value, "0", culture);
    }
    switch (kind) {
        case 'N':
            return Formatters::FormatGrouped(static_cast<double>(value), digits < 0 ? 2 : digits, culture);
        case 'P':
            return Formatters::FormatPercent(static_cast<double>(value), digits < 0 ? 2 : digits, culture);
        case 'F':
            return Formatters::FormatNumber(
                value, digits <= 0 ? "0" : "0." + std::string(static_cast<size_t>(digits), '0'), culture);
        // The digit count leaves out the sign, so the sign is removed before padding and put back
        // after: -7 with D3 goes from "7" to "007" to "-007".
        case 'D': {
            std::string text = Formatters::FormatNumber(value, "0");
            if (value < 0) {
                text.erase(0, 1);
            }
            while (static_cast<int>(text.size()) < digits) {
                text.insert(text.begin(), '0');
            }
            return value < 0 ? minus + text : text;
        }
        default:
            return Formatters::FormatNumber(value, format, culture);
    }
}

std::string FormatFractional(double value, std::string_view format, const CultureInfo& culture) {
    const auto [kind, digits] = StandardFormat(format);
    if (format.empty() || kind == 'G') {
        return General(value, culture);
    }
    switch (kind) {
        case 'N':
            return Formatters::FormatGrouped(value, digits < 0 ? 2 : digits, culture);
        case 'P':
            return Formatters::FormatPercent(value, digits < 0 ? 2 : digits, culture);
        case 'F':
            // The digits become a custom format, so F3 is passed on as "0.000".
            return Formatters::FormatDecimal(
                value, digits <= 0 ? "0" : "0." + std::string(static_cast<size_t>(digits), '0'), culture);
        case 'D':
            // Zero padding is defined here for whole numbers alone, so a double with D is refused
            // rather than rounded.
            throw std::invalid_argument("format: D needs a whole number");
        default:
            return Formatters::FormatDecimal(value, format, culture);
    }
}

}  // namespace

std::string SmartFormat::Format(const CultureInfo& culture, std::string_view pattern,
                                const std::vector<FormatArgument>& arguments) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A closing brace that ends a place is consumed further down, so one met here is either
        // half of a doubled brace or an error. "{{0}}" therefore gives the text {0} and reads no
        // argument.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw std::invalid_argument("pattern: a lone '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the place, so a format can't contain one.
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("pattern: a '{' without its '}'");
        }
        // For "{0:N2}" at i = 0, close is 5, place is "0:N2", indexText is "0" and format is "N2".
        // Without a colon, substr up to npos takes the whole place as the index.
        const std::string_view place = pattern.substr(i + 1, close - i - 1);
        const size_t colon = place.find(':');
        const std::string_view indexText = place.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? "" : place.substr(colon + 1);
        // Digits only, and at most three, so stoul below can neither fail nor overflow.
        if (indexText.empty() || indexText.size() > 3 ||
            indexText.find_first_not_of("0123456789") != std::string_view::npos) {
            throw std::invalid_argument("pattern: a place without an argument number");
        }
        const size_t index = std::stoul(std::string(indexText));
        if (index >= arguments.size()) {
            throw std::invalid_argument("pattern: place {" + std::string(indexText) + "} has no argument");
        }
        const auto& value = arguments[index].Value();
        if (const auto* whole = std::get_if<int64_t>(&value)) {
            out += FormatWhole(*whole, format, culture);
        } else if (const auto* fractional = std::get_if<double>(&value)) {
            out += FormatFractional(*fractional, format, culture);
        } else {
            // A text argument goes in as it is; a format given for it has no effect.
            out += std::get<std::string>(value);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace Engine
