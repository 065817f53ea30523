#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <glm/mat4x4.hpp>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

glm::vec2 Scaled(const glm::vec2& v, float scale) {
    return v * scale;
}

// Glyph bitmaps are drawn at the size layout works at, so layout works in finer units than points
// (up to this many) to keep world text sharp when the camera magnifies it.
constexpr float MAX_OVERSAMPLING = 4.0f;
// ... as long as glyphs stay within this many pixels, which keeps atlases small.
constexpr float MAX_GLYPH_PIXELS = 128.0f;

// Back from layout units to local units (lengths) and points (sizes).
void ScaleInfo(TextInfo& info, float scale, float pointsPerLayoutUnit) {
    info.fontSize *= pointsPerLayoutUnit;
    info.faceInfo.pointSize *= pointsPerLayoutUnit;
    for (CharacterInfo& c : info.characters) {
        c.pointSize *= pointsPerLayoutUnit;
        c.bottomLeft = Scaled(c.bottomLeft, scale);
        c.topLeft = Scaled(c.topLeft, scale);
        c.topRight = Scaled(c.topRight, scale);
        c.bottomRight = Scaled(c.bottomRight, scale);
        c.origin *= scale;
        c.xAdvance *= scale;
        c.baseLine *= scale;
        c.ascender *= scale;
        c.descender *= scale;
    }
    for (LineInfo& line : info.lines) {
        line.ascender *= scale;
        line.descender *= scale;
        line.baseline *= scale;
        line.width *= scale;
        line.lineHeight *= scale;
    }
    for (GlyphQuad& quad : info.quads) {
        quad.bottomLeft = Scaled(quad.bottomLeft, scale);
        quad.topRight = Scaled(quad.topRight, scale);
    }
    info.faceInfo.ascent *= scale;
    info.faceInfo.descent *= scale;
    info.faceInfo.lineGap *= scale;
    info.preferredWidth *= scale;
    info.preferredHeight *= scale;
    info.boundsMin = Scaled(info.boundsMin, scale);
    info.boundsMax = Scaled(info.boundsMax, scale);
}

}  // namespace

void TextRenderer::SetText(std::string_view text) {
    if (_text != text) {
        _text = std::string(text);
        MarkChanged();
    }
}

void TextRenderer::SetFont(std::shared_ptr<Font> font) {
    _settings.font = std::move(font);
    MarkChanged();
}

bool TextRenderer::SetFont(std::string_view name) {
    std::shared_ptr<Font> font = FontLibrary::Get(name);
    if (font == nullptr) {
        return false;
    }
    SetFont(std::move(font));
    return true;
}

void TextRenderer::SetFontSize(float size) {
    _settings.fontSize = size;
    MarkChanged();
}

void TextRenderer::SetAutoSize(bool autoSize) {
    _settings.autoSize = autoSize;
    MarkChanged();
}

void TextRenderer::SetFontSizeMin(float size) {
    _settings.fontSizeMin = size;
    MarkChanged();
}

void TextRenderer::SetFontSizeMax(float size) {
    _settings.fontSizeMax = size;
    MarkChanged();
}

void TextRenderer::SetFontStyle(FontStyle style) {
    _settings.fontStyle = style;
    MarkChanged();
}

void TextRenderer::SetColor(const Color& color) {
    _settings.color = color;
    MarkChanged();
}

void TextRenderer::SetAlpha(float alpha) {
    _settings.color.a = alpha;
    MarkChanged();
}

void TextRenderer::SetHorizontalAlignment(HorizontalAlignment alignment) {
    _settings.horizontalAlignment = alignment;
    MarkChanged();
}

void TextRenderer::SetVerticalAlignment(VerticalAlignment alignment) {
    _settings.verticalAlignment = alignment;
    MarkChanged();
}

void TextRenderer::SetWordWrap(bool wrap) {
    _settings.wordWrap = wrap;
    MarkChanged();
}

