#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// The separation of two colliders: the nearest points on each, and their distance (negative while
// they overlap, by the depth of the overlap).
struct ColliderDistance2D {
    glm::vec2 pointA{0.0f};
    glm::vec2 pointB{0.0f};
    // From A towards B.
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    bool isOverlapped = false;
    // False when either collider has no shape in the world.
    bool isValid = false;
};

}  // namespace Engine
