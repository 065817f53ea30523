/*
 * Pins how LevelId reads a level number from text, allowing outer whitespace, one sign and leading
 * zeros, and how it writes one back.
 */
#include "game/common/Levels/LevelId.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Plumwick::Levels::LevelId;

TEST(LevelIdTest, ParsesAsTheStandardIntegerParseDoes) {
    // 2147483647 is the largest int32_t; one more gives no value instead of wrapping.
    const struct {
        const char* id;
        std::optional<int32_t> number;
    } cases[] = {
        {"57", 57},         {" 57", 57},    {"57 ", 57},
        {"+57", 57},        {"0057", 57},   {"-1", -1},
        {"0", 0},           {"\t12\n", 12}, {"2147483647", 2147483647},
        {"57a", {}},        {"", {}},       {"   ", {}},
        {"+", {}},          {"+-5", {}},    {"5 7", {}},
        {"2147483648", {}}, {"0x10", {}},   {"1.5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LevelId::TryParse(c.id), c.number);
    }
}

// Four digits is a minimum width: 7 is padded, 12345 keeps all five.
TEST(LevelIdTest, NumbersAreWrittenAsTheirTextAndAsFourDigits) {
    EXPECT_EQ(LevelId::FromNumber(12), "12");
    EXPECT_EQ(LevelId::ToD4(7), "0007");
    EXPECT_EQ(LevelId::ToD4(100), "0100");
    EXPECT_EQ(LevelId::ToD4(12345), "12345");
}

}  // namespace
