/*
 * Drives a menu button controller with colour theme events and reads the result from two child
 * objects, one per theme, of which one is to be active at a time. The fixture wires the button and
 * the controller by hand under an inactive holder and then switches the holder on. The cases cover
 * the order of events, the reset on enabling and a button that was hidden.
 */
#include "game/shell/UI/MenuButtonController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/Events/ColorThemeChangedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/shell/UI/MenuButton.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::ColorThemeChangedEvent;

class MenuButtonControllerTest : public ::testing::Test {
protected:
    // The holder stays inactive until the references are set, so the controller's first enabling
    // already finds its button and both theme objects.
    void SetUp() override {
        Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
        holder.SetActive(false);
        Engine::SceneObject& buttonObject = Engine::SceneObject::Create("MenuButton");
        buttonObject.GetTransform().SetParent(&holder.GetTransform());
        light = &Engine::SceneObject::Create("Light");
        dark = &Engine::SceneObject::Create("Dark");
        light->GetTransform().SetParent(&buttonObject.GetTransform());
        dark->GetTransform().SetParent(&buttonObject.GetTransform());
        button = &buttonObject.AddComponent<MenuButton>();
        button->menuButton = &buttonObject.AddComponent<Engine::Button>();
        button->lightTheme = light;
        button->darkTheme = dark;
        controller = &holder.AddComponent<MenuButtonController>();
        controller->menuButton = button;
        holder.SetActive(true);
    }

    // Each helper looks at both objects, so with both on or both off neither helper returns true.
    bool ShowsDark() const { return dark->ActiveSelf() && !light->ActiveSelf(); }
    bool ShowsLight() const { return light->ActiveSelf() && !dark->ActiveSelf(); }

    Plumwick::Testing::HeadlessEngine engine;
    Engine::SceneObject* light = nullptr;
    Engine::SceneObject* dark = nullptr;
    MenuButton* button = nullptr;
    MenuButtonController* controller = nullptr;
};

TEST_F(MenuButtonControllerTest, FollowsTheThemeEvents) {
    EXPECT_TRUE(ShowsDark());
    // The sequence covers a repeated theme as well as a change in each direction.
    const std::vector<bool> themes{false, false, true, false};
    for (const bool isDark : themes) {
        GameplayEvents::Raise(ColorThemeChangedEvent(isDark));
        EXPECT_EQ(ShowsDark(), isDark);
        EXPECT_EQ(ShowsLight(), !isDark);
    }
}

TEST_F(MenuButtonControllerTest, EveryEnablingStartsDarkAndADisabledOneIgnoresEvents) {
    // Light comes first because enabling gives dark: without it, neither an event heard while
    // disabled nor the reset would show.
    GameplayEvents::Raise(ColorThemeChangedEvent(false));
    ASSERT_TRUE(ShowsLight());
    controller->SetEnabled(false);
    GameplayEvents::Raise(ColorThemeChangedEvent(true));
    EXPECT_TRUE(ShowsLight());
    controller->SetEnabled(true);
    EXPECT_TRUE(ShowsDark());
}

TEST_F(MenuButtonControllerTest, AThemeChangeShowsAHiddenButtonAgain) {
    // Only the button's object is switched off; the holder with the controller stays active and
    // still hears the event.
    button->GetSceneObject().SetActive(false);
    GameplayEvents::Raise(ColorThemeChangedEvent(false));
    EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(ShowsLight());
}

TEST_F(MenuButtonControllerTest, ExposesItsMenuButton) {
    EXPECT_EQ(controller->MenuButton(), button);
}

}  // namespace
