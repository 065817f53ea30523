#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace Engine {

// Pixels in memory (RGBA, 8 bits each) that backends upload on first use. Shared by the sprites
// cut from it; the id tells backends' texture caches apart.
class Texture final {
public:
    // Reads a PNG (or any format SDL2_image knows); null and an error line when it cannot.
    static std::shared_ptr<const Texture> Load(const std::filesystem::path& path);
    // Takes ownership of `surface` and converts it to RGBA; null for a null surface.
    static std::shared_ptr<const Texture> FromSurface(SDL_Surface* surface);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint64_t Id() const { return _id; }
    SDL_Surface* Surface() const { return _surface; }

private:
    explicit Texture(SDL_Surface* rgbaSurface);

    SDL_Surface* _surface = nullptr;
    int _width = 0;
    int _height = 0;
    uint64_t _id = 0;
};

}  // namespace Engine
