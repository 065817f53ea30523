#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Plumwick::Levels::Kit {

// A waiting tilt level starts once the reading has moved this far (in g, on all three axes) from
// the one taken when the wait began.
inline bool TiltMovedFrom(const glm::vec3& now, const glm::vec3& calibration, float threshold) {
    return glm::length(now - calibration) >= threshold;
}

}  // namespace Plumwick::Levels::Kit
