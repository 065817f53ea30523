/*
 * Photographs a range of levels from a coroutine that loads, waits, captures and unloads them one
 * after another. StartCapturing checks the conditions and starts it, and StopCapturing ends it
 * early. Both share isRunning with the routine, which also tests the flag between levels.
 */
#include "game/shell/TestTools/AutoLevelScreenshotTool.h"

#include <cstdio>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/async/Task.h"
#include "engine/content/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick::Tools {
namespace {

// Looks the manager up afresh on each call and gives null when either the locator or its manager
// is absent.
Levels::LevelManager* LevelManager() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->LevelManager() : nullptr;
}

std::string Level(int32_t levelNo) {
    return std::to_string(levelNo);
}

}  // namespace

std::string AutoLevelScreenshotTool::FileNameFor(int32_t levelNo) {
    // The longest 32-bit number has 11 characters with its sign, so the name needs at most 9 + 11
    // + 4 characters and the terminator, 25 of the 48.
    char name[48];
    std::snprintf(name, sizeof(name), "PWK_Level%03d.png", static_cast<int>(levelNo));
    return name;
}

std::filesystem::path AutoLevelScreenshotTool::OutputFolder() const {
    return Engine::DataFolder::Path().parent_path() / subFolderName;
}

void AutoLevelScreenshotTool::StartCapturing() {
    if (!Engine::Application::IsPlaying()) {
        Engine::Log::Error("Bu tool sadece Play Mode'da çalışırken kullanılabilir.");
        return;
    }
    if (endLevel < startLevel) {
        Engine::Log::Error("Başlangıç seviyesi bitiş seviyesinden büyük olamaz.");
        return;
    }
    // Must be set before the routine starts, as its loop ends at once while the flag is false.
    // Equal start and end levels pass the check above and give one picture.
    isRunning = true;
    StartCoroutine(CaptureRoutine());
}

void AutoLevelScreenshotTool::StopCapturing() {
    // The stopped routine does not resume, so it can no longer clear the flag itself.
    isRunning = false;
    StopAllCoroutines();
    Engine::Log::Info("İşlem durduruldu.");
}

// With the default wait, a level takes at least 1 + 2 + 0.1 = 3.1 seconds besides its loading and
// unloading, so levels 1 to 10 need over 31 seconds.
Engine::Routine AutoLevelScreenshotTool::CaptureRoutine() {
    const std::filesystem::path folder = OutputFolder();
    std::error_code error;
    // A folder that already exists is no error, and the error_code overload reports failures
    // without throwing.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Log::Error("[AutoScreenshot] Cannot create " + folder.string() + ": " + error.message());
        isRunning = false;
        co_return;
    }
    for (int32_t i = startLevel; i <= endLevel && isRunning; ++i) {
        currentProcessingLevel = i;
        Engine::Log::Info("<color=cyan>[AutoScreenshot]</color> Seviye " + Level(i) + " yükleniyor...");
        Levels::LevelManager* levels = LevelManager();
        if (levels == nullptr) {
            Engine::Log::Error("[AutoScreenshot] No LevelManager to load levels with.");
            isRunning = false;
            co_return;
        }
        const Engine::Task<bool> load = levels->StartLevelAsync(i);
        while (!load.IsCompleted()) {
            co_yield Engine::Wait::NextFrame();
        }
        co_yield Engine::Wait::Seconds(1.0f);
        co_yield Engine::Wait::Seconds(waitTimeAfterLoad);

        const std::filesystem::path file = folder / FileNameFor(i);
        // A picture that could not be written is not reported as saved (the writer logs why).
        if (Engine::Screenshot::CaptureLastFrame(file)) {
            Engine::Log::Info("<color=green>[AutoScreenshot]</color> Seviye " + Level(i) +
                              " kaydedildi: " + file.string());
        }

        Engine::Log::Info("<color=cyan>[AutoScreenshot]</color> Seviye " + Level(i) + " unload ediliyor...");
        // Fetched again because many frames have passed since the load and the old pointer may be
        // stale. Without a manager the unload is skipped, and a next pass would stop with the
        // error above.
        levels = LevelManager();
        if (levels != nullptr) {
            const Engine::Task<> unload = levels->UnloadLevelSceneAsync();
            while (!unload.IsCompleted()) {
                co_yield Engine::Wait::NextFrame();
            }
        }
        co_yield Engine::Wait::Seconds(0.1f);
        // Leaves before the completion message if the flag was cleared during this pass; the loop
        // condition alone would fall through to it.
        if (!isRunning) {
            co_return;
        }
    }
    isRunning = false;
    Engine::Log::Info("<color=yellow>[AutoScreenshot]</color> Tüm seviyeler için işlem tamamlandı.");
}

}  // namespace Plumwick::Tools
