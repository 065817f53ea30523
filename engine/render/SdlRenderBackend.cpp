/*
 * Turns a draw list into SDL2 calls, one draw item at a time. Draw first drops cached textures
 * whose source is gone, clears the background, then maps world positions to output pixels and
 * picks a path for each item. Textured items go straight to SDL_RenderGeometry, with their SDL
 * texture supplied by TextureFor. Untextured ones get a feathered outline first, or go to
 * DrawCovered when the renderer is a software one and the mesh has a single colour. The texture
 * cache and the renderer's blend, colour and clip state are shared between these steps, so their
 * order matters.
 */
#include "engine/render/SdlRenderBackend.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/EdgeFeather.h"
#include "engine/render/PixelCoverage.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

Uint8 ToByte(float value) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and
    // 1.0 becomes 255.5, which still truncates to 255.
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Softens the outline in place. Existing vertices are shifted, then a transparent outer vertex is
// added for each feather position, so the colour fades from the shape's alpha to 0 across the new
// triangles. The feather is built from the positions as they were before any shift.
void FeatherEdges(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    std::vector<glm::vec2> pixels;
    pixels.reserve(vertices.size());
    for (const SDL_Vertex& v : vertices) {
        pixels.emplace_back(v.position.x, v.position.y);
    }
    std::vector<uint32_t> triangles(indices.begin(), indices.end());
    const EdgeFeather feather = EdgeFeather::Build(pixels, triangles);
    for (size_t i = 0; i < feather.shifts.size(); ++i) {
        vertices[i].position.x += feather.shifts[i].x;
        vertices[i].position.y += feather.shifts[i].y;
    }
    for (size_t i = 0; i < feather.positions.size(); ++i) {
        // The copy keeps the colour of the vertex it grows from; only position and alpha change.
        SDL_Vertex outer = vertices[feather.sources[i]];
        outer.position = {feather.positions[i].x, feather.positions[i].y};
        outer.color.a = 0;
        vertices.push_back(outer);
    }
    // These indices are appended without an offset, so they address the combined list, with the
    // outer vertices following the original ones in order.
    for (const uint32_t index : feather.indices) {
        indices.push_back(static_cast<int>(index));
    }
}

// An empty list counts as one colour, because the lambda that reads front() never runs.
// DrawCovered does read front(), which is why Draw tests for emptiness first.
bool OneColour(const std::vector<SDL_Vertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [&](const SDL_Vertex& v) {
        const SDL_Color& c = vertices.front().color;
        return v.color.r == c.r && v.color.g == c.g && v.color.b == c.b && v.color.a == c.a;
    });
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    // A null renderer or a failed query leaves the flag false, which selects the
    // SDL_RenderGeometry path.
    _softwareRenderer = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                        (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderBackend::DrawCovered(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                                   int clipLeft, int clipTop, int clipRight, int clipBottom) {
    std::vector<glm::vec2> pixels;
    pixels.reserve(vertices.size());
    for (const SDL_Vertex& v : vertices) {
        pixels.emplace_back(v.position.x, v.position.y);
    }
    const std::vector<uint32_t> triangles(indices.begin(), indices.end());
    const PixelCoverage coverage =
        PixelCoverage::Build(pixels, triangles, clipLeft, clipTop, clipRight, clipBottom);
    // The first vertex speaks for the whole mesh, so callers must have checked that the list is
    // non-empty and of one colour.
    const SDL_Color colour = vertices.front().color;
    bool drawn = true;
    if (!coverage.runs.empty()) {
        std::vector<SDL_Rect> rects;
        rects.reserve(coverage.runs.size());
        for (const PixelCoverage::Run& run : coverage.runs) {
            rects.push_back({run.x, run.y, run.width, 1});
        }
        SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
        // The call stands before "&& drawn" so that an earlier failure cannot short-circuit it;
        // the remaining batches are still drawn.
        drawn = SDL_RenderFillRects(_renderer, rects.data(), static_cast<int>(rects.size())) == 0 && drawn;
    }
    // One batch of points per alpha.
    std::array<std::vector<SDL_Point>, 256> byAlpha;
    for (const PixelCoverage::Pixel& pixel : coverage.edge) {
        // Coverage scales the shape's own alpha: 0.5 of alpha 200 gives 100, while 0.001 of 255
        // rounds to 0 and the pixel is dropped. Blending must be on for this to look like a
        // partial pixel; Draw switches it on before its item loop.
        const int alpha = static_cast<int>(std::lround(pixel.coverage * static_cast<float>(colour.a)));
        if (alpha > 0) {
            byAlpha[static_cast<size_t>(std::min(alpha, 255))].push_back({pixel.x, pixel.y});
        }
    }
    // The draw colour applies to a whole SDL call, so grouping by alpha needs at most 255 calls
    // however many edge pixels there are.
    for (size_t alpha = 1; alpha < byAlpha.size(); ++alpha) {
        if (byAlpha[alpha].empty()) {
            continue;
        }
        SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, static_cast<Uint8>(alpha));
        drawn = SDL_RenderDrawPoints(_renderer, byAlpha[alpha].data(),
                                     static_cast<int>(byAlpha[alpha].size())) == 0 &&
                drawn;
    }
    return drawn;
}

