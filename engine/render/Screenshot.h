#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace Engine {

class DrawList;

// PNG pictures of frames: drawn with SDL2's software renderer into memory (no display needed), or
// read back from a window's renderer.
class Screenshot final {
public:
    // Draws `list` at width x height pixels and writes it to `file`. False, with an error line, when
    // the picture cannot be drawn or written.
    static bool WritePng(const DrawList& list, int width, int height, const std::filesystem::path& file);
    // The last frame at the screen's size.
    static bool CaptureLastFrame(const std::filesystem::path& file);
    // What `renderer` has drawn so far in the given rectangle (output pixels from the top left),
    // read back before it is presented: the window's game area.
    static bool WriteRendererPng(SDL_Renderer* renderer, int x, int y, int width, int height,
                                 const std::filesystem::path& file);
};

}  // namespace Engine
