#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextInfo.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Camera;
class Font;
class GlyphAtlas;
class Texture;

// World-space text: a string laid out in a rectangle on its object's plane and drawn one quad per
// glyph from the fonts' glyph atlases. Font sizes are in points, ten to a world unit; the rectangle,
// margins and every laid-out geometry are in the object's local units. Any change makes the layout
// stale, and the next read of the layout (or the next frame) lays it out again, active or not.
class TextRenderer final : public Renderer {
public:
    static constexpr float WORLD_UNITS_PER_POINT = 0.1f;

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

    const Color& GetColor() const { return _settings.color; }
    void SetColor(const Color& color);
    float Alpha() const { return _settings.color.a; }
    // Keeps the colour's red, green and blue.
    void SetAlpha(float alpha);

    HorizontalAlignment GetHorizontalAlignment() const { return _settings.horizontalAlignment; }
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const { return _settings.verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment alignment);
    bool WordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool wrap);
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

    // Left, top, right, bottom, in local units.
    const glm::vec4& Margins() const { return _margins; }
    void SetMargins(const glm::vec4& margins);
    const glm::vec2& RectSize() const { return _rectSize; }
    void SetRectSize(const glm::vec2& size);
    // 0..1 across the rectangle; the object's origin sits at it.
    const glm::vec2& Pivot() const { return _settings.pivot; }
    void SetPivot(const glm::vec2& pivot);

    bool RightToLeft() const { return _settings.rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool richText);
    // Null: the default style sheet. The sheet stays the caller's.
    void SetStyleSheet(const TextStyleSheet* styleSheet);

    // Lays the text out now, even on an inactive object.
    void ForceMeshUpdate() const;
    // The current layout, laid out first when something changed since the last one.
    const TextInfo& GetTextInfo() const;
    // The font size in points after auto-size.
    float LaidOutFontSize() const { return GetTextInfo().fontSize; }
    float PreferredWidth() const { return GetTextInfo().preferredWidth; }
    float PreferredHeight() const { return GetTextInfo().preferredHeight; }

    // The index of the visible character under a screen point seen through `camera` (the main
    // camera when null), or -1: spaces, line feeds and points off the text never match.
    int FindCharacterAt(const glm::vec2& screenPoint, const Camera* camera = nullptr) const;

    Bounds GetBounds() const override;
    // The quads of the first atlas only; the draw list asks BuildDrawItems for all of them.
    void BuildDrawItem(DrawItem& item) const override;
    // One item per glyph atlas the layout draws from, in the order the layout lists them.
    void BuildDrawItems(std::vector<DrawItem>& items) const override;

private:
    void MarkChanged() { _stale = true; }
    void BuildItem(int materialIndex, DrawItem& item) const;
    std::shared_ptr<const Texture> TextureFor(const GlyphAtlas& atlas) const;

    std::string _text;
    TextLayoutSettings _settings;
    glm::vec2 _rectSize{20.0f, 5.0f};
    glm::vec4 _margins{0.0f};
    mutable TextInfo _info;
    mutable bool _stale = true;
    // One live texture per atlas, so the backend's cache keeps each upload until the atlas changes.
    mutable std::map<const GlyphAtlas*, std::shared_ptr<const Texture>> _textures;
};

}  // namespace Engine
