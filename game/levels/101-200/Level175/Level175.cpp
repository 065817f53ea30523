/*
 * Turns microphone loudness into the height of a ball and runs the circles it has to catch. Mic
 * readings only set a target height; Update then moves the ball, releases circles on a timer,
 * pulls caught ones in and moves the rest. A trigger on the ball fills the list of caught circles,
 * and the level is won when no circle is left active. A miss sets _isResetting, which holds off
 * Update, mic readings and new catches while a chain of delays and tweens runs: freeze, drop the
 * ball, restore the circles, resume.
 */
#include "game/levels/101-200/Level175/Level175.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Managers/AudioManager.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// After the restore, before the next lift counts.
constexpr float SETTLE_SECONDS = 0.1f;
// The smoothing itself is not limited: the level clamps the step by ballMaxSpeed.
constexpr float UNLIMITED_SPEED = 1.0e6f;

void SetLocalY(Engine::Transform& transform, float y) {
    glm::vec3 local = transform.LocalPosition();
    local.y = y;
    transform.SetLocalPosition(local);
}

}  // namespace

// The cut-off lies above dbMin, so with the default values the target jumps instead of growing
// from zero: -45.01 dB gives yMin, while -45 dB gives t = 5 / 45, one ninth of the track.
float Level175::TargetYFor(float desibel) const {
    if (desibel < ballMoveEnabledDb) {
        return yMin;
    }
    const float range = dbMax - dbMin;
    // An empty or reversed range would divide by zero or turn the scale round, so it leaves the
    // target at yMin.
    const float t = range > 0.001f ? std::clamp((desibel - dbMin) / range, 0.0f, 1.0f) : 0.0f;
    return yMin + t * (yMax - yMin);
}

void Level175::Start() {
    // Muted without touching the player's saved switch: an app that dies here keeps their music.
    AudioManager::SetLevelMusicMuted(true);
    if (::MicLevelReader* reader = micLevelReader.Get()) {
        _micLevelRead = reader->onMicLevelReaded.Listen(*this, &Level175::OnMicLevelReaded);
    }
    if (Engine::SceneObject* ballObject = ball.Get()) {
        const Engine::Transform& transform = ballObject->GetTransform();
        _targetY = transform.LocalPosition().y;
        _ballStartLocalPos = transform.LocalPosition();
        _initialBallScale = transform.LocalScale().x;
        _ballScaleTarget = _initialBallScale;
        _ballAnimationTrigger = ballObject->GetComponentInChildren<AnimationTrigger>();
    }
    _startPositions.clear();
    _startDirections.clear();
    for (const Engine::Ref<Engine::SceneObject>& circleRef : smallCircles) {
        const Engine::SceneObject* circle = circleRef.Get();
        // A missing circle still gets an entry, because both lists are read with the index of
        // smallCircles.
        const glm::vec3 position = circle != nullptr ? circle->GetTransform().Position() : glm::vec3(0.0f);
        _startPositions.push_back(position);
        // Towards the middle and on past it.
        _startDirections.push_back(position.x >= 0.0f ? -1.0f : 1.0f);
    }
    if (Tools::TriggerEmitter* inner = ballInnerTrigger.Get()) {
        Listen(inner->onTriggerEnter2D, &Level175::OnBallInnerEnter);
    }
}

// Pairs with the mute in Start, which lasts through the win until the level is destroyed.
void Level175::OnDestroy() {
    AudioManager::SetLevelMusicMuted(false);
}

// Readings that arrive during a reset are dropped, so _targetY keeps its value from before the
// miss until a new reading comes in after Resume.
void Level175::OnMicLevelReaded(float desibel) {
    if (_isResetting) {
        return;
    }
    _targetY = TargetYFor(desibel);
}

// The ball goes first so that circles are pulled towards its position of this frame. Releasing
// comes before moving, so a circle released now also moves now.
void Level175::Update() {
    if (_isResetting) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    MoveBall(deltaTime);
    ScheduleCircles(deltaTime);
    SuckCaughtCircles(deltaTime);
    MoveStartedCircles(deltaTime);
}

void Level175::MoveBall(float deltaTime) {
    Engine::SceneObject* ballObject = ball.Get();
    if (ballObject == nullptr) {
        return;
    }
    Engine::Transform& transform = ballObject->GetTransform();
    const float current = transform.LocalPosition().y;
    float smoothingVelocity = _yVelocity;
    const float smoothed = Engine::Mathf::SmoothDamp(current, _targetY, smoothingVelocity, smoothTime,
                                                     UNLIMITED_SPEED, deltaTime);
    // At the default 8 units per second and 60 frames per second the ball moves at most 0.13 units
    // in a frame.
    const float maxStep = ballMaxSpeed * deltaTime;
    const float step = std::clamp(smoothed - current, -maxStep, maxStep);
    // The speed kept for the next frame is that of the clamped step, not the one SmoothDamp
    // returned, so the smoothing builds on how the ball really moved. A zero deltaTime skips the
    // division.
    _yVelocity = maxStep > 0.0001f ? step / deltaTime : 0.0f;
    const float next = current + step;
    SetLocalY(transform, next);
    // Crossing the threshold counts once per attempt: the flag stays set when the ball sinks
    // again, until Resume clears it.
    if (!_spawnStarted && next > yMin + SpawnRiseThreshold) {
        _spawnStarted = true;
        _nextSpawnIndex = 0;
        _spawnTimer = 0.0f;
    }
}

