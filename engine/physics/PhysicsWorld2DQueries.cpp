/*
 * Answers ray, point, overlap, distance and sweep questions about the colliders in the Box2D
 * world. Most queries first sync the transforms, then gather candidates by bounding box, filter
 * them by collider and test the exact shapes. Box2D reports fixtures, and a collider can own
 * several, so results are reduced to one per collider: overlaps by depth order, casts by keeping
 * the nearest hit. Shape tests measure the distance between shape cores without radii and then
 * apply QueryRadius, so overlaps and sweeps agree on where a surface lies.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/PhysicsWorld2DGeometry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::detail {

using physics2d::ToB2;
using physics2d::ToGlm;

namespace {

// Stands in for an infinite distance, because Box2D needs a finite end point. Hit fractions of
// such a cast are relative to this length.
constexpr float MAX_QUERY_DISTANCE = 100000.0f;

class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(const std::function<void(b2Fixture&)>& visit) : _visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _visit(*fixture);
        // Returning true keeps the query going; false would end it at the first fixture.
        return true;
    }

private:
    // Only a reference is kept, so the visitor has to outlive the callback. QueryBox uses it up
    // within one call.
    const std::function<void(b2Fixture&)>& _visit;
};

class RayCallback final : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        // A fraction of 1 leaves the ray at full length, so Box2D reports every fixture along it,
        // in no set order. Clipping to the nearest would lose hits behind a collider that the
        // filters reject later.
        return 1.0f;
    }
    std::vector<Hit> hits;
};

}  // namespace

// Visits fixtures whose enlarged tree boxes overlap the given box. Some of them may not touch it,
// so callers follow up with an exact test.
void PhysicsWorld2D::QueryBox(const b2AABB& box, const std::function<void(b2Fixture&)>& visit) {
    QueryCallback callback(visit);
    _world->QueryAABB(&callback, box);
}

bool PhysicsWorld2D::PassesQuery(const Collider2D& collider, uint32_t layerMask, bool useTriggers) const {
    if (collider.IsDestroyed() || !collider._enabledInWorld) {
        return false;
    }
    if (collider._isTrigger && !useTriggers) {
        return false;
    }
    // Layer 3 passes when the mask has bit 8 set. Masking the layer with 31 keeps the shift within
    // the 32 bits.
    return (layerMask & (1u << (static_cast<unsigned>(collider.GetSceneObject().Layer()) & 31u))) != 0;
}

// Drops duplicates and sorts by rising z, with the higher instance ID first on equal z. For IDs 5
// and 9 at z 0 and ID 2 at z -1 the order is 2, 9, 5. Entries the caller already had in the list
// are sorted along with the new ones.
void PhysicsWorld2D::SortByDepth(std::vector<Collider2D*>& colliders) {
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* collider : colliders) {
        if (std::none_of(keyed.begin(), keyed.end(), [&](const auto& k) { return k.second == collider; })) {
            keyed.emplace_back(collider->GetTransform().Position().z, collider);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) {
        if (l.first != r.first) {
            return l.first < r.first;
        }
        return l.second->GetInstanceID() > r.second->GetInstanceID();
    });
    colliders.clear();
    for (const auto& k : keyed) {
        colliders.push_back(k.second);
    }
}

// Collects every hit first and filters, sorts and reduces afterwards. Colliders around the origin
// are found by a separate point test, because Box2D's ray doesn't hit a circle or polygon from
// within.
std::vector<RaycastHit2D> PhysicsWorld2D::CastRay(const glm::vec2& origin, const glm::vec2& direction,
                                                  float distance, uint32_t layerMask, bool useTriggers,
                                                  bool firstOnly) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    // A zero direction gives a zero unit vector instead of a division by zero; only the test at
    // the origin can then report anything.
    const glm::vec2 unit = length > 0.0f ? direction / length : glm::vec2(0.0f);
    // Negative distances are treated as 0.
    const float reach = std::isinf(distance) ? MAX_QUERY_DISTANCE : std::max(distance, 0.0f);
    const auto fill = [&](Collider2D& collider, const glm::vec2& point, const glm::vec2& normal,
                          float along) {
        RaycastHit2D hit;
        hit.collider = &collider;
        hit.rigidbody = collider.AttachedRigidbody();
        // A collider with a body reports the body's transform, not its own.
        hit.transform = hit.rigidbody != nullptr ? &hit.rigidbody->GetTransform() : &collider.GetTransform();
        hit.point = point;
        hit.normal = normal;
        hit.centroid = point;
        hit.distance = along;
        // Guards the division: a cast with no reach can still have hits at its origin.
        hit.fraction = reach > 0.0f ? along / reach : 0.0f;
        hits.push_back(hit);
    };

    // A ray that starts inside a collider meets it at once.
    b2AABB start;
    // The tree is searched with a box, so the point is widened by a hair. TestPoint then decides
    // on the exact point, and it is false for edges, which have no inside.
    start.lowerBound = ToB2(origin - glm::vec2(b2_epsilon));
    start.upperBound = ToB2(origin + glm::vec2(b2_epsilon));
    QueryBox(start, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(&fixture);
        if (collider != nullptr && PassesQuery(*collider, layerMask, useTriggers) &&
            fixture.TestPoint(ToB2(origin))) {
            // There is no surface to take a normal from, so it points back along the ray; the
            // distance is 0, which sorts these hits first.
            fill(*collider, origin, -unit, 0.0f);
        }
    });
    // Box2D refuses a ray of no length.
    if (length > 0.0f && reach > 1e-6f) {
        RayCallback callback;
        _world->RayCast(&callback, ToB2(origin), ToB2(origin + unit * reach));
        for (const RayCallback::Hit& h : callback.hits) {
            Collider2D* collider = ColliderOf(h.fixture);
            if (collider != nullptr && PassesQuery(*collider, layerMask, useTriggers)) {
                // Box2D's fraction is relative to the full ray: 0.25 of a reach of 8 is a distance
                // of 2.
                fill(*collider, ToGlm(h.point), ToGlm(h.normal), h.fraction * reach);
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& l, const RaycastHit2D& r) { return l.distance < r.distance; });
    std::vector<RaycastHit2D> unique;
    for (const RaycastHit2D& hit : hits) {
        // The hits are sorted by now, so the first one seen for a collider is its nearest.
        // Stopping early for firstOnly is right for the same reason.
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; })) {
            unique.push_back(hit);
            if (firstOnly) {
                break;
            }
        }
    }
    return unique;
}

// Compares the distance between the cores with the sum of the query radii. With radii 1 and 0.5,
// cores 1.4 apart overlap and cores 1.6 apart don't. The small tolerance lets shapes that just
// touch count in spite of rounding.
bool PhysicsWorld2D::Overlaps(const b2Shape& shapeA, int childA, const b2Transform& xfA,
                              const b2Shape& shapeB, int childB, const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&shapeA, childA);
    input.proxyB.Set(&shapeB, childB);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so its count must be zero for a fresh start.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= QueryRadius(shapeA) + QueryRadius(shapeB) + 10.0f * b2_epsilon;
}

namespace {

// A copy of a fixture child's shape without Box2D's polygon skin, for exact separations.
struct BareShape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2Shape::Type type = b2Shape::e_circle;

    BareShape(const b2Shape& shape, int child) : type(shape.GetType()) {
        switch (type) {
            case b2Shape::e_circle:
                circle = static_cast<const b2CircleShape&>(shape);
                break;
            case b2Shape::e_polygon:
                polygon = static_cast<const b2PolygonShape&>(shape);
                // A circle keeps its radius, as that is its real size; polygons and edges lose
                // theirs.
                polygon.m_radius = 0.0f;
                break;
            case b2Shape::e_edge:
                edge = static_cast<const b2EdgeShape&>(shape);
                edge.m_radius = 0.0f;
                break;
            case b2Shape::e_chain:
                // A chain is reduced to the one edge asked for, and the type changes with it so
                // that Get and the collision choice below treat it as an edge.
                static_cast<const b2ChainShape&>(shape).GetChildEdge(&edge, child);
                edge.m_radius = 0.0f;
                type = b2Shape::e_edge;
                break;
            default:
                break;
        }
    }
    const b2Shape& Get() const {
        return type == b2Shape::e_circle    ? static_cast<const b2Shape&>(circle)
               : type == b2Shape::e_polygon ? static_cast<const b2Shape&>(polygon)
                                            : static_cast<const b2Shape&>(edge);
    }
};

// Deepest overlap of two shapes (>= 0), and the normal from A to B, from Box2D's collision routines.
bool PenetrationDepth(const BareShape& a, const b2Transform& xfA, const BareShape& b, const b2Transform& xfB,
                      float& depth, glm::vec2& normal) {
    b2Manifold manifold;
    // Set by hand because no collision routine runs for some pairs, such as two edges; they then
    // count as no contact.
    manifold.pointCount = 0;
    // Box2D has these routines in one order only: polygon before circle, and edge before circle or
    // polygon. For the reverse order the arguments are exchanged, and swapped records that the
    // results need turning round.
    bool swapped = false;
    using T = b2Shape::Type;
    if (a.type == T::e_circle && b.type == T::e_circle) {
        b2CollideCircles(&manifold, &a.circle, xfA, &b.circle, xfB);
    } else if (a.type == T::e_polygon && b.type == T::e_circle) {
        b2CollidePolygonAndCircle(&manifold, &a.polygon, xfA, &b.circle, xfB);
    } else if (a.type == T::e_circle && b.type == T::e_polygon) {
        b2CollidePolygonAndCircle(&manifold, &b.polygon, xfB, &a.circle, xfA);
        swapped = true;
    } else if (a.type == T::e_polygon && b.type == T::e_polygon) {
        b2CollidePolygons(&manifold, &a.polygon, xfA, &b.polygon, xfB);
    } else if (a.type == T::e_edge && b.type == T::e_circle) {
        b2CollideEdgeAndCircle(&manifold, &a.edge, xfA, &b.circle, xfB);
    } else if (a.type == T::e_circle && b.type == T::e_edge) {
        b2CollideEdgeAndCircle(&manifold, &b.edge, xfB, &a.circle, xfA);
        swapped = true;
    } else if (a.type == T::e_edge && b.type == T::e_polygon) {
        b2CollideEdgeAndPolygon(&manifold, &a.edge, xfA, &b.polygon, xfB);
    } else if (a.type == T::e_polygon && b.type == T::e_edge) {
        b2CollideEdgeAndPolygon(&manifold, &b.edge, xfB, &a.polygon, xfA);
        swapped = true;
    }
    if (manifold.pointCount == 0) {
        return false;
    }
    // The world manifold must be given transforms and radii in the order the routine saw them.
    const BareShape& first = swapped ? b : a;
    const BareShape& second = swapped ? a : b;
    b2WorldManifold world;
    world.Initialize(&manifold, swapped ? xfB : xfA, first.Get().m_radius, swapped ? xfA : xfB,
                     second.Get().m_radius);
    // Starting from 0 ignores points that are still apart: separations of 0.02 and -0.3 give a
    // depth of 0.3.
    float deepest = 0.0f;
    for (int i = 0; i < manifold.pointCount; ++i) {
        deepest = std::min(deepest, world.separations[i]);
    }
    depth = -deepest;
    normal = swapped ? -ToGlm(world.normal) : ToGlm(world.normal);
    return true;
}

}  // namespace

// Measures every pair of fixtures and keeps the smallest signed distance, negative for an overlap.
// It uses the bodies where they stand and, unlike the casts and overlap queries, doesn't sync
// transforms.
ColliderDistance2D PhysicsWorld2D::Distance(const Collider2D& a, const Collider2D& b) {
    ColliderDistance2D result;
    // Without fixtures on both sides there is nothing to measure, and the default result is
    // returned without isValid being set here.
    if (a._fixtures.empty() || b._fixtures.empty()) {
        return result;
    }
    result.isValid = true;
    result.distance = std::numeric_limits<float>::infinity();
    for (b2Fixture* fa : a._fixtures) {
        for (b2Fixture* fb : b._fixtures) {
            const b2Transform& xfA = fa->GetBody()->GetTransform();
            const b2Transform& xfB = fb->GetBody()->GetTransform();
            b2DistanceInput input;
            input.proxyA.Set(fa->GetShape(), 0);
            input.proxyB.Set(fb->GetShape(), 0);
            input.transformA = xfA;
            input.transformB = xfB;
            input.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            const float ra = QueryRadius(*fa->GetShape());
            const float rb = QueryRadius(*fb->GetShape());
            glm::vec2 pa = ToGlm(output.pointA);
            glm::vec2 pb = ToGlm(output.pointB);
            // With cores 3 apart and radii 1 and 0.5 the gap is 1.5; with cores 1.2 apart it is
            // -0.3, an overlap although the cores don't meet.
            float distance = output.distance - ra - rb;
            glm::vec2 normal(0.0f);
            // Only cores that are clearly apart give a direction to divide out. The points then
            // move from the cores to the surfaces, towards each other.
            if (output.distance > 10.0f * b2_epsilon) {
                normal = (pb - pa) / output.distance;
                pa += normal * ra;
                pb -= normal * rb;
            } else {
                // The cores overlap: ask the collision routines how deep.
                const BareShape sa(*fa->GetShape(), 0);
                const BareShape sb(*fb->GetShape(), 0);
                float depth = 0.0f;
                if (PenetrationDepth(sa, xfA, sb, xfB, depth, normal)) {
                    distance = -depth;
                } else {
                    // No manifold came back, so the overlap is taken to be just the radii, and the
                    // normal stays zero.
                    distance = -(ra + rb);
                }
            }
            if (distance < result.distance) {
                result.distance = distance;
                result.pointA = pa;
                result.pointB = pb;
                result.normal = normal;
            }
        }
    }
    // Touching exactly, at distance 0, isn't an overlap here.
    result.isOverlapped = result.distance < 0.0f;
    return result;
}

// Adds to out without clearing it. A collider hit through several fixtures is pushed several
// times, and SortByDepth reduces it to one entry.
void PhysicsWorld2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask, bool useTriggers,
                                  std::vector<Collider2D*>& out) {
    SyncTransforms();
    b2AABB box;
    box.lowerBound = ToB2(point - glm::vec2(b2_epsilon));
    box.upperBound = ToB2(point + glm::vec2(b2_epsilon));
    QueryBox(box, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(&fixture);
        if (collider != nullptr && PassesQuery(*collider, layerMask, useTriggers) &&
            fixture.TestPoint(ToB2(point))) {
            out.push_back(collider);
        }
    });
    SortByDepth(out);
}

void PhysicsWorld2D::OverlapShape(const b2Shape& shape, const b2Transform& xf, uint32_t layerMask,
                                  bool useTriggers, std::vector<Collider2D*>& out) {
    SyncTransforms();
    b2AABB box;
    // Only child 0 of the shape is boxed and tested, so the shape passed in should have a single
    // child.
    shape.ComputeAABB(&box, xf, 0);
    QueryBox(box, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(&fixture);
        if (collider != nullptr && PassesQuery(*collider, layerMask, useTriggers) &&
            Overlaps(shape, 0, xf, *fixture.GetShape(), 0, fixture.GetBody()->GetTransform())) {
            out.push_back(collider);
        }
    });
    SortByDepth(out);
}

// Tests each of the collider's fixtures where its body stands and filters by ContactFilter2D
// instead of a layer mask. The collider itself is left out, but others on the same body are not.
void PhysicsWorld2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                     std::vector<Collider2D*>& out) {
    SyncTransforms();
    for (b2Fixture* own : collider._fixtures) {
        // Box2D takes the fixtures of a disabled body out of its tree, so others can't find them;
        // skipping them here keeps that the same in both directions.
        if (!own->GetBody()->IsEnabled()) {
            continue;
        }
        const b2Transform& xf = own->GetBody()->GetTransform();
        b2AABB box;
        own->GetShape()->ComputeAABB(&box, xf, 0);
        QueryBox(box, [&](b2Fixture& fixture) {
            Collider2D* other = ColliderOf(&fixture);
            if (other == nullptr || other == &collider || other->IsDestroyed() ||
                !filter.Accepts(other->_isTrigger, other->GetSceneObject().Layer())) {
                return;
            }
            if (Overlaps(*own->GetShape(), 0, xf, *fixture.GetShape(), 0,
                         fixture.GetBody()->GetTransform())) {
                out.push_back(other);
            }
        });
    }
    SortByDepth(out);
}

// Sweeps each fixture of the collider along a straight line, without rotation, and keeps the
// nearest hit for each other collider.
std::vector<RaycastHit2D> PhysicsWorld2D::CastCollider(const Collider2D& collider, const glm::vec2& direction,
                                                       const ContactFilter2D& filter, float distance,
                                                       bool ignoreSiblings) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    // Unlike CastRay, a missing direction gives no hits at all, not even overlaps at the start.
    // The negated test catches a NaN length too.
    if (!(length > 0.0f)) {
        return hits;
    }
    const glm::vec2 unit = direction / length;
    const float reach = std::isinf(distance) ? MAX_QUERY_DISTANCE : std::max(distance, 0.0f);
    const b2Vec2 translation = ToB2(unit * reach);
    const glm::vec2 centre = glm::vec2(collider.GetBounds().center);
    for (b2Fixture* own : collider._fixtures) {
        if (!own->GetBody()->IsEnabled()) {
            continue;
        }
        const b2Transform& xf = own->GetBody()->GetTransform();
        b2AABB start;
        own->GetShape()->ComputeAABB(&start, xf, 0);
        b2AABB end = start;
        end.lowerBound += translation;
        end.upperBound += translation;
        b2AABB swept;
        // On a straight path the box around the start and end boxes covers everything between: a
        // box from 0 to 1 moved by 5 searches 0 to 6.
        swept.Combine(start, end);
        QueryBox(swept, [&](b2Fixture& fixture) {
            Collider2D* other = ColliderOf(&fixture);
            if (other == nullptr || other == &collider || other->IsDestroyed() ||
                !filter.Accepts(other->_isTrigger, other->GetSceneObject().Layer())) {
                return;
            }
            // The null check matters: colliders without a rigidbody all have a null _attached and
            // would otherwise pass for siblings.
            if (ignoreSiblings && collider._attached != nullptr && other->_attached == collider._attached) {
                return;
            }
            RaycastHit2D hit;
            hit.collider = other;
            hit.rigidbody = other->_attached;
            hit.transform =
                hit.rigidbody != nullptr ? &hit.rigidbody->GetTransform() : &other->GetTransform();
            const b2Transform& otherXf = fixture.GetBody()->GetTransform();
            // Overlap at the start is settled before the shape cast. Distance and fraction aren't
            // written and keep RaycastHit2D's defaults, and the normal faces against the motion.
            if (Overlaps(*own->GetShape(), 0, xf, *fixture.GetShape(), 0, otherXf)) {
                hit.point = centre;
                hit.normal = -unit;
                hit.centroid = centre;
                hits.push_back(hit);
                return;
            }
            b2ShapeCastInput input;
            input.proxyA.Set(fixture.GetShape(), 0);
            // Set also writes the proxy's radius, so the query radius has to be assigned after it;
            // the same goes for the moving proxy below.
            input.proxyA.m_radius = QueryRadius(*fixture.GetShape());
            input.proxyB.Set(own->GetShape(), 0);
            input.proxyB.m_radius = QueryRadius(*own->GetShape());
            input.transformA = otherXf;
            input.transformB = xf;
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input) && output.lambda <= 1.0f) {
                // Lambda is the part of the translation covered before contact: 0.3 of a reach of
                // 10 gives a distance of 3, and the centroid is the start centre moved by 3.
                hit.distance = output.lambda * reach;
                hit.fraction = output.lambda;
                hit.point = ToGlm(output.point);
                hit.normal = ToGlm(output.normal);
                hit.centroid = centre + unit * hit.distance;
                hits.push_back(hit);
            }
        });
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& l, const RaycastHit2D& r) { return l.distance < r.distance; });
    std::vector<RaycastHit2D> unique;
    for (const RaycastHit2D& hit : hits) {
        // Several own fixtures may hit the same collider. After the sort the first of these hits
        // is the nearest, and the rest are dropped.
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; })) {
            unique.push_back(hit);
        }
    }
    return unique;
}

// An ignored pair's key holds one instance ID in its upper 32 bits and the other in its lower 32.
// Both halves are checked, so for IDs 3 and 7 the entry goes whichever collider is forgotten.
void PhysicsWorld2D::ForgetIgnores(const Collider2D& collider) {
    const auto id = static_cast<uint32_t>(collider.GetInstanceID());
    std::erase_if(_ignoredPairs, [id](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
    });
}

}  // namespace Engine::detail
