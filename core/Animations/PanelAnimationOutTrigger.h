#pragma once

#include "core/Animations/TweenAnimationTrigger.h"
#include "core/UIManager/IAnimationOut.h"

// A panel's out-animation made of one tween description.
class PanelAnimationOutTrigger final : public TweenAnimationTrigger, public IAnimationOut {
public:
    // Ends every tween of the transform first, so an in-animation still running cannot fight it.
    void AnimationOut(std::function<void()> onEnd) override;
    // Delay plus duration of the entry.
    float GetAnimLength() const override;
};
