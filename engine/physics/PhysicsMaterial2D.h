#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Surface properties shared by the colliders that use it (held through a shared pointer). Changing
// a value reaches every such collider before the next physics step. Two touching surfaces combine
// as the physics engine does: friction sqrt(a * b), bounciness max(a, b).
class PhysicsMaterial2D final {
public:
    static constexpr float DEFAULT_FRICTION = 0.4f;
    static constexpr float DEFAULT_BOUNCINESS = 0.0f;

    explicit PhysicsMaterial2D(std::string name = "PhysicsMaterial2D", float friction = DEFAULT_FRICTION,
                               float bounciness = DEFAULT_BOUNCINESS)
        : _name(std::move(name)), _friction(friction), _bounciness(bounciness) {}

    const std::string& Name() const { return _name; }
    float Friction() const { return _friction; }
    void SetFriction(float friction) {
        _friction = friction;
        ++_version;
    }
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness) {
        _bounciness = bounciness;
        ++_version;
    }
    // Grows with every change; colliders compare it to pick changes up.
    uint64_t Version() const { return _version; }

private:
    std::string _name;
    float _friction;
    float _bounciness;
    uint64_t _version = 0;
};

}  // namespace Engine
