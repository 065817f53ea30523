#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"

class AnimationTrigger;

// A button that shrinks while pressed, plays click effects, and sends the click sound on every
// release (also after the pointer slid off it).
class ScalableButton final : public Engine::Button {
public:
    // Pressed scale as a factor of the saved scale.
    float scaleFactor = 0.95f;
    float animationDuration = 0.1f;
    Engine::Ease easeType = Engine::Ease::OutQuad;
    // What shrinks; the own transform when left empty.
    Engine::Ref<Engine::Transform> scalingTransform;
    bool useClickEffect = false;
    std::vector<Engine::Ref<AnimationTrigger>> clickEffects;

    void OnPointerDown(const Engine::PointerEventData& pointer) override;
    void OnPointerUp(const Engine::PointerEventData& pointer) override;
    void OnPointerExit(const Engine::PointerEventData& pointer) override;

    const glm::vec3& OriginalScale() const { return _originalScale; }

protected:
    void Awake() override;

private:
    void Press();
    void Release();

    glm::vec3 _originalScale{1.0f};
};
