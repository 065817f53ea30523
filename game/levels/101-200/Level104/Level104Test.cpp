/*
 * Plays the level with simulated taps and checks the bars, colliders, sounds, marker and finish.
 * TapBar turns a bar's place in the world into a tap on the screen, and StepBar repeats it and
 * waits out each resize. The tests compare what is drawn with the step the level holds, both after
 * a resize and in the middle of one. Each test opens the level in its own harness, so its bars
 * begin at step 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level104/Level104.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level104;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 104;
// Spelled out again instead of shared with the scene, so a sound renamed there makes the counts
// below fail.
constexpr const char* SWITCH_ON = "104_Switch_On";
constexpr const char* COUNTER = "104_Counter";

std::string BarName(int bar) {
    return "Bar" + std::to_string(bar);
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Taps just above the bar's base, where even its lowest step is.
void TapBar(LevelHarness& harness, int bar) {
    // The pivot makes the bar's position its base. The lowest step is 8 * 0.1 = 0.8 world units
    // high, so 0.4 above the base is inside the bar at every step.
    const glm::vec3 base = harness.Get(BarName(bar)).GetTransform().Position();
    harness.Tap(harness.ScreenPointOfWorld(base + glm::vec3(0.0f, 0.4f, 0.0f)));
}

// Taps the bar and lets its resize finish.
void StepBar(LevelHarness& harness, int bar, int taps) {
    for (int i = 0; i < taps; ++i) {
        TapBar(harness, bar);
        // The extra 0.05 seconds let the resize complete and switch the toucher on again; without
        // them the next tap could be lost.
        harness.RunFor(Level104::RESIZE_SECONDS + 0.05);
    }
}

float DrawnHeight(LevelHarness& harness, int bar) {
    return harness.Get(BarName(bar)).GetComponent<Engine::SpriteRenderer>()->Size().y;
}

TEST(Level104Test, TheFourBarsAtTheirHeightsWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // From step 0, two taps reach 24, three reach 32, five reach 48 and one reaches 16, which are
    // the goals of bars 0 to 3.
    StepBar(harness, 0, 2);
    StepBar(harness, 1, 3);
    StepBar(harness, 2, 5);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the last bar still stands at its lowest step";
    StepBar(harness, 3, 1);
    for (int bar = 0; bar < Level104::BARS; ++bar) {
        // The win switches the touchers off at once, ahead of the finish awaited below.
        EXPECT_FALSE(harness.Get(BarName(bar)).GetComponent<Plumwick::Tools::Toucher>()->isActive);
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Every tap is one step up; past the sixth step the bar is back at the first with its marker's flash
// and the counter sound instead of the switch.
TEST(Level104Test, EachTapStepsTheBarAndItsColliderAndTheSeventhWrapsAround) {
    // Here taps counts from the opening of the level, not from the row before; the loop taps only
    // the difference.
    struct Case {
        int taps;
        int step;
        float height;
        bool wraps;
    };
    const Case cases[] = {{1, 1, 16.0f, false}, {2, 2, 24.0f, false}, {3, 3, 32.0f, false},
                          {4, 4, 40.0f, false}, {5, 5, 48.0f, false}, {6, 0, 8.0f, true},
                          {7, 1, 16.0f, false}};
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Engine::SceneObject& bar = harness.Get("Bar1");
    Engine::SceneObject& marker = harness.Get("Bar1Marker");
    EXPECT_EQ(DrawnHeight(harness, 1), 8.0f) << "the scene starts at the lowest step";
    EXPECT_FALSE(marker.ActiveSelf());
    int taps = 0;
    for (const Case& c : cases) {
        // Counted before the tap, so that each row sees only the sound it caused itself.
        const size_t switches = Plays(SWITCH_ON), counters = Plays(COUNTER);
        StepBar(harness, 1, c.taps - taps);
        taps = c.taps;
        SCOPED_TRACE(taps);
        EXPECT_EQ(TheComponent<Level104>()._curStep[1], c.step);
        EXPECT_FLOAT_EQ(DrawnHeight(harness, 1), c.height);
        const auto* collider = bar.GetComponent<Engine::BoxCollider2D>();
        EXPECT_FLOAT_EQ(collider->Size().y, c.height);
        EXPECT_FLOAT_EQ(collider->Offset().y, c.height * 0.5f) << "the collider grows up from the base";
        EXPECT_EQ(Plays(SWITCH_ON) - switches, c.wraps ? 0u : 1u);
        EXPECT_EQ(Plays(COUNTER) - counters, c.wraps ? 1u : 0u);
        EXPECT_EQ(marker.ActiveSelf(), c.wraps);
        if (c.wraps) {
            // About 0.35 of the fade's 1 second has passed, so the alpha has fallen from 0.2 to
            // roughly 0.13.
            const float alpha = marker.GetComponent<Engine::SpriteRenderer>()->GetColor().a;
            EXPECT_GT(alpha, 0.0f);
            EXPECT_LE(alpha, Level104::MARKER_ALPHA);
            // One more second outlasts the rest of the fade, so the marker is hidden again before
            // the next row taps.
            harness.RunFor(Level104::MARKER_FADE_SECONDS);
            EXPECT_FALSE(marker.ActiveSelf()) << "the marker hides once faded";
        }
    }
    for (int other : {0, 2, 3}) {
        EXPECT_EQ(TheComponent<Level104>()._curStep[static_cast<size_t>(other)], 0);
    }
    // Bar 1 stood at its goal of 32 after three taps, but the others never left 8, so nothing was
    // won on the way.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// A bar takes no tap while it resizes; another bar does. The steps count from the tap, so the first
// resize to end with every step right wins, the other bar still growing.
TEST(Level104Test, ABarIgnoresTapsDuringItsResizeAndAnyResizeEndingWithAllStepsRightWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Bars 0 and 1 now stand at their goals, bar 2 at 40 is one step short, and bar 3 is still at
    // 8. One tap each on bars 2 and 3 is all that is left.
    StepBar(harness, 0, 2);
    StepBar(harness, 1, 3);
    StepBar(harness, 2, 4);

    TapBar(harness, 2);
    // Only a small part of the 0.3 second resize, so bar 2's toucher is still off for the second
    // tap.
    harness.RunFor(0.05);
    TapBar(harness, 2);  // still resizing: no step
    TapBar(harness, 3);  // another bar: taken
    EXPECT_EQ(TheComponent<Level104>()._curStep[2], 5);
    EXPECT_EQ(TheComponent<Level104>()._curStep[3], 1);
    // The step already reads 5 while the drawn height is still between 40 and 48, which shows that
    // steps count from the tap.
    const float between = DrawnHeight(harness, 2);
    EXPECT_GT(between, 40.0f);
    EXPECT_LT(between, 48.0f);
    harness.RunFor(0.2);
    EXPECT_FLOAT_EQ(DrawnHeight(harness, 2), 48.0f);
    EXPECT_LT(DrawnHeight(harness, 3), 16.0f) << "bar 3 started later and is still growing";
    for (int bar = 0; bar < Level104::BARS; ++bar) {
        EXPECT_FALSE(harness.Get(BarName(bar)).GetComponent<Plumwick::Tools::Toucher>()->isActive)
            << "judged and won at bar 2's end";
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
