#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// An extension point for one-tween animations that can be previewed and reset.
class TweenAnimationBase : public Engine::Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    Engine::Ease easeType = Engine::Ease::OutQuad;

    // Stops a playing tween, saves the state and plays a fresh tween.
    virtual void TestAnimation();
    // Stops a playing tween and puts the saved state back.
    virtual void StopAnimation();

protected:
    virtual void CreateTween(bool editMode) = 0;
    virtual void SaveInitialState() = 0;
    virtual void RestoreInitialState() = 0;
    void OnDestroy() override;

    std::optional<Engine::Tween> currentTween;
};
