#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Holding the circle widens the light slowly, letting go narrows it; wide enough, it stays and the
// square it shows can be tapped to win.
class Level135 final : public MainLevelBase {
public:
    static constexpr float FLASHLIGHT_TARGET_SCALE = 0.48f;
    // Scale units a second, along the scale vector.
    static constexpr float SPEED = 0.2f;
    static constexpr float ACTIVATION_SCALE = 0.45f;

    Engine::Ref<Engine::Transform> _flashlight;
    Engine::Ref<Tools::Toucher> _circle;
    Engine::Ref<AnimationTrigger> _circleShapeAnimation;
    Engine::Ref<AnimationTrigger> _circleFrameAnimation;
    Engine::Ref<Tools::Toucher> _square;
    Engine::Ref<AnimationTrigger> _squareFrameAnimation;

    bool IsSquareActivated() const { return _isSquareActivated; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnCirclePressed();
    void OnCircleReleased();
    void OnSquarePressed();
    void ScaleLightTo(float scale);

    bool _isSquareActivated = false;
};

}  // namespace Plumwick::Levels
