/*
 * Swings a set of balls sideways and judges, at the moment a screenshot is taken, whether they
 * line up. Update moves the balls from one shared simulation time until OnScreenshotTaken freezes
 * them and starts one of two coroutines. Success slides the balls together and wins, leaving the
 * level frozen; failure bursts them, puts them back and lets the swing begin again. The flags
 * _isFrozen and _isResetting hold off both Update and further screenshots meanwhile.
 */
#include "game/levels/201-300/Level300/Level300.h"

#include <cmath>
#include <numbers>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/ScreenshotController.h"

namespace Plumwick::Levels {
namespace {

constexpr float SLOW_FACTOR = 0.5f;

void PlayOutline(const Level300::Ball& ball) {
    if (AnimationTrigger* outline = ball.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace

// Measures each value against the first one, not against each other: 0, -0.5 and 0.5 pass for a
// distance of 0.5. An empty or single-element list passes.
bool Level300::AllWithin(const std::vector<float>& xs, float distance) {
    for (size_t i = 1; i < xs.size(); ++i) {
        if (std::abs(xs[i] - xs[0]) > distance) {
            return false;
        }
    }
    return true;
}

void Level300::Start() {
    Kit::PlaySoundOnce(_loopSFX);
    for (Ball& ball : _balls) {
        // Recorded before the controller check, so the balls swing from their own positions even
        // when no controller is found and no screenshot can be judged.
        if (const Engine::Transform* transform = ball.Transform.Get()) {
            ball.InitialPosition = transform->Position();
        }
    }
    ::ScreenshotController* controller = _screenshotController.Get();
    if (controller == nullptr) {
        Engine::Log::Error(MISSING_CONTROLLER);
        return;
    }
    Listen(controller->onScreenshotTaken, &Level300::OnScreenshotTaken);
}

void Level300::OnDestroy() {
    StopLoop();
}

void Level300::StopLoop() {
    if (!_loopSFX.empty()) {
        Engine::Audio::StopAllOfSound(_loopSFX);
    }
}

// Balls without a transform are left out, so an index here need not match one in _balls.
std::vector<float> Level300::BallXs() const {
    std::vector<float> xs;
    for (const Ball& ball : _balls) {
        if (const Engine::Transform* transform = ball.Transform.Get()) {
            xs.push_back(transform->Position().x);
        }
    }
    return xs;
}

void Level300::Update() {
    if (_isFrozen || _isResetting) {
        return;
    }
    // Slower while the balls are close together, so the moment they line up can be caught.
    const float speed = AllWithin(BallXs(), _slowdownZone) ? _baseTimeSpeed * SLOW_FACTOR : _baseTimeSpeed;
    // The speed change acts on the accumulated time, not on the positions, so slowing down never
    // makes a ball jump.
    _simulationTime += speed * Engine::Time::DeltaTime();
    for (const Ball& ball : _balls) {
        Engine::Transform* transform = ball.Transform.Get();
        if (transform == nullptr) {
            continue;
        }
        // Runs from 0 to 1 and back, starting at rest. With a multiplier of 1 it is 0 at time 0,
        // 0.5 at 0.5, 1 at 1 and 0 again at 2; the sign of MoveDirection picks the side.
        const float swing =
            (1.0f - std::cos(_simulationTime * std::numbers::pi_v<float> * ball.FrequencyMultiplier)) * 0.5f *
            static_cast<float>(ball.MoveDirection);
        // Computed from the starting position each frame, so rounding errors don't add up.
        glm::vec3 position = ball.InitialPosition;
        position.x += _horizontalDistance * swing;
        transform->SetPosition(position);
    }
}

void Level300::OnScreenshotTaken() {
    if (_isFrozen || _isResetting) {
        return;
    }
    StopLoop();
    // Set before the coroutine starts, so Update leaves the balls where they were judged and a
    // second screenshot is ignored.
    _isFrozen = true;
    StartCoroutine(AllWithin(BallXs(), _alignmentTolerance) ? SuccessSequence() : FailureSequence());
}

Engine::Routine Level300::SuccessSequence() {
    PlayHaptic(HapticPresetType::Success);
    for (const Ball& ball : _balls) {
        if (Engine::Transform* transform = ball.Transform.Get()) {
            Engine::TransformTweens::MoveX(*transform, 0.0f, SLIDE_SECONDS).SetEase(Engine::Ease::OutBack);
        }
    }
    co_yield Engine::Wait::Seconds(SLIDE_SECONDS);
    for (const Ball& ball : _balls) {
        PlayOutline(ball);
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

Engine::Routine Level300::FailureSequence() {
    _isResetting = true;
    for (const Ball& ball : _balls) {
        PlayOutline(ball);
    }
    co_yield Engine::Wait::Seconds(BURST_AFTER_SECONDS);
    Kit::PlaySoundOnce(_explodeSFX);
    PlayHaptic(HapticPresetType::Failure);
    for (const Ball& ball : _balls) {
        if (Engine::ParticleSystem* shatter = ball.ShatterParticle.Get()) {
            shatter->Play();
        }
        if (Engine::SpriteRenderer* renderer = ball.Renderer.Get()) {
            Engine::RendererTweens::Fade(*renderer, 0.0f, FADE_SECONDS);
        }
    }
    co_yield Engine::Wait::Seconds(RETURN_AFTER_SECONDS);
    // There is no wait from here to the end, so Update can't run halfway through the reset. Time 0
    // means a swing of 0, which matches the starting positions restored below.
    _simulationTime = 0.0f;
    _isFrozen = false;
    for (const Ball& ball : _balls) {
        if (Engine::Transform* transform = ball.Transform.Get()) {
            transform->SetPosition(ball.InitialPosition);
        }
        if (Engine::SpriteRenderer* renderer = ball.Renderer.Get()) {
            Engine::RendererTweens::Fade(*renderer, 1.0f, FADE_SECONDS);
        }
    }
    // The swing resumes at once, while the balls are still fading in.
    _isResetting = false;
    // The loop was stopped when the screenshot was taken, so it has to be started again for the
    // new try.
    Kit::PlaySoundOnce(_loopSFX);
}

}  // namespace Plumwick::Levels
