/*
 * Plays level 108 through the harness with taps, typing and simulated time, and checks the
 * comparison directly through Level108::Matches. The helpers enter a text, end an edit by tapping
 * empty paper and count failure haptics, which serve as the sign that a wrong set was judged. A
 * table of entries covers win, fail and still waiting, and a last test follows a wrong set through
 * lock, clearing and a second try.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level108/Level108.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level108;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 108;

// Dereferences the component without a check, so the name has to belong to an object with an
// InputField.
Engine::InputField& Field(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Engine::InputField>();
}

// Tapping also deselects the field edited before and clears the text of the tapped one, so each
// call enters a fresh value. It does not end an edit of a single character.
void Enter(LevelHarness& harness, const std::string& field, const std::string& typed) {
    harness.Tap(field);
    harness.Type(typed);
    harness.Frames(1);
}

// A tap on the empty paper between the chart and the fields.
void TapAway(LevelHarness& harness) {
    // The chart ends at x = -2.0 + 16 * 0.25 = 2.0, so 2.5 lies just to its right.
    harness.Tap(harness.ScreenPointOfWorld({2.5f, -2.1f, 0.0f}));
    harness.Frames(1);
}

size_t Failures(const HapticsOn& haptics) {
    return haptics.PresetCount(Engine::HapticPreset::Failure);
}

TEST(Level108Test, TheStarsCoordinatesTypedIntoBothFieldsWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Field(harness, "XField").CharacterLimit(), 2);

    Enter(harness, "XField", "12");
    EXPECT_FALSE(Field(harness, "XField").IsFocused()) << "the second character ends the edit";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the empty field waits";
    // One character leaves the edit open, so the set is judged only after the tap away.
    Enter(harness, "YField", "8");
    TapAway(harness);
    // Half a second is less than the level's default win delay of one second, so the glow is
    // checked before the level finishes.
    harness.RunFor(0.5);
    EXPECT_EQ(Field(harness, "XField").Text(), "12");
    EXPECT_TRUE(harness.Get("XFieldGlow").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

enum class Outcome { Win, Fail, Waits };

// One row of the table: what is typed into each field, whether a tap on the paper follows, and the
// expected result.
struct Entry {
    const char* name;
    const char* x;
    const char* y;
    bool tapAway;
    Outcome outcome;
};

class Level108EntryTest : public ::testing::TestWithParam<Entry> {};

TEST_P(Level108EntryTest, BothFieldsAreComparedAsWholeNumbersOnceEachEditEnds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Entry& entry = GetParam();
    Enter(harness, "XField", entry.x);
    Enter(harness, "YField", entry.y);
    if (entry.tapAway) {
        TapAway(harness);
    }
    // Five seconds outlast both the win delay and the two-second lock. A fail and a wait both end
    // without a status, so the haptic count below is what tells them apart.
    const std::optional<LevelFinishStatus> status = harness.RunUntilFinished(5.0);
    EXPECT_EQ(status.has_value(), entry.outcome == Outcome::Win);
    EXPECT_EQ(Failures(haptics), entry.outcome == Outcome::Fail ? 1u : 0u);
}

// A second character ends an edit by itself, so "08" needs no tap while "8" does. In "Swapped" the
// tap on the second field closes "8", "12" then completes the set, and the later tap must not add
// another failure. "128" is cut to "12" and still wins.
INSTANTIATE_TEST_SUITE_P(
    Entries, Level108EntryTest,
    ::testing::Values(Entry{"LeadingZero", "12", "08", false, Outcome::Win},
                      Entry{"LeadingZeroJudgedAgainOnTapAway", "12", "08", true, Outcome::Win},
                      Entry{"OneCharacterOnDeselect", "12", "8", true, Outcome::Win},
                      Entry{"OneCharacterStillEdited", "12", "8", false, Outcome::Waits},
                      Entry{"Swapped", "8", "12", true, Outcome::Fail},
                      Entry{"TwoDigitsWrong", "12", "80", true, Outcome::Fail},
                      Entry{"BothOneCharacter", "1", "8", true, Outcome::Fail},
                      Entry{"ThirdCharacterDropped", "128", "8", true, Outcome::Win}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

// Matches is static and needs no running level. An empty text does not count as 0, trailing
// letters spoil a number, and lists of different length do not match.
TEST(Level108Test, MatchingReadsWholeNumbersOnly) {
    EXPECT_TRUE(Level108::Matches({"07", "12"}, {7, 12}));
    EXPECT_FALSE(Level108::Matches({"7a", "12"}, {7, 12}));
    EXPECT_FALSE(Level108::Matches({"", "12"}, {0, 12}));
    EXPECT_FALSE(Level108::Matches({"12"}, {7, 12}));
}

TEST(Level108Test, AWrongSetLocksTheFieldsThenClearsThemAndTheLevelStaysPlayable) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;

    Enter(harness, "XField", "12");
    harness.Tap("XField");
    harness.Frames(1);
    EXPECT_EQ(Field(harness, "XField").Text(), "") << "selecting a field clears it";
    harness.Type("12");
    // The first field is already closed with "12", so the second character of "80" gets the set
    // judged at once, without a tap away.
    Enter(harness, "YField", "80");
    EXPECT_EQ(Failures(haptics), 1u);
    TapAway(harness);
    EXPECT_EQ(Failures(haptics), 1u) << "an edit is judged once";
    EXPECT_FALSE(Field(harness, "XField").Interactable());
    EXPECT_FALSE(Field(harness, "YField").Interactable());

    // About one second into the two-second lock; the second wait of 1.1 below takes the total past
    // 2.0, when the fields clear.
    harness.RunFor(1.0);
    harness.Tap("XField");
    harness.Frames(1);
    EXPECT_FALSE(Field(harness, "XField").IsFocused()) << "locked fields refuse focus";
    EXPECT_EQ(Field(harness, "YField").Text(), "80") << "the wrong set stays shown while locked";

    harness.RunFor(1.1);
    EXPECT_EQ(Field(harness, "XField").Text(), "");
    EXPECT_EQ(Field(harness, "YField").Text(), "");
    EXPECT_TRUE(Field(harness, "XField").Interactable());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Both entries have two characters, so the second round is judged without a tap away, and the
    // failure count must still be 1 at the end.
    Enter(harness, "XField", "12");
    Enter(harness, "YField", "08");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_EQ(Failures(haptics), 1u);
}

}  // namespace
