#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::detail {
namespace {

PhysicsWorld2D* s_instance = nullptr;

constexpr float MAX_QUERY_DISTANCE = 100000.0f;
constexpr float POSE_TOLERANCE = 1e-5f;

b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    const auto ia = static_cast<uint32_t>(a.GetInstanceID());
    const auto ib = static_cast<uint32_t>(b.GetInstanceID());
    return ia < ib ? (static_cast<uint64_t>(ia) << 32) | ib : (static_cast<uint64_t>(ib) << 32) | ia;
}

// A 2D affine map: p -> axisX * p.x + axisY * p.y + origin.
struct Affine2 {
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};
    glm::vec2 origin{0.0f};
    glm::vec2 Apply(const glm::vec2& p) const { return axisX * p.x + axisY * p.y + origin; }
    // Scale of a circle under the map: the larger axis, as the phone engine does.
    float RadiusScale() const { return std::max(glm::length(axisX), glm::length(axisY)); }
};

Affine2 WorldAffine(const Transform& transform) {
    const glm::mat4 m = transform.LocalToWorldMatrix();
    return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}};
}

// The transform's angle about z in radians, from where its right axis points.
float Angle2D(const Transform& transform) {
    const glm::vec3 right = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(right.y, right.x);
}

glm::vec2 InverseRotate(const b2Rot& q, const glm::vec2& v) {
    return {q.c * v.x + q.s * v.y, -q.s * v.x + q.c * v.y};
}

Affine2 ColliderToBody(const Collider2D& collider, const b2Body& body) {
    const Affine2 world = WorldAffine(collider.GetTransform());
    const b2Transform& xf = body.GetTransform();
    return {InverseRotate(xf.q, world.axisX), InverseRotate(xf.q, world.axisY),
            InverseRotate(xf.q, world.origin - ToGlm(xf.p))};
}

bool Near(const glm::vec2& a, const glm::vec2& b) {
    return std::abs(a.x - b.x) <= POSE_TOLERANCE * std::max(1.0f, std::abs(a.x)) &&
           std::abs(a.y - b.y) <= POSE_TOLERANCE * std::max(1.0f, std::abs(a.y));
}

// The convex hull (counter-clockwise, no collinear points) of points welded as Box2D welds them;
// empty when it would be too thin for Box2D to accept.
std::vector<b2Vec2> SafeHull(const std::vector<glm::vec2>& input) {
    std::vector<glm::vec2> points;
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
    std::vector<glm::vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        return {};
    }
    float area = 0.0f;
    for (size_t i = 0; i < hull.size(); ++i) {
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

class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(const std::function<void(b2Fixture&)>& visit) : _visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _visit(*fixture);
        return true;
    }

private:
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
        return 1.0f;
    }
    std::vector<Hit> hits;
};

template <class Call>
void CallComponents(SceneObject& object, Call&& call) {
    // Components added during a callback are called too; removals wait for the end of the frame.
    const Component* transform = &object.GetTransform();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        // The transform has no contact hooks: skip the call.
        if (component == transform || component->IsDestroyed()) {
            continue;
        }
        try {
            call(*component);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace

// ---- instance ----

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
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

void PhysicsWorld2D::Reset() {
    delete s_instance;
    s_instance = new PhysicsWorld2D();
}

PhysicsWorld2D::PhysicsWorld2D() : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    _world->SetContactListener(this);
    _world->SetContactFilter(this);
    _world->SetDestructionListener(this);
    b2BodyDef groundDef;
    _ground = _world->CreateBody(&groundDef);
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
    _pairs.clear();
    _pairIndex.clear();
    _world->SetContactListener(nullptr);
    _world->SetDestructionListener(nullptr);
}

glm::vec2 PhysicsWorld2D::Gravity() const {
    return ToGlm(_world->GetGravity());
}

void PhysicsWorld2D::SetGravity(const glm::vec2& gravity) {
    _world->SetGravity(ToB2(gravity));
    for (Rigidbody2D* body : _bodies) {
        if (body->_body != nullptr) {
            body->_body->SetAwake(true);
        }
    }
}

bool PhysicsWorld2D::LayersCollide(int layer1, int layer2) const {
    return (_layerMasks[static_cast<size_t>(layer1) & 31u] & (1u << (static_cast<unsigned>(layer2) & 31u))) !=
           0;
}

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
    if (ignore ? !_ignoredPairs.insert(key).second : _ignoredPairs.erase(key) == 0) {
        return;
    }
    Refilter(const_cast<Collider2D&>(a));
    Refilter(const_cast<Collider2D&>(b));
}

