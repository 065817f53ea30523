/*
 * Runs a level in which boxes ride on a beam that the finger slides and a shake tosses, with one
 * box wanted in each of two bins. Update turns the finger into a target on the beam's axis, and
 * FixedUpdate moves the beam, refreshes which boxes touch it and looks for a box stuck in the gap.
 * Trigger events go through Judge, which decides whether an attempt goes on, is solved or fails. A
 * failure locks the play, waits, and moves beam and boxes back to their cached start. _locked and
 * _isResetting are the shared gates that keep input and events out meanwhile.
 */
#include "game/levels/101-200/Level130/Level130.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Rigidbody2DTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Below this length the beam's direction cannot be normalised without dividing by almost zero.
constexpr float MIN_AXIS_LENGTH = 0.00001f;
// Real time after an accepted shake in which the beam ignores the finger.
constexpr float BEAM_LOCK_SECONDS = 0.5f;

// Waking matters as well as the type: a body that has gone to sleep would otherwise hang where it
// is.
void SetBodyDynamicAwake(Engine::Rigidbody2D& body) {
    body.SetBodyType(Engine::RigidbodyType2D::Dynamic);
    body.WakeUp();
}

}  // namespace

// Decides from its arguments alone and changes nothing, so callers must carry out the outcome
// themselves. With one box on the right and none on the left, EnterLeft gives Solved; with none on
// either side it gives Landed; with one already on the left it gives Failed.
Level130::AttemptOutcome Level130::Judge(AttemptEvent event, BoxState state, int leftCount, int rightCount) {
    switch (event) {
        case AttemptEvent::EnterLeft:
        case AttemptEvent::EnterRight: {
            // A box that has landed or died no longer counts, so a repeated enter event of the
            // same box cannot fail the attempt as a second box.
            if (state != BoxState::OnBeam) {
                return AttemptOutcome::Ignored;
            }
            const bool left = event == AttemptEvent::EnterLeft;
            if ((left ? leftCount : rightCount) >= 1) {
                return AttemptOutcome::Failed;
            }
            return (left ? rightCount : leftCount) >= 1 ? AttemptOutcome::Solved : AttemptOutcome::Landed;
        }
        case AttemptEvent::EnterKillZone:
            // This also fails a box that had already landed in a bin. Just a dead one is ignored,
            // as its failure has been dealt with.
            return state == BoxState::Dead ? AttemptOutcome::Ignored : AttemptOutcome::Failed;
        case AttemptEvent::StillInGap:
            return state == BoxState::OnBeam ? AttemptOutcome::Failed : AttemptOutcome::Ignored;
    }
    return AttemptOutcome::Ignored;
}

// The beam's right direction as a unit vector, or zero when there is no usable beam. With zero,
// coordinates along the axis come out as 0 and movements along it vanish, so callers need no
// separate check.
glm::vec2 Level130::BeamAxis() const {
    const Engine::Transform* beamTransform = beam.Get();
    if (beamTransform == nullptr) {
        return {0.0f, 0.0f};
    }
    const glm::vec2 right(beamTransform->Right());
    const float length = glm::length(right);
    return length <= MIN_AXIS_LENGTH ? glm::vec2(0.0f) : right / length;
}

// Position along the beam's direction, measured from the world origin. On a level beam this is
// simply x, so the point (2, 5) gives 2.
float Level130::AxisCoordinate(const glm::vec2& point) const {
    return glm::dot(point, BeamAxis());
}

bool Level130::BeamIsParentOf(const BoxPiece& box) const {
    const Engine::Transform* boxTransform = box.tr.Get();
    return boxTransform != nullptr && beam && boxTransform->Parent() == beam.Get();
}

void Level130::DetachFromBeam(BoxPiece& box) const {
    if (BeamIsParentOf(box)) {
        box.tr->SetParent(nullptr, true);
    }
}

void Level130::AttachToBeam(BoxPiece& box) const {
    if (beam && box.tr && !BeamIsParentOf(box)) {
        box.tr->SetParent(beam.Get(), true);
    }
}

void Level130::Awake() {
    _cam = Engine::Camera::Main();
    CacheStartData();
    CacheBeamLimits();
    BindEvents();
}

