/*
 * Runs a tapping puzzle in which each tap is compared with currentSquareIndex, the place in the
 * order that is due next. A right tap marks its square, advances the index and goes on to
 * CheckWin; a wrong one goes to FallSquares, which drops the tapped squares and schedules a
 * restart. The isClicked flags record which squares take part in the fall. Touchers stay off
 * between a wrong tap and the restart, so the flags and the index cannot change under the pending
 * callback.
 */
#include "game/levels/001-100/Level81/Level81.h"

#include <string>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float SWELL_SECONDS = 2.0f;
// Each square starts swelling this much after the previous one in the list; with four squares the
// last starts at 0.6 s and ends at 2.6 s.
constexpr float SWELL_STAGGER = 0.2f;
constexpr float SWELL_ALPHA = 0.5f;
// Counted from the winning tap, so with four squares the background appears while they are still
// swelling.
constexpr float BACKGROUND_DELAY = 1.4f;

}  // namespace

void Level81::Square::MarkCorrect() {
    for (const Engine::Ref<AnimationTrigger>& clicked : clickedAnimationTriggers) {
        if (AnimationTrigger* animation = clicked.Get()) {
            // The mark's object may be inactive until now, so it is switched on before its
            // animation is triggered.
            animation->GetSceneObject().SetActive(true);
            animation->TriggerAnimation();
        }
    }
    if (Tools::AutoColorTween* tween = squareColorTween.Get()) {
        tween->PlayColorTween(0.0f, true);
    }
    isClicked = true;
    if (Tools::Toucher* toucher = squareToucher.Get()) {
        // A second tap on a finished square would no longer match the advanced index and would
        // count as wrong, so its toucher is turned off.
        toucher->isActive = false;
    }
}

// Returns the square to its untapped look: marks hidden, colour back, falling copy hidden and
// clickable one shown. It leaves the toucher alone; the caller turns it on again with
// SetTouchersActive.
void Level81::Square::Reset() {
    for (const Engine::Ref<AnimationTrigger>& clicked : clickedAnimationTriggers) {
        if (AnimationTrigger* animation = clicked.Get()) {
            animation->GetSceneObject().SetActive(false);
            animation->StopAnimation(false);
        }
    }
    if (AnimationTrigger* fall = fallingAnimationTrigger.Get()) {
        fall->StopAnimation(false);
    }
    if (Tools::AutoColorTween* tween = squareColorTween.Get()) {
        tween->SetToInitialColor();
    }
    if (Engine::SceneObject* falling = fallingSquareTransform.Get()) {
        falling->SetActive(false);
    }
    if (Engine::Transform* clickable = clickableSquareTransform.Get()) {
        clickable->GetSceneObject().SetActive(true);
    }
    isClicked = false;
}

void Level81::Start() {
    for (size_t i = 0; i < squares.size(); ++i) {
        if (Tools::Toucher* toucher = squares[i].squareToucher.Get()) {
            // The handler captures the index, so `squares` must be filled before this runs and
            // must keep its order and size afterwards.
            Keep(toucher->onClick.Listen([this, i] { OnSquareClicked(i); }));
        }
    }
}

void Level81::OnSquareClicked(size_t index) {
    Square& square = squares[index];
    // Places start at 1 and should cover 1 to the number of squares without gaps, since a missing
    // place could never be matched and the index would stop there.
    if (square.squareCorrectClickIndex == currentSquareIndex) {
        square.MarkCorrect();
        ++currentSquareIndex;
        CheckWin();
        return;
    }
    Engine::Log::Info("Yanlış kareye tıklandı!");
    // Flagged although it was wrong, so that FallSquares drops this square together with the
    // correctly tapped ones.
    square.isClicked = true;
    FallSquares();
}

