#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
}

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Four balls stacked by height, from the bottom 1, 4, 3, 2, each at least a unit above the one
// below; ball 3 must stay where it is, and moving it shakes every ball back to its start.
class Level188 final : public MainLevelBase {
public:
    struct BallItem {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::SceneObject> BallBody;
        Engine::Ref<AnimationTrigger> Anim;
        glm::vec3 StartPos{0.0f};
    };

    static constexpr float GAP = 1.0f;

    BallItem _ball1;
    BallItem _ball2;
    BallItem _ball3;
    BallItem _ball4;
    float _ball3MoveThreshold = 0.05f;
    float _shakeDuration = 0.35f;
    float _shakeStrength = 0.18f;
    int _shakeVibrato = 18;
    float _shakeRandomness = 90.0f;
    float _resetMoveDuration = 0.35f;
    Engine::Ease _resetMoveEase = Engine::Ease::OutQuad;

    // The stacking rule on the balls' heights.
    static bool IsStacked(float y1, float y2, float y3, float y4);

    bool Won() const { return _won; }
    bool Resetting() const { return _resetting; }

protected:
    void Start() override;

private:
    // A release counts unless the level is won or resetting; it bumps the ball.
    bool TakeRelease(BallItem& ball);
    void OnDragEndedNormal(BallItem& ball);
    void OnDragEndedBall3(BallItem& ball);
    void CheckWin();
    void StartReset();
    void SetDragEnabled(bool enabled);
    void PlayAllAnims();
    void JoinShake(BallItem& ball);
    BallItem* Ball(int index);

    bool _won = false;
    bool _resetting = false;
    Engine::Sequence _resetSeq;
};

}  // namespace Plumwick::Levels
