/*
 * Turns input on the circle and the triangles into the play of the level. Holding the circle turns
 * the rod in Update, and dragging a triangle slides it along the rod until OnTriangleDrag hands it
 * to EjectTriangle at either end. Each ejection checks that triangle's angle at once, and the last
 * one also runs CheckFinalResult. A failure waits and then rebuilds the start state through
 * ResetLevel, while a win waits and then reports to the base class. _levelEnded blocks presses,
 * drags and turning during both waits, so the two outcomes cannot overlap in _pending.
 */
#include "game/levels/201-300/Level202/Level202.h"

#include <cmath>
#include <set>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

constexpr float FAIL_FADE_SECONDS = 0.2f;
constexpr float RESET_FADE_SECONDS = 0.1f;
constexpr float WIN_OUTLINE_DELAY = 0.6f;

float AngleOf(const Engine::SceneObject& object) {
    return object.GetTransform().EulerAngles().z;
}

}  // namespace

void Level202::Component::PlayFailEffect() {
    if (Engine::ParticleSystem* particles = DeadParticle.Get()) {
        particles->Play(true);
    }
    if (Engine::SpriteRenderer* picture = Picture.Get()) {
        Engine::RendererTweens::Fade(*picture, 0.0f, FAIL_FADE_SECONDS);
    }
}

void Level202::Component::ResetVisuals() {
    if (Engine::SpriteRenderer* picture = Picture.Get()) {
        Engine::RendererTweens::Fade(*picture, 1.0f, RESET_FADE_SECONDS);
    }
}

Engine::SceneObject* Level202::TriangleData::Object() const {
    const Tools::Dragger* dragger = Dragger.Get();
    return dragger != nullptr ? &dragger->GetSceneObject() : nullptr;
}

