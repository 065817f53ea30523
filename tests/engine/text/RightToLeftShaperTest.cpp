/*
 * Checks Arabic text from shaping through to its laid-out geometry. Shape picks the joined letter
 * forms and writes them in visual order, leftmost first. Stored reverses that, which gives reading
 * order with the forms already chosen, and this is what the parser and the layout receive. With
 * rightToLeft set, layout places each character to the left of the one before. Digits lie
 * backwards in a stored string for that reason, and come out readable once placed. The shaper
 * tests compare code points, the layout tests compare positions.
 */
#include "engine/text/RightToLeftShaper.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// Slack, in layout units, for comparing positions computed in floating point.
constexpr float EPSILON = 0.01f;

// What the font localizer stores: the shaper's output reversed by code point.
std::string Stored(std::string_view logical, const RightToLeftShaper::Options& options = {}) {
    std::string buffer;
    RightToLeftShaper::Shape(logical, buffer, options);
    Utf8::ReverseCharacters(buffer);
    return buffer;
}

TEST(RightToLeftShaper, WritesPresentationFormsLeftToRightInVisualOrder) {
    std::string buffer;
    RightToLeftShaper::Shape("كتاب", buffer);
    // kaf initial, teh medial, alef final, beh isolated; the last letter is leftmost.
    EXPECT_EQ(Utf8::Decode(buffer), U"\uFE8F\uFE8E\uFE98\uFEDB");
    // The same forms with the first letter in front. Alef does not join to the letter after it,
    // which is why beh is isolated here.
    EXPECT_EQ(Utf8::Decode(Stored("كتاب")), U"\uFEDB\uFE98\uFE8E\uFE8F");
}

// Four letters become three code points, so positions in a stored string need not match those in
// the logical text.
TEST(RightToLeftShaper, JoinsLamAlefIntoOneLigature) {
    // seen initial, lam-alef final ligature, meem isolated.
    EXPECT_EQ(Utf8::Decode(Stored("سلام")), U"\uFEB3\uFEFC\uFEE1");
}

TEST(RightToLeftShaper, MarksFollowTheirBaseLetterInReadingOrder) {
    // beh with kasra, then alef: the kasra stays right after its beh.
    const std::u32string stored = Utf8::Decode(Stored("بِا"));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], U'\uFE91');
    // The mark may come out as the plain combining kasra or as a presentation form; both are
    // accepted, since only its place matters here.
    EXPECT_TRUE(stored[1] == U'\u0650' || (stored[1] >= U'\uFE70' && stored[1] <= U'\uFE7F'));
    EXPECT_EQ(stored[2], U'\uFE8E');
}

TEST(RightToLeftShaper, NumbersArePreservedOrConverted) {
    // Digits are stored last to first, because layout will place them from right to left.
    EXPECT_EQ(Utf8::Decode(Stored("باب 123")), U"\uFE91\uFE8E\uFE8F 321");
    RightToLeftShaper::Options arabicDigits;
    arabicDigits.preserveNumbers = false;
    arabicDigits.farsi = false;
    EXPECT_EQ(Utf8::Decode(Stored("باب 12", arabicDigits)), U"\uFE91\uFE8E\uFE8F \u0662\u0661");
    // The flag only picks the digit set: U+06F0 onwards when set, U+0660 onwards when not. The
    // stored order is the same.
    arabicDigits.farsi = true;
    EXPECT_EQ(Utf8::Decode(Stored("باب 12", arabicDigits)), U"\uFE91\uFE8E\uFE8F \u06F2\u06F1");
}

TEST(RightToLeftShaper, TagsReadCorrectlyAfterTheReversal) {
    const std::string stored = Stored("<color=#FF0000>كتاب</color> جديد");
    EXPECT_TRUE(stored.starts_with("<color=#FF0000>")) << stored;
    const ParsedText parsed = RichTextParser::Parse(stored);
    // Four letters, a space and four letters are left once the tags are parsed, and only the first
    // four are coloured.
    ASSERT_EQ(parsed.characters.size(), 9u);
    for (std::size_t i = 0; i < parsed.characters.size(); ++i) {
        EXPECT_EQ(parsed.characters[i].color.has_value(), i < 4) << i;
    }
    EXPECT_EQ(parsed.characters[0].character, U'\uFEDB');
    // A left-to-right word inside keeps its tags around it.
    const std::string latin = Stored("باب <b>abc</b>");
    // The letters are stored backwards like digits, yet the opening tag still comes before them
    // and the closing tag after.
    EXPECT_NE(latin.find("<b>cba</b>"), std::string::npos) << latin;
    // Without tag fixing the tag is shaped as text.
    RightToLeftShaper::Options noTags;
    noTags.fixTags = false;
    EXPECT_FALSE(Stored("<b>باب</b>", noTags).starts_with("<b>"));
}