bool PhysicsWorld2D::IgnoresCollision(const Collider2D& a, const Collider2D& b) const {
    return _ignoredPairs.count(PairKey(a, b)) != 0;
}

void PhysicsWorld2D::Refilter(Collider2D& collider) {
    for (b2Fixture* fixture : collider._fixtures) {
        fixture->Refilter();
        // Box2D only looks at pairs with an awake body; a pair allowed again must be seen.
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // Computed, not the proxy's box: a body out of the simulation has no proxies.
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            QueryBox(box, [](b2Fixture& other) {
                if (other.GetBody()->GetType() != b2_staticBody) {
                    other.GetBody()->SetAwake(true);
                }
            });
        }
    }
}

// ---- colliders ----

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
    collider._layer = collider.GetSceneObject().Layer();
    collider._materialVersion = collider._material != nullptr ? collider._material->Version() : 0;
    CreateShapes(collider);
    if (collider._attached != nullptr) {
        collider._attached->ApplyMass();
    }
}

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
        def.shape = &shape;
        collider._fixtures.push_back(collider._body->CreateFixture(&def));
    };
    bool droppedPiece = false;
    for (const ShapePiece2D& piece : pieces) {
        switch (piece.kind) {
            case ShapePiece2D::Kind::Circle: {
                const float radius = piece.radius * map.RadiusScale();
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
    if (droppedPiece && !collider._reportedDroppedPiece) {
        collider._reportedDroppedPiece = true;
        Log::Warning(collider.GetSceneObject().Name() +
                     ": a collider piece is too small or too thin for the physics engine and was left out");
    }
}

void PhysicsWorld2D::DestroyShapes(Collider2D& collider) {
    std::vector<b2Fixture*> fixtures = std::move(collider._fixtures);
    collider._fixtures.clear();
    for (b2Fixture* fixture : fixtures) {
        collider._body->DestroyFixture(fixture);
    }
}

void PhysicsWorld2D::EndContactsOf(Collider2D& collider) {
    std::vector<ContactPair*> ended;
    for (auto& pair : _pairs) {
        if (!pair->dead && (pair->a == &collider || pair->b == &collider)) {
            ended.push_back(pair.get());
            Kill(*pair);
        }
    }
    ++_dispatchDepth;
    for (ContactPair* pair : ended) {
        if (pair->reported) {
            Deliver(*pair, EventKind::Exit);
        }
    }
    --_dispatchDepth;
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
    if (destroy && body._body != nullptr) {
        _world->DestroyBody(body._body);
        body._body = nullptr;
    }
}

void PhysicsWorld2D::AddJoint(TargetJoint2D& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) {
        _joints.push_back(&joint);
    }
}

void PhysicsWorld2D::RemoveJoint(TargetJoint2D& joint) {
    std::erase(_joints, &joint);
}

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
    if (current.x != position.x || current.y != position.y || body._body->GetAngle() != angle) {
        body._body->SetTransform(b2Vec2(position.x, position.y), angle);
        if (body._type != RigidbodyType2D::Static) {
            body._body->SetAwake(true);
        }
    }
    body._writtenPosition = glm::vec2(position);
    body._writtenZ = position.z;
    body._writtenAngle = body._body->GetAngle();
    body._writtenFlat = std::abs(rotation.x) < 1e-6f && std::abs(rotation.y) < 1e-6f;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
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
    const glm::vec3 position =
        untouched ? glm::vec3(body._writtenPosition, body._writtenZ) : transform.Position();
    if (position.x != xf.p.x || position.y != xf.p.y) {
        transform.SetPosition(glm::vec3(xf.p.x, xf.p.y, position.z));
    }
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
    body._syncedVersion = transform.WorldVersion();
}

