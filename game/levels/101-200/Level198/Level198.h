#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class SceneObject;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Swiper;
}

namespace Plumwick::Levels {

// Swipe the number up or down one at a time until it rests on the target; pushed off the screen it
// glides back to the start, counting down on the way.
class Level198 final : public MainLevelBase {
public:
    Engine::Ref<Engine::SceneObject> moveRoot;
    Engine::Ref<Engine::SceneObject> CircleParent;
    Engine::Ref<Tools::Swiper> swiper;
    Engine::Ref<Engine::TextRenderer> numberText;
    Engine::Ref<AnimationTrigger> ringAnimation;
    int initialNumber = 0;
    int targetNumber = 0;
    float yPerNumber = 0.5f;
    float nearEndRatio = 0.35f;
    float orbitSpeed = 45.0f;
    float smoothTime = 0.2f;
    float maxMoveSpeed = 8.0f;
    std::string pianoHighSfx;
    std::string pianoHitBoldSfx;

    int CurrentNumber() const { return _currentNumber; }
    bool IsReturning() const { return _isReturning; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnSwipedUp();
    void OnSwipedDown();
    void OnSwiped(int step, const std::string& sound);
    void ShowNumber();
    void StartReturning();
    void UpdateOrbit(float current, float next);
    void ApplyOrbit();
    void DoWin();

    Engine::Ref<Engine::Camera> _cam;
    int _currentNumber = 0;
    float _startY = 0.0f;
    float _velocity = 0.0f;
    bool _isReturning = false;
    float _orbitAngle = 0.0f;
    int _orbitDirection = 1;
};

}  // namespace Plumwick::Levels
