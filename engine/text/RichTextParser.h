#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class TextStyleSheet;

// The size a character is drawn at, relative to the text's font size so that auto-size can
// change the base: (absolute > 0 ? absolute : base × factor) + add.
struct RichSize {
    float absolute = 0.0f;
    float factor = 1.0f;
    float add = 0.0f;

    float Resolve(float base) const { return (absolute > 0.0f ? absolute : base * factor) + add; }
};

// One visible-text character with the markup that applies to it.
struct RichCharacter {
    char32_t character = 0;
    std::optional<Color> color;  // none: the text's own colour
    std::optional<float> alpha;  // from <alpha=#AA>, over the colour's alpha
    bool bold = false;
    bool italic = false;
    RichSize size;
    int linkIndex = -1;    // into ParsedText::links
    int spriteIndex = -1;  // into ParsedText::sprites; the character is then U+FFFC
};

struct RichLink {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct RichSprite {
    std::string atlas;
    int index = 0;
    float aspect = 1.0f;
};

struct ParsedText {
    std::vector<RichCharacter> characters;
    std::vector<RichLink> links;
    std::vector<RichSprite> sprites;

    std::u32string Text() const;
};

// Reads the rich-text markup of a string: <b> <i> <color=…> <alpha=#AA> <size=…> <style="…">
// <link="…"> <sprite="Atlas" index=N | name="…"> <br> and their closing tags. Style tags are
// expanded before characters are counted, so character indices count the text without any
// tags. A tag the parser does not know, or cannot resolve, stays in the text as typed.
class RichTextParser final {
public:
    static ParsedText Parse(std::string_view text, const TextStyleSheet& styles);
    static ParsedText Parse(std::string_view text);  // with TextStyleSheet::Default()
    // Every character as typed, tags included (rich text off).
    static ParsedText Plain(std::string_view text);
};

}  // namespace Engine
