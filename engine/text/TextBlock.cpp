/*
 * Turns a string and its settings into positioned quads, then into textured triangle meshes.
 * Setters that affect layout mark it stale, and the next read lays the text out again through
 * ForceMeshUpdate, which works in finer units and scales the result back to local units. Quad
 * corners are kept apart from the layout, so a vertex edit moves what is drawn without touching
 * the layout and lasts until the next one. BuildMeshes reads layout, corners, outline and textures
 * afresh on each call, which is why outline changes need no new layout.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/SpriteAtlasRegistry.h"

namespace Engine {
namespace {

// Glyph bitmaps are drawn at the size layout works at, so oversampled text is laid out in finer
// units than its font size (up to this many) to stay sharp when the camera magnifies it.
constexpr float MAX_OVERSAMPLING = 16.0f;
// ... as long as glyphs stay within this many pixels, which keeps atlases small.
constexpr float MAX_GLYPH_PIXELS = 128.0f;
// Where the screen size is known the glyphs take it (a bitmap drawn at another size than it covers
// loses its smooth edges), within these pixels; beyond them the backend's filtering scales them.
constexpr float MIN_SCREEN_GLYPH_PIXELS = 4.0f;
constexpr float MAX_SCREEN_GLYPH_PIXELS = 256.0f;
// Whole pixel sizes, as the atlases are cut: a text that grows or shrinks lays out again only when
// its glyphs gain or lose a pixel, at most once a frame.
float QuantizedGlyphPixels(float pixels) {
    // Both limits are whole numbers, so rounding after the clamp cannot leave the range: 36.4
    // gives 36, 1 gives 4 and 300 gives 256.
    pixels = std::clamp(pixels, MIN_SCREEN_GLYPH_PIXELS, MAX_SCREEN_GLYPH_PIXELS);
    return std::round(pixels);
}

// At width 1 the outline reaches this fraction of the font size beyond each glyph's edge.
constexpr float OUTLINE_REACH = 0.25f;
// Outline copies of each quad: eight directions around it.
constexpr float DIAGONAL = 0.70710678f;
// The diagonals have length 1 like the axis directions, so all eight copies lie at the same
// distance from the glyph.
constexpr glm::vec2 OUTLINE_DIRECTIONS[8] = {{1, 0},
                                             {-1, 0},
                                             {0, 1},
                                             {0, -1},
                                             {DIAGONAL, DIAGONAL},
                                             {-DIAGONAL, DIAGONAL},
                                             {DIAGONAL, -DIAGONAL},
                                             {-DIAGONAL, -DIAGONAL}};

// Back from layout units to local units (lengths) and font units (sizes).
void ScaleInfo(TextInfo& info, float scale, float sizeScale) {
    // Two factors are needed because sizes were multiplied by the oversampling alone, while
    // lengths were also divided by the local units per point. With size 36, 0.1 local units per
    // point and oversampling 2, layout ran at size 72 and 20 units per local unit, so sizes take
    // 1/2 and lengths 1/20. A length added to TextInfo must be scaled here too.
    info.fontSize *= sizeScale;
    info.faceInfo.pointSize *= sizeScale;
    for (CharacterInfo& c : info.characters) {
        c.pointSize *= sizeScale;
        c.bottomLeft *= scale;
        c.topLeft *= scale;
        c.topRight *= scale;
        c.bottomRight *= scale;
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
        quad.bottomLeft *= scale;
        quad.topRight *= scale;
    }
    info.faceInfo.ascent *= scale;
    info.faceInfo.descent *= scale;
    info.faceInfo.lineGap *= scale;
    info.preferredWidth *= scale;
    info.preferredHeight *= scale;
    info.boundsMin *= scale;
    info.boundsMax *= scale;
}

std::array<glm::vec3, 4> CornersOf(const GlyphQuad& quad) {
    // The shear is a ratio of the quad's height, so it needs no scaling of its own. A quad 10 high
    // with shear 0.2 has both top corners moved right by 2, while the bottom edge stays. The
    // order, bottom-left, top-left, top-right, bottom-right, is the one AppendQuad pairs with its
    // uvs.
    const float shear = quad.italicShear * (quad.topRight.y - quad.bottomLeft.y);
    return {glm::vec3(quad.bottomLeft, 0.0f), glm::vec3(quad.bottomLeft.x + shear, quad.topRight.y, 0.0f),
            glm::vec3(quad.topRight.x + shear, quad.topRight.y, 0.0f),
            glm::vec3(quad.topRight.x, quad.bottomLeft.y, 0.0f)};
}

}  // namespace

TextBlock::TextBlock(float localUnitsPerPoint, bool oversample)
    : _localUnitsPerPoint(localUnitsPerPoint), _oversample(oversample) {}

void TextBlock::MarkChanged() {
    // Set before the hook runs, so an override that reads the layout gets the new one.
    _stale = true;
    OnTextBlockChanged();
}

void TextBlock::SetText(std::string_view text) {
    // Setting the same string again keeps the layout and with it the vertex edits. Most setters
    // below have no such test and mark the layout stale even for an equal value.
    if (_text != text) {
        _text = std::string(text);
        MarkChanged();
    }
}

void TextBlock::SetFont(std::shared_ptr<Font> font) {
    _settings.font = std::move(font);
    MarkChanged();
}

bool TextBlock::SetFont(std::string_view name) {
    std::shared_ptr<Font> font = FontLibrary::Get(name);
    // Tested before anything is stored, so an unknown name neither changes the font nor makes the
    // layout stale.
    if (font == nullptr) {
        return false;
    }
    SetFont(std::move(font));
    return true;
}

void TextBlock::SetFontSize(float size) {
    _settings.fontSize = size;
    MarkChanged();
}

void TextBlock::SetAutoSize(bool autoSize) {
    _settings.autoSize = autoSize;
    MarkChanged();
}

void TextBlock::SetFontSizeMin(float size) {
    _settings.fontSizeMin = size;
    MarkChanged();
}

void TextBlock::SetFontSizeMax(float size) {
    _settings.fontSizeMax = size;
    MarkChanged();
}

void TextBlock::SetFontStyle(FontStyle style) {
    _settings.fontStyle = style;
    MarkChanged();
}

void TextBlock::SetHorizontalAlignment(HorizontalAlignment alignment) {
    _settings.horizontalAlignment = alignment;
    MarkChanged();
}

void TextBlock::SetVerticalAlignment(VerticalAlignment alignment) {
    _settings.verticalAlignment = alignment;
    MarkChanged();
}

void TextBlock::SetWordWrap(bool wrap) {
    _settings.wordWrap = wrap;
    MarkChanged();
}

void TextBlock::SetBalanceLines(bool balance) {
    if (_settings.balanceLines == balance) {
        return;
    }
    _settings.balanceLines = balance;
    MarkChanged();
}

void TextBlock::SetOverflow(TextOverflow overflow) {
    _settings.overflow = overflow;
    MarkChanged();
}

void TextBlock::SetCharacterSpacing(float spacing) {
    _settings.characterSpacing = spacing;
    MarkChanged();
}

void TextBlock::SetWordSpacing(float spacing) {
    _settings.wordSpacing = spacing;
    MarkChanged();
}

void TextBlock::SetLineSpacing(float spacing) {
    _settings.lineSpacing = spacing;
    MarkChanged();
}

void TextBlock::SetParagraphSpacing(float spacing) {
    _settings.paragraphSpacing = spacing;
    MarkChanged();
}

void TextBlock::SetKerning(bool kerning) {
    _settings.kerning = kerning;
    MarkChanged();
}

void TextBlock::SetMargins(const glm::vec4& margins) {
    _margins = margins;
    MarkChanged();
}

void TextBlock::SetRightToLeft(bool rightToLeft) {
    _settings.rightToLeft = rightToLeft;
    MarkChanged();
}

void TextBlock::SetRichText(bool richText) {
    _settings.richText = richText;
    MarkChanged();
}

void TextBlock::SetStyleSheet(const TextStyleSheet* styleSheet) {
    _settings.styleSheet = styleSheet;
    MarkChanged();
}

void TextBlock::SetOutlineWidth(float width) {
    // The outline is added in BuildMeshes and takes no part in layout, so the layout stays
    // current. The change shows in the next meshes built, and OnTextBlockChanged is not called.
    _outlineWidth = std::clamp(width, 0.0f, 1.0f);
}

void TextBlock::SetOutlineColor(const Color& color) {
    _outlineColor = color;
}

void TextBlock::SetLayoutRect(const glm::vec2& size, const glm::vec2& pivot) {
    // Without the comparison, a component that passes its rectangle before each read would force a
    // layout each time and lose its vertex edits.
    if (size != _rectSize || pivot != _settings.pivot) {
        _rectSize = size;
        _settings.pivot = pivot;
        MarkChanged();
    }
}

void TextBlock::SetLayoutColor(const Color& color) {
    // The base colour goes into layout with the other settings and meshes take their colour from
    // the quads, so a new colour needs a new layout.
    _settings.color = color;
    MarkChanged();
}

void TextBlock::SetScreenPixelsPerLocalUnit(float pixels) {
    // NaN, infinity, zero and negative values all become 0, the unknown state, so they never reach
    // the division in Oversampling.
    const float known = std::isfinite(pixels) && pixels > 0.0f ? pixels : 0.0f;
    if (known == _screenPixelsPerLocalUnit) {
        return;
    }
    _screenPixelsPerLocalUnit = known;
    // An exact comparison works because both values come from the same rounded calculation. At
    // size 36 with 0.1 local units per point, 10 and 10.1 pixels per unit both give 36 pixel
    // glyphs and keep the layout, while 10.2 gives 37 and lays out again. Before the first layout
    // the stored value is 0, which no result equals.
    if (_oversample && Oversampling() != _laidOutOversampling) {
        MarkChanged();
    }
}

float TextBlock::Oversampling() const {
    if (!_oversample) {
        return 1.0f;
    }
    // Auto-size may settle anywhere up to its upper limit, so the larger bound decides, even when
    // the two are given in reverse. The floor of 0.001 keeps a zero or negative size from being
    // divided by.
    const float largest = std::max(
        _settings.autoSize ? std::max(_settings.fontSizeMin, _settings.fontSizeMax) : _settings.fontSize,
        1e-3f);
    if (_screenPixelsPerLocalUnit > 0.0f) {
        // Dividing the whole pixel count by the size makes the largest size lay out at exactly
        // that many units. Size 36 covering 72.3 pixels is rounded to 72 and gives a factor of 2.
        // The factor drops below 1 when the text covers fewer pixels than its font size.
        return QuantizedGlyphPixels(largest * _localUnitsPerPoint * _screenPixelsPerLocalUnit) / largest;
    }
    // With the screen size unknown, size 36 gives about 3.56, size 4 would give 32 but is held to
    // 16, and size 200 stays at 1 rather than being laid out smaller.
    return std::clamp(MAX_GLYPH_PIXELS / std::max(largest, 1.0f), 1.0f, MAX_OVERSAMPLING);
}

void TextBlock::ForceMeshUpdate() const {
    // Comes first because it may change the rectangle or colour that the rest of this method
    // reads.
    RefreshLayoutInputs();
    const float oversampling = Oversampling();
    _laidOutOversampling = oversampling;
    const float layoutUnitsPerLocalUnit = oversampling / _localUnitsPerPoint;
    // Scaling a copy leaves the stored settings in the component's own units, so repeated layouts
    // do not compound the factor. Spacings are left alone, being hundredths of the font size.
    TextLayoutSettings settings = _settings;
    settings.fontSize *= oversampling;
    settings.fontSizeMin *= oversampling;
    settings.fontSizeMax *= oversampling;
    settings.markupSizeScale = oversampling;
    settings.rectSize = _rectSize * layoutUnitsPerLocalUnit;
    settings.margins = _margins * layoutUnitsPerLocalUnit;
    _info = TextLayout::Layout(_text, settings);
    ScaleInfo(_info, 1.0f / layoutUnitsPerLocalUnit, 1.0f / oversampling);
    // Rebuilt from the scaled quads, one entry per quad at the same index. BuildMeshes and the
    // vertex accessors rely on that pairing, and this is where earlier vertex edits are lost.
    _quadCorners.clear();
    _quadCorners.reserve(_info.quads.size());
    for (const GlyphQuad& quad : _info.quads) {
        _quadCorners.push_back(CornersOf(quad));
    }
    _stale = false;
    // Textures of atlases this layout no longer draws from are let go.
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Sprite materials have a null atlas and cannot match, since the keys are addresses of
        // real atlases.
        const bool used =
            std::any_of(_info.materials.begin(), _info.materials.end(),
                        [&](const TextMaterial& material) { return material.atlas == it->first; });
        it = used ? std::next(it) : _textures.erase(it);
    }
}

const TextInfo& TextBlock::GetTextInfo() const {
    // The refresh has to precede the stale test, as it may be what makes the layout stale. The
    // returned reference is to the block's own layout, which the next one overwrites.
    RefreshLayoutInputs();
    if (_stale) {
        ForceMeshUpdate();
    }
    return _info;
}

bool TextBlock::GetCharacterVertices(int characterIndex, std::array<glm::vec3, 4>& corners) const {
    // Read first, since it may lay out again and so rebuild the corners used below. When no quad
    // matches, the output is left as it was.
    const TextInfo& info = GetTextInfo();
    for (size_t i = 0; i < info.quads.size(); ++i) {
        if (info.quads[i].characterIndex == characterIndex) {
            corners = _quadCorners[i];
            return true;
        }
    }
    return false;
}

bool TextBlock::SetCharacterVertices(int characterIndex, const std::array<glm::vec3, 4>& corners) {
    const TextInfo& info = GetTextInfo();
    bool found = false;
    for (size_t i = 0; i < info.quads.size(); ++i) {
        if (info.quads[i].characterIndex == characterIndex) {
            // The search goes on after a match, so several quads with the same character index all
            // take these corners. The layout is not marked stale, because laying out again would
            // discard the edit.
            _quadCorners[i] = corners;
            found = true;
        }
    }
    return found;
}

std::shared_ptr<const Texture> TextBlock::TextureFor(const GlyphAtlas& atlas) const {
    if (auto found = _textures.find(&atlas); found != _textures.end()) {
        return found->second;
    }
    // The text's font owns its faces' atlases (fallback fonts live for the run), so it is kept
    // for as long as a draw list may still draw the texture.
    // The atlas itself is held too, as its font lets go of atlases no text uses.
    std::shared_ptr<Font> keepAlive = _info.font;
    // The lock yields null for an atlas that no shared pointer owns, and then only the font
    // reference above keeps it alive. That reference is to the font of the current layout, as the
    // one in the settings may be null or already replaced.
    std::shared_ptr<const GlyphAtlas> held = atlas.weak_from_this().lock();
    const GlyphAtlas* source = &atlas;
    // The callbacks capture the owners by value and leave out this block, so the texture may
    // outlive the block or be shared with a copy of it.
    auto texture = Texture::FromLiveSurface([source, keepAlive, held] { return source->Surface(); },
                                            [source, keepAlive, held] { return source->Version(); });
    _textures.emplace(&atlas, texture);
    return texture;
}

std::shared_ptr<const Texture> TextBlock::SpriteTextureFor(const TextMaterial& material, int spriteIndex,
                                                           glm::vec2& uvMin, glm::vec2& uvMax) const {
    const std::vector<SpriteAtlasRegistry::Sprite>* sprites = SpriteAtlasRegistry::Find(material.spriteAtlas);
    // The registry is read at each build, so an index that was valid at layout may no longer be.
    // On each null return the uv outputs are untouched and the caller skips the quad.
    if (sprites == nullptr || spriteIndex < 0 || spriteIndex >= static_cast<int>(sprites->size())) {
        return nullptr;
    }
    const std::shared_ptr<const Sprite>& image = (*sprites)[static_cast<size_t>(spriteIndex)].image;
    if (image == nullptr || image->GetTexture() == nullptr) {
        return nullptr;
    }
    // The sprite's rectangle of its texture is the span of its mesh's uvs.
    const std::vector<glm::vec2>& uvs = image->Mesh().uvs;
    // A mesh without uvs draws the whole texture. Otherwise the span grows from the first uv, so a
    // sprite covering a quarter of the texture gives, for example, 0.25..0.5 by 0.5..1.
    uvMin = glm::vec2(0.0f);
    uvMax = glm::vec2(1.0f);
    if (!uvs.empty()) {
        uvMin = uvMax = uvs.front();
        for (const glm::vec2& uv : uvs) {
            uvMin = glm::min(uvMin, uv);
            uvMax = glm::max(uvMax, uv);
        }
    }
    return image->GetTexture();
}

void TextBlock::AppendQuad(TextMesh& mesh, const std::array<glm::vec3, 4>& corners, const Color& color,
                           const glm::vec2& uvMin, const glm::vec2& uvMax, const glm::vec2& offset) const {
    const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    // Taken before the vertices are added, so the indices point at this quad within the shared
    // mesh. With 4 vertices already there, the triangles are 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(
            TextMeshVertex{corners[static_cast<size_t>(i)] + glm::vec3(offset, 0.0f), color, uvs[i]});
    }
    for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.indices.push_back(base + index);
    }
}

void TextBlock::BuildMeshes(std::vector<TextMesh>& meshes, float alpha) const {
    const TextInfo& info = GetTextInfo();
    // Meshes are appended to whatever the caller's list already holds, so material indices count
    // from here. One is added for each material up front; the loops below then index them
    // directly, and no mesh reference is invalidated by growth.
    const size_t first = meshes.size();
    for (size_t m = 0; m < info.materials.size(); ++m) {
        meshes.emplace_back();
        meshes.back().materialIndex = static_cast<int>(m);
    }
    // Outlines go first so every glyph draws over all of them.
    for (int pass = _outlineWidth > 0.0f ? 0 : 1; pass < 2; ++pass) {
        for (size_t q = 0; q < info.quads.size(); ++q) {
            const GlyphQuad& quad = info.quads[q];
            const TextMaterial& material = info.materials[static_cast<size_t>(quad.materialIndex)];
            TextMesh& mesh = meshes[first + static_cast<size_t>(quad.materialIndex)];
            const float quadAlpha = quad.color.a * alpha;
            // A fully transparent quad is dropped from both passes, so its outline vanishes with
            // it.
            if (quadAlpha <= 0.0f) {
                continue;
            }
            glm::vec2 uvMin(0.0f);
            glm::vec2 uvMax(1.0f);
            if (material.atlas == nullptr) {
                if (pass == 0) {
                    continue;  // sprites draw no outline
                }
                std::shared_ptr<const Texture> texture =
                    SpriteTextureFor(material, quad.spriteIndex, uvMin, uvMax);
                if (texture == nullptr) {
                    continue;
                }
                mesh.texture = std::move(texture);
            } else {
                const SDL_Surface* surface = material.atlas->Surface();
                if (surface == nullptr || quad.source.w <= 0 || quad.source.h <= 0) {
                    continue;
                }
                mesh.texture = TextureFor(*material.atlas);
                const float width = static_cast<float>(surface->w);
                const float height = static_cast<float>(surface->h);
                // Surface rows run downward while v runs upward, so v is flipped. In an atlas 100
                // high, a glyph at row 10 and 20 high spans v from 0.7 to 0.9. The size is read
                // from the surface at each build.
                uvMin = {static_cast<float>(quad.source.x) / width,
                         1.0f - static_cast<float>(quad.source.y + quad.source.h) / height};
                uvMax = {static_cast<float>(quad.source.x + quad.source.w) / width,
                         1.0f - static_cast<float>(quad.source.y) / height};
            }
            const std::array<glm::vec3, 4>& corners = _quadCorners[q];
            if (pass == 0) {
                const CharacterInfo& character = info.characters[static_cast<size_t>(quad.characterIndex)];
                // Point sizes are back in font units here, hence the factor to local units. At
                // width 1, size 36 and 0.1 local units per point, the copies are moved by 0.9.
                const float distance =
                    _outlineWidth * OUTLINE_REACH * character.pointSize * _localUnitsPerPoint;
                Color color = _outlineColor;
                // The outline fades with its glyph: an outline alpha of 0.5 around a glyph at 0.5
                // is drawn at 0.25.
                color.a *= quadAlpha;
                for (const glm::vec2& direction : OUTLINE_DIRECTIONS) {
                    AppendQuad(mesh, corners, color, uvMin, uvMax, direction * distance);
                }
                continue;
            }
            Color color = quad.color;
            color.a = quadAlpha;
            AppendQuad(mesh, corners, color, uvMin, uvMax, glm::vec2(0.0f));
        }
    }
}

}  // namespace Engine