// Both delayed calls capture this level, so they are killed before it goes away.
void Level130::OnDestroy() {
    _resetTween.Kill();
    _resetEndTween.Kill();
}

// Fills in missing body and collider references, records the pose a reset returns to and puts the
// boxes into play on the beam.
void Level130::CacheStartData() {
    _colToBox.clear();
    if (Engine::Transform* beamTransform = beam.Get()) {
        _beamStartPos = beamTransform->Position();
        _beamStartRot = beamTransform->Rotation();
    }
    _beamLocked = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        BoxPiece& box = boxes[i];
        Engine::Transform* boxTransform = box.tr.Get();
        if (boxTransform == nullptr) {
            continue;
        }
        Engine::SceneObject& object = boxTransform->GetSceneObject();
        if (!box.rb) {
            box.rb = object.GetComponent<Engine::Rigidbody2D>();
        }
        if (!box.col) {
            box.col = object.GetComponent<Engine::Collider2D>();
        }
        // Taken before the box is attached to the beam, so the reset has the pose in which the
        // level was laid out.
        box.startPos = boxTransform->Position();
        box.startRot = boxTransform->Rotation();
        box.startParent = boxTransform->Parent();
        if (Engine::Rigidbody2D* body = box.rb.Get()) {
            box.startBodyType = body->BodyType();
        }
        box.state = BoxState::OnBeam;
        box.wasOnBeam = false;
        box.isOnBeam = false;
        AttachToBeam(box);
        if (const Engine::Collider2D* collider = box.col.Get()) {
            // Stores the index and not a pointer. The order of boxes must therefore not change
            // after this, or trigger events would reach the wrong box.
            _colToBox[collider] = i;
        }
        if (Engine::Rigidbody2D* body = box.rb.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
            body->WakeUp();
        }
    }
    _leftCount = 0;
    _rightCount = 0;
    _locked = false;
}

void Level130::CacheBeamLimits() {
    if (!beam || !beamMinLimit || !beamMaxLimit) {
        return;
    }
    _minAxis = AxisCoordinate(glm::vec2(beamMinLimit->Position()));
    _maxAxis = AxisCoordinate(glm::vec2(beamMaxLimit->Position()));
    // The two limit objects may be placed either way round: coordinates 3 and -2 become the range
    // -2 to 3. std::clamp needs its lower bound first.
    if (_minAxis > _maxAxis) {
        std::swap(_minAxis, _maxAxis);
    }
}

void Level130::BindEvents() {
    if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
        Listen(detector->onShake, &Level130::OnShake);
    }
    if (Tools::TriggerEmitter* bin = leftContainer.Get()) {
        Listen(bin->onTriggerEnter2D, &Level130::OnLeftEnter);
    }
    if (Tools::TriggerEmitter* bin = rightContainer.Get()) {
        Listen(bin->onTriggerEnter2D, &Level130::OnRightEnter);
    }
    if (Tools::TriggerEmitter* gap = stuckZone.Get()) {
        Listen(gap->onTriggerEnter2D, &Level130::OnStuckEnter);
        Listen(gap->onTriggerExit2D, &Level130::OnStuckExit);
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& zone : killZones) {
        if (Tools::TriggerEmitter* kill = zone.Get()) {
            Listen(kill->onTriggerEnter2D, &Level130::OnKillEnter);
        }
    }
}

void Level130::Update() {
    if (!_locked && !IsOver()) {
        HandleBeamDrag();
    }
}

// The order counts: the beam moves first, then contacts are measured, and the stuck check reads
// the isOnBeam values just made.
void Level130::FixedUpdate() {
    if (_locked || IsOver()) {
        return;
    }
    ApplyBeamTarget();
    UpdateOnBeamStates();
    CheckStuckZoneFail();
}

