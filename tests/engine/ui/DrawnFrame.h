#pragma once

#include <filesystem>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"

namespace Plumwick::Testing {

using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The scene drawn at width x height through the software renderer of headless screenshots, written to
// `file` and read back as RGBA pixels: what the player sees. Empty, after a failure, without a picture.
inline Picture DrawnFrame(int width, int height, const std::filesystem::path& file) {
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Engine::Screenshot::WritePng(Engine::DrawList::Build(), width, height, file));
    const Picture loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (loaded == nullptr) {
        ADD_FAILURE() << "no picture";
        return Picture(nullptr, SDL_FreeSurface);
    }
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

}  // namespace Plumwick::Testing
