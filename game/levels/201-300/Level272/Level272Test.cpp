/*
 * Plays the counter level through the harness, tapping counters by object name and letting time
 * run between taps. One test follows a full solution, checking digits, mask heights, sound count
 * and the locked state after the win. The other checks that the bounce blocks only the counter
 * that is bouncing. Both end by waiting for the level to finish with success.
 */
#include "game/levels/201-300/Level272/Level272.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level272;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 272;
// Past a counter's 0.2 s bounce.
constexpr double BOUNCE_SECONDS = 0.25;

Level272& LevelOf() {
    return Plumwick::Testing::TheComponent<Level272>();
}

// Waits out the bounce after each tap, since a tap during it would be dropped and the count would
// come out short.
void Press(LevelHarness& harness, int counter, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap("Counter" + std::to_string(counter));
        harness.RunFor(BOUNCE_SECONDS);
    }
}

const std::string& Shown(LevelHarness& harness, int counter) {
    return harness.Get("Counter" + std::to_string(counter) + "Value")
        .GetComponent<Engine::TextRenderer>()
        ->Text();
}

// The mask's height relative to its counter: -1.9 as built, 0 once it has slid up.
float MaskY(LevelHarness& harness, int counter) {
    return harness.Get("Counter" + std::to_string(counter) + "Mask").GetTransform().LocalPosition().y;
}

TEST(Level272Test, SettingTwoSixFiveWinsAndSlidesTheMasksUp) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    for (int counter = 0; counter < Level272::CounterCount; ++counter) {
        EXPECT_EQ(Shown(harness, counter), "1");
    }
    Press(harness, 0, 1);
    // A full turn of nine on the second counter comes back round to where it was.
    Press(harness, 1, 9 + 5);
    // Fourteen taps from 1: nine lead back to 1 and five more reach 6.
    EXPECT_EQ(Shown(harness, 1), "6");
    // Three taps take the last digit from 1 to 4, one short of its target, so the level must still
    // be open.
    Press(harness, 2, 3);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_LT(MaskY(harness, 0), -0.5f);
    Press(harness, 2, 1);
    EXPECT_EQ(Shown(harness, 2), "5");
    // One sound for each accepted tap: 1 + 14 + 3 + 1 = 19.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().counterHitSfx).size(), 19u);

    // The slide takes 1 s, and the last Press has already let 0.25 s of it pass.
    harness.RunFor(1.0);
    for (int counter = 0; counter < Level272::CounterCount; ++counter) {
        EXPECT_NEAR(MaskY(harness, counter), 0.0f, 1e-4f) << counter;
    }
    Press(harness, 0, 1);
    EXPECT_EQ(Shown(harness, 0), "2") << "nothing reacts after the win";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level272Test, ATapOnACounterStillBouncingIsIgnoredButOthersCount) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Each tap takes a few frames: well inside the bounce of the one before.
    harness.Tap("Counter1");
    harness.Tap("Counter1");
    harness.Tap("Counter2");
    // Two taps but a single step, from 1 to 2, because the second fell inside the bounce.
    EXPECT_EQ(LevelOf().ValueOf(1), 2);
    EXPECT_EQ(LevelOf().ValueOf(2), 2);
    harness.RunFor(BOUNCE_SECONDS);
    // The bounce ends on the very scale it started from, so an exact comparison holds.
    EXPECT_EQ(harness.Get("Counter1").GetTransform().LocalScale().x, 1.0f) << "back to its size";
    harness.Tap("Counter1");
    EXPECT_EQ(LevelOf().ValueOf(1), 3) << "taken again after the bounce";
    harness.RunFor(BOUNCE_SECONDS);

    // The digits stand at 1, 3 and 2 here, so 1, 3 and 3 more taps give 2, 6 and 5.
    Press(harness, 0, 1);
    Press(harness, 1, 3);
    Press(harness, 2, 3);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
