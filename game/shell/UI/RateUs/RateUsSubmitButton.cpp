/*
 * Drives the submit button's look through two separate flags, one for shown and one for green.
 * Initialize resets both, and after that each change runs only when its flag says the state
 * differs, so repeated star choices do not restart a fade or a colour tween.
 */
#include "game/shell/UI/RateUs/RateUsSubmitButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/levels/framework/AutoColorTween.h"

namespace Plumwick {

void RateUsSubmitButton::Initialize() {
    for (const auto& color : colors) {
        if (Tools::AutoColorTween* tween = color.Get()) {
            tween->SetToInitialColor();
        }
    }
    if (Engine::CanvasGroup* group = buttonViewGroup.Get()) {
        // A fade-in of the last showing would undo the hiding.
        Engine::Tweens::Kill(*group);
        group->SetAlpha(0.0f);
    }
    // The flags are reset directly because ChangeColorsToGray would return early on a grey button
    // and animate a green one, while a reset must take effect at once.
    _isShown = false;
    _isButtonGreen = false;
    SetEffectsActive(false);
}

void RateUsSubmitButton::EnableButtonView() {
    if (_isShown) {
        return;
    }
    _isShown = true;
    if (Engine::CanvasGroup* group = buttonViewGroup.Get()) {
        Engine::UiTweens::Fade(*group, 1.0f, SHOW_FADE_SECONDS).SetEase(Engine::Ease::OutQuad);
    }
}

void RateUsSubmitButton::ChangeColorsToGreen() {
    if (_isButtonGreen) {
        return;
    }
    _isButtonGreen = true;
    SetEffectsActive(true);
    for (const auto& color : colors) {
        if (Tools::AutoColorTween* tween = color.Get()) {
            tween->PlayColorTween(0.0f, false);
        }
    }
}

void RateUsSubmitButton::ChangeColorsToGray() {
    // A first low rating ends here: the button is still at its initial colour, so there is nothing
    // to play backward.
    if (!_isButtonGreen) {
        return;
    }
    _isButtonGreen = false;
    for (const auto& color : colors) {
        if (Tools::AutoColorTween* tween = color.Get()) {
            tween->PlayColorTweenBackward(false, -1.0f);
        }
    }
    SetEffectsActive(false);
}

void RateUsSubmitButton::SetEffectsActive(bool active) const {
    for (const auto& effect : buttonEffects) {
        if (Engine::SceneObject* object = effect.Get()) {
            object->SetActive(active);
        }
    }
}

}  // namespace Plumwick
