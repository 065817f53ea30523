#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/ToucherMultiTouch.h"

class AnimationTrigger;

// The pressed look of ScalableButton for a world object made touchable by the ToucherMultiTouch on
// the same object: shrinks while its finger is down, grows back when it lifts.
class MultiToucherScalerOnClick : public Engine::Component {
public:
    float scaleFactor = 0.95f;
    float animationDuration = 0.1f;
    Engine::Ease easeType = Engine::Ease::OutQuad;
    // What shrinks; the own transform when left empty.
    Engine::Ref<Engine::Transform> scalingTransform;
    bool useClickEffect = false;
    std::vector<Engine::Ref<AnimationTrigger>> clickEffects;

    const Engine::Ref<Plumwick::Tools::ToucherMultiTouch>& GetToucher() const { return _toucher; }
    // The local scale of scalingTransform when the component was created.
    const glm::vec3& OriginalScale() const { return _originalScale; }

protected:
    void Awake() override;
    void Start() override;

    virtual void ToucherOnReleased();
    virtual void ToucherOnPressed();

private:
    // The ToucherMultiTouch on the same object, fetched when the component is created.
    Engine::Ref<Plumwick::Tools::ToucherMultiTouch> _toucher;
    glm::vec3 _originalScale{1.0f};
};
