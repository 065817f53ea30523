/*
 * Moves a ball along closed paths, hands it from one path to another when a tap comes near a
 * crossing, and wins once the ball enters the target collider. The ball's place is kept as an
 * orbit index and a fraction t of that orbit's length. Each frame advances t and places the ball
 * from it; a switch goes the other way, turning the ball's world position into a t on the new
 * orbit. Path lengths must be computed before the first frame of movement, because an orbit of
 * length 0 leaves the ball standing. _isMoving and _hasWon gate both the movement and the taps.
 */
#include "game/levels/101-200/Level112/Level112.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float TWO_PI = 6.2831855f;
constexpr float PULL_IN_SECONDS = 0.3f;
// CheckForOrbitSwitch tests for this with ==. That works although _lastSwitchTime is a double,
// since a float converts to double exactly.
constexpr float NO_SWITCH_YET = std::numeric_limits<float>::lowest();

}  // namespace

void Level112::OrbitShape::CalculatePathLength() {
    pathLength = shapeType == ShapeType::Circle ? TWO_PI * radius : 2.0f * (size.x + size.y);
}

glm::vec3 Level112::OrbitShape::GetPointOnPath(float t) const {
    if (shapeType == ShapeType::Rectangle) {
        return GetPointOnRectangle(t);
    }
    const Engine::Transform* centre = center.Get();
    const glm::vec3 c = centre != nullptr ? centre->Position() : glm::vec3(0.0f);
    return {c.x + radius * std::cos(TWO_PI * t), c.y + radius * std::sin(TWO_PI * t), c.z};
}

// Turns t into a distance d along the perimeter and finds the edge it falls on: top, right,
// bottom, then left. For a 3 by 2 rectangle, t = 0.4 gives d = 4, which is 1 past the top edge, so
// the offset is (1.5, 0), halfway down the right side.
glm::vec3 Level112::OrbitShape::GetPointOnRectangle(float t) const {
    const Engine::Transform* centre = center.Get();
    const glm::vec3 c = centre != nullptr ? centre->Position() : glm::vec3(0.0f);
    const float w = size.x;
    const float h = size.y;
    const float a = w / 2.0f;
    const float b = h / 2.0f;
    const float d = t * 2.0f * (w + h);
    glm::vec2 offset;
    if (d < w) {
        offset = {d - a, b};
    } else if (d < w + h) {
        offset = {a, b - (d - w)};
    } else if (d < 2.0f * w + h) {
        offset = {a - (d - w - h), -b};
    } else {
        offset = {-a, d - 2.0f * w - h - b};
    }
    return {c.x + offset.x, c.y + offset.y, c.z};
}

// Samples the path evenly instead of solving for the nearest point, so one search serves both
// shapes. The result runs from 0 to 0.99 and may be off by half a sample: on a circle of radius
// 1.2 samples lie about 0.075 apart, an error of up to about 0.04 along the path.
float Level112::FindClosestPointOnOrbit(const OrbitShape& orbit, const glm::vec3& point) {
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < CLOSEST_POINT_SAMPLES; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(CLOSEST_POINT_SAMPLES);
        const float distance = glm::distance(orbit.GetPointOnPath(t), point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = t;
        }
    }
    return best;
}

void Level112::Start() {
    for (OrbitShape& orbit : orbits) {
        orbit.CalculatePathLength();
    }
    if (Tools::Toucher* toucher = screenToucher.Get()) {
        Listen(toucher->onClick, &Level112::OnScreenClicked);
    }
    if (Tools::TriggerEmitter* emitter = ballTriggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level112::OnBallTriggerEnter);
    }
    // Comes after the path lengths and subscriptions, and puts the ball and the crossings in place
    // before the first Update.
    ResetLevel();
}

// Stops the pull-in tween started by HandleTargetReached, so it does not go on moving the ball of
// a disabled level.
void Level112::OnDisable() {
    if (Engine::SceneObject* ball = ballRoot.Get()) {
        Engine::Tweens::Kill(ball->GetTransform());
    }
}

void Level112::ResetLevel() {
    _currentOrbitIndex = startingOrbitIndex;
    _currentNormalizedPosition = startingNormalizedPosition;
    _isMoving = true;
    _hasWon = false;
    _lastSwitchTime = NO_SWITCH_YET;
    if (ValidOrbit(_currentOrbitIndex)) {
        PlaceBall(orbits[static_cast<size_t>(_currentOrbitIndex)].GetPointOnPath(_currentNormalizedPosition));
    }
    UpdateIntersectionWorldPositions();
}

// Takes the place from orbit A alone; the position given for orbit B is not used here. Runs on
// reset, so an orbit moved afterwards would leave its crossings behind. The stored point has the
// depth of the orbit's centre, which counts in the tap test's 3D distance.
void Level112::UpdateIntersectionWorldPositions() {
    for (IntersectionPoint& intersection : intersections) {
        if (!ValidOrbit(intersection.orbitIndexA)) {
            continue;
        }
        intersection.worldPosition = orbits[static_cast<size_t>(intersection.orbitIndexA)].GetPointOnPath(
            intersection.normalizedPositionOnOrbitA);
        if (Engine::SceneObject* marker = intersection.visualMarker.Get()) {
            marker->GetTransform().SetPosition(intersection.worldPosition);
        }
    }
}

void Level112::Update() {
    if (_isMoving && !_hasWon) {
        MoveBallOnOrbit();
    }
}

