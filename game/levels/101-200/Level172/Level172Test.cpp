/*
 * Plays level 172 by tapping counters and stepping frames, then compares values, labels, on
 * states, sounds and haptics with what each tick should leave. RunToNextTick lines a test up with
 * the cadence, so that taps made right after it fall before the next tick. The tests cover the
 * winning sequence in two languages, the edge at 100, taps during a pulse and the reset button.
 * Sound records are cleared just before the step under test, so the counts belong to that step
 * alone.
 */
#include "game/levels/101-200/Level172/Level172.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level172;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 172;
constexpr const char* COUNTER_HIT_SFX = "172_Counter_Hit";
constexpr const char* ERROR_DUD_SFX = "172_Error_Dud";
// The numbers after Start: the scene gives the third counter 0, which becomes its place, 3.
const std::vector<int> START = {4, 2, 3, 6};

Level172& LevelOf() {
    return Plumwick::Testing::TheComponent<Level172>();
}

std::vector<int> Values() {
    std::vector<int> values;
    for (const Level172::ButtonSlot& slot : LevelOf().buttonSlots) {
        values.push_back(slot.Value);
    }
    return values;
}

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const Level172::ButtonSlot& slot : LevelOf().buttonSlots) {
        labels.push_back(slot.Label->Text());
    }
    return labels;
}

std::vector<std::string> AsLabels(const std::vector<int>& values) {
    std::vector<std::string> labels;
    for (const int value : values) {
        labels.push_back(std::to_string(value));
    }
    return labels;
}

std::vector<bool> OnStates() {
    std::vector<bool> on;
    for (const Level172::ButtonSlot& slot : LevelOf().buttonSlots) {
        on.push_back(slot.IsActive);
    }
    return on;
}

// Takes 1-based numbers, as in the object names. Only two frames pass after each tap, less than a
// pulse, so a number repeated straight away tests the ignored tap.
void TapCounters(LevelHarness& harness, const std::vector<int>& counters) {
    for (const int counter : counters) {
        harness.Tap("Counter" + std::to_string(counter));
        harness.Frames(2);
    }
}

// Steps frames until the next tick has run.
void RunToNextTick(LevelHarness& harness) {
    const int before = LevelOf().TickCount();
    // Frames go one at a time to stop right on the tick, and the limit ends the loop if no tick
    // comes. The assertion below leaves only this helper, so the calling test goes on after a
    // failure.
    for (int frame = 0; frame < 200 && LevelOf().TickCount() == before; ++frame) {
        harness.Frames(1);
    }
    ASSERT_EQ(LevelOf().TickCount(), before + 1) << "a tick every 1.5 s";
}

class Level172Solve : public ::testing::TestWithParam<const char*> {};

// Every counter switched on, then each switched off at 12; the last one still on at 12 counts.
TEST_P(Level172Solve, EachCounterSwitchedOffAtTwelveWinsAtTheEndOfTheTick) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Values(), START) << "the third counter counts from its place";
    EXPECT_EQ(Labels(), AsLabels(START));
    // Right after a tick: four taps fit before the next.
    RunToNextTick(harness);
    EXPECT_EQ(Values(), START) << "counters that are off do not count";
    const int ticks = LevelOf().TickCount();
    Engine::Audio::Silent().ClearRecord();
    TapCounters(harness, {1, 2, 3, 4});
    // Had a tick fallen among the taps, the counters tapped first would be a step ahead and the
    // table below would not hold.
    ASSERT_EQ(LevelOf().TickCount(), ticks);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(COUNTER_HIT_SFX).size(), 4u);
    EXPECT_EQ(OnStates(), std::vector<bool>(4, true));

    // One tick: the values it must leave, then the counters to tap before the next one.
    struct Step {
        std::vector<int> after;
        std::vector<int> switchOff;
    };
    // From 4, 2, 3, 6 with all on, the fourth reaches 12 first and is switched off, or it would go
    // on to 18. The first follows after two ticks and the third after three. The second goes on
    // alone through 10 and is never switched off.
    const std::vector<Step> steps = {
        {{8, 4, 6, 12}, {4}}, {{12, 6, 9, 12}, {1}}, {{12, 8, 12, 12}, {3}}, {{12, 10, 12, 12}, {}}};
    for (const Step& step : steps) {
        RunToNextTick(harness);
        EXPECT_EQ(Values(), step.after);
        EXPECT_EQ(Labels(), AsLabels(step.after));
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        TapCounters(harness, step.switchOff);
    }
    EXPECT_FALSE(LevelOf().LevelEnded()) << "12s that are off do not win between ticks";
    // The fifth tick takes the second counter from 10 to 12 while it is still on.
    RunToNextTick(harness);
    EXPECT_EQ(Values(), (std::vector<int>{12, 12, 12, 12}));
    EXPECT_TRUE(LevelOf().LevelEnded());
    EXPECT_FALSE(LevelOf().TickRunning());
    // The win switches off the last counter too.
    EXPECT_EQ(OnStates(), std::vector<bool>(4, false));
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(ERROR_DUD_SFX).empty());

    Engine::Audio::Silent().ClearRecord();
    TapCounters(harness, {2});
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(COUNTER_HIT_SFX).empty()) << "taps end with the win";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level172Solve, ::testing::Values("en", "ar"));

// The value is planted after the counter is switched on; ticks counts up to and including the one
// checked. lastValue is read only when no reset is expected, so the reset cases leave it at 0.
struct OverflowCase {
    const char* what;
    int counter;  // 1-based
    int startValue;
    int ticks;
    bool resets;
    int lastValue;
};

