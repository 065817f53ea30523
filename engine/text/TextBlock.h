#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/text/TextInfo.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Font;
class GlyphAtlas;
class Texture;

// One vertex of a laid-out text, in the text's local space (y up).
struct TextMeshVertex final {
    glm::vec3 position{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 uv{0.0f};
};

// The quads of one material of a text: a glyph atlas or a sprite atlas's sprite texture.
struct TextMesh final {
    int materialIndex = 0;
    std::shared_ptr<const Texture> texture;
    std::vector<TextMeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// What every text component shares: the string, its layout settings and margins, the laid-out
// geometry (stale after any change until read or forced), per-character vertex edits, the outline
// and the meshes drawn from the layout. Components supply the rectangle, pivot and colour, and
// the unit their font sizes are in.
class TextBlock {
public:
    // `localUnitsPerPoint`: local units per unit of font size. With `oversample`, glyphs are
    // laid out at a finer size so magnified world text stays sharp: the size they cover on screen
    // once the component tells it (SetScreenPixelsPerLocalUnit), else a fixed finer size.
    TextBlock(float localUnitsPerPoint, bool oversample);
    virtual ~TextBlock() = default;
    // Copies (cloned objects) take the settings and the current layout.
    TextBlock(const TextBlock&) = default;
    TextBlock& operator=(const TextBlock&) = delete;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    // Null until a font is set: the library's default font is drawn.
    const std::shared_ptr<Font>& GetFont() const { return _settings.font; }
    void SetFont(std::shared_ptr<Font> font);
    // A font of the FontLibrary by name; false (the font stays) when the library has none by it.
    bool SetFont(std::string_view name);

    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    bool AutoSize() const { return _settings.autoSize; }
    void SetAutoSize(bool autoSize);
    float FontSizeMin() const { return _settings.fontSizeMin; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const { return _settings.fontSizeMax; }
    void SetFontSizeMax(float size);
    FontStyle GetFontStyle() const { return _settings.fontStyle; }
    void SetFontStyle(FontStyle style);

    HorizontalAlignment GetHorizontalAlignment() const { return _settings.horizontalAlignment; }
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const { return _settings.verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment alignment);
    bool WordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool wrap);
    bool BalanceLines() const { return _settings.balanceLines; }
    void SetBalanceLines(bool balance);
    TextOverflow Overflow() const { return _settings.overflow; }
    void SetOverflow(TextOverflow overflow);

    // Hundredths of the font size, as in TextLayoutSettings.
    float CharacterSpacing() const { return _settings.characterSpacing; }
    void SetCharacterSpacing(float spacing);
    float WordSpacing() const { return _settings.wordSpacing; }
    void SetWordSpacing(float spacing);
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    float ParagraphSpacing() const { return _settings.paragraphSpacing; }
    void SetParagraphSpacing(float spacing);
    bool Kerning() const { return _settings.kerning; }
    void SetKerning(bool kerning);
    // Kept for styles copied between texts; glyph quads are already cut with room to spare.
    bool ExtraPadding() const { return _extraPadding; }
    void SetExtraPadding(bool extraPadding) { _extraPadding = extraPadding; }

    // Left, top, right, bottom, in local units.
    const glm::vec4& Margins() const { return _margins; }
    void SetMargins(const glm::vec4& margins);

    bool RightToLeft() const { return _settings.rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool richText);
    // Null: the default style sheet. The sheet stays the caller's.
    void SetStyleSheet(const TextStyleSheet* styleSheet);
    const TextStyleSheet* StyleSheet() const { return _settings.styleSheet; }

    // Outline width 0..1 (clamped): at 1 the outline reaches a quarter of each character's size
    // beyond its glyph; 0 draws none. Drawn behind the glyphs in every glyph mesh.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const Color& color);

    // Lays the text out now, even on an inactive object; vertex edits are dropped.
    void ForceMeshUpdate() const;
    // The current layout, laid out first when something changed since the last one.
    const TextInfo& GetTextInfo() const;
    // The font size after auto-size, in the component's font units.
    float LaidOutFontSize() const { return GetTextInfo().fontSize; }
    float PreferredWidth() const { return GetTextInfo().preferredWidth; }
    float PreferredHeight() const { return GetTextInfo().preferredHeight; }

    // A character's quad corners in local space (bottom-left, top-left, top-right, bottom-right),
    // edits included; false for characters without a quad (spaces) or out of range.
    bool GetCharacterVertices(int characterIndex, std::array<glm::vec3, 4>& corners) const;
    // Moves a character's quad corners until the next layout; every mesh drawing the character
    // (sprite, glyph, outline) follows. False when the character has no quad.
    bool SetCharacterVertices(int characterIndex, const std::array<glm::vec3, 4>& corners);

    // The drawn quads, one mesh per material in the layout's order (empty meshes included), in
    // local space; every vertex alpha is multiplied by `alpha`.
    void BuildMeshes(std::vector<TextMesh>& meshes, float alpha = 1.0f) const;

protected:
    // The rectangle (local units) and the pivot (0..1 across it) the text is laid out in.
    const glm::vec2& LayoutRectSize() const { return _rectSize; }
    const glm::vec2& LayoutPivot() const { return _settings.pivot; }
    void SetLayoutRect(const glm::vec2& size, const glm::vec2& pivot);
    const Color& LayoutColor() const { return _settings.color; }
    void SetLayoutColor(const Color& color);
    // How many screen pixels one local unit covers now (0: unknown). An oversampled text whose
    // glyphs would be drawn at another pixel size than they cover lays out again at that size.
    void SetScreenPixelsPerLocalUnit(float pixels);
    // Called after any change that makes the layout stale.
    virtual void OnTextBlockChanged() {}
    // Called before each read of the layout, for components whose rect or colour live elsewhere.
    virtual void RefreshLayoutInputs() const {}
    void MarkChanged();

private:
    std::shared_ptr<const Texture> TextureFor(const GlyphAtlas& atlas) const;
    std::shared_ptr<const Texture> SpriteTextureFor(const TextMaterial& material, int spriteIndex,
                                                    glm::vec2& uvMin, glm::vec2& uvMax) const;
    float Oversampling() const;
    void AppendQuad(TextMesh& mesh, const std::array<glm::vec3, 4>& corners, const Color& color,
                    const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec2& offset) const;

    const float _localUnitsPerPoint;
    const bool _oversample;
    std::string _text;
    TextLayoutSettings _settings;
    glm::vec2 _rectSize{20.0f, 5.0f};
    glm::vec4 _margins{0.0f};
    bool _extraPadding = false;
    float _outlineWidth = 0.0f;
    Color _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    mutable TextInfo _info;
    // Corners of each quad of _info.quads, reset at each layout and moved by vertex edits.
    mutable std::vector<std::array<glm::vec3, 4>> _quadCorners;
    mutable bool _stale = true;
    float _screenPixelsPerLocalUnit = 0.0f;
    mutable float _laidOutOversampling = 0.0f;
    // One live texture per atlas, so the backend's cache keeps each upload until the atlas changes.
    mutable std::map<const GlyphAtlas*, std::shared_ptr<const Texture>> _textures;
};

}  // namespace Engine
