/*
 * Takes colliders in and out of the Box2D world and turns their pieces into fixtures. A collider
 * is attached either to the nearest active Rigidbody2D at or above its object or to a static body
 * made just for it, and its points are then mapped into that body's space, scale included. Contact
 * pairs are ended before a collider is detached, because delivering an exit still reads the body
 * it is attached to. Exit callbacks run user code that can remove the collider, so its world flag
 * is read again after them.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2DGeometry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::detail {

using physics2d::Affine2;
using physics2d::Angle2D;
using physics2d::ColliderToBody;
using physics2d::ToB2;

namespace {

// The convex hull (counter-clockwise, no collinear points) of points welded as Box2D welds them;
// empty when it would be too thin for Box2D to accept.
std::vector<b2Vec2> SafeHull(const std::vector<glm::vec2>& input) {
    std::vector<glm::vec2> points;
    // Distances are compared squared, so the limit is squared too. Of two points closer than this,
    // the one that comes first in the input is kept.
    const float weld = 0.5f * b2_linearSlop;
    for (const glm::vec2& p : input) {
        const bool unique = std::none_of(points.begin(), points.end(), [&](const glm::vec2& q) {
            return glm::dot(p - q, p - q) < weld * weld;
        });
        if (unique) {
            points.push_back(p);
        }
    }
    if (points.size() < 3) {
        return {};
    }
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Andrew's monotone chain: a lower and an upper pass each write at most one entry per point,
    // so twice the point count is room enough.
    std::vector<glm::vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // A cross product of zero also pops, which drops collinear points: for (0,0), (1,0), (2,0)
        // the middle one goes.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The floor for popping is k + 1, so the upper chain can't eat into the finished lower one.
    // Counting down to 1 and reading i - 1 keeps the unsigned index from wrapping.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    // The upper chain ends on the point the lower one began with; the last entry is that repeat.
    hull.resize(k - 1);
    // A hull with too many corners is given up whole, not trimmed. Points all on one line end here
    // as well, with two corners left.
    if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        return {};
    }
    float area = 0.0f;
    for (size_t i = 0; i < hull.size(); ++i) {
        // The fan of cross products adds up to twice the area: a unit square gives 0 + 1 + 1 + 0 =
        // 2, halved below to 1.
        area += cross(hull[0], hull[i], hull[(i + 1) % hull.size()]);
    }
    if (area * 0.5f <= 100.0f * b2_epsilon) {
        return {};
    }
    std::vector<b2Vec2> result;
    for (const glm::vec2& p : hull) {
        result.push_back(ToB2(p));
    }
    return result;
}

}  // namespace

// Walks from the collider's own object up through its parents, so the nearest usable body wins. A
// destroyed or inactive body doesn't stop the search; one further up may still be taken.
Rigidbody2D* PhysicsWorld2D::FindBody(const Collider2D& collider) {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetSceneObject().Components()) {
            auto* body = detail::ComponentAs<Rigidbody2D>(*component);
            if (body != nullptr && !body->IsDestroyed() && body->_active) {
                return body;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (collider._enabledInWorld) {
        return;
    }
    collider._enabledInWorld = true;
    _colliders.push_back(&collider);
    Attach(collider);
}

// With notify, reported pairs get their exit callbacks; without it they are killed silently.
// Either way they are dead before Detach destroys the fixtures, so a contact that Box2D ends then
// finds no pair in the index.
void PhysicsWorld2D::RemoveCollider(Collider2D& collider, bool notify) {
    if (!collider._enabledInWorld) {
        return;
    }
    if (notify) {
        EndContactsOf(collider);
    } else {
        for (auto& pair : _pairs) {
            if (!pair->dead && (pair->a == &collider || pair->b == &collider)) {
                Kill(*pair);
            }
        }
    }
    // Exit callbacks may have removed it already.
    if (!collider._enabledInWorld) {
        return;
    }
    collider._enabledInWorld = false;
    Detach(collider);
    std::erase(_colliders, &collider);
}

// Attaches the collider afresh, which looks up its body again. Pairs already reported get an exit
// first, and touching that is found again afterwards counts as a new pair with its own enter.
void PhysicsWorld2D::Rejoin(Collider2D& collider) {
    if (!collider._enabledInWorld) {
        return;
    }
    EndContactsOf(collider);
    if (!collider._enabledInWorld) {
        return;
    }
    Detach(collider);
    Attach(collider);
}

// Replaces the fixtures on the same body and leaves the pairs alive. If touching is found again
// before the next Dispatch, the pair goes on with a stay instead of an exit and an enter.
void PhysicsWorld2D::RebuildShapes(Collider2D& collider) {
    if (!collider._enabledInWorld || collider._body == nullptr) {
        return;
    }
    DestroyShapes(collider);
    CreateShapes(collider);
    if (collider._attached != nullptr) {
        collider._attached->ApplyMass();
    }
}

void PhysicsWorld2D::UpdateMaterial(Collider2D& collider) {
    const float friction = collider.Friction();
    const float bounciness = collider.Bounciness();
    for (b2Fixture* fixture : collider._fixtures) {
        fixture->SetFriction(friction);
        fixture->SetRestitution(bounciness);
    }
    // Contacts already made keep their mixed values; refresh them.
    for (b2ContactEdge* edge = collider._body != nullptr ? collider._body->GetContactList() : nullptr;
         edge != nullptr; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // The body's contact list also holds contacts of other colliders on that body, so each one
        // is checked for this collider.
        if (ColliderOf(contact->GetFixtureA()) == &collider ||
            ColliderOf(contact->GetFixtureB()) == &collider) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
    collider._materialVersion = collider._material != nullptr ? collider._material->Version() : 0;
}

void PhysicsWorld2D::Attach(Collider2D& collider) {
    Rigidbody2D* body = FindBody(collider);
    if (body != nullptr && body->_body != nullptr) {
        // The body is synced before CreateShapes, which maps the points through the body's current
        // transform.
        SyncBody(*body);
        collider._attached = body;
        collider._body = body->_body;
    } else {
        const Transform& transform = collider.GetTransform();
        const glm::vec3 position = transform.Position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(position.x, position.y);
        def.angle = Angle2D(transform);
        collider._attached = nullptr;
        collider._ownStaticBody = _world->CreateBody(&def);
        collider._body = collider._ownStaticBody;
    }
    collider._syncedVersion = collider.GetTransform().WorldVersion();
    // ShouldCollide reads this stored layer, not the scene object's.
    collider._layer = collider.GetSceneObject().Layer();
    collider._materialVersion = collider._material != nullptr ? collider._material->Version() : 0;
    CreateShapes(collider);
    if (collider._attached != nullptr) {
        // Box2D recomputes a body's mass as fixtures with density are added, so this has to follow
        // the last of them.
        collider._attached->ApplyMass();
    }
}

// The shapes go first, since DestroyShapes works through _body, which is cleared at the end. An
// attached body may have lost its b2Body by now, and then there is no mass to update.
void PhysicsWorld2D::Detach(Collider2D& collider) {
    DestroyShapes(collider);
    if (collider._ownStaticBody != nullptr) {
        _world->DestroyBody(collider._ownStaticBody);
        collider._ownStaticBody = nullptr;
    } else if (collider._attached != nullptr && collider._attached->_body != nullptr) {
        collider._attached->ApplyMass();
    }
    collider._body = nullptr;
    collider._attached = nullptr;
}

void PhysicsWorld2D::CreateShapes(Collider2D& collider) {
    std::vector<ShapePiece2D> pieces;
    collider.CollectPieces(pieces);
    // A Box2D body has a position and an angle but no scale, so scale and skew are baked into the
    // points here. The map used is kept on the collider.
    const Affine2 map = ColliderToBody(collider, *collider._body);
    collider._builtAxisX = map.axisX;
    collider._builtAxisY = map.axisY;
    collider._builtOrigin = map.origin;

    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = collider.Friction();
    def.restitution = collider.Bounciness();
    def.isSensor = collider._isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    const auto add = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so a local shape may be passed and go out of scope
        // afterwards.
        def.shape = &shape;
        collider._fixtures.push_back(collider._body->CreateFixture(&def));
    };
    bool droppedPiece = false;
    for (const ShapePiece2D& piece : pieces) {
        switch (piece.kind) {
            case ShapePiece2D::Kind::Circle: {
                const float radius = piece.radius * map.RadiusScale();
                // Written as a negated comparison so that a NaN radius is skipped too. A radius of
                // 0.5 under axes of length 2 and 3 becomes 1.5.
                if (piece.points.empty() || !(radius > 0.0f)) {
                    continue;
                }
                b2CircleShape circle;
                circle.m_p = ToB2(map.Apply(piece.points[0]));
                circle.m_radius = radius;
                add(circle);
                break;
            }
            case ShapePiece2D::Kind::Polygon: {
                std::vector<glm::vec2> points;
                for (const glm::vec2& p : piece.points) {
                    points.push_back(map.Apply(p));
                }
                // The hull is taken after mapping, because a mirroring scale reverses the winding
                // and Box2D wants counter-clockwise corners.
                const std::vector<b2Vec2> hull = SafeHull(points);
                if (hull.empty()) {
                    // A piece that only the object's scale makes too small (an object growing from
                    // scale 0) waits for a usable size; the shapes are rebuilt as the scale changes.
                    droppedPiece = droppedPiece || SafeHull(piece.points).empty();
                    continue;
                }
                b2PolygonShape polygon;
                polygon.Set(hull.data(), static_cast<int32>(hull.size()));
                add(polygon);
                break;
            }
            case ShapePiece2D::Kind::Chain: {
                // Two-sided segments: an edge collider stops things from either side.
                for (size_t i = 0; i + 1 < piece.points.size(); ++i) {
                    const glm::vec2 a = map.Apply(piece.points[i]);
                    const glm::vec2 b = map.Apply(piece.points[i + 1]);
                    // Segments no longer than the slop are skipped. Four points give up to three
                    // edges, and an empty or single-point chain gives none.
                    if (glm::length(b - a) <= b2_linearSlop) {
                        continue;
                    }
                    b2EdgeShape edge;
                    edge.SetTwoSided(ToB2(a), ToB2(b));
                    add(edge);
                }
                break;
            }
        }
    }
    // Shapes can be rebuilt many times, so the warning is given once per collider.
    if (droppedPiece && !collider._reportedDroppedPiece) {
        collider._reportedDroppedPiece = true;
        Log::Warning(collider.GetSceneObject().Name() +
                     ": a collider piece is too small or too thin for the physics engine and was left out");
    }
}

void PhysicsWorld2D::DestroyShapes(Collider2D& collider) {
    // The list is moved out first, so nothing that edits _fixtures during the loop disturbs it.
    // With no fixtures left _body isn't touched, and it may be null.
    std::vector<b2Fixture*> fixtures = std::move(collider._fixtures);
    collider._fixtures.clear();
    for (b2Fixture* fixture : fixtures) {
        collider._body->DestroyFixture(fixture);
    }
}

// All the pairs are killed before the first callback runs, so callbacks already see the contacts
// as over. Pairs whose enter was never reported get no exit.
void PhysicsWorld2D::EndContactsOf(Collider2D& collider) {
    std::vector<ContactPair*> ended;
    for (auto& pair : _pairs) {
        if (!pair->dead && (pair->a == &collider || pair->b == &collider)) {
            ended.push_back(pair.get());
            Kill(*pair);
        }
    }
    // While the depth is above zero a nested Dispatch doesn't compact, which keeps the pointers in
    // ended valid.
    ++_dispatchDepth;
    for (ContactPair* pair : ended) {
        if (pair->reported) {
            Deliver(*pair, EventKind::Exit);
        }
    }
    --_dispatchDepth;
}

}  // namespace Engine::detail