// ---- stepping ----

void PhysicsWorld2D::BeforeStep(float deltaSeconds) {
    for (Rigidbody2D* body : _bodies) {
        if (!body->InWorld()) {
            continue;
        }
        b2Body& b = *body->_body;
        body->_moveLinear = false;
        body->_moveAngular = false;
        const bool dynamic = body->_type == RigidbodyType2D::Dynamic;
        if (body->_movePosition) {
            body->_savedVelocity = ToGlm(b.GetLinearVelocity());
            glm::vec2 velocity = (*body->_movePosition - ToGlm(b.GetPosition())) / deltaSeconds;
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
            float spin = (glm::radians(*body->_moveRotation) - b.GetAngle()) / deltaSeconds;
            if (dynamic) {
                spin *= 1.0f + deltaSeconds * b.GetAngularDamping();
            }
            b.SetAngularVelocity(spin);
            b.SetAwake(true);
            body->_moveRotation.reset();
            body->_moveAngular = true;
        }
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
            collider->_syncedVersion = &own == &collider->_attached->GetTransform()
                                           ? collider->_attached->_syncedVersion
                                           : own.WorldVersion();
        }
    }
}

void PhysicsWorld2D::Step(float deltaSeconds) {
    if (!(deltaSeconds > 0.0f)) {
        return;
    }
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
    Dispatch();
}

// ---- contacts ----

PhysicsWorld2D::ContactPair& PhysicsWorld2D::PairFor(Collider2D& first, Collider2D& second) {
    const uint64_t key = PairKey(first, second);
    if (const auto it = _pairIndex.find(key); it != _pairIndex.end()) {
        return *it->second;
    }
    auto pair = std::make_unique<ContactPair>();
    const bool firstIsA = first.GetInstanceID() < second.GetInstanceID();
    pair->a = firstIsA ? &first : &second;
    pair->b = firstIsA ? &second : &first;
    pair->key = key;
    pair->trigger = first._isTrigger || second._isTrigger;
    const auto velocityOf = [](const Collider2D& c) {
        return c._body != nullptr ? ToGlm(c._body->GetLinearVelocity()) : glm::vec2(0.0f);
    };
    pair->relativeVelocity = velocityOf(*pair->b) - velocityOf(*pair->a);
    ContactPair& ref = *pair;
    _pairIndex.emplace(key, &ref);
    _pairs.push_back(std::move(pair));
    return ref;
}

void PhysicsWorld2D::Kill(ContactPair& pair) {
    if (pair.dead) {
        return;
    }
    pair.dead = true;
    pair.contacts.clear();
    _pairIndex.erase(pair.key);
}

void PhysicsWorld2D::Compact() {
    std::erase_if(_pairs, [](const std::unique_ptr<ContactPair>& pair) { return pair->dead; });
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a == nullptr || b == nullptr || a == b) {
        return;
    }
    PairFor(*a, *b).contacts.push_back(contact);
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a == nullptr || b == nullptr) {
        return;
    }
    if (const auto it = _pairIndex.find(PairKey(*a, *b)); it != _pairIndex.end()) {
        std::erase(it->second->contacts, contact);
    }
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return LayersCollide(a->_layer, b->_layer) && !IgnoresCollision(*a, *b);
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    auto* owner = reinterpret_cast<TargetJoint2D*>(joint->GetUserData().pointer);
    if (owner != nullptr && owner->_joint == static_cast<b2MouseJoint*>(joint)) {
        owner->_joint = nullptr;
    }
}

void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* collider = ColliderOf(fixture)) {
        std::erase(collider->_fixtures, fixture);
    }
}

