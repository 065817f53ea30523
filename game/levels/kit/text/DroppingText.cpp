/*
 * Steers the point a letter drops to: it can be set directly, hung under a custom parent or
 * shifted after a delay, and DropText then starts the animation.
 */
#include "game/levels/kit/text/DroppingText.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Utilities/ExtensionMethods.h"

namespace Plumwick::Tools {

void DroppingText::SetDroppingTextPoint(const glm::vec3& position) {
    DroppingTextPoint->SetPosition(position);
}

void DroppingText::SetTargetParent(Engine::Transform& parent) {
    Engine::Transform& point = *DroppingTextPoint;
    point.SetParent(&parent, false);
    point.SetLocalPosition(glm::vec3(0.0f));
    point.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    targetHasCustomParent = true;
}

void DroppingText::SetAnimations(const glm::vec3& targetPosition, const glm::vec3& rotationVector) {
    ExtensionMethods::WaitAndDo(*this, SET_ANIMATIONS_DELAY, [this, targetPosition, rotationVector] {
        // A target given its own parent keeps it, also when that came during the wait.
        Engine::Transform* point = DroppingTextPoint.Get();
        if (targetHasCustomParent || point == nullptr) {
            return;
        }
        // Unparenting comes first, so the local angles set below are world angles.
        point->SetParent(nullptr, true);
        const glm::vec3 current = point->Position();
        // x is relative and y absolute: a point at (2, 5, 1) with target (3, -1, 0) lands at (5,
        // -1, 1).
        point->SetPosition({current.x + targetPosition.x, targetPosition.y, current.z});
        point->SetLocalEulerAngles(rotationVector);
    });
}

void DroppingText::DropText() {
    DroppingTextPoint->SetParent(&GetTransform(), true);
    animationTrigger->TriggerAnimation();
}

void DroppingText::MakeAsCorrectLetter() {
    std::vector<TweenAnimationParams>& steps = animationTrigger->animationParams;
    // With no steps there is no ease to change.
    if (!steps.empty()) {
        steps.front().EaseType = Engine::Ease::OutBack;
    }
}

}  // namespace Plumwick::Tools
