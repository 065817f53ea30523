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

// The text with a '|' before every character a line may start at.
std::string Marked(const std::string& text, const std::vector<bool>& breaks) {
    const std::u32string decoded = Utf8::Decode(text);
    std::u32string marked;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (breaks[i]) {
            marked.push_back(U'|');
        }
        marked.push_back(decoded[i]);
    }
    return Utf8::Encode(marked);
}

TEST(LineBreaker, WordBreaksKeepCjkWordsAndPhrasesWhole) {
    struct Case {
        const char* text;
        const char* words;
    };
    const Case cases[] = {
        // Japanese: a phrase keeps its particles and endings; a verb's kana stay on its kanji.
        {"ここは暗すぎる。明かりをつけて！", "ここは|暗すぎる。|明かりを|つけて！"},
        {"青いボールを赤いボールまで運ぼう。", "青い|ボールを|赤い|ボールまで|運ぼう。"},
        {"日本語の文章は空白なしで折り返します。", "日本語の|文章は|空白なしで|折り返します。"},
        // Traditional Chinese: between dictionary words, never before closing punctuation.
        {"把每顆球放進同色的盒子裡。", "把|每顆|球|放進|同色|的|盒子|裡。"},
        {"日本語。「猫」で", "日本語。|「猫」|で"},
        // Latin and Thai keep their breaks.
        {"Tap the red ball, then the blue one.", "Tap |the |red |ball, |then |the |blue |one."},
        {"สวัสดีครับ", "สวัสดี|ครับ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Marked(c.text, LineBreaker::FindWordBreaks(Utf8::Decode(c.text))), c.words) << c.text;
    }
}

TEST(LineBreaker, WordBreaksAreAmongThePlacesALineMayStart) {
    for (const char* text : {"ここは暗すぎる。明かりをつけて！", "把每顆球放進同色的盒子裡。", "a b 日本"}) {
        const std::vector<bool> any = LineBreaker::FindBreaks(Utf8::Decode(text));
        const std::vector<bool> words = LineBreaker::FindWordBreaks(Utf8::Decode(text));
        ASSERT_EQ(any.size(), words.size());
        for (std::size_t i = 0; i < any.size(); ++i) {
            EXPECT_TRUE(!words[i] || any[i]) << text << " at " << i;
        }
    }
    // Inside a word a line may still start, but never before small kana or the long-vowel mark.
    EXPECT_EQ(Marked("ボールを見つけて", LineBreaker::FindBreaks(Utf8::Decode("ボールを見つけて"))),
              "ボー|ル|を|見|つ|け|て");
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
