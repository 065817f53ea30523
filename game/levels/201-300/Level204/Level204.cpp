/*
 * Runs a puzzle in which every rotating piece must be near its target orientation at the moment
 * one of them is let go. Start resets each piece and listens to its rotator; a release then goes
 * through OnRotatorReleased to CheckWinCondition, which either changes nothing or starts
 * SuccessSequence. That sequence turns the pieces onto their targets while their masks grow, and
 * FinishFill follows after the fill time to finish the visuals and report the win.
 * _isLevelCompleted is the latch that makes later releases do nothing.
 */
#include "game/levels/201-300/Level204/Level204.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

// Shorter than the default _fillDuration of 1.5, so with the defaults the pieces are straight well
// before their masks reach full size.
constexpr float SNAP_SECONDS = 0.3f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

glm::quat Level204::RotateableObject::CurrentRotation() const {
    const Tools::Rotator* rotator = Rotator.Get();
    // The identity fallback means a piece without a rotator can still pass the win check, provided
    // its target lies within the tolerance of no rotation.
    return rotator != nullptr ? rotator->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::quat Level204::RotateableObject::TargetRotation() const {
    return Engine::Mathf::Euler(TargetEulerAngles);
}

void Level204::RotateableObject::Initialize() const {
    if (Tools::Rotator* rotator = Rotator.Get()) {
        // This has to come before Start subscribes its own handler, which would otherwise be
        // removed as well.
        rotator->onRelease.RemoveAllListeners();
    }
    if (Engine::SpriteRenderer* filler = FillerSprite.Get()) {
        filler->GetSceneObject().SetActive(true);
        filler->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    if (Engine::SpriteMask* mask = Mask.Get()) {
        mask->GetSceneObject().SetActive(true);
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
}

void Level204::Start() {
    _isLevelCompleted = false;
    for (const RotateableObject& piece : _rotateableObjects) {
        piece.Initialize();
        if (Tools::Rotator* rotator = piece.Rotator.Get()) {
            rotator->onRelease.Subscribe(*this, &Level204::OnRotatorReleased);
        }
    }
}

void Level204::OnRotatorReleased() {
    if (_isLevelCompleted) {
        return;
    }
    Kit::PlaySoundOnce(releaseSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    CheckWinCondition();
}

void Level204::CheckWinCondition() {
    if (_isLevelCompleted) {
        return;
    }
    for (const RotateableObject& piece : _rotateableObjects) {
        // Compares orientations rather than counted degrees: with target 0 and the default
        // tolerance of 15, a piece at 346 is 14 away and passes, while one at 344 is 16 away and
        // ends the check. Exactly 15 still passes.
        if (Engine::Mathf::Angle(piece.CurrentRotation(), piece.TargetRotation()) > _angleTolerance) {
            return;
        }
    }
    for (const RotateableObject& piece : _rotateableObjects) {
        if (Tools::Rotator* rotator = piece.Rotator.Get()) {
            rotator->isActive = false;
        }
    }
    SuccessSequence();
}

void Level204::SuccessSequence() {
    _isLevelCompleted = true;
    Kit::PlaySoundOnce(fillSFX);
    PlayHaptic(HapticPresetType::Success);
    for (const RotateableObject& piece : _rotateableObjects) {
        if (Tools::Rotator* rotator = piece.Rotator.Get()) {
            // The rotator is disabled before the tween starts, leaving the tween to drive the
            // transform.
            rotator->SetEnabled(false);
            Engine::TransformTweens::RotateQuaternion(rotator->GetTransform(), piece.TargetRotation(),
                                                      SNAP_SECONDS);
        }
        if (Engine::SpriteMask* mask = piece.Mask.Get()) {
            Engine::TransformTweens::Scale(mask->GetTransform(), 1.0f, _fillDuration)
                .SetEase(Engine::Ease::InOutQuad);
        }
    }
    // The wait equals the mask tween's duration, so FinishFill comes when the masks are due at
    // full size.
    ExtensionMethods::WaitAndDo(*this, _fillDuration, [this] { FinishFill(); });
}

void Level204::FinishFill() {
    for (const RotateableObject& piece : _rotateableObjects) {
        if (Engine::SpriteRenderer* filler = piece.FillerSprite.Get()) {
            filler->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
        }
        if (AnimationTrigger* outline = piece.OutlineTrigger.Get()) {
            outline->GetSceneObject().SetActive(true);
            outline->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
