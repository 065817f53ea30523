#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL2/SDL_rect.h>

struct SDL_Surface;
struct _TTF_Font;

namespace Engine {

// The bitmaps of one font face at one pixel size, packed into one RGBA surface (white glyphs whose
// alpha is the coverage) that a renderer uploads as a texture. Glyphs are drawn on first request;
// Version() changes whenever the surface does, so an uploaded copy knows when it is stale.
class GlyphAtlas final : public std::enable_shared_from_this<GlyphAtlas> {
public:
    struct Slot {
        SDL_Rect source{};  // inside Surface(); empty for glyphs without ink (spaces)
    };

    GlyphAtlas(std::string path, int faceIndex, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The slot of a character's glyph, drawn now when it is new. A character the face cannot
    // draw gets an empty slot.
    const Slot& Find(char32_t character);
    bool Contains(char32_t character) const { return _slots.contains(character); }

    SDL_Surface* Surface() const { return _surface; }
    int PixelSize() const { return _pixelSize; }
    std::uint64_t Version() const { return _version; }
    bool IsLoaded() const { return _font != nullptr; }
    // Glyph bitmaps every atlas of the process has drawn (on the main thread), so tests can tell
    // the frames that drew some.
    static std::uint64_t DrawnGlyphCount() { return s_drawnGlyphs; }

private:
    SDL_Rect Pack(int width, int height);
    bool Grow();

    static constexpr int INITIAL_SIZE = 256;
    static constexpr int MAX_HEIGHT = 8192;
    static constexpr int PADDING = 1;

    std::string _path;
    int _pixelSize = 0;
    _TTF_Font* _font = nullptr;
    SDL_Surface* _surface = nullptr;
    std::unordered_map<char32_t, Slot> _slots;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::uint64_t _version = 0;
    static inline std::uint64_t s_drawnGlyphs = 0;
};

}  // namespace Engine
