/*
 * Saves the last drawn frame, placing a relative path such as shots/a.png under the data folder
 * and leaving an absolute one unchanged.
 */
#include "engine/device/ScreenCapture.h"

#include "engine/content/DataFolder.h"
#include "engine/render/Screenshot.h"

namespace Engine {

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    return Screenshot::CaptureLastFrame(file.is_absolute() ? file : DataFolder::Path() / file);
}

}  // namespace Engine