void PhysicsWorld2D::SynthesizeKinematicTriggers() {
    if (_anySynthesized) {
        for (auto& pair : _pairs) {
            pair->synthesized = false;
        }
        _anySynthesized = false;
    }
    // Box2D makes no contacts between two kinematic bodies, nor a kinematic and a static one; a
    // trigger among them still has to hear about the overlap.
    for (Rigidbody2D* body : _bodies) {
        if (!body->InWorld() || body->_type != RigidbodyType2D::Kinematic) {
            continue;
        }
        b2Body& kinematic = *body->_body;
        for (b2Fixture* fixture = kinematic.GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            const std::function<void(b2Fixture&)> visit = [&](b2Fixture& other) {
                b2Body& otherBody = *other.GetBody();
                if (&otherBody == &kinematic || otherBody.GetType() == b2_dynamicBody) {
                    return;
                }
                if (!fixture->IsSensor() && !other.IsSensor()) {
                    return;
                }
                if (!ShouldCollide(fixture, &other) ||
                    !b2TestOverlap(fixture->GetShape(), 0, other.GetShape(), 0, kinematic.GetTransform(),
                                   otherBody.GetTransform())) {
                    return;
                }
                Collider2D* a = ColliderOf(fixture);
                Collider2D* b = ColliderOf(&other);
                if (a != nullptr && b != nullptr && a != b) {
                    PairFor(*a, *b).synthesized = true;
                    _anySynthesized = true;
                }
            };
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                QueryBox(fixture->GetAABB(child), visit);
            }
        }
    }
}

void PhysicsWorld2D::Dispatch() {
    if (_dispatchDepth == 0) {
        Compact();
    }
    ++_dispatchDepth;
    std::vector<PendingEvent> events;
    events.swap(_events);
    events.clear();
    for (auto& pair : _pairs) {
        if (pair->dead) {
            continue;
        }
        const bool touching = !pair->contacts.empty() || pair->synthesized;
        if (touching) {
            events.push_back({pair.get(), pair->reported ? EventKind::Stay : EventKind::Enter});
            pair->reported = true;
        } else {
            if (pair->reported) {
                events.push_back({pair.get(), EventKind::Exit});
            }
            Kill(*pair);
        }
    }
    for (const PendingEvent& event : events) {
        // A callback may have ended a pair that was still to hear its enter or stay.
        if (event.kind != EventKind::Exit && event.pair->dead) {
            continue;
        }
        Deliver(*event.pair, event.kind);
    }
    events.clear();
    _events.swap(events);
    --_dispatchDepth;
}

void PhysicsWorld2D::Deliver(ContactPair& pair, EventKind kind) {
    Collider2D& a = *pair.a;
    Collider2D& b = *pair.b;
    DeliverSide(a, b, pair, kind, true);
    if (kind == EventKind::Exit || !pair.dead) {
        DeliverSide(b, a, pair, kind, false);
    }
}

void PhysicsWorld2D::DeliverSide(Collider2D& own, Collider2D& other, ContactPair& pair, EventKind kind,
                                 bool ownIsA) {
    SceneObject& ownObject = own.GetSceneObject();
    SceneObject* bodyObject = own._attached != nullptr ? &own._attached->GetSceneObject() : nullptr;
    if (bodyObject == &ownObject) {
        bodyObject = nullptr;
    }
    // The collider's own object, then its body's when that is another object.
    const auto deliver = [&](const auto& call) {
        CallComponents(ownObject, call);
        if (bodyObject != nullptr) {
            CallComponents(*bodyObject, call);
        }
    };
    if (pair.trigger) {
        const auto call = [&](Component& component) {
            switch (kind) {
                case EventKind::Enter:
                    component.OnTriggerEnter2D(other);
                    break;
                case EventKind::Stay:
                    component.OnTriggerStay2D(other);
                    break;
                case EventKind::Exit:
                    component.OnTriggerExit2D(other);
                    break;
            }
        };
        deliver(call);
        return;
    }
    static const std::vector<b2Contact*> NO_CONTACTS;
    const Collision2D collision(other, own, ownIsA ? pair.relativeVelocity : -pair.relativeVelocity,
                                kind == EventKind::Exit ? &NO_CONTACTS : &pair.contacts);
    const auto call = [&](Component& component) {
        switch (kind) {
            case EventKind::Enter:
                component.OnCollisionEnter2D(collision);
                break;
            case EventKind::Stay:
                component.OnCollisionStay2D(collision);
                break;
            case EventKind::Exit:
                component.OnCollisionExit2D(collision);
                break;
        }
    };
    deliver(call);
}

bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const auto it = _pairIndex.find(PairKey(a, b));
    return it != _pairIndex.end() && (!it->second->contacts.empty() || it->second->synthesized);
}

void PhysicsWorld2D::ForEachTouching(
    const Collider2D& collider,
    const std::function<void(Collider2D&, const std::vector<b2Contact*>&, bool)>& visit) const {
    for (const auto& pair : _pairs) {
        if (pair->dead || (pair->contacts.empty() && !pair->synthesized)) {
            continue;
        }
        if (pair->a == &collider) {
            visit(*pair->b, pair->contacts, pair->trigger);
        } else if (pair->b == &collider) {
            visit(*pair->a, pair->contacts, pair->trigger);
        }
    }
}

void PhysicsWorld2D::AppendPoints(b2Contact& contact, const Collider2D& own,
                                  std::vector<ContactPoint2D>& out) {
    const int count = contact.GetManifold()->pointCount;
    if (count == 0) {
        return;
    }
    Collider2D* a = ColliderOf(contact.GetFixtureA());
    Collider2D* b = ColliderOf(contact.GetFixtureB());
    const bool ownIsA = a == &own;
    Collider2D* other = ownIsA ? b : a;
    b2Body& ownBody = *(ownIsA ? contact.GetFixtureA() : contact.GetFixtureB())->GetBody();
    b2Body& otherBody = *(ownIsA ? contact.GetFixtureB() : contact.GetFixtureA())->GetBody();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B; the own side is pushed away from the other one.
    const glm::vec2 normal = ownIsA ? -ToGlm(manifold.normal) : ToGlm(manifold.normal);
    for (int i = 0; i < count; ++i) {
        ContactPoint2D point;
        point.point = ToGlm(manifold.points[i]);
        point.normal = normal;
        point.separation = manifold.separations[i];
        point.relativeVelocity = ToGlm(otherBody.GetLinearVelocityFromWorldPoint(manifold.points[i]) -
                                       ownBody.GetLinearVelocityFromWorldPoint(manifold.points[i]));
        point.collider = other;
        point.otherCollider = const_cast<Collider2D*>(&own);
        point.rigidbody = other != nullptr ? other->AttachedRigidbody() : nullptr;
        point.otherRigidbody = own.AttachedRigidbody();
        out.push_back(point);
    }
}

// ---- queries ----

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
    return (layerMask & (1u << (static_cast<unsigned>(collider.GetSceneObject().Layer()) & 31u))) != 0;
}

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

