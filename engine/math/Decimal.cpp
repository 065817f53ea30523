/*
 * Does base-10 arithmetic on a sign, a 96-bit magnitude and a power-of-ten scale. Addition,
 * subtraction and comparison first bring both magnitudes to one scale in 256-bit working values;
 * multiplication forms its full product there, and division develops its quotient digit by digit.
 * Arithmetic results and parsed text then pass through Fit, which rounds them into the storable
 * range or throws, and on to FromParts, which checks the parts and removes the sign of a zero.
 */
#include "engine/math/Decimal.h"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

using U128 = unsigned __int128;

// 79228162514264337593543950335: every 28-digit number fits, but only some 29-digit ones do.
constexpr U128 MAX_MANTISSA = (U128(1) << 96) - 1;

// The callers pass 0 to 28, and 10^28 is far inside 128 bits.
U128 PowerOfTen(int exponent) {
    U128 result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

// An unsigned 256-bit working value, little-endian 64-bit limbs: wide enough for a product of two
// magnitudes or a magnitude scaled by 10^28 before it is brought back to 96 bits.
struct Wide final {
    std::array<uint64_t, 4> limbs{};

    static Wide From(U128 value) {
        Wide wide;
        wide.limbs[0] = static_cast<uint64_t>(value);
        wide.limbs[1] = static_cast<uint64_t>(value >> 64);
        return wide;
    }

    bool IsZero() const { return (limbs[0] | limbs[1] | limbs[2] | limbs[3]) == 0; }
    bool FitsMantissa() const { return limbs[3] == 0 && limbs[2] == 0 && (limbs[1] >> 32) == 0; }
    // Ignores the two upper limbs, so the value is complete only once FitsMantissa holds.
    U128 Low() const { return (U128(limbs[1]) << 64) | limbs[0]; }

    // Schoolbook multiplication from the lowest limb up. A limb times a 64-bit factor plus a
    // 64-bit carry still fits 128 bits, so no step loses a bit; a carry left after the top limb
    // means the product needs more than 256 bits.
    void MultiplySmall(uint64_t factor) {
        U128 carry = 0;
        for (uint64_t& limb : limbs) {
            const U128 product = U128(limb) * factor + carry;
            limb = static_cast<uint64_t>(product);
            carry = product >> 64;
        }
        if (carry != 0) {
            throw std::overflow_error("Decimal: value too large");
        }
    }

    // Divides in place and answers the remainder.
    uint64_t DivideSmall(uint64_t divisor) {
        U128 remainder = 0;
        // Long division from the top limb down. The remainder stays below the divisor, so each
        // partial quotient fits one limb.
        for (int i = 3; i >= 0; --i) {
            const U128 current = (remainder << 64) | limbs[static_cast<size_t>(i)];
            limbs[static_cast<size_t>(i)] = static_cast<uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<uint64_t>(remainder);
    }

    void Add(const Wide& other) {
        U128 carry = 0;
        for (size_t i = 0; i < limbs.size(); ++i) {
            const U128 sum = U128(limbs[i]) + other.limbs[i] + carry;
            limbs[i] = static_cast<uint64_t>(sum);
            carry = sum >> 64;
        }
    }

    // this - other, where this >= other.
    void Subtract(const Wide& other) {
        uint64_t borrow = 0;
        for (size_t i = 0; i < limbs.size(); ++i) {
            const uint64_t a = limbs[i];
            const uint64_t b = other.limbs[i];
            limbs[i] = a - b - borrow;
            // The limb subtraction wraps modulo 2^64, so the borrow is worked out from the saved
            // operands. With equal limbs, an incoming borrow alone is enough to pass one on.
            borrow = (a < b || (a == b && borrow != 0)) ? 1 : 0;
        }
    }

    friend std::strong_ordering Compare(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i) {
            const auto index = static_cast<size_t>(i);
            if (a.limbs[index] != b.limbs[index]) {
                return a.limbs[index] <=> b.limbs[index];
            }
        }
        return std::strong_ordering::equal;
    }

    // Splits each factor into 64-bit halves and adds the four partial products at their limb
    // offsets: low at 0, the two crossed ones at 1, high at 2. With magnitudes of at most 96 bits
    // the upper halves are below 2^32, so the sum of the crossed products loses nothing when it is
    // shifted.
    static Wide Multiply(U128 a, U128 b) {
        const uint64_t a0 = static_cast<uint64_t>(a);
        const uint64_t a1 = static_cast<uint64_t>(a >> 64);
        const uint64_t b0 = static_cast<uint64_t>(b);
        const uint64_t b1 = static_cast<uint64_t>(b >> 64);
        Wide result = From(U128(a0) * b0);
        Wide middle = From(U128(a0) * b1);
        middle.Add(From(U128(a1) * b0));
        // Shift the middle products up one limb.
        Wide shifted;
        shifted.limbs = {0, middle.limbs[0], middle.limbs[1], middle.limbs[2]};
        result.Add(shifted);
        Wide high;
        const U128 top = U128(a1) * b1;
        high.limbs = {0, 0, static_cast<uint64_t>(top), static_cast<uint64_t>(top >> 64)};
        result.Add(high);
        return result;
    }

    Wide ScaledUp(int exponent) const {
        Wide result = *this;
        for (int i = 0; i < exponent; ++i) {
            result.MultiplySmall(10);
        }
        return result;
    }
};

// Brings a wide magnitude with `scale` places back into 96 bits and at most 28 places, dropping
// digits with rounding half away from zero (the first dropped digit decides).
Decimal Fit(bool negative, Wide value, int scale) {
    // Usually one pass is enough. Rounding up can carry a full magnitude to 2^96, which no longer
    // fits, so the loop then drops one more digit. At scale 0 only whole digits are left, and
    // dropping one would change the size of the number, so that case throws.
    for (;;) {
        uint64_t lastDropped = 0;
        bool dropped = false;
        while (scale > Decimal::MAX_SCALE || !value.FitsMantissa()) {
            if (scale == 0) {
                throw std::overflow_error("Decimal: value too large");
            }
            lastDropped = value.DivideSmall(10);
            dropped = true;
            --scale;
        }
        if (dropped && lastDropped >= 5) {
            value.Add(Wide::From(1));
        }
        if (value.FitsMantissa()) {
            return Decimal::FromParts(negative, value.Low(), scale);
        }
    }
}

// Both magnitudes at the larger of the two scales.
struct Aligned final {
    Wide a;
    Wide b;
    int scale;
};

// Scaling up loses no digits: 96 bits times at most 10^28 stays below 2^190. For 1.5 and 0.25 this
// gives 150 and 25 at scale 2.
Aligned Align(const Decimal& a, const Decimal& b) {
    const int scale = a.Scale() > b.Scale() ? a.Scale() : b.Scale();
    return {Wide::From(a.Mantissa()).ScaledUp(scale - a.Scale()),
            Wide::From(b.Mantissa()).ScaledUp(scale - b.Scale()), scale};
}

// The signs come separately so that subtraction can flip the second without building a negated
// copy. Unlike signs subtract the smaller magnitude from the larger, as Subtract requires, and
// keep the larger one's sign: 2.5 - 10 aligns to 25 and 100 at scale 1, leaves 75 and gives -7.5.
Decimal AddSigned(const Decimal& a, bool aNegative, const Decimal& b, bool bNegative) {
    Aligned aligned = Align(a, b);
    if (aNegative == bNegative) {
        aligned.a.Add(aligned.b);
        return Fit(aNegative, aligned.a, aligned.scale);
    }
    if (Compare(aligned.a, aligned.b) >= 0) {
        aligned.a.Subtract(aligned.b);
        return Fit(aNegative, aligned.a, aligned.scale);
    }
    aligned.b.Subtract(aligned.a);
    return Fit(bNegative, aligned.b, aligned.scale);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// Negating after the cast to unsigned also works for the smallest int64_t, whose positive
// counterpart does not exist in the signed type.
Decimal::Decimal(int64_t value)
    : _negative(value < 0),
      _mantissa(value < 0 ? U128(0 - static_cast<uint64_t>(value)) : U128(static_cast<uint64_t>(value))) {}

Decimal Decimal::FromParts(bool negative, U128 mantissa, int scale) {
    if (scale < 0 || scale > MAX_SCALE) {
        throw std::invalid_argument("scale");
    }
    if (mantissa > MAX_MANTISSA) {
        throw std::invalid_argument("mantissa");
    }
    Decimal value;
    // Zero never carries a sign, but it keeps its scale, so 0.00 still prints both places.
    value._negative = negative && mantissa != 0;
    value._scale = static_cast<uint8_t>(scale);
    value._mantissa = mantissa;
    return value;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '-' || text[begin] == '+')) {
        negative = text[begin] == '-';
        ++begin;
    }
    Wide value;
    int scale = 0;
    int digits = 0;
    bool point = false;
    try {
        for (size_t i = begin; i < end; ++i) {
            const char c = text[i];
            if (c == '.' && !point) {
                point = true;
                continue;
            }
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            // Counted before the cut-off below, so that later characters are still checked as
            // digits. At most 30 places enter the value; Fit then drops the 30th and rounds on the
            // 29th.
            ++digits;
            // Digits past what can be kept only decide the rounding; stop growing the value there.
            if (scale > MAX_SCALE + 1) {
                continue;
            }
            value.MultiplySmall(10);
            value.Add(Wide::From(static_cast<U128>(c - '0')));
            if (point) {
                ++scale;
            }
        }
        if (digits == 0) {
            return std::nullopt;
        }
        return Fit(negative, value, scale);
    } catch (const std::overflow_error&) {
        // Both a working value past 256 bits and a magnitude that Fit cannot store end here as no
        // result.
        return std::nullopt;
    }
}

