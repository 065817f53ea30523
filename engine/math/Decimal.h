#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An exact base-10 number for money: a 96-bit magnitude (28 to 29 significant digits), a sign and
// a scale of 0 to 28 decimal places, so 0.99 is 0.99 and never a nearby binary fraction. Results
// that need more digits than fit are rounded half away from zero; a magnitude past 96 bits throws
// std::overflow_error, a division by zero std::domain_error.
class Decimal final {
public:
    static constexpr int MAX_SCALE = 28;

    constexpr Decimal() = default;
    Decimal(int64_t value);  // NOLINT(google-explicit-constructor): whole numbers read as decimals
    // mantissa / 10^scale; throws std::invalid_argument for a scale past 28 or a mantissa past 96 bits.
    static Decimal FromParts(bool negative, unsigned __int128 mantissa, int scale);

    // The invariant form: white space around, an optional sign, digits with an optional '.' and
    // fraction ("  -12.50 "). None for anything else or a value that does not fit.
    static std::optional<Decimal> Parse(std::string_view text);
    // The invariant form with the value's own scale ("12.50", "-0.001").
    std::string ToString() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // Equal values compare equal whatever their scale (1.5 == 1.50).
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    // The smallest whole number not below the value (1.01 -> 2, -1.99 -> -1).
    static Decimal Ceiling(const Decimal& value);
    // Rounded to `decimals` places (0 to 28), halves away from zero (2.345 -> 2.35, -0.5 -> -1).
    static Decimal Round(const Decimal& value, int decimals);

    bool IsNegative() const { return _negative && _mantissa != 0; }
    bool IsZero() const { return _mantissa == 0; }
    unsigned __int128 Mantissa() const { return _mantissa; }
    int Scale() const { return _scale; }

private:
    bool _negative = false;
    uint8_t _scale = 0;
    unsigned __int128 _mantissa = 0;
};

}  // namespace Engine
