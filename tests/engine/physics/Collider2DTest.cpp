/*
 * Runs 2D physics inside a headless engine and checks which contact callbacks the scripts on both
 * sides hear, along with touch queries, bounds, materials and body changes. Recorder components
 * append one line per callback to the fixture's shared calls list, so comparing that list checks
 * kind, order and number together. A test usually places objects with Box, makes them move with
 * Body, attaches listeners with Listen and advances time with Steps before comparing. Beginnings
 * are expected from a physics step, while many endings are expected as soon as a setter returns,
 * so where a check stands relative to Steps is part of what it tests.
 */
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

// Writes every contact callback it hears as "<listener> <kind> <other object>".
struct Recorder final : Component {
    std::string label;
    // Points into the fixture and is filled in by Listen after the component exists. Note
    // dereferences it unchecked, so it must be set before the first step that can report a
    // contact.
    Calls* calls = nullptr;
    // Stays -1 until a collision enter is heard, which tells "never called" apart from "called
    // with no contact points".
    int contactPoints = -1;
    glm::vec2 normal{0.0f};

    void Note(const std::string& kind, const Collider2D& other) {
        calls->push_back(label + " " + kind + " " + other.GetSceneObject().Name());
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    // The point count and normal are taken on enter and left alone by stay and exit, so a test can
    // still read the first touch after later steps.
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Note("CollisionEnter", collision.GetCollider());
        contactPoints = collision.ContactCount();
        // GetContact(0) needs at least one point; without one the normal keeps its zero value.
        if (contactPoints > 0) {
            normal = collision.GetContact(0).normal;
        }
    }
    void OnCollisionStay2D(const Collision2D& collision) override {
        Note("CollisionStay", collision.GetCollider());
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        Note("CollisionExit", collision.GetCollider());
    }
};

// Shared set-up for the tests below. Members are destroyed in reverse order of declaration, so the
// engine goes down first, while the log sink and the call list still exist.
class Collider2DTest : public ::testing::Test {
protected:
    // Before the engine: its shutdown still delivers exits.
    Calls calls;
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;

    // May be called more than once on an object: each call adds a separate Recorder with its own
    // label, all writing to the same list. The returned reference gives access to the contact data
    // or lets a test disable the listener.
    Recorder& Listen(SceneObject& object, const std::string& label) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.label = label;
        recorder.calls = &calls;
        return recorder;
    }

    // The object gets a collider and no body, so it acts as static scenery until a Rigidbody2D is
    // added. With the default size it reaches 0.5 to each side of its position.
    static SceneObject& Box(const std::string& name, glm::vec2 position, glm::vec2 size = {1.0f, 1.0f}) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(glm::vec3(position, 0.0f));
        object.AddComponent<BoxCollider2D>().SetSize(size);
        return object;
    }

    // Gravity is switched off so that a dynamic object stays where the test puts it. Tests that
    // need a fall add Rigidbody2D themselves or set the gravity scale again afterwards.
    static Rigidbody2D& Body(SceneObject& object, RigidbodyType2D type) {
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        body.SetGravityScale(0.0f);
        return body;
    }

    // Keeps only the lines of one listener.
    Calls Of(const std::string& label) const {
        Calls mine;
        for (const std::string& call : calls) {
            // Searching from position 0 makes this a prefix test. The added space matters: without
            // it "zone" would also match lines written by "zoneA".
            if (call.rfind(label + " ", 0) == 0) {
                mine.push_back(call);
            }
        }
        return mine;
    }

    // Steps frames until one physics step more has run (a 1/60 s frame runs none or one).
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // A 0.02 s frame amounts to one physics step, so count is both the number of frames
            // and the number of steps.
            engine.Frame(0.02);
        }
    }
};

}  // namespace

