#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_face_t;
struct hb_font_t;

namespace Engine {

class GlyphAtlas;

// Vertical metrics of a face at one size, in the same units as the size (pixels of the text's
// local space); descent is negative, below the baseline.
struct FontMetrics {
    float pointSize = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;

    float LineHeight() const { return ascent - descent + lineGap; }
};

// One glyph out of the shaper. cluster is the index of the input character it belongs to;
// bearing and size give the ink box relative to the pen position on the baseline (y up).
struct ShapedGlyph {
    std::uint32_t glyphId = 0;
    std::uint32_t cluster = 0;
    float xAdvance = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float bearingX = 0.0f;
    float bearingY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A font asset: one face of a font file. Metrics and glyph positions come from HarfBuzz on the
// file's own tables, the bitmaps from SDL2_ttf, so layout does not depend on a window.
class Font final {
public:
    // Null (after an error line) when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(std::string name, std::string path, int faceIndex = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    int FaceIndex() const { return _faceIndex; }

    bool HasCharacter(char32_t character) const;
    FontMetrics Metrics(float size) const;
    // Glyphs of a run in visual order; rightToLeft shapes the run as written right to left.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, float size, bool rightToLeft,
                                   bool kerning = true) const;

    // The face drawn for bold or italic text; the face itself when no such face was set.
    const Font& Bold() const { return _bold ? *_bold : *this; }
    const Font& Italic() const { return _italic ? *_italic : *this; }
    const Font& BoldItalic() const;
    bool HasBoldFace() const { return _bold != nullptr; }
    bool HasItalicFace() const { return _italic != nullptr; }
    void SetFaces(std::shared_ptr<Font> bold, std::shared_ptr<Font> italic, std::shared_ptr<Font> boldItalic);

    // The glyph bitmaps at a whole pixel size, made on first use. The font keeps the few sizes used
    // last; older ones go once no laid-out text holds them (auto-sized texts try many sizes).
    GlyphAtlas& Atlas(int pixelSize) const;
    static constexpr size_t KEPT_ATLASES = 6;
    size_t AtlasCount() const { return _atlases.size(); }

private:
    Font(std::string name, std::string path, int faceIndex);

    std::string _name;
    std::string _path;
    int _faceIndex = 0;
    hb_face_t* _face = nullptr;
    hb_font_t* _font = nullptr;
    float _unitsPerEm = 1000.0f;
    std::shared_ptr<Font> _bold;
    std::shared_ptr<Font> _italic;
    std::shared_ptr<Font> _boldItalic;
    struct KeptAtlas {
        std::shared_ptr<GlyphAtlas> atlas;
        std::uint64_t lastUse = 0;
    };
    mutable std::map<int, KeptAtlas> _atlases;
    mutable std::uint64_t _atlasUses = 0;
};

}  // namespace Engine
