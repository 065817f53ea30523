#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/HapticSettingChangedEvent.h"
#include "game/common/Events/MusicSettingChangedEvent.h"
#include "game/common/Events/SoundSettingChangedEvent.h"
#include "game/levels/201-300/Level290/Level290.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace Plumwick::Testing {
namespace {

using Levels::Level290;
using Levels::LevelFinishStatus;

constexpr int LEVEL_ID = 290;
constexpr const char* CHECK_SFX = "43_Heartrate_Monitor_Beep";
// The panel's open and close animations.
constexpr double PANEL_SETTLES = 0.6;

Level290& TheLevel() {
    return TheComponent<Level290>();
}

IngameSettingsPanelController* OpenPanel() {
    return Engine::FindObjectOfType<IngameSettingsPanelController>();
}

void OpenSettings(LevelHarness& harness) {
    harness.Tap("MenuButton");
    harness.RunFor(PANEL_SETTLES);
    ASSERT_NE(OpenPanel(), nullptr) << "the menu button opens the settings panel";
}

// A switch of the open in-level panel, as the player taps it: "Sound", "Music" or "Haptic".
void Toggle(LevelHarness& harness, const std::string& setting) {
    IngameSettingsPanelController* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::string name = setting + "Toggle";
    Engine::Transform* toggle = panel->GetTransform().Find("Canvas/Card/" + name + "Row/" + name);
    ASSERT_NE(toggle, nullptr) << name;
    harness.Tap(harness.ScreenPointOf(toggle->GetSceneObject()));
    harness.Frames(2);
}

std::string Counter() {
    return TheLevel()._progressText->Text();
}

class Level290Order : public ::testing::TestWithParam<std::array<const char*, 3>> {};

// The three switches in any order, on or off, count up to 3; the third closes the panel, and the
// win follows a second later.
TEST_P(Level290Order, EachSettingCountsOnceAndTheThirdClosesThePanelAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    EXPECT_EQ(Counter(), "0");
    OpenSettings(harness);

    const std::array<const char*, 3>& order = GetParam();
    Toggle(harness, order[0]);
    EXPECT_EQ(Counter(), "1");
    Toggle(harness, order[0]);
    EXPECT_EQ(Counter(), "1") << "switched back, the same setting counts once";
    Toggle(harness, order[1]);
    EXPECT_EQ(Counter(), "2");
    EXPECT_NE(OpenPanel(), nullptr);
    Toggle(harness, order[2]);
    EXPECT_EQ(Counter(), "3");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CHECK_SFX).size(), 3u);
    harness.RunFor(PANEL_SETTLES);
    EXPECT_EQ(OpenPanel(), nullptr) << "the level closes the panel itself";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Level290, Level290Order,
                         ::testing::Values(std::array<const char*, 3>{"Music", "Sound", "Haptic"},
                                           std::array<const char*, 3>{"Haptic", "Music", "Sound"}));

// One setting switched over and over never gets past 1.
TEST(Level290, OneSettingSwitchedAgainAndAgainCountsOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    OpenSettings(harness);
    for (int i = 0; i < 4; ++i) {
        Toggle(harness, "Sound");
    }
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(TheLevel().Progress(), 1);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CHECK_SFX).size(), 1u);
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
    EXPECT_NE(OpenPanel(), nullptr);
}

// Settings switched some other way than the in-level panel (the request bus would throw with no
// panel to take the close): the level writes an error line instead and is won all the same.
TEST(Level290, WithoutTheOpenPanelTheThirdSettingLogsTheMissingPanelAndStillWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const CapturingLogSink log;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::MusicSettingChangedEvent(false));
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundSettingChangedEvent(false));
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::HapticSettingChangedEvent(false));
    EXPECT_EQ(Counter(), "3");
    EXPECT_TRUE(log.Contains("the settings panel is not open to be closed"));
    EXPECT_FALSE(log.Contains("No handler registered"));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
}  // namespace Plumwick::Testing
