/*
 * Parses comma-separated text parameters into lists and checks JSON numbers that must not be
 * negative. The two halves treat bad input differently: a text item that is no number becomes 0,
 * while a negative JSON number throws. Both text parsers go through Split, and a null parameter
 * gives an empty list.
 */
#include "game/shell/RemoteConfig/FRCExtensions.h"

#include <charconv>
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
    // The list keeps its length and positions: "3, x,7" gives 3, 0, 7, and an empty text gives a
    // single 0.
    for (const auto& part : Split(parameter->Value())) {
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

// Empty parts are kept, so n commas give n + 1 parts: "a,,b" yields "a", "" and "b". Blanks are
// not trimmed here.
std::vector<std::string> FRCExtensions::Split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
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
    // from_chars accepts a minus but no plus, so the plus is removed by hand; "+-5" must then be
    // refused, or it would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12a" stops at the "a" and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int FRCExtensions::NonNegativeMember(const nlohmann::json& json, const char* name, int fallback) {
    // The fallback goes through the same check, so a negative one throws when the member is
    // absent.
    const int value = json.value(name, fallback);
    if (value < 0) {
        throw std::out_of_range(std::string("'") + name + "' is below zero");
    }
    return value;
}

std::vector<int> FRCExtensions::NonNegativeList(const nlohmann::json& list, const char* name) {
    std::vector<int> values = list.get<std::vector<int>>();
    for (const int value : values) {
        if (value < 0) {
            throw std::out_of_range(std::string("an item of '") + name + "' is below zero");
        }
    }
    return values;
}

}  // namespace Plumwick::Shell