void Level130::HandleBeamDrag() {
    const Engine::Collider2D* beamShape = beamCollider.Get();
    // While the beam is locked after a shake, the finger is not looked at here at all.
    if (_beamLocked || !beam || beamShape == nullptr) {
        return;
    }
    if (!_cam) {
        _cam = Engine::Camera::Main();
    }
    const Engine::Camera* camera = _cam.Get();
    if (camera == nullptr) {
        return;
    }
    const glm::vec2 point(camera->ScreenToWorldPoint(Engine::Input::MousePosition()));
    if (Engine::Input::GetMouseButtonDown(0) && beamShape->OverlapPoint(point)) {
        _dragBeam = true;
        // Boxes resting on the beam become kinematic for the drag, which is what lets
        // ApplyBeamTarget carry them along with it.
        SetBeamCarriedBoxesKinematic(true);
        // Remembers where on the beam the finger took hold, so the beam does not jump to the
        // finger. Gripped at 1.5 with the beam at 1, the offset is 0.5, and a finger at 2 asks for
        // 1.5.
        _grabOffsetAxis = AxisCoordinate(point) - AxisCoordinate(glm::vec2(beam->Position()));
    }
    if (Engine::Input::GetMouseButton(0) && _dragBeam) {
        _hasTargetAxis = true;
        _targetAxis = std::clamp(AxisCoordinate(point) - _grabOffsetAxis, _minAxis, _maxAxis);
    }
    if (Engine::Input::GetMouseButtonUp(0) && _dragBeam) {
        // Without a target the beam stays where it has got to, and the boxes go back to falling
        // and sliding by themselves.
        _dragBeam = false;
        _hasTargetAxis = false;
        SetBeamCarriedBoxesKinematic(false);
    }
}

void Level130::ApplyBeamTarget() {
    Engine::Transform* beamTransform = beam.Get();
    if (!_hasTargetAxis || beamTransform == nullptr) {
        return;
    }
    const glm::vec2 position(beamTransform->Position());
    // The share of the remaining way covered in this step. With a step of 0.02 and a speed of 10
    // it is 0.2, so a gap of 1 shrinks by 0.2. The upper limit of 1 keeps a high speed from
    // overshooting the target.
    const float k = std::clamp(Engine::Time::FixedDeltaTime() * beamFollowSpeed, 0.0f, 1.0f);
    const float delta = (_targetAxis - AxisCoordinate(position)) * k;
    const glm::vec2 next = position + BeamAxis() * delta;
    if (Engine::Rigidbody2D* body = beamRb.Get()) {
        body->MovePosition(next);
        // A body keeps its own pose through the step its parent moves in, so the carried boxes are
        // moved along with the beam.
        for (BoxPiece& box : boxes) {
            Engine::Rigidbody2D* carried = box.rb.Get();
            if (carried != nullptr && box.state == BoxState::OnBeam && BeamIsParentOf(box) &&
                carried->BodyType() == Engine::RigidbodyType2D::Kinematic) {
                carried->MovePosition(carried->Position() + BeamAxis() * delta);
            }
        }
    } else {
        beamTransform->SetPosition({next.x, next.y, 0.0f});
    }
}

void Level130::UpdateOnBeamStates() {
    const Engine::Collider2D* beamShape = beamCollider.Get();
    if (beamShape == nullptr) {
        return;
    }
    // The extra distance gives some slack, so a box that lifts a little in a bump still counts as
    // being on the beam.
    const float reach = onBeamDistance + detachExtraDistance;
    for (BoxPiece& box : boxes) {
        const Engine::Collider2D* collider = box.col.Get();
        if (collider == nullptr) {
            continue;
        }
        // Keeps the last step's answer before a new one is made; the detach test below needs both.
        box.wasOnBeam = box.isOnBeam;
        if (box.state != BoxState::OnBeam) {
            // A box that has left play keeps no contact history, so it starts afresh after a
            // reset.
            box.wasOnBeam = false;
            box.isOnBeam = false;
            continue;
        }
        const Engine::ColliderDistance2D separation = Engine::Physics2D::Distance(*collider, *beamShape);
        if (separation.isOverlapped) {
            box.isOnBeam = true;
            continue;
        }
        box.isOnBeam = separation.isValid && separation.distance <= reach;
        Engine::Rigidbody2D* body = box.rb.Get();
        const float fallVelocity = body != nullptr ? body->Velocity().y : 0.0f;
        // Holds just in the step in which contact is lost, and then just for a box that is falling
        // fast enough. A box thrown upwards by a shake stays a child of the beam. State remains
        // OnBeam after detaching, which Judge needs to accept the box in a bin.
        if (box.wasOnBeam && !box.isOnBeam && fallVelocity < -detachMinFallVel) {
            DetachFromBeam(box);
            if (body != nullptr) {
                SetBodyDynamicAwake(*body);
            }
        }
    }
}

