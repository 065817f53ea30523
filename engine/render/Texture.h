#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // Pixels that stay their owner's and change in place (a glyph atlas): `surface` gives the
    // current surface (it may be replaced when it grows) and `version` changes whenever it does,
    // so backends upload it again.
    static std::shared_ptr<const Texture> FromLiveSurface(std::function<SDL_Surface*()> surface,
                                                          std::function<std::uint64_t()> version);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    uint64_t Id() const { return _id; }
    SDL_Surface* Surface() const;
    // 0 for fixed pixels.
    std::uint64_t Version() const { return _version ? _version() : 0; }

private:
    explicit Texture(SDL_Surface* rgbaSurface);
    Texture(std::function<SDL_Surface*()> surface, std::function<std::uint64_t()> version);

    SDL_Surface* _surface = nullptr;
    int _width = 0;
    int _height = 0;
    uint64_t _id = 0;
    std::function<SDL_Surface*()> _liveSurface;
    std::function<std::uint64_t()> _version;
};

}  // namespace Engine
