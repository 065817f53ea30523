/*
 * Draws glyphs with SDL_ttf and packs their inked parts into one surface, in rows called shelves.
 * Find drives it: it renders a new character, trims it with InkBounds, gets a place from Pack,
 * copies the pixels and remembers the slot. Pack calls Grow when the height runs out, which
 * replaces the surface, so a pointer from Surface() must be fetched again after a Find.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// TTF_Init needs no video subsystem, so headless runs rasterise exactly as the window does.
bool EnsureTtf() {
    // Each TTF_Init raises a counter in the library, so it is called only when that counter is
    // zero.
    if (TTF_WasInit() > 0) {
        return true;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("GlyphAtlas: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    return true;
}

SDL_Surface* NewSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        // Empty pixels are white with zero alpha, so smooth sampling at a glyph's edge does not
        // pull in a dark colour.
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    }
    return surface;
}

// The rows and columns of a glyph bitmap that carry any coverage.
SDL_Rect InkBounds(SDL_Surface* rgba) {
    // The limits start inverted, so the first covered pixel sets all four and maxX stays -1
    // without ink. Ink in columns 2 to 5 gives a width of 5 - 2 + 1 = 4.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because it may be larger than four times the width.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    if (maxX < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace

GlyphAtlas::GlyphAtlas(std::string path, int faceIndex, int pixelSize)
    : _path(std::move(path)), _pixelSize(std::max(1, pixelSize)) {
    if (EnsureTtf()) {
        _font = TTF_OpenFontIndex(_path.c_str(), _pixelSize, faceIndex);
        if (_font == nullptr) {
            Log::Error("GlyphAtlas: cannot open font \"" + _path + "\": " + TTF_GetError());
        }
    }
    // Wide enough for the widest glyphs of a large size; the shelves only grow downwards.
    const auto wanted = static_cast<int>(std::bit_ceil(2u * static_cast<unsigned>(_pixelSize)));
    // Size 48 asks for 96, rounded up to 128 and raised to 256; size 200 asks for 400 and gets
    // 512.
    const int side = std::clamp(wanted, INITIAL_SIZE, MAX_HEIGHT);
    _surface = NewSurface(side, side);
}

GlyphAtlas::~GlyphAtlas() {
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    // Once SDL_ttf has been shut down, the font can no longer be closed through it.
    if (_font != nullptr && TTF_WasInit() > 0) {
        TTF_CloseFont(_font);
    }
}

// Failures are stored as empty slots too, so a character is tried once. Slots are not erased and a
// rehash leaves map elements in place, so the reference lasts as long as the atlas.
const GlyphAtlas::Slot& GlyphAtlas::Find(char32_t character) {
    if (const auto found = _slots.find(character); found != _slots.end()) {
        return found->second;
    }
    Slot slot;
    if (_font != nullptr && _surface != nullptr && TTF_GlyphIsProvided32(_font, character) != 0) {
        SDL_Surface* drawn = TTF_RenderGlyph32_Blended(_font, character, SDL_Color{255, 255, 255, 255});
        if (drawn != nullptr) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(drawn);
            if (rgba != nullptr) {
                SDL_Rect ink = InkBounds(rgba);
                if (ink.w > 0 && ink.h > 0) {
                    slot.source = Pack(ink.w, ink.h);
                    if (slot.source.w > 0) {
                        SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
                        // SDL_BlitSurface writes the clipped rectangle back, so it gets a copy of
                        // the slot's one.
                        SDL_Rect target = slot.source;
                        SDL_BlitSurface(rgba, &ink, _surface, &target);
                        ++_version;
                        ++s_drawnGlyphs;
                    }
                }
                SDL_FreeSurface(rgba);
            }
        }
    }
    return _slots.emplace(character, slot).first->second;
}

SDL_Rect GlyphAtlas::Pack(int width, int height) {
    if (width + 2 * PADDING > _surface->w) {
        return SDL_Rect{0, 0, 0, 0};
    }
    // In a surface 256 wide, glyphs of 20 by 24 start at x = 1, 22, 43 and so on. Twelve fit; the
    // thirteenth opens a shelf at _shelfY = 26 and lands at y = 27.
    if (_shelfX + width + PADDING > _surface->w) {
        _shelfY += _shelfHeight + PADDING;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // A tall glyph may need several doublings. A height of 4096 may still double to 8192, but no
    // further.
    while (_shelfY + height + 2 * PADDING > _surface->h) {
        if (_surface->h * 2 > MAX_HEIGHT || !Grow()) {
            Log::Warning("GlyphAtlas: atlas of \"" + _path + "\" is full");
            return SDL_Rect{0, 0, 0, 0};
        }
    }
    const SDL_Rect rect{_shelfX + PADDING, _shelfY + PADDING, width, height};
    _shelfX += width + PADDING;
    _shelfHeight = std::max(_shelfHeight, height + PADDING);
    return rect;
}

// Doubling the height keeps every packed rectangle where it was.
bool GlyphAtlas::Grow() {
    SDL_Surface* bigger = NewSurface(_surface->w, _surface->h * 2);
    if (bigger == nullptr) {
        return false;
    }
    // Both surfaces have blending off, so alpha is copied unchanged. If the allocation above
    // fails, the old surface stays in use.
    SDL_BlitSurface(_surface, nullptr, bigger, nullptr);
    SDL_FreeSurface(_surface);
    _surface = bigger;
    ++_version;
    return true;
}

}  // namespace Engine
