#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class FadeableComponent;

// Plays a designer-made list of tweens on its own transform and stops them, snapping or easing
// back to the pose of the last trigger.
class AnimationTrigger : public Engine::Component {
public:
    std::vector<TweenAnimationParams> animationParams;
    // Play when enabled (snapping back once a finite animation ends), stop when disabled.
    bool autoPlayOnStart = false;
    // Restore the local rotation instead of the world rotation.
    bool useLocalRotationForOrigin = false;

    std::vector<TweenAnimationParams>& AnimationParams() { return animationParams; }

    // Snaps the previous animation back to its origin, saves the pose as the new origin and plays
    // every entry. Unknown animation types are std::out_of_range.
    virtual void TriggerAnimation();
    // The same, then the callbacks go on the tween of the last entry (they never run when that
    // entry made no tracked tween: None, a jump, a fade with nothing to fade). An empty list is
    // std::out_of_range.
    void TriggerAnimation(std::function<void()> onComplete, std::function<void()> onStepComplete = nullptr);
    // Makes the list this trigger's list, then as above.
    void TriggerAnimation(const std::vector<TweenAnimationParams>& parameters,
                          std::function<void()> onComplete, std::function<void()> onStepComplete = nullptr);
    void TriggerAnimation(const TweenAnimationParams& parameters, std::function<void()> onComplete,
                          std::function<void()> onStepComplete = nullptr);

    void StopAnimation(bool smooth);
    // Lets each running tween finish its cycle, then eases scale and rotation back and restores
    // the alphas; the position is not restored.
    void StopAnimationSmoothly();

    const glm::vec3& OriginPosition() const { return originPosition; }
    const glm::vec3& OriginScale() const { return originScale; }
    const glm::quat& OriginRotation() const { return originRotation; }
    const glm::quat& OriginLocalRotation() const { return originLocalRotation; }
    // One slot per entry of the last played list; a slot is empty when its entry made no tracked
    // tween. None before the first trigger.
    const std::optional<std::vector<std::optional<Engine::Tween>>>& Tweeners() const { return tweeners; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayEntry(TweenAnimationParams& params);
    void RestoreRotationInstantly();
    void RestoreSmoothly(const std::vector<Engine::Ref<FadeableComponent>>& fadeables);
    void SetLastCallbacks(std::function<void()> onComplete, std::function<void()> onStepComplete);

    glm::vec3 originPosition{0.0f};
    glm::vec3 originScale{1.0f};
    glm::quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat originLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<std::vector<std::optional<Engine::Tween>>> tweeners;
    std::optional<Engine::Tween> currentTweener;
};
