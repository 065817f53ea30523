#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class Texture;

// Draws draw lists with an SDL2 renderer (a window's or a software one) through SDL_RenderGeometry:
// the camera's view fills the renderer's whole output, or the output rectangle when one is set (a
// letterboxed window). The renderer stays the caller's.
class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // Output pixels from the top left.
    struct OutputRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Absent fills the whole output; outside the rectangle the output is cleared to black.
    void SetOutputRect(std::optional<OutputRect> rect) { _outputRect = rect; }

    // Clears to the list's background and draws its items; does not present.
    void Draw(const DrawList& list) override;

private:
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
    // A one-colour mesh drawn pixel by pixel with its coverage; false when SDL refused it.
    bool DrawCovered(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int clipLeft,
                     int clipTop, int clipRight, int clipBottom);

    struct CachedTexture {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;  // of the source when it was uploaded
    };
    SDL_Renderer* _renderer;
    // SDL's software renderer puts every vertex on a whole pixel, so outlines are drawn by coverage.
    bool _softwareRenderer = false;
    std::optional<OutputRect> _outputRect;
    std::unordered_map<uint64_t, CachedTexture> _textures;
    // A failing draw is logged once, not every frame.
    bool _reportedDrawFailure = false;
};

}  // namespace Engine
