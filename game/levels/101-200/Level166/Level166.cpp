/*
 * Runs a puzzle in which balls must be tapped in the order held by correctDays. Start paints the
 * balls in their normal colour and hooks up their touchers, so a tap reaches OnBallClicked with
 * the ball's place in the list. A right tap marks the ball and moves _currentCorrectIndex on; a
 * wrong one schedules ResetLevel, which takes the index back to 0. Once the index reaches the end
 * of correctDays, HandleWin runs as a coroutine, sets _hasWon to end the tapping and reports the
 * win after two waits.
 */
#include "game/levels/101-200/Level166/Level166.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

Engine::Color WithAlpha(const Engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

void TweenSprite(Engine::SpriteRenderer* sprite, const Engine::Color& color) {
    if (sprite != nullptr) {
        Engine::RendererTweens::ToColor(*sprite, color, Level166::COLOR_SECONDS);
    }
}

}  // namespace

void Level166::Start() {
    InitializeBalls();
    SetupBallEvents();
}

void Level166::InitializeBalls() {
    for (Ball& ball : balls) {
        ball.isSelected = false;
        if (Engine::SpriteRenderer* sprite = ball.ballRenderer.Get()) {
            sprite->SetColor(normalColor);
        }
        if (Engine::SpriteRenderer* ring = ball.ringRenderer.Get()) {
            // The ring has the ball's colour but no opacity, so it is unseen at rest.
            ring->SetColor(WithAlpha(normalColor, 0.0f));
        }
    }
}

void Level166::SetupBallEvents() {
    for (size_t i = 0; i < balls.size(); ++i) {
        if (Tools::Toucher* toucher = balls[i].ballToucher.Get()) {
            // Captures the index and looks the ball up at each tap, so the list must keep its
            // order and size once Start has run.
            Keep(toucher->onClick.Listen([this, i] { OnBallClicked(i); }));
        }
    }
}

void Level166::OnBallClicked(size_t index) {
    Ball& ball = balls[index];
    // A marked ball is dropped before the order is checked; otherwise a second tap on day 2 would
    // be compared with day 5 and count as wrong.
    if (_hasWon || ball.isSelected) {
        return;
    }
    if (AnimationTrigger* ring = ball.ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
    if (!IsCorrectBall(ball)) {
        PlaySound(wrongClickSfx);
        PlayHaptic(HapticPresetType::Warning);
        // Tied to the level: a reset still pending when the level closes never runs.
        Engine::Tweens::DelayedCall(RESET_DELAY, [this] { ResetLevel(); }).SetTarget(*this);
        return;
    }
    SelectBall(ball);
    PlaySound(correctClickSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    // With correctDays {2, 5, 7}, tapping 2 moves the index from 0 to 1, so 5 is due next; after 7
    // it is 3, the size of the list, and the win begins.
    ++_currentCorrectIndex;
    if (Engine::SpriteRenderer* sprite = ball.ballRenderer.Get()) {
        ball.ballColorTween = sprite->GetSceneObject().GetComponent<Tools::AutoColorTween>();
    }
    if (Tools::AutoColorTween* tween = ball.ballColorTween.Get()) {
        tween->ChangeInitialColor(selectedColor, false);
    }
    if (_currentCorrectIndex >= static_cast<int>(correctDays.size())) {
        HandleWin().Forget();
    }
}

bool Level166::IsCorrectBall(const Ball& ball) const {
    // After the last right tap the index equals the list's size, so a further tap is judged wrong
    // here instead of reading past the end.
    if (_currentCorrectIndex < 0 || _currentCorrectIndex >= static_cast<int>(correctDays.size())) {
        return false;
    }
    return correctDays[static_cast<size_t>(_currentCorrectIndex)] == ball.dayIndex;
}

void Level166::SelectBall(Ball& ball) const {
    ball.isSelected = true;
    TweenSprite(ball.ballRenderer.Get(), selectedColor);
    if (Engine::SpriteRenderer* ring = ball.ringRenderer.Get()) {
        // Keeps the ring's present alpha, because its animation was triggered just before and may
        // be fading it.
        ring->SetColor(WithAlpha(selectedColor, ring->GetColor().a));
    }
}

void Level166::PlaySound(const std::string& soundName) const {
    Kit::PlaySoundOnce(soundName);
}

Engine::Task<> Level166::HandleWin() {
    // Not awaited: a level closed during the waits must not be touched afterwards.
    const Engine::Ref<Level166> self(this);
    try {
        co_await Engine::Delay(WIN_FLAG_MS);
        // The level must be tested first: _hasWon is a member and cannot be read once the level is
        // gone.
        if (!self || _hasWon) {
            co_return;
        }
        _hasWon = true;
        for (const Ball& ball : balls) {
            Engine::SpriteRenderer* ring = ball.ringRenderer.Get();
            if (const Engine::SpriteRenderer* sprite = ball.ballRenderer.Get();
                ring != nullptr && sprite != nullptr) {
                ring->SetColor(WithAlpha(sprite->GetColor(), 0.0f));
            }
            if (AnimationTrigger* animation = ball.ringAnimation.Get()) {
                animation->TriggerAnimation();
            }
        }
        co_await Engine::Delay(WIN_RINGS_MS);
        // The level may also have closed during the second wait, so it is tested again before the
        // sound and the win.
        if (!self) {
            co_return;
        }
        PlaySound(winSfx);
        PlayHaptic(HapticPresetType::Success);
        Win(0.5f, 2.0f);
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level166", "HandleWin", error.what()).ToString());
    }
}

void Level166::ResetLevel() {
    _hasWon = false;
    _currentCorrectIndex = 0;
    // The colour tweens keep the start colour a marked ball gave them.
    for (Ball& ball : balls) {
        ball.isSelected = false;
        TweenSprite(ball.ballRenderer.Get(), normalColor);
        if (Engine::SpriteRenderer* ring = ball.ringRenderer.Get()) {
            ring->SetColor(WithAlpha(normalColor, 0.0f));
        }
    }
}

}  // namespace Plumwick::Levels