// Two recorders sit on the zone to show that a callback reaches all components of an object, in
// the order they were added.
TEST_F(Collider2DTest, TriggerEnterStayExitReachEveryComponentOnBothSidesInOrder) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listen(zone, "zoneA");
    Listen(zone, "zoneB");
    SceneObject& mover = Box("Mover", {5.0f, 0.0f});
    Rigidbody2D& body = Body(mover, RigidbodyType2D::Dynamic);
    Listen(mover, "mover");

    // A first step with the boxes apart: the zone ends at x = 1 and the mover begins at x = 4.5,
    // so nothing may be heard yet.
    Steps(1);
    EXPECT_TRUE(calls.empty());

    body.SetPosition({0.5f, 0.0f});
    // The mover now spans x from 0 to 1, inside the zone. The first of the two steps yields the
    // enter and the second the stay.
    Steps(2);
    body.SetPosition({6.0f, 0.0f});
    // The first step reports the exit; the second shows that nothing follows it.
    Steps(2);
    // The whole list is compared, so this also fixes that the zone's listeners are told before the
    // mover's within each phase.
    EXPECT_EQ(calls, (Calls{"zoneA TriggerEnter Mover", "zoneB TriggerEnter Mover", "mover TriggerEnter Zone",
                            "zoneA TriggerStay Mover", "zoneB TriggerStay Mover", "mover TriggerStay Zone",
                            "zoneA TriggerExit Mover", "zoneB TriggerExit Mover", "mover TriggerExit Zone"}));
}

TEST_F(Collider2DTest, StayFiresOncePerPhysicsStepNotPerFrame) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listen(zone, "zone");
    SceneObject& mover = Box("Mover", {0.0f, 0.0f});
    Body(mover, RigidbodyType2D::Dynamic);

    engine.Frame(0.02);   // one step: enter
    engine.Frame(0.1);    // five steps in one frame
    // Adds less time than a step needs, so no further stay may appear.
    engine.Frame(0.005);  // no step
    const Calls mine = Of("zone");
    // One enter from the first frame plus five stays from the second make six lines.
    ASSERT_EQ(mine.size(), 6u);
    EXPECT_EQ(mine.front(), "zone TriggerEnter Mover");
    EXPECT_EQ(std::count(mine.begin(), mine.end(), "zone TriggerStay Mover"), 5);
}

// Neither side is dynamic in these cases, yet a pair with a trigger in it must still be reported,
// whichever side carries the trigger flag.
TEST_F(Collider2DTest, KinematicTriggerPairsWithKinematicAndStaticCollidersAreReported) {
    struct Case {
        const char* name;
        RigidbodyType2D otherType;
        // When false the emitter gets no Rigidbody2D and otherType is not used.
        bool otherHasBody;
        bool triggerOnMover;
    };
    const Case cases[] = {
        {"kinematic trigger vs kinematic", RigidbodyType2D::Kinematic, true, true},
        {"kinematic vs kinematic trigger", RigidbodyType2D::Kinematic, true, false},
        {"kinematic trigger vs static body", RigidbodyType2D::Static, true, true},
        {"kinematic vs bodiless trigger", RigidbodyType2D::Static, false, false},
    };
    float lane = 0.0f;
    for (const Case& c : cases) {
        // Labels are the same in each case, so lines left from the previous one would spoil the
        // comparison.
        calls.clear();
        // Objects of earlier cases stay in the scene. Lanes ten units apart keep them out of
        // reach, as no box here extends more than 1 from its lane.
        lane += 10.0f;
        SceneObject& emitter = Box("Emitter", {0.0f, lane}, {2.0f, 2.0f});
        if (c.otherHasBody) {
            Body(emitter, c.otherType);
        }
        Listen(emitter, "emitter");
        SceneObject& dragged = Box("Dragged", {5.0f, lane});
        Rigidbody2D& body = Body(dragged, RigidbodyType2D::Kinematic);
        Listen(dragged, "dragged");
        (c.triggerOnMover ? dragged : emitter).GetComponent<BoxCollider2D>()->SetIsTrigger(true);

        // Dragged in by moving its transform, as the kit's draggers do.
        dragged.GetTransform().SetPosition({0.5f, lane, 0.0f});
        // A single step inside the emitter gives the enter without a stay; the next step, after
        // the move back out, gives the exit.
        Steps(1);
        dragged.GetTransform().SetPosition({5.0f, lane, 0.0f});
        Steps(1);
        // The sides are compared separately, so this test does not depend on which one is told
        // first.
        EXPECT_EQ(Of("emitter"), (Calls{"emitter TriggerEnter Dragged", "emitter TriggerExit Dragged"}))
            << c.name;
        EXPECT_EQ(Of("dragged"), (Calls{"dragged TriggerEnter Emitter", "dragged TriggerExit Emitter"}))
            << c.name;
        (void)body;
    }
}

