/*
 * Moves an object towards its current waypoint in each fixed step and raises an event when the
 * index passes the last one. A stop leaves the index alone, so a restarted run goes on towards the
 * same waypoint; ResetPosition starts over from the place stored in Awake.
 */
#include "game/levels/101-200/Level103/Level103_WaypointMover.h"

#include <glm/geometric.hpp>

#include "engine/time/Time.h"

namespace Plumwick::Levels {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;

}  // namespace

void Level103_WaypointMover::Awake() {
    _initialPosition = GetTransform().Position();
}

void Level103_WaypointMover::FixedUpdate() {
    if (_isMoving) {
        Move();
    }
}

void Level103_WaypointMover::Move() {
    // Past the end there is nothing left to approach: a start there only ends the run again.
    if (IsAtEnd()) {
        _isMoving = false;
        return;
    }
    Engine::Transform* waypoint = _waypoints[static_cast<size_t>(_currentWaypointIndex)].Get();
    if (waypoint == nullptr) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const glm::vec3 target = waypoint->Position();
    const glm::vec3 position = transform.Position();
    const glm::vec3 leg = target - position;
    const float length = glm::length(leg);
    const float step = _moveSpeed * Engine::Time::DeltaTime();
    // Landing on the target keeps a long step from overshooting and avoids dividing by a zero
    // length. With a step of 0.1, a leg of 0.04 ends exactly on the waypoint.
    transform.SetPosition(length <= step ? target : position + leg / length * step);
    if (glm::length(target - transform.Position()) < ARRIVAL_DISTANCE) {
        ++_currentWaypointIndex;
        if (IsAtEnd()) {
            // Cleared before the event, so a listener that starts the mover again isn't overruled
            // afterwards.
            _isMoving = false;
            OnReachLastWaypoint.Invoke();
        }
    }
}

void Level103_WaypointMover::ResetPosition() {
    _isMoving = false;
    _currentWaypointIndex = 0;
    GetTransform().SetPosition(_initialPosition);
}

}  // namespace Plumwick::Levels
