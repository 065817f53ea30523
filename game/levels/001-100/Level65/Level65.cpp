/*
 * Raises a ball along a wall as the phone's camera rises, and wins near the top. Start records the
 * ball's rest position, slides it in and starts the InitializeAR coroutine beside the slide; the
 * slide's end sets canTakeInput and the coroutine sets isTracking. Update does nothing until both
 * are true, then passes the frame's camera height through StepLift and places the ball from the
 * returned progress. At COMPLETE_PROGRESS it calls LevelComplete, which sets levelCompleted, so
 * Update stops moving the ball and the closing tween has it alone.
 */
#include "game/levels/001-100/Level65/Level65.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/device/ArOrigin.h"
#include "engine/device/ArSessionComponent.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float SLIDE_FROM_X = -4.0f;
constexpr float SLIDE_SECONDS = 1.0f;
constexpr float CLIMB_SECONDS = 0.1f;
constexpr float JUMP_POWER = 1.0f;
constexpr float JUMP_SECONDS = 0.3f;
// Sums of 0.2 s steps fall a hair short of whole seconds.
constexpr float ELAPSED_TOLERANCE = 1e-4f;

const char* StateName(Engine::ArSessionState state) {
    switch (state) {
        case Engine::ArSessionState::None:
            return "None";
        case Engine::ArSessionState::Unsupported:
            return "Unsupported";
        case Engine::ArSessionState::CheckingAvailability:
            return "CheckingAvailability";
        case Engine::ArSessionState::NeedsInstall:
            return "NeedsInstall";
        case Engine::ArSessionState::Installing:
            return "Installing";
        case Engine::ArSessionState::Ready:
            return "Ready";
        case Engine::ArSessionState::SessionInitializing:
            return "SessionInitializing";
        case Engine::ArSessionState::SessionTracking:
            return "SessionTracking";
    }
    return "None";
}

std::string Format(const char* pattern, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

}  // namespace

// Takes the height above the lowest point seen as a share of the distance, then moves the progress
// part of the way there. With the baseline at 1.0, y at 1.5, distance 1, speed 5 and a frame of
// 1/60 s, the target is 0.5 and the progress goes from 0 to about 0.042.
float Level65::StepLift(Lift& lift, float y, float deltaTime, float distance, float speed,
                        bool preventDownward) {
    lift.baselineY = std::min(lift.baselineY, y);
    // A distance of zero or less gives 0 instead of a division by zero.
    const float raw = distance > 0.0f ? std::clamp((y - lift.baselineY) / distance, 0.0f, 1.0f) : 0.0f;
    float target = raw;
    if (preventDownward) {
        lift.maxReachedProgress = std::max(lift.maxReachedProgress, raw);
        target = lift.maxReachedProgress;
    }
    // The clamp keeps a long frame from overshooting: at speed 5 a frame of 0.3 s would give a
    // factor of 1.5, and the clamp makes it land on the target.
    lift.currentProgress += (target - lift.currentProgress) * std::clamp(speed * deltaTime, 0.0f, 1.0f);
    return std::clamp(lift.currentProgress, 0.0f, 1.0f);
}

void Level65::Start() {
    Engine::Transform* ballTransform = ball.Get();
    if (ballTransform == nullptr) {
        return;
    }
    // Read before the slide moves the ball; Update and LevelComplete take its x and z from here,
    // and Update its lowest y.
    ballStartPos = ballTransform->Position();
    if (arSession.Get() == nullptr) {
        arSession = Engine::FindObjectOfType<Engine::ArSessionComponent>();
    }
    if (xrOrigin.Get() == nullptr) {
        xrOrigin = Engine::FindObjectOfType<Engine::ArOrigin>();
    }
    const Engine::ArOrigin* origin = xrOrigin.Get();
    if (arSession.Get() == nullptr || origin == nullptr) {
        Engine::Log::Error("❌ AR Session veya XR Origin bulunamadı!");
        return;
    }
    if (origin->camera.Get() != nullptr) {
        Engine::Log::Info(
            Format("✅ AR Kamera bulundu - Target Display: Display %d", origin->targetDisplay + 1));
        if (origin->targetDisplay == 1) {
            Engine::Log::Info("✅ AR Kamera Display 2'de - ekranda görünmeyecek");
        }
    }
    ballTransform->SetPosition({SLIDE_FROM_X, ballStartPos.y, ballStartPos.z});
    // Input waits for the end of the slide because Update would otherwise write the position while
    // the tween is moving the ball.
    Engine::TransformTweens::Move(*ballTransform, ballStartPos, SLIDE_SECONDS).OnComplete([this] {
        canTakeInput = true;
    });
    StartCoroutine(InitializeAR());
    Kit::PlaySoundOnce(subBassSFX);
}

std::optional<glm::vec3> Level65::CameraPosition() const {
    const Engine::ArOrigin* origin = xrOrigin.Get();
    return origin != nullptr ? origin->CameraPosition() : std::nullopt;
}