// A spans x from -0.5 to 0.5 and the wall from 0 to 1, so they do overlap. With no trigger and no
// dynamic body involved, the pair must not be reported.
TEST_F(Collider2DTest, SolidKinematicPairsStaySilent) {
    SceneObject& a = Box("A", {0.0f, 0.0f});
    Body(a, RigidbodyType2D::Kinematic);
    Listen(a, "a");
    Box("Wall", {0.5f, 0.0f});
    Steps(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Collider2DTest, CollisionCallbacksCarryTheOtherColliderAndContactPoints) {
    SceneObject& ground = Box("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    Recorder& groundRecorder = Listen(ground, "ground");
    SceneObject& crate = Box("Crate", {0.0f, 1.0f});
    // Added directly instead of through Body, because the crate has to keep its gravity and fall
    // onto the ground.
    crate.AddComponent<Rigidbody2D>();
    Recorder& crateRecorder = Listen(crate, "crate");

    // Stops at the first line the crate hears, so its list holds just the enter. The limit of 60
    // steps makes a crate that never lands fail the check below instead of looping forever.
    for (int i = 0; i < 60 && Of("crate").empty(); ++i) {
        Steps(1);
    }
    ASSERT_EQ(Of("crate"), (Calls{"crate CollisionEnter Ground"}));
    EXPECT_EQ(Of("ground"), (Calls{"ground CollisionEnter Crate"}));
    // A box lying flat on a flat top touches it at two points, the ends of the shared edge.
    EXPECT_EQ(crateRecorder.contactPoints, 2);
    // Each side is pushed away from the other.
    EXPECT_NEAR(crateRecorder.normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(groundRecorder.normal.y, -1.0f, 1e-5f);
    Steps(1);
    EXPECT_EQ(Of("crate").back(), "crate CollisionStay Ground");
}

// The wheel has a collider but no body, and the vehicle has a body but no collider. The contact is
// delivered first to the collider's own object and then to the object whose body it belongs to.
TEST_F(Collider2DTest, ChildColliderContactsReachTheBodyObjectToo) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    SceneObject& vehicle = SceneObject::Create("Vehicle");
    vehicle.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Body(vehicle, RigidbodyType2D::Dynamic);
    Listen(vehicle, "vehicle");
    SceneObject& wheel = SceneObject::Create("Wheel", vehicle.GetTransform());
    wheel.AddComponent<CircleCollider2D>();
    Listen(wheel, "wheel");

    // Moving the parent carries the wheel along, and with it the collider, into the zone.
    vehicle.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(calls, (Calls{"wheel TriggerEnter Zone", "vehicle TriggerEnter Zone"}));
    ASSERT_NE(wheel.GetComponent<CircleCollider2D>()->AttachedRigidbody(), nullptr);
    EXPECT_EQ(wheel.GetComponent<CircleCollider2D>()->AttachedRigidbody(),
              vehicle.GetComponent<Rigidbody2D>());
}

TEST_F(Collider2DTest, DisabledComponentsStillHearContacts) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // Switches off the listening component, not the collider: contact callbacks are expected
    // regardless of the listener's enabled state.
    Listen(zone, "zone").SetEnabled(false);
    SceneObject& mover = Box("Mover", {0.0f, 0.0f});
    Body(mover, RigidbodyType2D::Dynamic);
    Steps(1);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerEnter Mover"}));
}

struct ToggleCase {
    const char* name;
    // A kinematic zone meets static and kinematic movers too; a bodiless one does not.
    bool kinematicZone;
    // A plain function pointer, so the lambdas passed in below must not capture anything.
    void (*toggle)(SceneObject& mover, bool on);
};

class Collider2DToggleTest : public Collider2DTest, public ::testing::WithParamInterface<ToggleCase> {};

// Runs once per ToggleCase. The mover is switched off and on again while overlapping the zone,
// without being moved, so the exit and the new enter can come from the switch alone.
TEST_P(Collider2DToggleTest, EndsContactsAtOnceAndBeginsThemAfresh) {
    const ToggleCase& c = GetParam();
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    if (c.kinematicZone) {
        Body(zone, RigidbodyType2D::Kinematic);
    }
    Listen(zone, "zone");
    SceneObject& mover = Box("Mover", {0.0f, 0.0f});
    Body(mover, RigidbodyType2D::Dynamic);
    // The trigger sits on the mover, so the zone hears trigger callbacks although its own collider
    // is solid.
    mover.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Steps(1);
    ASSERT_EQ(Of("zone"), (Calls{"zone TriggerEnter Mover"}));

    calls.clear();
    c.toggle(mover, false);
    // Checked before any further step, so the exit has to be delivered from within the toggle
    // call.
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerExit Mover"})) << "the exit comes at once";
    Steps(1);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerExit Mover"})) << "nothing while switched off";
    c.toggle(mover, true);
    Steps(1);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerExit Mover", "zone TriggerEnter Mover"}));
}

// The body type case needs a zone without a body. Made static, the mover then forms a static pair
// that is not reported, whereas a kinematic zone would go on meeting the static trigger. Case
// names become the test name suffixes.
INSTANTIATE_TEST_SUITE_P(
    Switches, Collider2DToggleTest,
    ::testing::Values(
        ToggleCase{"ColliderEnabled", true,
                   [](SceneObject& m, bool on) { m.GetComponent<BoxCollider2D>()->SetEnabled(on); }},
        ToggleCase{"ObjectActive", true, [](SceneObject& m, bool on) { m.SetActive(on); }},
        ToggleCase{"Simulated", true,
                   [](SceneObject& m, bool on) { m.GetComponent<Rigidbody2D>()->SetSimulated(on); }},
        ToggleCase{"BodyType", false,
                   [](SceneObject& m, bool on) {
                       m.GetComponent<Rigidbody2D>()->SetBodyType(on ? RigidbodyType2D::Dynamic
                                                                     : RigidbodyType2D::Static);
                   }}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(Collider2DTest, SwitchingIsTriggerTurnsTheTriggerPairIntoACollisionAndBack) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    Body(zone, RigidbodyType2D::Kinematic);
    Listen(zone, "zone");
    SceneObject& mover = Box("Mover", {0.0f, 0.0f});
    Body(mover, RigidbodyType2D::Dynamic);
    auto& collider = *mover.GetComponent<BoxCollider2D>();
    collider.SetIsTrigger(true);
    Steps(1);
    // Changing the flag during an overlap ends the pair under its old kind at once. The pair of
    // the new kind begins with the next step, so the check below precedes Steps.
    collider.SetIsTrigger(false);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerEnter Mover", "zone TriggerExit Mover"}));
    Steps(1);
    EXPECT_EQ(Of("zone").back(), "zone CollisionEnter Mover");
    calls.clear();
    // The same change in reverse: the exit is a collision exit, because the pair was solid when it
    // ended.
    collider.SetIsTrigger(true);
    EXPECT_EQ(Of("zone"), (Calls{"zone CollisionExit Mover"}));
    Steps(1);
    EXPECT_EQ(Of("zone"), (Calls{"zone CollisionExit Mover", "zone TriggerEnter Mover"}));
}

TEST_F(Collider2DTest, DestroyingAnObjectEndsItsContactsForTheOtherSide) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listen(zone, "zone");
    SceneObject& mover = Box("Mover", {0.0f, 0.0f});
    Body(mover, RigidbodyType2D::Dynamic);
    Listen(mover, "mover");
    Steps(1);
    calls.clear();
    Destroy(mover);
    // The frame lets the destruction take effect but is too short for a physics step, so the exit
    // cannot have come from stepping. The mover has a recorder too, and the comparison shows that
    // it hears nothing.
    engine.Frame(0.001);
    EXPECT_EQ(calls, (Calls{"zone TriggerExit Mover"}));
    Steps(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Collider2DTest, ACallbackMayDisableColliders) {
    // Disabling inside a callback is safe and ends the pair once.
    struct Disabler final : Component {
        Calls* calls = nullptr;
        void OnTriggerEnter2D(Collider2D& other) override {
            // Recorded before the disabling, because SetEnabled(false) delivers the exit from
            // inside this callback and the exit line must come second.
            calls->push_back("enter " + other.GetSceneObject().Name());
            other.SetEnabled(false);
        }
        void OnTriggerExit2D(Collider2D& other) override {
            calls->push_back("exit " + other.GetSceneObject().Name());
        }
    };
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone.AddComponent<Disabler>().calls = &calls;
    for (const char* name : {"One", "Two"}) {
        SceneObject& mover = Box(name, {0.0f, 0.0f});
        Body(mover, RigidbodyType2D::Dynamic);
    }
    // The first step brings both pairs; the other two show that disabled colliders produce nothing
    // more.
    Steps(3);
    // Both pairs begin in the same step, in the physics engine's order; each ends once, at once.
    ASSERT_EQ(calls.size(), 4u);
    // Skips the six characters of "enter ", so "enter One" must be followed by "exit One".
    // Comparing names this way avoids assuming which mover comes first.
    EXPECT_EQ(calls[1], "exit " + calls[0].substr(6));
    EXPECT_EQ(calls[3], "exit " + calls[2].substr(6));
    EXPECT_NE(calls[0], calls[2]);
}

TEST_F(Collider2DTest, LayerMatrixAndIgnoredPairsStopContacts) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listen(zone, "zone");
    SceneObject& mover = Box("Mover", {0.0f, 0.0f});
    Body(mover, RigidbodyType2D::Dynamic);
    Steps(1);
    ASSERT_EQ(Of("zone"), (Calls{"zone TriggerEnter Mover"}));

    calls.clear();
    // The query below passes the colliders in the opposite order, which checks that an ignored
    // pair has no direction.
    Physics2D::IgnoreCollision(*zone.GetComponent<Collider2D>(), *mover.GetComponent<Collider2D>());
    EXPECT_TRUE(
        Physics2D::GetIgnoreCollision(*mover.GetComponent<Collider2D>(), *zone.GetComponent<Collider2D>()));
    // Two steps, so that the list would show a renewed enter if the ignored pair were picked up
    // again.
    Steps(2);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerExit Mover"}));
    Physics2D::IgnoreCollision(*zone.GetComponent<Collider2D>(), *mover.GetComponent<Collider2D>(), false);
    Steps(1);
    EXPECT_EQ(Of("zone").back(), "zone TriggerEnter Mover");

    calls.clear();
    // The zone stays on layer 0, so the rule between 0 and 8 parts the two. Moving the mover to
    // layer 9 later lifts it from that rule without changing the matrix again.
    mover.SetLayer(8);
    Physics2D::IgnoreLayerCollision(0, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 0));
    Steps(2);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerExit Mover"}));
    mover.SetLayer(9);
    Steps(1);
    EXPECT_EQ(Of("zone").back(), "zone TriggerEnter Mover");
}

