/*
 * Lays out short texts through TextLayout::Layout and checks the returned TextInfo: its lines,
 * characters, words, links, quads and materials. Settings supplies the rectangle and font size,
 * and a test then changes the options it is about before calling Layout. Expected values come from
 * arithmetic on those settings, from a second layout with one option changed, or from FontLibrary
 * and LineBreaker. Character indices count laid-out characters, not bytes and not tag text, and y
 * grows upwards, so lower lines have smaller baselines. Only the sprite test touches shared state,
 * the SpriteAtlasRegistry, which its fixture fills and clears.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/SpriteAtlasRegistry.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// Tolerance in layout units for positions that are sums of float advances. Values expected to
// match without such sums use EXPECT_FLOAT_EQ or EXPECT_EQ instead.
constexpr float EPSILON = 0.01f;

// Sets just the size and the rectangle and leaves the other fields at their defaults, so a test
// that depends on an option such as wrapping or overflow either sets it or relies on that default.
TextLayoutSettings Settings(float width, float height, float size = 20.0f) {
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.rectSize = {width, height};
    return settings;
}

// Collects the line's characters with lastCharacterIndex included, invisible ones too, so a space
// or line feed that ended the line is part of the result. A range whose last index lies below its
// first gives an empty string.
std::u32string LineText(const TextInfo& info, const LineInfo& line) {
    std::u32string text;
    for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
        text.push_back(info.characters[static_cast<std::size_t>(i)].character);
    }
    return text;
}

TEST(TextLayout, WrapsAtSpacesInsideTheRectangle) {
    const TextInfo info = TextLayout::Layout("one two three four five six", Settings(120, 200));
    ASSERT_GE(info.LineCount(), 2);
    // Joining the lines back together shows that wrapping neither drops nor repeats a character.
    std::u32string joined;
    for (const LineInfo& line : info.lines) {
        EXPECT_LE(line.width, 120.0f + EPSILON);
        const std::u32string text = LineText(info, line);
        joined += text;
        // Lines start at words; the space that ended a line stays on it, invisible.
        EXPECT_NE(text.front(), U' ');
    }
    EXPECT_EQ(joined, U"one two three four five six");
    for (const LineInfo& line : info.lines) {
        // The address comparison works because the loop binds references to the elements of
        // info.lines; iterating by value would make it true for the last line as well. That line
        // is left out because it ends with the text, not with a space.
        if (&line != &info.lines.back()) {
            const CharacterInfo& last = info.characters[static_cast<std::size_t>(line.lastCharacterIndex)];
            EXPECT_EQ(last.character, U' ');
            EXPECT_FALSE(last.isVisible);
        }
    }
    // Lines go down the rectangle.
    for (int l = 1; l < info.LineCount(); ++l) {
        // With y pointing up, the next line has the smaller baseline, and its top may touch but
        // not cross the bottom of the line before.
        EXPECT_LT(info.lines[l].baseline, info.lines[l - 1].baseline);
        EXPECT_LE(info.lines[l].ascender, info.lines[l - 1].descender + EPSILON);
    }
}

TEST(TextLayout, CutsAWordLongerThanTheLine) {
    // There is no space to break at, so the only way to stay within 60 units is to cut between
    // letters. The check for at least one character per line also guards the progress of the loop:
    // a line that took none would never use up the word.
    const TextInfo info = TextLayout::Layout("abcdefghijklmnopqrstuvwxyz", Settings(60, 400));
    ASSERT_GE(info.LineCount(), 3);
    for (const LineInfo& line : info.lines) {
        EXPECT_LE(line.width, 60.0f + EPSILON);
        EXPECT_GE(line.characterCount, 1);
    }
}

TEST(TextLayout, LineFeedsBreakAndWrapOffKeepsOneLinePerParagraph) {
    TextLayoutSettings settings = Settings(50, 400);
    // With wrapping off the 50-unit width no longer limits a line, which is why the first one is
    // expected to be wider than the rectangle.
    settings.wordWrap = false;
    const TextInfo info = TextLayout::Layout("a long first line\nsecond", settings);
    ASSERT_EQ(info.LineCount(), 2);
    EXPECT_EQ(LineText(info, info.lines[0]), U"a long first line\n");
    EXPECT_EQ(LineText(info, info.lines[1]), U"second");
    EXPECT_GT(info.lines[0].width, 50.0f);
    // "a long first line" fills indices 0 to 16, so 17 is the line feed. It keeps its place in the
    // character list and belongs to the line it ends, but is not drawn.
    EXPECT_FALSE(info.characters[17].isVisible);
    // A trailing line feed opens an empty last line.
    EXPECT_EQ(TextLayout::Layout("x\n", settings).LineCount(), 2);
}

TEST(TextLayout, AlignsLinesInsideTheMarginBox) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
    };
    // Six pairs out of the nine possible ones; each horizontal and each vertical value appears at
    // least once.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top},
        {HorizontalAlignment::Center, VerticalAlignment::Middle},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom},
        {HorizontalAlignment::Left, VerticalAlignment::Bottom},
        {HorizontalAlignment::Right, VerticalAlignment::Top},
        {HorizontalAlignment::Center, VerticalAlignment::Top},
    };
    for (const Case& test : cases) {
        TextLayoutSettings settings = Settings(300, 200);
        settings.pivot = {0.0f, 1.0f};  // local (0, 0) is the top-left corner
        settings.margins = {10, 20, 30, 40};
        settings.horizontalAlignment = test.horizontal;
        settings.verticalAlignment = test.vertical;
        const TextInfo info = TextLayout::Layout("Short\nA somewhat longer line", settings);
        ASSERT_EQ(info.LineCount(), 2);
        // Margins are in the order left, top, right, bottom. In the 300 by 200 rectangle with its
        // top-left corner at (0, 0) that gives left 10, right 300 - 30 = 270, top -20 and bottom
        // -200 + 40 = -160.
        const float left = 10, right = 270, top = -20, bottom = -160;
        for (const LineInfo& line : info.lines) {
            // The extent of a line is taken from the pen position of its first character plus the
            // line width, not from the ink, so side bearings do not disturb the comparison.
            const float start = info.characters[static_cast<std::size_t>(line.firstCharacterIndex)].origin;
            const float end = start + line.width;
            switch (test.horizontal) {
                case HorizontalAlignment::Left:
                    EXPECT_NEAR(start, left, EPSILON);
                    break;
                case HorizontalAlignment::Center:
                    EXPECT_NEAR((start + end) / 2, (left + right) / 2, EPSILON);
                    break;
                case HorizontalAlignment::Right:
                    EXPECT_NEAR(end, right, EPSILON);
                    break;
            }
        }
        // Vertical alignment moves the lines as one block, which reaches from the ascender of the
        // first line to the descender of the last.
        const float blockTop = info.lines.front().ascender;
        const float blockBottom = info.lines.back().descender;
        switch (test.vertical) {
            case VerticalAlignment::Top:
                EXPECT_NEAR(blockTop, top, EPSILON);
                break;
            case VerticalAlignment::Middle:
                EXPECT_NEAR((blockTop + blockBottom) / 2, (top + bottom) / 2, EPSILON);
                break;
            case VerticalAlignment::Bottom:
                EXPECT_NEAR(blockBottom, bottom, EPSILON);
                break;
        }
    }
}

TEST(TextLayout, CharacterGeometryFollowsTheGlyphs) {
    const TextInfo info = TextLayout::Layout("go a\nb", Settings(400, 200, 40));
    ASSERT_EQ(info.CharacterCount(), 6);
    const FontMetrics metrics = FontLibrary::Default()->Metrics(40);
    for (const CharacterInfo& character : info.characters) {
        // The pointer difference is the element's position in the vector, so this ties the stored
        // index to the place where the character is found.
        EXPECT_EQ(character.index, &character - info.characters.data());
        // Ascender and descender are positions in the layout, so the baseline is subtracted before
        // comparing with the font metrics. The descent is negative, as it lies below the baseline.
        EXPECT_NEAR(character.ascender - character.baseLine, metrics.ascent, EPSILON);
        EXPECT_NEAR(character.descender - character.baseLine, metrics.descent, EPSILON);
        EXPECT_FLOAT_EQ(character.pointSize, 40.0f);
        EXPECT_FLOAT_EQ(character.scale, 1.0f);
    }
    const CharacterInfo& g = info.characters[0];
    const CharacterInfo& o = info.characters[1];
    EXPECT_TRUE(g.isVisible);
    // The numbers here and below are loose bounds for size 40: g must reach clearly under the
    // baseline, while o rests on it, rises well above it and stays below the ascender.
    EXPECT_LT(g.bottomLeft.y, g.baseLine - 5.0f);  // the descender of g
    EXPECT_NEAR(o.bottomLeft.y, o.baseLine, 2.0f);
    EXPECT_GT(o.topRight.y, o.baseLine + 15.0f);
    EXPECT_LT(o.topRight.y, o.ascender);
    // Without a slant the quad is an upright rectangle, so the other two corners are made of the
    // coordinates of bottomLeft and topRight. Exact equality is meant here.
    EXPECT_EQ(g.topLeft, glm::vec2(g.bottomLeft.x, g.topRight.y));
    EXPECT_EQ(g.bottomRight, glm::vec2(g.topRight.x, g.bottomLeft.y));
    // Characters follow each other along the pen.
    EXPECT_NEAR(o.origin, g.xAdvance, EPSILON);
    EXPECT_GE(o.bottomLeft.x, g.origin);
    EXPECT_FALSE(info.characters[2].isVisible);  // space
    EXPECT_FALSE(info.characters[4].isVisible);  // line feed
    EXPECT_EQ(info.characters[3].lineNumber, 0);
    EXPECT_EQ(info.characters[5].lineNumber, 1);
    EXPECT_NEAR(info.lines[0].ascender - info.lines[0].baseline, metrics.ascent, EPSILON);
    EXPECT_NEAR(info.faceInfo.ascent, metrics.ascent, EPSILON);
    // The indices are g 0, o 1, space 2, a 3, line feed 4, b 5. Both the space and the line feed
    // end a word, giving "go", "a" and "b", and the last index of a word is inclusive.
    ASSERT_EQ(info.words.size(), 3u);
    EXPECT_EQ(info.words[0].firstCharacterIndex, 0);
    EXPECT_EQ(info.words[0].lastCharacterIndex, 1);
    EXPECT_EQ(info.words[2].firstCharacterIndex, 5);
}

TEST(TextLayout, KerningMovesPairsTogether) {
    TextLayoutSettings settings = Settings(400, 100, 40);
    const TextInfo kerned = TextLayout::Layout("AV", settings);
    settings.kerning = false;
    const TextInfo plain = TextLayout::Layout("AV", settings);
    // The half unit makes the test demand a real shift at size 40, which rounding could not
    // produce.
    EXPECT_LT(kerned.characters[1].origin, plain.characters[1].origin - 0.5f);
}

TEST(TextLayout, MarksSitOnTheirBaseWithoutAdvancing) {
    // Thai ko kai with sara i above it.
    TextLayoutSettings settings = Settings(400, 100, 40);
    // The font is chosen explicitly so that base and mark come from a font for Thai, where the
    // mark can be placed against its base.
    settings.font = FontLibrary::ForLocale("th");
    const TextInfo info = TextLayout::Layout("กิ", settings);
    ASSERT_EQ(info.CharacterCount(), 2);
    const CharacterInfo& base = info.characters[0];
    const CharacterInfo& mark = info.characters[1];
    EXPECT_TRUE(mark.isVisible);
    // xAdvance is the pen position after the character, not a width, so the width is xAdvance
    // minus origin. For a mark it is zero, and the text after it continues where the base ended.
    EXPECT_NEAR(mark.xAdvance - mark.origin, 0.0f, EPSILON);
    EXPECT_NEAR(mark.origin, base.xAdvance, EPSILON);
    // Above the base, within its width.
    EXPECT_GE(mark.bottomLeft.y, base.topRight.y - 1.0f);
    EXPECT_LT(mark.bottomLeft.x, base.topRight.x);
    EXPECT_GT(mark.topRight.x, base.bottomLeft.x);
}

TEST(TextLayout, SizeTagsScaleTheirCharacters) {
    // The percentage applies to the size in the settings: 200% of 20 gives scale 2 and point size
    // 40. The tags themselves leave no entries, hence a count of 2.
    const TextInfo info = TextLayout::Layout("a<size=200%>a</size>", Settings(400, 200, 20));
    ASSERT_EQ(info.CharacterCount(), 2);
    EXPECT_FLOAT_EQ(info.characters[1].scale, 2.0f);
    EXPECT_FLOAT_EQ(info.characters[1].pointSize, 40.0f);
    const float small = info.characters[0].topRight.y - info.characters[0].bottomLeft.y;
    const float large = info.characters[1].topRight.y - info.characters[1].bottomLeft.y;
    EXPECT_NEAR(large, 2 * small, 1.0f);
    // The line is as tall as its tallest character.
    EXPECT_NEAR(info.lines[0].ascender - info.lines[0].baseline,
                info.characters[1].ascender - info.characters[1].baseLine, EPSILON);
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    TextLayoutSettings settings = Settings(200, 60);
    settings.autoSize = true;
    settings.fontSizeMin = 8;
    settings.fontSizeMax = 60;
    const TextInfo info = TextLayout::Layout("A question that needs a few lines to fit", settings);
    // A result strictly between the limits shows that the size came from fitting the text and not
    // from clamping to 8 or 60.
    EXPECT_GT(info.fontSize, 8.0f);
    EXPECT_LT(info.fontSize, 60.0f);
    EXPECT_LE(info.lines.front().ascender - info.lines.back().descender, 60.0f + EPSILON);
    EXPECT_FLOAT_EQ(info.characters[0].pointSize, info.fontSize);
    // Two points larger no longer fits.
    settings.autoSize = false;
    // The same text at a fixed size two points up must overflow the height of 60, so a search that
    // stops at a size well below the largest fitting one fails here.
    settings.fontSize = info.fontSize + 2;
    const TextInfo larger = TextLayout::Layout("A question that needs a few lines to fit", settings);
    EXPECT_GT(larger.lines.front().ascender - larger.lines.back().descender, 60.0f);

    settings.autoSize = true;
    settings.fontSizeMax = 40;
    // Short text fits even at the upper limit, so the limit itself is returned.
    EXPECT_FLOAT_EQ(TextLayout::Layout("Hi", settings).fontSize, 40.0f);
    // Three hundred letters do not fit at any allowed size. The lower limit is used then, and the
    // text is left too big for the rectangle.
    EXPECT_FLOAT_EQ(TextLayout::Layout(std::string(300, 'w'), settings).fontSize, 8.0f);
}

TEST(TextLayout, PreferredSizeIsTheUnwrappedText) {
    TextLayoutSettings settings = Settings(100, 300);
    settings.margins = {5, 0, 7, 0};
    const TextInfo wrapped = TextLayout::Layout("one two three four", settings);
    settings.wordWrap = false;
    const TextInfo single = TextLayout::Layout("one two three four", settings);
    ASSERT_EQ(single.LineCount(), 1);
    // The preferred width ignores wrapping and includes the side margins, 5 + 7 = 12. It can
    // therefore exceed the rectangle, as the next check requires.
    EXPECT_NEAR(wrapped.preferredWidth, single.lines[0].width + 12, EPSILON);
    EXPECT_GT(wrapped.preferredWidth, 100.0f);
    // The height, unlike the width, is that of the wrapped lines. Top and bottom margins are zero
    // here, so the block height alone is compared.
    EXPECT_NEAR(wrapped.preferredHeight, wrapped.lines.front().ascender - wrapped.lines.back().descender,
                EPSILON);
}

TEST(TextLayout, TruncateHidesLinesBelowTheRectangle) {
    TextLayoutSettings settings = Settings(80, 30);
    settings.overflow = TextOverflow::Truncate;
    const TextInfo info = TextLayout::Layout("one two three four five", settings);
    ASSERT_GE(info.LineCount(), 2);
    // A height of 30 has room for one line at size 20. Lines below it stay in info.lines with no
    // visible characters, so LineCount still counts them; what goes away is their quads.
    EXPECT_TRUE(info.isTruncated);
    EXPECT_GT(info.lines[0].visibleCharacterCount, 0);
    EXPECT_EQ(info.lines.back().visibleCharacterCount, 0);
    for (const GlyphQuad& quad : info.quads) {
        EXPECT_EQ(info.characters[static_cast<std::size_t>(quad.characterIndex)].lineNumber, 0);
    }
}

TEST(TextLayout, SpacingAddsToAdvances) {
    TextLayoutSettings settings = Settings(400, 400, 20);
    const TextInfo plain = TextLayout::Layout("ab c\nd", settings);
    settings.characterSpacing = 10;   // 2 units at size 20
    settings.wordSpacing = 50;        // 10 units
    settings.lineSpacing = 25;        // 5 units
    settings.paragraphSpacing = 100;  // 20 units
    const TextInfo spaced = TextLayout::Layout("ab c\nd", settings);
    // Spacings are hundredths of the font size: 10 at size 20 is 2 units. One character precedes
    // b, so it moves by 2.
    EXPECT_NEAR(spaced.characters[1].origin - plain.characters[1].origin, 2.0f, EPSILON);
    // c follows three characters, one of them a space, so it moves by 3 * 2 + 10 = 16. Character
    // spacing is added after the space as well.
    EXPECT_NEAR(spaced.characters[3].origin - plain.characters[3].origin, 2.0f * 3 + 10.0f, EPSILON);
    // A line feed starts a new paragraph, so both line and paragraph spacing apply: 5 + 20 = 25
    // units further down.
    EXPECT_NEAR(plain.lines[1].baseline - spaced.lines[1].baseline, 25.0f, EPSILON);
}

TEST(TextLayout, HitTestsSkipInvisibleCharactersAndFindLinks) {
    const TextInfo info = TextLayout::Layout("ab <link=\"more\">cd</link>", Settings(400, 100, 40));
    const CharacterInfo& b = info.characters[1];
    EXPECT_EQ(info.FindCharacterAt((b.bottomLeft + b.topRight) / 2.0f), 1);
    const CharacterInfo& space = info.characters[2];
    // The point lies midway along the advance of the space and just above the baseline, so it is
    // inside the line. It still gives -1, because the character has no visible box to hit.
    EXPECT_EQ(info.FindCharacterAt({(space.origin + space.xAdvance) / 2, space.baseLine + 5}), -1);
    const CharacterInfo& d = info.characters[4];
    ASSERT_EQ(info.links.size(), 1u);
    EXPECT_EQ(info.links[0].id, "more");
    // The result is an index into info.links, not a character index. Text outside the tag gives
    // -1.
    EXPECT_EQ(info.FindLinkAt((d.bottomLeft + d.topRight) / 2.0f), 0);
    EXPECT_EQ(info.FindLinkAt((b.bottomLeft + b.topRight) / 2.0f), -1);
}

TEST(TextLayout, QuadsComeFromTheGlyphAtlasWithTheirColours) {
    TextLayoutSettings settings = Settings(400, 100, 30);
    settings.color = {1, 1, 1, 0.5f};
    const TextInfo info = TextLayout::Layout("a<color=#FF0000>b</color> c", settings);
    ASSERT_EQ(info.quads.size(), 3u);
    for (const GlyphQuad& quad : info.quads) {
        const CharacterInfo& character = info.characters[static_cast<std::size_t>(quad.characterIndex)];
        // Four vertices belong to a quad, so the first vertex of quad n is 4n. The space has no
        // quad, so character 3 owns quad 2 and vertex 8; quad and character indices must not be
        // mixed up.
        EXPECT_EQ(character.vertexIndex, 4 * static_cast<int>(&quad - info.quads.data()));
        ASSERT_GE(quad.materialIndex, 0);
        GlyphAtlas* atlas = info.materials[static_cast<std::size_t>(quad.materialIndex)].atlas;
        ASSERT_NE(atlas, nullptr);
        ASSERT_NE(atlas->Surface(), nullptr);
        EXPECT_GT(quad.source.w, 0);
        EXPECT_GT(quad.source.h, 0);
        EXPECT_LE(quad.source.x + quad.source.w, atlas->Surface()->w);
        EXPECT_EQ(quad.font, FontLibrary::Default().get());
        EXPECT_NE(quad.glyphId, 0u);
        EXPECT_EQ(quad.bottomLeft, character.bottomLeft);
        EXPECT_EQ(quad.topRight, character.topRight);
        // The bitmap has ink where the quad's source is.
        SDL_Surface* surface = atlas->Surface();
        int inked = 0;
        for (int y = quad.source.y; y < quad.source.y + quad.source.h; ++y) {
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = quad.source.x; x < quad.source.x + quad.source.w; ++x) {
                // Pixels are four bytes wide with alpha in the fourth. Rows are found through
                // pitch, since a row may be longer than its pixels. Counting the opaque ones
                // catches a source rectangle that points at an empty part of the atlas.
                inked += row[x * 4 + 3] > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 10);
    }
    EXPECT_EQ(info.quads[0].color, (Color{1, 1, 1, 0.5f}));
    // The tag replaces red, green and blue, while the alpha of 0.5 from the settings still
    // applies, so fading a whole text also fades its coloured parts.
    EXPECT_EQ(info.quads[1].color, (Color{1, 0, 0, 0.5f}));
    // Measuring only gives the same geometry without quads.
    settings.buildQuads = false;
    const TextInfo measured = TextLayout::Layout("a<color=#FF0000>b</color> c", settings);
    EXPECT_TRUE(measured.quads.empty());
    EXPECT_EQ(measured.characters[3].bottomLeft, info.characters[3].bottomLeft);
}

TEST(TextLayout, MissingCharactersComeFromFallbackFonts) {
    const TextInfo info = TextLayout::Layout("A中", Settings(400, 100, 30));
    ASSERT_EQ(info.quads.size(), 2u);
    EXPECT_TRUE(info.characters[1].isVisible);
    // A material stands for one atlas, so a glyph from another font needs another material and the
    // two quads cannot share one.
    EXPECT_NE(info.quads[0].materialIndex, info.quads[1].materialIndex);
}

TEST(TextLayout, EmptyTextHasNoLinesButFaceMetrics) {
    const TextInfo info = TextLayout::Layout("", Settings(200, 50, 30));
    EXPECT_EQ(info.CharacterCount(), 0);
    EXPECT_EQ(info.LineCount(), 0);
    EXPECT_TRUE(info.quads.empty());
    // The face metrics depend on the font and size alone, so they are filled in even when there is
    // no character to take them from.
    EXPECT_FLOAT_EQ(info.faceInfo.pointSize, 30.0f);
    EXPECT_GT(info.faceInfo.ascent, 0.0f);
    EXPECT_LT(info.faceInfo.descent, 0.0f);
    EXPECT_FLOAT_EQ(info.preferredWidth, 0.0f);
}

TEST(TextLayout, SpanBoxCoversAWordAcrossLines) {
    // "abc def" wrapped after the space; the span runs from 'b' to 'e'.
    const TextInfo info = TextLayout::Layout("abc def", Settings(50, 200, 20));
    ASSERT_EQ(info.LineCount(), 2);
    // Both ends are inclusive: b is index 1, the space 3, d 4 and e 5. The first line holds
    // indices 0 to 3.
    const SpanGeometry span = info.SpanBox(1, 5);
    EXPECT_EQ(span.firstLine, 0);
    EXPECT_EQ(span.lastLine, 1);
    EXPECT_FLOAT_EQ(span.ascender, info.lines[0].ascender);
    EXPECT_FLOAT_EQ(span.descender, info.lines[1].descender);
    // One box has to cover both pieces, so its left edge is set by d at the start of the second
    // line and its right edge by c near the end of the first.
    EXPECT_LE(span.bottomLeft.x, info.characters[4].bottomLeft.x);
    EXPECT_GE(span.topRight.x, info.characters[2].topRight.x);
    // A range wholly past the text gives an empty box, while one that starts before it is cut to
    // the existing characters, here to index 0.
    EXPECT_TRUE(info.SpanBox(10, 12).IsEmpty());
    EXPECT_EQ(info.SpanBox(-3, 0).firstLine, 0);
}

TEST(TextLayout, BoldAndItalicUseTheirFacesOrASlant) {
    const TextInfo info = TextLayout::Layout("a<b>a</b><i>a</i>", Settings(400, 100, 40));
    ASSERT_EQ(info.quads.size(), 3u);
    // Bold and italic glyphs come from faces of their own, and so from other materials than the
    // regular one.
    EXPECT_NE(info.quads[0].materialIndex, info.quads[1].materialIndex);
    EXPECT_NE(info.quads[0].materialIndex, info.quads[2].materialIndex);
    EXPECT_GT(info.characters[1].xAdvance - info.characters[1].origin,
              info.characters[0].xAdvance - info.characters[0].origin);
    EXPECT_TRUE(info.characters[1].bold);
    EXPECT_TRUE(info.characters[2].italic);
    // DejaVu has an oblique face, so nothing is slanted by hand.
    EXPECT_FLOAT_EQ(info.quads[2].italicShear, 0.0f);
    TextLayoutSettings thai = Settings(400, 100, 40);
    thai.font = FontLibrary::ForLocale("th");
    const TextInfo slanted = TextLayout::Layout("<i>ก</i>", thai);
    ASSERT_EQ(slanted.quads.size(), 1u);
    // Here the italic is made by shearing the upright glyph, so the quad carries a shear for the
    // renderer to apply.
    EXPECT_GT(slanted.quads[0].italicShear, 0.0f);
}

// Gives the sprite test a registry with known content and empties it afterwards, since the
// registry is static and would carry over into other tests.
class TextLayoutSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An entry is a name and an aspect ratio, width over height. Its position is the index
        // used in the tag, so index 1 is "wide" with aspect 2.
        SpriteAtlasRegistry::Register("KerboIAPOfferIcons", {{"coin", 1.0f}, {"wide", 2.0f}});
    }
    void TearDown() override { SpriteAtlasRegistry::Clear(); }
};

TEST_F(TextLayoutSpriteTest, SpritesTakeALineAscentTimesTheirAspect) {
    const TextInfo info =
        TextLayout::Layout("x<sprite=\"KerboIAPOfferIcons\" index=1>y", Settings(400, 100, 30));
    ASSERT_EQ(info.CharacterCount(), 3);
    const CharacterInfo& sprite = info.characters[1];
    EXPECT_TRUE(sprite.isVisible);
    // The two sprite indices differ: the character holds 0, although the tag asks for sprite 1 of
    // the atlas, which is what the quad carries.
    EXPECT_EQ(sprite.spriteIndex, 0);
    const float ascent = FontLibrary::Default()->Metrics(30).ascent;
    EXPECT_NEAR(sprite.xAdvance - sprite.origin, 2 * ascent, EPSILON);
    EXPECT_NEAR(info.characters[2].origin, sprite.xAdvance, EPSILON);
    ASSERT_EQ(info.quads.size(), 3u);
    const GlyphQuad& quad = info.quads[1];
    EXPECT_EQ(quad.spriteIndex, 1);
    // A sprite material names its atlas and leaves the glyph atlas pointer null, so code that
    // draws quads has to look at which of the two is set.
    EXPECT_EQ(info.materials[static_cast<std::size_t>(quad.materialIndex)].spriteAtlas, "KerboIAPOfferIcons");
    EXPECT_EQ(info.materials[static_cast<std::size_t>(quad.materialIndex)].atlas, nullptr);
}

// Every line of a wrapped paragraph must start where a line may start.
void ExpectLinesStartAtBreaks(const TextInfo& info, const std::u32string& text) {
    // The flags are looked up by character index, so the text passed in must be the decoded form
    // of exactly what was laid out, without tags. The first line is skipped because it starts the
    // text and needs no break.
    const std::vector<bool> breaks = LineBreaker::FindBreaks(text);
    for (int l = 1; l < info.LineCount(); ++l) {
        EXPECT_TRUE(breaks[static_cast<std::size_t>(info.lines[l].firstCharacterIndex)]) << "line " << l;
    }
}

TEST(TextLayout, CjkWrapsBetweenAnyTwoCharacters) {
    const std::string text = "日本語の文章は空白なしで折り返します。";
    const TextInfo info = TextLayout::Layout(text, Settings(95, 400, 20));
    ASSERT_GE(info.LineCount(), 3);
    for (const LineInfo& line : info.lines) {
        EXPECT_LE(line.width, 95.0f + EPSILON);
        // The full stop never starts a line.
        EXPECT_NE(info.characters[static_cast<std::size_t>(line.firstCharacterIndex)].character, U'。');
    }
    // With glyphs one em wide, 95 units at size 20 have room for four, so a line that broke much
    // too early would fail here.
    EXPECT_GE(info.lines[0].characterCount, 4);
    ExpectLinesStartAtBreaks(info, Utf8::Decode(text));
}

TEST(TextLayout, CjkWrapsBetweenWordsAndPhrases) {
    // At these shares of the whole text's width, a break between any two characters would leave
    // "て！" and "子裡。" on the second line.
    struct Case {
        const char* text;
        float share;
        const char* lastLine;
    };
    const Case cases[] = {
        {"ここは暗すぎる。明かりをつけて！", 0.9f, "つけて！"},
        {"把每顆球放進同色的盒子裡。", 0.8f, "盒子裡。"},
    };
    for (const Case& c : cases) {
        const std::u32string text = Utf8::Decode(c.text);
        // Measuring the whole text first and taking a share of it keeps the case independent of
        // the font's exact widths. At 2000 units the text is on one line.
        const float whole = TextLayout::Layout(c.text, Settings(2000, 400, 20)).preferredWidth;
        const TextInfo info = TextLayout::Layout(c.text, Settings(whole * c.share, 400, 20));
        ASSERT_EQ(info.LineCount(), 2) << c.text;
        EXPECT_EQ(LineText(info, info.lines[1]), Utf8::Decode(c.lastLine)) << c.text;
        // Word breaks are the stricter set of the two: a place where a line may legally start can
        // still lie inside a word or phrase.
        const std::vector<bool> words = LineBreaker::FindWordBreaks(text);
        EXPECT_TRUE(words[static_cast<std::size_t>(info.lines[1].firstCharacterIndex)]) << c.text;
    }
}

TEST(TextLayout, BalancedLinesLeaveNoStubOnTheLastLine) {
    struct Case {
        const char* text;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"Colour the flower. No two neighbours may share a colour!", false},
        {"لوّن الزهرة. لا يجوز أن يتشارك جاران اللون نفسه!", true},
        {"ここは暗すぎる。明かりをつけて！", false},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings = Settings(2000, 400, 20);
        settings.rightToLeft = c.rightToLeft;
        settings.horizontalAlignment = HorizontalAlignment::Center;
        const float whole = TextLayout::Layout(c.text, settings).preferredWidth;
        // At 92% of its full width the text just fails to fit on one line, so filling the first
        // line greedily leaves a short rest on the second.
        settings.rectSize.x = whole * 0.92f;
        const TextInfo greedy = TextLayout::Layout(c.text, settings);
        ASSERT_EQ(greedy.LineCount(), 2) << c.text;
        // Checks the starting point: without a stub under 40% of the first line, the balanced
        // result below would prove nothing.
        ASSERT_LT(greedy.lines[1].width, 0.4f * greedy.lines[0].width) << c.text;

        settings.balanceLines = true;
        const TextInfo balanced = TextLayout::Layout(c.text, settings);
        ASSERT_EQ(balanced.LineCount(), 2) << c.text;
        const float shorter = std::min(balanced.lines[0].width, balanced.lines[1].width);
        const float longer = std::max(balanced.lines[0].width, balanced.lines[1].width);
        // The shorter line must reach 60% of the longer one, whichever comes first. Balancing may
        // only move the break: the line count stays 2, the width limit holds and the second line
        // starts at a word.
        EXPECT_GT(shorter, 0.6f * longer) << c.text;
        EXPECT_LE(longer, settings.rectSize.x + EPSILON) << c.text;
        const std::vector<bool> words = LineBreaker::FindWordBreaks(Utf8::Decode(c.text));
        EXPECT_TRUE(words[static_cast<std::size_t>(balanced.lines[1].firstCharacterIndex)]) << c.text;
    }
}

TEST(TextLayout, BalancingLeavesOneLineAndUnwrappedTextsAlone) {
    TextLayoutSettings settings = Settings(400, 400, 20);
    settings.balanceLines = true;
    const TextInfo one = TextLayout::Layout("one short line", settings);
    ASSERT_EQ(one.LineCount(), 1);
    settings.balanceLines = false;
    // One line has nothing to share its width with, so the option must leave that width unchanged.
    EXPECT_NEAR(one.lines[0].width, TextLayout::Layout("one short line", settings).lines[0].width, EPSILON);
    settings.balanceLines = true;
    settings.wordWrap = false;
    // Only the line feed breaks here. Balancing must not add breaks of its own when wrapping is
    // off.
    EXPECT_EQ(TextLayout::Layout("first line\nand a second", settings).LineCount(), 2);
}

TEST(TextLayout, ThaiWrapsAtWordBreaks) {
    const std::string text = "ภาษาไทยไม่มีช่องว่างระหว่างคำในประโยค";
    // The text has no spaces, so breaks inside it have to come from the word boundaries that
    // LineBreaker finds.
    const TextInfo info = TextLayout::Layout(text, Settings(110, 400, 20));
    ASSERT_GE(info.LineCount(), 2);
    for (const LineInfo& line : info.lines) {
        EXPECT_LE(line.width, 110.0f + EPSILON);
    }
    ExpectLinesStartAtBreaks(info, Utf8::Decode(text));
}

}  // namespace
}  // namespace Engine
