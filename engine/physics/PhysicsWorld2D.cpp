/*
 * Manages the single physics world: its lifetime, the rules on which colliders may meet, and the
 * registration of bodies and joints. Components are held as raw pointers and are not owned; the
 * destructor clears their Box2D pointers before the b2World goes. Changes to the layer matrix or
 * to ignored pairs go through Refilter, so that Box2D looks at existing and possible contacts
 * again. When a body joins or leaves, the colliders affected are gathered first and then rejoined
 * one by one.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2DGeometry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/scene/Transform.h"

namespace Engine::detail {

using physics2d::PairKey;
using physics2d::ToB2;
using physics2d::ToGlm;

namespace {

// Null until the first Get or Reset; Reset is what deletes it.
PhysicsWorld2D* s_instance = nullptr;

}  // namespace

// ---- instance ----

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
    // Each fixture's user data holds its collider's address as an integer. The const_cast is there
    // only to reach GetUserData.
    return fixture != nullptr
               ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
               : nullptr;
}

float PhysicsWorld2D::QueryRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    if (s_instance == nullptr) {
        s_instance = new PhysicsWorld2D();
    }
    return *s_instance;
}

// The old world is deleted first, and its destructor detaches the components still registered with
// it.
void PhysicsWorld2D::Reset() {
    delete s_instance;
    s_instance = new PhysicsWorld2D();
}

PhysicsWorld2D::PhysicsWorld2D() : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    _world->SetContactListener(this);
    _world->SetContactFilter(this);
    _world->SetDestructionListener(this);
    b2BodyDef groundDef;
    // A default b2BodyDef makes a static body at the origin; it gets no fixtures here, so it
    // collides with nothing.
    _ground = _world->CreateBody(&groundDef);
    // Bit j of row i says whether layers i and j collide, so all ones lets every pair meet.
    std::fill(std::begin(_layerMasks), std::end(_layerMasks), ~0u);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components that outlive this world keep no Box2D pointers into it.
    for (Collider2D* collider : _colliders) {
        collider->_fixtures.clear();
        collider->_body = nullptr;
        collider->_ownStaticBody = nullptr;
        collider->_attached = nullptr;
        collider->_enabledInWorld = false;
    }
    for (Rigidbody2D* body : _bodies) {
        body->_body = nullptr;
        body->_active = false;
    }
    for (TargetJoint2D* joint : _joints) {
        joint->_joint = nullptr;
        joint->_wanted = false;
    }
    // Pairs hold raw contact and collider pointers, so they are dropped while the b2World still
    // exists.
    _pairs.clear();
    _pairIndex.clear();
    _world->SetContactListener(nullptr);
    _world->SetDestructionListener(nullptr);
}

glm::vec2 PhysicsWorld2D::Gravity() const {
    return ToGlm(_world->GetGravity());
}

// Box2D does not apply gravity to sleeping bodies, so without the wake-up a resting body would
// ignore the change.
void PhysicsWorld2D::SetGravity(const glm::vec2& gravity) {
    _world->SetGravity(ToB2(gravity));
    for (Rigidbody2D* body : _bodies) {
        if (body->_body != nullptr) {
            body->_body->SetAwake(true);
        }
    }
}

// Reads only layer1's row, which is enough because SetLayerMask keeps both halves of the matrix
// equal.
bool PhysicsWorld2D::LayersCollide(int layer1, int layer2) const {
    return (_layerMasks[static_cast<size_t>(layer1) & 31u] & (1u << (static_cast<unsigned>(layer2) & 31u))) !=
           0;
}

// Writes the row, then copies it into the matching column. With layer 3 and mask 0b11, rows 0 and
// 1 gain bit 3 and the other rows lose it. Every collider is then refiltered, whatever its layer,
// so a call costs more as the world fills.
void PhysicsWorld2D::SetLayerMask(int layer, uint32_t mask) {
    const unsigned l = static_cast<unsigned>(layer) & 31u;
    _layerMasks[l] = mask;
    // Keep the matrix symmetric.
    for (unsigned other = 0; other < 32; ++other) {
        if ((mask & (1u << other)) != 0) {
            _layerMasks[other] |= 1u << l;
        } else {
            _layerMasks[other] &= ~(1u << l);
        }
    }
    for (Collider2D* collider : _colliders) {
        Refilter(*collider);
    }
}

void PhysicsWorld2D::SetIgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    const uint64_t key = PairKey(a, b);
    // True when the set already was as asked: insert found the key present, or erase found
    // nothing. Returning here saves refiltering and waking bodies for no change.
    if (ignore ? !_ignoredPairs.insert(key).second : _ignoredPairs.erase(key) == 0) {
        return;
    }
    Refilter(const_cast<Collider2D&>(a));
    Refilter(const_cast<Collider2D&>(b));
}

bool PhysicsWorld2D::IgnoresCollision(const Collider2D& a, const Collider2D& b) const {
    return _ignoredPairs.count(PairKey(a, b)) != 0;
}

// Fixture Refilter flags the current contacts for a new filter check and touches the proxies so
// that new pairs can form.
void PhysicsWorld2D::Refilter(Collider2D& collider) {
    for (b2Fixture* fixture : collider._fixtures) {
        fixture->Refilter();
        // Box2D only looks at pairs with an awake body; a pair allowed again must be seen.
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // Computed, not the proxy's box: a body out of the simulation has no proxies.
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            QueryBox(box, [](b2Fixture& other) {
                // Static bodies do not wake in Box2D, so only the others whose boxes meet this one
                // are woken.
                if (other.GetBody()->GetType() != b2_staticBody) {
                    other.GetBody()->SetAwake(true);
                }
            });
        }
    }
}

// ---- bodies ----

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    if (body._active) {
        return;
    }
    body._active = true;
    body._body->SetEnabled(body._simulated);
    body._syncedVersion = 0;
    _bodies.push_back(&body);
    SyncBody(body);
    ReattachAround(body);
}

// Picks colliders below the body whose owner, as FindBody sees it now, differs from the one they
// are attached to. They are collected first so that Rejoin does not run while _colliders is being
// walked.
void PhysicsWorld2D::ReattachAround(Rigidbody2D& body) {
    std::vector<Collider2D*> moving;
    const Transform& root = body.GetTransform();
    for (Collider2D* collider : _colliders) {
        if (collider->GetTransform().IsChildOf(root) && FindBody(*collider) != collider->_attached) {
            moving.push_back(collider);
        }
    }
    for (Collider2D* collider : moving) {
        Rejoin(*collider);
    }
}

// The flag is cleared and the body unlisted before its colliders rejoin, and a second call returns
// at once. The b2Body is only disabled, so AddBody can enable it again.
void PhysicsWorld2D::BodyLeft(Rigidbody2D& body) {
    if (!body._active) {
        return;
    }
    body._active = false;
    std::erase(_bodies, &body);
    std::vector<Collider2D*> attached;
    for (Collider2D* collider : _colliders) {
        if (collider->_attached == &body) {
            attached.push_back(collider);
        }
    }
    for (Collider2D* collider : attached) {
        Rejoin(*collider);
    }
    if (body._body != nullptr) {
        body._body->SetEnabled(false);
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body, bool destroy) {
    BodyLeft(body);
    // Colliders still on it (only when it goes without callbacks) leave quietly.
    std::vector<Collider2D*> attached;
    for (Collider2D* collider : _colliders) {
        if (collider->_attached == &body) {
            attached.push_back(collider);
        }
    }
    for (Collider2D* collider : attached) {
        RemoveCollider(*collider, false);
    }
    // DestroyBody also frees the body's fixtures, so the colliders had to be taken off above or
    // they would keep dangling pointers. Without destroy, the disabled b2Body stays for later use.
    if (destroy && body._body != nullptr) {
        _world->DestroyBody(body._body);
        body._body = nullptr;
    }
}

void PhysicsWorld2D::AddJoint(TargetJoint2D& joint) {
    // Adding the same joint again has no effect, so each is listed once.
    if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) {
        _joints.push_back(&joint);
    }
}

// Only unlists the joint, and does nothing if it is not listed; the Box2D joint is not destroyed
// here.
void PhysicsWorld2D::RemoveJoint(TargetJoint2D& joint) {
    std::erase(_joints, &joint);
}

}  // namespace Engine::detail
