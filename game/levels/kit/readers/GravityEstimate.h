#pragma once

#include <glm/vec3.hpp>

namespace Plumwick::Tools {

// The accelerometer's slow part taken as gravity: the estimate moves towards each reading by
// 1 - e^(-ratePerSecond * deltaTime) (within 0..1), and what it does not explain is the phone's own
// motion, returned. The first reading seeds the estimate and is no motion.
glm::vec3 FollowGravity(glm::vec3& estimate, bool& seeded, const glm::vec3& reading, float ratePerSecond,
                        float deltaTime);

}  // namespace Plumwick::Tools
