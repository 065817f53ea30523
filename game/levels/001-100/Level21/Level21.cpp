/*
 * Leads from a taken screenshot to the win. The screenshot event starts a flash of half a second
 * in all, the end of the flash runs the end colours and brings up the play button, and a tap on
 * that button wins. A further screenshot runs the flash and the button's fade again.
 */
#include "game/levels/001-100/Level21/Level21.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/readers/ScreenshotController.h"

namespace Plumwick::Levels {
namespace {

constexpr float FLASH_ALPHA = 0.8f;
constexpr float FLASH_IN_SECONDS = 0.1f;
constexpr float FLASH_OUT_SECONDS = 0.4f;
constexpr float BUTTON_FADE_SECONDS = 0.3f;

}  // namespace

void Level21::Start() {
    if (::ScreenshotController* screenshots = screenshotController.Get()) {
        Listen(screenshots->onScreenshotTaken, &Level21::OnScreenshotTaken);
    }
    if (Tools::Toucher* playButton = playButtonToucher.Get()) {
        Listen(playButton->onClick, &Level21::OnPlayClicked);
    }
}

void Level21::OnScreenshotTaken() {
    // With no flash to play, the level goes straight to the step after it, so it can still be won.
    Engine::SpriteRenderer* flash = flashView.Get();
    if (flash == nullptr) {
        OnFlashEnded();
        return;
    }
    flash->GetSceneObject().SetActive(true);
    // The sequence may outlive the level, so the callback holds a Ref and does nothing once the
    // level is gone.
    const Engine::Ref<Level21> self(this);
    Engine::Tweens::CreateSequence()
        .Append(
            Engine::RendererTweens::Fade(*flash, FLASH_ALPHA, FLASH_IN_SECONDS).SetEase(Engine::Ease::Flash))
        .Append(Engine::RendererTweens::Fade(*flash, 0.0f, FLASH_OUT_SECONDS).SetEase(Engine::Ease::OutQuad))
        .OnComplete([self] {
            if (Level21* level = self.Get()) {
                level->OnFlashEnded();
            }
        });
}

void Level21::OnFlashEnded() {
    ChangeLevelEndColorItems(0.0f);
    if (Tools::Toucher* playButton = playButtonToucher.Get()) {
        playButton->GetSceneObject().SetActive(true);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& view : playButtonViews) {
        if (Engine::SpriteRenderer* sprite = view.Get()) {
            // Cleared in the same call that activates the button, so the sprites fade in from
            // nothing instead of showing at full strength first.
            Engine::Color hidden = sprite->GetColor();
            hidden.a = 0.0f;
            sprite->SetColor(hidden);
            Engine::RendererTweens::Fade(*sprite, 1.0f, BUTTON_FADE_SECONDS).SetEase(Engine::Ease::Linear);
        }
    }
}

void Level21::OnPlayClicked() {
    Win(0.5f, 1.0f);
}

}  // namespace Plumwick::Levels
