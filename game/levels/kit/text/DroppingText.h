#pragma once

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/AutoColorTween.h"

namespace Plumwick::Tools {

// A letter of a letter puzzle that drops to a target point: the drop animation's steps move the
// letter to `DroppingTextPoint`.
class DroppingText final : public Engine::Component {
public:
    // Seconds SetAnimations waits before it moves the drop point.
    static constexpr float SET_ANIMATIONS_DELAY = 0.2f;

    Engine::Ref<Engine::TextRenderer> WorldText;
    Engine::Ref<Plumwick::Tools::AutoColorTween> AutoColorTween;
    Engine::Ref<::AnimationTrigger> animationTrigger;
    Engine::Ref<Engine::Transform> DroppingTextPoint;

    // The drop point's world position.
    void SetDroppingTextPoint(const glm::vec3& position);
    // Puts the drop point under `parent` at its origin, unrotated; later SetAnimations calls
    // then do nothing.
    void SetTargetParent(Engine::Transform& parent);
    // 0.2 s later, unless the target is custom: the drop point leaves its parent and moves by
    // targetPosition.x sideways, to the height targetPosition.y, turned to `rotationVector`
    // (Euler degrees, local).
    void SetAnimations(const glm::vec3& targetPosition, const glm::vec3& rotationVector);
    // Puts the drop point under the letter (keeping its world pose) and plays the drop.
    void DropText();
    // The drop's first step overshoots a little (out-back), as a right answer landing.
    void MakeAsCorrectLetter();

    bool TargetHasCustomParent() const { return targetHasCustomParent; }

private:
    bool targetHasCustomParent = false;
};

}  // namespace Plumwick::Tools
