/*
 * Drags objects with a simulated finger and checks where they end up and which events they raise,
 * for the plain dragger, its UI variant and the helpers that work beside them. DragScene builds
 * one draggable object, applies a test's settings before start-up and logs the events. Its Hold
 * presses, moves and waits, and Drag adds the release. Speed, glide and pause checks depend on
 * frame and game time, so tests that change the static time settings put them back before they
 * end.
 */
#include "game/levels/kit/drag/Dragger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/DraggerInteractableWithUI.h"
#include "game/levels/kit/drag/SpriteAnchor.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/game/levels/framework/KitTouchScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::ChangeOrderInLayerWhenDragging;
using Plumwick::Tools::Dragger;
using Plumwick::Tools::DraggerBase;
using Plumwick::Tools::DraggerInteractableWithUI;
using Plumwick::Tools::SpriteAnchor;
using Names = std::vector<std::string>;
using DragType = DraggerBase::DragType;
using Space = DraggerBase::Space;

constexpr glm::vec2 AT{0.0f, 0.0f};
constexpr float EPS = 1e-4f;
// Enough frames at 1/60 s for the object to catch up with a finger a few units away.
constexpr int SETTLE_FRAMES = 30;

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    const glm::vec3 d = actual - expected;
    // Each axis is compared on its own, and a NaN fails the comparison, so it counts as not near.
    if (std::abs(d.x) <= EPS && std::abs(d.y) <= EPS && std::abs(d.z) <= EPS) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    // A failure is reported at this line and not at the caller's. Tests that want a message of
    // their own call Near directly.
    EXPECT_TRUE(Near(actual, expected));
}

// One draggable 2 x 2 box at the centre of the kit scene, its designer fields set before start-up.
template <class D>
class DragScene {
public:
    using Setup = std::function<void(D&)>;

