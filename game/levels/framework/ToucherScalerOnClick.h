#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/Toucher.h"

class AnimationTrigger;

// The pressed look of ScalableButton for a world object made touchable by the Toucher on the same
// object: shrinks while pressed, grows back on release or when the pointer leaves. A disabled
// scaler does not react, so levels switch the look off by disabling it.
class ToucherScalerOnClick : public Engine::Component {
public:
    float scaleFactor = 0.95f;
    float animationDuration = 0.1f;
    Engine::Ease easeType = Engine::Ease::OutQuad;
    // What shrinks; the own transform when left empty.
    Engine::Ref<Engine::Transform> scalingTransform;
    bool useClickEffect = false;
    std::vector<Engine::Ref<AnimationTrigger>> clickEffects;
    // The Toucher on the same object, fetched when the component is created.
    Engine::Ref<Plumwick::Tools::Toucher> toucher;
    // On release the click effects ease back, or snap back when false.
    bool resetClickEffectSmoothly = true;

    // The local scale of scalingTransform when the component was created.
    const glm::vec3& OriginalScale() const { return originalScale; }

protected:
    void Awake() override;
    void Start() override;

    virtual void ToucherOnClicked();
    virtual void ToucherOnExited();
    virtual void ToucherOnReleased();
    virtual void ToucherOnPressed();

    glm::vec3 originalScale{1.0f};

private:
    void Rest();
};
