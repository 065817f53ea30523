/*
 * Runs the main settings panel inside a test scene and checks what a player would see, hear and
 * have stored. The fixture fetches the panel from the scene's manager, opens it, and sends taps
 * and drags by screen position; the tests then read switch states, recorded reports, saved values
 * and sound cues. Derived fixtures differ in the settings the scene starts from, and one
 * parameterised test covers sound, music and haptics with the same body. Counters of cues that
 * closing raises are created after the panel is shown, while those for opening must exist before
 * it. Later tests cover the Arabic font, the card's height and the do-not-sell panel.
 */
#include "game/shell/UI/Panels/MainSettingsPanelController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LocalizationExtensions/FontMapRegistry.h"
#include "core/LocalizationExtensions/GameFontMap.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/ads/KerboGdprManager.h"
#include "game/common/Events/HapticSettingChangedEvent.h"
#include "game/common/Events/MusicSettingChangedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Events/SoundSettingChangedEvent.h"
#include "game/common/Links/LinkSettings.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/shell/UI/Settings/SettingsToggleButton.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/shell/UI/Settings/SettingsPanelScene.h"

namespace {

using KerboStudio::LocalizationExtensions::FontMapRegistry;
using KerboStudio::LocalizationExtensions::GameFontMap;
using Plumwick::AudioManager;
using Plumwick::MainSettingsPanelController;
using Plumwick::SettingsToggleButton;
using Plumwick::SettingsToggleButtonState;
using Plumwick::Analytics::MyNotificationManager;
using Plumwick::GameEvents::Gameplay::HapticSettingChangedEvent;
using Plumwick::GameEvents::Gameplay::MusicSettingChangedEvent;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::GameEvents::Gameplay::SoundSettingChangedEvent;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::Settings::SettingsPanelScene;
using Plumwick::Testing::Settings::StoredSettings;
using EventBus = KerboStudio::Core::Messaging::EventBus;
using Settings = std::vector<std::pair<std::string, std::string>>;

// Relative to the panel's own transform, with the closing slash included so that a child's name
// can be appended directly. It is a plain character pointer, so callers wrap it in std::string
// before using + on it.
constexpr const char* CONTENT = "Canvas/Card/Content/";
// The same id goes to the touch down, the moves and the release, which is what makes them one
// gesture.
constexpr int64_t DRAG_FINGER = 9;

// The IsEnabled of every setting-changed event on the bus, per kind.
class SettingEvents final {
public:
    // The handlers capture this, so the object has to stay at one address while it is subscribed.
    SettingEvents()
        : _sound(EventBus::Subscribe(
              [this](const SoundSettingChangedEvent& e) { sound.push_back(e.IsEnabled); })),
          _music(EventBus::Subscribe(
              [this](const MusicSettingChangedEvent& e) { music.push_back(e.IsEnabled); })),
          _haptic(EventBus::Subscribe(
              [this](const HapticSettingChangedEvent& e) { haptic.push_back(e.IsEnabled); })) {}
    // Without this, an event raised after the object is gone would still call a handler that
    // writes into its destroyed vectors.
    ~SettingEvents() {
        EventBus::Unsubscribe(_sound);
        EventBus::Unsubscribe(_music);
        EventBus::Unsubscribe(_haptic);
    }
    // A copy would hold the same tokens, so the first of the two to be destroyed would end the
    // subscriptions of both, and the handlers would go on filling the original's vectors only.
    SettingEvents(const SettingEvents&) = delete;
    SettingEvents& operator=(const SettingEvents&) = delete;

    // Values are kept in order of arrival, so {false, true} means switched off and then on. The
    // vectors are declared before the tokens, so they exist before the first subscription is made.
    std::vector<bool> sound;
    std::vector<bool> music;
    std::vector<bool> haptic;

private:
    // Members are initialised in order of declaration, so keep the tokens below the vectors that
    // their handlers fill.
    KerboStudio::Core::Messaging::EventToken<SoundSettingChangedEvent> _sound;
    KerboStudio::Core::Messaging::EventToken<MusicSettingChangedEvent> _music;
    KerboStudio::Core::Messaging::EventToken<HapticSettingChangedEvent> _haptic;
};

// Common base for the tests below. A test names this class for the default stored settings, or a
// derived fixture for other starting values.
class MainSettingsPanelControllerTest : public ::testing::Test {
protected:
    // gtest builds a fixture without arguments, so the default argument serves tests that use this
    // class directly, while derived fixtures hand over their own values.
    explicit MainSettingsPanelControllerTest(StoredSettings stored = {}) : scene(stored) {}

