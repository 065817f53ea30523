/*
 * Plays level 22 both ways: leaving the button alone until a tap wins, and tapping too soon so
 * that the wait starts over. Time passes through the harness, so ten seconds are simulated by
 * RunFor calls. The tests read the level's public flags through TheLevel and count sounds by clip
 * name on the silent audio backend.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level22/Level22.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level22;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 22;
// Must match the clip name the scene puts in hitSFX, or the counts below come out as 0.
constexpr const char* HIT_SFX = "15_Counter_Hit";

// Searches for the level on each call, so a harness must have it open first. Throwing lets the
// caller use a plain reference without a null check.
Level22& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level22>();
    if (level == nullptr) {
        throw std::logic_error("no Level22");
    }
    return *level;
}

class Level22Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level22Test, TenSecondsLeftAloneArmTheButtonAndOneTapWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The extra 0.1 s steps past the end of the wait, so the check does not hang on the exact
    // frame at which the timer runs out.
    harness.RunFor(Level22::WAIT_SECONDS + 0.1);
    EXPECT_TRUE(TheLevel().isPlayerWaited);
    EXPECT_EQ(TheLevel().levelText->ShowingTextIndex(), 0) << "the question never changed";

    harness.Tap("Button");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(HIT_SFX).size(), 1u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level22Test, ::testing::Values("en", "de"));

TEST(Level22Test, EveryEarlyTapRestartsTheFullWaitAndOnlyTheFirstChangesTheQuestion) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level22& level = TheLevel();

    harness.Tap("Button");
    EXPECT_FALSE(level.isPlayerWaited);
    EXPECT_TRUE(level.isButtonClicked);
    // Gives the text, which is set up asynchronously, time to change. This half second is part of
    // the wait: 0.5 + 9.4 = 9.9 s.
    harness.RunFor(0.5);
    EXPECT_EQ(level.levelText->ShowingTextIndex(), 1) << "the first early tap changes the question";

    // A tap 9.9 s into the wait starts it over.
    harness.RunFor(9.4);
    EXPECT_FALSE(level.isPlayerWaited);
    harness.Tap("Button");
    harness.RunFor(9.9);
    // 19.8 s have gone by since the first tap, so a countdown that the second tap had failed to
    // restart would have run out by now.
    EXPECT_FALSE(level.isPlayerWaited) << "the full ten seconds again";
    EXPECT_EQ(level.levelText->ShowingTextIndex(), 1);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // 9.9 + 0.2 = 10.1 s after the second tap, just past the full wait.
    harness.RunFor(0.2);
    EXPECT_TRUE(level.isPlayerWaited);
    harness.Tap("Button");
    // Two early taps and the winning one.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(HIT_SFX).size(), 3u) << "every tap sounds";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
