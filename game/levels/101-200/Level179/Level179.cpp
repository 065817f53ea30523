/*
 * Turns tapped pieces and decides the win. A tap changes the piece's step at once and then tweens
 * its transform to the matching angle; when a turn runs to its end, the steps of all pieces are
 * compared with their targets. The first full match sets a lock that stops further taps and
 * checks, then switches the touchers off and plays the effects.
 */
#include "game/levels/101-200/Level179/Level179.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

void Level179::Awake() {
    MainLevelBase::Awake();
    // Both calls work on the pieces in allPieces at this moment: one added later gets neither its
    // starting angle nor a tap handler.
    NormalizeAllPieceStepsFromTransform();
    BindEvents();
    _locked = false;
    _hasAnyInteraction = false;
}

void Level179::NormalizeAllPieceStepsFromTransform() {
    for (const Piece& piece : allPieces) {
        if (Engine::Transform* transform = piece.tr.Get()) {
            transform->SetLocalEulerAngles({0.0f, 0.0f, StepToAngle(piece.currentStep)});
        }
    }
}

void Level179::BindEvents() {
    for (size_t i = 0; i < allPieces.size(); ++i) {
        Piece& piece = allPieces[i];
        if (piece.toucher.Get() == nullptr && piece.tr.Get() != nullptr) {
            piece.toucher = piece.tr->GetSceneObject().GetComponent<Tools::Toucher>();
        }
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            // The handler keeps an index, not a reference, so growth of allPieces cannot leave it
            // dangling; reordering the list would point it at another piece.
            Keep(toucher->onClick.Listen([this, i] { OnPieceClicked(i); }));
        }
    }
}

void Level179::OnPieceClicked(size_t index) {
    Piece& piece = allPieces[index];
    Engine::Transform* transform = piece.tr.Get();
    if (_locked || IsOver() || transform == nullptr) {
        return;
    }
    _hasAnyInteraction = true;
    // The mask wraps the step into 0 to 3: from 3, (3 + 1) & 3 is 0, so the tween aims at 0
    // degrees, not 360.
    piece.currentStep = (piece.currentStep + 1) & 3;
    // The turn it cuts short never checks: only the newest turn's end does.
    Engine::Tweens::Kill(*transform);
    Engine::TransformTweens::LocalRotate(*transform, {0.0f, 0.0f, StepToAngle(piece.currentStep)},
                                         rotateDuration, Engine::RotateMode::Fast)
        .SetEase(rotateEase)
        .OnComplete([this] { ValidateWinState(); });
    Kit::PlaySoundOnce(move_Whoosh_Short_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level179::ValidateWinState() {
    if (_locked || IsOver() || !_hasAnyInteraction) {
        return;
    }
    for (const Piece& piece : allPieces) {
        // Steps count, not angles: with two last pieces at step 3 tapped 0.1 s apart, the first
        // turn's end already finds both at 0 and wins while the second still turns. A piece
        // without a transform blocks the win.
        if (piece.tr.Get() == nullptr || !IsSquareComplete(piece)) {
            return;
        }
    }
    WinNow();
}

void Level179::WinNow() {
    if (_locked || IsOver()) {
        return;
    }
    _locked = true;
    SetAllTouchers(false);
    for (const Engine::Ref<AnimationTrigger>& effect : winFX) {
        if (AnimationTrigger* animation = effect.Get()) {
            animation->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

void Level179::SetAllTouchers(bool active) {
    for (const Piece& piece : allPieces) {
        if (Tools::Toucher* toucher = piece.toucher.Get()) {
            toucher->isActive = active;
        }
    }
}

}  // namespace Plumwick::Levels
