#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Bounds.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;

enum class ColliderShape2D { Box, Circle, Polygon, Edge };

namespace detail {
class PhysicsWorld2D;

// One convex piece of a collider's outline in the collider's own 2D space (offset applied, object
// scale not yet): a circle (points[0] is its centre), a convex polygon of 3 to 8 points, or an open
// chain of edges.
struct ShapePiece2D {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Polygon;
    std::vector<glm::vec2> points;
    float radius = 0.0f;
};
}  // namespace detail

// The base of the 2D colliders. A collider takes part in physics while it is enabled on an active
// object: it belongs to the nearest enabled Rigidbody2D on its object or above it, or, without one,
// stands still as a static collider. Its layer is its object's layer. Object scale (the parents'
// included) applies on top of the collider's own size.
//
// Contacts reach components through Component's OnCollision*2D / OnTrigger*2D hooks: every component
// on the collider's object and on its body's object hears them, disabled ones too. A pair is a
// trigger pair when either collider is a trigger. Switching isTrigger, enabled, the body type or
// simulated ends the pair's current contacts at once (exit callbacks) and lets them begin afresh at
// the next physics step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Shifts the shape in the collider's own space (object scale applies to it).
    const glm::vec2& Offset() const { return _offset; }
    void SetOffset(const glm::vec2& offset);

    // Null uses the body's default surface (friction 0.4, bounciness 0).
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    float Friction() const;
    float Bounciness() const;

    // The body this collider moves with, or null for a static collider without one.
    Rigidbody2D* AttachedRigidbody() const;
    virtual ColliderShape2D ShapeType() const = 0;
    // Number of physics shapes the collider is made of (a concave polygon is split into several), as
    // of the last sync with the transforms.
    int ShapeCount() const { return static_cast<int>(_fixtures.size()); }
    // True while the collider takes part in physics.
    bool IsInWorld() const;

    // World-space axis-aligned box around the shape at the transform's current pose; z is the
    // object's z with no depth.
    Bounds GetBounds() const;

    // True when the world point lies inside the shape (false while not in the world).
    bool OverlapPoint(const glm::vec2& point) const;
    ColliderDistance2D Distance(const Collider2D& other) const;
    // In contact with the other collider at the last physics step (a trigger overlap counts).
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(uint32_t layerMask = ~0u) const;
    // Sweeps the shape along direction; hits nearest first, at most results.size(). Colliders of
    // the same body are skipped when ignoreSiblingColliders. Colliders already overlapping at the
    // start are hits at distance 0.
    int Cast(const glm::vec2& direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
             float distance = std::numeric_limits<float>::infinity(),
             bool ignoreSiblingColliders = true) const;
    // Colliders that overlap this one now (itself excluded), at most results.size().
    int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const;
    // Points of the solid contacts of the last physics step, at most results.size().
    int GetContacts(std::span<ContactPoint2D> results) const;
    // Colliders in contact at the last physics step (triggers included), at most results.size().
    int GetContacts(std::span<Collider2D*> results) const;

protected:
    Collider2D() = default;
    // Copies the designer-set values only; the copy joins physics when it is enabled.
    Collider2D(const Collider2D& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The outline in the collider's own space, offset applied.
    virtual void CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const = 0;
    // Subclasses call this after changing their outline; the shapes are rebuilt at once.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld2D;
    friend class Rigidbody2D;

    bool _isTrigger = false;
    glm::vec2 _offset{0.0f};
    std::shared_ptr<PhysicsMaterial2D> _material;

    // Physics state, owned by the world.
    Rigidbody2D* _attached = nullptr;
    b2Body* _body = nullptr;
    b2Body* _ownStaticBody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    uint64_t _syncedVersion = 0;
    uint64_t _materialVersion = 0;
    int _layer = 0;
    bool _enabledInWorld = false;
    // A piece the physics engine cannot take is reported once, not at every rebuild.
    bool _reportedDroppedPiece = false;
    // The collider-to-body 2D transform the shapes were built with: columns x, y, translation.
    glm::vec2 _builtAxisX{0.0f};
    glm::vec2 _builtAxisY{0.0f};
    glm::vec2 _builtOrigin{0.0f};
};

}  // namespace Engine
