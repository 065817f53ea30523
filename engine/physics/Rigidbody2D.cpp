/*
 * Holds a body's settings and passes them on to a Box2D body that is created only when first
 * needed. Setters store the value and also apply it to the body if there is one, while EnsureBody
 * copies the stored settings into a new one. Calls that depend on the pose first run SyncBody,
 * since the transform may have changed after the last step, and SetPosition and SetRotation finish
 * with WriteBack so that the transform follows at once. Angles are degrees at this interface and
 * radians in Box2D. Mass needs special care: Box2D recomputes it from the shapes on several calls,
 * and ApplyMass must then put the chosen mass back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

detail::PhysicsWorld2D& World() {
    return detail::PhysicsWorld2D::Get();
}

// Dynamic leaves the switch and shares the final return, so a value outside the enum also gives a
// dynamic body.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

// Turns the x axis by the rotation and measures its direction in the plane, which gives -pi to pi.
// A quarter turn about z takes it to (0, 1, 0), hence pi / 2.
float Angle2D(const Transform& transform) {
    const glm::vec3 right = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(right.y, right.x);
}

}  // namespace

// Copies the settings only. The Box2D body, its velocity and any pending move stay with the
// original, and the copy gets its own body from EnsureBody.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      _type(other._type),
      _simulated(other._simulated),
      _mass(other._mass),
      _gravityScale(other._gravityScale),
      _linearDamping(other._linearDamping),
      _angularDamping(other._angularDamping),
      _constraints(other._constraints),
      _collisionDetection(other._collisionDetection),
      _interpolation(other._interpolation),
      _sleepMode(other._sleepMode) {}

// Gives up a body still held at this point; a component that holds none leaves the world alone.
Rigidbody2D::~Rigidbody2D() {
    if (_body != nullptr) {
        World().RemoveBody(*this, true);
    }
}

void Rigidbody2D::OnEnable() {
    EnsureBody();
    World().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    World().BodyLeft(*this);
}

void Rigidbody2D::OnDestroy() {
    World().RemoveBody(*this, true);
}

// Creates the body on first use, so a velocity or force may be given before the component is
// enabled.
b2Body& Rigidbody2D::EnsureBody() {
    if (_body == nullptr) {
        const Transform& transform = GetTransform();
        const glm::vec3 position = transform.Position();
        b2BodyDef def;
        def.type = ToB2(_type);
        def.position.Set(position.x, position.y);
        def.angle = Angle2D(transform);
        // Created disabled, so a body made early by a setter takes no part in the simulation yet.
        def.enabled = false;
        def.awake = _sleepMode != RigidbodySleepMode2D::StartAsleep;
        def.allowSleep = _sleepMode != RigidbodySleepMode2D::NeverSleep;
        def.fixedRotation = FreezeRotation();
        def.bullet = _collisionDetection == CollisionDetectionMode2D::Continuous;
        def.gravityScale = _gravityScale;
        def.linearDamping = _linearDamping;
        def.angularDamping = _angularDamping;
        // Leads from the Box2D body back to this component, so the component must stay at its
        // address while the body exists.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        _body = World().World().CreateBody(&def);
        // Body and transform agree from the start, so the first SyncBody has nothing to do unless
        // the transform changes in between.
        _syncedVersion = transform.WorldVersion();
        const glm::quat rotation = transform.Rotation();
        _writtenPosition = glm::vec2(position);
        _writtenZ = position.z;
        _writtenAngle = def.angle;
        _writtenFlat = std::abs(rotation.x) < 1e-6f && std::abs(rotation.y) < 1e-6f;
        ApplyMass();
    }
    return *_body;
}

// Scales the inertia that the shapes give to the chosen mass and keeps their centre. With shapes
// of mass 2 and 4, inertia 12 and a chosen mass of 3, the inertia becomes 12 * 3 / 6 = 6. Must run
// again after any Box2D call that resets the mass data.
void Rigidbody2D::ApplyMass() {
    if (_body == nullptr || _type != RigidbodyType2D::Dynamic) {
        return;
    }
    // The mass is the designer's; the shapes only give the spread of it (inertia, centre).
    _body->ResetMassData();
    float shapeMass = 0.0f;
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetMassData(&part);
        shapeMass += part.mass;
    }
    b2MassData data;
    _body->GetMassData(&data);
    // Without shape mass there is nothing to scale and the division would be by zero. The body
    // then keeps its chosen mass with no inertia, centred on its origin.
    if (shapeMass > 0.0f) {
        data.I *= _mass / data.mass;
    } else {
        data.I = 0.0f;
        data.center.SetZero();
    }
    data.mass = _mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _type) {
        return;
    }
    // Stored before the contacts end, so that a change made by an exit callback can be told apart
    // below. If this call sets Static and a callback sets Kinematic, the inner call completes and
    // this one stops.
    _type = type;
    if (_body == nullptr) {
        return;
    }
    if (InWorld()) {
        for (Collider2D* collider : AttachedColliders()) {
            World().EndContactsOf(*collider);
        }
        // An exit callback set another type already, and that change is the one that stands.
        if (_type != type || _body == nullptr) {
            return;
        }
    }
    // SetType recomputes the mass from the shapes, so the chosen mass has to be applied again.
    _body->SetType(ToB2(type));
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == _simulated) {
        return;
    }
    // Contacts are ended while the body still counts as simulated, before the flag changes and
    // Box2D drops them.
    if (!simulated && InWorld()) {
        for (Collider2D* collider : AttachedColliders()) {
            World().EndContactsOf(*collider);
        }
    }
    _simulated = simulated;
    if (_body != nullptr && _active) {
        // Enabling enters the shapes into the broad phase at the body's pose, so the pose must be
        // current first.
        World().SyncBody(*this);
        _body->SetEnabled(simulated);
    }
}

void Rigidbody2D::SetMass(float mass) {
    // Also refuses NaN. The value is kept for a body that is not dynamic and takes effect once
    // SetBodyType makes it so.
    if (!(mass > 0.0f)) {
        throw std::invalid_argument("Rigidbody2D::SetMass: mass must be greater than 0");
    }
    _mass = mass;
    ApplyMass();
}

float Rigidbody2D::Inertia() const {
    if (_body == nullptr) {
        return 0.0f;
    }
    // Box2D reports inertia about the body's origin; taking off mass times squared distance gives
    // it about the centre of mass. With inertia 5, mass 2 and the centre at (1, 0), the result is
    // 3.
    const b2Vec2 c = _body->GetLocalCenter();
    return _body->GetInertia() - _body->GetMass() * b2Dot(c, c);
}

glm::vec2 Rigidbody2D::CenterOfMass() const {
    return _body != nullptr ? ToGlm(_body->GetLocalCenter()) : glm::vec2(0.0f);
}

glm::vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (_body == nullptr) {
        return Position();
    }
    // The sync changes only the cached link between body and transform, hence the const_cast in a
    // const getter.
    World().SyncBody(const_cast<Rigidbody2D&>(*this));
    return ToGlm(_body->GetWorldCenter());
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body != nullptr) {
        _body->SetGravityScale(scale);
        // A sleeping body is not integrated and would not feel the new gravity until something
        // else woke it.
        _body->SetAwake(true);
    }
}

void Rigidbody2D::SetLinearDamping(float damping) {
    _linearDamping = damping;
    if (_body != nullptr) {
        _body->SetLinearDamping(damping);
    }
}

void Rigidbody2D::SetAngularDamping(float damping) {
    _angularDamping = damping;
    if (_body != nullptr) {
        _body->SetAngularDamping(damping);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    if (_body != nullptr) {
        // A change here makes Box2D recompute the mass, so ApplyMass follows. The frozen axes need
        // nothing now, as the step reads them from _constraints each time.
        _body->SetFixedRotation(FreezeRotation());
        ApplyMass();
    }
}

bool Rigidbody2D::FreezeRotation() const {
    return (_constraints & RigidbodyConstraints2D::FreezeRotation) != RigidbodyConstraints2D::None;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const auto bits = static_cast<uint32_t>(_constraints);
    const auto flag = static_cast<uint32_t>(RigidbodyConstraints2D::FreezeRotation);
    // Only the rotation bit changes; frozen axes stay as they are.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    _collisionDetection = mode;
    if (_body != nullptr) {
        _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
    }
}

// StartAsleep matters only when EnsureBody creates the body; set later, it just allows sleep and
// does not put the body to sleep.
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    if (_body != nullptr) {
        _body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
    }
}

glm::vec2 Rigidbody2D::Velocity() const {
    return _body != nullptr ? ToGlm(_body->GetLinearVelocity()) : glm::vec2(0.0f);
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    EnsureBody().SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body != nullptr ? glm::degrees(_body->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation by a spin it is given.
    EnsureBody().SetAngularVelocity(FreezeRotation() ? 0.0f : glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::Position() const {
    if (_body == nullptr) {
        return glm::vec2(GetTransform().Position());
    }
    World().SyncBody(const_cast<Rigidbody2D&>(*this));
    return ToGlm(_body->GetPosition());
}

void Rigidbody2D::SetPosition(const glm::vec2& position) {
    b2Body& body = EnsureBody();
    // Brings in a pending change of the transform's rotation first; otherwise WriteBack would
    // overwrite it with the body's old angle.
    World().SyncBody(*this);
    body.SetTransform(ToB2(position), body.GetAngle());
    if (_type != RigidbodyType2D::Static) {
        body.SetAwake(true);
    }
    World().WriteBack(*this);
}

float Rigidbody2D::Rotation() const {
    if (_body == nullptr) {
        return glm::degrees(Angle2D(GetTransform()));
    }
    World().SyncBody(const_cast<Rigidbody2D&>(*this));
    // The body's angle is not wrapped: after SetRotation(450) this reads about 450, not 90.
    return glm::degrees(_body->GetAngle());
}

void Rigidbody2D::SetRotation(float degrees) {
    b2Body& body = EnsureBody();
    World().SyncBody(*this);
    body.SetTransform(body.GetPosition(), glm::radians(degrees));
    if (_type != RigidbodyType2D::Static) {
        body.SetAwake(true);
    }
    World().WriteBack(*this);
}

// Only stores the target. The next step the body takes part in turns it into a velocity and clears
// it, so of several calls before that step the last one counts.
void Rigidbody2D::MovePosition(const glm::vec2& position) {
    _movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _moveRotation = degrees;
}

// An impulse changes the velocity at once, 6 on a mass of 2 adding 3 units per second; a force is
// gathered and acts over the next step. Box2D ignores both for bodies that are not dynamic.
void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    b2Body& body = EnsureBody();
    if (mode == ForceMode2D::Impulse) {
        body.ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body.ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(const glm::vec2& localForce, ForceMode2D mode) {
    // GetWorldVector only turns the vector and does not add the body's position, as suits a
    // direction.
    AddForce(ToGlm(EnsureBody().GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode) {
    b2Body& body = EnsureBody();
    // The torque depends on the arm from the centre of mass to worldPoint, so the body's pose must
    // be current.
    World().SyncBody(*this);
    if (mode == ForceMode2D::Impulse) {
        body.ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        body.ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body& body = EnsureBody();
    if (mode == ForceMode2D::Impulse) {
        body.ApplyAngularImpulse(torque, true);
    } else {
        body.ApplyTorque(torque, true);
    }
}

glm::vec2 Rigidbody2D::GetPoint(const glm::vec2& worldPoint) const {
    if (_body == nullptr) {
        return glm::vec2(GetTransform().InverseTransformPoint(glm::vec3(worldPoint, 0.0f)));
    }
    World().SyncBody(const_cast<Rigidbody2D&>(*this));
    return ToGlm(_body->GetLocalPoint(ToB2(worldPoint)));
}

glm::vec2 Rigidbody2D::GetRelativePoint(const glm::vec2& localPoint) const {
    if (_body == nullptr) {
        return glm::vec2(GetTransform().TransformPoint(glm::vec3(localPoint, 0.0f)));
    }
    World().SyncBody(const_cast<Rigidbody2D&>(*this));
    return ToGlm(_body->GetWorldPoint(ToB2(localPoint)));
}

// Adds the turning part to the linear velocity: a body spinning in place at 2 radians per second
// moves a point 3 units right of its centre of mass at (0, 6).
glm::vec2 Rigidbody2D::GetPointVelocity(const glm::vec2& worldPoint) const {
    return _body != nullptr ? ToGlm(_body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)))
                            : glm::vec2(0.0f);
}

bool Rigidbody2D::IsAwake() const {
    return _body != nullptr && _body->IsAwake();
}

// Box2D also clears the velocity and the gathered forces when it puts a body to sleep.
void Rigidbody2D::Sleep() {
    if (_body != nullptr) {
        _body->SetAwake(false);
    }
}

void Rigidbody2D::WakeUp() {
    EnsureBody().SetAwake(true);
}

// Built anew on each call by going through all colliders of the world, so the cost grows with the
// world and not with this body. The result is a copy that later attachments do not change.
std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
    std::vector<Collider2D*> attached;
    for (Collider2D* collider : World().Colliders()) {
        if (collider->AttachedRigidbody() == this) {
            attached.push_back(collider);
        }
    }
    return attached;
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    for (const Collider2D* own : AttachedColliders()) {
        if (World().IsTouching(*own, collider)) {
            return true;
        }
    }
    return false;
}

bool Rigidbody2D::IsTouchingLayers(uint32_t layerMask) const {
    for (const Collider2D* own : AttachedColliders()) {
        if (own->IsTouchingLayers(layerMask)) {
            return true;
        }
    }
    return false;
}

// Gathers the points of all attached colliders, leaving out triggers, and then copies what fits: 6
// points into a span of 4 return 4. The return value therefore does not tell whether more existed.
int Rigidbody2D::GetContacts(std::span<ContactPoint2D> results) const {
    std::vector<ContactPoint2D> points;
    for (const Collider2D* own : AttachedColliders()) {
        World().ForEachTouching(*own,
                                [&](Collider2D&, const std::vector<b2Contact*>& contacts, bool trigger) {
                                    if (!trigger) {
                                        for (b2Contact* contact : contacts) {
                                            detail::PhysicsWorld2D::AppendPoints(*contact, *own, points);
                                        }
                                    }
                                });
    }
    const size_t count = std::min(points.size(), results.size());
    std::copy_n(points.begin(), count, results.begin());
    return static_cast<int>(count);
}

// Unlike the version for points, this one includes triggers. Duplicates are not removed, so a
// collider touched by two of this body's colliders can appear twice.
int Rigidbody2D::GetContacts(std::span<Collider2D*> results) const {
    size_t count = 0;
    for (const Collider2D* own : AttachedColliders()) {
        World().ForEachTouching(*own, [&](Collider2D& other, const std::vector<b2Contact*>&, bool) {
            if (count < results.size()) {
                results[count++] = &other;
            }
        });
    }
    return static_cast<int>(count);
}

}  // namespace Engine
