#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;
class Rigidbody2D;

// One point of a solid contact, seen from one of its two colliders (otherCollider is that side's
// own collider, collider the one it touches).
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Points from the other collider towards the own one (the push the own side receives).
    glm::vec2 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    // Velocity of the other side's point relative to the own side's point.
    glm::vec2 relativeVelocity{0.0f};
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

}  // namespace Engine
