#pragma once

#include <filesystem>

namespace Engine {

// Saves what the screen shows as a PNG file.
class ScreenCapture final {
public:
    // The last drawn frame at the screen's size; a relative path is taken inside the data folder.
    // False, with an error line, when it cannot be written.
    static bool CaptureScreenshot(const std::filesystem::path& file);
};

}  // namespace Engine
