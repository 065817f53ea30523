#pragma once

#include "core/UIManager/IAnimationOut.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

// A panel's out-animation that fades a canvas group out after a delay. It never calls its end
// callback: the panel controller's wait ends the hide.
class CanvasGroupAnimationFadeOutTrigger final : public Engine::Component, public IAnimationOut {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float startValue = 1.0f;
    float finalValue = 0.0f;
    float fadeDuration = 0.4f;
    float delayDuration = 0.4f;
    Engine::Ease easeType = Engine::Ease::InOutSine;

    void AnimationOut(std::function<void()> onEnd) override;
    // Fade plus delay.
    float GetAnimLength() const override { return fadeDuration + delayDuration; }
};