std::string Decimal::ToString() const {
    std::string digits;
    U128 rest = _mantissa;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    // Pads until at least one digit stands before the point: magnitude 5 at scale 3 becomes
    // "0005", then "0.005".
    while (static_cast<int>(digits.size()) <= _scale) {
        digits.insert(digits.begin(), '0');
    }
    if (_scale > 0) {
        digits.insert(digits.end() - _scale, '.');
    }
    return IsNegative() ? "-" + digits : digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return AddSigned(a, a.IsNegative(), b, b.IsNegative());
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return AddSigned(a, a.IsNegative(), b, !b.IsNegative());
}

// Magnitudes multiply and scales add: 1.5 * 0.25 is 15 * 25 = 375 at scale 3, or 0.375. The
// combined scale can reach 56, which Fit brings down to 28.
Decimal operator*(const Decimal& a, const Decimal& b) {
    return Fit(a.IsNegative() != b.IsNegative(), Wide::Multiply(a.Mantissa(), b.Mantissa()),
               a.Scale() + b.Scale());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) {
        throw std::domain_error("Decimal: division by zero");
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    const U128 divisor = b.Mantissa();
    U128 quotient = a.Mantissa() / divisor;
    U128 remainder = a.Mantissa() % divisor;
    // Starts below zero when the divisor has more places than the dividend. 1 / 0.25 divides 1 by
    // 25 at scale -2, and two more digits give quotient 4 at scale 0.
    int scale = a.Scale() - b.Scale();
    // Long division, one decimal place at a time, while another digit still fits.
    while ((remainder != 0 || scale < 0) && scale < Decimal::MAX_SCALE &&
           quotient <= (MAX_MANTISSA - 9) / 10) {
        // The loop condition leaves room for a further digit of up to 9 in 96 bits, and the
        // remainder, being below a 96-bit divisor, can take the factor 10 in 128 bits.
        remainder *= 10;
        quotient = quotient * 10 + remainder / divisor;
        remainder %= divisor;
        ++scale;
    }
    if (scale < 0) {
        return Fit(negative, Wide::From(quotient).ScaledUp(-scale), 0);
    }
    Wide result = Wide::From(quotient);
    // The next digit decides the rounding: 2 / 3 stops at 28 places with remainder 2, and 20 / 3 =
    // 6 raises the last 6 to 7.
    if (remainder != 0 && (remainder * 10) / divisor >= 5) {
        result.Add(Wide::From(1));
    }
    return Fit(negative, result, scale);
}

