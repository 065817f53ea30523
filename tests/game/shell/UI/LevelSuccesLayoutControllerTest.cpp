/*
 * Drives the level success screen through its controller: which Init arguments show the animations
 * and raise the firework cue, when the entrance lets the next-level button be pressed, and what a
 * press does to the screen. The tests advance time with Run and tap the button by its path. They
 * keep the task of SetActivationStateAsync where they need to look at the entrance midway.
 */
#include "game/shell/UI/Layouts/LevelSuccesLayoutController.h"

#include <gtest/gtest.h>

#include "game/common/Events/SoundEventContainer.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/game/shell/UI/ShellScreensScene.h"

namespace {

using namespace Plumwick;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::GameUI::ShellScreensScene;

constexpr const char* NEXT_BUTTON = "Canvas/NextLevelButton";

class LevelSuccesLayoutControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        success = scene.Await(scene.manager->LevelSuccesLayoutController());
        ASSERT_NE(success, nullptr);
    }

    bool AnimationsShown() const {
        return success->GetTransform().Find("Canvas/SuccessAnimations")->GetSceneObject().ActiveSelf();
    }

    ShellScreensScene scene;
    LevelSuccesLayoutController* success = nullptr;
};

// One row per Init variant. The name becomes the suffix of the test name, so it must be unique and
// made of letters, digits or underscores.
struct InitCase {
    const char* name;
    bool skipped;
    bool animationsShown;
    int fireworkCues;
};

class LevelSuccesInitTest : public LevelSuccesLayoutControllerTest,
                            public ::testing::WithParamInterface<InitCase> {};

TEST_P(LevelSuccesInitTest, ShowsTheAnimationAndRaisesTheCueOnlyForAWonLevel) {
    EventCounter<SoundEventContainer::FireworkAnimationStartedEvent> fireworks;
    success->Init(GetParam().skipped, true, 100);
    EXPECT_EQ(AnimationsShown(), GetParam().animationsShown);
    // Read before the second Init, which turns the skipped row into a won level and is checked for
    // the animations only.
    EXPECT_EQ(fireworks.count, GetParam().fireworkCues);
    // The state of the last Init holds until the next one.
    success->Init(!GetParam().skipped, false, 0);
    EXPECT_EQ(AnimationsShown(), !GetParam().animationsShown);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSuccesInitTest,
                         ::testing::Values(InitCase{"Won", false, true, 1},
                                           InitCase{"Skipped", true, false, 0}),
                         [](const ::testing::TestParamInfo<InitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LevelSuccesLayoutControllerTest, NextLevelButtonTakesNoPressDuringTheEntrance) {
    Levels::LevelManager::SetSuccessScreenOpen(true);
    success->Init(false, false, 0);
    // The taps at about 0.3 s and 1.3 s fall inside the 1.7 s entrance and must be ignored. After
    // 0.5 s more the task has ended, and the same tap starts the next level and clears the
    // success-screen flag.
    Engine::Task<> showing = success->SetActivationStateAsync(true);
    scene.Run(0.3);
    scene.TapOn(*success, NEXT_BUTTON);
    scene.Run(1.0);
    scene.TapOn(*success, NEXT_BUTTON);
    EXPECT_EQ(scene.levelManager->startNextLevelCalls, 0);
    EXPECT_TRUE(Levels::LevelManager::IsSuccessScreenOpen());

    scene.Run(0.5);
    ASSERT_TRUE(showing.IsCompleted());
    scene.TapOn(*success, NEXT_BUTTON);
    EXPECT_EQ(scene.levelManager->startNextLevelCalls, 1);
    EXPECT_FALSE(Levels::LevelManager::IsSuccessScreenOpen());
}

TEST_F(LevelSuccesLayoutControllerTest, EntranceFadesTheNextButtonInOverOnePointSevenSeconds) {
    const Engine::CanvasGroup* group =
        success->GetTransform().Find(NEXT_BUTTON)->GetSceneObject().GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Engine::Task<> showing = success->SetActivationStateAsync(true);
    // Samples at 0.6, 1.1 and 1.8 s. Alpha is still 0 at the first, so the fade follows a wait
    // instead of starting with the entrance; it is partial at the second and complete at the
    // third.
    scene.Run(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    scene.Run(0.5);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_FALSE(showing.IsCompleted());
    scene.Run(0.7);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(LevelSuccesLayoutControllerTest, NextLevelHidesTheLayoutButKeepsItOnTheNavigationStack) {
    scene.Await(success->SetActivationStateAsync(true), nullptr, 400);
    ASSERT_EQ(scene.manager->ActiveLayoutController(), success);
    scene.TapOn(*success, NEXT_BUTTON);
    // Hiding the object does not take the controller off the manager: it stays the active one
    // although its object is off.
    EXPECT_FALSE(success->GetSceneObject().ActiveSelf());
    EXPECT_EQ(scene.manager->ActiveLayoutController(), success);
}

}  // namespace