TEST(RightToLeftShaper, ParagraphsKeepTheirOrder) {
    EXPECT_EQ(Utf8::Decode(Stored("كتاب\nسلام")), U"\uFEDB\uFE98\uFE8E\uFE8F\n\uFEB3\uFEFC\uFEE1");
}

TEST(RightToLeftShaper, ReusesAndClearsTheBuffer) {
    // Starts with old content to show that even an empty input clears the buffer.
    std::string buffer = "left over";
    RightToLeftShaper::Shape("", buffer);
    EXPECT_TRUE(buffer.empty());
    RightToLeftShaper::Shape("ب", buffer);
    EXPECT_EQ(Utf8::Decode(buffer), U"\uFE8F");
}

// The width decides where lines wrap; the tests choose it to get one line or two.
TextLayoutSettings ArabicSettings(float width) {
    TextLayoutSettings settings;
    settings.font = FontLibrary::ForLocale("ar");
    settings.fontSize = 24;
    settings.rectSize = {width, 300};
    settings.rightToLeft = true;
    settings.horizontalAlignment = HorizontalAlignment::Right;
    return settings;
}

// Each character sits just left of the one before it on its line.
void ExpectRightToLeftOnEachLine(const TextInfo& info) {
    for (const LineInfo& line : info.lines) {
        for (int i = line.firstCharacterIndex + 1; i <= line.lastCharacterIndex; ++i) {
            const CharacterInfo& previous = info.characters[static_cast<std::size_t>(i - 1)];
            const CharacterInfo& current = info.characters[static_cast<std::size_t>(i)];
            EXPECT_NEAR(current.xAdvance, previous.origin, EPSILON) << "character " << i;
        }
    }
}

TEST(RightToLeftLayout, TwoLineArabicParagraphFillsFromTheRight) {
    const std::string stored = Stored("هذه جملة عربية طويلة تلتف على سطرين");
    const float width = 260;
    const TextInfo info = TextLayout::Layout(stored, ArabicSettings(width));
    ASSERT_EQ(info.LineCount(), 2);
    const std::u32string text = Utf8::Decode(stored);
    // The first line holds the start of the sentence, the second the rest.
    EXPECT_EQ(info.lines[0].firstCharacterIndex, 0);
    EXPECT_EQ(info.lines[1].firstCharacterIndex, info.lines[0].lastCharacterIndex + 1);
    // The space at the break stays on the first line, so the two lines cover the indices without a
    // gap.
    EXPECT_EQ(text[static_cast<std::size_t>(info.lines[0].lastCharacterIndex)], U' ');
    for (const LineInfo& line : info.lines) {
        // The line's first character touches the right edge.
        const CharacterInfo& first = info.characters[static_cast<std::size_t>(line.firstCharacterIndex)];
        // Positions are measured from the middle of the rectangle: a width of 260 puts the right
        // edge at 130.
        EXPECT_NEAR(first.xAdvance, width / 2, EPSILON);
        EXPECT_LE(line.width, width + EPSILON);
    }
    ExpectRightToLeftOnEachLine(info);
    for (const CharacterInfo& character : info.characters) {
        EXPECT_EQ(character.isVisible, character.character != U' ')
            << character.index << " U+" << std::hex << static_cast<unsigned>(character.character);
    }
    EXPECT_GT(info.characters[0].bottomRight.x, info.characters[1].bottomRight.x);
}

TEST(RightToLeftLayout, DigitsInsideArabicReadLeftToRight) {
    const TextInfo info = TextLayout::Layout(Stored("باب 123"), ArabicSettings(400));
    // Letters take 0 to 2, the space 3 and the digits 4 to 6, with '1' last and therefore
    // leftmost.
    ASSERT_EQ(info.CharacterCount(), 7);
    // Stored as "...321": '3' right of '2' right of '1'.
    EXPECT_EQ(info.characters[6].character, U'1');
    EXPECT_LT(info.characters[6].origin, info.characters[5].origin);
    EXPECT_LT(info.characters[5].origin, info.characters[4].origin);
}