class Level172Overflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(Level172Overflow, ACounterPastOneHundredResetsEveryCounter) {
    const OverflowCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    RunToNextTick(harness);
    // Another counter on and stepped, to see the reset reach it too.
    TapCounters(harness, {4, c.counter});
    // Written straight into the slot, so the label still shows the old number until the next tick.
    LevelOf().buttonSlots[static_cast<size_t>(c.counter - 1)].Value = c.startValue;
    // Runs all but the last tick, so that the sounds and haptics recorded below come from the
    // checked one.
    for (int tick = 1; tick < c.ticks; ++tick) {
        RunToNextTick(harness);
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    RunToNextTick(harness);
    const Level172::ButtonSlot& slot = LevelOf().buttonSlots[static_cast<size_t>(c.counter - 1)];
    if (c.resets) {
        EXPECT_EQ(Values(), START) << c.what;
        EXPECT_EQ(Labels(), AsLabels(START)) << c.what;
        EXPECT_EQ(OnStates(), std::vector<bool>(4, false)) << c.what;
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(ERROR_DUD_SFX).size(), 1u) << c.what;
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u) << c.what;
        EXPECT_TRUE(LevelOf().TickRunning()) << "the tick keeps its cadence";
        // One more tick shows that the cadence goes on and that no counter was left switched on.
        RunToNextTick(harness);
        EXPECT_EQ(Values(), START) << "counters are off after a reset";
    } else {
        EXPECT_EQ(slot.Value, c.lastValue) << c.what;
        EXPECT_TRUE(slot.IsActive) << c.what;
        EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(ERROR_DUD_SFX).empty()) << c.what;
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// 98 + 2 is 100 and stays; one tick more gives 102. The third steps by 3 from 98 to 101, and the
// first by 4 from 97 to 101.
INSTANTIATE_TEST_SUITE_P(Edges, Level172Overflow,
                         ::testing::Values(OverflowCase{"98 and 2 make exactly 100", 2, 98, 1, false, 100},
                                           OverflowCase{"100 and 2 make 102", 2, 98, 2, true, 0},
                                           OverflowCase{"98 and 3 make 101", 3, 98, 1, true, 0},
                                           OverflowCase{"the first counter overflowing", 1, 97, 1, true, 0}));

TEST(Level172Test, ATapDuringTheCountersOwnPulseIsIgnoredWhileOthersRespond) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    // The second tap on counter 1 comes two frames after the first, inside its 0.2 s pulse, so
    // only two of the three taps switch and sound. Counter 2 has its own flag and responds.
    TapCounters(harness, {1, 1, 2});
    EXPECT_EQ(OnStates(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(COUNTER_HIT_SFX).size(), 2u);
    // Longer than the 0.2 s pulse, so counter 1 takes taps again.
    harness.RunFor(0.25);
    TapCounters(harness, {1});
    EXPECT_EQ(OnStates(), (std::vector<bool>{false, true, false, false}))
        << "after its pulse it switches off";
}

// The reset button ignores a level at its start and its own pulse; a counter pulse it cuts short
// triggers no ring.
TEST(Level172Test, TheResetButtonResetsOnlyAChangedLevelAndCutsThePulsesShort) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Transform& button = harness.Get("ResetButton").GetTransform();
    const glm::vec3 buttonScale = button.LocalScale();
    Engine::Audio::Silent().ClearRecord();
    harness.Tap("ResetButton");
    harness.Frames(3);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(ERROR_DUD_SFX).empty()) << "nothing to reset at the start";
    EXPECT_EQ(button.LocalScale(), buttonScale) << "no pulse either";

    HapticsOn haptics;
    TapCounters(harness, {1});
    Engine::Transform& counter = harness.Get("Counter1").GetTransform();
    EXPECT_NE(counter.LocalScale(), LevelOf().buttonSlots[0].BaseScale) << "its pulse runs";
    harness.Tap("ResetButton");
    harness.Frames(2);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(ERROR_DUD_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_EQ(OnStates(), std::vector<bool>(4, false));
    // Exact equality holds because the reset writes the stored scale back and no tween is left to
    // move it.
    EXPECT_EQ(counter.LocalScale(), LevelOf().buttonSlots[0].BaseScale);
    const Engine::SpriteRenderer* ring = harness.Get("Counter1Ring").GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(ring, nullptr);
    // Past the moment when the killed pulse would have completed and triggered the ring. It also
    // lets the reset button's own pulse end, so its next tap is accepted.
    harness.RunFor(0.3);
    EXPECT_EQ(ring->GetColor().a, 0.0f) << "the killed pulse triggers no ring";

    TapCounters(harness, {1});
    EXPECT_TRUE(LevelOf().buttonSlots[0].IsActive) << "the killed pulse left the counter free";
    harness.Tap("ResetButton");
    harness.Frames(2);
    EXPECT_FALSE(LevelOf().buttonSlots[0].IsActive);
    TapCounters(harness, {2});
    // Comes only a few frames after the last accepted reset, so the button is still pulsing:
    // counter 2 stays on and the dud count stays at 2.
    harness.Tap("ResetButton");
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().buttonSlots[1].IsActive) << "ignored during the button's own pulse";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(ERROR_DUD_SFX).size(), 2u);
    // The button's pulse is over after this, and the same tap now resets counter 2.
    harness.RunFor(0.3);
    harness.Tap("ResetButton");
    harness.Frames(2);
    EXPECT_FALSE(LevelOf().buttonSlots[1].IsActive);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
