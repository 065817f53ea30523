#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

class AnimationTrigger;

namespace Engine {
class Transform;
}

// The pressed look shared by the touch scalers: shrink the target while pressed and play click
// effects, grow back and stop them on release. The scale tweens run on unscaled time so the look
// works while the game's time scale is 0; a running scale tween is not killed, the new one takes over.
class PressedLook final {
public:
    PressedLook() = delete;

    // Tweens `target` (when set) to savedScale x scaleFactor and triggers every effect.
    static void Press(Engine::Transform* target, const glm::vec3& savedScale, float scaleFactor,
                      float duration, Engine::Ease ease,
                      std::span<const Engine::Ref<AnimationTrigger>> clickEffects);
    // Tweens `target` (when set) back to savedScale and stops every effect, smoothly or at once.
    static void Release(Engine::Transform* target, const glm::vec3& savedScale, float duration,
                        Engine::Ease ease, std::span<const Engine::Ref<AnimationTrigger>> clickEffects,
                        bool stopSmoothly);

    // The effects when `useClickEffect` is on, else none.
    static std::span<const Engine::Ref<AnimationTrigger>> Effects(
        bool useClickEffect, const std::vector<Engine::Ref<AnimationTrigger>>& clickEffects) {
        return useClickEffect ? std::span<const Engine::Ref<AnimationTrigger>>(clickEffects)
                              : std::span<const Engine::Ref<AnimationTrigger>>();
    }
};
