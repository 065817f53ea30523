/*
 * Carries poses between scene transforms and Box2D bodies and runs one physics step. Step first
 * pulls changed transforms into bodies and colliders, then turns requested moves into velocities,
 * advances Box2D, and writes the resulting poses back before it calls Dispatch. Both directions
 * rest on version numbers: a body or collider remembers the transform version it last agreed with,
 * and an equal version means its pose needs no sync. WriteBack records the version its own writes
 * produce, so that they are not read back as outside changes.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2DGeometry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::detail {

using physics2d::Affine2;
using physics2d::Angle2D;
using physics2d::ColliderToBody;
using physics2d::ToB2;
using physics2d::ToGlm;

namespace {

constexpr float POSE_TOLERANCE = 1e-5f;

// The tolerance grows with the size of a beyond 1: around 200 two values may differ by 0.002,
// around 0.5 by 0.00001. Without it, rounding in a recomputed collider map would force needless
// shape rebuilds.
bool Near(const glm::vec2& a, const glm::vec2& b) {
    return std::abs(a.x - b.x) <= POSE_TOLERANCE * std::max(1.0f, std::abs(a.x)) &&
           std::abs(a.y - b.y) <= POSE_TOLERANCE * std::max(1.0f, std::abs(a.y));
}

}  // namespace

// ---- sync ----

void PhysicsWorld2D::SyncBody(Rigidbody2D& body) {
    const Transform& transform = body.GetTransform();
    const uint64_t version = transform.WorldVersion();
    if (version == body._syncedVersion || body._body == nullptr) {
        return;
    }
    body._syncedVersion = version;
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const float angle = Angle2D(transform);
    const b2Vec2 current = body._body->GetPosition();
    // Compared exactly, so a change that leaves x, y and the angle alone, such as a new z, neither
    // moves nor wakes the body.
    if (current.x != position.x || current.y != position.y || body._body->GetAngle() != angle) {
        body._body->SetTransform(b2Vec2(position.x, position.y), angle);
        if (body._type != RigidbodyType2D::Static) {
            body._body->SetAwake(true);
        }
    }
    // The pose on which body and transform now agree; WriteBack compares against it to skip bodies
    // that have not moved.
    body._writtenPosition = glm::vec2(position);
    body._writtenZ = position.z;
    body._writtenAngle = body._body->GetAngle();
    body._writtenFlat = std::abs(rotation.x) < 1e-6f && std::abs(rotation.y) < 1e-6f;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
    // Layer and material come before the version test, because its early return would hide a
    // change made while the transform stood still.
    if (const int layer = collider.GetSceneObject().Layer(); layer != collider._layer) {
        collider._layer = layer;
        Refilter(collider);
    }
    if (collider._material != nullptr && collider._material->Version() != collider._materialVersion) {
        UpdateMaterial(collider);
    }
    const Transform& transform = collider.GetTransform();
    const uint64_t version = transform.WorldVersion();
    if (version == collider._syncedVersion) {
        return;
    }
    collider._syncedVersion = version;
    // The collider's own static body has to follow first, since the map below is measured against
    // it. A plain move then leaves the map as it was and costs no rebuild.
    if (collider._ownStaticBody != nullptr) {
        const glm::vec3 position = transform.Position();
        collider._ownStaticBody->SetTransform(b2Vec2(position.x, position.y), Angle2D(transform));
    }
    const Affine2 map = ColliderToBody(collider, *collider._body);
    if (!Near(map.axisX, collider._builtAxisX) || !Near(map.axisY, collider._builtAxisY) ||
        !Near(map.origin, collider._builtOrigin)) {
        RebuildShapes(collider);
    }
}

// Bodies are synced before colliders, so that the collider maps are measured against current body
// poses.
void PhysicsWorld2D::SyncTransforms() {
    for (Rigidbody2D* body : _bodies) {
        SyncBody(*body);
    }
    std::vector<Collider2D*> moved;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D& collider = *_colliders[i];
        if (collider.GetTransform().WorldVersion() != collider._syncedVersion &&
            FindBody(collider) != collider._attached) {
            moved.push_back(&collider);
            continue;
        }
        SyncCollider(collider);
    }
    // Colliders whose body changed with the hierarchy move over after the pass: exit callbacks may
    // change the lists.
    for (Collider2D* collider : moved) {
        // An earlier Rejoin may have taken this collider off the list, so the pointer is looked up
        // before it is used.
        if (std::find(_colliders.begin(), _colliders.end(), collider) != _colliders.end()) {
            Rejoin(*collider);
        }
    }
    TuneJoints();
}

void PhysicsWorld2D::TuneJoints() {
    for (TargetJoint2D* joint : _joints) {
        if (joint->_wanted && joint->_joint == nullptr) {
            joint->Create();
        }
        // Tested after Create, so a joint made in this pass is also tuned in it.
        if (joint->_joint != nullptr) {
            joint->ApplyTuning();
        }
    }
}

void PhysicsWorld2D::WriteBack(Rigidbody2D& body) {
    Transform& transform = body.GetTransform();
    const b2Transform& xf = body._body->GetTransform();
    const float angle = body._body->GetAngle();
    // Unchanged since body and transform last agreed: what was written then still stands.
    const bool untouched = transform.WorldVersion() == body._syncedVersion;
    if (untouched && xf.p.x == body._writtenPosition.x && xf.p.y == body._writtenPosition.y &&
        angle == body._writtenAngle) {
        return;
    }
    // While untouched, the remembered values equal the transform's position and save reading it. A
    // 2D body has no z, so the transform's own z is carried through.
    const glm::vec3 position =
        untouched ? glm::vec3(body._writtenPosition, body._writtenZ) : transform.Position();
    if (position.x != xf.p.x || position.y != xf.p.y) {
        transform.SetPosition(glm::vec3(xf.p.x, xf.p.y, position.z));
    }
    // A transform changed from outside gets its rotation written even at an equal angle, as the
    // remembered angle no longer describes it.
    if (!untouched || angle != body._writtenAngle) {
        const bool flat = untouched ? body._writtenFlat : [&] {
            const glm::quat rotation = transform.Rotation();
            return std::abs(rotation.x) < 1e-6f && std::abs(rotation.y) < 1e-6f;
        }();
        if (flat) {
            // The half-angle quaternion from Box2D's cosine and sine, each part where it is exact.
            const float c = xf.q.c;
            const float sn = xf.q.s;
            float w = std::sqrt(std::max(0.0f, (1.0f + c) * 0.5f));
            float z = 0.0f;
            // At 90 degrees c is 0 and sn is 1, so w is 0.7071 and z is 1 / 1.4142 = 0.7071. Near
            // 180 degrees w goes to 0, so z comes from the root instead and w follows from it.
            // Either way the divisor stays above 1.
            if (w > 0.5f) {
                z = sn / (2.0f * w);
            } else {
                z = std::copysign(std::sqrt(std::max(0.0f, (1.0f - c) * 0.5f)), sn);
                w = sn / (2.0f * z);
            }
            transform.SetRotation(glm::quat(w, 0.0f, 0.0f, z));
        } else {
            // Keep a tilt out of the plane; only the turn about z is the body's.
            glm::vec3 euler = transform.EulerAngles();
            euler.z = glm::degrees(angle);
            transform.SetEulerAngles(euler);
        }
        body._writtenFlat = flat;
    }
    body._writtenPosition = glm::vec2(xf.p.x, xf.p.y);
    body._writtenZ = position.z;
    body._writtenAngle = angle;
    // Read after the writes, which change the version; an earlier reading would make the next
    // SyncBody treat them as an outside move.
    body._syncedVersion = transform.WorldVersion();
}

// ---- stepping ----

void PhysicsWorld2D::BeforeStep(float deltaSeconds) {
    for (Rigidbody2D* body : _bodies) {
        if (!body->InWorld()) {
            continue;
        }
        b2Body& b = *body->_body;
        // Cleared first, so that AfterStep restores a velocity only where one was saved for this
        // step.
        body->_moveLinear = false;
        body->_moveAngular = false;
        const bool dynamic = body->_type == RigidbodyType2D::Dynamic;
        if (body->_movePosition) {
            // The move is made by velocity: 1 unit in a step of 0.02 needs 50 units per second.
            // The body's own velocity is set aside here and given back by AfterStep, so the move
            // leaves no speed behind.
            body->_savedVelocity = ToGlm(b.GetLinearVelocity());
            glm::vec2 velocity = (*body->_movePosition - ToGlm(b.GetPosition())) / deltaSeconds;
            // With a step of 0.02, damping 1, gravity -9.81 at scale 1 and a wanted y velocity of
            // 5, this sets 5 * 1.02 + 0.1962 = 5.2962. Gravity brings that to 5.1 and damping to
            // 5.
            if (dynamic) {
                // Box2D adds gravity and then damps before it moves a dynamic body; undo both so the
                // body lands on the point.
                velocity = velocity * (1.0f + deltaSeconds * b.GetLinearDamping()) -
                           deltaSeconds * b.GetGravityScale() * ToGlm(_world->GetGravity());
            }
            b.SetLinearVelocity(ToB2(velocity));
            b.SetAwake(true);
            body->_movePosition.reset();
            body->_moveLinear = true;
        }
        if (body->_moveRotation) {
            body->_savedAngularVelocity = b.GetAngularVelocity();
            // The turn takes no shortcut: from 10 to 350 degrees it goes 340 degrees forward, not
            // 20 back.
            float spin = (glm::radians(*body->_moveRotation) - b.GetAngle()) / deltaSeconds;
            if (dynamic) {
                spin *= 1.0f + deltaSeconds * b.GetAngularDamping();
            }
            b.SetAngularVelocity(spin);
            b.SetAwake(true);
            body->_moveRotation.reset();
            body->_moveAngular = true;
        }
        // Bit 1 freezes x and bit 2 freezes y. This comes after the move above, so a frozen axis
        // wins over a requested position.
        const auto frozen = static_cast<uint32_t>(body->_constraints) & 3u;
        if (frozen != 0 && body->_type == RigidbodyType2D::Dynamic) {
            body->_frozenPosition = ToGlm(b.GetPosition());
            b2Vec2 v = b.GetLinearVelocity();
            v.x = (frozen & 1u) != 0 ? 0.0f : v.x;
            v.y = (frozen & 2u) != 0 ? 0.0f : v.y;
            b.SetLinearVelocity(v);
        }
    }
}

void PhysicsWorld2D::AfterStep() {
    for (Rigidbody2D* body : _bodies) {
        if (!body->InWorld()) {
            continue;
        }
        b2Body& b = *body->_body;
        // Restored before the frozen axes are handled, because the saved velocity may have a part
        // along them that must be cleared.
        if (body->_moveLinear) {
            b.SetLinearVelocity(ToB2(body->_savedVelocity));
            body->_moveLinear = false;
        }
        if (body->_moveAngular) {
            b.SetAngularVelocity(body->_savedAngularVelocity);
            body->_moveAngular = false;
        }
        const auto frozen = static_cast<uint32_t>(body->_constraints) & 3u;
        if (frozen != 0 && body->_type == RigidbodyType2D::Dynamic) {
            b2Vec2 p = b.GetPosition();
            b2Vec2 v = b.GetLinearVelocity();
            // Contacts can push the body along a frozen axis during the step, so both position and
            // velocity are put back.
            if ((frozen & 1u) != 0) {
                p.x = body->_frozenPosition.x;
                v.x = 0.0f;
            }
            if ((frozen & 2u) != 0) {
                p.y = body->_frozenPosition.y;
                v.y = 0.0f;
            }
            b.SetLinearVelocity(v);
            if (p.x != b.GetPosition().x || p.y != b.GetPosition().y) {
                b.SetTransform(p, b.GetAngle());
            }
        }
        if (body->_type != RigidbodyType2D::Static && b.IsAwake()) {
            WriteBack(*body);
        }
    }
    // The bodies' own moves changed the versions of the transforms under them; the colliders' poses
    // relative to their bodies did not change.
    for (Collider2D* collider : _colliders) {
        if (collider->_attached != nullptr) {
            const Transform& own = collider->GetTransform();
            // Without this the next SyncTransforms would look up the body and compare the map of
            // colliders that were merely carried along. A collider on the body's own object shares
            // the version recorded for the body.
            collider->_syncedVersion = &own == &collider->_attached->GetTransform()
                                           ? collider->_attached->_syncedVersion
                                           : own.WorldVersion();
        }
    }
}

void PhysicsWorld2D::Step(float deltaSeconds) {
    // Put this way round, the test turns away NaN as well as zero and negative times; BeforeStep
    // divides by this value.
    if (!(deltaSeconds > 0.0f)) {
        return;
    }
    // Requested moves are measured from the body's position, so changed transforms must reach the
    // bodies before BeforeStep.
    SyncTransforms();
    BeforeStep(deltaSeconds);
    // Pairs allowed again (refiltered, re-enabled, retyped) meet in this step rather than the next:
    // Box2D would only look for them at the end of it.
    const_cast<b2ContactManager&>(_world->GetContactManager()).FindNewContacts();
    _inStep = true;
    _world->Step(deltaSeconds, velocityIterations, positionIterations);
    _inStep = false;
    AfterStep();
    SynthesizeKinematicTriggers();
    // Comes last, when _inStep is false again and the transforms already hold the new poses.
    Dispatch();
}

}  // namespace Engine::detail
