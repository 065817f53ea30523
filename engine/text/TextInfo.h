#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/text/Font.h"

namespace Engine {

class GlyphAtlas;

// Geometry of one character of the visible text (tags not counted), in the text's local space:
// origin at the rectangle's pivot, y up. Characters without ink (spaces, line feeds) have
// isVisible = false and a box as wide as their advance from descender to ascender.
struct CharacterInfo {
    char32_t character = 0;
    int index = 0;
    bool isVisible = false;
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topLeft{0.0f};
    glm::vec2 topRight{0.0f};
    glm::vec2 bottomRight{0.0f};
    float origin = 0.0f;    // left end of the character's advance
    float xAdvance = 0.0f;  // right end of the character's advance
    float baseLine = 0.0f;
    float ascender = 0.0f;  // y of the character's ascent line
    float descender = 0.0f;
    float pointSize = 0.0f;
    float scale = 1.0f;  // pointSize over the text's font size
    int lineNumber = 0;
    int materialReferenceIndex = -1;  // into TextInfo::materials; -1 without a quad
    int vertexIndex = -1;             // 4 × the index of its first quad in TextInfo::quads
    int linkIndex = -1;
    int spriteIndex = -1;
    Color color;
    bool bold = false;
    bool italic = false;
};

struct LineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    int visibleCharacterCount = 0;
    float ascender = 0.0f;  // y of the line's ascent line
    float descender = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;  // without trailing white space
    float lineHeight = 0.0f;
};

struct WordInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = 0;
    int characterCount = 0;
};

struct LinkInfo {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

// What one batch of quads is drawn from: a glyph atlas surface, or a registered sprite atlas.
struct TextMaterial {
    GlyphAtlas* atlas = nullptr;
    std::string spriteAtlas;
    // Keeps the atlas while the text may draw from it: its font drops atlases nothing uses.
    std::shared_ptr<const GlyphAtlas> held;
};

// One glyph or sprite to draw: source rectangle in its atlas, destination rectangle in local
// space (y up), colour. italicShear moves the top edge right by that fraction of the height.
struct GlyphQuad {
    int materialIndex = 0;
    const Font* font = nullptr;  // the face the glyph comes from; null for sprites
    std::uint32_t glyphId = 0;
    char32_t character = 0;
    int spriteIndex = -1;  // index in the sprite atlas
    SDL_Rect source{};
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topRight{0.0f};
    float italicShear = 0.0f;
    Color color;
    int characterIndex = 0;
};

// The box over a run of characters (a word, a link, a marked span): the union of their boxes,
// from the lowest descender to the highest ascender, and the lines it touches.
struct SpanGeometry {
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topRight{0.0f};
    float ascender = 0.0f;
    float descender = 0.0f;
    int firstLine = -1;
    int lastLine = -1;
    bool IsEmpty() const { return firstLine < 0; }
};

// The result of laying out a text.
struct TextInfo {
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;
    std::vector<WordInfo> words;
    std::vector<LinkInfo> links;
    std::vector<TextMaterial> materials;
    std::vector<GlyphQuad> quads;
    float fontSize = 0.0f;  // after auto-size
    FontMetrics faceInfo;   // the text's font at fontSize
    float preferredWidth = 0.0f;
    float preferredHeight = 0.0f;
    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};
    bool isTruncated = false;
    std::shared_ptr<Font> font;  // keeps the faces the quads refer to alive

    int CharacterCount() const { return static_cast<int>(characters.size()); }
    int LineCount() const { return static_cast<int>(lines.size()); }
    // The visible character whose box holds a local point, or -1; invisible ones never match.
    int FindCharacterAt(glm::vec2 local) const;
    // The link with a character box that holds a local point, or -1.
    int FindLinkAt(glm::vec2 local) const;
    // Characters first..last (clamped to the text); empty when none is in range.
    SpanGeometry SpanBox(int first, int last) const;
};

}  // namespace Engine
