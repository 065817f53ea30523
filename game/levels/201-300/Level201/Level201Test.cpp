/*
 * Plays level 201 through LevelHarness and checks how entries are judged and how the field reacts
 * to selection. The parameterised test opens a fresh level per entry, types it, ends it in the
 * given way and follows one of three paths by the expected outcome. Entries that do not win are
 * followed by a correct "70", which proves that the level can still be solved. The checks are tied
 * to simulated time, so the order and length of the RunFor calls matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/201-300/Level201/Level201.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TypedEntry.h"

namespace {

using Plumwick::Levels::Level201;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TapOutsideField;
using Plumwick::Testing::TypeEntry;

constexpr int LEVEL_ID = 201;
constexpr const char* FIELD = "AnswerField";

// The reference belongs to the harness's scene, so use it only while that harness lives, and after
// LevelOpen has been asserted.
Level201& TheLevel(LevelHarness& harness) {
    return *harness.Get("Level201").GetComponent<Level201>();
}

// Null when nothing is selected; it needs a current event system, so call it once a harness is
// running.
Engine::SceneObject* Selected() {
    return Engine::EventSystem::Current()->CurrentSelectedGameObject();
}

// NotJudged is kept apart from Wrong: an empty entry causes no sound and no lock.
enum class Outcome { Win, Wrong, NotJudged };

struct Entry {
    const char* typed;
    EntryEnd end;
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Entry's namespace to
// name failing cases readably.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '"' << entry.typed << "\" ended by " << Plumwick::Testing::EntryEndName(entry.end);
}

class Level201Entries : public ::testing::TestWithParam<Entry> {};

TEST_P(Level201Entries, AreJudgedOnceAndWrongOnesFlashDropAndLockTheField) {
    const Entry& entry = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Level201& level = TheLevel(harness);
    Engine::InputField& field = *level.inputField;
    Engine::Image& border = *level._inputBorderImage;
    Engine::Image& background = *level._inputBackgroundParent;
    // Taken before typing, to compare with once a wrong answer's flash is over.
    const Engine::Color borderColor = border.GetColor();
    const Engine::Color backgroundColor = background.GetColor();
    // Drops sounds from the level's opening, so the counts below cover this entry alone.
    Engine::Audio::Silent().ClearRecord();

    TypeEntry(harness, FIELD, entry.typed, entry.end);
    if (entry.outcome == Outcome::NotJudged) {
        EXPECT_FALSE(level.IsProcessing());
        EXPECT_TRUE(field.Enabled());
        EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(level.wrongSFX).empty());
        EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
        TypeEntry(harness, FIELD, "70", EntryEnd::CharacterLimit);
        EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
        return;
    }
    EXPECT_TRUE(level.IsProcessing());
    EXPECT_FALSE(field.Enabled()) << "no typing while the answer is shown";
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(level.mobileCaret->caretImage->Enabled());

    if (entry.outcome == Outcome::Win) {
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.correctSFX).size(), 1u);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
        // The border turns first. The extra 0.05 s is carried through the next steps, so each
        // check falls just after its stage ends.
        harness.RunFor(Level201::COLOR_DURATION + 0.05);
        ExpectColorNear(border.GetColor(), level.correctColor, 2e-3f);
        harness.RunFor(Level201::COLOR_DURATION);
        ExpectColorNear(background.GetColor(), level.correctColor, 2e-3f);
        EXPECT_TRUE(harness.Get("AnswerFieldCorrectEffect").ActiveSelf());
        EXPECT_FALSE(level.IsOver()) << "the win waits a second after the colours";
        harness.RunFor(Level201::WIN_WAIT_SECONDS);
        EXPECT_TRUE(level.IsOver());
        // Being over precedes the finish status: Win was given a 2 s delay, which the 5 s cover.
        EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
        return;
    }

    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.wrongSFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(level.dropAnimation->Spawned().empty()) << "the letters fall";
    // One COLOR_DURATION is enough for both here, because a wrong answer colours border and
    // background together.
    harness.RunFor(Level201::COLOR_DURATION + 0.05);
    ExpectColorNear(background.GetColor(), level.wrongInputColor, 2e-3f);
    ExpectColorNear(border.GetColor(), level.wrongInputBorderColor, 2e-3f);

    harness.Tap(FIELD);
    EXPECT_EQ(Selected(), nullptr) << "the field refuses the selection while it is locked";
    EXPECT_FALSE(field.IsFocused());
    // With nothing selected the keys have no receiver, so the text stays empty.
    harness.Type("70");
    EXPECT_EQ(field.Text(), "");

    // About 0.6 s have passed since the answer; the lock ends 0.5 s after the two seconds.
    harness.RunFor(Level201::WRONG_HOLD_SECONDS - 0.3);
    // About 0.6 + 1.7 = 2.3 s after the answer, still short of 2.5 s.
    EXPECT_TRUE(level.IsProcessing()) << "locked until the colours are back";
    // Another 0.5 s brings it to about 2.8 s, past the end of the lock.
    harness.RunFor(Level201::COLOR_DURATION);
    EXPECT_FALSE(level.IsProcessing());
    EXPECT_TRUE(field.Enabled());
    ExpectColorNear(background.GetColor(), backgroundColor, 2e-3f);
    ExpectColorNear(border.GetColor(), borderColor, 2e-3f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.wrongSFX).size(), 1u) << "the emptied field is no answer";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    TypeEntry(harness, FIELD, "70", EntryEnd::CharacterLimit);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// The field takes two characters; the text is compared as typed, so blanks make it wrong.
INSTANTIATE_TEST_SUITE_P(Level201, Level201Entries,
                         ::testing::Values(Entry{"70", EntryEnd::CharacterLimit, Outcome::Win},
                                           Entry{"7", EntryEnd::EndOfEditing, Outcome::Wrong},
                                           Entry{"7", EntryEnd::Deselection, Outcome::Wrong},
                                           Entry{"7", EntryEnd::KeyboardDone, Outcome::Wrong},
                                           Entry{"71", EntryEnd::CharacterLimit, Outcome::Wrong},
                                           Entry{"07", EntryEnd::CharacterLimit, Outcome::Wrong},
                                           Entry{" 70", EntryEnd::CharacterLimit, Outcome::Wrong},
                                           Entry{"7 ", EntryEnd::CharacterLimit, Outcome::Wrong},
                                           Entry{"", EntryEnd::EndOfEditing, Outcome::NotJudged},
                                           Entry{"", EntryEnd::Deselection, Outcome::NotJudged}));

// Selecting dips the field to 1 / 1.01, about 0.99 of its start size, and then swells it to 1.01.
// The change is only about 1 %, so the comparisons need a tight tolerance.
TEST(Level201Test, TheSelectedFieldPulsesAndStaysABitLargerUntilItIsLeft) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level201& level = TheLevel(harness);
    Engine::Transform& field = level.inputField->GetTransform();
    const float start = field.LocalScale().x;

    harness.Tap(FIELD);
    EXPECT_TRUE(level.mobileCaret->caretImage->Enabled());
    EXPECT_LT(field.LocalScale().x, start) << "it first shrinks a little";
    // Three durations outlast the dip and the swell, so the final size is measured and not one in
    // passing.
    harness.RunFor(3.0 * Level201::SCALE_DURATION);
    EXPECT_NEAR(field.LocalScale().x, start * Level201::SCALE_FACTOR, 1e-5f);
    EXPECT_TRUE(level.inputField->IsFocused());

    TapOutsideField(harness);
    EXPECT_FALSE(level.mobileCaret->caretImage->Enabled());
    // Leaving the field has only one way to go, back to the start size, and two durations cover
    // it.
    harness.RunFor(2.0 * Level201::SCALE_DURATION);
    EXPECT_NEAR(field.LocalScale().x, start, 1e-5f);
    EXPECT_FALSE(level.IsProcessing()) << "an empty field left alone is no answer";
}

}  // namespace
