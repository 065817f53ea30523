/*
 * Tests the shared base classes of clickable UI buttons with two small subclasses made for the
 * purpose. A button is built inactive on the home screen, given its values, activated and then
 * tapped through the scene. Sound is checked by counting plays in the silent audio backend,
 * haptics by a counter in the subclass, and a setting's icon by reading the sprite of the image on
 * the same object.
 */
#include "game/shell/UI/Settings/SettingButtonBase.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/game/shell/UI/GameUITestScene.h"

namespace {

using Plumwick::Testing::GameUI::GameUITestScene;

// Just has to differ from the default click sound, so that the two counts can be told apart.
constexpr const char* OTHER_SFX = "10_Shake";

// A plain button: the base under test plays its sound and counts the haptics asked for.
class CountingButton final : public ZR::UI::ButtonBase {
public:
    int haptics = 0;

protected:
    // Replaces the base's haptic with a count, so a test can see how often a click asked for it.
    void Haptic() override { ++haptics; }
};

// A setting whose status the test sets; the click flips it first, as a real one would.
class FlagSettingButton final : public ZR::UI::SettingButtonBase {
public:
    bool status = false;
    int clicksSeen = 0;

    bool Status() const override { return status; }

protected:
    void OnClick() override {
        ++clicksSeen;
        status = !status;
        // The base has to run after the flip, since it picks the icon from Status(). Called first,
        // it would show the icon of the old value.
        SettingButtonBase::OnClick();
    }
};

class ButtonBaseTest : public ::testing::Test {
protected:
    // A button in the middle of the shown home screen, T beside it; the object starts inactive so
    // the designer values are set before it wakes.
    template <class T>
    T& AddButton() {
        Plumwick::HomeLayoutController* home = scene.Await(scene.manager->HomeLayoutController());
        scene.Await(home->SetActivationStateAsync(true));
        Engine::RectTransform& rect =
            Engine::RectTransform::Create("SettingButton", home->GetTransform().Find("Canvas"));
        rect.SetSizeDelta({400.0f, 400.0f});
        rect.GetSceneObject().SetActive(false);
        // Kept so that tests can read which sprite the button has put on its own object.
        image = &rect.GetSceneObject().AddComponent<Engine::Image>();
        rect.GetSceneObject().AddComponent<Engine::Button>();
        return rect.GetSceneObject().AddComponent<T>();
    }

    static size_t PlaysOf(const char* group) { return Engine::Audio::Silent().PlaysOf(group).size(); }

    GameUITestScene scene;
    Engine::Image* image = nullptr;
};

TEST_F(ButtonBaseTest, AClickPlaysTheClickSoundOnceAndAsksForTheHaptic) {
    CountingButton& button = AddButton<CountingButton>();
    button.GetSceneObject().SetActive(true);
    // Taken before the tap, so that the check depends on the increase and not on earlier plays.
    const size_t before = PlaysOf(ZR::UI::ButtonBase::DEFAULT_CLICK_SFX);

    scene.Tap();

    EXPECT_EQ(PlaysOf(ZR::UI::ButtonBase::DEFAULT_CLICK_SFX), before + 1)
        << "an empty ClickSFX plays gen-click";
    EXPECT_EQ(button.haptics, 1);

    // Once a name is set it replaces the default sound instead of adding to it, which is why the
    // default's count stays at one above the start.
    button.SetClickSFX(OTHER_SFX);
    scene.Tap();

    EXPECT_EQ(button.ClickSFX(), OTHER_SFX);
    EXPECT_EQ(PlaysOf(OTHER_SFX), 1u);
    EXPECT_EQ(PlaysOf(ZR::UI::ButtonBase::DEFAULT_CLICK_SFX), before + 1);
    EXPECT_EQ(button.haptics, 2);
}

TEST_F(ButtonBaseTest, ShowAndHideSwitchTheButtonsObject) {
    CountingButton& button = AddButton<CountingButton>();
    button.GetSceneObject().SetActive(true);

    button.Hide();
    EXPECT_FALSE(button.GetSceneObject().ActiveSelf());
    // Tapping the same spot while hidden shows that hiding also stops input, and the tap after
    // Show proves that the spot was right.
    scene.Tap();
    EXPECT_EQ(button.haptics, 0) << "a hidden button takes no clicks";

    button.Show();
    EXPECT_TRUE(button.GetSceneObject().ActiveSelf());
    scene.Tap();
    EXPECT_EQ(button.haptics, 1);
}

// Starting from true, the icon goes star, circle, star over two taps.
TEST_F(ButtonBaseTest, ASettingButtonShowsTheIconOfItsStatusWhenEnabledAndAfterEachClick) {
    FlagSettingButton& button = AddButton<FlagSettingButton>();
    button.onIcon = Engine::Sprite::Shape(Engine::SpriteShape::Star);
    button.offIcon = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    button.status = true;

    // Activation alone must set the icon, before any click has happened.
    button.GetSceneObject().SetActive(true);
    EXPECT_EQ(image->GetSprite(), button.onIcon);

    scene.Tap();
    EXPECT_EQ(button.clicksSeen, 1);
    EXPECT_EQ(image->GetSprite(), button.offIcon);

    scene.Tap();
    EXPECT_EQ(image->GetSprite(), button.onIcon);
    // Two taps, two plays: the subclass gets its sound through the base's OnClick, so leaving out
    // that call would lose it.
    EXPECT_EQ(PlaysOf(ZR::UI::ButtonBase::DEFAULT_CLICK_SFX), 2u);
}

}  // namespace
