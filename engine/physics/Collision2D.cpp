#include "engine/physics/Collision2D.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Collision2D::Collision2D(Collider2D& collider, Collider2D& otherCollider, glm::vec2 relativeVelocity,
                         const std::vector<b2Contact*>* contacts)
    : _collider(&collider),
      _otherCollider(&otherCollider),
      _rigidbody(collider.AttachedRigidbody()),
      _otherRigidbody(otherCollider.AttachedRigidbody()),
      _relativeVelocity(relativeVelocity),
      _contacts(contacts) {}

SceneObject& Collision2D::GetSceneObject() const {
    return _rigidbody != nullptr ? _rigidbody->GetSceneObject() : _collider->GetSceneObject();
}

Transform& Collision2D::GetTransform() const {
    return GetSceneObject().GetTransform();
}

void Collision2D::Fill() const {
    if (_filled) {
        return;
    }
    _filled = true;
    for (b2Contact* contact : *_contacts) {
        detail::PhysicsWorld2D::AppendPoints(*contact, *_otherCollider, _points);
    }
}

int Collision2D::ContactCount() const {
    Fill();
    return static_cast<int>(_points.size());
}

const ContactPoint2D& Collision2D::GetContact(int index) const {
    Fill();
    if (index < 0 || index >= static_cast<int>(_points.size())) {
        throw std::invalid_argument("Collision2D::GetContact: index is out of range");
    }
    return _points[static_cast<size_t>(index)];
}

std::span<const ContactPoint2D> Collision2D::Contacts() const {
    Fill();
    return _points;
}

int Collision2D::GetContacts(std::span<ContactPoint2D> results) const {
    Fill();
    const size_t count = std::min(results.size(), _points.size());
    std::copy_n(_points.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace Engine
