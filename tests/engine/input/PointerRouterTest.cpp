/*
 * Drives the pointer router with simulated touches, mouse moves and wheel turns and checks which
 * handlers hear which events, in what order. A test queues input through InputSource and then runs
 * a frame, which is when the router casts the pointers and calls the handlers. The handlers append
 * to one shared log, so the order across several objects can be compared as a single list. The
 * first fixture hits plain screen rectangles; the second one adds a main camera and hits 2D
 * colliders. Most expected lists follow one pattern per frame: exit and enter first, then press,
 * drag or release.
 */
#include "engine/input/PointerRouter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::InputSource;
using Engine::PointerEventData;
using Engine::PointerHit;
using Engine::PointerRouter;
using Engine::Ref;
using Engine::SceneObject;

// Shared by the handlers of all tests in this file, so SetUp must empty it. Tests also clear it
// halfway to look at one later step alone.
std::vector<std::string> s_events;

// Hears every pointer event and writes "name.Event".
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    std::string name = "?";
    // The event data in the order this recorder heard it, so after a plain press index 0 is Enter
    // and 1 is Down. Clearing s_events leaves this list as it is; a test that clears one and then
    // reads by index must clear the other too.
    std::vector<PointerEventData> seen;

    void OnPointerDown(const PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("Click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Note("Exit", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(const PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("EndDrag", e); }

private:
    // Writes to the shared log and to the recorder's own list together, so both tell the same
    // order.
    void Note(const char* event, const PointerEventData& e) {
        s_events.push_back(name + "." + event);
        seen.push_back(e);
    }
};

// Only clicks.
class ClickOnly : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override {
        s_events.push_back(GetSceneObject().Name() + ".Click");
    }
};

// Writes "name.Scroll x,y" for each wheel turn it hears.
class ScrollRecorder : public Engine::Component, public Engine::IScrollHandler {
public:
    void OnScroll(const PointerEventData& e) override {
        // The cast to int drops the decimals std::to_string would print for a float: -30.0 becomes
        // "-30", not "-30.000000".
        s_events.push_back(GetSceneObject().Name() + ".Scroll " +
                           std::to_string(static_cast<int>(e.delta.x)) + "," +
                           std::to_string(static_cast<int>(e.delta.y)));
    }
};

// Hits objects whose screen rectangle holds the point, in the order they were added.
class RectRaycaster final : public Engine::PointerRaycaster {
public:
    struct Area {
        glm::vec2 min;
        glm::vec2 max;
        // Handed on as it is, without asking whether the object still exists or is active, so the
        // router has to cope with objects destroyed or switched off during a press.
        Ref<SceneObject> object;
    };
    std::vector<Area> areas;
    // At 0 a held press becomes a drag in the first frame after it began, even if the pointer has
    // not moved. That is why BeginDrag and Drag turn up in tests that never move a finger.
    float threshold = 0.0f;

    void Add(SceneObject& object, glm::vec2 min, glm::vec2 max) {
        areas.push_back({min, max, Ref<SceneObject>(object)});
    }
    void Raycast(const glm::vec2& p, std::vector<PointerHit>& hits) override {
        for (const Area& area : areas) {
            // All four edges count as inside, so areas that share an edge would both be hit there.
            if (p.x >= area.min.x && p.y >= area.min.y && p.x <= area.max.x && p.y <= area.max.y) {
                hits.push_back(PointerHit{area.object, glm::vec3(p, 0.0f), 0.0f});
            }
        }
    }
    float DragThreshold() const override { return threshold; }
};

class PointerRouterTest : public ::testing::Test {
protected:
    void SetUp() override { s_events.clear(); }
    // Registration is static and not bound to the fixture, so both raycasters are taken out before
    // the members are destroyed. This also runs for a raycaster that was never added or is already
    // removed, so removing must accept that.
    void TearDown() override {
        PointerRouter::RemoveRaycaster(ui);
        PointerRouter::RemoveRaycaster(back);
    }

