/*
 * Draws a draw list into an off-screen SDL surface with the software renderer and keeps the result
 * as tightly packed RGBA bytes, top row first. The constructor does all the SDL work and releases
 * its surface and renderer before it ends, so sampling reads just the copied bytes. ColorsNear is
 * the shared comparison behind ShareNear, while ContrastRatio works on two colours without a
 * picture.
 */
#include "tests/support/FramePicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/SdlRenderBackend.h"

namespace Plumwick::Testing {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

FramePicture::FramePicture(const Engine::DrawList& list, int width, int height)
    : _width(width), _height(height), _rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which At relies on.
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    {
        // The inner block destroys the renderer before the surface it draws into.
        const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
            SDL_CreateSoftwareRenderer(surface.get()));
        if (renderer == nullptr) {
            throw std::runtime_error(SDL_GetError());
        }
        Engine::SdlRenderBackend backend(renderer.get());
        backend.Draw(list);
        // SDL may batch drawing commands, so they are flushed before the pixels are read.
        SDL_RenderFlush(renderer.get());
    }
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Copied row by row because the surface's pitch can be larger than width * 4.
        std::memcpy(&_rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4u],
                    pixels + static_cast<ptrdiff_t>(y) * surface->pitch, static_cast<size_t>(width) * 4u);
    }
}

FramePicture FramePicture::LastFrame(int width, int height) {
    return FramePicture(Engine::Rendering::LastFrame(), width, height);
}

Engine::Color FramePicture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("FramePicture::At");
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p =
        &_rgba[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4u];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float FramePicture::ShareNear(const Engine::Color& color, float tolerance, int x, int y, int width,
                              int height) const {
    // The rectangle is cut to the picture, so At cannot throw below: x = -5 with width 20 on a
    // picture 10 wide covers columns 0 to 9.
    const int left = std::clamp(x, 0, _width);
    const int top = std::clamp(y, 0, _height);
    const int right = std::clamp(x + width, 0, _width);
    const int bottom = std::clamp(y + height, 0, _height);
    int near = 0;
    int all = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            ++all;
            near += ColorsNear(At(column, row), color, tolerance) ? 1 : 0;
        }
    }
    // A rectangle wholly outside the picture has no pixels and gives 0, not a division by zero.
    return all == 0 ? 0.0f : static_cast<float>(near) / static_cast<float>(all);
}

bool ColorsNear(const Engine::Color& a, const Engine::Color& b, float tolerance, Alpha alpha) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && (alpha == Alpha::Ignored || std::abs(a.a - b.a) <= tolerance);
}

namespace {

// Relative luminance of an sRGB colour, as the web's contrast guidelines define it.
float Luminance(const Engine::Color& color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

float ContrastRatio(const Engine::Color& a, const Engine::Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The lighter colour goes on top, so argument order does not matter: black and white give 1.05
    // / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace Plumwick::Testing
