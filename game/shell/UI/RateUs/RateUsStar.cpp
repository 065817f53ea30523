/*
 * Turns a press on the star's button into a rating on the popup, and fades the filled image in or
 * out on request. Filling and emptying share one flag, so asking for the state the star already
 * has starts no new fade or burst.
 */
#include "game/shell/UI/RateUs/RateUsStar.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "game/shell/UI/Popups/RateUsPopupController.h"

namespace Plumwick {

void RateUsStar::OnEnable() {
    if (auto* button = GetComponent<Engine::Button>()) {
        ListenWhileEnabled(button->onClick, &RateUsStar::ChooseStar);
    }
}

void RateUsStar::ChooseStar() {
    if (RateUsPopupController* popup = rateUsPopupController.Get()) {
        popup->SetChoosenStar(staramount);
    }
}

void RateUsStar::Initialize() {
    // Gets past the early return in DisableFillingStar, so the fade to 0 also runs on a star
    // already marked empty.
    _isEnabled = true;
    DisableFillingStar();
}

void RateUsStar::EnableFillingStar() {
    if (_isEnabled) {
        return;
    }
    _isEnabled = true;
    FadeFillingImage(1.0f);
    if (AnimationTrigger* burst = starOuterEffect.Get()) {
        burst->GetSceneObject().SetActive(true);
        // The callback may run after the burst is gone, so it holds a Ref and checks it instead of
        // keeping the raw pointer.
        const Engine::Ref<AnimationTrigger> burstRef(burst);
        burst->TriggerAnimation([burstRef] {
            if (AnimationTrigger* live = burstRef.Get()) {
                live->GetSceneObject().SetActive(false);
            }
        });
    }
}

void RateUsStar::DisableFillingStar() {
    if (!_isEnabled) {
        return;
    }
    _isEnabled = false;
    FadeFillingImage(0.0f);
}

void RateUsStar::FadeFillingImage(float alpha) const {
    if (Engine::Image* image = fillingStarImage.Get()) {
        // Otherwise a star emptied within 0.6 seconds of filling would have two fades pulling at
        // its alpha.
        Engine::Tweens::Kill(*image);
        Engine::UiTweens::Fade(*image, alpha, FILL_FADE_SECONDS).SetEase(Engine::Ease::OutQuad);
    }
}

}  // namespace Plumwick
