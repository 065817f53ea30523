#pragma once

#include <functional>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Plays one tween description on its own transform: the base of the panel in- and out-animations.
class TweenAnimationTrigger : public Engine::Component {
public:
    TweenAnimationParams animationParams;

    // Snaps a previous tween back to the origin, saves the local pose as the new origin and plays
    // the entry; onComplete becomes the tween's completion callback (never called when the entry
    // made no tracked tween). JumpWorld, JumpWorldLocal and unknown types are std::out_of_range.
    virtual void TriggerAnimation(std::function<void()> onComplete);
    void TriggerAnimation(const TweenAnimationParams& parameters, std::function<void()> onComplete);
    // Saves the current local rotation, position and scale as the origin.
    void UpdateOriginValues();
    // Forgets the tween without killing it.
    void TweenerNull() { _tweener.reset(); }

    const std::optional<Engine::Tween>& Tweener() const { return _tweener; }

protected:
    void OnDestroy() override;
    void KillTweener();

private:
    // False when the entry stops before a completion callback may be set.
    bool Play();

    std::optional<Engine::Tween> _tweener;
    glm::vec3 _originPosition{0.0f};
    glm::vec3 _originScale{1.0f};
    glm::quat _originRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
