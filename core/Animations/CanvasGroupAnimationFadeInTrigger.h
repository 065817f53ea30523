#pragma once

#include "core/UIManager/IAnimationIn.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

// A panel's in-animation that fades a canvas group in after a delay.
class CanvasGroupAnimationFadeInTrigger final : public Engine::Component, public IAnimationIn {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float startValue = 0.0f;
    float finalValue = 1.0f;
    float fadeDuration = 0.4f;
    float delayDuration = 0.4f;
    Engine::Ease easeType = Engine::Ease::InOutSine;

    void AnimationIn() override;
    // Fade plus delay.
    float GetAnimLength() const override { return fadeDuration + delayDuration; }
};