Decimal Decimal::operator-() const {
    return FromParts(!_negative, _mantissa, _scale);
}

bool operator==(const Decimal& a, const Decimal& b) {
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const Aligned aligned = Align(a, b);
    const std::strong_ordering magnitude = Compare(aligned.a, aligned.b);
    if (!a.IsNegative()) {
        return magnitude;
    }
    // Between two negatives the larger magnitude is the smaller number, so the order is reversed.
    return 0 <=> magnitude;
}

Decimal Decimal::Ceiling(const Decimal& value) {
    const U128 unit = PowerOfTen(value._scale);
    U128 whole = value._mantissa / unit;
    // Integer division cuts towards zero, which is already upwards for a negative value. Only a
    // positive one with a fraction needs the step up. A value such as -0.5 gives plain 0, as
    // FromParts drops the sign.
    if (!value.IsNegative() && value._mantissa % unit != 0) {
        ++whole;
    }
    return FromParts(value.IsNegative(), whole, 0);
}

Decimal Decimal::Round(const Decimal& value, int decimals) {
    if (decimals < 0 || decimals > MAX_SCALE) {
        throw std::invalid_argument("decimals");
    }
    // Places are not padded: 1.5 rounded to 3 places keeps scale 1.
    if (value._scale <= decimals) {
        return value;
    }
    const U128 divisor = PowerOfTen(value._scale - decimals);
    U128 rounded = value._mantissa / divisor;
    // Doubling the remainder tests for half without a fraction. For 2.345 at 2 places the divisor
    // is 10 and the remainder 5, so 234 becomes 235.
    if ((value._mantissa % divisor) * 2 >= divisor) {
        ++rounded;
    }
    return FromParts(value.IsNegative(), rounded, decimals);
}

}  // namespace Engine
