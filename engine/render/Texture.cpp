/*
 * Wraps SDL surfaces as shared, immutable handles with unique ids. Fixed textures go from Load
 * through FromSurface, which converts the pixels and owns the result. Live textures hold callbacks
 * instead and ask them for the surface on each query, so they own no pixels.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Atomic, so textures created on different threads still get distinct ids; counting starts at 1.
std::atomic<uint64_t> s_nextId{1};

}  // namespace

std::shared_ptr<const Texture> Texture::Load(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    if (surface == nullptr) {
        Log::Error("Texture: could not load " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface);
}

std::shared_ptr<const Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is released before the result is checked, so a failed conversion does not
        // leak it.
        SDL_FreeSurface(surface);
        if (rgba == nullptr) {
            Log::Error(std::string("Texture: could not convert pixels: ") + SDL_GetError());
            return nullptr;
        }
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<const Texture>(new Texture(rgba));
}

std::shared_ptr<const Texture> Texture::FromLiveSurface(std::function<SDL_Surface*()> surface,
                                                        std::function<std::uint64_t()> version) {
    return std::shared_ptr<const Texture>(new Texture(std::move(surface), std::move(version)));
}

// Needs a non-null surface, as its size is read here; both callers' failure cases return earlier
// in FromSurface.
Texture::Texture(SDL_Surface* rgbaSurface)
    : _surface(rgbaSurface), _width(rgbaSurface->w), _height(rgbaSurface->h), _id(s_nextId++) {}

// _surface stays null here, which is how the destructor leaves the owner's pixels alone.
Texture::Texture(std::function<SDL_Surface*()> surface, std::function<std::uint64_t()> version)
    : _id(s_nextId++), _liveSurface(std::move(surface)), _version(std::move(version)) {}

SDL_Surface* Texture::Surface() const {
    return _liveSurface ? _liveSurface() : _surface;
}

int Texture::Width() const {
    if (!_liveSurface) {
        return _width;
    }
    // The size is read anew each time because the owner may replace the surface as it grows; a
    // null surface counts as 0.
    const SDL_Surface* surface = _liveSurface();
    return surface != nullptr ? surface->w : 0;
}

int Texture::Height() const {
    if (!_liveSurface) {
        return _height;
    }
    const SDL_Surface* surface = _liveSurface();
    return surface != nullptr ? surface->h : 0;
}

Texture::~Texture() {
    // SDL_FreeSurface ignores null, so live textures need no separate case.
    SDL_FreeSurface(_surface);
}

}  // namespace Engine