void TextRenderer::SetOverflow(TextOverflow overflow) {
    _settings.overflow = overflow;
    MarkChanged();
}

void TextRenderer::SetCharacterSpacing(float spacing) {
    _settings.characterSpacing = spacing;
    MarkChanged();
}

void TextRenderer::SetWordSpacing(float spacing) {
    _settings.wordSpacing = spacing;
    MarkChanged();
}

void TextRenderer::SetLineSpacing(float spacing) {
    _settings.lineSpacing = spacing;
    MarkChanged();
}

void TextRenderer::SetParagraphSpacing(float spacing) {
    _settings.paragraphSpacing = spacing;
    MarkChanged();
}

void TextRenderer::SetKerning(bool kerning) {
    _settings.kerning = kerning;
    MarkChanged();
}

void TextRenderer::SetMargins(const glm::vec4& margins) {
    _margins = margins;
    MarkChanged();
}

void TextRenderer::SetRectSize(const glm::vec2& size) {
    _rectSize = size;
    MarkChanged();
}

void TextRenderer::SetPivot(const glm::vec2& pivot) {
    _settings.pivot = pivot;
    MarkChanged();
}

void TextRenderer::SetRightToLeft(bool rightToLeft) {
    _settings.rightToLeft = rightToLeft;
    MarkChanged();
}

void TextRenderer::SetRichText(bool richText) {
    _settings.richText = richText;
    MarkChanged();
}

void TextRenderer::SetStyleSheet(const TextStyleSheet* styleSheet) {
    _settings.styleSheet = styleSheet;
    MarkChanged();
}

void TextRenderer::ForceMeshUpdate() const {
    const float largest =
        _settings.autoSize ? std::max(_settings.fontSizeMin, _settings.fontSizeMax) : _settings.fontSize;
    const float oversampling = std::clamp(MAX_GLYPH_PIXELS / std::max(largest, 1.0f), 1.0f, MAX_OVERSAMPLING);
    const float layoutUnitsPerLocalUnit = oversampling / WORLD_UNITS_PER_POINT;
    TextLayoutSettings settings = _settings;
    settings.fontSize *= oversampling;
    settings.fontSizeMin *= oversampling;
    settings.fontSizeMax *= oversampling;
    settings.markupSizeScale = oversampling;
    settings.rectSize = _rectSize * layoutUnitsPerLocalUnit;
    settings.margins = _margins * layoutUnitsPerLocalUnit;
    _info = TextLayout::Layout(_text, settings);
    ScaleInfo(_info, 1.0f / layoutUnitsPerLocalUnit, 1.0f / oversampling);
    _stale = false;
    // Textures of atlases this layout no longer draws from are let go.
    for (auto it = _textures.begin(); it != _textures.end();) {
        bool used = false;
        for (const TextMaterial& material : _info.materials) {
            used = used || material.atlas == it->first;
        }
        it = used ? std::next(it) : _textures.erase(it);
    }
}

const TextInfo& TextRenderer::GetTextInfo() const {
    if (_stale) {
        ForceMeshUpdate();
    }
    return _info;
}

int TextRenderer::FindCharacterAt(const glm::vec2& screenPoint, const Camera* camera) const {
    if (camera == nullptr) {
        camera = Camera::Main();
    }
    if (camera == nullptr) {
        return -1;
    }
    // The ray through the screen point meets the text's plane (local z = 0).
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    const glm::vec3 origin = camera->ScreenToWorldPoint(screenPoint, 0.0f);
    const glm::vec3 direction = camera->GetTransform().Forward();
    const glm::vec3 localOrigin(toLocal * glm::vec4(origin, 1.0f));
    const glm::vec3 localDirection(toLocal * glm::vec4(direction, 0.0f));
    if (std::abs(localDirection.z) < 1e-6f) {
        return -1;
    }
    const float distance = -localOrigin.z / localDirection.z;
    const glm::vec3 local = localOrigin + localDirection * distance;
    return GetTextInfo().FindCharacterAt(glm::vec2(local));
}