void Level112::MoveBallOnOrbit() {
    if (!ValidOrbit(_currentOrbitIndex)) {
        return;
    }
    const OrbitShape& orbit = orbits[static_cast<size_t>(_currentOrbitIndex)];
    if (orbit.pathLength > 0.0f) {
        // Dividing by the length keeps the world speed equal on short and long orbits. At speed
        // 1.5, a circle of length 7.54 gains about 0.2 of a lap per second.
        _currentNormalizedPosition += moveSpeed / orbit.pathLength * Engine::Time::DeltaTime();
    }
    if (_currentNormalizedPosition >= 1.0f) {
        // Subtracting 1 instead of resetting to 0 keeps the overshoot, so the ball does not
        // stutter at the seam. One subtraction is enough while a frame covers less than a lap.
        _currentNormalizedPosition -= 1.0f;
    }
    PlaceBall(orbit.GetPointOnPath(_currentNormalizedPosition));
}

void Level112::PlaceBall(const glm::vec3& point) {
    if (Engine::SceneObject* ball = ballRoot.Get()) {
        ball->GetTransform().SetPosition({point.x, point.y, ballZOffset});
    }
}

void Level112::OnScreenClicked() {
    if (!_isMoving || _hasWon) {
        return;
    }
    // The mark appears for each tap taken while the ball runs, whether or not it leads to a
    // switch.
    SpawnClickEffect();
    CheckForOrbitSwitch();
}

void Level112::SpawnClickEffect() {
    const Engine::SceneObject* prefab = clickEffectPrefab.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (prefab == nullptr || camera == nullptr) {
        return;
    }
    glm::vec3 world = camera->ScreenToWorldPoint(Engine::Input::MousePosition(), 0.0f);
    world.z = 0.0f;
    Engine::SceneObject* parent = clickEffectsParent.Get();
    Engine::SceneObject& mark =
        Engine::Instantiate(*prefab, parent != nullptr ? &parent->GetTransform() : nullptr);
    mark.GetTransform().SetPosition(world);
    mark.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The scene keeps its template inactive, so the copy is switched on before its animation is
    // triggered.
    mark.SetActive(true);
    if (AnimationTrigger* trigger = mark.GetComponent<AnimationTrigger>()) {
        trigger->TriggerAnimation();
    }
    if (Engine::SpriteRenderer* sprite = mark.GetComponent<Engine::SpriteRenderer>()) {
        // The callback runs after this function has returned, so it keeps a Ref and looks the mark
        // up again before destroying it.
        Engine::Ref<Engine::SceneObject> kept = &mark;
        Engine::RendererTweens::Fade(*sprite, 0.0f, CLICK_EFFECT_SECONDS)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([kept] {
                if (Engine::SceneObject* done = kept.Get()) {
                    Engine::Destroy(*done);
                }
            });
    } else {
        // With no sprite there is no fade to end the mark, so it is removed after the same time.
        Engine::Destroy(mark, CLICK_EFFECT_SECONDS);
    }
}

// A refused tap does not restart the cooldown. With a cooldown of 0.3 and a switch at 10.0 s, a
// tap at 10.2 s is ignored and one at 10.35 s is taken.
void Level112::CheckForOrbitSwitch() {
    if (_lastSwitchTime != NO_SWITCH_YET &&
        Engine::Time::TimeSinceStart() - _lastSwitchTime < orbitSwitchCooldown) {
        return;
    }
    const Engine::SceneObject* ball = ballRoot.Get();
    if (ball == nullptr) {
        return;
    }
    const glm::vec3 position = ball->GetTransform().Position();
    // List order decides between overlapping crossings: the first in reach that has the current
    // orbit at either end wins, and those joining two other orbits are passed over.
    for (const IntersectionPoint& intersection : intersections) {
        if (glm::distance(intersection.worldPosition, position) > intersection.detectionRadius) {
            continue;
        }
        if (intersection.orbitIndexA == _currentOrbitIndex) {
            SwitchToOrbit(intersection.orbitIndexB);
            return;
        }
        if (intersection.orbitIndexB == _currentOrbitIndex) {
            SwitchToOrbit(intersection.orbitIndexA);
            return;
        }
    }
}

// An invalid index leaves the orbit, the place and the cooldown untouched.
void Level112::SwitchToOrbit(int orbit) {
    if (!ValidOrbit(orbit)) {
        return;
    }
    const Engine::SceneObject* ball = ballRoot.Get();
    const glm::vec3 position = ball != nullptr ? ball->GetTransform().Position() : glm::vec3(0.0f);
    // Starting from where the ball is, not from the crossing's stored place, keeps the jump small
    // when the tap comes early or late. The ball is moved onto the new path by the next Update.
    _currentNormalizedPosition = FindClosestPointOnOrbit(orbits[static_cast<size_t>(orbit)], position);
    _currentOrbitIndex = orbit;
    _lastSwitchTime = Engine::Time::TimeSinceStart();
    Kit::PlaySoundOnce(switchOrbitSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level112::OnBallTriggerEnter(Engine::Collider2D& other) {
    if (!_hasWon && &other == targetBoxCollider.Get()) {
        HandleTargetReached();
    }
}

void Level112::HandleTargetReached() {
    if (_hasWon) {
        return;
    }
    // Must be cleared before the tween starts, or Update would put the ball back on its orbit
    // every frame.
    _isMoving = false;
    _hasWon = true;
    Engine::SceneObject* ball = ballRoot.Get();
    const Engine::SceneObject* box = targetBox.Get();
    if (ball != nullptr && box != nullptr) {
        Engine::TransformTweens::Move(ball->GetTransform(), box->GetTransform().Position(), PULL_IN_SECONDS)
            .SetEase(Engine::Ease::InQuad);
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
