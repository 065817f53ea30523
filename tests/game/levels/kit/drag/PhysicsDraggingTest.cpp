/*
 * Drives two drag tools with scripted touches in a headless engine and checks the resulting body
 * positions, velocities, events, sprite orders and log lines. PhysicsScene builds the objects and
 * collects what the tools raise: event names go into a shared log and dragging frames into a
 * shared counter. A case builds its bodies first, then presses, moves and lets frames pass so the
 * physics can act, and reads the result before or after the release. Single-scenario tests get a
 * scene from the fixture, while table-driven ones build a new scene for each row so nothing
 * carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/drag/PhysicDragger.h"
#include "tests/game/levels/framework/KitTouchScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::Rigidbody2D;
using Engine::SceneObject;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::DraggerWithPhysics;
using Plumwick::Tools::PhysicDragger;
using Names = std::vector<std::string>;
using DragType = DraggerWithPhysics::DragType;

// Frames at 1/60 s for a steered body to settle on its target.
constexpr int SETTLE_FRAMES = 90;
// Default tolerance in world units on each axis. Checks of values that need no settling pass 1e-4
// instead, and the spring test allows 0.1.
constexpr float CLOSE = 0.05f;
// Has to differ from 100, the order a dragged sprite is raised to, or the checks could not tell
// the raise from the restore.
constexpr int SPRITE_ORDER = 3;

// Compares each axis on its own and does not stop the test on a mismatch, so the later checks
// still run.
void ExpectClose(glm::vec2 actual, glm::vec2 expected, float tolerance = CLOSE) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A kit scene whose bodies feel no gravity: each is dragged, pushed or static. Dragged bodies are
// 1 x 1 solid boxes with a sprite drawn at order 3. One per case: it owns the headless engine.
struct PhysicsScene {
    using Setup = std::function<void(DraggerWithPhysics&)>;

    // Setup runs after SetUpComponents but while the build scope is still open. The creation test
    // depends on that: drag values set there have reached the body by the time this returns.
    // Without a setup the tool keeps its default values.
    DraggerWithPhysics& MakeDragged(const std::string& name, glm::vec2 at, const Setup& setup = nullptr) {
        Engine::BuildScope scope;
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(glm::vec3(at, 0.0f));
        object.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(SPRITE_ORDER);
        DraggerWithPhysics& dragger = object.AddComponent<DraggerWithPhysics>();
        dragger.SetUpComponents();
        if (setup) {
            setup(dragger);
        }
        // The name prefix tells the tools apart when several share this log, and the entries stand
        // in the order the events fired.
        log.Listen(dragger.onDragStarted, name + " started");
        log.Listen(dragger.onDragEnded, name + " ended");
        // The counter is shared by all tools made here. The lambda holds the address of this
        // PhysicsScene, so the scene must not be copied or moved once a tool exists.
        dragger.onDragging.Subscribe([this] { ++draggingFrames; });
        return dragger;
    }

    // The size is the full extent, so a 4 x 4 box at the origin reaches 2 units each way. Without
    // a body the box is a bare collider, used as a wall, as drag bounds or as something that
    // cannot be pulled.
    SceneObject& MakeBox(const std::string& name, glm::vec2 at, glm::vec2 size, bool withBody) {
        Engine::BuildScope scope;
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(glm::vec3(at, 0.0f));
        object.AddComponent<Engine::BoxCollider2D>().SetSize(size);
        if (withBody) {
            object.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
        }
        return object;
    }

    // Dereferences without a check, so the object must have a body. MakeDragged adds none itself;
    // the body comes with the tool.
    static Rigidbody2D& Body(const Engine::Component& component) {
        return *component.GetSceneObject().GetComponent<Rigidbody2D>();
    }
    // Works only for objects with a sprite, which MakeBox does not add.
    static int Order(const Engine::Component& component) {
        return component.GetSceneObject().GetComponent<Engine::SpriteRenderer>()->SortingOrder();
    }

    // Sends no new touch input, so a finger that is down stays where it was and a running drag
    // goes on steering toward it.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame();
        }
    }

    // Must be alive before MakeDragged or MakeBox is called: they create objects without naming a
    // scene.
    KitTouchScene scene;
    EventLog log;
    // Never reset, so a test that needs a difference saves the count first and compares with it
    // later.
    int draggingFrames = 0;
};

// Googletest constructs the fixture anew for each TEST_F, so each starts with a new engine, an
// empty log and a zero counter.
class PhysicsDraggingTest : public ::testing::Test, protected PhysicsScene {};

TEST_F(PhysicsDraggingTest, CreationSetsTheBodyUpForSteering) {
    DraggerWithPhysics& dragger = MakeDragged("Ball", {0.0f, 0.0f}, [](DraggerWithPhysics& d) {
        d.linearDrag = 2.0f;
        d.angularDrag = 0.25f;
    });
    const Rigidbody2D& body = Body(dragger);
    EXPECT_EQ(body.BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body.LinearDamping(), 2.0f);
    EXPECT_FLOAT_EQ(body.AngularDamping(), 0.25f);
    EXPECT_FLOAT_EQ(body.GravityScale(), 0.0f);
    EXPECT_TRUE(body.FreezeRotation());
    EXPECT_EQ(body.CollisionDetectionMode(), Engine::CollisionDetectionMode2D::Continuous);
    const auto* collider = dragger.GetSceneObject().GetComponent<Engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsTrigger()) << "a solid box, so the body pushes others";

    // Half a second without a touch: with no gravity and no drag running, the body must stay where
    // it was placed.
    Hold(30);
    ExpectClose(body.Position(), {0.0f, 0.0f}, 1e-4f);
}

// The grab offset is (0.25, 0.25), so a finger at (2.25, 1.25) puts the target for the centre at
// (2, 1). Horizontal takes only the x and leaves y at 0, vertical the reverse. With the finger
// offset on, the target lies one unit higher, at (2, 2).
TEST(PhysicsDragging, TheBodyIsSteeredToTheFingerOnItsAxesKeepingTheGrabOffset) {
    struct Case {
        const char* name;
        DragType type;
        bool fingerOffset;
        glm::vec2 expected;
    };
    // Grabbed 0.25 right of and 0.25 above its centre; the finger moves by (+2, +1).
    const Case cases[] = {
        {"both", DragType::Both, false, {2.0f, 1.0f}},
        {"horizontal keeps y", DragType::Horizontal, false, {2.0f, 0.0f}},
        {"vertical keeps x", DragType::Vertical, false, {0.0f, 1.0f}},
        {"both, held one unit below the finger", DragType::Both, true, {2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        auto& fresh = s.scene;
        DraggerWithPhysics& dragger = s.MakeDragged("Ball", {0.0f, 0.0f}, [&](DraggerWithPhysics& d) {
            d.dragType = c.type;
            d.useFingerOffset = c.fingerOffset;
        });
        // Inside the box, which reaches 0.5 from its centre, but off the centre. A tool that
        // snapped the centre to the finger would end 0.25 off on both axes, well past the
        // tolerance.
        fresh.Down({0.25f, 0.25f});
        EXPECT_TRUE(dragger.IsDragging());
        EXPECT_EQ(PhysicsScene::Order(dragger), 100) << "drawn in front while dragged";
        fresh.Move({2.25f, 1.25f});
        for (int i = 0; i < SETTLE_FRAMES; ++i) {
            fresh.Frame();
        }
        // Read while the finger is still down, because the release changes the velocity.
        ExpectClose(PhysicsScene::Body(dragger).Position(), c.expected);
        fresh.Up({2.25f, 1.25f});
        EXPECT_FALSE(dragger.IsDragging());
        EXPECT_EQ(PhysicsScene::Order(dragger), SPRITE_ORDER);
        EXPECT_EQ(s.log.names, (Names{"Ball started", "Ball ended"}));
        // The press frame, the move frame and every held frame; none after the release.
        EXPECT_EQ(s.draggingFrames, SETTLE_FRAMES + 2);
    }
}

// The boxes span x from -2.5 to -1.5 and from 1.5 to 2.5, so the tap at x = -1 misses the left one
// by half a unit. The crate has a body and a collider but no tool.
TEST_F(PhysicsDraggingTest, OnlyAPressInsideTheToolsOwnColliderStartsItsDrag) {
    DraggerWithPhysics& left = MakeDragged("Left", {-2.0f, 0.0f});
    DraggerWithPhysics& right = MakeDragged("Right", {2.0f, 0.0f});
    MakeBox("Crate", {0.0f, 3.0f}, {1.0f, 1.0f}, true);

    scene.Tap({0.0f, 3.0f});
    scene.Tap({-1.0f, 0.0f});
    EXPECT_TRUE(log.names.empty()) << "another body and empty space start nothing";

    scene.Tap({2.0f, 0.0f});
    EXPECT_EQ(log.names, (Names{"Right started", "Right ended"}));
    EXPECT_FALSE(left.IsDragging());
    EXPECT_FALSE(right.IsDragging());
}

TEST_F(PhysicsDraggingTest, APressOnUiOverTheBodyStartsNothing) {
    DraggerWithPhysics& dragger = MakeDragged("Ball", {0.0f, 0.0f});
    Engine::RectTransform& panel = scene.UiPanel("Panel", {0.0f, 0.0f});
    scene.Tap({0.0f, 0.0f});
    EXPECT_TRUE(log.names.empty());

    // Pressing the same point again with the panel off shows that the panel, and not the position,
    // held back the first press.
    panel.GetSceneObject().SetActive(false);
    scene.Down({0.0f, 0.0f});
    EXPECT_TRUE(dragger.IsDragging());
}

// The boxes span x from -0.5 to 0.5 and from -0.1 to 0.9, so a press at 0.2 is inside both. The
// order in which they start is left open, hence the searches instead of a list comparison.
TEST_F(PhysicsDraggingTest, OverlappingCollidersBothStartUnderOnePress) {
    MakeDragged("Back", {0.0f, 0.0f});
    MakeDragged("Front", {0.4f, 0.0f});
    scene.Down({0.2f, 0.0f});
    EXPECT_EQ(log.names.size(), 2u);
    EXPECT_NE(std::find(log.names.begin(), log.names.end(), "Back started"), log.names.end());
    EXPECT_NE(std::find(log.names.begin(), log.names.end(), "Front started"), log.names.end());
}

TEST_F(PhysicsDraggingTest, ReleasingHalvesTheVelocityAndAFlickedBodyGlidesOn) {
    // Without damping the body keeps exactly the velocity the release left it.
    DraggerWithPhysics& dragger =
        MakeDragged("Puck", {0.0f, 0.0f}, [](DraggerWithPhysics& d) { d.linearDrag = 0.0f; });
    Rigidbody2D& body = Body(dragger);
    glm::vec2 steered{0.0f};
    // Overwritten on each dragging frame, so at the release it holds the velocity of the last
    // steered frame.
    dragger.onDragging.Subscribe([&] { steered = body.Velocity(); });
    bool checked = false;
    // The velocity is already halved when this event fires: a body steered at 8 units per second
    // reads 4 here. The flag is needed because a callback that never ran would otherwise let the
    // test pass without checking anything.
    dragger.onDragEnded.Subscribe([&] {
        ExpectClose(body.Velocity(), steered * 0.5f, 1e-4f);
        checked = true;
    });

    scene.Down({0.0f, 0.0f});
    scene.Move({3.0f, 0.0f});
    scene.Up({3.0f, 0.0f});
    ASSERT_TRUE(checked);
    EXPECT_GT(body.Velocity().x, 1.0f);
}

TEST_F(PhysicsDraggingTest, AFlickedBodyGlidesOnAndSlowsByItsDamping) {
    // No setup is given, so the tool's default linearDrag applies. It has to be above zero, or the
    // speed would not fall over the ten frames.
    DraggerWithPhysics& damped = MakeDragged("Damped", {0.0f, 0.0f});
    Rigidbody2D& dampedBody = Body(damped);
    auto& fresh = scene;
    fresh.Down({0.0f, 0.0f});
    fresh.Move({3.0f, 0.0f});
    fresh.Up({3.0f, 0.0f});
    const float releasedAt = dampedBody.Position().x;
    const float releasedSpeed = dampedBody.Velocity().x;
    // Stops the test if the flick gave no real speed, since the comparisons below would then mean
    // little.
    ASSERT_GT(releasedSpeed, 1.0f);
    for (int i = 0; i < 10; ++i) {
        fresh.Frame();
    }
    EXPECT_GT(dampedBody.Position().x, releasedAt);
    EXPECT_LT(dampedBody.Velocity().x, releasedSpeed);
    EXPECT_GT(dampedBody.Velocity().x, 0.0f);
}

// The finger stays at y = 0 throughout. A horizontal drag takes the height from where the body is
// now, not from where it was grabbed, so it stays at 1.5. A drag on both axes pulls it back down
// to 0.
TEST(PhysicsDragging, AHorizontalDragKeepsTheHeightABumpGaveIt) {
    struct Case {
        DragType type;
        float expectedY;
    };
    // The body is bumped 1.5 up in the middle of the drag.
    const Case cases[] = {{DragType::Horizontal, 1.5f}, {DragType::Both, 0.0f}};
    for (const Case& c : cases) {
        // The rows have no name, so a failure is labelled with the number of the drag type.
        SCOPED_TRACE(static_cast<int>(c.type));
        PhysicsScene s;
        auto& fresh = s.scene;
        DraggerWithPhysics& dragger =
            s.MakeDragged("Slider", {0.0f, 0.0f}, [&](DraggerWithPhysics& d) { d.dragType = c.type; });
        Rigidbody2D& body = PhysicsScene::Body(dragger);
        fresh.Down({0.0f, 0.0f});
        fresh.Move({1.0f, 0.0f});
        body.SetPosition(body.Position() + glm::vec2(0.0f, 1.5f));
        fresh.Move({2.0f, 0.0f});
        for (int i = 0; i < SETTLE_FRAMES; ++i) {
            fresh.Frame();
        }
        ExpectClose(body.Position(), {2.0f, c.expectedY});
    }
}

// The box reaches 2 units from the origin, so a finger at (6, 5) gives a clamped target of (2, 2).
// Only the target is limited; the body may pass it and swing back.
TEST_F(PhysicsDraggingTest, TheBoundsClampTheTargetNotTheBody) {
    Engine::BoxCollider2D* bounds =
        MakeBox("PageDragBounds", {0.0f, 0.0f}, {4.0f, 4.0f}, false).GetComponent<Engine::BoxCollider2D>();
    // Created before the tool, because the line it must catch is logged during the tool's setup.
    CapturingLogSink logs;
    DraggerWithPhysics& dragger = MakeDragged("Ball", {0.0f, 0.0f}, [](DraggerWithPhysics& d) {
        d.useBounds = true;
        // Strong steering: the body overshoots its target before it settles.
        d.dragSpeed = 70.0f;
        d.dragDamping = 1.0f;
        d.linearDrag = 0.0f;
        EXPECT_TRUE(d.UsePageDragBounds());
    });
    EXPECT_TRUE(logs.Contains("PageDragBounds set successfully!"));
    EXPECT_TRUE(bounds->IsTrigger()) << "the bounds never catch a press or block a body";
    EXPECT_EQ(bounds->GetSceneObject().Layer(), Engine::LayerNameToLayer("Ignore Raycast"));

    Rigidbody2D& body = Body(dragger);
    scene.Down({0.0f, 0.0f});
    scene.Move({6.0f, 5.0f});
    float farthestX = 0.0f;
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        scene.Frame();
        // The farthest point is tracked frame by frame, since the settled position alone would not
        // show the overshoot.
        farthestX = std::max(farthestX, body.Position().x);
    }
    EXPECT_GT(farthestX, 2.0f + CLOSE) << "the body itself is not held inside the box";
    ExpectClose(body.Position(), {2.0f, 2.0f});
}

// UsePageDragBounds returns false and logs exactly one error, which has to name the object it did
// not find.
TEST_F(PhysicsDraggingTest, WithoutPageBoundsTheSetUpSaysWhatIsMissing) {
    CapturingLogSink logs;
    MakeDragged("Ball", {0.0f, 0.0f}, [](DraggerWithPhysics& d) { EXPECT_FALSE(d.UsePageDragBounds()); });
    const auto errors = logs.Lines(Engine::LogSeverity::Error);
    // Fatal on purpose: the next line indexes the list and needs an entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PageDragBounds"), std::string::npos);
}

TEST_F(PhysicsDraggingTest, SwitchingOffEndsTheDragButTheBareSwitchOnlyFreezesIt) {
    DraggerWithPhysics& dragger =
        MakeDragged("Ball", {0.0f, 0.0f}, [](DraggerWithPhysics& d) { d.linearDrag = 0.0f; });
    Rigidbody2D& body = Body(dragger);

    // The bare switch: no end, no steering; the body coasts on its last velocity.
    scene.Down({0.0f, 0.0f});
    scene.Move({3.0f, 0.0f});
    // The finger stays down from here until the release near the end, which lets the drag resume
    // when the switch is turned back on.
    dragger.SetIsActive(false);
    const glm::vec2 coasting = body.Velocity();
    const int framesBefore = draggingFrames;
    Hold(5);
    EXPECT_FALSE(dragger.IsActive());
    EXPECT_TRUE(dragger.IsDragging());
    EXPECT_EQ(draggingFrames, framesBefore);
    ExpectClose(body.Velocity(), coasting, 1e-4f);
    EXPECT_EQ(Order(dragger), 100);
    EXPECT_EQ(log.names, (Names{"Ball started"}));
    // Active again, the same drag steers on to the finger.
    dragger.SetIsActive(true);
    Hold(SETTLE_FRAMES);
    ExpectClose(body.Position(), {3.0f, 0.0f});
    EXPECT_GT(draggingFrames, framesBefore);

    // SetActive(false) ends it as a release does.
    dragger.SetActive(false);
    EXPECT_FALSE(dragger.IsDragging());
    EXPECT_EQ(Order(dragger), SPRITE_ORDER);
    EXPECT_EQ(log.names, (Names{"Ball started", "Ball ended"}));
    scene.Up({3.0f, 0.0f});
    EXPECT_EQ(log.names.size(), 2u) << "the release of an ended drag raises nothing";

    // While off, a press starts nothing.
    scene.Tap({3.0f, 0.0f});
    // The body settled at (3, 0), so the last tap lands on it. The count stays at 2 because the
    // tool is off, not because the press missed.
    EXPECT_EQ(log.names.size(), 2u);
}

TEST_F(PhysicsDraggingTest, ForceDragStopEndsARunningDragOnly) {
    DraggerWithPhysics& dragger = MakeDragged("Ball", {0.0f, 0.0f});
    // With no drag running the call raises no event, so callers need not check IsDragging first.
    dragger.ForceDragStop();
    EXPECT_TRUE(log.names.empty());
    scene.Down({0.0f, 0.0f});
    dragger.ForceDragStop();
    EXPECT_FALSE(dragger.IsDragging());
    // The finger is still down after the forced stop. Neither its move nor its release may restart
    // the drag or raise a second end event.
    scene.Move({2.0f, 0.0f});
    scene.Up({2.0f, 0.0f});
    EXPECT_EQ(log.names, (Names{"Ball started", "Ball ended"}));
    EXPECT_LT(Body(dragger).Position().x, 0.5f) << "a stopped drag steers no more";
}

// The body is thrown by setting its velocity, with no touch involved, so contact events are tested
// apart from dragging.
TEST(PhysicsDragging, CollisionsAreReportedWhetherTheToolIsActiveOrNot) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        PhysicsScene s;
        s.MakeBox("Wall", {2.0f, 0.0f}, {0.5f, 4.0f}, false);
        DraggerWithPhysics& dragger =
            s.MakeDragged("Ball", {0.0f, 0.0f}, [](DraggerWithPhysics& d) { d.linearDrag = 0.0f; });
        dragger.isActive = active;
        std::vector<std::string> contacts;
        dragger.onCollisionEnter.Subscribe(
            [&](const Engine::Collision2D& c) { contacts.push_back("enter " + c.GetCollider().Name()); });
        dragger.onCollisionExit.Subscribe(
            [&](const Engine::Collision2D& c) { contacts.push_back("exit " + c.GetCollider().Name()); });
        Rigidbody2D& body = PhysicsScene::Body(dragger);
        // The ball's right side starts at 0.5 and the wall's left side is at 1.75. The gap of 1.25
        // at 6 units per second takes about 0.21 s, or 13 frames, well within the 30 allowed.
        body.SetVelocity({6.0f, 0.0f});
        s.Hold(30);
        ASSERT_FALSE(contacts.empty());
        EXPECT_EQ(contacts.front(), "enter Wall");
        EXPECT_LT(body.Position().x, 2.0f) << "the wall is solid";
        // Jumping far from the wall breaks the contact, and the exit must arrive within three
        // frames. Only the first and last entries are compared, so repeated contacts in between do
        // no harm.
        body.SetPosition({-3.0f, 0.0f});
        s.Hold(3);
        EXPECT_EQ(contacts.back(), "exit Wall");
    }
}

TEST_F(PhysicsDraggingTest, TheDraggedBodyPushesAnotherBody) {
    DraggerWithPhysics& dragger = MakeDragged("Pusher", {-2.0f, 0.0f});
    SceneObject& crate = MakeBox("Crate", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    scene.Down({-2.0f, 0.0f});
    // Fifteen moves of 0.25 from -1.5 to 2.0; the limit of 2.01 leaves slack so the last step is
    // included.
    for (float x = -1.5f; x <= 2.01f; x += 0.25f) {
        scene.Move({x, 0.0f});
    }
    Hold(SETTLE_FRAMES);
    scene.Up({2.0f, 0.0f});
    // With the pusher's centre near 2 and both boxes 1 wide, the crate has to be near 3 or beyond,
    // so 2.5 leaves room for settling.
    EXPECT_GT(crate.GetComponent<Rigidbody2D>()->Position().x, 2.5f);
    EXPECT_LT(Body(dragger).Position().x, crate.GetComponent<Rigidbody2D>()->Position().x);
}

// The scene-wide grabber: a spring from the grabbed point of a tagged body to the finger.
TEST_F(PhysicsDraggingTest, AGrabOfATaggedBodyHangsItOnASpringUntilTheRelease) {
    CapturingLogSink logs;
    SceneObject* grabber = nullptr;
    {
        Engine::BuildScope scope;
        grabber = &SceneObject::Create("Grabber");
        auto& physic = grabber->AddComponent<PhysicDragger>();
        physic.m_Damping = 0.7f;
        physic.m_Frequency = 3.0f;
    }
    PhysicDragger& dragger = *grabber->GetComponent<PhysicDragger>();
    SceneObject& crate = MakeBox("Crate", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    crate.SetTag("CustomTag9");
    // Damping takes the swing out of the crate so that it can come to rest under the finger.
    crate.GetComponent<Rigidbody2D>()->SetLinearDamping(1.0f);

    scene.Down({0.5f, 0.5f});
    Engine::TargetJoint2D* joint = crate.GetComponent<Engine::TargetJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(dragger.Joint(), joint);
    EXPECT_FLOAT_EQ(joint->DampingRatio(), 0.7f);
    EXPECT_FLOAT_EQ(joint->Frequency(), 3.0f);
    // The anchor is in the crate's own space. The crate sits unrotated at the origin, so here it
    // equals the pressed world point.
    ExpectClose(joint->Anchor(), {0.5f, 0.5f}, 1e-4f);
    EXPECT_EQ(logs.Count("I am dragged: Crate"), 1u);

    scene.Move({3.5f, 2.5f});
    ExpectClose(joint->Target(), {3.5f, 2.5f}, 1e-4f);
    for (int i = 0; i < 240; ++i) {
        scene.Frame();
    }
    // The grabbed point hangs under the finger.
    const Rigidbody2D& body = *crate.GetComponent<Rigidbody2D>();
    // The crate may turn while it hangs, so the grabbed point is mapped back to world space
    // instead of comparing the centre.
    ExpectClose(body.GetRelativePoint({0.5f, 0.5f}), {3.5f, 2.5f}, 0.1f);

    scene.Up({3.5f, 2.5f});
    // The joint is looked for one frame after the release, so a removal that waits for the end of
    // a frame is accepted too.
    scene.Frame();
    EXPECT_EQ(crate.GetComponent<Engine::TargetJoint2D>(), nullptr);
    EXPECT_EQ(dragger.Joint(), nullptr);
    EXPECT_EQ(dragger.GrabbedCollider(), nullptr);
}

// The last row logs its line yet gets no joint: the tag is enough for the log, but the spring also
// needs a body.
TEST(PhysicsDragging, AGrabNeedsTheTagAndABodyButTheTagAloneIsLogged) {
    struct Case {
        const char* name;
        const char* tag;
        bool withBody;
        size_t lines;
    };
    const Case cases[] = {
        {"untagged body", "Untagged", true, 0},
        {"other tag", "CustomTag1", true, 0},
        {"tagged, no body", "CustomTag9", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        auto& fresh = s.scene;
        CapturingLogSink logs;
        {
            Engine::BuildScope scope;
            SceneObject::Create("Grabber").AddComponent<PhysicDragger>();
        }
        SceneObject& box = s.MakeBox("Box", {0.0f, 0.0f}, {2.0f, 2.0f}, c.withBody);
        box.SetTag(c.tag);
        fresh.Down({0.0f, 0.0f});
        EXPECT_EQ(logs.Count("I am dragged: Box"), c.lines);
        EXPECT_EQ(box.GetComponent<Engine::TargetJoint2D>(), nullptr);
        fresh.Move({2.0f, 0.0f});
        fresh.Up({2.0f, 0.0f});
        // Reads the transform because one row has no body. The comparison is exact, since nothing
        // may have moved the box at all.
        EXPECT_EQ(box.GetTransform().Position().x, 0.0f);
    }
}

}  // namespace
