#include "engine/render/Texture.h"

#include <atomic>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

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
        SDL_FreeSurface(surface);
        if (rgba == nullptr) {
            Log::Error(std::string("Texture: could not convert pixels: ") + SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<const Texture>(new Texture(rgba));
}

Texture::Texture(SDL_Surface* rgbaSurface)
    : _surface(rgbaSurface), _width(rgbaSurface->w), _height(rgbaSurface->h), _id(s_nextId++) {}

Texture::~Texture() {
    SDL_FreeSurface(_surface);
}

}  // namespace Engine
