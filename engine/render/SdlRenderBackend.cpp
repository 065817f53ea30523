#include "engine/render/SdlRenderBackend.h"

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/EdgeFeather.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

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
        SDL_Vertex outer = vertices[feather.sources[i]];
        outer.position = {feather.positions[i].x, feather.positions[i].y};
        outer.color.a = 0;
        vertices.push_back(outer);
    }
    for (const uint32_t index : feather.indices) {
        indices.push_back(static_cast<int>(index));
    }
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, cached] : _textures) {
        SDL_DestroyTexture(cached.texture);
    }
}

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
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    const SDL_Color clear = ToSdl(list.Background());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    int left = 0, top = 0, width = 0, height = 0;
    if (_outputRect) {
        if (_outputRect->width <= 0 || _outputRect->height <= 0) {
            return;
        }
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
    if (!list.GetView()) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const DrawItem& item : list.Items()) {
        SDL_Texture* texture = item.texture != nullptr ? TextureFor(item.texture) : nullptr;
        if (item.texture != nullptr && texture == nullptr) {
            continue;
        }
        vertices.clear();
        indices.clear();
        for (const DrawVertex& v : item.vertices) {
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
        if (texture == nullptr) {
            // Shapes carry no coverage of their own: their outline fades out over a pixel.
            FeatherEdges(vertices, indices);
        }
        if (SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size())) != 0) {
            // One bad item must not take the rest of the frame with it.
            if (!_reportedDrawFailure) {
                Log::Error(std::string("Render: drawing failed: ") + SDL_GetError());
                _reportedDrawFailure = true;
            }
        }
    }
}

}  // namespace Engine
