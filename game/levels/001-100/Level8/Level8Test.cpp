/*
 * Checks both directions of the volume puzzle, the two ways of moving the reading and what becomes
 * of the music. A harness opens the level with a reading of 0.5, the tests step it with keys or
 * set the device volume, and then they look at the bar scale, the win state and the sound. The
 * loud start needs a detour through another level, because Level8 picks its direction from the
 * volume it finds on starting. Waits are chosen to outlast the 0.4 second bar tween and music
 * fade.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "engine/audio/Audio.h"
#include "engine/device/DeviceState.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/001-100/Level8/Level8.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level8;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 8;
constexpr const char* LOOP = "8_Music_Loop";

// Throws if the level is not there, so a test fails with a message instead of reading through a
// null pointer.
Level8& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level8>();
    if (level == nullptr) {
        throw std::logic_error("no Level8");
    }
    return *level;
}

// One axis is enough, as the level scales the bars evenly.
float BarScale(LevelHarness& harness) {
    return harness.Get("VolumeBars").GetTransform().LocalScale().x;
}

// The level takes at most one step per frame, so the presses are sent one at a time and not as a
// single larger move.
void PressKeyTimes(LevelHarness& harness, Engine::KeyCode key, int times) {
    for (int i = 0; i < times; ++i) {
        harness.PressKey(static_cast<int>(key));
    }
}

class Level8Test : public ::testing::TestWithParam<const char*> {};

// With a reading of 0.5 and steps of a tenth in single precision, the second step up (0.70000005)
// is short of 0.8 and the third (0.80000007) passes it.
TEST_P(Level8Test, AQuietStartAsksForMoreAndTheThirdStepUpWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level8& level = TheLevel();
    EXPECT_EQ(level.volumeLevel, Level8::VolumeLevel::Slient);
    EXPECT_FLOAT_EQ(level.startVolume, 0.5f);
    EXPECT_FLOAT_EQ(BarScale(harness), 0.3f);
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP)) << "the music plays while the level runs";

    PressKeyTimes(harness, Engine::KeyCode::D, 2);
    // Half a second is longer than the bar tween, so the scale read next is the settled one: (0.7
    // - 0.5) * 0.5 + 0.3 = 0.4.
    harness.RunFor(0.5);
    EXPECT_NEAR(BarScale(harness), 0.4f, 1e-3f) << "the bars grow with every step";
    // An empty result says that no finish came within the second: two steps are not enough.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    PressKeyTimes(harness, Engine::KeyCode::D, 1);
    EXPECT_TRUE(level.IsOver());
    // The fade takes 0.4 seconds, so the loop is expected to be silent after 0.6.
    harness.RunFor(0.6);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP)) << "the music fades out on the win";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The parameter is the language the level is opened in.
INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level8Test, ::testing::Values("en", "ja"));

TEST(Level8Test, TheDeviceVolumeMovesTheBarsAndTurningItUpFarEnoughWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());

    // The wrong way only shrinks the bars.
    harness.Device().mediaVolume = 0.2f;
    harness.RunFor(0.6);
    // A fall from 0.5 to 0.2 gives -0.3 * 0.5 + 0.3 = 0.15, half the opening scale.
    EXPECT_NEAR(BarScale(harness), 0.15f, 1e-3f);
    EXPECT_FALSE(TheLevel().IsOver());
    // In single precision 0.5 + 0.3 is the same number as 0.8, and the level wants the reading
    // strictly above its target.
    harness.Device().mediaVolume = 0.8f;
    harness.RunFor(0.6);
    EXPECT_FALSE(TheLevel().IsOver()) << "0.8 is not past the target";

    harness.Device().mediaVolume = 0.9f;
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level8Test, ALoudStartAsksForLessAndTurningItDownWins) {
    // Opens level 1 first, so that the volume is already at 0.9 when Level8 starts and reads it.
    // Opened directly, the level would see 0.5 and ask for more.
    LevelHarness harness(LevelHarness::Level(1, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().mediaVolume = 0.9f;
    harness.Frames(2);
    auto& levels = *Plumwick::GameServices::Instance()->LevelManager();
    Engine::Task<bool> start = levels.StartLevelAsync(std::to_string(LEVEL_ID));
    // The start is a task that needs frames to move on; the limit of 600 keeps a start that hangs
    // from blocking the test run.
    for (int i = 0; i < 600 && !start.IsCompleted(); ++i) {
        harness.Frames(1);
    }
    ASSERT_TRUE(start.IsCompleted() && start.Result());
    harness.RunFor(1.0);

    Level8& level = TheLevel();
    EXPECT_EQ(level.volumeLevel, Level8::VolumeLevel::TooLoud);
    // 0.9 less the required change of 0.3. The bars open at the fixed loud scale of 0.74.
    EXPECT_NEAR(level.targetVolume, 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(BarScale(harness), 0.74f);
    EXPECT_EQ(level.levelText->ShowingTextIndex(), 2) << "the loud-start question";

    harness.Device().mediaVolume = 1.0f;
    harness.RunFor(0.6);
    EXPECT_FALSE(level.IsOver()) << "louder is the wrong way";
    // 0.5 is below the target of 0.6, so this one move down solves it, even though it comes
    // straight from 1.0.
    harness.Device().mediaVolume = 0.5f;
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Left before it is solved, the level takes its music with it.
TEST(Level8Test, LeavingTheLevelStopsItsMusic) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP));
    // Starting another level leaves this one unsolved, so the fade on the win plays no part and
    // the music has to be stopped by the level's own clean-up.
    Engine::Task<bool> start = Plumwick::GameServices::Instance()->LevelManager()->StartLevelAsync(1);
    for (int i = 0; i < 600 && !start.IsCompleted(); ++i) {
        harness.Frames(1);
    }
    ASSERT_TRUE(start.IsCompleted() && start.Result());
    // Two frames pass before the old level is looked for, and by then both the component and its
    // loop must be gone.
    harness.Frames(2);
    EXPECT_EQ(Engine::FindObjectOfType<Level8>(), nullptr);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP));
}

}  // namespace
