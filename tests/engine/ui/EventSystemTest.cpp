/*
 * Checks which object holds the UI selection and which events its handlers hear. The fixture
 * builds an event system and an overlay canvas, and recorder components append "name.Event"
 * strings to one shared log, so a test can compare the order of events across objects. The
 * selection changes either by a direct SetSelectedGameObject call or by simulated mouse and key
 * input, which takes effect when the engine runs a frame. Later tests cover a nested selection
 * change, the notice given before a drag, and which of several event systems is current.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventHandlers.h"
#include "tests/engine/ui/UiCoreTestScene.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::BaseEventData;
using Engine::EventSystem;
using Engine::SceneObject;
using Plumwick::Testing::UiCoreTestScene;

// The canvas origin lands here, and tests add canvas offsets to it unchanged: an image at {-200,
// 0} is tapped at CENTRE + (-200, 0).
constexpr glm::vec2 CENTRE{540.0f, 960.0f};

// Lives as long as the program, so the fixture empties it before each test; some tests empty it
// again to drop the events of their setup.
std::vector<std::string> s_events;

// Writes "name.Event" for the selection events.
class SelectRecorder : public Engine::Component,
                       public Engine::ISelectHandler,
                       public Engine::IDeselectHandler,
                       public Engine::IUpdateSelectedHandler,
                       public Engine::ISubmitHandler,
                       public Engine::ICancelHandler {
public:
    // When set, OnSelect tries to move the selection to this object while its own selection is
    // still under way.
    SceneObject* selectInsideOnSelect = nullptr;

    void OnSelect(const BaseEventData& data) override {
        s_events.push_back(Name() + ".Select");
        EXPECT_EQ(data.selectedObject.Get(), &GetSceneObject());
        if (selectInsideOnSelect != nullptr) {
            EXPECT_TRUE(EventSystem::Current()->AlreadySelecting());
            EventSystem::Current()->SetSelectedGameObject(selectInsideOnSelect);
        }
    }
    void OnDeselect(const BaseEventData&) override { s_events.push_back(Name() + ".Deselect"); }
    void OnUpdateSelected(const BaseEventData&) override { s_events.push_back(Name() + ".Update"); }
    void OnSubmit(const BaseEventData&) override { s_events.push_back(Name() + ".Submit"); }
    void OnCancel(const BaseEventData&) override { s_events.push_back(Name() + ".Cancel"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest()
        : system(SceneObject::Create("EventSystem").AddComponent<EventSystem>()),
          canvas(UiCoreTestScene::OverlayCanvas()) {
        s_events.clear();
    }

    // A selectable-like image; its child "Icon" has no handler of its own.
    SelectRecorder& Selectable(const char* name, glm::vec2 offset) {
        Engine::Image& image = UiCoreTestScene::ImageAt(name, canvas.GetTransform(), offset, {100, 100});
        // The icon covers the middle 50 x 50 of its parent, so a tap up to 25 units from the
        // centre lands on the child and the handler has to be found on the parent.
        UiCoreTestScene::ImageAt(std::string(name) + " icon", image.GetTransform(), {0, 0}, {50, 50});
        return image.GetSceneObject().AddComponent<SelectRecorder>();
    }

    // Press and release get a frame each, so both are processed in turn. A selected object also
    // logs an Update in such frames.
    void Tap(glm::vec2 screen) {
        Engine::InputSource::MouseDown(0, screen);
        engine.Frame();
        Engine::InputSource::MouseUp(0, screen);
        engine.Frame();
    }

    Plumwick::Testing::CapturingLogSink log;
    // Members are built in this order: the engine must exist before the event system and canvas
    // below are created in it, and it is destroyed after these references are gone.
    Plumwick::Testing::HeadlessEngine engine;
    EventSystem& system;
    Engine::Canvas& canvas;
};

TEST_F(EventSystemTest, SelectingDeselectsTheOldObjectFirst) {
    SelectRecorder& a = Selectable("A", {-200, 0});
    SelectRecorder& b = Selectable("B", {200, 0});
    EXPECT_EQ(EventSystem::Current(), &system);
    system.SetSelectedGameObject(&a.GetSceneObject());
    system.SetSelectedGameObject(&a.GetSceneObject());  // already selected: nothing
    system.SetSelectedGameObject(&b.GetSceneObject());
    system.SetSelectedGameObject(nullptr);
    // Four calls give 1 + 0 + 2 + 1 events: the repeated A adds none, the switch to B adds a pair,
    // and null adds just the Deselect.
    EXPECT_EQ(s_events, (std::vector<std::string>{"A.Select", "A.Deselect", "B.Select", "B.Deselect"}));
    EXPECT_EQ(system.CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, APressSelectsTheNearestHandlerOrClearsTheSelection) {
    SelectRecorder& a = Selectable("A", {-200, 0});
    Selectable("B", {200, 0});
    engine.Frame();
    Tap(CENTRE + glm::vec2(-200, 0));  // on A's icon: A is the nearest handler
    EXPECT_EQ(system.CurrentSelectedGameObject(), &a.GetSceneObject());
    Tap(CENTRE + glm::vec2(200, 10));
    EXPECT_EQ(system.CurrentSelectedGameObject()->Name(), "B");
    Tap(CENTRE + glm::vec2(0, 500));  // nothing there
    EXPECT_EQ(system.CurrentSelectedGameObject(), nullptr);
    const std::vector<std::string> expected{"A.Select", "A.Deselect", "B.Select", "B.Deselect"};
    std::vector<std::string> selection;
    // The number of Update entries depends on how many frames ran, so they are dropped before the
    // order is compared.
    for (const std::string& e : s_events) {
        if (!e.ends_with(".Update")) {
            selection.push_back(e);
        }
    }
    EXPECT_EQ(selection, expected);
}

TEST_F(EventSystemTest, PressOnUiWithoutHandlerClearsToo) {
    SelectRecorder& a = Selectable("A", {-200, 0});
    UiCoreTestScene::ImageAt("Plain", canvas.GetTransform(), {200, 0}, {100, 100});
    engine.Frame();
    system.SetSelectedGameObject(&a.GetSceneObject());
    Tap(CENTRE + glm::vec2(200, 0));
    EXPECT_EQ(system.CurrentSelectedGameObject(), nullptr);
    // Being the last entry also shows that no Update follows in the release frame, once nothing is
    // selected.
    EXPECT_EQ(s_events.back(), "A.Deselect");
}

TEST_F(EventSystemTest, TheSelectedObjectGetsUpdateSubmitAndCancel) {
    SelectRecorder& a = Selectable("A", {0, 0});
    system.SetSelectedGameObject(&a.GetSceneObject());
    s_events.clear();
    engine.Frame();
    Engine::InputSource::KeyDown(Engine::KeyCode::Return);
    engine.Frame();
    Engine::InputSource::KeyUp(Engine::KeyCode::Return);
    // Both key changes fall into the same frame, so the third frame sees Return released and
    // Escape pressed: it logs Update and Cancel but no second Submit.
    Engine::InputSource::KeyDown(Engine::KeyCode::Escape);
    engine.Frame();
    Engine::InputSource::KeyUp(Engine::KeyCode::Escape);
    EXPECT_EQ(s_events,
              (std::vector<std::string>{"A.Update", "A.Update", "A.Submit", "A.Update", "A.Cancel"}));
    // A disabled handler hears nothing.
    s_events.clear();
    // With the handler still enabled, this frame would log A.Update, as the first frame above did.
    a.SetEnabled(false);
    engine.Frame();
    EXPECT_TRUE(s_events.empty());
}

TEST_F(EventSystemTest, SelectingFromInsideASelectionChangeIsRefused) {
    SelectRecorder& a = Selectable("A", {-200, 0});
    SelectRecorder& b = Selectable("B", {200, 0});
    a.selectInsideOnSelect = &b.GetSceneObject();
    system.SetSelectedGameObject(&a.GetSceneObject());
    EXPECT_EQ(system.CurrentSelectedGameObject(), &a.GetSceneObject());
    EXPECT_FALSE(system.AlreadySelecting());
    // A refused change leaves no trace in the events: neither A.Deselect nor B.Select appears.
    EXPECT_EQ(s_events, (std::vector<std::string>{"A.Select"}));
    EXPECT_TRUE(log.Contains("while already selecting"));
}

// Hears the press before a drag may start.
class DragStarter : public Engine::Component, public Engine::IInitializePotentialDragHandler {
public:
    void OnInitializePotentialDrag(const Engine::PointerEventData& pointer) override {
        s_events.push_back(Name() + ".InitializePotentialDrag");
        // The handler sits on List, yet pressTarget names the icon that was actually hit.
        EXPECT_EQ(pointer.pressTarget->Name(), "List icon");
    }
};

TEST_F(EventSystemTest, APressTellsTheNearestDragHandlerFirst) {
    Engine::Image& list = UiCoreTestScene::ImageAt("List", canvas.GetTransform(), {0, 0}, {100, 100});
    UiCoreTestScene::ImageAt("List icon", list.GetTransform(), {0, 0}, {50, 50});
    list.GetSceneObject().AddComponent<DragStarter>();
    engine.Frame();
    Tap(CENTRE);
    // One entry for the whole tap: the release does not repeat the notice.
    EXPECT_EQ(s_events, (std::vector<std::string>{"List.InitializePotentialDrag"}));
}

TEST_F(EventSystemTest, TheLastEnabledSystemIsCurrent) {
    EventSystem& second = SceneObject::Create("Second").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), &system);
    // Here the object is switched off rather than the component; both ways take a system out of
    // the running, and with none left Current() is null.
    system.GetSceneObject().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

}  // namespace
