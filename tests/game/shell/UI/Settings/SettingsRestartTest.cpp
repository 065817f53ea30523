/*
 * Checks that the four switches on the main settings panel survive a restart of the game. The test
 * starts the game, opens the panel, presses each switch with a simulated touch and notes what the
 * managers then report. It stops and starts the game again, and compares both the managers and the
 * reopened panel with that note. The helpers work on the running game, so they are used only
 * between Start() and Stop().
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "engine/app/Runtime.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"
#include "game/shell/UI/Settings/SettingsToggleButton.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace {

using Plumwick::AudioManager;
using Plumwick::GameServices;
using Plumwick::MainSettingsPanelController;
using Plumwick::SettingsToggleButton;
using Plumwick::SettingsToggleButtonState;
using Plumwick::Analytics::MyNotificationManager;

// Toggle() adds a row and a switch name to this, so "SoundToggle" is looked up at
// "Canvas/Card/Content/SoundToggleRow/SoundToggle".
constexpr const char* CONTENT = "Canvas/Card/Content/";
// The same finger number is used for down and up, so the two are read as one touch.
constexpr int64_t FINGER = 3;

struct Switches {
    bool sound;
    bool music;
    bool haptics;
    bool notifications;

    // Takes a copy of the managers' state at one moment, which stays comparable after the game has
    // been stopped.
    static Switches FromManagers() {
        return {AudioManager::SoundStatus(), AudioManager::MusicStatus(), ::HapticManager::HapticStatus(),
                MyNotificationManager::IsNotificationsAllowed()};
    }
};

class SettingsRestartTest : public Plumwick::Testing::StartUp::StartUpFixture {
protected:
    MainSettingsPanelController& ShowPanel() {
        // The panel may take frames to load, so the game is stepped until the task completes
        // before its result is used.
        const Engine::Task<MainSettingsPanelController*> task =
            GameServices::Instance()->UIManager()->MainSettingsPanelController();
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        MainSettingsPanelController& panel = *task.Result();
        panel.Show();
        // Gives the panel time to finish appearing before its switches are touched.
        Frames(60);
        return panel;
    }

    static void Frames(int count) {
        int stepped = 0;
        // The condition counts its own checks. For a count of 2 it is false at 0 and 1 and true at
        // 2.
        StepUntil([&] { return stepped++ >= count; });
    }

    static Engine::Transform& Toggle(MainSettingsPanelController& panel, const std::string& name) {
        return *panel.GetTransform().Find(std::string(CONTENT) + name + "Row/" + name);
    }

    static void Press(MainSettingsPanelController& panel, const std::string& name) {
        const auto corners =
            Toggle(panel, name).GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the switch.
        const glm::vec2 centre((corners[0] + corners[2]) * 0.5f);
        Engine::InputSource::TouchDown(FINGER, centre);
        // A frame passes between down and up, so the game sees the finger resting before it is
        // lifted.
        Frames(1);
        Engine::InputSource::TouchUp(FINGER, centre);
        Frames(2);
    }

    static SettingsToggleButtonState Shown(MainSettingsPanelController& panel, const std::string& name) {
        return Toggle(panel, name).GetSceneObject().GetComponent<SettingsToggleButton>()->State();
    }
};

TEST_F(SettingsRestartTest, SwitchesPressedOnThePanelAreStoredAndShownAgainAfterARestart) {
    Start();
    ASSERT_TRUE(RunStartUp());
    // The switches are compared with what they were before the presses, not with fixed values, so
    // the test does not depend on the defaults.
    const Switches before = Switches::FromManagers();
    MainSettingsPanelController& panel = ShowPanel();

    for (const char* name : {"SoundToggle", "MusicToggle", "HapticToggle", "NotificationToggle"}) {
        Press(panel, name);
    }
    const Switches flipped = Switches::FromManagers();
    EXPECT_NE(flipped.sound, before.sound);
    EXPECT_NE(flipped.music, before.music);
    EXPECT_NE(flipped.haptics, before.haptics);
    EXPECT_NE(flipped.notifications, before.notifications);
    // Leaves time for work the presses started to finish before the game is stopped.
    Frames(60);
    Stop();

    Start();
    ASSERT_TRUE(RunStartUp());
    // The restarted managers must match the flipped values. Matching `before` would mean the
    // presses were lost.
    const Switches after = Switches::FromManagers();
    EXPECT_EQ(after.sound, flipped.sound);
    EXPECT_EQ(after.music, flipped.music);
    EXPECT_EQ(after.haptics, flipped.haptics);
    EXPECT_EQ(after.notifications, flipped.notifications);
    // The panel is fetched again because `panel` refers to an object of the stopped run.
    MainSettingsPanelController& reopened = ShowPanel();
    const auto state = [](bool on) {
        return on ? SettingsToggleButtonState::On : SettingsToggleButtonState::Off;
    };
    // The managers can be right while the panel draws a switch wrongly, so what each button shows
    // is checked separately.
    EXPECT_EQ(Shown(reopened, "SoundToggle"), state(after.sound));
    EXPECT_EQ(Shown(reopened, "MusicToggle"), state(after.music));
    EXPECT_EQ(Shown(reopened, "HapticToggle"), state(after.haptics));
    EXPECT_EQ(Shown(reopened, "NotificationToggle"), state(after.notifications));
}

}  // namespace