TEST_F(Collider2DTest, IsTouchingFollowsTheLastStep) {
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto& zoneCollider = *zone.GetComponent<BoxCollider2D>();
    zoneCollider.SetIsTrigger(true);
    SceneObject& mover = Box("Mover", {5.0f, 0.0f});
    auto& body = Body(mover, RigidbodyType2D::Dynamic);
    auto& moverCollider = *mover.GetComponent<BoxCollider2D>();
    Steps(1);
    EXPECT_FALSE(zoneCollider.IsTouching(moverCollider));
    body.SetPosition({0.0f, 0.0f});
    // Placing the body is not enough: touch queries answer from the contacts of the last step, so
    // one has to run first.
    Steps(1);
    EXPECT_TRUE(zoneCollider.IsTouching(moverCollider));
    EXPECT_TRUE(Physics2D::IsTouching(moverCollider, zoneCollider));
    EXPECT_TRUE(body.IsTouching(zoneCollider));
    // The argument is a bit mask with one bit per layer, and it is matched against the layer of
    // the touched collider, here the zone.
    EXPECT_TRUE(moverCollider.IsTouchingLayers(1u << LAYER_DEFAULT));
    EXPECT_FALSE(moverCollider.IsTouchingLayers(1u << 7));
    Collider2D* touching[4] = {};
    // The array has room for four but the return value counts the entries found, so only
    // touching[0] is meaningful.
    EXPECT_EQ(moverCollider.GetContacts(std::span<Collider2D*>(touching)), 1);
    EXPECT_EQ(touching[0], &zoneCollider);
}

