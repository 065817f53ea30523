/*
 * Turns Box2D's contacts between fixtures into enter, stay and exit callbacks between colliders.
 * Box2D's begin and end calls only edit the contact list of a ContactPair, which gathers all
 * contacts of two colliders; overlaps of kinematic triggers are added as a flag on the same pairs.
 * Dispatch later compares each pair's touching state with what was already reported and delivers
 * the difference. Killed pairs leave the index at once but stay in memory until no dispatch is
 * running, because callbacks can end pairs or start another dispatch.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/PhysicsWorld2DGeometry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::detail {

using physics2d::PairKey;
using physics2d::ToGlm;

namespace {

template <class Call>
void CallComponents(SceneObject& object, Call&& call) {
    // Components added during a callback are called too; removals wait for the end of the frame.
    const Component* transform = &object.GetTransform();
    // The index and the size are read anew each time round, because a callback that adds a
    // component may move the vector's storage.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        // The transform has no contact hooks: skip the call.
        if (component == transform || component->IsDestroyed()) {
            continue;
        }
        // An exception is logged and the remaining components are still called. It also doesn't
        // unwind through the dispatch code, which would leave _dispatchDepth raised.
        try {
            call(*component);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace

// Finds the live pair of two colliders or makes it. The order of the arguments doesn't matter:
// instance IDs 7 and 3 give the same key as 3 and 7, and the collider with ID 3 becomes a.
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
    // Settled when the pair is made; a later change of _isTrigger doesn't alter a living pair.
    pair->trigger = first._isTrigger || second._isTrigger;
    const auto velocityOf = [](const Collider2D& c) {
        return c._body != nullptr ? ToGlm(c._body->GetLinearVelocity()) : glm::vec2(0.0f);
    };
    // Velocity of b as seen from a, read once, so stay and exit report the same value as enter.
    // With a moving at (1,0) and b at (-2,0) it is (-3,0). A collider without a body counts as at
    // rest.
    pair->relativeVelocity = velocityOf(*pair->b) - velocityOf(*pair->a);
    // The pair's address doesn't change when its unique_ptr moves into the vector, so the index
    // and the caller can hold on to it.
    ContactPair& ref = *pair;
    _pairIndex.emplace(key, &ref);
    _pairs.push_back(std::move(pair));
    return ref;
}

// Leaves the pair in _pairs, so it can be called while that vector is being walked. With the key
// gone from the index, a new touch between the same colliders makes a new pair.
void PhysicsWorld2D::Kill(ContactPair& pair) {
    if (pair.dead) {
        return;
    }
    pair.dead = true;
    pair.contacts.clear();
    _pairIndex.erase(pair.key);
}

// Frees the dead pairs. Event lists hold raw pointers to them, so this must not run while a
// dispatch or EndContactsOf is delivering.
void PhysicsWorld2D::Compact() {
    std::erase_if(_pairs, [](const std::unique_ptr<ContactPair>& pair) { return pair->dead; });
}

// Two colliders made of several fixtures can have several contacts at once; they all collect in
// one pair, so one enter covers them.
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
    // Looks the pair up without creating it, since the contact may end after its pair was killed.
    // An emptied pair stays until Dispatch, so touching that stops and resumes between two
    // dispatches is reported as a stay.
    if (const auto it = _pairIndex.find(PairKey(*a, *b)); it != _pairIndex.end()) {
        std::erase(it->second->contacts, contact);
    }
}

// Decides by layers and ignored pairs, and is also asked directly for the kinematic overlaps. A
// fixture without a collider collides with everything.
bool PhysicsWorld2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return LayersCollide(a->_layer, b->_layer) && !IgnoresCollision(*a, *b);
}

// Box2D calls this for a joint that goes down with one of its bodies. The owner's pointer is
// cleared only if it still names this joint, not a newer one.
void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    auto* owner = reinterpret_cast<TargetJoint2D*>(joint->GetUserData().pointer);
    if (owner != nullptr && owner->_joint == static_cast<b2MouseJoint*>(joint)) {
        owner->_joint = nullptr;
    }
}

// Called for fixtures that go with their body, not for those passed to DestroyFixture. Dropping
// the pointer keeps DestroyShapes from destroying a fixture twice.
void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* collider = ColliderOf(fixture)) {
        std::erase(collider->_fixtures, fixture);
    }
}

void PhysicsWorld2D::SynthesizeKinematicTriggers() {
    // The flags are rebuilt from nothing each time, and the walk over the pairs is skipped when
    // the last pass set none.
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
                // Dynamic bodies are left out because Box2D makes real contacts for them.
                if (&otherBody == &kinematic || otherBody.GetType() == b2_dynamicBody) {
                    return;
                }
                if (!fixture->IsSensor() && !other.IsSensor()) {
                    return;
                }
                // The box query works on enlarged boxes, so the shapes are tested exactly. Child 0
                // is the whole shape for the circles, polygons and single edges that CreateShapes
                // makes.
                if (!ShouldCollide(fixture, &other) ||
                    !b2TestOverlap(fixture->GetShape(), 0, other.GetShape(), 0, kinematic.GetTransform(),
                                   otherBody.GetTransform())) {
                    return;
                }
                Collider2D* a = ColliderOf(fixture);
                Collider2D* b = ColliderOf(&other);
                if (a != nullptr && b != nullptr && a != b) {
                    // Two kinematic bodies find each other from both sides; both finds land on one
                    // pair, so setting the flag twice does no harm.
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

// A pair touching in three dispatches and gone in the fourth gets enter, stay, stay, exit. All
// events are gathered before the first callback, because callbacks can add pairs and move the
// storage of _pairs.
void PhysicsWorld2D::Dispatch() {
    if (_dispatchDepth == 0) {
        Compact();
    }
    ++_dispatchDepth;
    std::vector<PendingEvent> events;
    // Borrows the member's buffer to save allocations. A dispatch started from a callback finds
    // _events empty and works on its own list.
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
            // Without a report beforehand the pair dies unannounced: touching that began and ended
            // between two dispatches gives no events.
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
    // The first side's callback may have killed the pair; the second side then hears no enter or
    // stay. An exit goes to both sides, as its pair is already dead.
    if (kind == EventKind::Exit || !pair.dead) {
        DeliverSide(b, a, pair, kind, false);
    }
}

void PhysicsWorld2D::DeliverSide(Collider2D& own, Collider2D& other, ContactPair& pair, EventKind kind,
                                 bool ownIsA) {
    SceneObject& ownObject = own.GetSceneObject();
    SceneObject* bodyObject = own._attached != nullptr ? &own._attached->GetSceneObject() : nullptr;
    // Cleared when the body sits on the collider's own object, so its components aren't called
    // twice.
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
    // The stored velocity is b minus a, which is other minus own for side a; side b gets it
    // negated. An exit is given an empty list, since its contacts are over.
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

// Reads the current state, not what was reported, so it can be true before the enter has been
// delivered.
bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const auto it = _pairIndex.find(PairKey(a, b));
    return it != _pairIndex.end() && (!it->second->contacts.empty() || it->second->synthesized);
}

// Walks _pairs directly, so visit must not do anything that adds or compacts pairs. For an overlap
// known only from the kinematic trigger pass, the contact list handed over is empty.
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
    // Contacts of sensors have no manifold points, so they add nothing.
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
        // Taken at the contact point, so the spin of both bodies counts as well as their linear
        // motion.
        point.relativeVelocity = ToGlm(otherBody.GetLinearVelocityFromWorldPoint(manifold.points[i]) -
                                       ownBody.GetLinearVelocityFromWorldPoint(manifold.points[i]));
        // Seen from own, collider and rigidbody name the other side, while the fields beginning
        // with "other" name own.
        point.collider = other;
        point.otherCollider = const_cast<Collider2D*>(&own);
        point.rigidbody = other != nullptr ? other->AttachedRigidbody() : nullptr;
        point.otherRigidbody = own.AttachedRigidbody();
        out.push_back(point);
    }
}

}  // namespace Engine::detail
