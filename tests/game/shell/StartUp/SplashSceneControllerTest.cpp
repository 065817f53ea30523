/*
 * Checks the splash's own routine: its fades, its progress bar, how long it stays up and its
 * signal to the start-up. The tests work on the controller that Start leaves in _splash and read
 * or change its parts directly. One samples it frame by frame, one takes a part away before the
 * routine needs it, and one calls UpdateProgress by hand.
 */
#include "game/shell/StartUp/SplashSceneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace {

using Plumwick::GameInitializer;
using Plumwick::SplashSceneController;
using Plumwick::Testing::StartUp::StartUpFixture;

class SplashSceneControllerTest : public StartUpFixture {};

TEST_F(SplashSceneControllerTest, FadesLoadsTheHomeSceneWaitsTheMinimumAndSignalsTheStartUp) {
    Start();
    Engine::RectTransform& bar = *_splash->_progressBarRectTransform;
    Engine::Image& barImage = *_splash->_progressBarImage;
    // One frame lets the routine begin, which is what hides the bar.
    StepUntil([] { return false; }, 1);
    EXPECT_FALSE(barImage.Enabled()) << "the bar starts hidden";

    bool homeLoaded = false;
    float largestWhileLoading = 0.0f;
    double homeLoadedAt = 0.0;
    // StepUntil evaluates this between frames, so it doubles as a probe. The homeLoaded flag keeps
    // the first load time and ends the sampling of the bar.
    ASSERT_TRUE(StepUntil([&] {
        if (!homeLoaded) {
            homeLoaded = log.Contains("[SplashSceneController] HomeScene loaded");
            if (homeLoaded) {
                homeLoadedAt = Engine::Time::TimeSinceStart();
            } else {
                largestWhileLoading = std::max(largestWhileLoading, bar.AnchorMax().x);
            }
        }
        return SplashDone();
    }));
    const double finishedAt = Engine::Time::TimeSinceStart();

    // Progress of the load is scaled down to this limit; the bar reaches 1.0 only afterwards.
    EXPECT_LE(largestWhileLoading, SplashSceneController::PROGRESS_SCALE_DOWN_VALUE);
    EXPECT_FLOAT_EQ(bar.AnchorMax().x, 1.0f);
    EXPECT_TRUE(barImage.Enabled());
    EXPECT_FLOAT_EQ(_splash->_foregroundImage->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(_splash->_canvasGroup->Alpha(), 0.0f);
    // 0.5 s pause and 0.5 s fade before the load; a quick load still shows the splash 1.5 s, then
    // 100 % for 0.25 s and the 0.5 s fade.
    EXPECT_NEAR(homeLoadedAt, 1.0, 0.1);
    // The sum is 3.25 s, and the next check allows up to 3.40 s for whole frames.
    EXPECT_GE(finishedAt, 1.0 + 1.5 + 0.25 + 0.5);
    EXPECT_LT(finishedAt, 1.0 + 1.5 + 0.25 + 0.5 + 0.15);
    ASSERT_TRUE(GameInitializer::SplashSceneTCS().has_value());
    EXPECT_TRUE(GameInitializer::SplashSceneTCS()->GetTask().IsCompleted());
    EXPECT_EQ(log.Count("[SplashSceneController] Exception"), 0u);
}

TEST_F(SplashSceneControllerTest, AnErrorIsLoggedAndTheStartUpIsStillSignalled) {
    Start();
    // The fade of the whole splash fails, after the home scene has loaded.
    _splash->_canvasGroup = nullptr;
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count("[SplashSceneController] Exception: _canvasGroup is not set"), 1u);
    EXPECT_EQ(log.Count("[SplashSceneController] Splash transition completed"), 0u);
    // The signal follows the exception too, so the start-up is not left waiting for a splash that
    // failed.
    EXPECT_EQ(log.Count("[SplashSceneController] Setting SplashSceneTCS result"), 1u);
    EXPECT_EQ(log.Count("[EconomyMigration] Initial coin flow completed."), 1u) << "the start-up went on";
}

TEST_F(SplashSceneControllerTest, UpdateProgressShowsPositiveFractionsOnlyAndKeepsTheBarHeight) {
    Start();
    Engine::RectTransform& bar = *_splash->_progressBarRectTransform;
    const float height = bar.AnchorMax().y;
    // The cases share one bar, so their order matters: 0.0 and -0.2 hide the image but leave the
    // anchor at the 0.5 of the first case, and 1.0 then shows it again.
    const struct {
        float progress;
        bool shown;
        float x;  // anchor maximum afterwards
    } cases[] = {{0.5f, true, 0.5f}, {0.0f, false, 0.5f}, {-0.2f, false, 0.5f}, {1.0f, true, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        _splash->UpdateProgress(c.progress);
        EXPECT_EQ(_splash->_progressBarImage->Enabled(), c.shown);
        EXPECT_FLOAT_EQ(bar.AnchorMax().x, c.x);
        EXPECT_FLOAT_EQ(bar.AnchorMax().y, height);
    }
}

}  // namespace
