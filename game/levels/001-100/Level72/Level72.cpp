/*
 * Turns letter pieces by quarter turns and wins the level when every letter is solved. Start puts
 * each piece at its initial index and binds its toucher to OnPieceTapped, which advances the
 * index, starts the matching rotation and then judges the letter. The index is the state that
 * counts, and the transform merely follows it. A solved letter is closed to further taps, and
 * CheckWin runs after each accepted tap and locks the level on the last one.
 */
#include "game/levels/001-100/Level72/Level72.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float QUARTER_DEGREES = 90.0f;
constexpr float WIN_COLOR_DELAY = 0.4f;

// Angles about z only: index 3 gives 270 degrees.
glm::vec3 AnglesOf(int rotationIndex) {
    return {0.0f, 0.0f, static_cast<float>(rotationIndex) * QUARTER_DEGREES};
}

}  // namespace

void Level72::Letter::SetLetterWinVisual(const Engine::Color& color, float duration) const {
    for (const LetterPiece& piece : pieces) {
        if (Tools::AutoColorTween* tween = piece.colorTween.Get()) {
            tween->PlayColorTween(color, duration, false);
        }
    }
}

bool Level72::IsLetterCorrect(const Letter& letter) {
    // std::all_of is true for an empty range, so without this test a letter with no pieces would
    // pass as correct.
    return !letter.pieces.empty() &&
           std::all_of(letter.pieces.begin(), letter.pieces.end(), [](const LetterPiece& piece) {
               return piece.CurrentRotationIndex == piece.correctRotationIndex;
           });
}

void Level72::Start() {
    _levelLocked = false;
    for (size_t l = 0; l < letters.size(); ++l) {
        Letter& letter = letters[l];
        letter.IsCompleted = false;
        for (size_t p = 0; p < letter.pieces.size(); ++p) {
            LetterPiece& piece = letter.pieces[p];
            // Keeps the index in the range the turns use; an initial value of 5 would become 3.
            piece.CurrentRotationIndex = std::clamp(piece.initialRotationIndex, 0, 3);
            if (Engine::Transform* root = piece.root.Get()) {
                // A rotation still running would overwrite the angles set next.
                Engine::Tweens::Kill(*root);
                root->SetLocalEulerAngles(AnglesOf(piece.CurrentRotationIndex));
            }
            if (Tools::AutoColorTween* tween = piece.colorTween.Get()) {
                tween->ChangeInitialColor(pieceIdleColor, true);
            }
            if (Tools::Toucher* toucher = piece.toucher.Get()) {
                toucher->isActive = true;
                toucher->onClick.RemoveAllListeners();
                // Captures positions rather than references, and OnPieceTapped checks both against
                // the lists before using them.
                toucher->onClick.Subscribe([this, l, p] { OnPieceTapped(l, p); });
            }
        }
    }
}

void Level72::OnPieceTapped(size_t letterIndex, size_t pieceIndex) {
    if (_levelLocked || letterIndex >= letters.size()) {
        return;
    }
    Letter& letter = letters[letterIndex];
    if (letter.IsCompleted || pieceIndex >= letter.pieces.size()) {
        return;
    }
    LetterPiece& piece = letter.pieces[pieceIndex];
    // Wraps after the fourth quarter: 0, 1, 2, 3, then 0 again. A piece that has gone past its
    // correct index needs further taps to come round.
    piece.CurrentRotationIndex = (piece.CurrentRotationIndex + 1) % 4;
    if (Engine::Transform* root = piece.root.Get()) {
        // A quick second tap lands while the piece is still turning. The old rotation is dropped
        // and the new one heads for the angle of the current index, so the piece ends where the
        // index says.
        Engine::Tweens::Kill(*root);
        Engine::TransformTweens::LocalRotate(*root, AnglesOf(piece.CurrentRotationIndex), rotateDuration)
            .SetEase(Engine::Ease::OutQuad);
    }

    // Judged as the turn starts: the solved sound plays while the last piece is still turning.
    if (IsLetterCorrect(letter)) {
        letter.IsCompleted = true;
        // The whole letter changes colour and stops taking taps, not just the piece tapped last.
        for (LetterPiece& solved : letter.pieces) {
            if (Tools::AutoColorTween* tween = solved.colorTween.Get()) {
                tween->PlayColorTween(pieceSolvedColor, letterSolvedColorTime, false);
            }
            if (Tools::Toucher* toucher = solved.toucher.Get()) {
                toucher->isActive = false;
            }
        }
        cachedPlaySound.Play(correctSFX);
        PlayHaptic(HapticPresetType::SoftImpact);
    } else {
        cachedPlaySound.Play(moveSFX);
    }
    CheckWin();
}

void Level72::CheckWin() {
    // An empty list would also give true here, but the only call comes from a tap on a piece of an
    // existing letter.
    const bool allSolved =
        std::all_of(letters.begin(), letters.end(), [](const Letter& letter) { return letter.IsCompleted; });
    if (allSolved && !_levelLocked) {
        // Set before Win, so that later taps return at the top of OnPieceTapped and the win is
        // requested once.
        _levelLocked = true;
        Win(WIN_COLOR_DELAY, winDelayTime);
    }
}

}  // namespace Plumwick::Levels
