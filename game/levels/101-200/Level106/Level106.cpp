/*
 * Runs a puzzle in which a dragged magnet swings arrows until all of them line up with their
 * targets. The drag switches the magnet's field on and off, and while the field touches an arrow,
 * each stay event adds to that arrow's spin. Update then damps and applies the spin, judges each
 * arrow, and ends the level once all are correct in the same pass. _isLevelWin closes the whole
 * path: after the win, pulls, new drags and updates are ignored.
 */
#include "game/levels/101-200/Level106/Level106.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* ARROW_TAG = "CustomTag1";
// In degrees per second; slower spin is cut to zero, since damping by a factor alone would only
// creep towards it.
constexpr float RESTING_SPEED = 0.05f;
// Keeps an arrow that merely swings through its target from counting as aligned.
constexpr float SETTLED_SPEED = 10.0f;

float AngleZ(const Engine::Transform& transform) {
    return transform.LocalEulerAngles().z;
}

}  // namespace

// Gives the shortest signed turn, above -180 and up to 180. From 350 to 10, fmod leaves -340, and
// adding 360 makes 20; from 10 to 350 it is 340, which becomes -20. The first correction is needed
// because fmod keeps the sign of its input.
float Level106::AngleDifference(float from, float to) {
    float difference = std::fmod(to - from, 360.0f);
    if (difference < 0.0f) {
        difference += 360.0f;
    }
    return difference > 180.0f ? difference - 360.0f : difference;
}

bool Level106::IsAligned(float angleZ, float target, float tolerance, float speed) {
    const float error = std::abs(AngleDifference(angleZ, target));
    // An arrow pointing exactly the other way also counts: an error of 178 becomes 2.
    return std::min(error, 180.0f - error) <= tolerance && std::abs(speed) < SETTLED_SPEED;
}

void Level106::Arrow::UpdatePhysics() {
    Engine::Transform* transform = Transform.Get();
    if (transform == nullptr) {
        return;
    }
    _currentVelocity *= Damping;
    transform->Rotate({0.0f, 0.0f, _currentVelocity * Engine::Time::DeltaTime()});
    if (std::abs(_currentVelocity) < RESTING_SPEED) {
        _currentVelocity = 0.0f;
    }
    // Judged last, from the angle just reached and the speed just damped. If the transform is
    // gone, the early return leaves the previous verdict standing.
    isCorrect = IsAligned(AngleZ(*transform), TargetAngleZ, Tolerance, _currentVelocity);
}

void Level106::Arrow::ApplyMagneticForce(const Engine::Transform& magnet) {
    const Engine::Transform* transform = Transform.Get();
    if (transform == nullptr) {
        return;
    }
    const glm::vec3 offset = magnet.Position() - transform->Position();
    // The bearing is a world angle while AngleZ is a local one, so the two compare correctly only
    // if the arrow's parents are not rotated.
    const float bearing = glm::degrees(std::atan2(offset.y, offset.x));
    const float error = AngleDifference(AngleZ(*transform), bearing);
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Full pull up to FULL_PULL_DISTANCE, then falling with distance: twice as far gives half. A
    // magnet exactly on the arrow takes the full pull and avoids a division by zero.
    const float reach = distance > 0.0f ? std::min(1.0f, FULL_PULL_DISTANCE / distance) : 1.0f;
    // Heard once a physics step, so the step is the physics one.
    _currentVelocity += Engine::Time::FixedDeltaTime() * reach * MagneticStrength * error;
}

void Level106::Magnet::Init() {
    Tools::Dragger* dragger = Dragger.Get();
    if (dragger == nullptr) {
        return;
    }
    // The handlers hold their own copy of the reference and not this Magnet, and check it on each
    // call, so a destroyed field is simply skipped.
    const Engine::Ref<Tools::TriggerEmitter> field = AreaInteractor;
    dragger->onDragStarted.Subscribe([field] {
        if (Tools::TriggerEmitter* alive = field.Get()) {
            alive->isActive = true;
        }
    });
    dragger->onDragEnded.Subscribe([field] {
        if (Tools::TriggerEmitter* alive = field.Get()) {
            alive->isActive = false;
        }
    });
}