// Fails the attempt when a box in the gap has lain still, off the beam, for stuckStillDuration
// without a break.
void Level130::CheckStuckZoneFail() {
    if (_isResetting || _locked || IsOver() || !stuckZone) {
        return;
    }
    const float step = Engine::Time::FixedDeltaTime();
    for (BoxPiece& box : boxes) {
        Engine::Rigidbody2D* body = box.rb.Get();
        if (body == nullptr || !box.inStuckZone) {
            continue;
        }
        if (box.state != BoxState::OnBeam) {
            box.inStuckZone = false;
            box.stuckStillTime = 0.0f;
            continue;
        }
        // A box on the beam or held kinematic is not stuck. Its last position is still refreshed,
        // so the first step after this does not see a large move.
        if (box.isOnBeam || body->BodyType() != Engine::RigidbodyType2D::Dynamic) {
            box.stuckStillTime = 0.0f;
            box.stuckLastPos = body->Position();
            continue;
        }
        const float speed = glm::length(body->Velocity());
        const float moved = glm::distance(box.stuckLastPos, body->Position());
        box.stuckLastPos = body->Position();
        // Speed, spin and distance moved must all be small; one of them above its threshold starts
        // the time again from zero.
        if (speed > stuckSpeedThreshold || std::abs(body->AngularVelocity()) > stuckAngularThreshold ||
            moved > stuckMoveThreshold) {
            box.stuckStillTime = 0.0f;
            continue;
        }
        // Adds up still steps: with a step of 0.02 and a duration of 0.5 it takes about 25 in a
        // row.
        box.stuckStillTime += step;
        if (box.stuckStillTime >= stuckStillDuration &&
            Judge(AttemptEvent::StillInGap, box.state, _leftCount, _rightCount) == AttemptOutcome::Failed) {
            FailNow();
            // The failure is for the whole attempt, so the remaining boxes need no look.
            return;
        }
    }
}

void Level130::OnShake() {
    if (_locked || IsOver()) {
        return;
    }
    const double now = Engine::Time::TimeSinceStart();
    // A shake inside the cooldown leaves _lastShakeTime alone, so constant shaking does not keep
    // pushing the next accepted shake further away.
    if (now - _lastShakeTime < shakeCooldown) {
        return;
    }
    _lastShakeTime = now;
    if (!beam) {
        return;
    }
    // Sideways along the beam plus straight up in the world. On a level beam with a side impulse
    // of 2 and an up impulse of 5 this is (2, 5).
    const glm::vec2 impulse = BeamAxis() * shakeSideImpulse + glm::vec2(0.0f, 1.0f) * shakeUpImpulse;
    for (BoxPiece& box : boxes) {
        Engine::Rigidbody2D* body = box.rb.Get();
        // Just boxes resting on the beam are tossed, and none that is already rising fast, so
        // shakes do not add up in the air.
        if (body == nullptr || box.state != BoxState::OnBeam || !box.isOnBeam ||
            body->Velocity().y > maxUpVelToAllowShake) {
            continue;
        }
        body->WakeUp();
        body->AddForce(impulse, Engine::ForceMode2D::Impulse);
    }
    _beamLocked = true;
    Engine::Tweens::DelayedCall(
        BEAM_LOCK_SECONDS, [this] { _beamLocked = false; }, true)
        .SetTarget(*this);
}

// Gives null for a collider that is not one of the boxes. The pointer leads into boxes itself, so
// changes through it are lasting.
Level130::BoxPiece* Level130::TryGetBox(const Engine::Collider2D& other) {
    const auto found = _colToBox.find(&other);
    return found != _colToBox.end() ? &boxes[found->second] : nullptr;
}

void Level130::OnLeftEnter(Engine::Collider2D& other) {
    OnBinEnter(other, AttemptEvent::EnterLeft);
}