void Level175::ScheduleCircles(float deltaTime) {
    const int count = static_cast<int>(smallCircles.size());
    if (!_spawnStarted || _nextSpawnIndex >= count) {
        return;
    }
    _spawnTimer += deltaTime;
    // A long frame can release several circles, and the remainder carries over: 4.5 s on the timer
    // releases two and leaves 0.5 s. As the timer starts at zero, the first circle also waits a
    // full interval.
    while (_spawnTimer >= SpawnInterval && _nextSpawnIndex < count) {
        ++_nextSpawnIndex;
        _spawnTimer -= SpawnInterval;
    }
}

void Level175::SuckCaughtCircles(float deltaTime) {
    Engine::SceneObject* ballObject = ball.Get();
    if (ballObject == nullptr) {
        return;
    }
    const glm::vec3 target = ballObject->GetTransform().Position();
    // Runs from the back because entries are erased on the way.
    for (size_t i = _beingSucked.size(); i-- > 0;) {
        Engine::SceneObject* circle = _beingSucked[i].Get();
        if (circle == nullptr || !circle->ActiveSelf()) {
            _beingSucked.erase(_beingSucked.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Engine::Transform& transform = circle->GetTransform();
        const glm::vec3 position = transform.Position();
        const glm::vec3 toBall = target - position;
        const float distance = glm::length(toBall);
        const float step = suckSpeed * deltaTime;
        // Landing on the target when it is within one step prevents overshoot and keeps a distance
        // of zero out of the division.
        transform.SetPosition(distance <= step ? target : position + toBall / distance * step);
        if (glm::length(target - transform.Position()) > suckEndDistance) {
            continue;
        }
        _beingSucked.erase(_beingSucked.begin() + static_cast<std::ptrdiff_t>(i));
        circle->SetActive(false);
        // Circles still waiting for their release are active too, so they hold back the win until
        // they have been eaten.
        const bool anyLeft = std::any_of(smallCircles.begin(), smallCircles.end(),
                                         [](const Engine::Ref<Engine::SceneObject>& other) {
                                             return other.Get() != nullptr && other.Get()->ActiveSelf();
                                         });
        if (!anyLeft) {
            _micLevelRead.Reset();
            Win(0.5f, 2.0f);
        }
    }
}

void Level175::MoveStartedCircles(float deltaTime) {
    const int started = std::min(_nextSpawnIndex, static_cast<int>(smallCircles.size()));
    for (int i = 0; i < started; ++i) {
        Engine::SceneObject* circle = smallCircles[static_cast<size_t>(i)].Get();
        // A caught circle is moved by SuckCaughtCircles alone; moving it here as well would work
        // against the pull.
        if (circle == nullptr || !circle->ActiveSelf() || IsBeingSucked(*circle)) {
            continue;
        }
        Engine::Transform& transform = circle->GetTransform();
        glm::vec3 position = transform.Position();
        position.x += _startDirections[static_cast<size_t>(i)] * smallCirclesSpeed * deltaTime;
        transform.SetPosition(position);
        // Both sides count, so the start positions must lie within the bound. From 3.2 to -3.5 a
        // circle covers 6.7 units, about 4.2 s at the default speed.
        if (std::abs(position.x) > XBound && !_isResetting) {
            TriggerFailAndReset();
        }
    }
}

bool Level175::IsBeingSucked(const Engine::SceneObject& circle) const {
    return std::any_of(
        _beingSucked.begin(), _beingSucked.end(),
        [&](const Engine::Ref<Engine::SceneObject>& caught) { return caught.Get() == &circle; });
}

void Level175::OnBallInnerEnter(Engine::Collider2D& other) {
    if (_isResetting || !other.GetSceneObject().CompareTag(SmallCircleTag)) {
        return;
    }
    Engine::SceneObject* caught = nullptr;
    for (const Engine::Ref<Engine::SceneObject>& circleRef : smallCircles) {
        Engine::SceneObject* circle = circleRef.Get();
        if (circle == nullptr) {
            continue;
        }
        // The collider may sit on a child of the circle, so the search climbs the parents until it
        // meets one of the level's own circles.
        for (const Engine::Transform* at = &other.GetTransform(); at != nullptr; at = at->Parent()) {
            if (&at->GetSceneObject() == circle) {
                caught = circle;
                break;
            }
        }
        if (caught != nullptr) {
            break;
        }
    }
    // A circle that enters the trigger again while it is being pulled must not grow the ball a
    // second time.
    if (caught == nullptr || !caught->ActiveSelf() || IsBeingSucked(*caught)) {
        return;
    }
    _beingSucked.emplace_back(caught);
    // Growth adds to the target, not to the scale on screen, so quick catches lose none of it: 1.0
    // goes to 1.15 and then 1.3 even if the first tween is cut short.
    _ballScaleTarget += ballScalePerEat;
    if (Engine::SceneObject* ballObject = ball.Get()) {
        Engine::Tweens::Kill(ballObject->GetTransform());
        Engine::TransformTweens::Scale(ballObject->GetTransform(), _ballScaleTarget, ballScaleTweenDuration)
            .SetEase(Engine::Ease::OutQuad);
    }
    PlayHaptic(HapticPresetType::Success);
    if (AnimationTrigger* trigger = _ballAnimationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
}

void Level175::TriggerFailAndReset() {
    if (_isResetting || IsOver()) {
        return;
    }
    _isResetting = true;
    _nextSpawnIndexAtFail = _nextSpawnIndex;
    if (Engine::SceneObject* ballObject = ball.Get()) {
        Engine::Tweens::Kill(ballObject->GetTransform());
    }
    ExtensionMethods::WaitAndDo(*this, failFreezeDuration, [this] { DropBall(); });
}

void Level175::DropBall() {
    Engine::SceneObject* ballObject = ball.Get();
    // Without a ball there is no tween to wait for, but the reset must still go on or _isResetting
    // would stay set.
    if (ballObject == nullptr) {
        RestoreSmallCirclesAndResume();
        return;
    }
    Engine::Transform& transform = ballObject->GetTransform();
    Engine::TransformTweens::Scale(transform, _initialBallScale, ballDropDuration)
        .SetEase(Engine::Ease::OutQuad);
    // The callback looks the level up again when the drop ends, so it starts nothing for a level
    // that is gone by then.
    const Engine::Ref<Level175> self(this);
    Engine::TransformTweens::LocalMove(transform, _ballStartLocalPos, ballDropDuration)
        .SetEase(Engine::Ease::OutBounce)
        .OnComplete([self] {
            if (Level175* level = self.Get()) {
                ExtensionMethods::WaitAndDo(*level, level->afterDropDelay,
                                            [level] { level->RestoreSmallCirclesAndResume(); });
            }
        });
}

void Level175::RestoreSmallCirclesAndResume() {
    bool restoredEaten = false;
    // Circles not yet released at the miss never left their places and need no restoring.
    const int started = std::min(_nextSpawnIndexAtFail, static_cast<int>(smallCircles.size()));
    for (int i = 0; i < started; ++i) {
        Engine::SceneObject* circle = smallCircles[static_cast<size_t>(i)].Get();
        if (circle == nullptr) {
            continue;
        }
        // Read before SetActive below, which would hide the difference. A circle still on its way
        // into the ball counts as not eaten and returns without a fade.
        const bool wasEaten = !circle->ActiveSelf();
        Engine::Transform& transform = circle->GetTransform();
        Engine::Tweens::Kill(transform);
        transform.SetLocalScale(smallCirclesInitialScale);
        transform.SetPosition(_startPositions[static_cast<size_t>(i)]);
        circle->SetActive(true);
        if (wasEaten) {
            restoredEaten = true;
            for (Engine::SpriteRenderer* sprite :
                 circle->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
                Engine::Color color = sprite->GetColor();
                color.a = 0.0f;
                sprite->SetColor(color);
                Engine::RendererTweens::Fade(*sprite, 1.0f, smallCirclesFadeInDuration);
            }
        }
    }
    // The wait covers the whole fade: 0.4 + 0.1 = 0.5 s by default when an eaten circle came back,
    // otherwise 0.1 s.
    const float settle = restoredEaten ? smallCirclesFadeInDuration + SETTLE_SECONDS : SETTLE_SECONDS;
    ExtensionMethods::WaitAndDo(*this, settle, [this] { Resume(); });
}

void Level175::Resume() {
    // Circles caught but not yet eaten at the miss are still listed; left there, they would be
    // pulled in from their restored places.
    _beingSucked.clear();
    _ballScaleTarget = _initialBallScale;
    if (Engine::SceneObject* ballObject = ball.Get()) {
        ballObject->GetTransform().SetLocalScale(glm::vec3(_initialBallScale));
    }
    _spawnStarted = false;
    _nextSpawnIndex = 0;
    _spawnTimer = 0.0f;
    _isResetting = false;
}

}  // namespace Plumwick::Levels
