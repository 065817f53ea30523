/*
 * Static front for the 2D physics world: it checks or clamps arguments, builds Box2D query shapes
 * and passes the work to the single PhysicsWorld2D or to the collider concerned. Install replaces
 * the world and hooks its step into the frame loop. Settings live in the world, so Install also
 * returns them to their defaults. Queries given a plain layer mask follow the world's
 * queriesHitTriggers, while those given a ContactFilter2D follow the filter. The single-result
 * queries take the front of a list and so depend on its order.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/FrameLoop.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Looked up on each use rather than kept, because Reset deletes the instance and a stored
// reference would dangle.
detail::PhysicsWorld2D& World() {
    return detail::PhysicsWorld2D::Get();
}

// Copies as many as fit and returns that number, not the number found: 5 found with room for 3
// gives 3. The order is kept, so the last ones found are dropped, and slots past the count are
// left untouched.
int CopyOut(const std::vector<Collider2D*>& found, std::span<Collider2D*> results) {
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

// Layers index 32 rows of 32 bits. The world wraps indices with & 31, so without this check layer
// 32 would silently act as layer 0.
void CheckLayer(int layer, const char* what) {
    if (layer < 0 || layer > 31) {
        throw std::invalid_argument(std::string("Physics2D: ") + what + " must be a layer from 0 to 31");
    }
}

}  // namespace

void Physics2D::Install() {
    detail::PhysicsWorld2D::Reset();
    // The lambda fetches the world at each step, so it holds no pointer to one that a later Reset
    // deletes.
    FrameLoop::AddHook(FrameStage::PhysicsStep, [] { World().Step(Time::FixedDeltaTime()); });
}

glm::vec2 Physics2D::Gravity() {
    return World().Gravity();
}
void Physics2D::SetGravity(const glm::vec2& gravity) {
    World().SetGravity(gravity);
}
bool Physics2D::QueriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hitTriggers) {
    World().queriesHitTriggers = hitTriggers;
}
int Physics2D::VelocityIterations() {
    return World().velocityIterations;
}
// At least one iteration is kept: 0 or a negative count becomes 1.
void Physics2D::SetVelocityIterations(int iterations) {
    World().velocityIterations = std::max(iterations, 1);
}
int Physics2D::PositionIterations() {
    return World().positionIterations;
}
void Physics2D::SetPositionIterations(int iterations) {
    World().positionIterations = std::max(iterations, 1);
}

// Edits one bit in layer1's row and writes the whole row back; SetLayerMask mirrors the change
// into layer2's row. From a full mask, ignoring layer 3 clears bit 3 and gives 0xFFFFFFF7. Both
// layers may be the same, which stops a layer colliding with itself.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    uint32_t mask = World().LayerMask(layer1);
    mask = ignore ? mask & ~(1u << layer2) : mask | (1u << layer2);
    World().SetLayerMask(layer1, mask);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return !World().LayersCollide(layer1, layer2);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer, "layer");
    return World().LayerMask(layer);
}

// Replaces the whole row, so layers absent from mask stop colliding with this one, and their own
// rows change to match.
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    CheckLayer(layer, "layer");
    World().SetLayerMask(layer, mask);
}

void Physics2D::IgnoreCollision(const Collider2D& collider1, const Collider2D& collider2, bool ignore) {
    World().SetIgnoreCollision(collider1, collider2, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& collider1, const Collider2D& collider2) {
    return World().IgnoresCollision(collider1, collider2);
}

void Physics2D::SyncTransforms() {
    World().SyncTransforms();
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapPoint(point, layerMask, World().queriesHitTriggers, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, uint32_t layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapPoint(point, layerMask, World().queriesHitTriggers, found);
    return found;
}

// With useLayerMask off every layer counts, including layer 2, which the default mask of the other
// overloads leaves out. Triggers follow the filter, not the global setting.
int Physics2D::OverlapPoint(const glm::vec2& point, const ContactFilter2D& filter,
                            std::span<Collider2D*> results) {
    std::vector<Collider2D*> found;
    World().OverlapPoint(point, filter.useLayerMask ? filter.layerMask : ALL_LAYERS, filter.useTriggers,
                         found);
    return CopyOut(found, results);
}

// The circle sits at its local origin and the transform carries the centre. A negative radius
// counts as 0, which leaves a single point.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const glm::vec2& center, float radius,
                                                     uint32_t layerMask) {
    b2CircleShape circle;
    circle.m_p.SetZero();
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf;
    xf.Set(b2Vec2(center.x, center.y), 0.0f);
    std::vector<Collider2D*> found;
    World().OverlapShape(circle, xf, layerMask, World().queriesHitTriggers, found);
    return found;
}

// Runs the full query and keeps the front entry, so it costs as much as OverlapCircleAll.
Collider2D* Physics2D::OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask) {
    const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

// SetAsBox takes half extents, and the sign of size is ignored: size (-2, 0) gives half extents 1
// and b2_epsilon. The angle arrives in degrees and Box2D wants radians.
std::vector<Collider2D*> Physics2D::OverlapBoxAll(const glm::vec2& center, const glm::vec2& size,
                                                  float angleDegrees, uint32_t layerMask) {
    b2PolygonShape box;
    // A box with no width is still a line that can meet things.
    box.SetAsBox(std::max(std::abs(size.x) * 0.5f, b2_epsilon),
                 std::max(std::abs(size.y) * 0.5f, b2_epsilon));
    // Box2D gives polygons a small skin radius by default; clearing it keeps the shape at the size
    // asked for.
    box.m_radius = 0.0f;
    b2Transform xf;
    xf.Set(b2Vec2(center.x, center.y), glm::radians(angleDegrees));
    std::vector<Collider2D*> found;
    World().OverlapShape(box, xf, layerMask, World().queriesHitTriggers, found);
    return found;
}

Collider2D* Physics2D::OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees,
                                  uint32_t layerMask) {
    const std::vector<Collider2D*> found = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return found.empty() ? nullptr : found.front();
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    return collider.OverlapCollider(filter, results);
}

// The last argument asks the world for the first hit only. A miss returns a default-constructed
// RaycastHit2D, so callers have to test the result before using it.
RaycastHit2D Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                uint32_t layerMask) {
    const std::vector<RaycastHit2D> hits =
        World().CastRay(origin, direction, distance, layerMask, World().queriesHitTriggers, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, uint32_t layerMask) {
    return World().CastRay(origin, direction, distance, layerMask, World().queriesHitTriggers, false);
}

// The ray normalises its direction, so the segment's length has to go in separately as the
// distance: from (0, 0) to (3, 4) the direction is (3, 4) and the distance 5.
RaycastHit2D Physics2D::Linecast(const glm::vec2& start, const glm::vec2& end, uint32_t layerMask) {
    return Raycast(start, end - start, glm::length(end - start), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(const glm::vec2& start, const glm::vec2& end,
                                                 uint32_t layerMask) {
    return RaycastAll(start, end - start, glm::length(end - start), layerMask);
}

ColliderDistance2D Physics2D::Distance(const Collider2D& colliderA, const Collider2D& colliderB) {
    return colliderA.Distance(colliderB);
}

bool Physics2D::IsTouching(const Collider2D& collider1, const Collider2D& collider2) {
    return collider1.IsTouching(collider2);
}

bool Physics2D::IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) {
    return collider.IsTouchingLayers(layerMask);
}

}  // namespace Engine
