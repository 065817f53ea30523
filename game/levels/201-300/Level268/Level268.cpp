/*
 * Runs a puzzle in which touching a ball flips it on or off until the lit balls are exactly the
 * targets. Start connects each toucher to HandleBallTouched, which flips the state, plays the
 * feedback and then tests the whole set with IsSolved. Once that holds, CompleteLevel locks the
 * level, bursts the other balls and reports the win.
 */
#include "game/levels/201-300/Level268/Level268.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

void Trigger(const Engine::Ref<::AnimationTrigger>& trigger) {
    if (::AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

}  // namespace

// An empty list counts as solved, but the level asks only after a touch, so a solved starting
// state does not win by itself.
bool Level268::IsSolved(const std::vector<BallData>& balls) {
    for (const BallData& ball : balls) {
        if (ball.isActive != ball.isTarget) {
            return false;
        }
    }
    return true;
}

void Level268::Start() {
    const Engine::Ref<Level268> self(this);
    for (size_t i = 0; i < balls.size(); ++i) {
        Tools::Toucher* toucher = balls[i].toucher.Get();
        if (toucher == nullptr) {
            continue;
        }
        // The callback keeps the ball's index and looks it up at each touch, so balls must not be
        // reordered or shortened after Start.
        _clicks.Replace(*toucher, [self, i] {
            if (Level268* level = self.Get()) {
                level->HandleBallTouched(level->balls[i]);
            }
        });
    }
}

void Level268::OnDestroy() {
    _clicks.Clear();
}

void Level268::HandleBallTouched(BallData& ball) {
    // Without the completed check, touches during the win delay could unlight a target or run
    // CompleteLevel again.
    if (_isCompleted || ball.isRemoved) {
        return;
    }
    ball.isActive = !ball.isActive;
    Trigger(ball.tapEffect);
    if (Tools::AutoColorTween* tween = ball.colorTween.Get()) {
        tween->PlayColorTween(ball.isActive ? activeColor : inactiveColor, SWITCH_SECONDS, false);
    }
    if (ball.isActive) {
        Trigger(ball.successRingEffect);
    }
    Kit::PlaySoundOnce(light_Switch_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // The test must follow the flip above, since it reads the new state.
    if (IsSolved(balls)) {
        CompleteLevel();
    }
}

void Level268::CompleteLevel() {
    _isCompleted = true;
    for (BallData& ball : balls) {
        if (ball.isTarget) {
            Trigger(ball.successRingEffect);
            continue;
        }
        ball.isRemoved = true;
        for (const Engine::Ref<::AnimationTrigger>& effect : ball.explodeEffects) {
            Trigger(effect);
        }
        if (Engine::ParticleSystem* burst = ball.explodeParticleEffect.Get()) {
            burst->Play();
        }
    }
    Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
}

}  // namespace Plumwick::Levels
