/*
 * Drives the built screen demo in a headless engine with simulated mouse and key input and checks
 * which screens are visible afterwards. The fixture builds the demo and lets it settle before a
 * test starts. A test finds a button by its path, clicks its middle, runs the engine long enough
 * for the transition and then asks for a screen by name. Each test ends by expecting no error
 * lines in the captured log.
 */
#include "tests/content/scenes/ScreenDemo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/UIManager/UIControllerBase.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::InputSource;
using Engine::SceneObject;
using KerboStudio::Core::UI::UIControllerBase;

// The demonstration as the window would show it, driven with the mouse and the back key.
class ScreenDemoTest : public ::testing::Test {
protected:
    ScreenDemoTest() {
        Engine::detail::ScreenControl::Reset();
        Plumwick::Testing::BuildScreenDemo(nullptr);
        // Gives the home layout time to open by itself, so a test can look for it and click on it
        // straight away.
        engine.RunFor(0.5);
    }

    static UIControllerBase* Screen(const char* name) {
        SceneObject* object = SceneObject::Find(name);
        return object != nullptr ? object->GetComponent<UIControllerBase>() : nullptr;
    }
    // A screen that can't be found counts as not shown, the same as a hidden one. The tests
    // therefore see a popup or panel shown before they expect it gone.
    static bool Shown(const char* name) {
        const UIControllerBase* screen = Screen(name);
        return screen != nullptr && screen->IsVisible();
    }
    // The middle of the object at `path` below the demo's canvas (overlay: world is screen).
    static glm::vec2 CentreOf(const std::string& path) {
        SceneObject* canvas = SceneObject::Find("ScreenDemo Canvas");
        Engine::Transform* found = canvas != nullptr ? canvas->GetTransform().Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded above and this return avoids the null dereference.
        if (found == nullptr) {
            return {};
        }
        // Corners 0 and 2 are diagonally opposite, so their average is the middle: (100, 200) and
        // (300, 260) give (200, 230).
        const auto corners = found->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    }
    // Press and release each get their own frame, so the input code sees them as two separate
    // changes.
    void Click(const glm::vec2& at) {
        InputSource::MouseDown(0, at);
        engine.Frame();
        InputSource::MouseUp(0, at);
        engine.Frame();
    }
    void PressBack() {
        InputSource::KeyDown(Engine::KeyCode::Escape);
        engine.Frame();
        InputSource::KeyUp(Engine::KeyCode::Escape);
        engine.Frame();
    }

    // Declared before the engine, so it is constructed first and destroyed last.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

constexpr const char* HOME = "UIManager/HomeContainer/HomeScreen";

TEST_F(ScreenDemoTest, OpensOnTheHomeLayout) {
    EXPECT_TRUE(Shown("HomeScreen"));
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

TEST_F(ScreenDemoTest, PopupOpensFromItsButtonAndTheBackKeyClosesIt) {
    Click(CentreOf(std::string(HOME) + "/Canvas/PopupButton"));
    engine.RunFor(0.5);
    ASSERT_TRUE(Shown("PopupScreen"));
    PressBack();
    engine.RunFor(0.5);
    EXPECT_FALSE(Shown("PopupScreen"));
    EXPECT_TRUE(Shown("HomeScreen"));
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

TEST_F(ScreenDemoTest, PanelSlidesInFromItsButtonAndItsCloseButtonClosesIt) {
    Click(CentreOf(std::string(HOME) + "/Canvas/PanelButton"));
    engine.RunFor(0.6);
    ASSERT_TRUE(Shown("PanelScreen"));
    Click(CentreOf("UIManager/PanelContainer/PanelScreen/Canvas/Sheet/CloseButton"));
    engine.RunFor(0.6);
    EXPECT_FALSE(Shown("PanelScreen"));
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
}

}  // namespace
