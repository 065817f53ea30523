#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/Toucher.h"

class AnimationTrigger;

namespace Plumwick::Tools {

// The pressed-button look over a Toucher: shrinks while pressed, plays click effects, and passes
// the toucher's clicks on as its own.
class CircleButtonOnSprite : public Engine::Component {
public:
    Engine::Event<> onClick;
    // Pressed scale as a factor of the rest scale.
    float scaleFactor = 0.95f;
    float animationDuration = 0.1f;
    Engine::Ease easeType = Engine::Ease::OutQuad;
    Engine::Ref<Toucher> toucher;
    // What is scaled; the own transform when left empty.
    Engine::Ref<Engine::Transform> scalingTransform;
    std::vector<Engine::Ref<AnimationTrigger>> clickEffects;

    // Starts every click effect without touching the scale.
    void AnimateCircleEffects();

    // The rest scale, taken when the component is created.
    const glm::vec3& OriginalScale() const { return originalScale; }

protected:
    void Awake() override;
    void Start() override;

    virtual void ToucherOnClicked();
    virtual void ToucherOnExited();
    virtual void ToucherOnReleased();
    virtual void ToucherOnPressed();

    glm::vec3 originalScale{1.0f};
};

}  // namespace Plumwick::Tools
