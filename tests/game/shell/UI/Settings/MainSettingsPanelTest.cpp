/*
 * Tests the settings panel view on its own, wired by hand onto the home screen instead of being
 * opened through its controller. The fixture builds a scroll area, a close button and four
 * switches, connects them to the panel while its object is inactive, and leaves it closed. A test
 * calls Open, which activates the object and initializes the panel, and then closes it by tap, by
 * drag or by a direct call. What gets checked is whether the object is still active, how many
 * closing cues were raised and whether the drag area is enabled.
 */
#include "game/shell/UI/Settings/MainSettingsPanel.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "core/UI/CustomScrollRect.h"
#include "core/UI/ScalableButton.h"
#include "core/UI/ScrollObserver.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/LevelMenuCloseButton.h"
#include "game/shell/UI/Settings/HapticToggleButton.h"
#include "game/shell/UI/Settings/MusicToggleButton.h"
#include "game/shell/UI/Settings/NotificationToggleButton.h"
#include "game/shell/UI/Settings/SettingsUi.h"
#include "game/shell/UI/Settings/SoundToggleButton.h"
#include "tests/game/shell/UI/Settings/SettingsPanelScene.h"

namespace {

using Plumwick::MainSettingsPanel;
using Plumwick::SettingsToggleButtonState;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::Settings::SettingsPanelScene;
using Plumwick::Testing::Settings::StoredSettings;

// One id for the whole gesture, so that down, moves and release belong together.
constexpr int64_t FINGER = 4;

// The panel view built over the shown home screen, as a screen that holds it would build it.
class MainSettingsPanelTest : public ::testing::Test {
protected:
    // Sound and notifications start off, music and haptics on, so a switch's state can be told
    // apart from a fixed default.
    MainSettingsPanelTest() : scene(StoredSettings{false, true, true, false}) {
        Plumwick::HomeLayoutController* home = scene.Await(scene.manager->HomeLayoutController());
        scene.Await(home->SetActivationStateAsync(true));
        Engine::RectTransform& area =
            Engine::RectTransform::Create("SettingsView", home->GetTransform().Find("Canvas"));
        area.SetSizeDelta({960.0f, 1400.0f});
        Engine::SceneObject& object = area.GetSceneObject();
        // Inactive while the components are added and connected, so they do not wake with empty
        // references. Open switches the object on later.
        object.SetActive(false);
        object.AddComponent<Engine::Image>();
        Engine::RectTransform& content = Engine::RectTransform::Create("Content", &area.GetTransform());
        content.StretchOverParent();
        CustomScrollRect& scrollRect = object.AddComponent<CustomScrollRect>();
        scrollRect.content = &content;
        scrollRect.viewport = &area;
        // With sideways scrolling off, the content follows the finger only up and down, the
        // direction in which the panel is dragged away.
        scrollRect.horizontal = false;

        Engine::RectTransform& close =
            Plumwick::SettingsUi::TopRow("Close", content.GetTransform(), 40.0f, {120.0f, 120.0f});
        close.GetSceneObject().AddComponent<Engine::Image>();
        LevelMenuCloseButton& closeButton = close.GetSceneObject().AddComponent<LevelMenuCloseButton>();
        closeButton.closeButton = &close.GetSceneObject().AddComponent<ScalableButton>();

        // Added last among the parts it refers to where possible; its references must all be
        // filled before Open initializes it.
        panel = &object.AddComponent<MainSettingsPanel>();
        panel->scrollRect = &scrollRect;
        panel->scrollObserver = &object.AddComponent<ScrollObserver>();
        panel->levelMenuCloseButton = &closeButton;
        Engine::Transform& rows = content.GetTransform();
        using namespace Plumwick;
        // The switches are placed at 200, 370, 540 and 710, a step of 170, so a further row would
        // go at 880.
        panel->soundToggleButton =
            &SettingsUi::AddToggle<SoundToggleButton>(rows, "Sound", "Settings_sound", 200.0f);
        panel->musicToggleButton =
            &SettingsUi::AddToggle<MusicToggleButton>(rows, "Music", "Settings_music", 370.0f);
        panel->hapticToggleButton =
            &SettingsUi::AddToggle<HapticToggleButton>(rows, "Haptic", "Settings_haptic", 540.0f);
        panel->notificationToggleButton = &SettingsUi::AddToggle<NotificationToggleButton>(
            rows, "Notification", "Settings_notification", 710.0f);
    }

    // The object is activated first and initialized second. Tests call this for every opening, so
    // Initialize also has to restore what an earlier close changed, such as the drag area.
    void Open() {
        panel->GetSceneObject().SetActive(true);
        panel->Initialize();
        scene.Run(0.3);
    }

    void Drag(float travel) {
        // Starts 400 below the panel's centre. The area is 1400 high, so its lower edge is 700
        // from the centre and, at a scale of one, the finger still lands on the panel.
        const glm::vec2 start =
            SettingsPanelScene::CentreOf(panel->GetTransform()) + glm::vec2(0.0f, -400.0f);
        Engine::InputSource::TouchDown(FINGER, start);
        scene.engine.Frame();
        // Ten moves with a frame after each: a travel of -150 goes down by 15 at a time.
        for (int i = 1; i <= 10; ++i) {
            Engine::InputSource::TouchMove(FINGER, start + glm::vec2(0.0f, travel * i / 10.0f));
            scene.engine.Frame();
        }
        Engine::InputSource::TouchUp(FINGER, start + glm::vec2(0.0f, travel));
        scene.engine.Frame();
        scene.Run(0.3);
    }

    bool IsOpen() const { return panel->GetSceneObject().ActiveSelf(); }

    SettingsPanelScene scene;
    // Points to a component on an object in the scene, so the fixture must not delete it.
    MainSettingsPanel* panel = nullptr;
};

TEST_F(MainSettingsPanelTest, InitializeShowsEachSwitchAsItsManagerHoldsIt) {
    Open();

    EXPECT_EQ(panel->soundToggleButton->State(), SettingsToggleButtonState::Off);
    EXPECT_EQ(panel->musicToggleButton->State(), SettingsToggleButtonState::On);
    EXPECT_EQ(panel->hapticToggleButton->State(), SettingsToggleButtonState::On);
    EXPECT_EQ(panel->notificationToggleButton->State(), SettingsToggleButtonState::Off);
    EXPECT_TRUE(panel->IsDragAreaEnabled());
}

// The counter lives through both closings, so it goes from 1 after the button to 2 after the drag.
TEST_F(MainSettingsPanelTest, TheCloseButtonClosesAndTheNextOpeningCanBeDraggedAway) {
    Open();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;

    scene.TapOn(*panel, "Content/Close");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closedCues.count, 1);
    EXPECT_FALSE(panel->IsDragAreaEnabled());

    Open();
    EXPECT_TRUE(panel->IsDragAreaEnabled());
    Drag(-300.0f);

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closedCues.count, 2);
}

// The upward drag comes first because it leaves the panel open for the second one. Both cover 150,
// so it is the direction and not the distance that decides.
TEST_F(MainSettingsPanelTest, OnlyADragBelowTheThresholdCloses) {
    Open();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;

    Drag(150.0f);
    EXPECT_TRUE(IsOpen());

    Drag(-150.0f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closedCues.count, 1);
    EXPECT_TRUE(panel->IsDragAreaEnabled());
}

// A direct call closes the panel at once, without the scene having to run, and must not raise the
// closing cue.
TEST_F(MainSettingsPanelTest, HideLayoutClosesWithoutACue) {
    Open();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;

    panel->HideLayout();

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closedCues.count, 0);
}

}  // namespace
