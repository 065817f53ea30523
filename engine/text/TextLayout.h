#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/text/TextInfo.h"

namespace Engine {

class Font;
class TextStyleSheet;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
// Overflow draws every line; Truncate hides the lines that end below the rectangle (the first
// line always shows).
enum class TextOverflow { Overflow, Truncate };

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// Everything a text component hands to layout. Sizes and spacings are in local units (pixels of
// a canvas, or world units of a world text); the spacings are hundredths of the font size, added
// after each character, after each space, between lines and after each line feed.
struct TextLayoutSettings {
    std::shared_ptr<Font> font;  // null: FontLibrary::Default()
    float fontSize = 36.0f;
    bool autoSize = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 rectSize{200.0f, 50.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 margins{0.0f};  // left, top, right, bottom
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wordWrap = true;
    // Wrapped lines are laid out as narrow as their count allows, so they come out near one
    // length (a two-line question never leaves one word alone on its second line).
    bool balanceLines = false;
    TextOverflow overflow = TextOverflow::Overflow;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float lineSpacing = 0.0f;
    float paragraphSpacing = 0.0f;
    bool kerning = true;
    // The string is in reading order from the right: its first character is placed rightmost,
    // each next one to its left, and every line fills from its right end.
    bool rightToLeft = false;
    bool richText = true;
    const TextStyleSheet* styleSheet = nullptr;  // null: TextStyleSheet::Default()
    // Absolute sizes of <size> tags are multiplied by it, for callers that lay out in finer units
    // than the sizes their markup is written in.
    float markupSizeScale = 1.0f;
    // Off for measuring only: no glyph is drawn into an atlas and no quad is made.
    bool buildQuads = true;
};

// Lays out a string: rich-text markup, font fallback per character, HarfBuzz glyph positions,
// line breaking (white space, CJK words, Thai), balanced lines, alignment, auto-size, spacing and overflow.
// The same input gives the same geometry with or without a window.
class TextLayout final {
public:
    static TextInfo Layout(std::string_view text, const TextLayoutSettings& settings);
};

}  // namespace Engine
