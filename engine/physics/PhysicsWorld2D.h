#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class TargetJoint2D;
struct ColliderDistance2D;
struct ContactPoint2D;

namespace detail {

// The Box2D world behind Physics2D and the physics components: it owns the b2World, keeps the
// components' Box2D objects in step with their transforms, records contacts while Box2D steps and
// hands them to components afterwards. Main thread only.
class PhysicsWorld2D final : private b2ContactListener,
                             private b2ContactFilter,
                             private b2DestructionListener {
public:
    static PhysicsWorld2D& Get();
    // A fresh world with default settings; components still holding Box2D objects are cut loose.
    static void Reset();

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    b2World& World() { return *_world; }
    b2Body& Ground() { return *_ground; }

    glm::vec2 Gravity() const;
    void SetGravity(const glm::vec2& gravity);
    bool queriesHitTriggers = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    bool LayersCollide(int layer1, int layer2) const;
    uint32_t LayerMask(int layer) const { return _layerMasks[static_cast<size_t>(layer) & 31u]; }
    void SetLayerMask(int layer, uint32_t mask);
    void SetIgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool IgnoresCollision(const Collider2D& a, const Collider2D& b) const;

    // ---- components ----
    void AddCollider(Collider2D& collider);
    // Ends the collider's contacts (exit callbacks when notify) and takes its shapes out.
    void RemoveCollider(Collider2D& collider, bool notify);
    // Shapes rebuilt in place: contacts carry on.
    void RebuildShapes(Collider2D& collider);
    // Out and back in: exit callbacks now, enters at the next step.
    void Rejoin(Collider2D& collider);
    void UpdateMaterial(Collider2D& collider);
    // Ends every contact of the collider now, with exit callbacks.
    void EndContactsOf(Collider2D& collider);

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body, bool destroy);
    // Colliders below the body that should now move with it (or no longer) are moved over.
    void ReattachAround(Rigidbody2D& body);
    void BodyLeft(Rigidbody2D& body);
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }

    void AddJoint(TargetJoint2D& joint);
    void RemoveJoint(TargetJoint2D& joint);

    // ---- stepping ----
    void Step(float deltaSeconds);
    void SyncTransforms();
    // One body from its transform, and back.
    void SyncBody(Rigidbody2D& body);
    void WriteBack(Rigidbody2D& body);

    // ---- contacts ----
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Visits the live touching pairs of `collider` with the other collider and the pair's solid
    // contacts (empty for trigger pairs).
    void ForEachTouching(const Collider2D& collider,
                         const std::function<void(Collider2D& other, const std::vector<b2Contact*>& contacts,
                                                  bool trigger)>& visit) const;
    // Contact points of one Box2D contact as `own` sees them.
    static void AppendPoints(b2Contact& contact, const Collider2D& own, std::vector<ContactPoint2D>& out);

    // ---- queries ----
    // Fixtures whose bounding boxes meet the box.
    void QueryBox(const b2AABB& box, const std::function<void(b2Fixture&)>& visit);
    bool PassesQuery(const Collider2D& collider, uint32_t layerMask, bool useTriggers) const;
    // Orders by z (smallest first), then newest first, and drops repeats.
    static void SortByDepth(std::vector<Collider2D*>& colliders);
    std::vector<RaycastHit2D> CastRay(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                      uint32_t layerMask, bool useTriggers, bool firstOnly);
    // Overlap of two fixture children, ignoring the polygon skin.
    static bool Overlaps(const b2Shape& shapeA, int childA, const b2Transform& xfA, const b2Shape& shapeB,
                         int childB, const b2Transform& xfB);
    static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
    void OverlapPoint(const glm::vec2& point, uint32_t layerMask, bool useTriggers,
                      std::vector<Collider2D*>& out);
    // Colliders meeting the shape placed at xf.
    void OverlapShape(const b2Shape& shape, const b2Transform& xf, uint32_t layerMask, bool useTriggers,
                      std::vector<Collider2D*>& out);
    void OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                         std::vector<Collider2D*>& out);
    std::vector<RaycastHit2D> CastCollider(const Collider2D& collider, const glm::vec2& direction,
                                           const ContactFilter2D& filter, float distance,
                                           bool ignoreSiblings);
    void ForgetIgnores(const Collider2D& collider);

    static Collider2D* ColliderOf(const b2Fixture* fixture);
    // The radius that counts for queries: a circle's own; polygons and edges have only Box2D's skin,
    // which queries leave out.
    static float QueryRadius(const b2Shape& shape);

private:
    struct ContactPair {
        Collider2D* a = nullptr;  // the lower instance id
        Collider2D* b = nullptr;
        uint64_t key = 0;
        bool trigger = false;
        bool reported = false;
        bool dead = false;
        bool synthesized = false;
        // b's velocity relative to a's when the pair began.
        glm::vec2 relativeVelocity{0.0f};
        std::vector<b2Contact*> contacts;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct PendingEvent {
        ContactPair* pair;
        EventKind kind;
    };

    // b2ContactListener, b2ContactFilter, b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    ContactPair& PairFor(Collider2D& a, Collider2D& b);
    void Kill(ContactPair& pair);
    void Deliver(ContactPair& pair, EventKind kind);
    void DeliverSide(Collider2D& own, Collider2D& other, ContactPair& pair, EventKind kind, bool ownIsA);
    void Dispatch();
    void Compact();
    void SynthesizeKinematicTriggers();
    void BeforeStep(float deltaSeconds);
    void AfterStep();

    void CreateShapes(Collider2D& collider);
    void DestroyShapes(Collider2D& collider);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Refilter(Collider2D& collider);
    void SyncCollider(Collider2D& collider);
    void TuneJoints();
    // The body a collider belongs to: the nearest enabled Rigidbody2D on its object or above it.
    static Rigidbody2D* FindBody(const Collider2D& collider);

    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;
    uint32_t _layerMasks[32];
    std::unordered_set<uint64_t> _ignoredPairs;

    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<TargetJoint2D*> _joints;

    std::vector<std::unique_ptr<ContactPair>> _pairs;
    std::unordered_map<uint64_t, ContactPair*> _pairIndex;
    std::vector<PendingEvent> _events;
    int _dispatchDepth = 0;
    bool _anySynthesized = false;
    bool _inStep = false;
};

}  // namespace detail
}  // namespace Engine
