#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class ShakeDetector;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Slide the beam and shake the phone: every shake throws the boxes on the beam along it, and the
// level is solved once each of the two bins below holds exactly one box. A second box in a bin, a
// box in a kill zone or a box left lying in the gap slides everything back.
class Level130 final : public MainLevelBase {
public:
    enum class BoxState : int32_t { OnBeam = 0, InLeft = 1, InRight = 2, Dead = 3 };

    struct BoxPiece {
        bool wasOnBeam = false;
        Engine::Ref<Engine::Transform> startParent;
        bool inStuckZone = false;
        float stuckStillTime = 0.0f;
        glm::vec2 stuckLastPos{0.0f};
        Engine::Ref<Engine::Transform> tr;
        Engine::Ref<Engine::Rigidbody2D> rb;
        Engine::Ref<Engine::Collider2D> col;
        Engine::Ref<AnimationTrigger> ringFx;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        BoxState state = BoxState::OnBeam;
        glm::vec3 startPos{0.0f};
        glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::RigidbodyType2D startBodyType = Engine::RigidbodyType2D::Dynamic;
        bool isOnBeam = false;
    };

    // What reached the level about one box.
    enum class AttemptEvent { EnterLeft, EnterRight, EnterKillZone, StillInGap };
    enum class AttemptOutcome { Ignored, Landed, Solved, Failed };
    // The rule over one event: a box still on the beam lands in an empty bin (solving the level when
    // the other bin already holds one) and fails the attempt in a full one; a kill zone fails for any
    // box not already lost, the gap only for a box that never landed.
    static AttemptOutcome Judge(AttemptEvent event, BoxState state, int leftCount, int rightCount);

    // Beam.
    Engine::Ref<Engine::Transform> beam;
    Engine::Ref<Engine::Rigidbody2D> beamRb;
    Engine::Ref<Engine::Collider2D> beamCollider;
    Engine::Ref<Engine::Transform> beamMinLimit;
    Engine::Ref<Engine::Transform> beamMaxLimit;
    float beamFollowSpeed = 30.0f;
    // Shake.
    Engine::Ref<Tools::ShakeDetector> shakeDetector;
    // Kept for the designer; the level does not read it.
    float shakeStep = 0.45f;
    float shakeCooldown = 0.18f;
    // Beam parenting.
    float onBeamDistance = 0.03f;
    float shakeSideImpulse = 0.9f;
    float shakeUpImpulse = 0.25f;
    float maxUpVelToAllowShake = 0.2f;
    float detachMinFallVel = 0.05f;
    float detachExtraDistance = 0.02f;
    // Boxes.
    std::vector<BoxPiece> boxes;
    // Triggers.
    Engine::Ref<Tools::TriggerEmitter> leftContainer;
    Engine::Ref<Tools::TriggerEmitter> rightContainer;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> killZones;
    // Landing; kept for the designer, the level does not read them.
    float straightenDuration = 0.18f;
    Engine::Ease straightenEase = Engine::Ease::OutCubic;
    // Reset.
    float resetDelay = 0.12f;
    float resetMoveDuration = 0.25f;
    Engine::Ease resetMoveEase = Engine::Ease::OutCubic;
    // Stuck zone (between the bins).
    Engine::Ref<Tools::TriggerEmitter> stuckZone;
    float stuckStillDuration = 1.0f;
    float stuckSpeedThreshold = 0.05f;
    float stuckMoveThreshold = 0.0025f;
    float stuckAngularThreshold = 5.0f;
    // Audio.
    std::string thud_Place_Set_SFX;
    std::string wrong_Shake_SFX;

    bool IsLocked() const { return _locked; }
    bool IsResetting() const { return _isResetting; }
    bool IsBeamLocked() const { return _beamLocked; }
    bool IsDraggingBeam() const { return _dragBeam; }
    int LeftCount() const { return _leftCount; }
    int RightCount() const { return _rightCount; }
    float MinAxis() const { return _minAxis; }
    float MaxAxis() const { return _maxAxis; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    glm::vec2 BeamAxis() const;
    float AxisCoordinate(const glm::vec2& point) const;
    bool BeamIsParentOf(const BoxPiece& box) const;
    void CacheStartData();
    void CacheBeamLimits();
    void BindEvents();
    void HandleBeamDrag();
    void ApplyBeamTarget();
    void UpdateOnBeamStates();
    void CheckStuckZoneFail();
    void OnShake();
    void OnLeftEnter(Engine::Collider2D& other);
    void OnRightEnter(Engine::Collider2D& other);
    void OnBinEnter(Engine::Collider2D& other, AttemptEvent event);
    void OnKillEnter(Engine::Collider2D& other);
    void OnStuckEnter(Engine::Collider2D& other);
    void OnStuckExit(Engine::Collider2D& other);
    BoxPiece* TryGetBox(const Engine::Collider2D& other);
    void SetBeamCarriedBoxesKinematic(bool kinematic);
    void LandBox(BoxPiece& box, BoxState state);
    void TryWin();
    void FailNow();
    void SetAreasEnabled(bool enabled);
    void ResetToStart();
    void DetachFromBeam(BoxPiece& box) const;
    void AttachToBeam(BoxPiece& box) const;

    Engine::Ref<Engine::Camera> _cam;
    std::unordered_map<const Engine::Collider2D*, size_t> _colToBox;
    int _leftCount = 0;
    int _rightCount = 0;
    double _lastShakeTime = 0.0;
    bool _locked = false;
    bool _dragBeam = false;
    bool _beamLocked = false;
    float _grabOffsetAxis = 0.0f;
    float _minAxis = 0.0f;
    float _maxAxis = 0.0f;
    float _targetAxis = 0.0f;
    bool _hasTargetAxis = false;
    glm::vec3 _beamStartPos{0.0f};
    glm::quat _beamStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Tween _resetTween;
    Engine::Tween _unlockBeamTween;
    Engine::Tween _resetEndTween;
    bool _isResetting = false;
};

}  // namespace Plumwick::Levels
