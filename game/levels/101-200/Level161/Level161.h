#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class Swiper;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Swipe the ball to hop it between the boxes through every cross. A box can be dragged while the
// ball is off it, and the ball hangs in the air for as long as a box is held.
class Level161 final : public MainLevelBase {
public:
    static constexpr const char* TAG_BALL = "CustomTag1";

    std::vector<Engine::Ref<Tools::TriggerEmitter>> groundTriggers;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> crossTriggers;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> boundaryTriggers;
    Engine::Ref<Tools::Swiper> ballSwiper;
    Engine::Ref<Engine::Rigidbody2D> ballRigidbody;
    float hopForceX = 0.0f;
    float hopForceY = 0.0f;
    float resetDelay = 0.0f;
    float groundFriction = 0.85f;
    std::string boostOnSfx;
    std::string ballHitCollisionSfx;
    std::string thudPlaceSetSfx;

    int ActiveCrossesCount() const { return _activeCrossesCount; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Start() override;
    void Update() override;

private:
    void HopBall(float direction);
    void OnGroundTriggerEnter(Tools::TriggerEmitter& trigger, Engine::Collider2D& other);
    void OnGroundTriggerExit(Tools::TriggerEmitter& trigger, Engine::Collider2D& other);
    void OnGroundTriggerStay(Engine::Collider2D& other);
    void OnCrossTriggerEnter(Tools::TriggerEmitter& trigger, Engine::Collider2D& other);
    void OnBoundaryTriggerEnter(Engine::Collider2D& other);
    void PlayBallAnimation();
    void ResetLevel();
    void SetBallBodyType(bool dynamic);

    Engine::Ref<AnimationTrigger> _ballAnimationTrigger;
    glm::vec3 _ballStartPosition{0.0f};
    int _activeCrossesCount = 0;
    bool _isResetting = false;
    bool _isBallAnimationPlaying = false;
    bool _checkWin = false;
    bool _isFirstHop = true;
    std::vector<Engine::Ref<Engine::Transform>> _boxTransforms;
    std::vector<glm::vec3> _boxInitialPositions;
};

}  // namespace Plumwick::Levels