void Level130::OnRightEnter(Engine::Collider2D& other) {
    OnBinEnter(other, AttemptEvent::EnterRight);
}

// Shared by both bins, with the event telling them apart. Judge is asked before the counts change,
// so it sees the bins as they were before this box.
void Level130::OnBinEnter(Engine::Collider2D& other, AttemptEvent event) {
    if (_isResetting || _locked || IsOver()) {
        return;
    }
    BoxPiece* box = TryGetBox(other);
    if (box == nullptr) {
        return;
    }
    const AttemptOutcome outcome = Judge(event, box->state, _leftCount, _rightCount);
    if (outcome == AttemptOutcome::Ignored) {
        return;
    }
    if (outcome == AttemptOutcome::Failed) {
        FailNow();
        return;
    }
    const bool left = event == AttemptEvent::EnterLeft;
    (left ? _leftCount : _rightCount) = 1;
    LandBox(*box, left ? BoxState::InLeft : BoxState::InRight);
    TryWin();
}

void Level130::OnKillEnter(Engine::Collider2D& other) {
    if (_isResetting || _locked || IsOver()) {
        return;
    }
    BoxPiece* box = TryGetBox(other);
    if (box == nullptr ||
        Judge(AttemptEvent::EnterKillZone, box->state, _leftCount, _rightCount) != AttemptOutcome::Failed) {
        return;
    }
    // Marked before the failure starts, so a further kill event of this box is ignored.
    // ResetToStart puts the state back to OnBeam.
    box->state = BoxState::Dead;
    FailNow();
}

void Level130::OnStuckEnter(Engine::Collider2D& other) {
    if (_isResetting || _locked || IsOver()) {
        return;
    }
    BoxPiece* box = TryGetBox(other);
    if (box == nullptr || box->state != BoxState::OnBeam) {
        return;
    }
    // Starts the still time at zero and takes the present position as the one the next step
    // measures movement from.
    box->stuckStillTime = 0.0f;
    box->inStuckZone = true;
    if (const Engine::Rigidbody2D* body = box->rb.Get()) {
        box->stuckLastPos = body->Position();
    } else if (const Engine::Transform* boxTransform = box->tr.Get()) {
        box->stuckLastPos = glm::vec2(boxTransform->Position());
    }
}

// Has none of the guards of the enter handlers, so leaving the gap clears the box's flag even
// while play is locked or being reset.
void Level130::OnStuckExit(Engine::Collider2D& other) {
    if (BoxPiece* box = TryGetBox(other)) {
        box->inStuckZone = false;
        box->stuckStillTime = 0.0f;
    }
}

// Switches just the boxes that rest on the beam and are its children. One in the air keeps its own
// movement when a drag starts.
void Level130::SetBeamCarriedBoxesKinematic(bool kinematic) {
    for (BoxPiece& box : boxes) {
        Engine::Rigidbody2D* body = box.rb.Get();
        if (body == nullptr || !box.tr || box.state != BoxState::OnBeam || !box.isOnBeam ||
            (beam && !BeamIsParentOf(box))) {
            continue;
        }
        if (kinematic) {
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        } else {
            SetBodyDynamicAwake(*body);
        }
    }
}