std::vector<RaycastHit2D> PhysicsWorld2D::CastRay(const glm::vec2& origin, const glm::vec2& direction,
                                                  float distance, uint32_t layerMask, bool useTriggers,
                                                  bool firstOnly) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    const glm::vec2 unit = length > 0.0f ? direction / length : glm::vec2(0.0f);
    const float reach = std::isinf(distance) ? MAX_QUERY_DISTANCE : std::max(distance, 0.0f);
    const auto fill = [&](Collider2D& collider, const glm::vec2& point, const glm::vec2& normal,
                          float along) {
        RaycastHit2D hit;
        hit.collider = &collider;
        hit.rigidbody = collider.AttachedRigidbody();
        hit.transform = hit.rigidbody != nullptr ? &hit.rigidbody->GetTransform() : &collider.GetTransform();
        hit.point = point;
        hit.normal = normal;
        hit.centroid = point;
        hit.distance = along;
        hit.fraction = reach > 0.0f ? along / reach : 0.0f;
        hits.push_back(hit);
    };

    // A ray that starts inside a collider meets it at once.
    b2AABB start;
    start.lowerBound = ToB2(origin - glm::vec2(b2_epsilon));
    start.upperBound = ToB2(origin + glm::vec2(b2_epsilon));
    QueryBox(start, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(&fixture);
        if (collider != nullptr && PassesQuery(*collider, layerMask, useTriggers) &&
            fixture.TestPoint(ToB2(origin))) {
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
                fill(*collider, ToGlm(h.point), ToGlm(h.normal), h.fraction * reach);
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& l, const RaycastHit2D& r) { return l.distance < r.distance; });
    std::vector<RaycastHit2D> unique;
    for (const RaycastHit2D& hit : hits) {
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

bool PhysicsWorld2D::Overlaps(const b2Shape& shapeA, int childA, const b2Transform& xfA,
                              const b2Shape& shapeB, int childB, const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&shapeA, childA);
    input.proxyB.Set(&shapeB, childB);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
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
                polygon.m_radius = 0.0f;
                break;
            case b2Shape::e_edge:
                edge = static_cast<const b2EdgeShape&>(shape);
                edge.m_radius = 0.0f;
                break;
            case b2Shape::e_chain:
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
    manifold.pointCount = 0;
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
    const BareShape& first = swapped ? b : a;
    const BareShape& second = swapped ? a : b;
    b2WorldManifold world;
    world.Initialize(&manifold, swapped ? xfB : xfA, first.Get().m_radius, swapped ? xfA : xfB,
                     second.Get().m_radius);
    float deepest = 0.0f;
    for (int i = 0; i < manifold.pointCount; ++i) {
        deepest = std::min(deepest, world.separations[i]);
    }
    depth = -deepest;
    normal = swapped ? -ToGlm(world.normal) : ToGlm(world.normal);
    return true;
}

}  // namespace

ColliderDistance2D PhysicsWorld2D::Distance(const Collider2D& a, const Collider2D& b) {
    ColliderDistance2D result;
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
            float distance = output.distance - ra - rb;
            glm::vec2 normal(0.0f);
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
    result.isOverlapped = result.distance < 0.0f;
    return result;
}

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

void PhysicsWorld2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                     std::vector<Collider2D*>& out) {
    SyncTransforms();
    for (b2Fixture* own : collider._fixtures) {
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

std::vector<RaycastHit2D> PhysicsWorld2D::CastCollider(const Collider2D& collider, const glm::vec2& direction,
                                                       const ContactFilter2D& filter, float distance,
                                                       bool ignoreSiblings) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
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
        swept.Combine(start, end);
        QueryBox(swept, [&](b2Fixture& fixture) {
            Collider2D* other = ColliderOf(&fixture);
            if (other == nullptr || other == &collider || other->IsDestroyed() ||
                !filter.Accepts(other->_isTrigger, other->GetSceneObject().Layer())) {
                return;
            }
            if (ignoreSiblings && collider._attached != nullptr && other->_attached == collider._attached) {
                return;
            }
            RaycastHit2D hit;
            hit.collider = other;
            hit.rigidbody = other->_attached;
            hit.transform =
                hit.rigidbody != nullptr ? &hit.rigidbody->GetTransform() : &other->GetTransform();
            const b2Transform& otherXf = fixture.GetBody()->GetTransform();
            if (Overlaps(*own->GetShape(), 0, xf, *fixture.GetShape(), 0, otherXf)) {
                hit.point = centre;
                hit.normal = -unit;
                hit.centroid = centre;
                hits.push_back(hit);
                return;
            }
            b2ShapeCastInput input;
            input.proxyA.Set(fixture.GetShape(), 0);
            input.proxyA.m_radius = QueryRadius(*fixture.GetShape());
            input.proxyB.Set(own->GetShape(), 0);
            input.proxyB.m_radius = QueryRadius(*own->GetShape());
            input.transformA = otherXf;
            input.transformB = xf;
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input) && output.lambda <= 1.0f) {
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
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; })) {
            unique.push_back(hit);
        }
    }
    return unique;
}

void PhysicsWorld2D::ForgetIgnores(const Collider2D& collider) {
    const auto id = static_cast<uint32_t>(collider.GetInstanceID());
    std::erase_if(_ignoredPairs, [id](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
    });
}

}  // namespace Engine::detail