TEST_F(Collider2DTest, BodyContactPointsListTheSolidContacts) {
    Box("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    // Starts with its lower edge at y = 0, exactly on top of the ground, so the thirty steps serve
    // to settle it instead of dropping it.
    SceneObject& crate = Box("Crate", {0.0f, 0.5f});
    auto& body = crate.AddComponent<Rigidbody2D>();
    Steps(30);
    ContactPoint2D points[10];
    const int count = body.GetContacts(std::span<ContactPoint2D>(points));
    ASSERT_EQ(count, 2);
    // Seen from the body that is asked, collider is the far side and otherCollider is its own.
    EXPECT_EQ(points[0].collider->GetSceneObject().Name(), "Ground");
    EXPECT_EQ(points[0].otherCollider, crate.GetComponent<Collider2D>());
    EXPECT_NEAR(points[0].point.y, 0.0f, 0.02f);
    ContactPoint2D one[1];
    // Two contacts exist but the buffer holds one, so the result is limited to the size of the
    // span.
    EXPECT_EQ(body.GetContacts(std::span<ContactPoint2D>(one)), 1);
}

TEST_F(Collider2DTest, MaterialsSetBouncinessAndCanBeSwappedWhileRunning) {
    // Drops a ball from y = 3 and returns the highest centre position reached after it first moves
    // upwards. Objects are left behind, so each call needs an x well away from the others.
    const auto dropHeightAfterBounce = [&](const std::shared_ptr<PhysicsMaterial2D>& material, float x) {
        SceneObject& ground = Box("Ground", {x, -0.5f}, {2.0f, 1.0f});
        SceneObject& ball = SceneObject::Create("Ball");
        ball.GetTransform().SetPosition({x, 3.0f, 0.0f});
        auto& body = ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().SetSharedMaterial(material);
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            // Gravity alone never gives an upward speed, so a positive value marks the rebound.
            // Heights before it are left out; otherwise the starting height would count as the
            // highest.
            landed = landed || body.Velocity().y > 0.0f;
            if (landed) {
                highest = std::max(highest, ball.GetTransform().Position().y);
            }
        }
        (void)ground;
        return highest;
    };
    auto bouncy = std::make_shared<PhysicsMaterial2D>("Bouncy", 0.4f, 0.9f);
    // The ball has radius 0.5 and falls 2.5. An ideal rebound at 0.9 returns 0.81 of that, about
    // 2.03, which puts the centre near 2.5 and leaves a margin above 2.
    EXPECT_GT(dropHeightAfterBounce(bouncy, 0.0f), 2.0f);
    // A ball at rest has its centre at 0.5, so 0.6 allows for lying still but not for a real
    // bounce.
    EXPECT_LT(dropHeightAfterBounce(nullptr, 10.0f), 0.6f);

    // A change to the shared material reaches colliders already using it.
    bouncy->SetBounciness(0.0f);
    EXPECT_LT(dropHeightAfterBounce(bouncy, 20.0f), 0.6f);
    SceneObject& user = Box("User", {40.0f, 0.0f});
    user.GetComponent<BoxCollider2D>()->SetSharedMaterial(bouncy);
    // Changed after the box took the material, so reading 0.1 from the collider shows that it
    // follows the shared object.
    bouncy->SetFriction(0.1f);
    EXPECT_FLOAT_EQ(user.GetComponent<BoxCollider2D>()->Friction(), 0.1f);
    user.GetComponent<BoxCollider2D>()->SetSharedMaterial(nullptr);
    // The material's friction is 0.1 by now, so 0.4 must be the default used when no material is
    // set.
    EXPECT_FLOAT_EQ(user.GetComponent<BoxCollider2D>()->Friction(), 0.4f);
}

