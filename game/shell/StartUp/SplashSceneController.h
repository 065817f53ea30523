#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Plumwick {

// Shows the splash while the home scene loads on top of it, then fades away and tells the start-up
// that the splash has finished (GameInitializer::SplashSceneTCS), also after an error.
class SplashSceneController final : public Engine::Component {
public:
    static constexpr double MIN_WAIT_TIME = 1.5;
    static constexpr double DELAY_AFTER_FINAL_STATUS_UPDATE = 0.25;
    static constexpr float PROGRESS_SCALE_DOWN_VALUE = 0.9f;
    static constexpr double FOREGROUND_IMAGE_PRE_FADE_OUT_DURATION = 0.5;
    static constexpr float FOREGROUND_IMAGE_FADE_OUT_DURATION = 0.5f;
    static constexpr float CANVAS_GROUP_FADE_OUT_DURATION = 0.5f;
    static constexpr const char* HOME_SCENE_NAME = "HomeScene";

    // Designer references.
    Engine::Ref<Engine::RectTransform> _progressBarRectTransform;
    Engine::Ref<Engine::Image> _progressBarImage;
    Engine::Ref<Engine::Image> _foregroundImage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    // Above 0: the bar's horizontal anchor maximum becomes the fraction and the bar shows; else
    // the bar hides.
    void UpdateProgress(float progress);

    // The splash routine once started (none before); completes when the splash has finished and
    // never faults.
    const std::optional<Engine::Task<>>& Routine() const { return _routine; }

protected:
    void Start() override;

private:
    Engine::Task<> RunAsync();
    Engine::Task<> ShowAndLoadAsync();
    void SetBarShown(bool shown);

    std::optional<Engine::Task<>> _routine;
};

}  // namespace Plumwick
