/*
 * Plays the built scene by tapping its buttons and checks progress, sounds, haptics and the
 * finish. One test walks the right order to the win, one follows a wrong press through its shake
 * and reset, and one empties the order. Sound counts are running totals within a test, so a later
 * check includes the earlier presses. The reset runs on unscaled time and the shake on game time,
 * which is why the second test changes the time scale.
 */
#include "game/levels/201-300/Level242/Level242.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::HapticPreset;
using Plumwick::Levels::Level242;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 242;
constexpr const char* HIT_SFX = "15_Counter_Hit";
constexpr const char* WRONG_SFX = "242_Static_Wrong";

Level242& LevelOf() {
    return Plumwick::Testing::TheComponent<Level242>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Finds the button by its number, not by its place in the list. The reference points into the
// level's own vector, so it holds only while no button is added or removed.
Level242::NumberButton& Button(int number) {
    for (Level242::NumberButton& button : LevelOf().buttons) {
        if (button.number == number) {
            return button;
        }
    }
    // An unknown number ends the test with a clear message instead of giving back some other
    // button.
    throw std::logic_error("no button " + std::to_string(number));
}

// Taps go to the scene objects by name, so the colliders and touchers are tested along with the
// level's logic.
void Press(LevelHarness& harness, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        harness.Tap("Button" + std::to_string(number));
    }
}

bool Upright(const Level242::NumberButton& button) {
    const glm::quat rotation = button.tr->Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product with the identity is the cosine of half the angle, so this bound allows a tilt of
    // about half a degree.
    return std::abs(glm::dot(rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) > 0.99999f;
}

TEST(Level242Test, PressingThreeSevenFiveEightWinsOnTheFourthPressWhichStillClicks) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Press(harness, {3, 7, 5});
    EXPECT_EQ(LevelOf().CurrentIndex(), 3);
    EXPECT_FALSE(LevelOf().IsOver());
    Press(harness, {8});
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Plays(HIT_SFX), 4u);
    EXPECT_EQ(haptics.PresetCount(HapticPreset::LightImpact), 4u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);

    // Without the win, 1 would be a wrong press and 3 could begin a new round; neither may make a
    // sound now.
    Press(harness, {1, 3});
    EXPECT_EQ(Plays(HIT_SFX), 4u) << "presses after the win do nothing";
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level242Test, AWrongPressShakesAndBreaksItsButtonThenStartsTheOrderOverOnUnscaledTime) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // The first two are right, and the third is wrong because 5 was due.
    Press(harness, {3, 7, 4});
    const Level242::NumberButton& four = Button(4);
    EXPECT_TRUE(four.broken);
    EXPECT_TRUE(four.cracks->ActiveSelf());
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(HapticPreset::Warning), 1u);
    harness.Frames(3);
    EXPECT_FALSE(Upright(four)) << "shaking";

    // Slowed game time does not hold the reset back.
    Engine::Time::SetTimeScale(0.1f);
    Press(harness, {4});
    EXPECT_EQ(Plays(WRONG_SFX), 1u) << "a broken button ignores taps";
    // The mistake did not take the index back yet, so 5 is still the number expected and moves it
    // from 2 to 3.
    Press(harness, {5});
    EXPECT_EQ(LevelOf().CurrentIndex(), 3) << "the others still take presses";
    // At a tenth of the speed this wait is only 0.06 s of game time, so a reset counted in game
    // time would still be pending.
    harness.RunFor(Level242::RESET_AFTER);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(LevelOf().CurrentIndex(), 0) << "the right press made meanwhile is lost";
    for (const Level242::NumberButton& button : LevelOf().buttons) {
        EXPECT_FALSE(button.broken) << button.number;
        EXPECT_FALSE(button.cracks->ActiveSelf()) << button.number;
    }
    // The shake runs on game time and settles where it started.
    harness.RunFor(Level242::SHAKE_SECONDS);
    for (const Level242::NumberButton& button : LevelOf().buttons) {
        EXPECT_TRUE(Upright(button)) << button.number;
    }

    // 7 is right only as the second press, so hearing the wrong sound proves that the index is
    // back at 0.
    Press(harness, {7});
    EXPECT_EQ(Plays(WRONG_SFX), 2u) << "the order starts at 3 again";
    // The pending reset has to pass first, or it would fall among the next presses and lose their
    // progress.
    harness.RunFor(Level242::RESET_AFTER);
    Press(harness, {3, 7, 5, 8});
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level242Test, AnEmptyOrderIsLoggedAndEveryPressIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Put in place after the level has opened, so that the errors counted come from the two
    // presses.
    CapturingLogSink log;
    LevelOf().correctOrder.clear();
    // One number that would have been right and one that would have been wrong: each must log its
    // own line and change nothing.
    Press(harness, {3, 1});
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("correctOrder is empty"));
    EXPECT_EQ(Plays(HIT_SFX) + Plays(WRONG_SFX), 0u);
    EXPECT_EQ(LevelOf().CurrentIndex(), 0);
    EXPECT_FALSE(Button(1).broken);
    EXPECT_FALSE(LevelOf().IsOver());
}

}  // namespace