// Takes the box off the beam before anything else, so later moves of the beam do not carry it out
// of its bin.
void Level130::LandBox(BoxPiece& box, BoxState state) {
    DetachFromBeam(box);
    if (Engine::Rigidbody2D* body = box.rb.Get()) {
        SetBodyDynamicAwake(*body);
    }
    box.state = state;
    if (Engine::Transform* boxTransform = box.tr.Get()) {
        Engine::Tweens::Kill(*boxTransform, true);
    }
    if (AnimationTrigger* ring = box.ringFx.Get()) {
        ring->TriggerAnimation();
        // The identity rotation, with w as the first argument, so the ring has no turn of its own
        // relative to its parent.
        ring->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    Kit::PlaySoundOnce(thud_Place_Set_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level130::TryWin() {
    if (_locked || IsOver() || _leftCount != 1 || _rightCount != 1) {
        return;
    }
    // Locked before the win begins, so no later contact can turn it into a failure.
    _locked = true;
    SetAreasEnabled(false);
    Win(0.5f, 2.0f);
}

// The lock makes the first failure the one that counts: two boxes failing in the same step still
// lead to one reset. The reset itself comes after resetDelay, which leaves the mishap in view for
// that time.
void Level130::FailNow() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    SetAreasEnabled(false);
    _resetTween.Kill();
    _resetTween = Engine::Tweens::DelayedCall(
                      resetDelay, [this] { ResetToStart(); }, false)
                      .SetTarget(*this);
}

// Turns the shake detector, the bins and the kill zones on or off together. The gap's zone is not
// among them; its enter handler and the stuck check look at _locked and _isResetting instead.
void Level130::SetAreasEnabled(bool enabled) {
    if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
        detector->isActive = enabled;
        detector->SetEnabled(enabled);
    }
    for (Tools::TriggerEmitter* bin : {leftContainer.Get(), rightContainer.Get()}) {
        if (bin != nullptr) {
            bin->isActive = enabled;
        }
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& zone : killZones) {
        if (Tools::TriggerEmitter* kill = zone.Get()) {
            kill->isActive = enabled;
        }
    }
}

// Brings beam and boxes back over resetMoveDuration and then reopens play. Everything stays locked
// until the delayed call at the end has run.
void Level130::ResetToStart() {
    _resetTween.Kill();
    _isResetting = true;
    _locked = true;
    _dragBeam = false;
    _hasTargetAxis = false;
    _leftCount = 0;
    _rightCount = 0;
    SetAreasEnabled(false);

    if (Engine::Rigidbody2D* body = beamRb.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        // Moved through its body and in the physics step, as ApplyBeamTarget also does; without a
        // body the beam is put in place at once.
        Engine::Rigidbody2DTweens::Move(*body, glm::vec2(_beamStartPos), resetMoveDuration)
            .SetEase(resetMoveEase)
            .SetUpdate(Engine::TweenUpdateType::PhysicsStep);
    } else if (Engine::Transform* beamTransform = beam.Get()) {
        beamTransform->SetPosition(_beamStartPos);
        beamTransform->SetRotation(_beamStartRot);
    }

    for (BoxPiece& box : boxes) {
        Engine::Transform* boxTransform = box.tr.Get();
        if (boxTransform == nullptr) {
            continue;
        }
        box.state = BoxState::OnBeam;
        // A box that landed or fell off was detached, so it becomes a child of the beam again
        // before its way back starts.
        AttachToBeam(box);
        box.wasOnBeam = false;
        box.isOnBeam = false;
        // Ends tweens still running on the box, so they do not pull against the two started below.
        Engine::Tweens::Kill(*boxTransform, true);
        if (Engine::Rigidbody2D* body = box.rb.Get()) {
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
            // Kinematic for the way back, so gravity does not work against the tweens.
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        Engine::TransformTweens::Move(*boxTransform, box.startPos, resetMoveDuration).SetEase(resetMoveEase);
        Engine::TransformTweens::RotateQuaternion(*boxTransform, box.startRot, resetMoveDuration)
            .SetEase(resetMoveEase);
        box.inStuckZone = false;
        box.stuckStillTime = 0.0f;
        box.stuckLastPos = glm::vec2(boxTransform->Position());
    }

    Kit::PlaySoundOnce(wrong_Shake_SFX);
    PlayHaptic(HapticPresetType::Warning);

    _resetEndTween.Kill();
    // Runs after the same duration as the moves back, when the boxes should have arrived, and lets
    // them rest on the beam as dynamic bodies again.
    _resetEndTween = Engine::Tweens::DelayedCall(
                         resetMoveDuration,
                         [this] {
                             for (BoxPiece& box : boxes) {
                                 if (Engine::Rigidbody2D* body = box.rb.Get()) {
                                     SetBodyDynamicAwake(*body);
                                 }
                             }
                             if (Engine::Rigidbody2D* body = beamRb.Get()) {
                                 body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
                             }
                             SetAreasEnabled(true);
                             // The gates open last, after the bodies and areas are ready for a new
                             // attempt.
                             _locked = false;
                             _isResetting = false;
                         },
                         false)
                         .SetTarget(*this);
}

}  // namespace Plumwick::Levels
