#pragma once

#include "core/Animations/TweenAnimationTrigger.h"

// Plays its tween whenever it is enabled and kills it (without restoring) when disabled.
class AutoTriggerAnimationWhenEnable final : public TweenAnimationTrigger {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
