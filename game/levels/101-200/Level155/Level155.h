#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Routine;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Tilt the ball round its ring to the gap and tap the button to drop it to the next ring; at the
// last ring's gap the tap sends it flying out.
class Level155 final : public MainLevelBase {
public:
    // One ring the ball runs along. Angles are degrees, 0 straight up, growing clockwise.
    struct RingSegment {
        float radius = 2.0f;
        float startAngle = 0.0f;
        float endAngle = 360.0f;
        // Added to the ball's angle on this ring to place it.
        float rotationOffset = 0.0f;
        // Where the gap is, in the ring's own frame.
        float gapAngle = 180.0f;
        float tolerance = 15.0f;
        // Reverse the horizontal or the vertical tilt on this ring.
        bool inverseX = false;
        bool inverseY = false;

        // Not closed: its ends stop the ball.
        bool IsArc() const;
    };

    // Where the ball stands on a ring after a step: its angle and angular speed.
    struct Roll {
        float angle = 0.0f;
        float velocity = 0.0f;
    };

    static constexpr float CALIBRATION_DELAY = 0.2f;
    static constexpr float EXIT_DURATION = 0.8f;
    // The share of its speed an arc's end sends the ball back with, reversed.
    static constexpr float ARC_BOUNCE = -0.25f;

    // An angle difference taken into -180..180.
    static float SignedDelta(float degrees);
    // An arc keeps the ball between its ends, bouncing it back; a full ring wraps its angle.
    static Roll KeepOnRing(const RingSegment& ring, Roll roll);
    // The ball at `angle` (ring frame) stands strictly inside the ring's gap tolerance.
    static bool IsAtGap(const RingSegment& ring, float angle);

    std::string layerTransitionSFX = "147_Move_Whoosh_Short";
    std::string finalExitSFX = "87_Boost_On";
    Engine::Ref<Engine::Transform> _ball;
    Engine::Ref<Tools::Toucher> _actionToucher;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    std::vector<RingSegment> _rings;
    float _gravityPower = 800.0f;
    float _yPositiveMultiplier = 1.5f;
    float _yNegativeMultiplier = 1.2f;
    // Per second.
    float _friction = 3.5f;
    // Degrees per second.
    float _maxVelocity = 500.0f;
    // g.
    float _xInputThreshold = 0.05f;
    float _yInputThreshold = 0.05f;
    float _startMovementThreshold = 0.1f;
    int _startRingIndex = 0;
    float _startAngle = 0.0f;
    float _dropDuration = 0.35f;
    float _exitTargetRadius = 15.0f;
    Engine::AnimationCurve _dropCurve;

    int RingIndex() const { return _idx; }
    float Angle() const { return _angle; }
    float Velocity() const { return _vel; }
    bool CanPass() const { return _canPass; }
    bool IsTransitioning() const { return _isTrans; }
    bool IsWaitingForUserAction() const { return _isWaitingForUserAction; }

protected:
    void Start() override;
    void Update() override;

private:
    void TiltStep();
    void OnAction();
    Engine::Routine TransRoutine();
    Engine::Routine ExitRoutine();
    void ApplyPos(float radius, float degrees);
    void UpdatePos();
    void SetActionActive(bool active);

    int _idx = 0;
    float _angle = 0.0f;
    float _vel = 0.0f;
    bool _isTrans = false;
    bool _canPass = false;
    bool _isWaitingForUserAction = true;
    glm::vec3 _calibrationTilt{0.0f};
};

}  // namespace Plumwick::Levels
