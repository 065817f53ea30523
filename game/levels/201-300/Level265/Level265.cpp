/*
 * Runs the growing bar: each frame Update asks CanGrow, which needs a landscape reading and no
 * ball in the zone, and lengthens the bar or leaves it as it is. The zone's enter and exit events
 * keep the count that CanGrow reads. The sound loop and the haptics follow the same answer, and
 * their start and stop methods may be called every frame because they do nothing when already in
 * that state. Reaching the target length completes the level once.
 */
#include "game/levels/201-300/Level265/Level265.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Equal up to a millionth of the larger magnitude.
bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // The floor matters when both values are zero: the scaled tolerance would be 0, and 0 < 0 is
    // false. At a target of 10 the tolerance is 0.00001.
    return std::abs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}

void TriggerAll(const std::vector<Engine::Ref<::AnimationTrigger>>& triggers) {
    for (const Engine::Ref<::AnimationTrigger>& trigger : triggers) {
        if (::AnimationTrigger* animation = trigger.Get()) {
            animation->TriggerAnimation();
        }
    }
}

}  // namespace

// Wired on enable, not at start: balls that lie in the zone as the scene opens are reported by the
// first physics step, which comes before the start callbacks.
void Level265::OnEnable() {
    if (Tools::TriggerEmitter* zone = barBlockTrigger.Get()) {
        ListenWhileEnabled(zone->onTriggerEnter2D, &Level265::HandleBlockEnter);
        ListenWhileEnabled(zone->onTriggerExit2D, &Level265::HandleBlockExit);
    }
}

// No Update runs while the level is disabled, so the loop has to be silenced here.
void Level265::OnDisable() {
    StopBassLoop();
}

bool Level265::CanGrow() const {
    const ::DeviceOrientationDetector* detector = orientationDetector.Get();
    if (detector == nullptr) {
        return false;
    }
    const DeviceOrientation orientation = detector->CurrentOrientation();
    const bool landscape =
        orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
    return landscape && _blockingCount < 1;
}

void Level265::Update() {
    if (_isCompleted || IsOver()) {
        StopBassLoop();
        StopGrowthHaptics();
        return;
    }
    const bool canGrow = CanGrow();
    if (canGrow) {
        StartBassLoop();
        StartGrowthHaptics();
        if (Engine::Transform* bar = barTransform.Get()) {
            glm::vec3 scale = bar->LocalScale();
            const float step = growSpeed * Engine::Time::DeltaTime();
            const float gap = targetScaleX - scale.x;
            // The last step lands on the target instead of passing it: at 60 frames a second a
            // step is about 0.067, so from 9.95 the scale goes straight to 10. With copysign, a
            // bar longer than its target would shrink towards it.
            scale.x = std::abs(gap) <= step ? targetScaleX : scale.x + std::copysign(step, gap);
            bar->SetLocalScale(scale);
            if (Approximately(scale.x, targetScaleX)) {
                CompleteLevel();
                return;
            }
        }
    } else {
        // True only on the first frame after growth, so the sound is heard once per stop and not
        // on each waiting frame.
        if (_wasGrowingLastFrame) {
            StopBassLoop();
            Kit::PlaySoundOnce(dong_Reverb_SFX);
        }
        StopGrowthHaptics();
    }
    _wasGrowingLastFrame = canGrow;
}

void Level265::HandleBlockEnter(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(ballTag)) {
        return;
    }
    const BallData* ball = GetBallData(other);
    if (ball == nullptr) {
        return;
    }
    if (::AnimationTrigger* animation = ball->animationTrigger.Get()) {
        animation->TriggerAnimation();
    }
    TriggerAll(barEffects);
    ++_blockingCount;
}

void Level265::HandleBlockExit(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(ballTag)) {
        // The floor keeps an unmatched exit from taking the count to -1; the next ball to enter
        // would then bring it to 0 and the bar would grow through it.
        _blockingCount = std::max(0, _blockingCount - 1);
    }
}

const Level265::BallData* Level265::GetBallData(const Engine::Collider2D& other) const {
    const Engine::Transform& transform = other.GetSceneObject().GetTransform();
    for (const BallData& ball : balls) {
        if (ball.collider.Get() == &other) {
            return &ball;
        }
        // A collider may sit on a child of the ball, so the search climbs from the collider's
        // object through its parents. A ball with no transform set can match by collider only.
        const Engine::Transform* own = ball.transform.Get();
        for (const Engine::Transform* at = &transform; own != nullptr && at != nullptr; at = at->Parent()) {
            if (at == own) {
                return &ball;
            }
        }
    }
    return nullptr;
}

void Level265::StartBassLoop() {
    if (_isLoopPlaying) {
        return;
    }
    _isLoopPlaying = true;
    if (!sub_Bass_Loop_SFX.empty()) {
        Engine::Audio::PlaySound(sub_Bass_Loop_SFX);
    }
}

void Level265::StopBassLoop() {
    if (!_isLoopPlaying) {
        return;
    }
    _isLoopPlaying = false;
    if (!sub_Bass_Loop_SFX.empty()) {
        Engine::Audio::StopAllOfSound(sub_Bass_Loop_SFX);
    }
}

void Level265::StartGrowthHaptics() {
    if (_growthHapticCoroutine.IsRunning()) {
        return;
    }
    _growthHapticCoroutine = StartCoroutine(GrowthHaptics());
}

void Level265::StopGrowthHaptics() {
    if (_growthHapticCoroutine) {
        StopCoroutine(_growthHapticCoroutine);
        _growthHapticCoroutine = {};
    }
}

// Never ends by itself; StopGrowthHaptics has to stop it. At the default interval of 0.12 s it
// gives about eight pulses a second.
Engine::Routine Level265::GrowthHaptics() {
    while (true) {
        PlayHaptic(HapticPresetType::LightImpact);
        co_yield Engine::Wait::Seconds(hapticInterval);
    }
}

void Level265::CompleteLevel() {
    // Makes Update return early from the next frame on, so its growth-stopped branch cannot play
    // the dong a second time.
    _isCompleted = true;
    StopBassLoop();
    StopGrowthHaptics();
    Kit::PlaySoundOnce(dong_Reverb_SFX);
    TriggerAll(successEffects);
    Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
}

}  // namespace Plumwick::Levels
