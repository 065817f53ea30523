#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
detail::PhysicsWorld2D& World() {
    return detail::PhysicsWorld2D::Get();
}
}  // namespace

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), _isTrigger(other._isTrigger), _offset(other._offset), _material(other._material) {}

Collider2D::~Collider2D() {
    if (_enabledInWorld) {
        World().RemoveCollider(*this, false);
    }
}

void Collider2D::OnEnable() {
    World().AddCollider(*this);
}

void Collider2D::OnDisable() {
    World().RemoveCollider(*this, true);
}

void Collider2D::OnDestroy() {
    World().RemoveCollider(*this, true);
    World().ForgetIgnores(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    World().Rejoin(*this);
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    _material = std::move(material);
    if (_enabledInWorld) {
        World().UpdateMaterial(*this);
    }
}

float Collider2D::Friction() const {
    return _material != nullptr ? _material->Friction() : PhysicsMaterial2D::DEFAULT_FRICTION;
}

float Collider2D::Bounciness() const {
    return _material != nullptr ? _material->Bounciness() : PhysicsMaterial2D::DEFAULT_BOUNCINESS;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return _attached;
}

bool Collider2D::IsInWorld() const {
    return !_fixtures.empty() && _body != nullptr && _body->IsEnabled();
}

void Collider2D::ShapeChanged() {
    if (_enabledInWorld) {
        World().SyncTransforms();
        World().RebuildShapes(*this);
    }
}

Bounds Collider2D::GetBounds() const {
    std::vector<detail::ShapePiece2D> pieces;
    CollectPieces(pieces);
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    const glm::vec2 axisX(m[0][0], m[0][1]);
    const glm::vec2 axisY(m[1][0], m[1][1]);
    const glm::vec2 origin(m[3][0], m[3][1]);
    const float z = m[3][2];
    const auto apply = [&](const glm::vec2& p) { return axisX * p.x + axisY * p.y + origin; };
    bool any = false;
    glm::vec2 lo(0.0f);
    glm::vec2 hi(0.0f);
    const auto include = [&](const glm::vec2& min, const glm::vec2& max) {
        lo = any ? glm::min(lo, min) : min;
        hi = any ? glm::max(hi, max) : max;
        any = true;
    };
    for (const detail::ShapePiece2D& piece : pieces) {
        if (piece.kind == detail::ShapePiece2D::Kind::Circle) {
            if (piece.points.empty()) {
                continue;
            }
            const float r = piece.radius * std::max(glm::length(axisX), glm::length(axisY));
            const glm::vec2 c = apply(piece.points[0]);
            include(c - glm::vec2(r), c + glm::vec2(r));
        } else {
            for (const glm::vec2& p : piece.points) {
                const glm::vec2 w = apply(p);
                include(w, w);
            }
        }
    }
    if (!any) {
        return Bounds(glm::vec3(origin, z), glm::vec3(0.0f));
    }
    Bounds bounds;
    bounds.SetMinMax(glm::vec3(lo, z), glm::vec3(hi, z));
    return bounds;
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    World().SyncTransforms();
    if (!IsInWorld()) {
        return false;
    }
    return std::any_of(_fixtures.begin(), _fixtures.end(), [&](const b2Fixture* fixture) {
        return fixture->TestPoint(b2Vec2(point.x, point.y));
    });
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    World().SyncTransforms();
    if (!IsInWorld() || !other.IsInWorld()) {
        return {};
    }
    return detail::PhysicsWorld2D::Distance(*this, other);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return World().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    bool touching = false;
    World().ForEachTouching(*this, [&](Collider2D& other, const std::vector<b2Contact*>&, bool) {
        touching = touching ||
                   (layerMask & (1u << (static_cast<unsigned>(other.GetSceneObject().Layer()) & 31u))) != 0;
    });
    return touching;
}

int Collider2D::Cast(const glm::vec2& direction, const ContactFilter2D& filter,
                     std::span<RaycastHit2D> results, float distance, bool ignoreSiblingColliders) const {
    if (!_enabledInWorld || results.empty()) {
        return 0;
    }
    const std::vector<RaycastHit2D> hits =
        World().CastCollider(*this, direction, filter, distance, ignoreSiblingColliders);
    const size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const {
    if (!_enabledInWorld || results.empty()) {
        return 0;
    }
    std::vector<Collider2D*> found;
    World().OverlapCollider(*this, filter, found);
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

int Collider2D::GetContacts(std::span<ContactPoint2D> results) const {
    std::vector<ContactPoint2D> points;
    World().ForEachTouching(*this, [&](Collider2D&, const std::vector<b2Contact*>& contacts, bool trigger) {
        if (!trigger) {
            for (b2Contact* contact : contacts) {
                detail::PhysicsWorld2D::AppendPoints(*contact, *this, points);
            }
        }
    });
    const size_t count = std::min(points.size(), results.size());
    std::copy_n(points.begin(), count, results.begin());
    return static_cast<int>(count);
}

int Collider2D::GetContacts(std::span<Collider2D*> results) const {
    size_t count = 0;
    World().ForEachTouching(*this, [&](Collider2D& other, const std::vector<b2Contact*>&, bool) {
        if (count < results.size()) {
            results[count++] = &other;
        }
    });
    return static_cast<int>(count);
}

}  // namespace Engine
