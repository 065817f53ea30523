#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"

namespace Plumwick::Tools {

// Walks through a range of levels and saves a picture of each once it has loaded, into a folder
// beside the data folder.
class AutoLevelScreenshotTool final : public Engine::Component {
public:
    int32_t startLevel = 1;
    int32_t endLevel = 10;
    // Seconds of game time after the load's extra second.
    float waitTimeAfterLoad = 2.0f;
    std::string subFolderName = "LevelScreenshots";
    bool isRunning = false;
    int32_t currentProcessingLevel = 0;

    void StartCapturing();
    void StopCapturing();

    // subFolderName inside the parent of the data folder.
    std::filesystem::path OutputFolder() const;
    // "PWK_Level007.png"; four digits and more are kept whole.
    static std::string FileNameFor(int32_t levelNo);

private:
    Engine::Routine CaptureRoutine();
};

}  // namespace Plumwick::Tools
