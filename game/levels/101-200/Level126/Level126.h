/*
 * Declares the level component: public references and tuning values that the scene builder fills
 * in, three read-only views of progress, and the private steps of the puzzle. The references must
 * be set before Start runs, because it reads them once to record positions, scales and sprites.
 * After that, the private flags carry the state from one step to the next.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Rotator;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Hold the lower arm tilted so its plate rubs the ground for five seconds: the friction makes an
// electric ball that rides up to the upper arm's tip; turn the tip onto the main ball.
class Level126 final : public MainLevelBase {
public:
    // Either way: [min, max] or [-max, -min], ends included.
    static bool InFrictionBand(float angle, float minDegrees, float maxDegrees);

    // Usable from the start, and switched off for good once the friction has made the ball.
    Engine::Ref<Tools::Rotator> downRotator;
    // Locked until the ball sits on its tip, and locked again on the winning touch.
    Engine::Ref<Tools::Rotator> upRotator;
    Engine::Ref<Engine::Transform> upRotatorTip;
    Engine::Ref<Engine::Collider2D> upRotatorTipCollider;

    // Degrees, applied to both signs of the arm's angle.
    float requiredAngleMin = 40.0f;
    float requiredAngleMax = 45.0f;
    // Seconds of unbroken friction; an interruption sets the count back to zero.
    float frictionDuration = 5.0f;

    Engine::Ref<Engine::Transform> electricBall;
    Engine::Ref<Engine::Transform> electricBallStartPos;
    Engine::Ref<Engine::Transform> electricBallMidPos1;
    Engine::Ref<Engine::Transform> electricBallMidPos2;
    Engine::Ref<Engine::Transform> electricBallEndPos;
    // Seconds for one leg; the way to the tip has three.
    float electricBallMoveDuration = 2.0f;
    Engine::Ref<Engine::SpriteRenderer> electricBallOuterRing;
    Engine::Ref<Engine::SpriteRenderer> electricBallOuterRing2;
    Engine::Ref<Engine::SpriteRenderer> electricBallInnerSymbol;
    // This and the next value multiply the scales recorded in Start.
    float electricBallOuterRingFinalScale = 3.0f;
    float electricBallInnerSymbolFinalScale = 2.0f;
    float electricBallScaleDuration = 0.5f;

    // An absolute scale that the pulse swings to, not a multiple of the recorded one.
    float outerRingPulseScale = 1.2f;
    float outerRingPulseDuration = 0.5f;
    float outerRingRotationDuration = 2.0f;

    Engine::Ref<Engine::Transform> mainBall;
    Engine::Ref<Engine::Collider2D> mainBallCollider;

    Engine::Ref<Tools::TriggerEmitter> downRotatorPlateTriggerEmitter;
    // Sparks appear when the plate leaves exactly this collider.
    Engine::Ref<Engine::Collider2D> groundCollider;

    Engine::Ref<Engine::SceneObject> frictionLeftRoot;
    Engine::Ref<Engine::SceneObject> frictionRightRoot;
    float frictionFadeInDuration = 0.1f;
    float frictionVisibleDuration = 0.1f;
    float frictionFadeOutDuration = 0.25f;

    std::string frictionSfx;
    std::string frictionSfx2;
    std::string electricBallSpawnSfx;
    std::string electricHitSfx;

    float FrictionTimer() const { return _frictionTimer; }
    bool ElectricBallMoving() const { return _electricBallMoving; }
    bool ElectricBallAtTip() const { return _electricBallAtTip; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void CheckDownRotatorFriction();
    void OnPlateTriggerExit(Engine::Collider2D& other);
    void PlayFrictionVisuals(bool right);
    void StartElectricBallJourney();
    // Does nothing without a ball, and then onArrived is not called either.
    void MoveElectricBallTo(Engine::Transform& point, bool grow, std::function<void()> onArrived);
    void AttachElectricBallToTip();
    void StartRingPulse();
    void StopRingPulse();
    void CheckTipTouchingBall();
    void TransferElectricBallToMainBall();
    void ResetLevel();

    float _frictionTimer = 0.0f;
    bool _isFrictionActive = false;
    // True from the start of the journey until the ball is attached; Update does nothing
    // meanwhile.
    bool _electricBallMoving = false;
    // Opens the tip check. It stays set after the win, where _hasWon takes over as the guard.
    bool _electricBallAtTip = false;
    bool _hasWon = false;
    // Taken from electricBallStartPos, not from where the ball itself was placed.
    glm::vec3 _electricBallInitialPos{0.0f};
    glm::vec3 _electricBallInitialScale{1.0f};
    glm::vec3 _outerRingInitialScale{1.0f};
    glm::vec3 _innerSymbolInitialScale{1.0f};
    float _previousRotatorAngle = 0.0f;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _leftFrictionRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _rightFrictionRenderers;
};

}  // namespace Plumwick::Levels
