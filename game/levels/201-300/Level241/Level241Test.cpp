/*
 * Runs the shared typed-answer suites with this level's word and wrong sound, then adds checks of
 * its own. Those change the field's character limit, end an edit without typing, and compare the
 * tiles' colours. A win is seen as a finished level; a wrong entry is seen as a cleared field, one
 * wrong sound and no finish. The sound record is cleared before each entry whose sounds are
 * counted.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/FieldAnswerLevelTest.h"
#include "tests/support/FramePicture.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TypedEntryTest.h"

namespace {

using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::EntryResult;
using Plumwick::Testing::FieldAnswerCase;
using Plumwick::Testing::FieldAnswerLevelTest;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TypedEntry;
using Plumwick::Testing::TypedEntryTest;

constexpr int LEVEL_ID = 241;
constexpr const char* FIELD = "AnswerField";
constexpr const char* WRONG_SFX = "14_Wrong";

INSTANTIATE_TEST_SUITE_P(Level241, FieldAnswerLevelTest,
                         ::testing::Values(FieldAnswerCase{LEVEL_ID, "worm", "word", WRONG_SFX}));

// Any case of the word wins; a near miss, a leading space (which fills the four places with "wor")
// and a short entry are wrong; a short entry waits for the edit's end.
INSTANTIATE_TEST_SUITE_P(
    Level241, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, "WORM", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "Worm", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "worn", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, " wor", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "wor", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "wor", EntryEnd::Deselection, EntryResult::Wrong, WRONG_SFX}));

// One entry typed into the field without a limit, and whether it should win once the edit ends.
struct LongFieldEntry {
    const char* typed;
    bool wins;
};

// Each entry is a test of its own with a freshly booted level, so a win cannot affect the entry
// after it.
class Level241LongField : public ::testing::TestWithParam<LongFieldEntry> {};

// With room for more than the word, nothing is judged until the edit ends, and spaces around the
// word are kept: no trimming.
TEST_P(Level241LongField, TheEntryWaitsForTheEditsEndAndKeepsItsSpaces) {
    const LongFieldEntry& entry = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::InputField& field = *harness.Get(FIELD).GetComponent<Engine::InputField>();
    const InputFieldDropAnimation& drop = *harness.Get(FIELD).GetComponent<InputFieldDropAnimation>();
    // Zero lifts the limit. With the usual four places the entry would be judged on its fourth
    // character, and " worm" could never be typed whole.
    field.SetCharacterLimit(0);
    Engine::Audio::Silent().ClearRecord();

    harness.Tap(FIELD);
    harness.Type(entry.typed);
    EXPECT_EQ(field.Text(), entry.typed) << "not judged before the edit ends";
    EndEntry(harness, EntryEnd::EndOfEditing);
    harness.Frames(2);
    if (entry.wins) {
        // A right answer must not set off the drop animation.
        EXPECT_TRUE(drop.Spawned().empty());
        EXPECT_EQ(harness.RunUntilFinished(6.0), Plumwick::Levels::LevelFinishStatus::Success);
        return;
    }
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);
    // This waits as long as the winning case does, so no status means that the level did not
    // finish, not that the wait was too short.
    EXPECT_EQ(harness.RunUntilFinished(6.0), std::nullopt);
}

// "WoRm" matches once lower-cased. The others are five characters long and stay so, since neither
// the space nor the extra letter is dropped.
INSTANTIATE_TEST_SUITE_P(Level241, Level241LongField,
                         ::testing::Values(LongFieldEntry{"WoRm", true}, LongFieldEntry{" worm", false},
                                           LongFieldEntry{"worm ", false}, LongFieldEntry{"worms", false}));

// Leaving the field empty judges nothing.
TEST(Level241, AnEmptyFieldIsNeverJudged) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    harness.Tap(FIELD);
    EndEntry(harness, EntryEnd::EndOfEditing);
    // The second tap opens the field again, so both ways of ending an edit are tried on the same
    // level.
    harness.Tap(FIELD);
    EndEntry(harness, EntryEnd::Deselection);
    harness.Frames(2);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty());
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
}

// The word's tiles look alike: none of them points at the letter to change.
TEST(Level241, TheWordsTilesShareOneColour) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const auto tileColor = [&harness](int letter) {
        const std::string name = "Letter" + std::to_string(letter) + "Tile";
        return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
    };
    // Comparing tiles 2 to 4 with the first is enough to cover all four.
    for (int letter = 2; letter <= 4; ++letter) {
        EXPECT_TRUE(Plumwick::Testing::ColorsNear(tileColor(letter), tileColor(1), 0.01f)) << letter;
    }
}

}  // namespace
