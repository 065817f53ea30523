/*
 * Fades a full-screen image from opaque to clear, then switches it off.
 */
#include "game/shell/UI/ForegroundPanelController.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void ForegroundPanelController::FadeInOutPanel(float fadeDuration) {
    Engine::Image* image = foregroundPanel.Get();
    if (image == nullptr) {
        return;
    }
    image->GetSceneObject().SetActive(true);
    // An earlier fade still running would go on lowering the alpha set below.
    Engine::Tweens::Kill(*image);
    Engine::Color color = image->GetColor();
    color.a = 1.0f;
    image->SetColor(color);
    // A Ref, checked in the callback, since the image may be gone by then.
    const Engine::Ref<Engine::Image> panel(image);
    Engine::UiTweens::Fade(*image, 0.0f, fadeDuration).SetEase(fadeEase).OnComplete([panel] {
        if (Engine::Image* faded = panel.Get()) {
            faded->GetSceneObject().SetActive(false);
        }
    });
}
