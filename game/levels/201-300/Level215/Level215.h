#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
}

namespace Plumwick::Levels {

// Lifting the phone raises the ball towards the box as far as the AR camera has risen since
// tracking began; at the full lift the ball locks onto the box, and lowering the phone back to
// where it started brings both down and wins. Without AR tracking nothing moves.
class Level215 final : public MainLevelBase {
public:
    std::string attachSFX = "215_Splat_Cartoon";
    // Metres of camera lift that raise the ball all the way to the box.
    float _requiredLiftDistance = 0.15f;
    Engine::Ref<Engine::SceneObject> _ball;
    Engine::Ref<Engine::SceneObject> _box;
    Engine::Ref<AnimationTrigger> _ballOutlineAnimation;
    Engine::Ref<AnimationTrigger> _boxOutlineAnimation;

    bool IsTracking() const { return _isTracking; }
    bool IsAttached() const { return _isAttached; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine InitializeAR();
    void AttachToBox();
    void CompleteLevel();
    void TriggerOutlines();

    glm::vec3 _ballStartPos{0.0f};
    glm::vec3 _boxStartPos{0.0f};
    float _startCameraY = 0.0f;
    bool _isTracking = false;
    bool _isAttached = false;
    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
