/*
 * Renames its object on waking so that the device's notice reaches it, then logs each notice and
 * raises a plain event.
 */
#include "game/levels/kit/readers/ScreenshotController.h"

#include "engine/device/ScreenshotNotice.h"
#include "engine/log/Log.h"

void ScreenshotController::OnScreenshotTaken(const std::string& message) {
    Engine::Log::Info("Screenshot taken: " + message);
    onScreenshotTaken.Invoke();
}

void ScreenshotController::Awake() {
    GetSceneObject().SetName(Engine::ScreenshotNotice::RECEIVER_OBJECT_NAME);
}