void Level81::CheckWin() {
    const int count = static_cast<int>(squares.size());
    // The index has already moved past the tapped square. With four squares, the third right tap
    // makes it 4 and play goes on; the fourth makes it 5, which is 4 + 1, and wins.
    if (currentSquareIndex != count + 1) {
        Kit::PlaySoundOnce(piano_hit_SFX);
        PlayHaptic(HapticPresetType::SoftImpact);
        Engine::Log::Info("Şu anki kare indeksi: " + std::to_string(currentSquareIndex) +
                          ", toplam kare sayısı: " + std::to_string(count));
        return;
    }
    if (Tools::AutoColorTween* text = textColorTween.Get()) {
        text->PlayColorTween(0.0f, true);
    }
    for (size_t i = 0; i < squares.size(); ++i) {
        Square& square = squares[i];
        for (const Engine::Ref<AnimationTrigger>& clicked : square.clickedAnimationTriggers) {
            if (AnimationTrigger* animation = clicked.Get()) {
                // The marks are hidden first so that they don't sit on top of the swelling
                // squares.
                animation->GetSceneObject().SetActive(false);
                animation->StopAnimation(false);
            }
        }
        Tools::AutoColorTween* tween = square.squareColorTween.Get();
        if (tween == nullptr) {
            continue;
        }
        const float delay = SWELL_STAGGER * static_cast<float>(i);
        Engine::TransformTweens::Scale(tween->GetTransform(), glm::vec3(2.0f), SWELL_SECONDS)
            .SetEase(Engine::Ease::InOutQuad)
            .SetDelay(delay);
        if (Engine::SpriteRenderer* sprite = tween->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            Engine::RendererTweens::Fade(*sprite, SWELL_ALPHA, SWELL_SECONDS)
                .SetEase(Engine::Ease::InOutQuad)
                .SetDelay(delay);
        }
    }
    // The text tween is looked up again when the delay ends instead of keeping the pointer from
    // above. The text then turns from its initial colour to white as the purple background appears
    // behind it.
    ExtensionMethods::WaitAndDo(*this, BACKGROUND_DELAY, [this] {
        if (Tools::AutoColorTween* text = textColorTween.Get()) {
            text->SetToInitialColor();
            text->PlayColorTween(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, -1.0f, true);
        }
        if (Engine::SceneObject* background = purpleBackground.Get()) {
            background->SetActive(true);
        }
    });
    Kit::PlaySoundOnce(drag_purple_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
    Win(2.0f, 3.0f);
}

void Level81::FallSquares() {
    // Collected up front and copied into the restart callback, because Reset clears the isClicked
    // flags this list is built from.
    std::vector<size_t> tapped;
    for (size_t i = 0; i < squares.size(); ++i) {
        if (squares[i].isClicked) {
            tapped.push_back(i);
        }
    }
    SetTouchersActive(false);
    for (size_t position = 0; position < tapped.size(); ++position) {
        Square& square = squares[tapped[position]];
        Engine::SceneObject* falling = square.fallingSquareTransform.Get();
        if (falling == nullptr) {
            Engine::Log::Warning("Falling square transform for square " + std::to_string(position) +
                                 " is not assigned.");
            continue;
        }
        // The falling copy takes over from the clickable square, which is hidden once the copy is
        // visible. A square without a copy is skipped above and stays in place.
        falling->SetActive(true);
        if (AnimationTrigger* fall = square.fallingAnimationTrigger.Get()) {
            fall->TriggerAnimation();
        }
        if (Engine::Transform* clickable = square.clickableSquareTransform.Get()) {
            clickable->GetSceneObject().SetActive(false);
        }
    }
    Kit::PlaySoundOnce(wrong_Shake_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    // Owned by the level: a restart pending when the level closes never runs.
    ExtensionMethods::WaitAndDo(*this, RESTART_SECONDS, [this, tapped] {
        for (const size_t i : tapped) {
            squares[i].Reset();
        }
        // The index returns to 1 before touch is allowed again, so the first new tap is judged
        // against the start of the order.
        currentSquareIndex = 1;
        SetTouchersActive(true);
    });
}

// Applies to every square, including those that MarkCorrect had switched off, which is how
// finished squares become tappable again after a restart.
void Level81::SetTouchersActive(bool active) {
    for (const Square& square : squares) {
        if (Tools::Toucher* toucher = square.squareToucher.Get()) {
            toucher->isActive = active;
        }
    }
}

}  // namespace Plumwick::Levels
