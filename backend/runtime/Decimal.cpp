#include "backend/runtime/Decimal.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Kerbo::Api::Client {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value as digits * 10^exponent: digits without leading or trailing zeros ("" for zero).
struct Normal {
    bool negative = false;
    std::string digits;
    int64_t exponent = 0;
};

// Far beyond any exponent a double can hold; keeps the arithmetic below clear of overflow.
constexpr int64_t EXPONENT_LIMIT = int64_t{1} << 40;

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
std::optional<Normal> Normalize(std::string_view text) {
    Normal normal;
    size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        normal.negative = true;
        ++at;
    }
    const size_t integerStart = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    const std::string_view integer = text.substr(integerStart, at - integerStart);
    if (integer.empty() || (integer.size() > 1 && integer[0] == '0')) {
        return std::nullopt;
    }
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        const size_t fractionStart = ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        fraction = text.substr(fractionStart, at - fractionStart);
        if (fraction.empty()) {
            return std::nullopt;
        }
    }
    int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        const size_t exponentStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            if (exponent < EXPONENT_LIMIT) {
                exponent = exponent * 10 + (text[at] - '0');
            }
            ++at;
        }
        if (at == exponentStart) {
            return std::nullopt;
        }
        exponent = std::min(exponent, EXPONENT_LIMIT);
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    normal.digits = std::string(integer) + std::string(fraction);
    normal.exponent = exponent - static_cast<int64_t>(fraction.size());
    const size_t first = normal.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // Zero, whatever its sign or exponent.
        return Normal{};
    }
    normal.digits.erase(0, first);
    const size_t last = normal.digits.find_last_not_of('0');
    normal.exponent += static_cast<int64_t>(normal.digits.size() - 1 - last);
    normal.digits.erase(last + 1);
    return normal;
}

std::strong_ordering CompareMagnitude(const Normal& left, const Normal& right) {
    if (left.digits.empty() || right.digits.empty()) {
        return left.digits.size() <=> right.digits.size();
    }
    // The place of the leading digit decides first.
    const int64_t leftTop = left.exponent + static_cast<int64_t>(left.digits.size());
    const int64_t rightTop = right.exponent + static_cast<int64_t>(right.digits.size());
    if (leftTop != rightTop) {
        return leftTop <=> rightTop;
    }
    // Same place: digit by digit, a shorter run being followed by zeros.
    const int order = left.digits.compare(right.digits);
    return order <=> 0;
}

}  // namespace

Decimal::Decimal(std::string_view text) {
    if (!Normalize(text)) {
        throw std::invalid_argument("text");
    }
    _text = std::string(text);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    if (!Normalize(text)) {
        return std::nullopt;
    }
    return Decimal(std::string(text), Tag{});
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right) {
    const Normal a = *Normalize(left._text);
    const Normal b = *Normalize(right._text);
    const bool aNegative = a.negative && !a.digits.empty();
    const bool bNegative = b.negative && !b.digits.empty();
    if (aNegative != bNegative) {
        return aNegative ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const std::strong_ordering magnitude = CompareMagnitude(a, b);
    return aNegative ? 0 <=> magnitude : magnitude;
}

}  // namespace Kerbo::Api::Client
