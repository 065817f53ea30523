#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

std::vector<std::size_t> BreakPositions(const std::string& text) {
    const std::vector<bool> breaks = LineBreaker::FindBreaks(Utf8::Decode(text));
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        if (breaks[i]) {
            positions.push_back(i);
        }
    }
    return positions;
}

TEST(LineBreaker, BreaksAfterWhiteSpaceOnly) {
    EXPECT_EQ(BreakPositions("ab  cd e"), (std::vector<std::size_t>{4, 7}));
    EXPECT_TRUE(BreakPositions("no\u00A0break").empty());
}

TEST(LineBreaker, BreaksBetweenCjkCharactersButNotBeforeClosingPunctuation) {
    // 日 本 語 。 「 猫 」 で
    EXPECT_EQ(BreakPositions("日本語。「猫」で"), (std::vector<std::size_t>{1, 2, 4, 7}));
    // Latin next to CJK breaks only at spaces.
    EXPECT_EQ(BreakPositions("abc日本"), (std::vector<std::size_t>{4}));
}

TEST(LineBreaker, BreaksThaiBetweenWords) {
    // สวัสดี | ครับ : a greeting and a polite particle, no space between them.
    const std::vector<std::size_t> breaks = BreakPositions("สวัสดีครับ");
    EXPECT_EQ(breaks, (std::vector<std::size_t>{6}));
    // Never inside a word.
    EXPECT_TRUE(BreakPositions("ภาษา").empty());
}

}  // namespace
}  // namespace Engine
