#pragma once

#include "core/Animations/TweenAnimationTrigger.h"
#include "core/UIManager/IAnimationIn.h"

// A panel's in-animation made of one tween description.
class PanelAnimationInTrigger final : public TweenAnimationTrigger, public IAnimationIn {
public:
    void AnimationIn() override;
    // Delay plus duration of the entry.
    float GetAnimLength() const override;
};
