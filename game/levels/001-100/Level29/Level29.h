#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "game/levels/framework/MainLevelBase.h"

class StepCounter;

namespace Engine {
class SceneObject;
}

namespace Plumwick::Levels {

// Walk the ball home: each step the phone counts moves it a fraction of the way to the target.
class Level29 final : public MainLevelBase {
public:
    // The steps credited after `credited` and a burst of `newSteps`: never more than `required`.
    static int CreditedSteps(int credited, int64_t newSteps, int required);

    Engine::Ref<::StepCounter> stepCounter;
    Engine::Ref<Engine::Transform> ballTransform;
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::SceneObject> endCircleAnimation;
    // At least 1.
    int stepsRequired = 10;
    Engine::Ease stepEase = Engine::Ease::OutQuad;

    int TargetStepIndex() const { return _targetStepIndex; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Retarget();
    void Arrive();

    glm::vec3 _startPos{0.0f};
    int64_t _lastStepCount = 0;
    int _targetStepIndex = 0;
    Engine::Tweener<glm::vec3> _tween;
};

}  // namespace Plumwick::Levels