    // Makes an object with one recorder. The object and the recorder get the same name, but log
    // entries use the recorder's, which a test may change to tell two recorders on one object
    // apart.
    PointerRecorder& Recorder(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object =
            parent ? SceneObject::Create(name, parent->GetTransform()) : SceneObject::Create(name);
        auto& recorder = object.AddComponent<PointerRecorder>();
        recorder.name = name;
        return recorder;
    }

    Plumwick::Testing::HeadlessEngine engine;
    RectRaycaster ui;
    RectRaycaster back;
};

using Events = std::vector<std::string>;

TEST_F(PointerRouterTest, TapOfAFingerEntersPressesClicksBeforeReleaseAndExits) {
    auto& button = Recorder("Button");
    ui.Add(button.GetSceneObject(), {0, 0}, {100, 100});
    PointerRouter::AddRaycaster(ui);

    // The 1 is the id of the touch source. Handlers see a pointerId counted from 0 instead, as
    // checked below.
    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Button.Enter", "Button.Down"}));
    InputSource::TouchUp(1, {50, 50});
    engine.Frame();
    // Click comes before Up. The Exit comes because a lifted finger is no longer over anything; a
    // mouse released in place stays over the object and gives no Exit.
    EXPECT_EQ(s_events, (Events{"Button.Enter", "Button.Down", "Button.Click", "Button.Up", "Button.Exit"}));
    EXPECT_EQ(button.seen.at(1).pointerId, 0);
    EXPECT_EQ(button.seen.at(1).pressTarget.Get(), &button.GetSceneObject());
}