// Records the pose that ResetState restores, so it must run while the triangle still sits on its
// parent at its starting place.
void Level202::TriangleData::Initialize() {
    Engine::SceneObject* object = Object();
    if (object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    _orgPos = transform.LocalPosition();
    _orgRot = transform.LocalRotation();
    _orgScale = transform.LocalScale();
    _orgParent = transform.Parent();
    StartLocalX = _orgPos.x;
    // The drag is free on both axes because the rod can stand at any angle; OnTriangleDrag then
    // forces the result back onto the rod's line and into its range.
    Dragger->dragType = Tools::Dragger::DragType::Both;
    Dragger->autoResetPositionOnRelease = false;
    Dragger->isBoundDrag = false;
}

void Level202::TriangleData::ResetState() {
    IsExtracted = false;
    if (Engine::SceneObject* object = Object()) {
        Engine::Transform& transform = object->GetTransform();
        // The parent goes back first, since the stored position, rotation and scale are relative
        // to it. An ejected triangle has no parent at this point.
        transform.SetParent(_orgParent.Get(), false);
        transform.SetLocalPosition(_orgPos);
        transform.SetLocalRotation(_orgRot);
        transform.SetLocalScale(_orgScale);
        Dragger->isActive = true;
    }
    SetTrace(false);
    ResetVisuals();
}

void Level202::TriangleData::SetTrace(bool on) const {
    if (Tools::TraceMaker* trace = TraceMaker.Get()) {
        if (on) {
            trace->Activate();
        } else {
            trace->Deactivate();
        }
    }
}

// Brings the difference into the range above -180 up to 180 before comparing, so the wrap at 360
// does not matter. For 350 against 0 the difference 350 becomes -10, which is within the default
// tolerance of 15; the limit itself counts as a match.
bool Level202::AnglesMatch(float angle, float target) const {
    float difference = std::fmod(angle - target, 360.0f);
    if (difference < 0.0f) {
        difference += 360.0f;
    }
    if (difference > 180.0f) {
        difference -= 360.0f;
    }
    return std::abs(difference) <= _angleTolerance;
}

// An empty list matches nothing, so clearing a list of winning angles would make its check fail
// for every angle.
bool Level202::IsAngleInList(float angle, const std::vector<float>& targets) const {
    for (const float target : targets) {
        if (AnglesMatch(angle, target)) {
            return true;
        }
    }
    return false;
}

void Level202::Start() {
    InitializeLevel();
    SubscribeEvents();
}

void Level202::InitializeLevel() {
    if (Engine::SceneObject* rod = _center.Get()) {
        _rodInitialRotation = rod->GetTransform().Rotation();
    }
    // The ring starts collapsed, whatever scale the scene gave it, and grows only through
    // TweenRing.
    if (Engine::SceneObject* ring = _feedbackRing.Get()) {
        ring->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    for (TriangleData& triangle : _triangles) {
        triangle.Initialize();
        triangle.SetTrace(false);
    }
}

void Level202::SubscribeEvents() {
    if (Tools::Toucher* toucher = _circleComponent.Toucher.Get()) {
        toucher->onPress.Subscribe([this] { OnCirclePress(); });
        toucher->onRelease.Subscribe([this] { OnCircleRelease(); });
    }
    for (TriangleData& triangle : _triangles) {
        Tools::Dragger* dragger = triangle.Dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        // The handlers keep a pointer to the element inside _triangles, so the vector must not
        // grow, shrink or be reassigned after this.
        TriangleData* entry = &triangle;
        dragger->onDragStarted.Subscribe([entry] { entry->SetTrace(true); });
        dragger->onDrag.Subscribe([this, entry] { OnTriangleDrag(*entry); });
        dragger->onDragEnded.Subscribe([entry] { entry->SetTrace(false); });
    }
}

void Level202::OnDestroy() {
    // The loop must not outlive the level.
    StopLoop();
}

void Level202::Update() {
    if (_levelEnded || !_isRotating) {
        return;
    }
    if (Engine::SceneObject* rod = _center.Get()) {
        // A negative turn about z is clockwise. At the default 90 degrees per second a quarter
        // turn takes one second, whatever the frame rate.
        rod->GetTransform().Rotate({0.0f, 0.0f, -_rotationSpeed * Engine::Time::DeltaTime()});
    }
}

void Level202::OnCirclePress() {
    if (_levelEnded) {
        return;
    }
    _isRotating = true;
    for (const TriangleData& triangle : _triangles) {
        const Engine::SceneObject* object = triangle.Object();
        // A triangle without a parent has been ejected and no longer moves with the rod, so it
        // gets no trace.
        if (object != nullptr && object->GetTransform().Parent() != nullptr) {
            triangle.SetTrace(true);
        }
    }
    TweenRing(_targetRingScale, Engine::Ease::OutBack);
    // A loop that is already sounding is left to run on instead of starting again.
    if (!Engine::Audio::IsSoundGroupPlaying(rotationLoopSFX)) {
        Kit::PlaySoundInPlaceOf(_activeLoopSound, rotationLoopSFX);
    }
}

void Level202::OnCircleRelease() {
    _isRotating = false;
    for (const TriangleData& triangle : _triangles) {
        const Tools::Dragger* dragger = triangle.Dragger.Get();
        // A triangle still being dragged keeps its trace; its own onDragEnded handler turns that
        // off.
        if (dragger == nullptr || !dragger->IsDragging()) {
            triangle.SetTrace(false);
        }
    }
    TweenRing(0.0f, Engine::Ease::InBack);
    StopLoop();
}

void Level202::TweenRing(float scale, Engine::Ease ease) {
    Engine::SceneObject* ring = _feedbackRing.Get();
    if (ring == nullptr) {
        return;
    }
    // The old tween is killed first, because a quick press and release would otherwise leave two
    // tweens writing the same scale.
    if (_ringTween.IsActive()) {
        _ringTween.Kill();
    }
    _ringTween = Engine::TransformTweens::Scale(ring->GetTransform(), scale, _animDuration).SetEase(ease);
}

void Level202::StopLoop() {
    if (!rotationLoopSFX.empty()) {
        Engine::Audio::StopAllOfSound(rotationLoopSFX);
    }
    _activeLoopSound = {};
}

void Level202::OnTriangleDrag(TriangleData& triangle) {
    Engine::SceneObject* object = triangle.Object();
    if (_levelEnded || triangle.IsExtracted || object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    const float x = std::clamp(transform.LocalPosition().x, triangle.DragMinX, triangle.DragMaxX);
    // Zeroing y and z in the rod's local space holds the triangle on the rod while the pointer
    // wanders off it.
    transform.SetLocalPosition({x, 0.0f, 0.0f});
    // The margin lets the triangle go slightly before the limit: with a limit of 2.0 it comes off
    // from 1.95.
    if (x >= triangle.DragMaxX - EJECT_MARGIN) {
        EjectTriangle(triangle, 1.0f);
    } else if (x <= triangle.DragMinX + EJECT_MARGIN) {
        EjectTriangle(triangle, -1.0f);
    }
}

void Level202::EjectTriangle(TriangleData& triangle, float sign) {
    if (triangle.IsExtracted) {
        return;
    }
    // Set before the drag is cancelled, so OnTriangleDrag ignores this triangle from here on. The
    // caller has already checked that its object exists.
    triangle.IsExtracted = true;
    Engine::SceneObject& object = *triangle.Object();
    Engine::Transform& transform = object.GetTransform();
    const glm::vec3 along =
        _center.Get() != nullptr ? _center->GetTransform().Right() : glm::vec3(1.0f, 0.0f, 0.0f);
    // Detaching with the world pose kept freezes the angle at this moment. Later turns of the rod
    // no longer change it, and CheckFinalResult reads the same angle again.
    transform.SetParent(nullptr, true);
    transform.SetPosition(transform.Position() + along * sign * _pushDistance);
    triangle.Dragger->CancelDrag(false);
    triangle.Dragger->isActive = false;
    triangle.SetTrace(false);

    // The angle tested is the triangle's own turn plus the rod's. One set at 270 on a rod at 190
    // stands at 100 and passes against 90; with the rod at 200 it stands at 110 and fails.
    if (!IsAngleInList(AngleOf(object), WinningTriangleAngles)) {
        FailLevel();
        return;
    }
    if (AnimationTrigger* outline = triangle.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    // The final check waits until no triangle is left on the rod.
    for (const TriangleData& other : _triangles) {
        if (!other.IsExtracted) {
            return;
        }
    }
    CheckFinalResult();
}

void Level202::CheckFinalResult() {
    const Engine::SceneObject* rod = _center.Get();
    if (rod != nullptr && IsAngleInList(AngleOf(*rod), WinningRodAngles)) {
        // Holds indices of winning angles, not of triangles. Angles of 90, 270 and 90 give two
        // entries and win, while three triangles at 90 give one entry and fail.
        std::set<size_t> covered;
        for (const TriangleData& triangle : _triangles) {
            for (size_t i = 0; i < WinningTriangleAngles.size(); ++i) {
                if (AnglesMatch(AngleOf(*triangle.Object()), WinningTriangleAngles[i])) {
                    covered.insert(i);
                }
            }
        }
        if (covered.size() > 1) {
            LevelComplete();
            return;
        }
    }
    FailLevel();
}

// Ends the attempt and schedules the reset. The guard keeps the sound, haptic and delayed call to
// one per attempt.
void Level202::FailLevel() {
    if (_levelEnded) {
        return;
    }
    _isRotating = false;
    _levelEnded = true;
    StopLoop();
    Kit::PlaySoundOnce(breakSFX);
    PlayHaptic(HapticPresetType::Warning);
    _circleComponent.PlayFailEffect();
    _lineComponent.PlayFailEffect();
    for (TriangleData& triangle : _triangles) {
        triangle.PlayFailEffect();
    }
    if (_ringTween.IsActive()) {
        _ringTween.Kill();
    }
    if (Engine::SceneObject* ring = _feedbackRing.Get()) {
        // Remaining tweens on the ring must go before the scale is zeroed, or they would write
        // over it on a later frame.
        Engine::Tweens::Kill(ring->GetTransform());
        ring->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    _pending = Engine::Tweens::DelayedCall(
        RESET_DELAY, [this] { ResetLevel(); }, false);
    _pending.SetTarget(*this);
}

// Undoes what an attempt changed: the rod's turn, the faded pictures and each triangle's place,
// parent and dragger. Clearing _levelEnded lets input act again.
void Level202::ResetLevel() {
    _isRotating = false;
    _levelEnded = false;
    for (const TriangleData& triangle : _triangles) {
        triangle.SetTrace(false);
    }
    if (Engine::SceneObject* rod = _center.Get()) {
        rod->GetTransform().SetRotation(_rodInitialRotation);
    }
    _circleComponent.ResetVisuals();
    _lineComponent.ResetVisuals();
    for (TriangleData& triangle : _triangles) {
        triangle.ResetState();
    }
}

void Level202::LevelComplete() {
    if (_levelEnded) {
        return;
    }
    _levelEnded = true;
    _isRotating = false;
    StopLoop();
    if (Tools::Toucher* toucher = _circleComponent.Toucher.Get()) {
        toucher->isActive = false;
    }
    _pending = Engine::Tweens::DelayedCall(
        WIN_OUTLINE_DELAY,
        [this] {
            if (AnimationTrigger* outline = _circleComponent.OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
            for (const TriangleData& triangle : _triangles) {
                if (AnimationTrigger* outline = triangle.OutlineAnimation.Get()) {
                    // Each triangle's animation was already triggered when it came off, so it is
                    // stopped and started afresh to play together with the circle's.
                    outline->StopAnimation(false);
                    outline->TriggerAnimation();
                }
            }
            Win(1.0f, 2.5f);
        },
        false);
    _pending.SetTarget(*this);
}

}  // namespace Plumwick::Levels
