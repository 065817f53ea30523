#pragma once

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

struct HeldDrag {
    // Lift the finger at the end; otherwise it stays down where it stopped.
    bool release = true;
    // The finger is already down at the start point (a drag that goes on).
    bool alreadyDown = false;
    // World units the finger moves a frame.
    float worldStep = 0.1f;
    // Frames the finger rests at the last point before it lifts.
    int holdFrames = 30;
};

// One finger from `start` along the world waypoints, resting at the last one so that a body the
// drag steers catches up with it. Returns where the finger is.
inline glm::vec3 DragAndHold(LevelHarness& harness, glm::vec3 start, const std::vector<glm::vec2>& waypoints,
                             const HeldDrag& how = {}) {
    glm::vec3 finger = start;
    if (!how.alreadyDown) {
        harness.Press(harness.ScreenPointOfWorld(finger));
    }
    for (const glm::vec2 point : waypoints) {
        const glm::vec3 from = finger;
        const glm::vec3 to{point, start.z};
        const int steps = std::max(1, static_cast<int>(glm::length(to - from) / how.worldStep));
        for (int step = 1; step <= steps; ++step) {
            finger = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
            harness.MoveTo(harness.ScreenPointOfWorld(finger));
        }
    }
    for (int frame = 0; frame < how.holdFrames; ++frame) {
        harness.MoveTo(harness.ScreenPointOfWorld(finger));
    }
    if (how.release) {
        harness.Release(harness.ScreenPointOfWorld(finger));
    }
    return finger;
}

}  // namespace Plumwick::Testing
