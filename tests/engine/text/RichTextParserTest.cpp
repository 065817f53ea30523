/*
 * Checks how markup becomes a flat list of visible characters that carry their own style. Parse
 * removes the tags it understands and records bold, italic, colour, size, link and sprite on the
 * characters inside them; a tag it cannot resolve stays as ordinary characters. Indices in the
 * result therefore count visible characters, not bytes or tags of the source. Style tags are
 * looked up in a sheet handed to Parse, while sprite tags use a shared registry that the sprite
 * fixture fills before a test and clears after it.
 */
#include "engine/text/RichTextParser.h"

#include <gtest/gtest.h>

#include "engine/text/SpriteAtlasRegistry.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

std::string Visible(const ParsedText& parsed) {
    return Utf8::Encode(parsed.Text());
}

TEST(RichTextParser, NestedTagsApplyToTheCharactersInside) {
    const ParsedText parsed = RichTextParser::Parse("a<b>b<i>c<color=#FF0000>d</color>e</i>f</b>g");
    ASSERT_EQ(Visible(parsed), "abcdefg");
    // The letters a to g sit at 0 to 6, so an index names the letter whose state is checked.
    const auto& c = parsed.characters;
    EXPECT_FALSE(c[0].bold);
    EXPECT_TRUE(c[1].bold);
    EXPECT_FALSE(c[1].italic);
    EXPECT_TRUE(c[2].bold && c[2].italic);
    ASSERT_TRUE(c[3].color.has_value());
    EXPECT_EQ(*c[3].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(c[3].bold && c[3].italic);
    // Closing the colour returns to no colour at all, not to a default one, so the text's own
    // colour can apply.
    EXPECT_FALSE(c[4].color.has_value());
    EXPECT_TRUE(c[4].italic);
    EXPECT_TRUE(c[5].bold && !c[5].italic);
    EXPECT_FALSE(c[6].bold || c[6].italic);
}

TEST(RichTextParser, ColourForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // The tags are left open, which still styles the x. Eight digits end in alpha, so 80 is 128 of
    // 255, and three digits are doubled, so F00 reads as FF0000.
    const Case cases[] = {
        {"<color=#00FF00>x", {0, 1, 0, 1}}, {"<color=\"red\">x", {1, 0, 0, 1}},
        {"<color=blue>x", {0, 0, 1, 1}},    {"<color=#FFFFFF80>x", {1, 1, 1, 128.0f / 255.0f}},
        {"<#F00>x", {1, 0, 0, 1}},
    };
    for (const Case& test : cases) {
        const ParsedText parsed = RichTextParser::Parse(test.text);
        ASSERT_EQ(Visible(parsed), "x") << test.text;
        ASSERT_TRUE(parsed.characters[0].color.has_value()) << test.text;
        EXPECT_EQ(*parsed.characters[0].color, test.expected) << test.text;
    }
}

TEST(RichTextParser, UnknownOrBrokenTagsStayAsText) {
    const char* cases[] = {
        "<unknown>x</unknown>", "<color=nope>x",        "a < b > c", "<b", "1 <2",
        "<size=abc>x",          "<style=\"missing\">x",
    };
    for (const char* text : cases) {
        EXPECT_EQ(Visible(RichTextParser::Parse(text)), text) << text;
    }
    // Known tags around an unknown one still apply.
    const ParsedText parsed = RichTextParser::Parse("<b><x>y</b>");
    EXPECT_EQ(Visible(parsed), "<x>y");
    // The unknown tag takes up positions 0 to 2 as text, which puts the y at 3.
    EXPECT_TRUE(parsed.characters[3].bold);
}

TEST(RichTextParser, LineBreakTagIsALineFeed) {
    EXPECT_EQ(Visible(RichTextParser::Parse("a<br>b")), "a\nb");
}

TEST(RichTextParser, PlainKeepsEveryTag) {
    EXPECT_EQ(Visible(RichTextParser::Plain("<b>x</b>")), "<b>x</b>");
}

TEST(RichTextParser, SizeTagsResolveAgainstTheTextSize) {
    // A percentage counts from the enclosing size: 50% inside size 50 gives 25, not 10. Outside
    // any size tag it counts from the text size, so 200% of 20 gives 40, and +4 gives 24. Closing
    // the inner tag brings back 50 for the d.
    const ParsedText parsed =
        RichTextParser::Parse("a<size=50>b<size=50%>c</size>d</size><size=+4>e</size><size=200%>f");
    ASSERT_EQ(Visible(parsed), "abcdef");
    const float base = 20.0f;
    EXPECT_FLOAT_EQ(parsed.characters[0].size.Resolve(base), 20.0f);
    EXPECT_FLOAT_EQ(parsed.characters[1].size.Resolve(base), 50.0f);
    EXPECT_FLOAT_EQ(parsed.characters[2].size.Resolve(base), 25.0f);
    EXPECT_FLOAT_EQ(parsed.characters[3].size.Resolve(base), 50.0f);
    EXPECT_FLOAT_EQ(parsed.characters[4].size.Resolve(base), 24.0f);
    EXPECT_FLOAT_EQ(parsed.characters[5].size.Resolve(base), 40.0f);
}

TEST(RichTextParser, LinksRecordTheirIdAndCharacters) {
    const ParsedText parsed =
        RichTextParser::Parse("Read <link=\"terms\">the terms</link> and <link=privacy>this</link>.");
    ASSERT_EQ(Visible(parsed), "Read the terms and this.");
    ASSERT_EQ(parsed.links.size(), 2u);
    EXPECT_EQ(parsed.links[0].id, "terms");
    EXPECT_EQ(parsed.links[0].firstCharacterIndex, 5);
    EXPECT_EQ(parsed.links[0].characterCount, 9);
    EXPECT_EQ(parsed.links[1].id, "privacy");
    EXPECT_EQ(parsed.links[1].firstCharacterIndex, 19);
    EXPECT_EQ(parsed.links[1].characterCount, 4);
    EXPECT_EQ(parsed.characters[5].linkIndex, 0);
    EXPECT_EQ(parsed.characters[14].linkIndex, -1);
    EXPECT_EQ(parsed.characters[22].linkIndex, 1);
    // A link left open runs to the end of the text.
    const ParsedText open = RichTextParser::Parse("a<link=x>bc");
    ASSERT_EQ(open.links.size(), 1u);
    EXPECT_EQ(open.links[0].characterCount, 2);
}

class RichTextStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A style is a name with the markup put in place of its opening and closing tags. That
        // markup may hold plain text too, as "loud" does with its exclamation marks.
        _sheet.Add("tricky", "<color=#00FF00><b>", "</b></color>");
        _sheet.Add("loud", "<size=200%>!", "!</size>");
    }
    TextStyleSheet _sheet;
};

