#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/ContactPoint2D.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Freeze flags; combine with |.
enum class RigidbodyConstraints2D : uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// Force: applied over the next step (accumulates until then). Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };
// Kept for the renderer's use; the transform follows the body at every step in any mode.
enum class RigidbodyInterpolation2D { None, Interpolate, Extrapolate };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// A 2D rigid body on its object: the colliders on the object and below it (down to the next body)
// move with it. Dynamic bodies fall and collide; kinematic ones move only by their velocity and
// push dynamic ones; static ones stay put. The body is in the world while its object is active and
// simulated is on; switching either keeps its settings. Position is the object's world x and y,
// rotation its angle about z in degrees; angular velocity is in degrees per second. The mass is set
// directly (1 by default), whatever the colliders' size.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _type; }
    // Ends current contacts (exit callbacks now, fresh enters at the next step).
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    bool Simulated() const { return _simulated; }
    // Off takes the body and its colliders out of the world (exit callbacks now); on puts them back.
    void SetSimulated(bool simulated);

    float Mass() const { return _mass; }
    // A mass <= 0 is a programming error.
    void SetMass(float mass);
    float Inertia() const;
    // Local and world centre of mass.
    glm::vec2 CenterOfMass() const;
    glm::vec2 WorldCenterOfMass() const;
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return _angularDamping; }
    void SetAngularDamping(float damping);
    RigidbodyConstraints2D Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const;
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D CollisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    RigidbodyInterpolation2D Interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { _interpolation = mode; }
    RigidbodySleepMode2D SleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    glm::vec2 Velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    glm::vec2 Position() const;
    // Teleports the body (and its transform) now.
    void SetPosition(const glm::vec2& position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the point over the next physics step, as a velocity for that step (contacts
    // along the way happen); the velocity before the move is restored afterwards.
    void MovePosition(const glm::vec2& position);
    void MoveRotation(float degrees);

    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(const glm::vec2& localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // World point to the body's local space, and back.
    glm::vec2 GetPoint(const glm::vec2& worldPoint) const;
    glm::vec2 GetRelativePoint(const glm::vec2& localPoint) const;
    glm::vec2 GetPointVelocity(const glm::vec2& worldPoint) const;

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // The colliders that move with this body now.
    std::vector<Collider2D*> AttachedColliders() const;
    bool IsTouching(const Collider2D& collider) const;
    bool IsTouchingLayers(uint32_t layerMask = ~0u) const;
    // Solid contact points of the body's colliders at the last step, at most results.size().
    int GetContacts(std::span<ContactPoint2D> results) const;
    // Colliders touching the body's colliders at the last step (triggers included).
    int GetContacts(std::span<Collider2D*> results) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld2D;
    friend class TargetJoint2D;

    // The Box2D body, made on first need (out of the world until the component is enabled).
    b2Body& EnsureBody();
    void ApplyMass();
    bool InWorld() const { return _body != nullptr && _active && _simulated; }

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.05f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D _collisionDetection = CollisionDetectionMode2D::Discrete;
    RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::None;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;

    // Physics state, owned by the world.
    b2Body* _body = nullptr;
    bool _active = false;
    uint64_t _syncedVersion = 0;
    std::optional<glm::vec2> _movePosition;
    std::optional<float> _moveRotation;
    // Velocities saved while a move runs for one step.
    glm::vec2 _savedVelocity{0.0f};
    float _savedAngularVelocity = 0.0f;
    bool _moveLinear = false;
    bool _moveAngular = false;
    glm::vec2 _frozenPosition{0.0f};
    // The pose body and transform last agreed on, so unchanged bodies write nothing back.
    glm::vec2 _writtenPosition{0.0f};
    float _writtenZ = 0.0f;
    float _writtenAngle = 0.0f;
    bool _writtenFlat = true;
};

}  // namespace Engine
