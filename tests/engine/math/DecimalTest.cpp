/*
 * Checks a decimal number type with up to 28 places: parsing and writing, arithmetic, rounding and
 * comparison. Numbers are given as text and go through the parser, so no binary floating point
 * gets in and a parser error can show up in the other tests as well. Some tests compare the
 * written text, which also pins the number of places; others compare values, where 1.5 equals
 * 1.50.
 */
#include "engine/math/Decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Decimal;

// Throws on text that does not parse, so a mistyped number fails its test instead of counting as
// zero.
Decimal D(const char* text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    if (!value) {
        throw std::invalid_argument(text);
    }
    return *value;
}

TEST(Decimal, ParsesTheInvariantFormAndWritesItBack) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Trailing zeros are kept, as in "-12.50", while a zero loses its minus sign: "-0.00" is
    // written "0.00".
    for (const Case& c : {Case{"0.99", "0.99"}, Case{"  -12.50 ", "-12.50"}, Case{"+7", "7"},
                          Case{".5", "0.5"}, Case{"5.", "5"}, Case{"-0.00", "0.00"},
                          Case{"79228162514264337593543950335", "79228162514264337593543950335"},
                          Case{"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
                          // Past 28 places the digits are rounded, halves away from zero.
                          Case{"0.00000000000000000000000000015", "0.0000000000000000000000000002"}}) {
        const std::optional<Decimal> value = Decimal::Parse(c.text);
        // Must be an ASSERT: going on would read an empty optional below.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->ToString(), c.written) << c.text;
    }
    // The long number is 2^96, one more than the largest value accepted above.
    for (const char* bad :
         {"", " ", "-", "1,5", "1.2.3", "1e5", "12a", "79228162514264337593543950336", "- 1"}) {
        EXPECT_FALSE(Decimal::Parse(bad).has_value()) << bad;
    }
}

TEST(Decimal, ArithmeticIsExactInBaseTen) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"0.1", '+', "0.2", "0.3"},
        {"0.99", '-', "1.99", "-1.00"},
        {"1.10", '+', "2.205", "3.305"},
        {"0.99", '*', "3", "2.97"},
        {"-1.5", '*', "-1.5", "2.25"},
        {"0.99", '/', "200", "0.00495"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"5", '/', "0.01", "500"},
        {"-7", '/', "2", "-3.5"},
        {"4.99", '/', "2000", "0.002495"},
        // A product wider than 96 bits keeps the leading digits, rounded.
        {"1234567890.123456789", '*', "9876543210.987654321", "12193263113702179522.374638011"},
    };
    for (const Case& c : cases) {
        Decimal result;
        switch (c.op) {
            case '+':
                result = D(c.a) + D(c.b);
                break;
            case '-':
                result = D(c.a) - D(c.b);
                break;
            case '*':
                result = D(c.a) * D(c.b);
                break;
            default:
                result = D(c.a) / D(c.b);
                break;
        }
        // Compares values, so the number of places in a result is not checked here.
        EXPECT_EQ(result, D(c.result)) << c.a << ' ' << c.op << ' ' << c.b << " gave " << result.ToString();
    }
    EXPECT_THROW(D("1") / D("0"), std::domain_error);
    // The left side is already the largest value, so even adding 1 must throw rather than wrap
    // around.
    EXPECT_THROW(D("79228162514264337593543950335") + D("1"), std::overflow_error);
    EXPECT_THROW(D("79228162514264337593543950335") * D("2"), std::overflow_error);
}

TEST(Decimal, RoundsHalfAwayFromZeroAndTakesTheCeiling) {
    struct Case {
        const char* value;
        int decimals;
        const char* rounded;
    };
    // 0.494999 goes straight to 0.49; rounding it in steps, by way of 0.495, would give 0.50.
    // Asking for more places than there are adds no zeros, so 1.2 stays 1.2.
    for (const Case& c : {Case{"0.495", 2, "0.50"}, Case{"0.494999", 2, "0.49"}, Case{"2.345", 2, "2.35"},
                          Case{"-2.345", 2, "-2.35"}, Case{"-0.5", 0, "-1"}, Case{"1.5", 0, "2"},
                          Case{"2.5", 0, "3"}, Case{"1.2", 3, "1.2"}}) {
        const Decimal rounded = Decimal::Round(D(c.value), c.decimals);
        EXPECT_EQ(rounded.ToString(), c.rounded) << c.value;
    }
    EXPECT_EQ(Decimal::Ceiling(D("1.01")).ToString(), "2");
    EXPECT_EQ(Decimal::Ceiling(D("3.00")).ToString(), "3");
    EXPECT_EQ(Decimal::Ceiling(D("-1.99")).ToString(), "-1");
    // Rounds up to zero, written without a minus sign.
    EXPECT_EQ(Decimal::Ceiling(D("-0.5")).ToString(), "0");
}

TEST(Decimal, ComparesByValueWhateverTheScale) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_LT(D("0.49"), D("0.495"));
    EXPECT_GT(D("10"), D("9.999999999999999999999999999"));
    EXPECT_EQ(D("0"), D("-0.000"));
    EXPECT_EQ(Decimal(-42), D("-42"));
}

}  // namespace
