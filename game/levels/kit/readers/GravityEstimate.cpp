/*
 * Low-pass filter whose state the caller keeps.
 */
#include "game/levels/kit/readers/GravityEstimate.h"

#include <algorithm>
#include <cmath>

namespace Plumwick::Tools {

glm::vec3 FollowGravity(glm::vec3& estimate, bool& seeded, const glm::vec3& reading, float ratePerSecond,
                        float deltaTime) {
    if (!seeded) {
        estimate = reading;
        seeded = true;
        return glm::vec3(0.0f);
    }
    const float k = std::clamp(1.0f - std::exp(-ratePerSecond * deltaTime), 0.0f, 1.0f);
    estimate += (reading - estimate) * k;
    // Measured after the estimate has moved: from 0, a reading of 1 with k = 0.25 returns 0.75.
    return reading - estimate;
}

}  // namespace Plumwick::Tools