TEST(RightToLeftLayout, TrickyWordBoxRunsFromItsLastCharacterToItsFirst) {
    TextStyleSheet sheet;
    sheet.Add("tricky", "<color=#00FF00>", "</color>");
    const std::string stored = Stored("اسحب <style=\"tricky\">القط</style> إلى هنا");
    TextLayoutSettings settings = ArabicSettings(500);
    settings.styleSheet = &sheet;
    settings.horizontalAlignment = HorizontalAlignment::Center;
    const TextInfo info = TextLayout::Layout(stored, settings);

    // Character positions counted as in the text without the tricky tags.
    std::u32string raw = Utf8::Decode(stored);
    const std::u32string opening = U"<style=\"tricky\">";
    const std::size_t s = raw.find(opening);
    ASSERT_NE(s, std::u32string::npos) << stored;
    // Once the opening tag is cut out, positions up to the closing tag match the laid-out indices.
    // The word's first letter then sits where the tag began, at s, and its last just before the
    // closing tag, at e. Here that is 5 to 8, after four letters and a space.
    raw.erase(s, opening.size());
    const std::size_t closing = raw.find(U"</style>");
    ASSERT_NE(closing, std::u32string::npos);
    const std::size_t e = closing - 1;
    ASSERT_GT(e, s);
    // The comparisons of left and right below only hold if the word and its neighbours share a
    // line.
    ASSERT_EQ(info.lines.size(), 1u);

    const CharacterInfo& first = info.characters[s];
    const CharacterInfo& last = info.characters[e];
    // The word's first character is its rightmost.
    for (std::size_t i = s + 1; i <= e; ++i) {
        EXPECT_LT(info.characters[i].origin, first.origin);
    }
    const float right = first.bottomRight.x;
    const float left = last.topLeft.x;
    EXPECT_GT(right - left, 20.0f);
    // The box covers the whole word and nothing of its neighbours.
    EXPECT_GE(info.characters[s - 1].bottomLeft.x, right - EPSILON);
    EXPECT_LE(info.characters[e + 1].origin + 0.0f, left + EPSILON);
    // The word is the one marked: the four letters of "the cat" in reading order.
    std::u32string word;
    for (std::size_t i = s; i <= e; ++i) {
        word.push_back(info.characters[i].character);
        EXPECT_EQ(info.characters[i].color, (Color{0, 1, 0, 1}));
    }
    // The word stands between spaces, so shaping it alone gives the same letter forms as shaping
    // it within the sentence.
    EXPECT_EQ(word, Utf8::Decode(Stored("القط")));
    // Both ends are inclusive. The right edge comes from the first character and the left edge
    // from the last, the opposite of left-to-right text.
    const SpanGeometry span = info.SpanBox(static_cast<int>(s), static_cast<int>(e));
    EXPECT_FLOAT_EQ(span.topRight.x, right);
    EXPECT_FLOAT_EQ(span.bottomLeft.x, left);
}

// Applied to the logical input as well as the laid-out characters, so that the two counts of marks
// can be compared.
bool IsArabicMark(char32_t c) {
    return (c >= U'\u064B' && c <= U'\u0652') || c == U'\u0670';
}

// The test expects other marks to sit above their letter.
bool IsBelowMark(char32_t c) {
    return c == U'\u064D' || c == U'\u0650';  // kasratan, kasra
}

TEST(RightToLeftLayout, MarksSitOverTheirOwnLetters) {
    struct Case {
        const char* name;
        std::u32string logical;
    };
    const Case cases[] = {
        {"kasra, fatha, dammatan", U"\u0643\u0650\u062A\u064E\u0627\u0628\u064C"},
        {"shadda then fatha", U"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F\u064C"},
        {"fatha then shadda", U"\u0645\u064E\u0651\u0629"},
        {"sukun, fathatan", U"\u0634\u064F\u0643\u0652\u0631\u064B\u0627"},
        {"kasratan, superscript alef", U"\u0628\u064D \u0647\u0670\u0630\u0627"},
    };
    for (const Case& c : cases) {
        std::string logical;
        for (const char32_t character : c.logical) {
            Utf8::Append(logical, character);
        }
        SCOPED_TRACE(std::string(c.name) + ": " + logical);
        const TextInfo info = TextLayout::Layout(Stored(logical), ArabicSettings(400));
        int marks = 0;
        const CharacterInfo* base = nullptr;
        for (const CharacterInfo& character : info.characters) {
            if (!IsArabicMark(character.character)) {
                // Marks follow their letter in stored text, so the latest character that is no
                // mark is the base. Two marks in a row, such as shadda and fatha, are both checked
                // against the same letter.
                base = &character;
                continue;
            }
            ++marks;
            SCOPED_TRACE("mark U+" + std::to_string(static_cast<unsigned>(character.character)));
            ASSERT_NE(base, nullptr);
            ASSERT_TRUE(base->isVisible);
            EXPECT_TRUE(character.isVisible);
            EXPECT_NEAR(character.xAdvance, character.origin, EPSILON) << "a mark takes no room";
            const float middle = (character.bottomLeft.x + character.topRight.x) / 2.0f;
            EXPECT_GT(middle, base->bottomLeft.x);
            EXPECT_LT(middle, base->topRight.x);
            if (IsBelowMark(character.character)) {
                // Y grows upwards, so a mark below has its top at or under the letter's bottom.
                // One unit of overlap is allowed, here and for marks above.
                EXPECT_LE(character.topRight.y, base->bottomLeft.y + 1.0f);
            } else {
                EXPECT_GE(character.bottomLeft.y, base->topRight.y - 1.0f);
            }
        }
        // Guards against marks being lost or merged on the way, which the loop alone would not
        // notice. The second case, for example, must still have five.
        EXPECT_EQ(marks, static_cast<int>(std::count_if(c.logical.begin(), c.logical.end(), IsArabicMark)));
    }
}

}  // namespace
}  // namespace Engine