TEST_F(PointerRouterTest, ReleaseAfterLeavingStillReachesThePressedObjectWithoutClick) {
    auto& button = Recorder("Button");
    ui.Add(button.GetSceneObject(), {0, 0}, {100, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::MouseDown(0, {50, 50});
    engine.Frame();
    InputSource::MouseMove({300, 300});
    engine.Frame();
    InputSource::MouseUp(0, {300, 300});
    engine.Frame();
    // The press belongs to Button until the release, so it still gets the drag and Up at (300,
    // 300), where nothing is hit. The release frame adds no further Drag, and no second Exit
    // follows, as the mouse had already left.
    EXPECT_EQ(s_events, (Events{"Button.Enter", "Button.Down", "Button.Exit", "Button.BeginDrag",
                                "Button.Drag", "Button.Up", "Button.EndDrag"}));
}

TEST_F(PointerRouterTest, ClickOnlyWhenReleasedOverTheObjectPressed) {
    auto& a = Recorder("A");
    auto& b = Recorder("B");
    ui.Add(a.GetSceneObject(), {0, 0}, {100, 100});
    ui.Add(b.GetSceneObject(), {200, 0}, {300, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    InputSource::TouchMove(1, {250, 50});
    engine.Frame();
    s_events.clear();
    InputSource::TouchUp(1, {250, 50});
    engine.Frame();
    // Just the release frame. A gets Up and EndDrag because it was pressed; B was merely under the
    // finger, so it gets Exit but neither Up nor Click.
    EXPECT_EQ(s_events, (Events{"A.Up", "A.EndDrag", "B.Exit"}));

    // Coming back over the pressed object before the release makes it a click again.
    s_events.clear();
    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    InputSource::TouchMove(1, {250, 50});
    engine.Frame();
    InputSource::TouchMove(1, {60, 50});
    engine.Frame();
    InputSource::TouchUp(1, {60, 50});
    engine.Frame();
    // The drag does not cancel the click: what counts is the object under the finger at the
    // release. In the third frame the finger goes from B back to A, which gives B.Exit and A.Enter
    // before A.Drag.
    EXPECT_EQ(s_events, (Events{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.BeginDrag", "A.Drag", "B.Exit",
                                "A.Enter", "A.Drag", "A.Click", "A.Up", "A.EndDrag", "A.Exit"}));
}

TEST_F(PointerRouterTest, RaycasterInFrontBlocksTheOnesBehindIt) {
    auto& popup = Recorder("Popup");
    auto& board = Recorder("Board");
    ui.Add(popup.GetSceneObject(), {0, 0}, {100, 100});
    back.Add(board.GetSceneObject(), {0, 0}, {400, 400});
    PointerRouter::AddRaycaster(back, 0);
    PointerRouter::AddRaycaster(ui, 10);

    InputSource::TouchDown(1, {50, 50});
    InputSource::TouchDown(2, {300, 300});
    engine.Frame();
    // Both areas hold (50, 50), but ui has priority 10 against 0, so Board hears nothing of the
    // first finger. At (300, 300) ui has no hit and the cast goes on to back.
    EXPECT_EQ(s_events, (Events{"Popup.Enter", "Popup.Down", "Board.Enter", "Board.Down"}));

    // Equal priorities: the one added last is in front.
    s_events.clear();
    InputSource::TouchUp(1, {50, 50});
    InputSource::TouchUp(2, {300, 300});
    engine.Frame();
    // Adding a raycaster that is already registered must replace its old priority. If ui kept its
    // 10, Popup would still take the press below.
    PointerRouter::AddRaycaster(ui, 0);
    PointerRouter::AddRaycaster(back, 0);
    s_events.clear();
    InputSource::TouchDown(3, {50, 50});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Board.Enter", "Board.Down"}));
}

TEST_F(PointerRouterTest, PressThatBeganOnOneObjectNeverBecomesAPressOfAnother) {
    auto& popup = Recorder("Popup");
    auto& board = Recorder("Board");
    ui.Add(popup.GetSceneObject(), {0, 0}, {100, 100});
    back.Add(board.GetSceneObject(), {0, 0}, {400, 400});
    PointerRouter::AddRaycaster(back, 0);
    PointerRouter::AddRaycaster(ui, 10);

    InputSource::MouseDown(0, {50, 50});
    engine.Frame();
    InputSource::MouseMove({300, 300});
    engine.Frame();
    InputSource::MouseUp(0, {300, 300});
    engine.Frame();
    // Board is told that the mouse is over it, but the drag and the release stay with Popup. No
    // Click goes to either, as the press and the release were over different objects.
    EXPECT_EQ(s_events, (Events{"Popup.Enter", "Popup.Down", "Popup.Exit", "Board.Enter", "Popup.BeginDrag",
                                "Popup.Drag", "Popup.Up", "Popup.EndDrag"}));
}

TEST_F(PointerRouterTest, EventsGoToTheNearestParentThatHandlesThemAndEnterExitToEachLevel) {
    auto& panel = Recorder("Panel");
    SceneObject& label = SceneObject::Create("Label", panel.GetTransform());
    auto& clickOnlyParent = SceneObject::Create("Card");
    clickOnlyParent.AddComponent<ClickOnly>();
    SceneObject& icon = SceneObject::Create("Icon", clickOnlyParent.GetTransform());
    // The raycaster reports the children, which have no handlers themselves; the router has to
    // climb to Panel and Card to find some.
    ui.Add(label, {0, 0}, {100, 100});
    ui.Add(icon, {200, 0}, {300, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    InputSource::TouchUp(1, {50, 50});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Panel.Enter", "Panel.Down", "Panel.Click", "Panel.Up", "Panel.Exit"}));

    // Without a down handler the click handler takes the press.
    s_events.clear();
    InputSource::TouchDown(1, {250, 50});
    engine.Frame();
    InputSource::TouchUp(1, {250, 50});
    engine.Frame();
    // Card hears neither enter, down nor up, so the click is its only entry.
    EXPECT_EQ(s_events, (Events{"Card.Click"}));
}

TEST_F(PointerRouterTest, MovingBetweenChildrenOfOneParentDoesNotExitTheParent) {
    auto& parent = Recorder("Parent");
    auto& left = Recorder("Left", &parent.GetSceneObject());
    auto& right = Recorder("Right", &parent.GetSceneObject());
    ui.Add(left.GetSceneObject(), {0, 0}, {100, 100});
    // Starts half a pixel past Left's edge, because edges count as inside and x = 100 would
    // otherwise hit both.
    ui.Add(right.GetSceneObject(), {100.5f, 0}, {200, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::MouseMove({50, 50});
    engine.Frame();
    InputSource::MouseMove({150, 50});
    engine.Frame();
    InputSource::MouseMove({500, 50});
    engine.Frame();
    // Enter goes from the child up to the parent, and so does Exit. Between Left and Right, Parent
    // is a level common to both and hears nothing; it exits when the mouse reaches (500, 50),
    // where nothing is hit.
    EXPECT_EQ(s_events, (Events{"Left.Enter", "Parent.Enter", "Left.Exit", "Right.Enter", "Right.Exit",
                                "Parent.Exit"}));
}

TEST_F(PointerRouterTest, RaycasterEventsSkipDisabledComponentsAndInactiveObjects) {
    auto& button = Recorder("Button");
    ui.Add(button.GetSceneObject(), {0, 0}, {100, 100});
    PointerRouter::AddRaycaster(ui);
    // The raycaster still reports the object; it is the router that must pass over the disabled
    // component.
    button.SetEnabled(false);

    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    InputSource::TouchUp(1, {50, 50});
    engine.Frame();
    EXPECT_TRUE(s_events.empty());

    button.SetEnabled(true);
    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    // Switched off in the middle of a press: the release must then bring no Click, Up or Exit.
    button.GetSceneObject().SetActive(false);
    InputSource::TouchUp(1, {50, 50});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Button.Enter", "Button.Down"}));
}

TEST_F(PointerRouterTest, DragBeginsPastTheRaycastersThresholdAndRunsEveryHeldFrame) {
    auto& list = Recorder("List");
    ui.Add(list.GetSceneObject(), {0, 0}, {500, 500});
    ui.threshold = 10.0f;
    PointerRouter::AddRaycaster(ui);

    InputSource::TouchDown(1, {100, 100});
    engine.Frame();
    // 5 pixels from the press, under the threshold of 10, so no drag yet.
    InputSource::TouchMove(1, {105, 100});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"List.Enter", "List.Down"}));
    // 12 pixels from the press but only 7 from the last frame: the distance is measured from where
    // the press began.
    InputSource::TouchMove(1, {112, 100});
    engine.Frame();
    engine.Frame();  // held still: still a drag frame
    InputSource::TouchUp(1, {112, 100});
    engine.Frame();
    // Click still fires, since the finger is let go over List. A drag past the threshold does not
    // suppress it.
    EXPECT_EQ(s_events, (Events{"List.Enter", "List.Down", "List.BeginDrag", "List.Drag", "List.Drag",
                                "List.Click", "List.Up", "List.EndDrag", "List.Exit"}));
    // Index 4 is the second Drag, after Enter, Down, BeginDrag and the first Drag. It belongs to
    // the frame without movement, hence the zero delta, while the positions still span the whole
    // drag from 100 to 112.
    const PointerEventData& lastDrag = list.seen.at(4);
    EXPECT_EQ(lastDrag.pressPosition, glm::vec2(100, 100));
    EXPECT_EQ(lastDrag.position, glm::vec2(112, 100));
    EXPECT_EQ(lastDrag.delta, glm::vec2(0, 0));
    EXPECT_TRUE(lastDrag.dragging);
}

TEST_F(PointerRouterTest, TwoFingersPressTwoObjectsAtOnce) {
    auto& left = Recorder("Left");
    auto& right = Recorder("Right");
    ui.Add(left.GetSceneObject(), {0, 0}, {100, 100});
    ui.Add(right.GetSceneObject(), {200, 0}, {300, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    InputSource::TouchDown(2, {250, 50});
    engine.Frame();
    InputSource::TouchUp(1, {50, 50});
    engine.Frame();
    InputSource::TouchUp(2, {250, 50});
    engine.Frame();
    // In the second frame Left starts to drag without moving, as the threshold is 0, and only then
    // Right is entered and pressed. Within a frame the first finger's events come before the
    // second's, so Left is released completely before Right begins its drag.
    EXPECT_EQ(s_events,
              (Events{"Left.Enter", "Left.Down", "Left.BeginDrag", "Left.Drag", "Right.Enter", "Right.Down",
                      "Left.Click", "Left.Up", "Left.EndDrag", "Left.Exit", "Right.BeginDrag", "Right.Drag",
                      "Right.Click", "Right.Up", "Right.EndDrag", "Right.Exit"}));
    EXPECT_TRUE(left.seen.front().isPrimary);
    // The finger that came down first is the primary one. Source ids 1 and 2 turn into pointer ids
    // 0 and 1.
    EXPECT_FALSE(right.seen.front().isPrimary);
    EXPECT_EQ(right.seen.front().pointerId, 1);
}

TEST_F(PointerRouterTest, IsPointerOverUIAsksForObjectsOnTheUILayer) {
    // These objects have no handlers: the question is about what lies under the pointer, not about
    // who hears it.
    SceneObject& overlay = SceneObject::Create("Overlay");
    SceneObject& worldLabel = SceneObject::Create("WorldLabel");
    overlay.SetLayer(Engine::LAYER_UI);
    ui.Add(overlay, {0, 0}, {100, 100});
    ui.Add(worldLabel, {200, 0}, {300, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::MouseMove({50, 50});
    InputSource::TouchDown(1, {250, 50});
    engine.Frame();
    // The finger is the primary pointer: the mouse pressed nothing.
    EXPECT_FALSE(PointerRouter::IsPointerOverUI());
    EXPECT_TRUE(PointerRouter::IsPointerOverUI(Engine::Input::MOUSE_POINTER_ID));
    EXPECT_FALSE(PointerRouter::IsPointerOverUI(0));
    // No pointer has this id, which must give false rather than an error.
    EXPECT_FALSE(PointerRouter::IsPointerOverUI(5));
    // Asked live: a layer change counts at once.
    worldLabel.SetLayer(Engine::LAYER_UI);
    EXPECT_TRUE(PointerRouter::IsPointerOverUI(0));
    EXPECT_TRUE(PointerRouter::IsPointerOverUI());
    // Gives the hits at any screen point, whether or not a pointer is there.
    EXPECT_EQ(PointerRouter::RaycastAll({250, 50}).size(), 1u);
}

TEST_F(PointerRouterTest, HandlerThatDestroysItsObjectEndsThePressQuietly) {
    struct Destroyer : Engine::Component, Engine::IPointerDownHandler, Engine::IPointerUpHandler {
        // Destroys the object while its own press is being handled. The release in the next frame
        // must then find nobody to call; otherwise "Up" would be in the log.
        void OnPointerDown(const PointerEventData&) override { Engine::Destroy(GetSceneObject()); }
        void OnPointerUp(const PointerEventData&) override { s_events.push_back("Up"); }
    };
    SceneObject& bomb = SceneObject::Create("Bomb");
    bomb.AddComponent<Destroyer>();
    ui.Add(bomb, {0, 0}, {100, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    InputSource::TouchUp(1, {50, 50});
    engine.Frame();
    EXPECT_TRUE(s_events.empty());
}

TEST_F(PointerRouterTest, HandlerErrorIsLoggedAndOtherHandlersStillRun) {
    struct Thrower : Engine::Component, Engine::IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    // Created before the frame runs, so that it is there to catch the error the router logs.
    Plumwick::Testing::CapturingLogSink log;
    auto& button = Recorder("Button");
    // Sits between the two recorders, so After.Down shows that the loop goes on past the throw and
    // not just that earlier handlers ran.
    button.GetSceneObject().AddComponent<Thrower>();
    auto& after = button.GetSceneObject().AddComponent<PointerRecorder>();
    after.name = "After";
    ui.Add(button.GetSceneObject(), {0, 0}, {100, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Button.Enter", "After.Enter", "Button.Down", "After.Down"}));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(PointerRouterTest, RemovedRaycasterIsNotAskedAgain) {
    auto& button = Recorder("Button");
    ui.Add(button.GetSceneObject(), {0, 0}, {100, 100});
    PointerRouter::AddRaycaster(ui);
    PointerRouter::RemoveRaycaster(ui);
    InputSource::TouchDown(1, {50, 50});
    engine.Frame();
    // No raycaster is left and there is no main camera, so the touch finds nothing at all.
    EXPECT_TRUE(s_events.empty());
    EXPECT_TRUE(PointerRouter::RaycastAll({50, 50}).empty());
}

TEST_F(PointerRouterTest, WheelScrollsTheNearestScrollHandlerUnderTheMouseOnce) {
    SceneObject& list = SceneObject::Create("List");
    list.AddComponent<ScrollRecorder>();
    // Item is under the mouse but hears no scrolling, so the turn climbs to its parent List. List
    // in turn has no enter handler, which leaves Item.Enter alone in the log.
    auto& item = Recorder("Item", &list);
    SceneObject& label = SceneObject::Create("Label");  // under the mouse, but no scroll view holds it
    ui.Add(item.GetSceneObject(), {0, 0}, {100, 100});
    ui.Add(label, {200, 0}, {300, 100});
    PointerRouter::AddRaycaster(ui);

    InputSource::MouseMove({50, 50});
    InputSource::MouseScroll({0, 120});
    InputSource::MouseScroll({-30, 120});  // one frame's turns add up
    engine.Frame();
    // (0, 120) and (-30, 120) are added per axis and reach the handler as one event.
    EXPECT_EQ(Engine::Input::MouseScrollDelta(), glm::vec2(-30, 240));
    EXPECT_EQ(s_events, (Events{"Item.Enter", "List.Scroll -30,240"}));

    s_events.clear();
    engine.Frame();
    EXPECT_EQ(Engine::Input::MouseScrollDelta(), glm::vec2(0.0f));
    EXPECT_TRUE(s_events.empty()) << "a turn scrolls in its own frame only";

    // Held fingers have no wheel, and over a label the turn reaches nothing.
    InputSource::TouchDown(1, {50, 50});
    InputSource::MouseMove({250, 50});
    InputSource::MouseScroll({0, -120});
    engine.Frame();
    // The mouse leaves Item for the label, then the finger enters and presses Item. List lies
    // above Item, yet gets no Scroll, because the wheel follows the mouse and not the finger.
    EXPECT_EQ(s_events, (Events{"Item.Exit", "Item.Enter", "Item.Down"}));
}

// The colliders under the main camera: a camera at z = -10 whose view is 10 units high, so one
// unit is 192 pixels on the default 1080 x 1920 screen.
class PointerRouterColliderTest : public PointerRouterTest {
protected:
    // Adds the camera but registers no raycaster: the colliders are hit without one, and tests add
    // ui only to put something in front of them.
    void SetUp() override {
        PointerRouterTest::SetUp();
        SceneObject& object = SceneObject::Create("Main Camera");
        object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Engine::Camera>();
    }

    PointerRecorder& Piece(const std::string& name, glm::vec2 position) {
        PointerRecorder& recorder = Recorder(name);
        recorder.GetTransform().SetPosition(glm::vec3(position, 0.0f));
        auto& box = recorder.GetSceneObject().AddComponent<Engine::BoxCollider2D>();
        box.SetSize({2, 2});
        // Triggers take pointer events as well; no solid collider is needed.
        box.SetIsTrigger(true);
        return recorder;
    }

    // For example, world (-2, 0) is 2 * 192 = 384 pixels left of the middle, at screen (156, 960).
    // Depends on SetUp having made the camera.
    glm::vec2 Screen(glm::vec2 world) const {
        return glm::vec2(camera->WorldToScreenPoint(glm::vec3(world, 0)));
    }

    Engine::Camera* camera = nullptr;
};

// A drag tool in the way the level kit writes one: follows the pointer's world point while pressed.
class FollowPointer : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IDragHandler {
public:
    int drags = 0;
    void OnPointerDown(const PointerEventData&) override {
        s_events.push_back(GetSceneObject().Name() + ".Grab");
    }
    void OnDrag(const PointerEventData& e) override {
        ++drags;
        // The camera is at z = -10, so a distance of 10 gives the point on the plane z = 0, where
        // the pieces lie.
        const glm::vec3 world = Engine::Camera::Main()->ScreenToWorldPoint(e.position, 10.0f);
        GetTransform().SetPosition({world.x, world.y, 0.0f});
    }
};

TEST_F(PointerRouterColliderTest, ScriptedDragReachesTheColliderUnderTheFinger) {
    auto& left = Piece("Left", {-2, 0});
    auto& right = Piece("Right", {2, 0});
    // Added after the recorder on the same object, so each Down is logged before Grab.
    auto& follower = left.GetSceneObject().AddComponent<FollowPointer>();

    InputSource::TouchDown(1, Screen({-2, 0}));
    engine.Frame();
    for (int step = 1; step <= 4; ++step) {
        // Ends at (-2 + 4 * 0.5, 4 * 0.75) = (0, 3). Each step is shorter than the box's half size
        // of 1 on both axes, so the finger is still over the piece where the last frame left it,
        // and no Exit breaks up the list.
        InputSource::TouchMove(1, Screen({-2 + 0.5f * step, 0.75f * step}));
        engine.Frame();
    }
    InputSource::TouchUp(1, Screen({0, 3}));
    engine.Frame();

    EXPECT_EQ(s_events,
              (Events{"Left.Enter", "Left.Down", "Left.Grab", "Left.BeginDrag", "Left.Drag", "Left.Drag",
                      "Left.Drag", "Left.Drag", "Left.Click", "Left.Up", "Left.EndDrag", "Left.Exit"}));
    EXPECT_EQ(follower.drags, 4);
    const glm::vec3 end = left.GetTransform().Position();
    EXPECT_NEAR(end.x, 0.0f, 1e-3f);
    EXPECT_NEAR(end.y, 3.0f, 1e-3f);
    EXPECT_TRUE(right.seen.empty());
    // Index 1 is Down. Its hit carries the world point of the press, not a screen position.
    EXPECT_NEAR(left.seen.at(1).currentHit.worldPosition.x, -2.0f, 1e-3f);
}

TEST_F(PointerRouterColliderTest, HeldPressDragsEveryFrameWithoutMoving) {
    auto& piece = Piece("Piece", {0, 0});
    InputSource::MouseDown(0, Screen({0, 0}));
    engine.Frame();
    engine.Frames(3);
    InputSource::MouseUp(0, Screen({0, 0}));
    engine.Frame();
    // Three held frames give three Drags, the first along with BeginDrag. The release frame adds
    // none, and without movement the mouse stays over the piece, so there is no Exit.
    EXPECT_EQ(s_events, (Events{"Piece.Enter", "Piece.Down", "Piece.BeginDrag", "Piece.Drag", "Piece.Drag",
                                "Piece.Drag", "Piece.Click", "Piece.Up", "Piece.EndDrag"}));
    EXPECT_EQ(piece.seen.at(2).pressPosition, Screen({0, 0}));
}

TEST_F(PointerRouterColliderTest, ClickOnlyWhenReleasedOverTheSameCollider) {
    Piece("A", {-2, 0});
    Piece("B", {2, 0});
    InputSource::TouchDown(1, Screen({-2, 0}));
    engine.Frame();
    InputSource::TouchMove(1, Screen({2, 0}));
    engine.Frame();
    s_events.clear();
    InputSource::TouchUp(1, Screen({2, 0}));
    engine.Frame();
    // The same rule as with rectangles, here for the colliders: A ends its press and B, over which
    // the finger was lifted, only loses it.
    EXPECT_EQ(s_events, (Events{"A.Up", "A.EndDrag", "B.Exit"}));
}

TEST_F(PointerRouterColliderTest, ReleaseAfterLeavingTheColliderStillReleasesIt) {
    Piece("Toucher", {0, 0});
    InputSource::MouseDown(0, Screen({0, 0}));
    engine.Frame();
    // (3, 3) is well outside the box, which ends one unit from the origin.
    InputSource::MouseMove(Screen({3, 3}));
    engine.Frame();
    InputSource::MouseUp(0, Screen({3, 3}));
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Toucher.Enter", "Toucher.Down", "Toucher.Exit", "Toucher.BeginDrag",
                                "Toucher.Drag", "Toucher.Up", "Toucher.EndDrag"}));
}

TEST_F(PointerRouterColliderTest, RaycasterInFrontBlocksCollidersAndAReleaseOverItIsMarked) {
    auto& piece = Piece("Piece", {0, 0});
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetLayer(Engine::LAYER_UI);
    // Covers a corner only. The piece in the middle of the screen, at (540, 960), stays free, so
    // the same test can press either of them.
    ui.Add(panel, {0, 0}, {300, 300});
    PointerRouter::AddRaycaster(ui);

    // A press on the UI never reaches the collider under it.
    InputSource::TouchDown(1, {100, 100});
    engine.Frame();
    InputSource::TouchMove(1, Screen({0, 0}));
    engine.Frame();
    InputSource::TouchUp(1, Screen({0, 0}));
    engine.Frame();
    // Panel took the press, so Piece only notices the finger passing: no Down, Drag or Click.
    EXPECT_EQ(s_events, (Events{"Piece.Enter", "Piece.Exit"}));

    // A press on the collider released over UI reaches it, marked, without a click.
    s_events.clear();
    // The first half left an Enter and an Exit in here, which would shift the indices used below
    // by two.
    piece.seen.clear();
    InputSource::TouchDown(1, Screen({0, 0}));
    engine.Frame();
    InputSource::TouchMove(1, {100, 100});
    engine.Frame();
    InputSource::TouchUp(1, {100, 100});
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Piece.Enter", "Piece.Down", "Piece.Exit", "Piece.BeginDrag", "Piece.Drag",
                                "Piece.Up", "Piece.EndDrag"}));
    EXPECT_FALSE(piece.seen.at(1).isPointerOverUI);
    // Index 5 is Up, after Enter, Down, Exit, BeginDrag and Drag. Its currentHit is what lies
    // under the finger now, not the object that was pressed.
    EXPECT_TRUE(piece.seen.at(5).isPointerOverUI);
    EXPECT_EQ(piece.seen.at(5).currentHit.object.Get(), &panel);
}

TEST_F(PointerRouterColliderTest, ColliderEventsSkipDisabledComponents) {
    auto& piece = Piece("Piece", {0, 0});
    piece.SetEnabled(false);
    InputSource::TouchDown(1, Screen({0, 0}));
    engine.Frame();
    InputSource::TouchUp(1, Screen({0, 0}));
    engine.Frame();
    EXPECT_TRUE(s_events.empty());
    // The touch made while the component was disabled leaves nothing behind; the new one starts
    // with Enter and Down as usual.
    piece.SetEnabled(true);
    InputSource::TouchDown(1, Screen({0, 0}));
    engine.Frame();
    EXPECT_EQ(s_events, (Events{"Piece.Enter", "Piece.Down"}));
}

TEST_F(PointerRouterColliderTest, OnlyThePrimaryPointerPressesColliders) {
    Piece("First", {-2, 0});
    Piece("Second", {2, 0});
    InputSource::TouchDown(1, Screen({-2, 0}));
    engine.Frame();
    InputSource::TouchDown(2, Screen({2, 0}));
    engine.Frame();
    // The second finger gives Second nothing, not even Enter, whereas two fingers over a
    // registered raycaster press two objects. First's drag starts in the second frame although its
    // finger stays put.
    EXPECT_EQ(s_events, (Events{"First.Enter", "First.Down", "First.BeginDrag", "First.Drag"}));
}

TEST_F(PointerRouterColliderTest, CollidersOnIgnoreRaycastAreNeverHit) {
    auto& piece = Piece("Bounds", {0, 0});
    piece.GetSceneObject().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    InputSource::TouchDown(1, Screen({0, 0}));
    engine.Frame();
    EXPECT_TRUE(s_events.empty());
}

}  // namespace
