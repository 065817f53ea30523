#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class CultureInfo;

// One argument of a localized format: a whole number, a fractional number, a flag or a text.
class FormatArgument final {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArgument(T value) : _value(static_cast<int64_t>(value)) {}
    template <std::floating_point T>
    FormatArgument(T value) : _value(static_cast<double>(value)) {}
    FormatArgument(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}

    const std::variant<int64_t, double, std::string>& Value() const { return _value; }

private:
    std::variant<int64_t, double, std::string> _value;
};

// Fills the numbered places of a translated text ("{0} laps", "{0:N2}", "{1:0.#}k") in a culture.
// A place's format is a standard one (N, P, D, F with an optional digit count) or a custom pattern
// of Formatters ("0.00", "0,.#K"); texts ignore it. "{{" and "}}" write one brace.
class SmartFormat final {
public:
    // Throws std::invalid_argument for a malformed text, an unknown format or a place with no
    // argument.
    static std::string Format(const CultureInfo& culture, std::string_view pattern,
                              const std::vector<FormatArgument>& arguments);
};

}  // namespace Engine