// No frame runs in this test, so bounds and point queries have to follow changes of size, offset
// and scale without a physics step.
TEST_F(Collider2DTest, BoundsFollowSizeOffsetAndWorldScale) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    SceneObject& child = SceneObject::Create("Child", parent.GetTransform());
    child.GetTransform().SetLocalPosition({1.0f, 1.0f, 4.0f});
    auto& box = child.AddComponent<BoxCollider2D>();
    box.SetSize({1.0f, 2.0f});
    box.SetOffset({0.5f, 0.0f});

    Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.center.x, 3.0f, 1e-5f);  // (1 + 0.5) * 2
    // The offset has no y part, so this is 1 * 3. The size of 1 by 2 becomes 2 by 6 in the same
    // way, and the left edge lies at 3 - 1 = 2.
    EXPECT_NEAR(bounds.center.y, 3.0f, 1e-5f);
    EXPECT_NEAR(bounds.center.z, 4.0f, 1e-5f);
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.Size().y, 6.0f, 1e-5f);
    EXPECT_NEAR(bounds.Min().x, 2.0f, 1e-5f);

    // The physics shape grows with the scale as well.
    EXPECT_TRUE(box.OverlapPoint({3.9f, 5.9f}));
    // Without the scale the box spans x from 1 to 2 and y from 0 to 2, so the far point drops out
    // and (1.9, 1.9) is still inside.
    parent.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(box.OverlapPoint({3.9f, 5.9f}));
    EXPECT_TRUE(box.OverlapPoint({1.9f, 1.9f}));
    EXPECT_NEAR(box.GetBounds().Size().y, 2.0f, 1e-5f);

    auto& circle = SceneObject::Create("Circle").AddComponent<CircleCollider2D>();
    circle.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
    // A circle cannot be stretched, so the larger axis scale applies to the whole radius: 0.5 * 3
    // = 1.5, even along x.
    EXPECT_NEAR(circle.GetBounds().extents.x, 1.5f, 1e-5f);
}

