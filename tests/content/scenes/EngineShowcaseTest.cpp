/*
 * Drives the showcase scene with simulated mouse and key input on a headless engine, taking the
 * same way in as a developer. The fixture's constructor loads the screen demonstration and clicks
 * through to the showcase, so each test begins with the showcase loaded. The helpers find objects
 * by name, turn their rectangles into screen points and click there. Input and scene loads take
 * effect over frames, so each action is followed by some frames before anything is checked.
 */
#include "tests/content/scenes/EngineShowcase.h"

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

#include <string>

#include "engine/input/InputSource.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIText.h"
#include "tests/content/scenes/ScreenDemo.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::InputSource;
using Engine::SceneObject;

// The showcase as a developer reaches it: the screen demonstration's third button leads to it.
class EngineShowcaseTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine already exists here. The checks
    // use EXPECT because GoogleTest's ASSERT macros return from the function and can't be used in
    // a constructor.
    EngineShowcaseTest() {
        Engine::detail::ScreenControl::Reset();
        Plumwick::Testing::EngineShowcase::Register();
        Plumwick::Testing::ScreenDemo::Register(2);
        Engine::SceneManager::LoadSceneAsync(Plumwick::Testing::ScreenDemo::NAME,
                                             Engine::LoadSceneMode::Single);
        game.Frames(3);
        EXPECT_NE(Engine::SceneManager::GetSceneByName(Plumwick::Testing::ScreenDemo::NAME), nullptr);
        // The demo's home screen slides in first.
        game.RunFor(1.0);
        Click(CentreOf("ShowcaseButton"));
        game.Frames(3);
    }

    static glm::vec2 CentreOf(const char* name) {
        SceneObject* object = SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and
        // (300, 150) give (200, 100).
        const auto corners = object->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // An overlay canvas: world space is screen pixels.
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    }
    static std::string TextOf(const char* name) {
        SceneObject* object = SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object->GetComponentInChildren<Engine::UIText>()->Text();
    }
    // Press and release get a frame each, so the UI handles them as two separate events.
    void Click(const glm::vec2& at) {
        InputSource::MouseDown(0, at);
        game.Frame();
        InputSource::MouseUp(0, at);
        game.Frame();
    }

    // Declared before the engine, so it is built first and destroyed last and is there for the
    // engine's whole life.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine game;
};

TEST_F(EngineShowcaseTest, TheDemoLeadsToTheShowcaseAndTheBackKeyReturns) {
    ASSERT_NE(Engine::SceneManager::ActiveScene(), nullptr);
    EXPECT_NE(Engine::SceneManager::GetSceneByName(Plumwick::Testing::EngineShowcase::NAME), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(Plumwick::Testing::ScreenDemo::NAME), nullptr);
    EXPECT_NE(SceneObject::Find("Star"), nullptr);

    InputSource::KeyDown(Engine::KeyCode::Escape);
    // The back key component asks for the load in this frame; the frames after the release let the
    // load finish.
    game.Frame();
    InputSource::KeyUp(Engine::KeyCode::Escape);
    game.Frames(3);
    EXPECT_NE(Engine::SceneManager::GetSceneByName(Plumwick::Testing::ScreenDemo::NAME), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(Plumwick::Testing::EngineShowcase::NAME), nullptr);
}

TEST_F(EngineShowcaseTest, ControlsAnswerThePointer) {
    Click(CentreOf("Button"));
    Click(CentreOf("Button"));
    EXPECT_EQ(TextOf("Button"), "Clicked 2 times");

    // The second click must undo the first, which shows that the toggle starts off and that its
    // label follows both changes.
    Click(CentreOf("Toggle"));
    EXPECT_EQ(TextOf("ToggleLabel"), "Toggle: on");
    EXPECT_TRUE(SceneObject::Find("Toggle")->GetComponent<Engine::Toggle>()->IsOn());
    Click(CentreOf("Toggle"));
    EXPECT_EQ(TextOf("ToggleLabel"), "Toggle: off");

    // Three quarters along the slider's track.
    SceneObject* slider = SceneObject::Find("Slider");
    const auto corners = slider->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // Measured from the left edge: a track from x 100 to 500 gives 400, at half its height. The
    // label must then show 0.75.
    const glm::vec2 at{corners[0].x + (corners[2].x - corners[0].x) * 0.75f,
                       (corners[0].y + corners[2].y) * 0.5f};
    Click(at);
    EXPECT_EQ(TextOf("SliderLabel"), "Slider: 0.75");
}

TEST_F(EngineShowcaseTest, PressesBesideTheControlsChangeNothing) {
    const glm::vec2 button = CentreOf("Button");
    // Lands 400 pixels to the right of the button's centre. The labels must still read as the
    // scene was built, with the slider at its starting 0.50.
    Click(button + glm::vec2(400.0f, 0.0f));
    EXPECT_EQ(TextOf("Button"), "Click me");
    EXPECT_EQ(TextOf("SliderLabel"), "Slider: 0.50");
}

}  // namespace