// The renderer must still exist here, since destroying an SDL renderer also frees the textures
// made with it.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, cached] : _textures) {
        SDL_DestroyTexture(cached.texture);
    }
}

// Returns the uploaded copy of a texture, reusing it while id and version both match. Null means
// there is nothing to draw with; no entry is cached then, so the next use tries again.
SDL_Texture* SdlRenderBackend::TextureFor(const std::shared_ptr<const Texture>& texture) {
    const std::uint64_t version = texture->Version();
    if (auto found = _textures.find(texture->Id()); found != _textures.end()) {
        if (found->second.version == version) {
            return found->second.texture;
        }
        // Pixels that changed in place (a glyph atlas that drew new glyphs) are uploaded again.
        SDL_DestroyTexture(found->second.texture);
        _textures.erase(found);
    }
    if (texture->Surface() == nullptr) {
        return nullptr;
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(_renderer, texture->Surface());
    if (uploaded == nullptr) {
        Log::Error(std::string("Render: could not upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    // SDL_RenderGeometry takes the blend mode from the texture when there is one, so the
    // renderer's own mode does not cover textured items.
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    // Glyphs and sprites drawn at another size than their pixels blend neighbouring texels instead
    // of repeating or dropping whole ones.
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    _textures.emplace(texture->Id(), CachedTexture{texture, uploaded, version});
    return uploaded;
}

void SdlRenderBackend::Draw(const DrawList& list) {
    // Textures whose sprites are gone are released.
    for (auto it = _textures.begin(); it != _textures.end();) {
        // The cache holds only weak references and so never keeps a source alive; this sweep is
        // what frees the SDL side.
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    const SDL_Color clear = ToSdl(list.Background());
    // The background replaces what is there, even when its alpha is below 1. With blending on, the
    // filled rectangle would mix with the black beneath it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    int left = 0, top = 0, width = 0, height = 0;
    if (_outputRect) {
        // A rectangle without area ends the frame before any clearing.
        if (_outputRect->width <= 0 || _outputRect->height <= 0) {
            return;
        }
        // The clip set further down outlasts the frame; left in place, it would cut the fill when
        // the rectangle has moved.
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const SDL_Rect area{_outputRect->x, _outputRect->y, _outputRect->width, _outputRect->height};
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(_renderer, &area);
        // Geometry past the view's edges stays out of the bars.
        SDL_RenderSetClipRect(_renderer, &area);
        left = area.x;
        top = area.y;
        width = area.w;
        height = area.h;
    } else {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
        if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Without a view there is no mapping from world to output, so the frame is just the
    // background.
    if (!list.GetView()) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const DrawItem& item : list.Items()) {
        SDL_Texture* texture = item.texture != nullptr ? TextureFor(item.texture) : nullptr;
        // An item whose texture is unavailable is skipped; going on with null would draw it as a
        // plain coloured shape.
        if (item.texture != nullptr && texture == nullptr) {
            continue;
        }
        vertices.clear();
        indices.clear();
        for (const DrawVertex& v : item.vertices) {
            // The viewport runs 0..1 with y up, output pixels run down. In an 800 x 600 area at
            // (100, 50), viewport (0.25, 0.75) lands at x = 100 + 200 = 300 and y = 50 + 0.25 *
            // 600 = 200.
            const glm::vec2 viewport = list.WorldToViewport(v.position);
            vertices.push_back({{static_cast<float>(left) + viewport.x * static_cast<float>(width),
                                 static_cast<float>(top) + (1.0f - viewport.y) * static_cast<float>(height)},
                                ToSdl(v.color),
                                // Clipped and sliced meshes can land a hair outside the texture,
                                // which SDL refuses to draw.
                                {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(1.0f - v.uv.y, 0.0f, 1.0f)}});
        }
        for (const uint32_t index : item.indices) {
            indices.push_back(static_cast<int>(index));
        }
        bool drawn = true;
        if (texture == nullptr && _softwareRenderer && !vertices.empty() && OneColour(vertices)) {
            drawn = DrawCovered(vertices, indices, left, top, left + width, top + height);
        } else {
            if (texture == nullptr) {
                // Shapes carry no coverage of their own: their outline fades out over a pixel.
                FeatherEdges(vertices, indices);
            }
            drawn = SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                       indices.data(), static_cast<int>(indices.size())) == 0;
        }
        if (!drawn) {
            // One bad item must not take the rest of the frame with it.
            if (!_reportedDrawFailure) {
                Log::Error(std::string("Render: drawing failed: ") + SDL_GetError());
                _reportedDrawFailure = true;
            }
        }
    }
}

}  // namespace Engine