TEST_F(Collider2DTest, AColliderMovesToABodyAddedLaterAndBackWhenTheBodyGoes) {
    SceneObject& zone = Box("Zone", {0.0f, -3.0f}, {4.0f, 1.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listen(zone, "zone");
    SceneObject& crate = Box("Crate", {0.0f, 0.0f});
    auto& collider = *crate.GetComponent<BoxCollider2D>();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    // Gravity is kept here: the crate falling into the zone below shows that its existing collider
    // now moves with the body.
    auto& body = crate.AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    for (int i = 0; i < 60 && Of("zone").empty(); ++i) {
        Steps(1);
    }
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerEnter Crate"})) << "it fell as the body's collider";
    calls.clear();
    // Removes the component and not the crate. The collider stays in the zone, but as two static
    // colliders the pair is no longer reported, hence the exit.
    Destroy(body);
    engine.Frame(0.001);
    EXPECT_EQ(Of("zone"), (Calls{"zone TriggerExit Crate"}));
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    const float y = crate.GetTransform().Position().y;
    Steps(5);
    // Exact equality is intended, since a static collider must not move at all.
    EXPECT_EQ(crate.GetTransform().Position().y, y) << "a static collider again";
    EXPECT_TRUE(collider.IsInWorld());
}

TEST_F(Collider2DTest, MatrixChangesReachCollidersOfBodiesOutOfTheSimulation) {
    SceneObject& parked = Box("Parked", {0.0f, 0.0f});
    // Taken out of the simulation before the layer and matrix change, so the new filter has to
    // reach a collider that is not taking part at that moment.
    Body(parked, RigidbodyType2D::Dynamic).SetSimulated(false);
    parked.SetLayer(4);
    Physics2D::IgnoreLayerCollision(4, 0);
    Steps(1);
    parked.GetComponent<Rigidbody2D>()->SetSimulated(true);
    Box("Wall", {0.0f, 0.0f});
    Listen(parked, "parked");
    Steps(2);
    // The two boxes lie on top of each other, so a filter that was not updated would show up as a
    // collision here.
    EXPECT_TRUE(calls.empty());
    Physics2D::IgnoreLayerCollision(4, 0, false);
    Steps(1);
    EXPECT_EQ(Of("parked"), (Calls{"parked CollisionEnter Wall"}));
}

TEST_F(Collider2DTest, ABodyTypeSetByAnExitCallbackOfATypeChangeIsTheOneThatStands) {
    // Turning the visitor dynamic ends its overlap with the zone; the zone's exit sends it back.
    struct Holder final : Component {
        void OnTriggerExit2D(Collider2D& other) override {
            // The engine's shutdown delivers exits too, its bodies already gone.
            if (Rigidbody2D* body = other.GetComponent<Rigidbody2D>()) {
                body->SetBodyType(RigidbodyType2D::Kinematic);
            }
        }
    };
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone.AddComponent<Holder>();
    SceneObject& visitor = Box("Visitor", {0.0f, 0.0f});
    Rigidbody2D& body = Body(visitor, RigidbodyType2D::Kinematic);
    // Restores the gravity that Body switched off, so that the visitor would fall if the dynamic
    // type won.
    body.SetGravityScale(1.0f);
    Listen(zone, "zone");
    Steps(2);
    ASSERT_EQ(Of("zone"), (Calls{"zone TriggerEnter Visitor", "zone TriggerStay Visitor"}));

    body.SetBodyType(RigidbodyType2D::Dynamic);
    // The exit callback runs inside the SetBodyType call above and sets the type again. The outer
    // call must not overwrite that inner choice when it continues.
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Kinematic);
    Steps(10);
    EXPECT_NEAR(body.Position().y, 0.0f, 1e-5f) << "a kinematic body does not fall";
}

TEST_F(Collider2DTest, CallbacksMayChangeTheWorldFreely) {
    // Each visitor entering the zone meets a different change made from inside the callback.
    struct Meddler final : Component {
        Calls* calls = nullptr;
        bool copied = false;
        void OnTriggerEnter2D(Collider2D& other) override {
            const std::string& name = other.GetSceneObject().Name();
            calls->push_back("enter " + name);
            if (name == "A") {
                Destroy(other.GetSceneObject());
            } else if (name == "B") {
                other.GetSceneObject().SetActive(false);
            } else if (name == "C" &&
                       other.GetComponent<Rigidbody2D>()->BodyType() == RigidbodyType2D::Dynamic) {
                // The cast relies on all visitors being made by Box. The dynamic check above keeps
                // C's second enter, as a kinematic body, from repeating the change.
                static_cast<BoxCollider2D&>(other).SetSize({3.0f, 3.0f});
                other.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            } else if (name == "D" && !copied) {
                // The copy is also named "D" and enters the zone itself. Without this flag, set
                // before copying, each copy would create another.
                copied = true;
                Instantiate(other.GetSceneObject());
            }
        }
        void OnTriggerExit2D(Collider2D& other) override {
            calls->push_back("exit " + other.GetSceneObject().Name());
        }
    };
    SceneObject& zone = Box("Zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone.AddComponent<Meddler>().calls = &calls;
    for (const char* name : {"A", "B", "C", "D"}) {
        // Parked at x = 10, clear of the zone that ends at x = 2, and then brought in one by one
        // so that the order of the enters is fixed.
        SceneObject& visitor = Box(name, {10.0f, 0.0f});
        Body(visitor, RigidbodyType2D::Dynamic);
    }
    for (const char* name : {"A", "B", "C", "D"}) {
        SceneObject::Find(name)->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        Steps(2);
    }
    Steps(2);
    // C, made kinematic, leaves at once and meets the zone afresh as a kinematic body; D's copy
    // arrives as a visitor of its own.
    EXPECT_EQ(calls, (Calls{"enter A", "exit A", "enter B", "exit B", "enter C", "exit C", "enter C",
                            "enter D", "enter D"}));
    // C now reaches 1.5 from the centre and the zone 2, so both cover the point. D and its copy
    // reach only 0.5 from where they are placed.
    EXPECT_EQ(Physics2D::OverlapPointAll({1.4f, 1.4f}).size(), 2u) << "the zone and the grown C";
}
