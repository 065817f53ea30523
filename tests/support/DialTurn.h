#pragma once

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// A finger circling a dial's middle, as a player turns a rotator: pressed at `radius` world units
// to the right of it and moved round in steps of at most `degreesPerFrame`.
struct DialTurn {
    float radius = 0.8f;
    float degreesPerFrame = 10.0f;

    glm::vec2 FingerAt(const LevelHarness& harness, const glm::vec3& middle, float degrees) const {
        const float radians = glm::radians(degrees);
        return harness.ScreenPointOfWorld(middle +
                                          radius * glm::vec3(std::cos(radians), std::sin(radians), 0.0f));
    }

    // Presses and circles the finger by `degrees` (counter-clockwise positive), keeping it down.
    void TurnHeld(LevelHarness& harness, const glm::vec3& middle, float degrees, int64_t finger = 1) const {
        harness.Press(FingerAt(harness, middle, 0.0f), finger);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / degreesPerFrame)));
        for (int step = 1; step <= steps; ++step) {
            harness.MoveTo(
                FingerAt(harness, middle, degrees * static_cast<float>(step) / static_cast<float>(steps)),
                finger);
        }
    }

    void Turn(LevelHarness& harness, const glm::vec3& middle, float degrees, int64_t finger = 1) const {
        TurnHeld(harness, middle, degrees, finger);
        harness.Release(FingerAt(harness, middle, degrees), finger);
    }
};

}  // namespace Plumwick::Testing
