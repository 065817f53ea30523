/*
 * Checks what closes the rewarded-ad popup and what leaves it open. SetUp shows the popup and
 * waits until it is visible and on the navigation stack, so each test starts from the open state.
 * A test then sends one input, an event, a tap or the back key, and looks at the popup after
 * letting its animation time pass.
 */
#include "game/shell/UI/Popups/RewardedAdPopupController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/common/Events/SoundEventContainer.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/RewardedAdButton.h"
#include "tests/game/shell/UI/ShellScreensScene.h"

namespace {

using namespace Plumwick;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::GameUI::ShellScreensScene;

class RewardedAdPopupControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        popup = scene.Await(scene.manager->RewardedAdPopupController());
        ASSERT_NE(popup, nullptr);
        popup->Show();
        scene.Run(0.5);
        ASSERT_TRUE(popup->IsVisible());
        ASSERT_TRUE(OnStack());
    }

    bool OnStack() const {
        const auto stack = scene.manager->NavigationStack();
        // Asks for exactly one entry, so a popup pushed twice fails as well as a missing one.
        return std::count(stack.begin(), stack.end(), popup) == 1;
    }

    ShellScreensScene scene;
    RewardedAdPopupController* popup = nullptr;
};

TEST_F(RewardedAdPopupControllerTest, AWatchedAdvertisementClosesItWithoutTheClickSound) {
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    // Raises the static event as a watched advertisement would, without going through the button
    // or an ad network.
    RewardedAdButton::RewardedAdWatched.Invoke();
    scene.Run(0.5);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(OnStack());
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(RewardedAdPopupControllerTest, TheCloseButtonClosesItWithTheClickSound) {
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    scene.TapOn(*popup, "Canvas/Card/Header/CloseButton");
    scene.Run(0.5);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(OnStack());
    EXPECT_GE(clicks.count, 1);
}

TEST_F(RewardedAdPopupControllerTest, TheBackKeyLeavesItOpen) {
    scene.PressBack();
    scene.Run(0.3);
    EXPECT_TRUE(popup->IsVisible());
}

TEST_F(RewardedAdPopupControllerTest, ItsRewardedAdButtonPaysNothingWithoutAnAdvertisement) {
    int watched = 0;
    const Engine::EventToken token = RewardedAdButton::RewardedAdWatched.Subscribe([&watched] { ++watched; });
    // No network was started here, so the advertisement is refused.
    scene.TapOn(*popup, "Canvas/Card/RewardedAdButton");
    scene.Run(0.5);
    // The handler refers to a local variable while the event is static, so it must be removed
    // before the test returns.
    RewardedAdButton::RewardedAdWatched.Unsubscribe(token);
    EXPECT_EQ(watched, 0);
    EXPECT_TRUE(popup->IsVisible());
}

}  // namespace
