#pragma once

#include <filesystem>

namespace Engine {

class DrawList;

// PNG pictures of frames, drawn with SDL2's software renderer into memory: no display needed.
class Screenshot final {
public:
    // Draws `list` at width x height pixels and writes it to `file`. False, with an error line, when
    // the picture cannot be drawn or written.
    static bool WritePng(const DrawList& list, int width, int height, const std::filesystem::path& file);
    // The last frame at the screen's size.
    static bool CaptureLastFrame(const std::filesystem::path& file);
};

}  // namespace Engine
