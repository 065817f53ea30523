/*
 * Writes PNG files from SDL surfaces held in memory. WritePng fills its surface by drawing a list
 * in software, WriteRendererPng by copying pixels from an existing renderer, and CaptureLastFrame
 * passes the stored list to WritePng. Bad arguments throw, while SDL failures are logged and
 * return false.
 */
#include "engine/render/Screenshot.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"

namespace Engine {
namespace {

// Frees the surface on every way out, early failures included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// Returns false so that a caller can log and leave in one statement.
bool Fail(const std::filesystem::path& file, const std::string& reason) {
    Log::Error("Screenshot: could not write " + file.string() + ": " + reason);
    return false;
}

}  // namespace

bool Screenshot::WritePng(const DrawList& list, int width, int height, const std::filesystem::path& file) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("width");
    }
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) {
        return Fail(file, SDL_GetError());
    }
    {
        // The renderer draws into the surface's memory, so this inner block destroys it before the
        // picture is saved and before the surface is freed.
        const std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
            SDL_CreateSoftwareRenderer(surface.get()));
        if (renderer == nullptr) {
            return Fail(file, SDL_GetError());
        }
        SdlRenderBackend backend(renderer.get());
        backend.Draw(list);
        // SDL may queue draw commands; flushing carries them out, so the pixels are there before
        // saving.
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        return Fail(file, IMG_GetError());
    }
    return true;
}

bool Screenshot::WriteRendererPng(SDL_Renderer* renderer, int x, int y, int width, int height,
                                  const std::filesystem::path& file) {
    if (renderer == nullptr) {
        throw std::invalid_argument("renderer");
    }
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("width");
    }
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) {
        return Fail(file, SDL_GetError());
    }
    const SDL_Rect rect{x, y, width, height};
    // Asks for the surface's own format and passes its pitch, so rows land where the PNG writer
    // expects them.
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        return Fail(file, SDL_GetError());
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        return Fail(file, IMG_GetError());
    }
    return true;
}

bool Screenshot::CaptureLastFrame(const std::filesystem::path& file) {
    // Draws the stored list again and does not read the window, so it works with the null backend
    // too.
    return WritePng(Rendering::LastFrame(), Screen::Width(), Screen::Height(), file);
}

}  // namespace Engine
