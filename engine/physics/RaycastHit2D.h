#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a ray, line or shape cast. Reads false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // The collider's attached body, or null for a collider without one.
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    // Where the ray met the surface (for a shape cast: the contact point on the surface).
    glm::vec2 point{0.0f};
    // Surface normal at the hit, pointing out of the hit collider.
    glm::vec2 normal{0.0f};
    // For a shape cast: where the cast shape's origin stood at the hit.
    glm::vec2 centroid{0.0f};
    // From the origin, world units; 0 when the query started inside the collider.
    float distance = 0.0f;
    // Share of the query's length at the hit, 0..1.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
