#pragma once

#include <algorithm>
#include <cstdint>

#include <box2d/box2d.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"

// Conversions and pose maps the PhysicsWorld2D source files share; not for use outside them.
namespace Engine::detail::physics2d {

inline b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}
inline glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

inline uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    const auto ia = static_cast<uint32_t>(a.GetInstanceID());
    const auto ib = static_cast<uint32_t>(b.GetInstanceID());
    return ia < ib ? (static_cast<uint64_t>(ia) << 32) | ib : (static_cast<uint64_t>(ib) << 32) | ia;
}

// A 2D affine map: p -> axisX * p.x + axisY * p.y + origin.
struct Affine2 {
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};
    glm::vec2 origin{0.0f};
    glm::vec2 Apply(const glm::vec2& p) const { return axisX * p.x + axisY * p.y + origin; }
    // Scale of a circle under the map: the larger axis, as the phone engine does.
    float RadiusScale() const { return std::max(glm::length(axisX), glm::length(axisY)); }
};

inline Affine2 WorldAffine(const Transform& transform) {
    const glm::mat4 m = transform.LocalToWorldMatrix();
    return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}};
}

// The transform's angle about z in radians, from where its right axis points.
inline float Angle2D(const Transform& transform) {
    const glm::vec3 right = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(right.y, right.x);
}

inline glm::vec2 InverseRotate(const b2Rot& q, const glm::vec2& v) {
    return {q.c * v.x + q.s * v.y, -q.s * v.x + q.c * v.y};
}

inline Affine2 ColliderToBody(const Collider2D& collider, const b2Body& body) {
    const Affine2 world = WorldAffine(collider.GetTransform());
    const b2Transform& xf = body.GetTransform();
    return {InverseRotate(xf.q, world.axisX), InverseRotate(xf.q, world.axisY),
            InverseRotate(xf.q, world.origin - ToGlm(xf.p))};
}

}  // namespace Engine::detail::physics2d