    explicit DragScene(const Setup& setup = nullptr, bool withBody = false) {
        // While the scope is open the new object has not started, so the settings below are in
        // place when the dragger reads them at start-up.
        Engine::BuildScope scope;
        Engine::SceneObject& object = scene.Touchable("Draggable", AT);
        if (withBody) {
            object.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        dragger = &object.AddComponent<D>();
        // An empty setup is allowed and leaves the dragger with its defaults.
        if (setup) {
            setup(*dragger);
        }
        log.Listen(dragger->onDragStarted, "Started");
        log.Listen(dragger->onDragEnded, "Ended");
        log.Listen(dragger->onPositionReset, "Reset");
        // The callback keeps a pointer to this DragScene, so the object must stay where it was
        // constructed.
        dragger->onDrag.Subscribe([this] { ++dragFrames; });
    }

    glm::vec3 Position() const { return dragger->GetTransform().Position(); }

    // Presses at `from`, moves the finger to `to` and holds it there until the object has caught up.
    void Hold(glm::vec2 from, glm::vec2 to) {
        // Down and Move alone are not enough: the object follows at a limited speed, so it may
        // still be on its way when the finger has arrived.
        scene.Down(from);
        scene.Move(to);
        for (int i = 0; i < SETTLE_FRAMES; ++i) {
            scene.Frame();
        }
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Hold(from, to);
        scene.Up(to);
    }

    KitTouchScene scene;
    D* dragger = nullptr;
    EventLog log;
    int dragFrames = 0;
};

// A bounds box made before the dragger, as a level scene lays it out.
Engine::BoxCollider2D& BoundsBox(glm::vec2 at, glm::vec2 size) {
    // The name matters: the page bounds test near the end expects UsePageDragBounds to find this
    // object by it.
    Engine::SceneObject& object = Engine::SceneObject::Create("PageDragBounds");
    object.GetTransform().SetPosition(glm::vec3(at, 0.0f));
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.SetSize(size);
    return box;
}

// The object keeps its distance to the finger: a finger at (2.5, 1.5) less the grab offset (0.5,
// 0.5) gives (2, 1). The default finger offset adds one unit of y, which makes (2, 2), and it is
// added to a horizontal drag too.
TEST(DraggerTest, ObjectFollowsTheFingerOnItsAxesKeepingTheGrabOffset) {
    struct Case {
        const char* name;
        DragType type;
        bool fingerOffset;
        glm::vec3 expected;
    };
    // Grabbed 0.5 right of and 0.5 above its centre, the finger moves by (+2, +1).
    const Case cases[] = {
        {"both", DragType::Both, false, {2.0f, 1.0f, 0.0f}},
        {"horizontal keeps y", DragType::Horizontal, false, {2.0f, 0.0f, 0.0f}},
        {"vertical keeps x", DragType::Vertical, false, {0.0f, 1.0f, 0.0f}},
        {"both, finger offset", DragType::Both, true, {2.0f, 2.0f, 0.0f}},
        {"horizontal still rises by the offset", DragType::Horizontal, true, {2.0f, 1.0f, 0.0f}},
        {"vertical, finger offset", DragType::Vertical, true, {0.0f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene<Dragger> drag([&](Dragger& d) {
            d.dragType = c.type;
            d.useFingerOffset = c.fingerOffset;
        });
        drag.Hold({0.5f, 0.5f}, {2.5f, 1.5f});
        EXPECT_TRUE(drag.dragger->IsDragging());
        ExpectNear(drag.Position(), c.expected);
        drag.scene.Up({2.5f, 1.5f});
        EXPECT_FALSE(drag.dragger->IsDragging());
        // Checked again after the release, because letting go must not move the object when auto
        // reset is off.
        ExpectNear(drag.Position(), c.expected);
        EXPECT_EQ(drag.log.names, (Names{"Started", "Ended"}));
        // The exact number depends on how many frames were run, so it is enough that the drag
        // event came at all.
        EXPECT_GT(drag.dragFrames, 0);
    }
}

TEST(DraggerTest, FingerOffsetIsTheDesignersValue) {
    DragScene<Dragger> drag([](Dragger& d) {
        d.useFingerOffset = true;
        d.SetFingerOffset({0.5f, -1.0f, 0.0f});
    });
    // The finger's (1, 1) plus the offset (0.5, -1) gives (1.5, 0).
    drag.Drag(AT, {1.0f, 1.0f});
    ExpectNear(drag.Position(), {1.5f, 0.0f, 0.0f});
}

TEST(DraggerTest, FastSwipeMovesAtMostThirtyUnitsASecondThenCatchesUp) {
    DragScene<Dragger> drag;
    drag.scene.Down(AT);
    drag.scene.Move({0.0f, 4.0f});
    // At 1/60 s a frame the limit is 30 / 60 = 0.5 units. Two frames reach 1.0, and the full 4
    // units take 8 frames, well inside the settling time.
    const float step = DraggerBase::MAX_DRAG_SPEED * Engine::Time::DeltaTime();
    EXPECT_NEAR(drag.Position().y, step, EPS) << "one frame of the swipe";
    drag.scene.Frame();
    EXPECT_NEAR(drag.Position().y, 2.0f * step, EPS);
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        drag.scene.Frame();
    }
    ExpectNear(drag.Position(), {0.0f, 4.0f, 0.0f});
}

TEST(DraggerTest, DragAndGlideBackRunOnScaledTime) {
    DragScene<Dragger> drag([](Dragger& d) { d.autoResetPositionOnRelease = true; });
    Engine::Time::SetTimeScale(0.0f);
    // With a time scale of 0 the allowed step is also 0, so the object stays put although the
    // finger has moved and is still down.
    drag.Hold(AT, {1.0f, 0.0f});
    ExpectNear(drag.Position(), {0.0f, 0.0f, 0.0f});
    Engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        drag.scene.Frame();
    }
    ExpectNear(drag.Position(), {1.0f, 0.0f, 0.0f});
    drag.scene.Up({1.0f, 0.0f});
    Engine::Time::SetTimeScale(0.0f);
    drag.scene.RunFor(1.0);
    // The bound is loose because the release happened at normal speed, so the glide may already
    // have taken its first step before the pause.
    EXPECT_GT(drag.Position().x, 0.5f) << "the glide waits while the game is paused";
    Engine::Time::SetTimeScale(1.0f);
    // A little more than the glide needs, so the object is home and the reset event has been
    // raised.
    drag.scene.RunFor(0.6);
    ExpectNear(drag.Position(), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(drag.log.names, (Names{"Started", "Ended", "Reset"}));
}

TEST(DraggerTest, MoveFrontDepthStaysAfterReleaseWithoutAutoReset) {
    DragScene<Dragger> drag([](Dragger& d) {
        d.moveFrontOnDrag = true;
        d.moveFrontZ = -3.0f;
    });
    // Only z differs from an ordinary drag. With auto reset off nothing brings the old depth back
    // after the release.
    drag.Drag(AT, {1.0f, 0.0f});
    ExpectNear(drag.Position(), {1.0f, 0.0f, -3.0f});
}

TEST(DraggerTest, BoundsClampThePivotByTheBoxCachedAtStart) {
    Engine::BoxCollider2D* bounds = nullptr;
    DragScene<Dragger> drag([&](Dragger& d) {
        // The box is created inside the setup, so it exists when the dragger starts and stores its
        // limits.
        bounds = &BoundsBox(AT, {2.0f, 2.0f});
        d.dragBoundsCollider = bounds;
    });
    // BoundsBox sets neither the trigger flag nor the layer, so both must have been set by the
    // dragger.
    EXPECT_TRUE(bounds->IsTrigger());
    EXPECT_EQ(bounds->GetSceneObject().Layer(), Engine::LAYER_IGNORE_RAYCAST)
        << "the bounds never catch the press that lies over them";

    drag.Drag(AT, {2.5f, -2.5f});
    // The box spans -1 to 1 on both axes, so (2.5, -2.5) is cut to (1, -1). It is the pivot that
    // is limited: the object is as large as the box and could not move at all if its edges had to
    // stay inside.
    ExpectNear(drag.Position(), {1.0f, -1.0f, 0.0f});

    // The box now spans 0 to 2 in x. The stored limits still end at 1, so the next drag cannot
    // leave x = 1; after the update the same drag reaches 2.
    bounds->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    drag.Drag({1.0f, -1.0f}, {2.5f, -1.0f});
    EXPECT_NEAR(drag.Position().x, 1.0f, EPS) << "the old box until UpdateDragBounds";

    drag.dragger->UpdateDragBounds();
    drag.Drag({1.0f, -1.0f}, {2.5f, -1.0f});
    EXPECT_NEAR(drag.Position().x, 2.0f, EPS);

    drag.dragger->isBoundDrag = false;
    drag.Drag({2.0f, -1.0f}, {2.5f, -1.0f});
    EXPECT_NEAR(drag.Position().x, 2.5f, EPS);
}

TEST(DraggerTest, UpdateDragBoundsTakesANewCollider) {
    DragScene<Dragger> drag;
    // This box spans -0.5 to 0.5 in x and 0 to 2 in y, so (2, 3) is cut to (0.5, 2). The dragger
    // started without bounds, so this also covers adding them later.
    drag.dragger->UpdateDragBounds(&BoundsBox({0.0f, 1.0f}, {1.0f, 2.0f}));
    drag.Drag(AT, {2.0f, 3.0f});
    ExpectNear(drag.Position(), {0.5f, 2.0f, 0.0f});
}

// The plain dragger moves its body unbounded; the UI variant clamps first.
TEST(DraggerTest, BodyMoveAndBounds) {
    struct Result {
        const char* name;
        glm::vec3 position;
        glm::vec3 expected;
    };
    // A generic lambda, because the same settings are applied to two different dragger types.
    const auto setup = [](auto& d) {
        d.useRigidbody2D = true;
        d.dragBoundsCollider = &BoundsBox(AT, {2.0f, 2.0f});
    };
    // Every scene lives in its own block and is gone before the next one is built. The results
    // hold copied positions, so they can still be compared afterwards.
    std::vector<Result> results;
    {
        DragScene<Dragger> drag(setup, true);
        drag.Drag(AT, {2.0f, 0.0f});
        results.push_back({"Dragger", drag.Position(), {2.0f, 0.0f, 0.0f}});
    }
    {
        DragScene<DraggerInteractableWithUI> drag(setup, true);
        drag.Drag(AT, {2.0f, 0.0f});
        results.push_back({"DraggerInteractableWithUI", drag.Position(), {1.0f, 0.0f, 0.0f}});
    }
    {
        // Without a body the UI variant falls back to the transform.
        DragScene<DraggerInteractableWithUI> drag(setup, false);
        drag.Drag(AT, {2.0f, 0.0f});
        results.push_back({"DraggerInteractableWithUI, no body", drag.Position(), {1.0f, 0.0f, 0.0f}});
    }
    for (const Result& r : results) {
        SCOPED_TRACE(r.name);
        ExpectNear(r.position, r.expected);
    }
}

TEST(DraggerTest, ReleaseGlidesBackThenRaisesReset) {
    DragScene<Dragger> drag([](Dragger& d) { d.autoResetPositionOnRelease = true; });
    drag.Drag(AT, {2.0f, 0.0f});
    EXPECT_EQ(drag.log.names, (Names{"Started", "Ended"})) << "ended at once, reset later";
    // A quarter of a second lands in the middle of the glide, so the object must be strictly
    // between both ends. The 0.3 s that follow are enough to finish it.
    drag.scene.RunFor(0.25);
    EXPECT_GT(drag.Position().x, 0.01f);
    EXPECT_LT(drag.Position().x, 1.99f);
    EXPECT_EQ(drag.log.names.size(), 2u);
    drag.scene.RunFor(0.3);
    ExpectNear(drag.Position(), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(drag.log.names, (Names{"Started", "Ended", "Reset"}));
}

// Counts the physics steps, so a test knows when one has just run.
class FixedStepCounter final : public Engine::Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// A zone that takes the object, switching its drag off as a level's snap does, sees it only at the
// next physics step; a frame need not hold one. Released before that step, the object still belongs
// to the zone, not to its glide back.
TEST(DraggerTest, AZoneTheLastMoveReachedTakesTheObjectEvenWhenTheReleaseComesBeforeThePhysicsStep) {
    for (const bool releasedBeforeTheStep : {false, true}) {
        SCOPED_TRACE(releasedBeforeTheStep ? "released before the step" : "released after it");
        DragScene<Dragger> drag([](Dragger& d) {
            d.autoResetPositionOnRelease = true;
            // Gives the object its trigger collider and body, as the set-up test further down
            // shows.
            d.SetUpComponents();
        });
        Engine::SceneObject& zoneObject = Engine::SceneObject::Create("Zone");
        // The zone covers x from 2.5 to 3.5. The draggable is 2 wide, so at x = 1 it ends at 2 and
        // does not touch the zone until the last move.
        zoneObject.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        zoneObject.AddComponent<Engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
        auto& zone = zoneObject.AddComponent<Plumwick::Tools::TriggerEmitter>();
        zone.SetUpCollider();
        int taken = 0;
        zone.onTriggerEnter2D.Subscribe([&](Engine::Collider2D&) {
            ++taken;
            // This is how a zone takes an object: it switches the dragger off from inside the
            // trigger event.
            drag.dragger->isActive = false;
        });
        auto& counter = Engine::SceneObject::Create("Counter").AddComponent<FixedStepCounter>();
        drag.Hold(AT, {1.0f, 0.0f});
        // Physics steps a second apart leave many frames between them.
        Engine::Time::SetFixedDeltaTime(1.0f);
        // Runs frames until a step has just happened. The next one is then about 60 frames away,
        // which leaves room for the move and the 30 settling frames without a step.
        for (const int before = counter.steps; counter.steps == before;) {
            drag.scene.Frame();
        }

        const int stepsBeforeTheRelease = counter.steps;
        drag.scene.Move({3.0f, 0.0f});
        for (int i = 0; i < SETTLE_FRAMES; ++i) {
            drag.scene.Frame();
        }
        // The object has arrived in the zone, but no physics step has reported it yet.
        ExpectNear(drag.Position(), {3.0f, 0.0f, 0.0f});
        if (!releasedBeforeTheStep) {
            // In this run the zone gets its step while the finger is still down, so the dragger is
            // already off at the release.
            for (const int before = counter.steps; counter.steps == before;) {
                drag.scene.Frame();
            }
        }
        drag.scene.Up({3.0f, 0.0f});
        // Guards the test itself: it fails if a step slipped in before an early release, or if
        // none ran before a late one.
        EXPECT_EQ(counter.steps == stepsBeforeTheRelease, releasedBeforeTheStep);
        // Longer than one physics step, so the zone has seen the object in both runs, and long
        // enough for a wrong glide back to finish and show.
        drag.scene.RunFor(1.5);
        // The step length is static as well, so it is put back before the scene goes away.
        Engine::Time::SetFixedDeltaTime(0.02f);

        EXPECT_EQ(taken, 1);
        ExpectNear(drag.Position(), {3.0f, 0.0f, 0.0f});
        EXPECT_FALSE(drag.dragger->isActive);
        EXPECT_FALSE(drag.dragger->IsDragging());
        EXPECT_EQ(std::count(drag.log.names.begin(), drag.log.names.end(), "Reset"), 0) << "no glide back";
    }
}

TEST(DraggerTest, PressDuringTheGlideStopsItWhereItIsWithoutReset) {
    DragScene<Dragger> drag([](Dragger& d) { d.autoResetPositionOnRelease = true; });
    drag.Drag(AT, {2.0f, 0.0f});
    drag.scene.RunFor(0.2);
    // The object is moving, so the press has to aim at where it is now. The drag starts with
    // almost no grab offset.
    drag.scene.Down(glm::vec2(drag.Position()));
    const glm::vec3 stopped = drag.Position();
    // The glide would be over within this second, so an unchanged position shows that it was
    // stopped and not merely delayed.
    drag.scene.RunFor(1.0);
    ExpectNear(drag.Position(), stopped);
    EXPECT_EQ(drag.log.names, (Names{"Started", "Ended", "Started"}));
}

TEST(DraggerTest, CancelDragReturnsOnlyWhenAskedAndAutoResetIsOn) {
    struct Case {
        const char* name;
        bool autoReset;
        bool canReset;
        glm::vec3 expected;
        Names events;
    };
    const Case cases[] = {
        {"default argument stays", true, false, {2.0f, 0.0f, 0.0f}, {"Started", "Ended"}},
        {"asked, auto reset on", true, true, {0.0f, 0.0f, 0.0f}, {"Started", "Ended", "Reset"}},
        {"asked, auto reset off", false, true, {2.0f, 0.0f, 0.0f}, {"Started", "Ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene<Dragger> drag([&](Dragger& d) { d.autoResetPositionOnRelease = c.autoReset; });
        drag.Hold(AT, {2.0f, 0.0f});
        // Cancelled while the finger is still down. The move and the release that follow belong to
        // a press the dragger must no longer react to; otherwise the object would go to x = -2.
        drag.dragger->CancelDrag(c.canReset);
        EXPECT_FALSE(drag.dragger->IsDragging());
        drag.scene.Move({-2.0f, 0.0f});
        drag.scene.Up({-2.0f, 0.0f});
        // Long enough for a glide back, so the cases without one are shown to stay at x = 2.
        drag.scene.RunFor(1.0);
        ExpectNear(drag.Position(), c.expected);
        EXPECT_EQ(drag.log.names, c.events) << "the release after a cancel raises nothing";
    }
}

TEST(DraggerTest, ReturnPointInWorldOrLocalSpace) {
    struct Case {
        const char* name;
        Space space;
    };
    const Case cases[] = {{"world", Space::World}, {"local", Space::Local}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene<Dragger> drag([&](Dragger& d) {
            d.autoResetPositionOnRelease = true;
            d.autoResetSpace = c.space;
        });
        Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
        parent.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        // The parent is attached with the world position kept, so the object stays at (0, 0, 0)
        // while its local position becomes (-1, 0, 0).
        drag.dragger->GetTransform().SetParent(&parent.GetTransform(), true);
        // The return point was stored at start-up, before there was a parent, and attaching one
        // does not refresh it. That is why UpdateAutoResetPosition is called next.
        ExpectNear(drag.dragger->InitialPosition(), {0.0f, 0.0f, 0.0f});

        drag.dragger->UpdateAutoResetPosition();
        const glm::vec3 expected = c.space == Space::Local ? glm::vec3(-1.0f, 0.0f, 0.0f) : glm::vec3(0.0f);
        ExpectNear(drag.dragger->InitialPosition(), expected);

        drag.Drag(AT, {0.0f, 2.0f});
        drag.scene.RunFor(0.6);
        // Both spaces lead to the same place: local (-1, 0) under a parent at x = 1 is world (0,
        // 0).
        ExpectNear(drag.Position(), {0.0f, 0.0f, 0.0f});

        // A given point is read in the chosen space. In local space (0, -1) becomes world (1, -1)
        // through the parent; in world space it is used as it stands.
        drag.dragger->UpdateAutoResetPosition(glm::vec3(0.0f, -1.0f, 0.0f));
        drag.Drag(AT, {0.0f, 2.0f});
        drag.scene.RunFor(0.6);
        const glm::vec3 back =
            c.space == Space::Local ? glm::vec3(1.0f, -1.0f, 0.0f) : glm::vec3(0.0f, -1.0f, 0.0f);
        ExpectNear(drag.Position(), back);
    }
}

TEST(DraggerTest, InactiveDraggerIgnoresEveryPress) {
    DragScene<Dragger> drag;
    drag.dragger->isActive = false;
    drag.Drag(AT, {2.0f, 0.0f});
    ExpectNear(drag.Position(), {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(drag.log.names.empty());
    EXPECT_EQ(drag.dragFrames, 0);
    EXPECT_FALSE(drag.dragger->IsDragging());
}

// Switched off mid-drag (as a snap does): the object freezes under the held finger and stays
// dragging until that press ends; the next press after switching on is a fresh drag.
TEST(DraggerTest, SwitchedOffDuringADragEndsItWithItsPress) {
    // Auto reset is on, so that an unwanted glide back would be visible after the release.
    DragScene<Dragger> drag([](Dragger& d) { d.autoResetPositionOnRelease = true; });
    drag.Hold(AT, {1.0f, 0.0f});
    drag.dragger->isActive = false;
    drag.scene.Move({2.0f, 0.0f});
    drag.scene.Frame();
    EXPECT_TRUE(drag.dragger->IsDragging()) << "still held";
    ExpectNear(drag.Position(), {1.0f, 0.0f, 0.0f});

    drag.scene.Up({2.0f, 0.0f});
    EXPECT_FALSE(drag.dragger->IsDragging());
    drag.scene.RunFor(1.0);
    EXPECT_TRUE(Near(drag.Position(), {1.0f, 0.0f, 0.0f}))
        << "no glide back for a drag that was switched off";
    // A drag that is still switched off at its release ends without the ended event.
    EXPECT_EQ(drag.log.names, (Names{"Started"}));

    drag.dragger->isActive = true;
    // The object is at (1, 0), so the new grab offset is (0.5, 0.5) and the finger at (1.5, 2.5)
    // puts it at (1, 2). The old offset was zero and would have put it at (1.5, 2.5).
    drag.Hold({1.5f, 0.5f}, {1.5f, 2.5f});
    EXPECT_TRUE(Near(drag.Position(), {1.0f, 2.0f, 0.0f})) << "the new grab offset, not the old one";
    drag.scene.Up({1.5f, 2.5f});
    EXPECT_EQ(drag.log.names, (Names{"Started", "Started", "Ended"}));
}

TEST(DraggerTest, SwitchedBackOnWhileStillHeldStaysFrozenUntilTheRelease) {
    DragScene<Dragger> drag;
    drag.Hold(AT, {1.0f, 0.0f});
    drag.dragger->isActive = false;
    // One frame passes while the dragger is off, so switching it back on is not lost within a
    // single frame.
    drag.scene.Frame();
    drag.dragger->isActive = true;
    drag.scene.Move({2.0f, 1.0f});
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        drag.scene.Frame();
    }
    EXPECT_TRUE(Near(drag.Position(), {1.0f, 0.0f, 0.0f})) << "never dragged on by the old grab offset";
    drag.scene.Up({2.0f, 1.0f});
    EXPECT_FALSE(drag.dragger->IsDragging());
    // Unlike a release while switched off, this one raises the ended event, because the dragger is
    // active again by then.
    EXPECT_EQ(drag.log.names, (Names{"Started", "Ended"}));
}

TEST(DraggerTest, DisablingTheComponentMidDragEndsTheDrag) {
    DragScene<Dragger> drag;
    drag.Hold(AT, {1.0f, 0.0f});
    drag.dragger->SetEnabled(false);
    // Disabling the component ends the drag at once, whereas clearing isActive leaves it running
    // until the release.
    EXPECT_FALSE(drag.dragger->IsDragging());
    drag.scene.Up({1.0f, 0.0f});
    drag.dragger->SetEnabled(true);
    drag.Drag({1.0f, 0.0f}, {1.0f, 1.0f});
    ExpectNear(drag.Position(), {1.0f, 1.0f, 0.0f});
    // The first drag has no ended event, although it was over as soon as the component was
    // disabled.
    EXPECT_EQ(drag.log.names, (Names{"Started", "Started", "Ended"}));
}

// UI in front of a collider takes the press itself, so only the drag can pass over UI: the plain
// dragger waits there, the UI variant follows when allowed.
TEST(DraggerTest, DragOverUIFollowsOnlyWhereAllowed) {
    struct Case {
        const char* name;
        bool uiVariant;
        bool allow;
        float expectedY;
    };
    const Case cases[] = {
        {"Dragger waits", false, false, 1.0f},
        {"DraggerInteractableWithUI, not allowed", true, false, 1.0f},
        {"DraggerInteractableWithUI, allowed", true, true, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes any DragScene, so both dragger types go through exactly the same steps.
        auto run = [&](auto& drag) {
            drag.scene.UiPanel("Panel", {0.0f, 3.0f});
            // Stops at y = 1, clear of the panel, so the object has a known position to wait at
            // when the finger moves on over the UI.
            drag.Hold(AT, {0.0f, 1.0f});
            drag.scene.Move({0.0f, 3.0f});
            for (int i = 0; i < SETTLE_FRAMES; ++i) {
                drag.scene.Frame();
            }
            EXPECT_NEAR(drag.Position().y, c.expectedY, EPS);
            EXPECT_TRUE(drag.dragger->IsDragging()) << "the drag goes on over UI";
            drag.scene.Up({0.0f, 3.0f});
            EXPECT_EQ(drag.log.names, (Names{"Started", "Ended"})) << "a release over UI still ends it";
        };
        if (c.uiVariant) {
            DragScene<DraggerInteractableWithUI> drag(
                [&](DraggerInteractableWithUI& d) { d.SetAllowDragOverUI(c.allow); });
            run(drag);
        } else {
            DragScene<Dragger> drag;
            run(drag);
        }
    }
}

TEST(DraggerTest, SetUpComponentsEnsuresTriggerAndBody) {
    struct Case {
        const char* name;
        bool useBody;
        Engine::RigidbodyType2D type;
        Engine::CollisionDetectionMode2D detection;
    };
    const Case cases[] = {
        {"transform drag", false, Engine::RigidbodyType2D::Kinematic,
         Engine::CollisionDetectionMode2D::Discrete},
        {"body drag", true, Engine::RigidbodyType2D::Dynamic, Engine::CollisionDetectionMode2D::Continuous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitTouchScene scene;
        // Created directly and not through Touchable, so that the collider and the body found
        // below must come from SetUpComponents.
        Engine::SceneObject& object = Engine::SceneObject::Create("Bare");
        auto& dragger = object.AddComponent<Dragger>();
        // Has to be set before SetUpComponents, which chooses the body type and the collision
        // detection by it.
        dragger.useRigidbody2D = c.useBody;
        dragger.SetUpComponents();
        auto* collider = object.GetComponent<Engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsTrigger());
        auto* body = object.GetComponent<Engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->BodyType(), c.type);
        EXPECT_EQ(body->CollisionDetectionMode(), c.detection);
    }
}

// The helper decides at start-up which event puts the drawing order back: the reset event if auto
// reset is on at that moment, otherwise the end of the drag. The third case switches auto reset on
// afterwards, so the order is restored at the release even though the object still has to glide
// back.
TEST(DraggerTest, DraggedObjectIsLiftedAndRestoredAtTheEventChosenAtStart) {
    struct Case {
        const char* name;
        bool groups;
        bool autoResetAtStart;
        bool autoResetLater;
        bool liftedAfterRelease;
    };
    const Case cases[] = {
        {"renderers, no auto reset", false, false, false, false},
        {"renderers, restored after the glide", false, true, false, true},
        {"renderers, auto reset set after start", false, false, true, false},
        {"drawing-order groups", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SpriteRenderer* body = nullptr;
        Engine::SpriteRenderer* child = nullptr;
        Engine::SortingGroup* group = nullptr;
        ChangeOrderInLayerWhenDragging* lifter = nullptr;
        DragScene<Dragger> drag([&](Dragger& d) {
            d.autoResetPositionOnRelease = c.autoResetAtStart;
            Engine::SceneObject& object = d.GetSceneObject();
            body = &object.AddComponent<Engine::SpriteRenderer>();
            // The orders 3 and 5 are two apart. When the first renderer is lifted to 50, the child
            // must go to 52, which keeps it in front.
            body->SetSortingOrder(3);
            Engine::SceneObject& part = Engine::SceneObject::Create("Part", object.GetTransform());
            child = &part.AddComponent<Engine::SpriteRenderer>();
            child->SetSortingOrder(5);
            // The child starts on another layer than its parent, so the test can tell its own
            // layer being restored from a common one being set.
            child->SetSortingLayerID(Engine::SortingLayer::BEFORE_DEFAULT_ID);
            if (c.groups) {
                group = &object.AddComponent<Engine::SortingGroup>();
                group->SetSortingOrder(7);
            }
            lifter = &object.AddComponent<ChangeOrderInLayerWhenDragging>();
            lifter->draggingSortingOrder = 50;
            lifter->draggingSortingLayer = ChangeOrderInLayerWhenDragging::SortingLayer::AfterDefault;
        });
        // Lets start-up finish, so that the change to auto reset below comes too late to influence
        // the choice of event.
        drag.scene.Frame();
        drag.dragger->autoResetPositionOnRelease = c.autoResetAtStart || c.autoResetLater;

        drag.Hold(AT, {1.0f, 0.0f});
        if (c.groups) {
            EXPECT_EQ(group->SortingOrder(), 50);
            EXPECT_EQ(group->SortingLayerID(), Engine::SortingLayer::AFTER_DEFAULT_ID);
            EXPECT_EQ(body->SortingOrder(), 3) << "renderers under a group keep their order";
        } else {
            EXPECT_EQ(body->SortingOrder(), 50);
            EXPECT_EQ(child->SortingOrder(), 52) << "the child keeps its difference to the first";
            EXPECT_EQ(child->SortingLayerID(), Engine::SortingLayer::AFTER_DEFAULT_ID);
        }

        drag.scene.Up({1.0f, 0.0f});
        const int afterRelease = c.groups ? group->SortingOrder() : body->SortingOrder();
        // Read straight after the release: still 50 if the helper waits for the glide to end,
        // otherwise the original 7 of the group or 3 of the renderer.
        EXPECT_EQ(afterRelease, c.liftedAfterRelease ? 50 : (c.groups ? 7 : 3));
        // After a second any glide is over, so every case must be back at its original order and
        // layer.
        drag.scene.RunFor(1.0);
        if (c.groups) {
            EXPECT_EQ(group->SortingOrder(), 7);
            EXPECT_EQ(group->SortingLayerID(), Engine::SortingLayer::DEFAULT_ID);
        } else {
            EXPECT_EQ(body->SortingOrder(), 3);
            EXPECT_EQ(child->SortingOrder(), 5);
            EXPECT_EQ(child->SortingLayerID(), Engine::SortingLayer::BEFORE_DEFAULT_ID);
        }
    }
}

// The kit scene's camera shows 5.625 x 10 world units around (0, 0).
TEST(DraggerTest, SpriteAnchorHoldsAViewportPointKeepingItsDepth) {
    struct Case {
        const char* name;
        glm::vec2 anchor;
        glm::vec3 offset;
        glm::vec3 expected;
    };
    // The view reaches 2.8125 to each side and 5 up and down. Bottom left plus 0.5 is x = -2.3125,
    // and bottom centre plus 1 is y = -4. The offset's z of 7 must have no effect, because the
    // object keeps its own depth of 2.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}},
        {"bottom centre, offset up", {0.5f, 0.0f}, {0.0f, 1.0f, 7.0f}, {0.0f, -4.0f, 2.0f}},
        {"bottom left", {0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {-2.3125f, -5.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitTouchScene scene;
        SpriteAnchor* anchor = nullptr;
        {
            // The scope ends before the first frame, so the anchor starts with the point and the
            // offset already set.
            Engine::BuildScope scope;
            Engine::SceneObject& object = Engine::SceneObject::Create("Anchored");
            object.GetTransform().SetPosition({3.0f, 3.0f, 2.0f});
            anchor = &object.AddComponent<SpriteAnchor>();
            anchor->anchorPoint = c.anchor;
            anchor->offset = c.offset;
        }
        scene.Frame();
        ExpectNear(anchor->GetTransform().Position(), c.expected);
    }
}

TEST(DraggerTest, SpriteAnchorFollowsTheCameraOnlyWhenAskedEveryFrame) {
    for (const bool everyFrame : {false, true}) {
        SCOPED_TRACE(everyFrame ? "every frame" : "once");
        KitTouchScene scene;
        Engine::SceneObject& object = Engine::SceneObject::Create("Anchored");
        auto& anchor = object.AddComponent<SpriteAnchor>();
        anchor.updateEveryFrame = everyFrame;
        // The first frame places the object while the camera is still at the origin. Without it,
        // an anchor that works once would be placed by the moved camera and the two cases would
        // look alike.
        scene.Frame();
        scene.camera->GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
        scene.Frame();
        const glm::vec3 expected = everyFrame ? glm::vec3(1.0f, 2.0f, 0.0f) : glm::vec3(0.0f);
        ExpectNear(object.GetTransform().Position(), expected);
    }
}

TEST(DraggerTest, PageDragBoundsAreFoundByNameOrReported) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "present" : "missing");
        Plumwick::Testing::CapturingLogSink logs;
        // Built before the box, so the bounds must be looked up when UsePageDragBounds is called
        // and not at start-up.
        DragScene<Dragger> drag;
        Engine::BoxCollider2D* box = present ? &BoundsBox(AT, {1.0f, 1.0f}) : nullptr;
        EXPECT_EQ(drag.dragger->UsePageDragBounds(), present);
        // With no box in the scene the collider reference must be empty, which is what the null
        // pointer compares with.
        EXPECT_EQ(drag.dragger->dragBoundsCollider.Get(), box);
        EXPECT_EQ(logs.Lines(Engine::LogSeverity::Error).size(), present ? 0u : 1u);
        // The error has to name the object that was looked for, and a successful search must not
        // mention it at all.
        EXPECT_EQ(logs.Contains(DraggerBase::PAGE_DRAG_BOUNDS_NAME), !present);
    }
}

// Counts the calls the dragger makes; its animation list is empty.
class CountingAnimationTrigger final : public AnimationTrigger {
public:
    // Replaces the base method without calling it, so a call is counted and nothing is played.
    void TriggerAnimation() override { ++triggered; }
    int triggered = 0;
};

TEST(DraggerTest, AnimationIsTriggeredOnlyWhenAGlideBackCompletes) {
    CountingAnimationTrigger* trigger = nullptr;
    DragScene<Dragger> drag([&](Dragger& d) {
        d.autoResetPositionOnRelease = true;
        trigger = &d.GetSceneObject().AddComponent<CountingAnimationTrigger>();
    });
    drag.Drag(AT, {2.0f, 0.0f});
    drag.scene.RunFor(0.2);
    // Pressing and releasing during the glide stops it and starts a second one from the same
    // place. Only that second glide reaches its end.
    drag.scene.Down(glm::vec2(drag.Position()));
    drag.scene.Up(glm::vec2(drag.Position()));
    EXPECT_EQ(trigger->triggered, 0) << "the interrupted glide never completed";
    drag.scene.RunFor(0.6);
    EXPECT_EQ(trigger->triggered, 1);
    // Two releases but a single reset, in step with the single animation.
    EXPECT_EQ(drag.log.names, (Names{"Started", "Ended", "Started", "Ended", "Reset"}));
}

}  // namespace
