/*
 * Plays level 7 through the real hint panel: opening it, buying the first hint, closing it and
 * tapping the circle. The tests cover a hint bought now, no hint at all, and a hint kept from an
 * earlier visit. Service calls are asynchronous, so the Await helpers run game frames until a task
 * is done. Each test sets up its own harness and, where it buys a hint, its own coins.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/001-100/Level7/Level7.h"
#include "game/levels/framework/HintPanel.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level7;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 7;
// Enough that the purchase doesn't depend on the balance a new player starts with.
constexpr int32_t PLENTY_OF_COINS = 10000;

Plumwick::GameServices& Services() {
    return *Plumwick::GameServices::Instance();
}

template <class T>
T Await(LevelHarness& harness, Engine::Task<T> task) {
    // The task moves on only while frames run, so waiting means stepping the game. The limit of
    // 600 frames turns a stuck task into a test failure instead of an endless loop.
    for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
        harness.Frames(1);
    }
    if (!task.IsCompleted()) {
        throw std::runtime_error("the task did not finish");
    }
    return task.Result();
}

// The same wait for tasks without a result, where there is no value to return.
void Await(LevelHarness& harness, Engine::Task<> task) {
    for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
        harness.Frames(1);
    }
    if (!task.IsCompleted()) {
        throw std::runtime_error("the task did not finish");
    }
}

int32_t Coins(LevelHarness& harness) {
    return Await(harness, Services().DataManager()->GetCoinCountAsync());
}

int32_t StoredHints(LevelHarness& harness) {
    return Await(harness, Services().LevelManager()->GetUnlockedHintCountAsync());
}

// The hint panel as a player uses it: the shell's hint button, the first row, the close button.
void OpenHints(LevelHarness& harness) {
    harness.Tap("HintButton");
    harness.RunFor(0.5);
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_TRUE(HintPanelController::Instance()->IsHintPanelOpen());
}

void BuyFirstHint(LevelHarness& harness) {
    harness.Tap("HintCell1");
    harness.RunFor(0.5);
}

void CloseHints(LevelHarness& harness) {
    Engine::Button* close = HintPanelController::Instance()->hintPanel->closeButton.Get();
    ASSERT_NE(close, nullptr);
    // The button is found through the panel and tapped at its place on the screen, not looked up
    // by name.
    harness.Tap(harness.ScreenPointOf(close->GetSceneObject()));
    harness.RunFor(0.5);
    ASSERT_FALSE(HintPanelController::Instance()->IsHintPanelOpen());
}

class Level7Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level7Test, UnlockingAHintAndClosingThePanelLightsTheCircleWhoseTapWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Await(harness, Services().DataManager()->SetCoinCountAsync(PLENTY_OF_COINS));

    harness.Tap("CircleButton");
    // No result within the time means that the level is still open, so the early tap neither won
    // nor lost.
    EXPECT_EQ(harness.RunUntilFinished(1.5), std::nullopt) << "the circle sleeps at first";

    OpenHints(harness);
    BuyFirstHint(harness);
    EXPECT_EQ(StoredHints(harness), 1);
    CloseHints(harness);
    // Checked before the tap, so a failure here points to the arming and not to the click.
    EXPECT_TRUE(Engine::FindObjectOfType<Level7>()->itemColorsChanged);

    harness.Tap("CircleButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The whole path runs once per language, since the panel is worked through its real controls.
INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level7Test, ::testing::Values("en", "de"));

TEST(Level7Test, ClosingThePanelWithoutAHintArmsNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());

    OpenHints(harness);
    CloseHints(harness);
    // The closing event does reach TryWinCheck, but with no hint unlocked it returns before
    // changing anything.
    EXPECT_FALSE(Engine::FindObjectOfType<Level7>()->itemColorsChanged);
    harness.Tap("CircleButton");
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

// A hint bought on an earlier visit counts: opening and closing the panel is enough, for free.
TEST(Level7Test, AHintFromAnEarlierVisitArmsTheCircleWhenThePanelCloses) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Await(harness, Services().DataManager()->SetCoinCountAsync(PLENTY_OF_COINS));
    OpenHints(harness);
    BuyFirstHint(harness);
    CloseHints(harness);
    ASSERT_EQ(StoredHints(harness), 1);

    // A Ref turns empty when its object is destroyed, which lets the test prove that the level
    // found below belongs to the new scene.
    const Engine::Ref<Level7> firstVisit(Engine::FindObjectOfType<Level7>());
    ASSERT_TRUE(Await(harness, Services().LevelManager()->StartLevelAsync(std::to_string(LEVEL_ID))));
    // Gives the new level time to read the stored hint count, which sets isHintUnlocked without
    // any unlock event.
    harness.RunFor(1.0);
    auto* level = Engine::FindObjectOfType<Level7>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(firstVisit.Get(), nullptr) << "the first visit's scene is gone";
    EXPECT_TRUE(level->isHintUnlocked);
    EXPECT_FALSE(level->itemColorsChanged) << "nothing lights up before the panel closes";
    harness.Tap("CircleButton");
    EXPECT_EQ(harness.RunUntilFinished(1.5), std::nullopt);

    // Taken just before the panel is opened again, so that any charge for the hint already owned
    // would show up.
    const int32_t coins = Coins(harness);
    OpenHints(harness);
    CloseHints(harness);
    EXPECT_EQ(Coins(harness), coins) << "nothing was bought";
    EXPECT_TRUE(level->itemColorsChanged);
    harness.Tap("CircleButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
