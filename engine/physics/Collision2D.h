#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/ContactPoint2D.h"

class b2Contact;

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

namespace detail {
class PhysicsWorld2D;
}

// A solid contact as one side sees it, handed to OnCollision*2D. The collider is the other side
// (the incoming one); otherCollider is the side the callback belongs to. The record is valid only
// during the callback: keep the other collider, never the record. Exit records carry no points.
class Collision2D final {
public:
    Collider2D& GetCollider() const { return *_collider; }
    Collider2D& GetOtherCollider() const { return *_otherCollider; }
    // The other side's body, or null for a static collider without one.
    Rigidbody2D* GetRigidbody() const { return _rigidbody; }
    Rigidbody2D* GetOtherRigidbody() const { return _otherRigidbody; }
    // The other side's object and transform (the body's when it has one).
    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const;
    // The other side's velocity relative to this side's, taken when the contact began.
    glm::vec2 RelativeVelocity() const { return _relativeVelocity; }

    int ContactCount() const;
    const ContactPoint2D& GetContact(int index) const;
    std::span<const ContactPoint2D> Contacts() const;
    // Copies at most results.size() points; returns how many.
    int GetContacts(std::span<ContactPoint2D> results) const;

private:
    friend class detail::PhysicsWorld2D;

    Collision2D(Collider2D& collider, Collider2D& otherCollider, glm::vec2 relativeVelocity,
                const std::vector<b2Contact*>* contacts);
    void Fill() const;

    Collider2D* _collider;
    Collider2D* _otherCollider;
    Rigidbody2D* _rigidbody;
    Rigidbody2D* _otherRigidbody;
    glm::vec2 _relativeVelocity;
    // The pair's live Box2D contacts; empty for an exit.
    const std::vector<b2Contact*>* _contacts;
    mutable bool _filled = false;
    mutable std::vector<ContactPoint2D> _points;
};

}  // namespace Engine