    // Opens the panel and then runs the scene, which gives the opening time to play before a test
    // taps or measures. It can be called again after a close, as the test of the second opening
    // does.
    MainSettingsPanelController& Show() {
        MainSettingsPanelController* panel = scene.Await(scene.manager->MainSettingsPanelController());
        EXPECT_NE(panel, nullptr);
        panel->Show();
        scene.Run(0.5);
        return *panel;
    }

    // Asks the manager on each call instead of keeping the pointer from Show, so tests can also
    // query the panel after it has closed.
    MainSettingsPanelController& Panel() {
        return *scene.Await(scene.manager->MainSettingsPanelController());
    }

    // The path starts at the panel's transform. It is printed when the lookup fails, since a
    // renamed object in the layout would otherwise be hard to trace.
    Engine::Transform& Find(const std::string& path) {
        Engine::Transform* found = Panel().GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // A switch sits in a row named after it: "SoundToggle" becomes
    // Canvas/Card/Content/SoundToggleRow/SoundToggle. Both parts have to follow that pattern for
    // this lookup and for Press.
    SettingsToggleButton& Toggle(const std::string& name) {
        return *Find(std::string(CONTENT) + name + "Row/" + name)
                    .GetSceneObject()
                    .GetComponent<SettingsToggleButton>();
    }

    // Taps the screen at the switch's centre instead of calling its click handler, so the press
    // goes through the scene's input.
    void Press(const std::string& toggleName) {
        scene.Tap(
            SettingsPanelScene::CentreOf(Find(std::string(CONTENT) + toggleName + "Row/" + toggleName)));
    }

    // A finger drags the card by `travel` pixels (negative: downward) and lets go.
    void DragCard(float travel) {
        // Read once, before the touch begins. Later positions are offsets from this point, so the
        // finger's path stays the same even if the card moves along with it.
        const glm::vec2 start = SettingsPanelScene::CentreOf(Find("Canvas/Card"));
        Engine::InputSource::TouchDown(DRAG_FINGER, start);
        scene.engine.Frame();
        constexpr int STEPS = 10;
        // The travel is spread over ten frames so that it arrives as a movement and not as one
        // jump: for -300 the offsets are -30, -60 and so on down to -300. Since travel is a float,
        // the division by STEPS keeps its fraction.
        for (int i = 1; i <= STEPS; ++i) {
            Engine::InputSource::TouchMove(DRAG_FINGER, start + glm::vec2(0.0f, travel * i / STEPS));
            scene.engine.Frame();
        }
        // The release is at the same point as the last move, so letting go adds no travel of its
        // own.
        Engine::InputSource::TouchUp(DRAG_FINGER, start + glm::vec2(0.0f, travel));
        scene.engine.Frame();
        // Gives the panel time to finish whatever the release started before the test looks at it.
        scene.Run(0.5);
    }

    // Both icons are checked, so a switch that shows both or neither fails this test and
    // OffIconShown alike. That is why the two are separate functions and not each other's
    // negation.
    static bool OnIconShown(const SettingsToggleButton& toggle) {
        return toggle.buttonStateOnIcon->ActiveSelf() && !toggle.buttonStateOffIcon->ActiveSelf();
    }
    static bool OffIconShown(const SettingsToggleButton& toggle) {
        return !toggle.buttonStateOnIcon->ActiveSelf() && toggle.buttonStateOffIcon->ActiveSelf();
    }

    // gtest makes a new fixture object for each test, so no test sees another's scene. Counters
    // local to a test body are destroyed before it.
    SettingsPanelScene scene;
};

// Sound and notifications start off, music and haptics on. With two of each, switches that all
// kept one fixed state could not pass.
class MainSettingsPanelFromMixedSettings : public MainSettingsPanelControllerTest {
protected:
    MainSettingsPanelFromMixedSettings()
        : MainSettingsPanelControllerTest(StoredSettings{false, true, true, false}) {}
};

// The cue counter and the subscriber are set up before Show, because the opening itself is what
// they have to count.
TEST_F(MainSettingsPanelFromMixedSettings, ShowsEachSwitchAsItsManagerHoldsIt) {
    EventCounter<SoundEventContainer::LevelSelectPanelOpenedEvent> openedCues;
    int opened = 0;
    // Opened is reached through the class and not through a panel object, so this subscription is
    // not tied to the fixture. The token is kept to remove it at the end.
    const Engine::EventToken token = MainSettingsPanelController::Opened.Subscribe([&opened] { ++opened; });

    Show();

    // The expected states follow the fixture's stored values false, true, true, false in that
    // order.
    const struct {
        const char* name;
        SettingsToggleButtonState expected;
    } cases[] = {{"SoundToggle", SettingsToggleButtonState::Off},
                 {"MusicToggle", SettingsToggleButtonState::On},
                 {"HapticToggle", SettingsToggleButtonState::On},
                 {"NotificationToggle", SettingsToggleButtonState::Off}};
    for (const auto& c : cases) {
        SettingsToggleButton& toggle = Toggle(c.name);
        EXPECT_EQ(toggle.State(), c.expected) << c.name;
        EXPECT_TRUE(c.expected == SettingsToggleButtonState::On ? OnIconShown(toggle) : OffIconShown(toggle))
            << c.name;
    }
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(openedCues.count, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(scene.SettingsEvents().empty()) << "showing reports nothing";
    // The handler refers to a local variable, so it must be gone before the test returns. The
    // checks above are EXPECT ones, which carry on after a failure, so this line is still reached.
    MainSettingsPanelController::Opened.Unsubscribe(token);
}

// The three switches whose press tells the levels, reports and flips the stored setting.
struct ToggleCase {
    // Object name of the switch, used to find it and to press it.
    const char* name;
    // The kind as it appears in the reported settings events. It also becomes the suffix of the
    // test's name.
    const char* type;
    // Pointer to member that picks the vector of SettingEvents this switch should fill, so that
    // one test body can serve all three kinds.
    std::vector<bool> SettingEvents::*events;
    // Reads the value in the scene's record. Being a plain function pointer, it accepts a lambda
    // only if that captures nothing.
    bool (*stored)(const SettingsPanelScene&);
    // The manager's own answer, compared with the stored value so that the two cannot drift apart
    // unnoticed.
    bool (*managerStatus)();
};

// Runs the test below once per ToggleCase. The mixed start values mean that both directions are
// tried first: sound and music go off on the first press, haptics go on.
class ToggleKinds : public MainSettingsPanelControllerTest, public ::testing::WithParamInterface<ToggleCase> {
protected:
    // Sound and music start on, haptics off.
    ToggleKinds() : MainSettingsPanelControllerTest(StoredSettings{true, true, false, true}) {}
};

TEST_P(ToggleKinds, EachPressFlipsTheStoredSettingAndReportsOnce) {
    const ToggleCase& c = GetParam();
    Show();
    // Created after Show, so anything raised during the opening would not be counted as the result
    // of a press.
    SettingEvents events;
    const bool initial = c.stored(scene);
    // Expected reports are derived from the start value: sound starts on, so its presses report
    // "Off" and then "On", while haptics report "On" and then "Off".
    const std::string first = initial ? "Off" : "On";
    const std::string second = initial ? "On" : "Off";

    Press(c.name);

    // Comparing the whole vector checks the number of events as well as the value: a second event
    // from the same press would make it longer.
    EXPECT_EQ(events.*c.events, std::vector<bool>{!initial});
    EXPECT_EQ(scene.SettingsEvents(), (Settings{{c.type, first}}));
    EXPECT_EQ(c.stored(scene), !initial);
    EXPECT_EQ(c.managerStatus(), !initial);
    EXPECT_EQ(Toggle(c.name).State() == SettingsToggleButtonState::On, !initial);
    EXPECT_TRUE(initial ? OffIconShown(Toggle(c.name)) : OnIconShown(Toggle(c.name)));

    Press(c.name);

    EXPECT_EQ(events.*c.events, (std::vector<bool>{!initial, initial}));
    EXPECT_EQ(scene.SettingsEvents(), (Settings{{c.type, first}, {c.type, second}}));
    EXPECT_EQ(c.stored(scene), initial) << "two presses leave the setting as it was";
    // One save for each press; opening the panel has to add none.
    EXPECT_EQ(scene.record->saves, 2);
    // The two events of the pressed kind were checked above, so they are subtracted here: 2 + 0 +
    // 0 - 2 gives 0, and one stray event of another kind would give 1.
    const size_t otherEvents = events.sound.size() + events.music.size() + events.haptic.size() - 2;
    EXPECT_EQ(otherEvents, 0u) << "only the pressed kind's event is raised";
}

// The last argument names each instance after its type, giving suffixes such as "sound". gtest
// requires these names to be unique and free of spaces, so a new case needs its own plain word.
INSTANTIATE_TEST_SUITE_P(
    MainSettingsPanel, ToggleKinds,
    ::testing::Values(ToggleCase{"SoundToggle", "sound", &SettingEvents::sound,
                                 [](const SettingsPanelScene& s) { return s.record->values.EnableSoundFX; },
                                 &AudioManager::SoundStatus},
                      ToggleCase{"MusicToggle", "music", &SettingEvents::music,
                                 [](const SettingsPanelScene& s) { return s.record->values.EnableMusic; },
                                 &AudioManager::MusicStatus},
                      ToggleCase{"HapticToggle", "haptic", &SettingEvents::haptic,
                                 [](const SettingsPanelScene& s) { return s.record->values.HapticsEnabled; },
                                 &::HapticManager::HapticStatus}),
    [](const auto& info) { return std::string(info.param.type); });

// Sound and music start on, haptics and notifications off, so a press on the notification switch
// is a request to turn it on.
class NotificationsOff : public MainSettingsPanelControllerTest {
protected:
    NotificationsOff() : MainSettingsPanelControllerTest(StoredSettings{true, true, false, false}) {}
};

// The dialog's answer has to be scripted before the press, because the press is what asks for the
// permission. The switch, the manager, the stored setting and the report must then all agree.
TEST_F(NotificationsOff, SwitchingOnWithThePermissionGrantedTurnsThemOnAndReportsOnce) {
    SettingsPanelScene::ScriptNotificationDialog(Engine::PermissionState::Granted);
    Show();

    Press("NotificationToggle");

    EXPECT_EQ(Toggle("NotificationToggle").State(), SettingsToggleButtonState::On);
    EXPECT_TRUE(OnIconShown(Toggle("NotificationToggle")));
    EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_TRUE(scene.notificationSettings->enabled);
    EXPECT_EQ(scene.SettingsEvents(), (Settings{{"notification", "On"}}));
}

TEST_F(NotificationsOff, ARefusedPermissionLeavesTheSwitchOffAndReportsNothing) {
    SettingsPanelScene::ScriptNotificationDialog(Engine::PermissionState::DeniedOrRestricted);
    Show();

    Press("NotificationToggle");
    // Leaves time after the refusal, so that a late change of the switch or a late report would
    // also be caught.
    scene.Run(0.2);

    // Shows that the question was really asked. Without this check, a press that did nothing at
    // all would pass the rest of the test.
    EXPECT_EQ(Engine::Device::Scripted().RequestCount(Engine::PermissionKind::Notifications), 1);
    EXPECT_EQ(Toggle("NotificationToggle").State(), SettingsToggleButtonState::Off);
    EXPECT_TRUE(OffIconShown(Toggle("NotificationToggle")));
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());
    // A refusal must not write the setting, not even with the value it already has.
    EXPECT_EQ(scene.notificationSettings->saves, 0);
    EXPECT_TRUE(scene.SettingsEvents().empty());
}

// Here the answer is scripted to come later than the press. The test looks at the switch twice,
// once while the request is open and once after the scene has run on, so a switch that turned on
// too early would fail.
TEST_F(NotificationsOff, AnAnswerThatComesLaterTurnsTheSwitchOnWhenItArrives) {
    SettingsPanelScene::ScriptNotificationDialog(Engine::PermissionState::Granted, 5);
    Show();

    Press("NotificationToggle");
    EXPECT_EQ(Toggle("NotificationToggle").State(), SettingsToggleButtonState::Off) << "still waiting";
    EXPECT_TRUE(scene.SettingsEvents().empty());

    scene.Run(0.2);

    EXPECT_EQ(Toggle("NotificationToggle").State(), SettingsToggleButtonState::On);
    EXPECT_EQ(scene.SettingsEvents(), (Settings{{"notification", "On"}}));
}

// The default settings start with notifications on, so this press turns them off. That direction
// needs no permission, hence the request count of zero.
TEST_F(MainSettingsPanelControllerTest, SwitchingNotificationsOffAsksNothingAndReportsOnce) {
    Show();

    Press("NotificationToggle");

    EXPECT_EQ(Engine::Device::Scripted().RequestCount(Engine::PermissionKind::Notifications), 0);
    EXPECT_EQ(Toggle("NotificationToggle").State(), SettingsToggleButtonState::Off);
    EXPECT_FALSE(scene.notificationSettings->enabled);
    EXPECT_EQ(scene.SettingsEvents(), (Settings{{"notification", "Off"}}));
}

TEST_F(MainSettingsPanelControllerTest, ASwitchOfNotificationsElsewhereIsShownAndReportedOnlyWhileOpen) {
    Show();

    // Changes the setting through the manager without touching the switch. The open panel has to
    // notice it and update both the icon state and the report.
    MyNotificationManager::SetNotificationsAllowed(false);
    EXPECT_EQ(Toggle("NotificationToggle").State(), SettingsToggleButtonState::Off);
    EXPECT_EQ(scene.SettingsEvents(), (Settings{{"notification", "Off"}}));

    Panel().HideLayout();
    scene.Run(1.0);
    // An ASSERT, because the check that follows means nothing if the panel is still open.
    ASSERT_FALSE(Panel().IsVisible());
    MyNotificationManager::SetNotificationsAllowed(true);

    EXPECT_EQ(scene.SettingsEvents(), (Settings{{"notification", "Off"}}))
        << "a closed panel reports nothing";
}

// A tap on the close button raises two different cues, one for the click and one for the closing
// panel. The counters start after Show, so they hold just what this tap causes.
TEST_F(MainSettingsPanelControllerTest, TheCloseButtonClosesWithTheClosingCues) {
    Show();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clickCues;

    scene.TapOn(Panel(), std::string(CONTENT) + "Header/CloseButton");
    scene.Run(1.0);

    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(closedCues.count, 1);
    EXPECT_EQ(clickCues.count, 1);
}

// The counterpart of the close button test: code that hides the panel directly must leave the
// closing cue silent.
TEST_F(MainSettingsPanelControllerTest, HideLayoutClosesWithoutACue) {
    Show();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;

    Panel().HideLayout();
    scene.Run(1.0);

    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(closedCues.count, 0);
}

// A downward drag closes with the same cue as the close button, but unlike that button it must
// leave the drag area enabled afterwards.
TEST_F(MainSettingsPanelControllerTest, ADragDownClosesThePanelAndLeavesItsDragAreaOn) {
    Show();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;

    DragCard(-300.0f);

    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(closedCues.count, 1);
    EXPECT_TRUE(Panel().IsDragAreaEnabled()) << "the end of the closing switches it on again";
}

// The same gesture in the other direction. The closing cue is counted too, so a panel that closed
// and opened again during the run would not pass unnoticed.
TEST_F(MainSettingsPanelControllerTest, ADragUpOfTheThresholdOrMoreKeepsThePanelOpen) {
    Show();
    EventCounter<SoundEventContainer::LevelSelectPanelClosedEvent> closedCues;

    DragCard(200.0f);

    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(closedCues.count, 0);
}

// The close button leaves the drag area disabled, so the next opening has to enable it again. If
// it did not, the drag at the end would have no effect and the panel would stay open.
TEST_F(MainSettingsPanelControllerTest, APanelClosedWithItsCloseButtonCanBeDraggedAwayNextTime) {
    Show();
    scene.TapOn(Panel(), std::string(CONTENT) + "Header/CloseButton");
    scene.Run(1.0);
    ASSERT_FALSE(Panel().IsVisible());
    EXPECT_FALSE(Panel().IsDragAreaEnabled()) << "the close button switches the drag area off";

    Show();
    EXPECT_TRUE(Panel().IsDragAreaEnabled());
    DragCard(-300.0f);

    EXPECT_FALSE(Panel().IsVisible());
}

// A device language for the life of a test; the selected language goes back to English after it.
class ScopedDeviceLanguage final {
public:
    explicit ScopedDeviceLanguage(const char* localeVariable) {
        // The old value is copied into a string before setenv runs, because the pointer that
        // getenv returns may not stay valid once the environment changes.
        if (const char* previous = std::getenv("LC_ALL")) {
            _saved = previous;
        }
        ::setenv("LC_ALL", localeVariable, 1);
    }
    // Puts the environment back before selecting English. The selected locale is held outside this
    // object, so without that step later tests would run in the language chosen here.
    ~ScopedDeviceLanguage() {
        if (_saved) {
            ::setenv("LC_ALL", _saved->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
        if (const Engine::Locale* english = Engine::Locale::Find("en")) {
            Engine::Localization::SetSelectedLocale(*english);
        }
    }
    // A copy would restore the variable a second time, possibly while the original was still in
    // use.
    ScopedDeviceLanguage(const ScopedDeviceLanguage&) = delete;
    ScopedDeviceLanguage& operator=(const ScopedDeviceLanguage&) = delete;

private:
    // Empty when the variable was not set at all, which differs from being set to an empty text:
    // the first is undone with unsetenv, the second with setenv.
    std::optional<std::string> _saved;
};

// On an Arabic device in Arabic, the native-language button and its level count take the
// language's font and shaping from the game's font map, with no error line.
TEST_F(MainSettingsPanelControllerTest, TheNativeLanguageChoiceTakesItsLanguagesFont) {
    const ScopedDeviceLanguage device("ar_EG.UTF-8");
    // Localization has to be ready before a locale is looked up and selected on the next line.
    ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(scene.engine));
    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("ar"));
    {
        Engine::BuildScope scope;
        // The registry gets its map before Show, so that both are in the scene when the panel's
        // labels come to choose a font.
        Engine::SceneObject::Create("FontMapRegistry").AddComponent<FontMapRegistry>().sharedFontMap =
            GameFontMap::Create();
    }

