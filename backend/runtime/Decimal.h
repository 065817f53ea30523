#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Kerbo::Api::Client {

// A base-10 number kept as its own text, so every digit the service sent goes back out unchanged
// and no value passes through a double. Compared by value: "1.50" == "1.5".
class Decimal final {
public:
    // Zero.
    Decimal() = default;
    // std::invalid_argument "text" for anything but a JSON number.
    explicit Decimal(std::string_view text);

    // None for anything but a JSON number.
    static std::optional<Decimal> Parse(std::string_view text);

    // The text as given.
    const std::string& ToString() const { return _text; }

    friend bool operator==(const Decimal& left, const Decimal& right) {
        return (left <=> right) == std::strong_ordering::equal;
    }
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

private:
    struct Tag {};
    Decimal(std::string text, Tag) : _text(std::move(text)) {}

    std::string _text = "0";
};

}  // namespace Kerbo::Api::Client
