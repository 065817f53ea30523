/*
 * Plays the splash as one awaited sequence: a pause, the foreground fade, the home scene load with
 * its progress bar, a minimum showing time and the final fade. Start launches RunAsync, which
 * wraps that sequence, logs any exception and then sets the signal GameInitializer waits for
 * before it unloads the splash scene. The signal is made by an object that starts with the home
 * scene, so it is looked up only at the end.
 */
#include "game/shell/StartUp/SplashSceneController.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Utilities/GameTime.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"

namespace Plumwick {
namespace {

// References are checked when used, not up front: a missing canvas group, for instance, shows up
// only after the home scene has loaded, and then skips just the final fade.
template <class T>
T& Designer(const Engine::Ref<T>& reference, const char* name) {
    T* target = reference.Get();
    if (target == nullptr) {
        throw std::runtime_error(std::string(name) + " is not set");
    }
    return *target;
}

}  // namespace

void SplashSceneController::Start() {
    // The splash frames have time to spare; the home screen's first frame has none.
    HomeLayoutController::PrewarmGlyphs();
    _routine = RunAsync();
}

void SplashSceneController::SetBarShown(bool shown) {
    Designer(_progressBarImage, "_progressBarImage").SetEnabled(shown);
}

void SplashSceneController::UpdateProgress(float progress) {
    if (progress > 0.0f) {
        Engine::RectTransform& bar = Designer(_progressBarRectTransform, "_progressBarRectTransform");
        // Only the horizontal part changes; the vertical anchor is read back and kept. The value
        // is not clamped, so callers pass fractions up to 1.
        bar.SetAnchorMax({progress, bar.AnchorMax().y});
        SetBarShown(true);
    } else {
        SetBarShown(false);
    }
}

Engine::Task<> SplashSceneController::ShowAndLoadAsync() {
    Engine::Log::Info("[SplashSceneController] Start called");
    SetBarShown(false);

    Engine::Log::Info("[SplashSceneController] Waiting for pre-fade out delay");
    co_await GameTime::WaitSecondsAsync(FOREGROUND_IMAGE_PRE_FADE_OUT_DURATION);

    Engine::Log::Info("[SplashSceneController] Fading out foreground image");
    Engine::Image& foreground = Designer(_foregroundImage, "_foregroundImage");
    // The target is transparent white, so a foreground with another tint also shifts towards white
    // as it fades.
    co_await Engine::UiTweens::ToColor(foreground, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f},
                                       FOREGROUND_IMAGE_FADE_OUT_DURATION)
        .WaitForCompletionAsync();
    co_await Engine::NextFrame();

    // Real time is used because the home scene's start-up sets the time scale while this
    // measurement may still be running.
    const double loadStart = Engine::Time::RealtimeSinceStartupAsDouble();
    Engine::Log::Info("[SplashSceneController] Starting to load HomeScene asynchronously");
    // Additive loading keeps the splash scene, and with it this object, in place; a replacing load
    // would remove both in the middle of the routine.
    const Engine::SceneLoadOperation load =
        Engine::SceneManager::LoadSceneAsync(HOME_SCENE_NAME, Engine::LoadSceneMode::Additive);
    while (!load.IsDone()) {
        // Half loaded gives 0.5 * 0.9 = 0.45. The loop thus stops at 0.9 at most, and the last
        // tenth is filled by the explicit call with 1.0 below.
        UpdateProgress(load.Progress() * PROGRESS_SCALE_DOWN_VALUE);
        co_await Engine::NextFrame();
    }
    Engine::Log::Info("[SplashSceneController] HomeScene loaded");
    const double elapsed = Engine::Time::RealtimeSinceStartupAsDouble() - loadStart;
    // A load of 0.9 s waits another 0.6 s, then shows the full bar for 0.25 s. A load of 2 s fills
    // the bar and goes straight to the fade.
    if (elapsed < MIN_WAIT_TIME) {
        co_await GameTime::WaitSecondsAsync(MIN_WAIT_TIME - elapsed);
        UpdateProgress(1.0f);
        co_await GameTime::WaitSecondsAsync(DELAY_AFTER_FINAL_STATUS_UPDATE);
    } else {
        UpdateProgress(1.0f);
    }

    Engine::Log::Info("[SplashSceneController] Fading out canvas group");
    co_await Engine::UiTweens::Fade(Designer(_canvasGroup, "_canvasGroup"), 0.0f,
                                    CANVAS_GROUP_FADE_OUT_DURATION)
        .WaitForCompletionAsync();
    Engine::Log::Info("[SplashSceneController] Splash transition completed");
}

Engine::Task<> SplashSceneController::RunAsync() {
    // The splash object may go with its scene while the routine waits; hold it by reference.
    Engine::Ref<SplashSceneController> self(this);
    std::string failure;
    bool failed = false;
    try {
        co_await ShowAndLoadAsync();
    } catch (const std::exception& error) {
        failed = true;
        failure = error.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    if (failed) {
        Engine::Log::Error("[SplashSceneController] Exception: " + failure);
    }
    Engine::Log::Info("[SplashSceneController] Setting SplashSceneTCS result");
    // Reached after success and failure alike, since the start-up waits on this without a time
    // limit. If the home scene never came up there may be no signal, and then nobody is waiting.
    if (const auto& signal = GameInitializer::SplashSceneTCS()) {
        signal->TrySetResult(true);
    }
}

}  // namespace Plumwick