Bounds TextRenderer::GetBounds() const {
    const TextInfo& info = GetTextInfo();
    const Transform& transform = GetTransform();
    Bounds bounds;
    bounds.center = transform.Position();
    if (info.characters.empty()) {
        return bounds;
    }
    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    const glm::vec2 corners[4] = {info.boundsMin,
                                  {info.boundsMax.x, info.boundsMin.y},
                                  info.boundsMax,
                                  {info.boundsMin.x, info.boundsMax.y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 world(toWorld * glm::vec4(corners[i], 0.0f, 1.0f));
        if (i == 0) {
            bounds.SetMinMax(world, world);
        } else {
            bounds.Encapsulate(world);
        }
    }
    return bounds;
}

std::shared_ptr<const Texture> TextRenderer::TextureFor(const GlyphAtlas& atlas) const {
    if (auto found = _textures.find(&atlas); found != _textures.end()) {
        return found->second;
    }
    // The text's font owns its faces' atlases (fallback fonts live for the run), so it is kept
    // for as long as a draw list may still draw the texture.
    std::shared_ptr<Font> keepAlive = _info.font;
    const GlyphAtlas* source = &atlas;
    auto texture = Texture::FromLiveSurface([source, keepAlive] { return source->Surface(); },
                                            [source, keepAlive] { return source->Version(); });
    _textures.emplace(&atlas, texture);
    return texture;
}

void TextRenderer::BuildItem(int materialIndex, DrawItem& item) const {
    const TextMaterial& material = _info.materials[static_cast<size_t>(materialIndex)];
    // Sprite atlases have no pixels yet; their quads are not drawn.
    if (material.atlas == nullptr || material.atlas->Surface() == nullptr) {
        return;
    }
    const SDL_Surface* surface = material.atlas->Surface();
    const float width = static_cast<float>(surface->w);
    const float height = static_cast<float>(surface->h);
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    item.texture = TextureFor(*material.atlas);
    for (const GlyphQuad& quad : _info.quads) {
        if (quad.materialIndex != materialIndex || quad.source.w <= 0 || quad.source.h <= 0 ||
            quad.color.a <= 0.0f) {
            continue;
        }
        const float u0 = static_cast<float>(quad.source.x) / width;
        const float u1 = static_cast<float>(quad.source.x + quad.source.w) / width;
        const float vTop = 1.0f - static_cast<float>(quad.source.y) / height;
        const float vBottom = 1.0f - static_cast<float>(quad.source.y + quad.source.h) / height;
        const float shear = quad.italicShear * (quad.topRight.y - quad.bottomLeft.y);
        const glm::vec2 corners[4] = {quad.bottomLeft,
                                      {quad.topRight.x, quad.bottomLeft.y},
                                      {quad.topRight.x + shear, quad.topRight.y},
                                      {quad.bottomLeft.x + shear, quad.topRight.y}};
        const glm::vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
        const auto base = static_cast<uint32_t>(item.vertices.size());
        for (int i = 0; i < 4; ++i) {
            DrawVertex vertex;
            vertex.position = glm::vec3(toWorld * glm::vec4(corners[i], 0.0f, 1.0f));
            vertex.color = quad.color;
            vertex.uv = uvs[i];
            item.vertices.push_back(vertex);
        }
        for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
            item.indices.push_back(base + index);
        }
    }
}

void TextRenderer::BuildDrawItem(DrawItem& item) const {
    if (!GetTextInfo().materials.empty()) {
        BuildItem(0, item);
    }
}

void TextRenderer::BuildDrawItems(std::vector<DrawItem>& items) const {
    const TextInfo& info = GetTextInfo();
    for (size_t i = 0; i < info.materials.size(); ++i) {
        items.emplace_back();
        BuildItem(static_cast<int>(i), items.back());
    }
}

}  // namespace Engine