TEST_F(RichTextStyleTest, StylesExpandBeforeCharactersAreCounted) {
    const ParsedText parsed = RichTextParser::Parse("the <style=\"tricky\">cat</style> sat", _sheet);
    ASSERT_EQ(Visible(parsed), "the cat sat");
    EXPECT_FALSE(parsed.characters[3].bold);
    // Only "cat", at 4 to 6, is styled; the spaces at 3 and 7 are checked to show that the style
    // does not leak.
    for (int i = 4; i < 7; ++i) {
        EXPECT_TRUE(parsed.characters[i].bold);
        ASSERT_TRUE(parsed.characters[i].color.has_value());
        EXPECT_EQ(*parsed.characters[i].color, (Color{0, 1, 0, 1}));
    }
    EXPECT_FALSE(parsed.characters[7].bold);
    EXPECT_FALSE(parsed.characters[7].color.has_value());
}

TEST_F(RichTextStyleTest, StyleNamesIgnoreCaseAndMayAddText) {
    EXPECT_EQ(Visible(RichTextParser::Parse("<STYLE=\"Tricky\">x</Style>", _sheet)), "x");
    EXPECT_EQ(Visible(RichTextParser::Parse("<style=loud>hey</style>", _sheet)), "!hey!");
}

TEST_F(RichTextStyleTest, StyleNamingItselfDoesNotLoopForever) {
    // The style's opening text names the style again. The inner tag is not expanded a second time
    // and stays as text.
    _sheet.Add("self", "<style=self>", "");
    EXPECT_EQ(Visible(RichTextParser::Parse("<style=self>x", _sheet)), "<style=self>x");
}

class RichTextSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The position in this list is the sprite's index and the number is its aspect: coin is 0,
        // gem is 1 with aspect 2.
        SpriteAtlasRegistry::Register("KerboIAPOfferIcons", {{"coin", 1.0f}, {"gem", 2.0f}});
    }
    void TearDown() override { SpriteAtlasRegistry::Clear(); }
};

TEST_F(RichTextSpriteTest, SpriteTagsResolveAgainstTheRegisteredAtlas) {
    const ParsedText parsed = RichTextParser::Parse(
        "x<sprite=\"KerboIAPOfferIcons\" index=1>y<sprite=\"KerboIAPOfferIcons\" name=\"coin\">");
    ASSERT_EQ(parsed.characters.size(), 4u);
    // A sprite takes one character, the object replacement character. Its spriteIndex points into
    // the parsed sprites, whose own index points into the atlas; -1 marks a character that is no
    // sprite.
    EXPECT_EQ(parsed.characters[1].character, U'\uFFFC');
    ASSERT_EQ(parsed.sprites.size(), 2u);
    EXPECT_EQ(parsed.characters[1].spriteIndex, 0);
    EXPECT_EQ(parsed.sprites[0].atlas, "KerboIAPOfferIcons");
    EXPECT_EQ(parsed.sprites[0].index, 1);
    EXPECT_FLOAT_EQ(parsed.sprites[0].aspect, 2.0f);
    EXPECT_EQ(parsed.sprites[1].index, 0);
    EXPECT_EQ(parsed.characters[2].spriteIndex, -1);
}

TEST_F(RichTextSpriteTest, UnresolvedSpritesStayAsText) {
    // In turn: an unregistered atlas, an index one past the last of two sprites, an unknown name
    // and a negative index.
    const char* cases[] = {
        "<sprite=\"Other\" index=0>",
        "<sprite=\"KerboIAPOfferIcons\" index=2>",
        "<sprite=\"KerboIAPOfferIcons\" name=\"star\">",
        "<sprite=\"KerboIAPOfferIcons\" index=-1>",
    };
    for (const char* text : cases) {
        const ParsedText parsed = RichTextParser::Parse(text);
        EXPECT_EQ(Visible(parsed), text);
        EXPECT_TRUE(parsed.sprites.empty());
    }
}

}  // namespace
}  // namespace Engine