// Swaps the magnet's sprite for its pieces; a reference that is no longer alive is skipped and the
// rest still play.
void Level106::Magnet::Explove() {
    if (Engine::SpriteRenderer* sprite = SpriteView.Get()) {
        sprite->SetEnabled(false);
    }
    for (const Engine::Ref<AnimationTrigger>& piece : _exploveAnimation) {
        if (AnimationTrigger* alive = piece.Get()) {
            alive->GetSceneObject().SetActive(true);
            alive->TriggerAnimation();
        }
    }
}

void Level106::Start() {
    _magnet.Init();
    if (Tools::TriggerEmitter* field = _magnet.AreaInteractor.Get()) {
        Listen(field->onTriggerStay2D, &Level106::OnInteractStay);
    }
    if (Tools::Dragger* dragger = _magnet.Dragger.Get()) {
        Listen(dragger->onDragStarted, &Level106::OnDragStarted);
        Listen(dragger->onDragEnded, &Level106::OnDragEnded);
    }
}

void Level106::OnDisable() {
    // A level left while the magnet is held must not leave its hum over the next screen.
    StopMagnetLoop();
}

// Called on drag end, on the win and on disable, so it may well run when no loop is playing.
void Level106::StopMagnetLoop() {
    if (!magnetLoopSFX.empty()) {
        Engine::Audio::StopAllOfSound(magnetLoopSFX);
    }
}

void Level106::OnDragStarted() {
    if (_isLevelWin) {
        return;
    }
    // Starting from zero puts the first tick a full interval after the grab, even if the last drag
    // ended just short of one.
    _hapticTimer = 0.0f;
    _isDragging = true;
    Kit::PlaySoundOnce(magnetLoopSFX);
}

// Has no check for the win, so a drag that ends afterwards still clears its state and silences the
// hum.
void Level106::OnDragEnded() {
    _isDragging = false;
    StopMagnetLoop();
}

void Level106::OnInteractStay(Engine::Collider2D& other) {
    const Engine::Transform* magnet = _magnet.MagnetTransform.Get();
    if (_isLevelWin || magnet == nullptr || !other.GetSceneObject().CompareTag(ARROW_TAG)) {
        return;
    }
    for (Arrow& arrow : _allArrows) {
        // Matched by address, so the collider must sit on the very object that the arrow's
        // Transform refers to.
        if (arrow.Transform.Get() == &other.GetTransform()) {
            arrow.ApplyMagneticForce(*magnet);
            return;
        }
    }
}

void Level106::Update() {
    if (_isLevelWin) {
        return;
    }
    // Every arrow moves before the win check, so the check compares states of the same frame.
    for (Arrow& arrow : _allArrows) {
        arrow.UpdatePhysics();
    }
    if (_isDragging) {
        _hapticTimer += Engine::Time::DeltaTime();
        if (_hapticTimer >= HAPTIC_TICK_SECONDS) {
            PlayHaptic(HapticPresetType::LightImpact);
            _hapticTimer = 0.0f;
        }
    }
    CheckWinCondition();
}

// An empty arrow list would pass and win on the first Update, so the arrows must be in place
// before then.
void Level106::CheckWinCondition() {
    for (const Arrow& arrow : _allArrows) {
        if (!arrow.isCorrect) {
            return;
        }
    }
    LevelComplete();
}

void Level106::LevelComplete() {
    if (_isLevelWin) {
        return;
    }
    // Set before the effects, so that nothing they trigger can pull an arrow, start a new hum or
    // complete the level twice.
    _isLevelWin = true;
    _isDragging = false;
    StopMagnetLoop();
    Kit::PlaySoundOnce(magnetExplodeSFX);
    PlayHaptic(HapticPresetType::Warning);
    if (Tools::Dragger* dragger = _magnet.Dragger.Get()) {
        dragger->isActive = false;
    }
    _magnet.Explove();
    Win(_winColorDelay, _winDelay);
}

}  // namespace Plumwick::Levels
