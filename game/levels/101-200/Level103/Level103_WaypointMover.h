#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Levels {

class Level103_Circle;

// Carries its object along the waypoints, one straight leg after another, at a steady speed in
// the physics steps, and tells once when the last one is reached.
class Level103_WaypointMover final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
    // World units a second.
    float _moveSpeed = 5.0f;
    Engine::Event<> OnReachLastWaypoint;

    bool IsMoving() const { return _isMoving; }
    // The path is done: every waypoint was reached (an empty path is done from the start).
    bool IsAtEnd() const { return _currentWaypointIndex >= static_cast<int>(_waypoints.size()); }
    int CurrentWaypointIndex() const { return _currentWaypointIndex; }

    void StartMoving() {
        if (!_isMoving) {
            _isMoving = true;
        }
    }
    void StopMoving() { _isMoving = false; }
    // Not moving, first waypoint next, back where the object woke.
    void ResetPosition();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // The circle sets the moving flag itself.
    friend class Level103_Circle;

    void Move();

    bool _isMoving = false;
    int _currentWaypointIndex = 0;
    glm::vec3 _initialPosition{0.0f};
};

}  // namespace Plumwick::Levels
