#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/device/DeviceState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// Steers a tilt-rolled ball like a careful player: tilts the phone toward each point in turn, easing
// off as the ball speeds up, and gives up on a point after 15 s. False as soon as `stopped` is true
// (the ball died, the level ended) on the way.
inline bool TiltBallThrough(LevelHarness& harness, const std::string& ballName,
                            const std::vector<glm::vec2>& points, const std::function<bool()>& stopped) {
    Engine::SceneObject& ball = harness.Get(ballName);
    auto* body = ball.GetComponent<Engine::Rigidbody2D>();
    for (const glm::vec2 target : points) {
        for (int frame = 0; frame < 60 * 15; ++frame) {
            const glm::vec3 at = ball.GetTransform().Position();
            const glm::vec2 error = target - glm::vec2(at.x, at.y);
            if (glm::length(error) < 0.15f) {
                break;
            }
            glm::vec2 tilt = 0.6f * error - 0.5f * body->Velocity();
            if (glm::length(tilt) > 0.4f) {
                tilt = glm::normalize(tilt) * 0.4f;
            }
            harness.Device().acceleration = glm::vec3(tilt.x, tilt.y, -1.0f);
            harness.Frames(1);
            if (stopped()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Plumwick::Testing