Engine::Routine Level65::InitializeAR() {
    Engine::Log::Info("🔄 AR başlatılıyor...");
    // Without this exit an unsupported device would poll until the timeout and log the other
    // error.
    if (Engine::ArSessionComponent::State() == Engine::ArSessionState::Unsupported) {
        Engine::Log::Error("❌ Bu cihaz ARKit desteklemiyor!");
        co_return;
    }
    float elapsed = 0.0f;
    while (Engine::ArSessionComponent::State() != Engine::ArSessionState::SessionTracking) {
        currentARState = Engine::ArSessionComponent::State();
        if (showDebugInfo) {
            Engine::Log::Info(std::string("📡 AR durumu: ") + StateName(currentARState));
        }
        co_yield Engine::Wait::Seconds(POLL_SECONDS);
        elapsed += POLL_SECONDS;
        // With 0.2 s polls the limit of 10 s is reached after 50 waits. Returning leaves
        // isTracking false, so Update stays idle.
        if (elapsed >= TRACKING_TIMEOUT_SECONDS - ELAPSED_TOLERANCE) {
            Engine::Log::Error("❌ AR Session başlatılamadı");
            co_return;
        }
    }
    Engine::Log::Info(Format("⏳ Kalibrasyon... (%g saniye)", static_cast<double>(calibrationTime)));
    co_yield Engine::Wait::Seconds(calibrationTime);
    // Read after the wait, so movement during the calibration does not count: a phone raised from
    // 1.2 to 1.5 m meanwhile starts from 1.5.
    startCameraPosition = CameraPosition().value_or(glm::vec3(0.0f));
    _lift = Lift{startCameraPosition.y, 0.0f, 0.0f};
    isTracking = true;
    Engine::Log::Info(Format(
        "✅ AR hazır! Başlangıç pozisyonu: (%.2f, %.2f, %.2f)", static_cast<double>(startCameraPosition.x),
        static_cast<double>(startCameraPosition.y), static_cast<double>(startCameraPosition.z)));
    Engine::Log::Info("🎮 Telefonu yukarı kaldırmaya başla!");
}

void Level65::Update() {
    if (levelCompleted || !isTracking || !canTakeInput) {
        return;
    }
    const std::optional<glm::vec3> camera = CameraPosition();
    Engine::Transform* ballTransform = ball.Get();
    const Engine::Transform* top = wallTopPoint.Get();
    if (!camera || ballTransform == nullptr || top == nullptr) {
        return;
    }
    const float y = camera->y;
    const float p =
        StepLift(_lift, y, Engine::Time::DeltaTime(), targetDistance, smoothSpeed, preventDownwardMovement);
    startCameraPosition.y = _lift.baselineY;
    if (showDebugInfo) {
        Engine::Log::Info(Format("📏 Current Y: %.3f | Start Y: %.3f | Delta: %.3fm | Progress: %.3f",
                                 static_cast<double>(y), static_cast<double>(_lift.baselineY),
                                 static_cast<double>(y - _lift.baselineY),
                                 static_cast<double>(_lift.currentProgress)));
    }
    const float topY = top->Position().y;
    // Only y follows the progress. From a start of -2.6 to a top of 0.6, a progress of 0.5 puts
    // the ball at -1.0.
    ballTransform->SetPosition(
        {ballStartPos.x, ballStartPos.y + (topY - ballStartPos.y) * p, ballStartPos.z});
    // With short frames the easing nears its target without quite reaching it, hence a limit below
    // 1. At speed 5 and 60 frames a second, a full lift held from 0 takes about 45 frames to get
    // there.
    if (_lift.currentProgress >= COMPLETE_PROGRESS) {
        LevelComplete();
    }
}

void Level65::LevelComplete() {
    levelCompleted = true;
    Engine::Transform* ballTransform = ball.Get();
    const Engine::Transform* top = wallTopPoint.Get();
    if (ballTransform != nullptr && top != nullptr) {
        // Copied so that the callback holds its own string and does not need the level.
        const std::string bounce = bounceSFX;
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Move(
                        *ballTransform, {ballStartPos.x, top->Position().y, ballStartPos.z}, CLIMB_SECONDS)
                        .SetEase(Engine::Ease::Linear))
            .AppendCallback([bounce] {
                Kit::PlaySoundOnce(bounce);
                PlayHaptic(HapticPresetType::RigidImpact);
            })
            .Append(
                Engine::TransformTweens::Jump(*ballTransform, top->Position(), JUMP_POWER, 1, JUMP_SECONDS)
                    .SetEase(Engine::Ease::Linear))
            .SetTarget(*ballTransform);
    }
    Win(0.5f, 1.5f);
}

void Level65::OnDestroy() {
    if (Engine::ArSessionComponent* session = arSession.Get(); session != nullptr && session->Enabled()) {
        session->Reset();
    }
}

}  // namespace Plumwick::Levels
