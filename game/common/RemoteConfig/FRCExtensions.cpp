/*
 * Turns remote configuration text into integers by two routes. Comma lists are split first and
 * each part is parsed leniently, so a bad part becomes a number instead of an error. JSON members
 * go through one range-checked conversion that throws, and the list and non-negative helpers are
 * layered on it, so the range rule lives in one place. Nothing here keeps state between calls.
 */
#include "game/common/RemoteConfig/FRCExtensions.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace Plumwick::Shell {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<int> FRCExtensions::ParseToIntList(const TextParameter* parameter) {
    std::vector<int> values;
    if (parameter == nullptr) {
        return values;
    }
    for (const auto& part : Split(parameter->Value())) {
        // The 0 holds the place of a bad part, so later parts keep their positions: "10,x,30"
        // gives 10, 0, 30.
        values.push_back(TryParseInt(part).value_or(0));
    }
    return values;
}

std::vector<std::string> FRCExtensions::ParseToStringList(const TextParameter* parameter) {
    if (parameter == nullptr) {
        return {};
    }
    return Split(parameter->Value());
}

std::vector<std::string> FRCExtensions::Split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma is added even when empty, so "5," gives "5" and an
            // empty part, and an empty text gives one empty part, not an empty list.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<int> FRCExtensions::TryParseInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus but not a plus, so the plus is removed by hand. Without the test
    // for a following minus, "+-5" would then read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must stop exactly at the end of the text: from "12a" from_chars yields 12 without an
    // error, and only the end check refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int FRCExtensions::IntMember(const nlohmann::json& json, const char* name, int fallback) {
    if (!json.is_object()) {
        return json.value(name, fallback);  // nlohmann's type error
    }
    const auto member = json.find(name);
    return member == json.end() ? fallback : ToInt(*member, name);
}

int FRCExtensions::ToInt(const nlohmann::json& value, const char* name) {
    const auto outside = [name] {
        return std::out_of_range(std::string("'") + name + "' is outside the whole-number range");
    };
    if (value.is_number_float()) {
        // Converting a double past the range is undefined, not merely wrong.
        const double number = value.get<double>();
        // The limits lie one past the int range because the fraction is cut later: 2147483647.9
        // passes and becomes 2147483647, while 2147483648.0 throws. The negated form also makes a
        // NaN throw, since its comparisons are false.
        if (!(number > static_cast<double>(INT_MIN) - 1.0 && number < static_cast<double>(INT_MAX) + 1.0)) {
            throw outside();
        }
    } else if (value.is_number_unsigned()) {
        // Tested before the signed case, because is_number_integer is true for unsigned values
        // too. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range test.
        if (value.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) {
            throw outside();
        }
    } else if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < INT_MIN || number > INT_MAX) {
            throw outside();
        }
    }
    // Values that are not numbers arrive here unchecked: nlohmann converts a boolean to 0 or 1 and
    // throws its type error for a string or null.
    return value.get<int>();
}

std::vector<int> FRCExtensions::IntList(const nlohmann::json& list, const char* name) {
    if (!list.is_array()) {
        return list.get<std::vector<int>>();  // nlohmann's type error
    }
    std::vector<int> values;
    values.reserve(list.size());
    for (const nlohmann::json& item : list) {
        values.push_back(ToInt(item, name));
    }
    return values;
}

int FRCExtensions::NonNegativeMember(const nlohmann::json& json, const char* name, int fallback) {
    // The fallback passes through the same test, so a negative fallback throws when the member is
    // left out.
    const int value = IntMember(json, name, fallback);
    if (value < 0) {
        throw std::out_of_range(std::string("'") + name + "' is below zero");
    }
    return value;
}

std::vector<int> FRCExtensions::NonNegativeList(const nlohmann::json& list, const char* name) {
    std::vector<int> values = IntList(list, name);
    for (const int value : values) {
        if (value < 0) {
            throw std::out_of_range(std::string("an item of '") + name + "' is below zero");
        }
    }
    return values;
}

}  // namespace Plumwick::Shell
