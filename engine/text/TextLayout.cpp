/*
 * Turns a marked-up string and its settings into placed characters, lines, words, links and quads.
 * The string is parsed once and its break positions are found once; a measuring pass then shapes
 * the characters, breaks them into lines and stacks the baselines for one font size. Auto-size
 * repeats that pass at trial sizes, and a last pass at the chosen size feeds the placing loop.
 * Measured positions count from the top of the text block, and only the placing loop moves them
 * into the rectangle's local space. Items, parsed characters and resulting characters share one
 * index, which lines, words and links rely on.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextStyleSheet.h"

namespace Engine {

namespace {

// Used when a family has no italic face: a quad 20 units high gets its top edge moved 4 units to
// the right.
constexpr float ITALIC_SHEAR = 0.2f;
// Slack in local units for rounding in summed advances, so a line that exactly fills its width is
// not wrapped.
constexpr float FIT_TOLERANCE = 0.01f;
// Each step halves the size range: 18 to 72 shrinks to 54 / 4096, about 0.013, after twelve.
constexpr int AUTO_SIZE_STEPS = 12;
constexpr int TAB_SPACES = 4;
// Fourteen halvings of a 200 unit width leave a gap of about 0.012. Each step breaks the whole
// text again, so this number sets the cost of balancing.
constexpr int BALANCE_STEPS = 14;

// A parsed character with its resolved face, size and shaping result. All lengths here depend on
// the font size of the pass, so items are rebuilt for every trial size.
struct Item {
    RichCharacter rich;
    const Font* face = nullptr;
    bool syntheticItalic = false;
    float size = 0.0f;
    float advance = 0.0f;
    FontMetrics metrics;
    std::vector<ShapedGlyph> glyphs;  // visual order inside the character's advance
};

// A half-open range of items. Lines follow one another without gaps, and a line feed belongs to
// the line it ends. Ascent and descent are relative to the baseline, with descent added to it, so
// below the baseline is negative.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;  // one past the last character
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    bool endsParagraph = false;
};

// The outcome of one pass at one font size, not yet aligned or moved into the rectangle. There is
// one baseline per line, at the same index.
struct Measured {
    std::vector<Item> items;
    std::vector<Line> lines;
    std::vector<float> baselines;  // relative to the top of the block, y up
    float blockHeight = 0.0f;
    float widestLine = 0.0f;
    float unwrappedWidth = 0.0f;
};

bool IsLineFeed(char32_t c) {
    return c == U'\n';
}

// Line feeds and tabs count too. Such characters skip the fallback search, are kept out of shaping
// runs and end words.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

const Font& Styled(const Font& font, bool bold, bool italic) {
    if (bold && italic) {
        return font.BoldItalic();
    }
    if (bold) {
        return font.Bold();
    }
    return italic ? font.Italic() : font;
}

std::vector<Item> MeasureItems(const ParsedText& parsed, const TextLayoutSettings& settings, const Font& base,
                               float fontSize) {
    // The styles are bit flags, so BoldItalic (3) sets both. They are combined with the tags by
    // "or": markup can add bold or italic to the text's style but not take it away.
    const bool styleBold = (static_cast<int>(settings.fontStyle) & static_cast<int>(FontStyle::Bold)) != 0;
    const bool styleItalic =
        (static_cast<int>(settings.fontStyle) & static_cast<int>(FontStyle::Italic)) != 0;
    std::vector<Item> items(parsed.characters.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        item.rich = parsed.characters[i];
        const bool bold = item.rich.bold || styleBold;
        const bool italic = item.rich.italic || styleItalic;
        const char32_t c = item.rich.character;
        const Font* family = &base;
        // Fallbacks are searched only when the base font lacks the character, and the first one
        // that has it wins, so their order matters. If none has it, the base font stays and shapes
        // the character anyway.
        if (!IsControl(c) && item.rich.spriteIndex < 0 && !base.HasCharacter(c)) {
            for (const auto& fallback : FontLibrary::Fallbacks()) {
                if (fallback->HasCharacter(c)) {
                    family = fallback.get();
                    break;
                }
            }
        }
        item.face = &Styled(*family, bold, italic);
        // The family is asked, not the styled face, because the shear must replace an italic face
        // that the family cannot supply.
        item.syntheticItalic = italic && !family->HasItalicFace();
        RichSize size = item.rich.size;
        // Only the absolute and additive parts are scaled, since they are written in the markup's
        // units. With a scale of 2, an absolute size of 20 becomes 40; whatever else the size
        // holds is resolved against the font size unscaled.
        size.absolute *= settings.markupSizeScale;
        size.add *= settings.markupSizeScale;
        // A subtracting tag can push the size below zero; the clamp keeps metrics and shaping from
        // receiving a negative size.
        item.size = std::max(0.0f, size.Resolve(fontSize));
        item.metrics = item.face->Metrics(item.size);
    }
    // Shape runs of one face and size; line feeds, tabs and sprites stand alone.
    const auto standsAlone = [](const Item& item) {
        return IsControl(item.rich.character) || item.rich.spriteIndex >= 0;
    };
    std::size_t start = 0;
    while (start < items.size()) {
        std::size_t end = start + 1;
        // Neighbours are shaped together so that kerning and joining work across them. A change of
        // face or size ends the run, because one call to the shaper takes a single face and size.
        if (!standsAlone(items[start])) {
            while (end < items.size() && !standsAlone(items[end]) && items[end].face == items[start].face &&
                   items[end].size == items[start].size) {
                ++end;
            }
            std::u32string run;
            for (std::size_t i = start; i < end; ++i) {
                run.push_back(items[i].rich.character);
            }
            for (const ShapedGlyph& glyph :
                 items[start].face->Shape(run, items[start].size, settings.rightToLeft, settings.kerning)) {
                // The run holds one UTF-32 unit per item, so a cluster is the offset of an item
                // from the run's start. When several characters merge into one glyph, the item
                // named by the cluster gets the glyph and its whole advance; an item named by no
                // glyph keeps a zero advance.
                Item& owner = items[start + glyph.cluster];
                owner.glyphs.push_back(glyph);
                owner.advance += glyph.xAdvance;
            }
        } else if (items[start].rich.character == U'\t') {
            float space = 0.0f;
            for (const ShapedGlyph& glyph : items[start].face->Shape(U" ", items[start].size, false, false)) {
                space += glyph.xAdvance;
            }
            // A tab has a fixed width of four spaces wherever it stands; it does not align to tab
            // stops.
            items[start].advance = space * TAB_SPACES;
        } else if (items[start].rich.spriteIndex >= 0) {
            const RichSprite& sprite =
                parsed.sprites[static_cast<std::size_t>(items[start].rich.spriteIndex)];
            // A sprite is as high as the face's ascent and keeps its aspect: an ascent of 30 with
            // an aspect of 1.5 gives an advance of 45.
            items[start].advance = items[start].metrics.ascent * sprite.aspect;
        }
        start = end;
    }
    // Spacing is added after shaping, when the advances are complete, and before line breaking,
    // which must see it. It scales with the character's own size: a spacing of 5 at size 40 adds 2
    // units. Line feeds are left out and keep a zero advance.
    for (Item& item : items) {
        const char32_t c = item.rich.character;
        if (IsLineFeed(c)) {
            continue;
        }
        item.advance += settings.characterSpacing * item.size / 100.0f;
        if (LineBreaker::IsWhiteSpace(c)) {
            item.advance += settings.wordSpacing * item.size / 100.0f;
        }
    }
    return items;
}

float LineWidth(const std::vector<Item>& items, std::size_t first, std::size_t end) {
    // Trailing white space is dropped so that it affects neither alignment nor fitting; a range of
    // nothing but white space has width 0. Character spacing after the last remaining character
    // still counts.
    while (end > first && (LineBreaker::IsWhiteSpace(items[end - 1].rich.character) ||
                           IsLineFeed(items[end - 1].rich.character))) {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = first; i < end; ++i) {
        width += items[i].advance;
    }
    return width;
}

// Where lines may start: `words` keeps words whole, `any` also splits a word wider than a line.
struct Breaks {
    // Both lists are indexed by character: a true entry at k means that a line may start with
    // character k.
    std::vector<bool> words;
    std::vector<bool> any;
};

Breaks FindBreaks(const std::u32string& text) {
    return Breaks{LineBreaker::FindWordBreaks(text), LineBreaker::FindBreaks(text)};
}

// The last break of a kind after lineStart and at or before i, or none (lineStart).
std::size_t LastBreak(const std::vector<bool>& breaks, std::size_t lineStart, std::size_t i) {
    // The scan includes i, since the character that does not fit may itself start a line, and
    // leaves out lineStart, so a break that is found always moves the text forward.
    for (std::size_t k = i; k > lineStart; --k) {
        if (breaks[k]) {
            return k;
        }
    }
    return lineStart;
}

// `splitWords` (when given) counts the lines that had to start inside a word.
std::vector<Line> BreakLines(const std::vector<Item>& items, const Breaks& breaks, bool wrap, float maxWidth,
                             int* splitWords = nullptr) {
    // Lines are filled greedily from left to right of the string, with x holding the advance used
    // so far on the current line.
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    float x = 0.0f;
    std::size_t i = 0;
    while (i < items.size()) {
        const char32_t c = items[i].rich.character;
        if (IsLineFeed(c)) {
            lines.push_back(Line{lineStart, i + 1, 0, 0, 0, true});
            lineStart = i + 1;
            x = 0.0f;
            ++i;
            continue;
        }
        // A line takes at least one character however narrow the width is, otherwise the loop
        // would not advance. White space never wraps and may hang past the edge. With a width of
        // 100 and 95 used, a letter of advance 10 wraps and a space does not.
        if (wrap && i > lineStart && !LineBreaker::IsWhiteSpace(c) &&
            x + items[i].advance > maxWidth + FIT_TOLERANCE) {
            // Back to the last word break of this line, else the last place a word may be split;
            // a word that has none is cut before the character that does not fit.
            std::size_t breakAt = LastBreak(breaks.words, lineStart, i);
            // LastBreak returns lineStart to say that it found nothing, so each of these
            // comparisons moves on to the next coarser choice.
            if (breakAt == lineStart) {
                breakAt = LastBreak(breaks.any, lineStart, i);
                if (splitWords != nullptr) {
                    ++*splitWords;
                }
            }
            if (breakAt == lineStart) {
                breakAt = i;
            }
            lines.push_back(Line{lineStart, breakAt, 0, 0, 0, false});
            lineStart = breakAt;
            // The index goes back to the break, so characters already added to the old line are
            // measured again from x = 0 on the new one.
            i = breakAt;
            x = 0.0f;
            continue;
        }
        x += items[i].advance;
        ++i;
    }
    // An empty text has no line at all (the caret then falls back on the face metrics); a text
    // ending in a line feed has an empty last line.
    if (lineStart < items.size() || (!lines.empty() && lines.back().endsParagraph)) {
        lines.push_back(Line{lineStart, items.size(), 0, 0, 0, false});
    }
    return lines;
}

// The narrowest width that keeps the wrapped line count without splitting more words, so the
// lines come out near one length and none is left a stub.
float BalancedWidth(const std::vector<Item>& items, const Breaks& breaks, float maxWidth) {
    // Bisects the width. The upper end is always a width that meets both conditions, starting with
    // maxWidth itself, which is why high is returned and not low. The count of split words is
    // compared as well, because a narrower width could keep the line count by cutting words.
    int splitWords = 0;
    const std::size_t lineCount = BreakLines(items, breaks, true, maxWidth, &splitWords).size();
    float low = 0.0f;
    float high = maxWidth;
    for (int step = 0; step < BALANCE_STEPS; ++step) {
        const float middle = (low + high) / 2.0f;
        int splitsThere = 0;
        if (BreakLines(items, breaks, true, middle, &splitsThere).size() == lineCount &&
            splitsThere <= splitWords) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

Measured Measure(const ParsedText& parsed, const Breaks& breaks, const TextLayoutSettings& settings,
                 const Font& base, float fontSize) {
    Measured measured;
    measured.items = MeasureItems(parsed, settings, base, fontSize);
    const float maxWidth = settings.rectSize.x - settings.margins.x - settings.margins.z;
    measured.lines = BreakLines(measured.items, breaks, settings.wordWrap, maxWidth);
    // A single line has nothing to balance. Lines ended by line feeds are part of the count that
    // balancing preserves.
    if (settings.balanceLines && settings.wordWrap && measured.lines.size() > 1) {
        const float width = BalancedWidth(measured.items, breaks, maxWidth);
        measured.lines = BreakLines(measured.items, breaks, true, width);
    }
    const FontMetrics baseMetrics = base.Metrics(fontSize);
    float baseline = 0.0f;
    for (std::size_t l = 0; l < measured.lines.size(); ++l) {
        Line& line = measured.lines[l];
        // Widths come from the trimmed range, not from the breaker's x, which includes trailing
        // white space.
        line.width = LineWidth(measured.items, line.first, line.end);
        line.ascent = 0.0f;
        line.descent = 0.0f;
        bool any = false;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Item& item = measured.items[i];
            // A line feed with other characters on its line does not affect the height, so a
            // larger size on it cannot push lines apart. Alone on its line it counts, and gives
            // the blank line its height.
            if (IsLineFeed(item.rich.character) && line.end - line.first > 1) {
                continue;
            }
            // The first character sets the values instead of being compared with the initial
            // zeros, which are no real metrics.
            line.ascent = any ? std::max(line.ascent, item.metrics.ascent) : item.metrics.ascent;
            line.descent = any ? std::min(line.descent, item.metrics.descent) : item.metrics.descent;
            any = true;
        }
        // Reached by the empty last line after a closing line feed, which has no items and takes
        // the base font's height.
        if (!any) {
            line.ascent = baseMetrics.ascent;
            line.descent = baseMetrics.descent;
        }
        if (l == 0) {
            // Puts the top of the first line at 0, the top of the block.
            baseline = -line.ascent;
        } else {
            const Line& previous = measured.lines[l - 1];
            // Steps down from the previous baseline, whose line was completed in the loop's last
            // turn. With a previous descent of -8, a line gap of 2, an ascent of 30 and a line
            // spacing of 10 at font size 40, the baseline drops by 8 + 2 + 30 + 4 = 44.
            baseline += previous.descent - baseMetrics.lineGap - line.ascent -
                        settings.lineSpacing * fontSize / 100.0f;
            if (previous.endsParagraph) {
                baseline -= settings.paragraphSpacing * fontSize / 100.0f;
            }
        }
        measured.baselines.push_back(baseline);
        measured.widestLine = std::max(measured.widestLine, line.width);
    }
    // The distance from 0 down to the last line's descent: baselines at -30 and -74 with a descent
    // of -8 give a height of 82.
    measured.blockHeight =
        measured.lines.empty() ? 0.0f : -(measured.baselines.back() + measured.lines.back().descent);
    // The width the text would take without wrapping: its longest paragraph.
    std::size_t paragraphStart = 0;
    // Runs one past the last item so that the final paragraph, which has no line feed after it, is
    // measured too.
    for (std::size_t i = 0; i <= measured.items.size(); ++i) {
        if (i == measured.items.size() || IsLineFeed(measured.items[i].rich.character)) {
            measured.unwrappedWidth =
                std::max(measured.unwrappedWidth, LineWidth(measured.items, paragraphStart, i));
            paragraphStart = i + 1;
        }
    }
    return measured;
}

bool Fits(const Measured& measured, const TextLayoutSettings& settings) {
    const float width = settings.rectSize.x - settings.margins.x - settings.margins.z;
    const float height = settings.rectSize.y - settings.margins.y - settings.margins.w;
    // With wrapping on, height usually decides, as lines are broken to the width. The width test
    // matters without wrapping, or when a single character is wider than the area. A word split
    // between lines still counts as fitting.
    if (measured.blockHeight > height + FIT_TOLERANCE) {
        return false;
    }
    return measured.widestLine <= width + FIT_TOLERANCE;
}

// Tag colours keep the text's own alpha, so fading a text fades its coloured words with it.
Color CharacterColor(const RichCharacter& rich, const Color& textColor) {
    Color color = textColor;
    if (rich.color) {
        color = *rich.color;
        color.a *= textColor.a;
    }
    // An alpha tag replaces the alpha of a colour tag instead of multiplying it. With a text alpha
    // of 0.5, a tag colour of alpha 0.8 gives 0.4, and an added alpha of 0.5 gives 0.25.
    if (rich.alpha) {
        color.a = *rich.alpha * textColor.a;
    }
    return color;
}

// Finds or adds a material. Entries are only appended, so indices already stored in quads stay
// valid, and equal sources share one entry. Sprites pass a null atlas and are told apart by name.
int MaterialIndex(TextInfo& info, GlyphAtlas* atlas, const std::string& spriteAtlas) {
    for (std::size_t m = 0; m < info.materials.size(); ++m) {
        if (info.materials[m].atlas == atlas && info.materials[m].spriteAtlas == spriteAtlas) {
            return static_cast<int>(m);
        }
    }
    info.materials.push_back(
        TextMaterial{atlas, spriteAtlas, atlas != nullptr ? atlas->weak_from_this().lock() : nullptr});
    return static_cast<int>(info.materials.size()) - 1;
}

}  // namespace

TextInfo TextLayout::Layout(std::string_view source, const TextLayoutSettings& settings) {
    TextInfo info;
    info.font = settings.font ? settings.font : FontLibrary::Default();
    // With neither a given nor a default font, the result is empty: no characters, no lines and
    // zero sizes.
    if (!info.font) {
        return info;
    }
    const Font& base = *info.font;
    const TextStyleSheet& styles =
        settings.styleSheet != nullptr ? *settings.styleSheet : TextStyleSheet::Default();
    const ParsedText parsed =
        settings.richText ? RichTextParser::Parse(source, styles) : RichTextParser::Plain(source);
    // Break positions depend on the text alone, so one search serves every size that auto-size
    // tries.
    const Breaks breaks = FindBreaks(parsed.Text());

    float fontSize = settings.fontSize;
    if (settings.autoSize) {
        // The largest size between min and max at which the text fits its rectangle.
        float low = std::min(settings.fontSizeMin, settings.fontSizeMax);
        // Taking the smaller and the larger value lets the two limits be given in either order.
        float high = std::max(settings.fontSizeMin, settings.fontSizeMax);
        // The maximum is tried first because halving only approaches it and would end just below
        // it.
        if (Fits(Measure(parsed, breaks, settings, base, high), settings)) {
            low = high;
        } else {
            for (int step = 0; step < AUTO_SIZE_STEPS; ++step) {
                const float middle = (low + high) / 2.0f;
                if (Fits(Measure(parsed, breaks, settings, base, middle), settings)) {
                    // The lower end is a size that was seen to fit, or the untested minimum. From
                    // 18 to 72 the first trial is 45, and if that fits the next is 58.5.
                    low = middle;
                } else {
                    high = middle;
                }
            }
        }
        // When nothing fits, this is the minimum size, and the overflow setting decides what
        // happens to the excess.
        fontSize = low;
    }
    info.fontSize = fontSize;
    info.faceInfo = base.Metrics(fontSize);
    const Measured measured = Measure(parsed, breaks, settings, base, fontSize);

    const glm::vec2 size = settings.rectSize;
    // The pivot is the origin: a 200 by 50 rectangle with a centred pivot and no margins runs from
    // -100 to 100 and from -25 to 25.
    const float left = -settings.pivot.x * size.x + settings.margins.x;
    const float right = (1.0f - settings.pivot.x) * size.x - settings.margins.z;
    const float top = (1.0f - settings.pivot.y) * size.y - settings.margins.y;
    const float bottom = -settings.pivot.y * size.y + settings.margins.w;
    const float areaWidth = right - left;
    const float areaHeight = top - bottom;
    float blockTop = top;
    if (settings.verticalAlignment == VerticalAlignment::Middle) {
        // A block taller than the area makes the difference negative and starts above the top. For
        // an area of 50 and a block of 82, Middle starts 16 higher and Bottom 32 higher.
        blockTop = top - (areaHeight - measured.blockHeight) / 2.0f;
    } else if (settings.verticalAlignment == VerticalAlignment::Bottom) {
        blockTop = top - (areaHeight - measured.blockHeight);
    }
    // The width ignores wrapping, while the height is that of the lines as they were wrapped; both
    // are for the chosen font size.
    info.preferredWidth = measured.unwrappedWidth + settings.margins.x + settings.margins.z;
    info.preferredHeight = measured.blockHeight + settings.margins.y + settings.margins.w;

    info.characters.resize(measured.items.size());
    bool anyBounds = false;
    for (std::size_t l = 0; l < measured.lines.size(); ++l) {
        const Line& line = measured.lines[l];
        const float baseline = blockTop + measured.baselines[l];
        // A hidden line keeps its LineInfo and its character boxes, but its characters are marked
        // invisible and get no quads.
        const bool hidden = settings.overflow == TextOverflow::Truncate && l > 0 &&
                            baseline + line.descent < bottom - FIT_TOLERANCE;
        info.isTruncated = info.isTruncated || hidden;
        float lineLeft = left;
        if (settings.horizontalAlignment == HorizontalAlignment::Center) {
            // The width leaves out trailing white space, so the visible part of the line is
            // centred and the white space hangs beyond it.
            lineLeft = left + (areaWidth - line.width) / 2.0f;
        } else if (settings.horizontalAlignment == HorizontalAlignment::Right) {
            lineLeft = right - line.width;
        }
        LineInfo lineInfo;
        lineInfo.firstCharacterIndex = static_cast<int>(line.first);
        lineInfo.lastCharacterIndex = static_cast<int>(line.end) - 1;
        lineInfo.characterCount = static_cast<int>(line.end - line.first);
        lineInfo.ascender = baseline + line.ascent;
        lineInfo.descender = baseline + line.descent;
        lineInfo.baseline = baseline;
        lineInfo.width = line.width;
        lineInfo.lineHeight = line.ascent - line.descent;
        // Left to right the pen starts at the line's left end; right to left at its right end.
        float pen = settings.rightToLeft ? lineLeft + line.width : lineLeft;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Item& item = measured.items[i];
            CharacterInfo& character = info.characters[i];
            // The slot's left end is taken before the pen moves. Right to left, a pen at 100 and
            // an advance of 12 give a slot from 88 to 100, and the next character ends at 88.
            const float slotLeft = settings.rightToLeft ? pen - item.advance : pen;
            pen += settings.rightToLeft ? -item.advance : item.advance;
            character.character = item.rich.character;
            character.index = static_cast<int>(i);
            character.origin = slotLeft;
            character.xAdvance = slotLeft + item.advance;
            character.baseLine = baseline;
            character.ascender = baseline + item.metrics.ascent;
            character.descender = baseline + item.metrics.descent;
            character.pointSize = item.size;
            // A font size of 0 would divide by zero, so the scale falls back to 1.
            character.scale = fontSize > 0.0f ? item.size / fontSize : 1.0f;
            character.lineNumber = static_cast<int>(l);
            character.linkIndex = item.rich.linkIndex;
            character.spriteIndex = item.rich.spriteIndex;
            character.color = CharacterColor(item.rich, settings.color);
            character.bold = item.rich.bold ||
                             (static_cast<int>(settings.fontStyle) & static_cast<int>(FontStyle::Bold)) != 0;
            character.italic = item.rich.italic || (static_cast<int>(settings.fontStyle) &
                                                    static_cast<int>(FontStyle::Italic)) != 0;

            // The advance box stands for characters without ink; the first glyph with ink replaces
            // it below.
            glm::vec2 inkMin{slotLeft, character.descender};
            glm::vec2 inkMax{slotLeft + item.advance, character.ascender};
            bool ink = false;
            if (item.rich.spriteIndex >= 0) {
                inkMin = {slotLeft, baseline};
                inkMax = {slotLeft + item.advance, baseline + item.metrics.ascent};
                ink = item.advance > 0.0f;
            } else if (!IsControl(item.rich.character) && !LineBreaker::IsWhiteSpace(item.rich.character)) {
                float glyphPen = slotLeft;
                // Glyphs without a bitmap area add no ink but still move the pen. Offsets shift
                // only their own glyph. With a bearingY of 20 and a height of 26, the box reaches
                // from 6 below the baseline to 20 above it.
                for (const ShapedGlyph& glyph : item.glyphs) {
                    if (glyph.width > 0.0f && glyph.height > 0.0f) {
                        const glm::vec2 low{glyphPen + glyph.xOffset + glyph.bearingX,
                                            baseline + glyph.yOffset + glyph.bearingY - glyph.height};
                        const glm::vec2 high{low.x + glyph.width, low.y + glyph.height};
                        inkMin = ink ? glm::min(inkMin, low) : low;
                        inkMax = ink ? glm::max(inkMax, high) : high;
                        ink = true;
                    }
                    glyphPen += glyph.xAdvance;
                }
            }
            character.isVisible = ink && !hidden;
            character.bottomLeft = inkMin;
            character.topRight = inkMax;
            character.topLeft = {inkMin.x, inkMax.y};
            character.bottomRight = {inkMax.x, inkMin.y};
            if (character.isVisible) {
                lineInfo.visibleCharacterCount++;
                // The first visible character sets the bounds, so the initial zero point is not
                // drawn into them. Text with nothing visible keeps zero bounds.
                info.boundsMin = anyBounds ? glm::min(info.boundsMin, inkMin) : inkMin;
                info.boundsMax = anyBounds ? glm::max(info.boundsMax, inkMax) : inkMax;
                anyBounds = true;
            }
            // Boxes, visibility and bounds are complete by now, so measuring without quads gives
            // the same geometry.
            if (!character.isVisible || !settings.buildQuads) {
                continue;
            }
            if (item.rich.spriteIndex >= 0) {
                const RichSprite& sprite = parsed.sprites[static_cast<std::size_t>(item.rich.spriteIndex)];
                GlyphQuad quad;
                quad.materialIndex = MaterialIndex(info, nullptr, sprite.atlas);
                quad.character = item.rich.character;
                quad.spriteIndex = sprite.index;
                quad.bottomLeft = inkMin;
                quad.topRight = inkMax;
                // White leaves the sprite's own colours unchanged; from the character's colour it
                // takes only the alpha, so it fades with the text.
                quad.color = Color{1.0f, 1.0f, 1.0f, character.color.a};
                quad.characterIndex = character.index;
                character.materialReferenceIndex = quad.materialIndex;
                character.vertexIndex = static_cast<int>(info.quads.size()) * 4;
                info.quads.push_back(quad);
                continue;
            }
            // One quad per character: its bitmap is drawn from the character, so the quad covers
            // the ink of all the glyphs the shaper made of it.
            GlyphAtlas& atlas = item.face->Atlas(std::max(1, static_cast<int>(std::lround(item.size))));
            const GlyphAtlas::Slot& slot = atlas.Find(item.rich.character);
            // Without a bitmap no quad is made; the character stays visible and keeps -1 as its
            // material and vertex index.
            if (slot.source.w <= 0) {
                continue;
            }
            GlyphQuad quad;
            quad.materialIndex = MaterialIndex(info, &atlas, std::string());
            quad.font = item.face;
            quad.glyphId = item.glyphs.empty() ? 0 : item.glyphs.front().glyphId;
            quad.character = item.rich.character;
            quad.source = slot.source;
            quad.bottomLeft = inkMin;
            quad.topRight = inkMax;
            quad.italicShear = item.syntheticItalic ? ITALIC_SHEAR : 0.0f;
            quad.color = character.color;
            quad.characterIndex = character.index;
            character.materialReferenceIndex = quad.materialIndex;
            // Taken before the quad is added, so the third quad gives 8.
            character.vertexIndex = static_cast<int>(info.quads.size()) * 4;
            info.quads.push_back(quad);
        }
        // One entry per measured line, hidden ones included, which makes lineNumber a valid index
        // into the lines.
        info.lines.push_back(lineInfo);
    }

    // Words are runs of characters between white space and line feeds.
    for (std::size_t i = 0; i < info.characters.size();) {
        const char32_t c = info.characters[i].character;
        if (LineBreaker::IsWhiteSpace(c) || IsControl(c)) {
            ++i;
            continue;
        }
        // Wrapping plays no part here: a word split over two lines remains one word. The last
        // index is inclusive, so "ab cd" gives 0 to 1 and 3 to 4.
        std::size_t end = i;
        while (end < info.characters.size() && !LineBreaker::IsWhiteSpace(info.characters[end].character) &&
               !IsControl(info.characters[end].character)) {
            ++end;
        }
        info.words.push_back(
            WordInfo{static_cast<int>(i), static_cast<int>(end) - 1, static_cast<int>(end - i)});
        i = end;
    }
    // Copied in the parser's order, so a link keeps the index it had in the parsed text.
    for (const RichLink& link : parsed.links) {
        info.links.push_back(LinkInfo{link.id, link.firstCharacterIndex, link.characterCount});
    }
    return info;
}

}  // namespace Engine
