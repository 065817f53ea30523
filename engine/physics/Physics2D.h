#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The 2D physics world (Box2D underneath) and its queries. One world for all loaded scenes; it steps
// once per fixed step of the frame loop (0.02 s by default) after FixedUpdate, then delivers the
// contact callbacks of that step; they run outside Box2D, so they may add, move, switch or destroy
// anything. Transforms moved by code reach their bodies before every step and before every query;
// bodies write their pose back to their transforms after every step.
//
// Queries see triggers unless QueriesHitTriggers is off, skip colliders that are destroyed or not in
// the world, and without a mask leave out layer 2 ("Ignore Raycast"). Results of the point and
// area queries are ordered by the collider's z, nearest the camera (smallest z) first, then the newest
// object first; ray and line hits by distance.
class Physics2D final {
public:
    static constexpr uint32_t DEFAULT_RAYCAST_LAYERS = LAYER_MASK_DEFAULT_RAYCASTS;
    static constexpr uint32_t ALL_LAYERS = ~0u;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    Physics2D() = delete;

    // Registers the physics step with the frame loop and starts an empty world with default
    // settings; the runtime calls it at every boot.
    static void Install();

    // World gravity, units per second squared; (0, -9.81) by default.
    static glm::vec2 Gravity();
    static void SetGravity(const glm::vec2& gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);
    // Solver iterations per step (8 velocity, 3 position by default).
    static int VelocityIterations();
    static void SetVelocityIterations(int iterations);
    static int PositionIterations();
    static void SetPositionIterations(int iterations);

    // The layer collision matrix: every pair of layers collides until told otherwise. Changes end or
    // allow contacts from the next step on.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Layers that `layer` collides with, as a mask.
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    // Two specific colliders ignore each other (or collide again) until either is destroyed.
    static void IgnoreCollision(const Collider2D& collider1, const Collider2D& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& collider1, const Collider2D& collider2);

    // Pushes moved transforms into their bodies now (also done before each step and each query).
    static void SyncTransforms();

    // ---- queries ----
    // The first collider at the point, or null.
    static Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point,
                                                    uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static int OverlapPoint(const glm::vec2& point, const ContactFilter2D& filter,
                            std::span<Collider2D*> results);
    static Collider2D* OverlapCircle(const glm::vec2& center, float radius,
                                     uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& center, float radius,
                                                     uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    // A box of `size` centred on `center`, turned by angleDegrees.
    static Collider2D* OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees,
                                  uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapBoxAll(const glm::vec2& center, const glm::vec2& size,
                                                  float angleDegrees,
                                                  uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    // Colliders overlapping `collider` (itself excluded), at most results.size().
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results);

    // A ray from origin along direction (any length, normalised here) over distance. A ray that
    // starts inside a collider hits it at distance 0 with the normal against the direction.
    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                float distance = INFINITE_DISTANCE,
                                uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    // Every collider on the ray, nearest first, one hit per collider.
    static std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance = INFINITE_DISTANCE,
                                                uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static RaycastHit2D Linecast(const glm::vec2& start, const glm::vec2& end,
                                 uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<RaycastHit2D> LinecastAll(const glm::vec2& start, const glm::vec2& end,
                                                 uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);

    static ColliderDistance2D Distance(const Collider2D& colliderA, const Collider2D& colliderB);
    static bool IsTouching(const Collider2D& collider1, const Collider2D& collider2);
    static bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask = ALL_LAYERS);
};

}  // namespace Engine
