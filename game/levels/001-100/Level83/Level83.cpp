/*
 * Watches the turned pieces each frame and wins once none is left unsolved. Update compares the
 * angle of each open piece with its target and passes a close one to Lock, which marks it, snaps
 * it and stops its rotator. The check does not wait for the gesture to end, so a piece locks as
 * soon as it turns into range. The last Lock and HandleWin happen in the same Update.
 */
#include "game/levels/001-100/Level83/Level83.h"

#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {

float Level83::NormalizeAngle360(float degrees) {
    // fmod keeps the sign, so -30 stays -30 here and becomes 330 below. A tiny negative value can
    // round up to exactly 360, which the last line turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float Level83::DeltaAngleAbs(float current, float target) {
    // Takes the short way round zero: from 350 to 10 the remainder is -340, which becomes 20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return std::fabs(delta);
}

void Level83::Start() {
    _levelLocked = false;
    for (RotatablePiece& piece : pieces) {
        if (piece.root.Get() == nullptr) {
            continue;
        }
        piece.IsSolved = false;
        if (Tools::TraceMaker* trace = piece.trace.Get()) {
            trace->DisableAllTraces();
            trace->SetEnabled(false);
        }
        if (Tools::Rotator* rotator = piece.rotator.Get()) {
            rotator->SetEnabled(true);
        }
    }
}

void Level83::Update() {
    if (_levelLocked) {
        return;
    }
    // Pieces without a root do not count, so with no usable piece at all the level wins on its
    // first Update.
    bool anyUnsolved = false;
    for (RotatablePiece& piece : pieces) {
        Engine::Transform* root = piece.root.Get();
        if (root == nullptr) {
            continue;
        }
        Tools::TraceMaker* trace = piece.trace.Get();
        if (trace != nullptr && !trace->Enabled()) {
            trace->SetEnabled(true);
        }
        if (piece.IsSolved) {
            continue;
        }
        const float current = NormalizeAngle360(root->LocalEulerAngles().z);
        const float target = NormalizeAngle360(piece.targetAngleZ);
        if (DeltaAngleAbs(current, target) <= piece.tolerance) {
            Lock(piece);
        } else {
            anyUnsolved = true;
        }
    }
    if (!anyUnsolved) {
        HandleWin();
    }
}

// The caller must have checked that the root exists, as it is dereferenced without a test.
void Level83::Lock(RotatablePiece& piece) {
    piece.IsSolved = true;
    Engine::Transform& root = *piece.root.Get();
    if (piece.snapWhenCorrect) {
        Engine::Tweens::Kill(root);
        Engine::TransformTweens::LocalRotate(root, {0.0f, 0.0f, NormalizeAngle360(piece.targetAngleZ)},
                                             piece.snapDuration)
            .SetEase(Engine::Ease::OutQuad);
    }
    if (AnimationTrigger* ring = piece.snapRing.Get()) {
        ring->TriggerAnimation();
    }
    if (Tools::Rotator* rotator = piece.rotator.Get()) {
        rotator->isActive = false;
    }
    if (Tools::TraceMaker* trace = piece.trace.Get()) {
        trace->SetEnabled(false);
    }
    Kit::PlaySoundOnce(wooden_Block_Set_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level83::HandleWin() {
    if (_levelLocked) {
        return;
    }
    // Set before Win so that a second call, possible since HandleWin is public, changes nothing.
    _levelLocked = true;
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