    Show();
    scene.Run(1.5);

    const std::string buttons = std::string(CONTENT) + "LanguageChoice/LanguageButtons/";
    for (const std::string& path : {buttons + "NativeButton/Label", buttons + "NativeButtonLevels"}) {
        SCOPED_TRACE(path);
        const Engine::UIText* text = Find(path).GetSceneObject().GetComponent<Engine::UIText>();
        // Stops here when the component is missing, since the lines below read through the
        // pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->Text().empty());
        ASSERT_NE(text->GetFont(), nullptr);
        EXPECT_EQ(text->GetFont()->Name(), Engine::FontLibrary::NOTO_SANS_ARABIC);
        EXPECT_TRUE(text->RightToLeft());
    }
    // The log covers the opening as well, so a label that failed at first and found its font later
    // would still show up here.
    EXPECT_EQ(scene.log.Count("FontLocalizer couldn't be found!"), 0u);
    EXPECT_EQ(scene.log.Count("Couldn't find font map"), 0u);
}

// Where the player has privacy choices, the privacy settings button sits inside the card, which
// grows to hold it, also when the button shows while the panel is open.
TEST_F(MainSettingsPanelControllerTest, TheCardGrowsToHoldThePrivacySettingsButton) {
    Show();
    Engine::Transform& privacy = Find(std::string(CONTENT) + "Footer/PrivacySettingsButton");
    // Corners 0 and 2 are opposite each other: the difference of their y values is the height, and
    // their x values are the left and right limits.
    const auto bounds = [](const Engine::Transform& target) {
        return target.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    };
    // Measured while the button is still hidden, as the reference for both the growth and the
    // return to the old size.
    const float hiddenHeight = bounds(Find("Canvas/Card"))[2].y - bounds(Find("Canvas/Card"))[0].y;

    // As the consent flow reveals it.
    privacy.GetSceneObject().SetActive(true);
    // The layout needs to run before the corners are read, otherwise they could still be those of
    // the smaller card.
    scene.Run(0.1);
    const auto card = bounds(Find("Canvas/Card"));
    const auto button = bounds(privacy);
    EXPECT_GT(card[2].y - card[0].y, hiddenHeight);
    for (const int corner : {0, 2}) {
        SCOPED_TRACE(corner);
        EXPECT_GE(button[corner].x, card[0].x);
        EXPECT_LE(button[corner].x, card[2].x);
        // Inside is not enough at the lower edge: the button has to keep at least 10 units from
        // it. With the card's bottom at 100, the button may start at 110 but not at 105.
        EXPECT_GE(std::min(button[0].y, button[2].y), std::min(card[0].y, card[2].y) + 10.0f);
        EXPECT_LE(std::max(button[0].y, button[2].y), std::max(card[0].y, card[2].y));
    }

    // Hiding the button must bring the old height back, which shows that the card follows its
    // content in both directions and does not just grow.
    privacy.GetSceneObject().SetActive(false);
    scene.Run(0.1);
    EXPECT_FLOAT_EQ(bounds(Find("Canvas/Card"))[2].y - bounds(Find("Canvas/Card"))[0].y, hiddenHeight);
}

TEST_F(MainSettingsPanelControllerTest,
       ThePrivacySettingsWaitForConsentAndTheDoNotSellPanelOpensOverEveryScreen) {
    Show();
    Engine::Transform& privacy = Find(std::string(CONTENT) + "Footer/PrivacySettingsButton");
    EXPECT_FALSE(privacy.GetSceneObject().ActiveSelf()) << "hidden until consent settles";

    // What the button opens for a player in a region with the control.
    Plumwick::Ads::KerboGdprManager::OpenCustomGdpr();
    scene.Run(0.2);
    // Looked up under the manager's transform and not under the settings panel, so it does not
    // depend on the settings panel's own hierarchy.
    Engine::Transform* panel = scene.manager->GetTransform().Find("DoNotSellPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
    const auto textOf = [panel](const char* path) {
        return panel->Find(path)->GetSceneObject().GetComponent<Engine::UIText>()->Text();
    };
    EXPECT_FALSE(textOf("Card/Header").empty());
    // The description has to contain the policy's address somewhere in its text; the rest of the
    // wording is left open.
    EXPECT_NE(textOf("Card/Description").find(Plumwick::LinkSettings::PrivacyPolicyUrl()), std::string::npos);

    // Reads 0 when the key has not been written yet. The expected value is derived from this
    // reading, 0 to 1 or 1 to 0, so the test does not rely on what was stored before.
    const int before = Engine::PlayerPrefs::GetInt(Plumwick::Ads::KerboGdprManager::DO_NOT_SELL_KEY, 0);
    scene.Tap(SettingsPanelScene::CentreOf(*panel->Find("Card/SwitchRow/Switch")));
    scene.Run(0.2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Plumwick::Ads::KerboGdprManager::DO_NOT_SELL_KEY, 0),
              before == 1 ? 0 : 1);
    scene.Tap(SettingsPanelScene::CentreOf(*panel->Find("Card/AcceptButton")));
    scene.Run(0.2);
    EXPECT_FALSE(panel->GetSceneObject().ActiveInHierarchy()) << "accepting closes the panel";
}

}  // namespace
