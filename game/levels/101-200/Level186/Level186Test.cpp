/*
 * Plays level 186 through the harness: each test opens the level, types into "AnswerField" and
 * looks at the level's state as time advances. The parameterized test runs every entry through its
 * expected outcome and, unless it won, then enters "20" to show that the level can still be won.
 * The other tests cover a wrong entry at the character limit, input that follows the win, and the
 * pulse on selection. Waits are built from the level's own time constants where possible, and the
 * checks depend on the order of those waits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/101-200/Level186/Level186.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TypedEntry.h"

namespace {

using Plumwick::Levels::Level186;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TapOutsideField;
using Plumwick::Testing::TypeEntry;

constexpr int LEVEL_ID = 186;

// Dereferences the component without a check, so call it only after LevelOpen() has been asserted.
Level186& TheLevel(LevelHarness& harness) {
    return *harness.Get("Level186").GetComponent<Level186>();
}

// NotJudged is the outcome of an empty entry: it neither wins nor fails, and the field stays
// usable.
enum class Outcome { Win, Wrong, NotJudged };

struct Entry {
    const char* typed;
    EntryEnd end;
    Outcome outcome;
    // What the field holds when it is judged (the field takes two characters).
    const char* judged;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing parameter, so
// it must stay in the namespace of Entry.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '"' << entry.typed << "\" ended by " << Plumwick::Testing::EntryEndName(entry.end);
}

void Enter(LevelHarness& harness, const Entry& entry) {
    TypeEntry(harness, "AnswerField", entry.typed, entry.end);
}

class Level186Entries : public ::testing::TestWithParam<Entry> {};

TEST_P(Level186Entries, AreJudgedExactlyOnceAndWrongOnesDropTheirLettersAndClearTheField) {
    const Entry& entry = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level186& level = TheLevel(harness);
    Engine::InputField& field = *level._inputField;
    Engine::Image& border = *level._inputAreaImages.front();
    // Taken before anything is typed, as the reference for the kept alpha and for the colour's
    // return after the flash.
    const Engine::Color borderColor = border.GetColor();

    Enter(harness, entry);
    switch (entry.outcome) {
        case Outcome::Win:
            EXPECT_TRUE(level.IsLevelComplete());
            EXPECT_FALSE(field.Enabled()) << "the field is off for good";
            EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
            // A won level takes no second entry, so the retry at the end is skipped.
            return;
        case Outcome::NotJudged:
            EXPECT_FALSE(level.IsProcessing());
            // Far longer than the 0.05 second drop delay, so a failure that was merely late would
            // show up here.
            harness.RunFor(1.0);
            EXPECT_TRUE(level._dropAnimation->Spawned().empty());
            EXPECT_TRUE(field.Enabled());
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
            break;
        case Outcome::Wrong: {
            EXPECT_TRUE(level.IsProcessing());
            // Runs 0.07 seconds in all, just past the 0.05 second delay after which the letters
            // drop and the field is emptied.
            harness.RunFor(Level186::DROP_DELAY_SECONDS + 0.02);
            EXPECT_EQ(field.Text(), "");
            EXPECT_FALSE(field.Enabled());
            EXPECT_FALSE(level._mobileCaret->caretImage->Enabled());
            size_t letters = 0;
            for (const char* c = entry.judged; *c != '\0'; ++c) {
                // Spaces make no falling letter: " 2" counts 1, "02" counts 2.
                letters += *c != ' ' ? 1 : 0;
            }
            EXPECT_EQ(level._dropAnimation->Spawned().size(), letters) << "one drop of the judged letters";
            // 0.07 + 0.9 puts the clock at about 0.97 of the 1 second flash, where the colour is
            // almost the fail colour; hence the tolerance of 0.03.
            harness.RunFor(Level186::FLASH_SECONDS - 0.1);
            EXPECT_NEAR(border.GetColor().r, level._failColor.r, 0.03f);
            EXPECT_NEAR(border.GetColor().g, level._failColor.g, 0.03f);
            EXPECT_NEAR(border.GetColor().a, borderColor.a, 1e-4f) << "the flash keeps the image's alpha";

            // Tries the right answer while the failure is still shown: it must not reach the
            // field, or the retry would start with text in it.
            harness.Tap("AnswerField");
            harness.Type("20");
            EXPECT_EQ(field.Text(), "") << "no typing before the delay is over";
            // Adds 1.5 - 1.0 + 0.1 = 0.6 seconds, which brings the total to at least 1.57 and so
            // past the retry delay of 1.5.
            harness.RunFor(Level186::RETRY_SECONDS - Level186::FLASH_SECONDS + 0.1);
            EXPECT_TRUE(field.Enabled());
            EXPECT_TRUE(level._mobileCaret->caretImage->Enabled());
            EXPECT_FALSE(level.IsProcessing());
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
            break;
        }
    }
    // Gives the border time to fade back. After an empty entry the colour never changed, so the
    // checks hold there too.
    harness.RunFor(Level186::FLASH_SECONDS);
    EXPECT_NEAR(border.GetColor().r, borderColor.r, 1e-3f);
    EXPECT_NEAR(border.GetColor().g, borderColor.g, 1e-3f);

    // Clears any selection left by the steps above, so that the next entry begins by selecting the
    // field afresh.
    TapOutsideField(harness);
    Enter(harness, {"20", EntryEnd::CharacterLimit, Outcome::Win, "20"});
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The field takes two characters: "020" is judged as "02", " 20" as " 2". No trimming.
INSTANTIATE_TEST_SUITE_P(Level186, Level186Entries,
                         ::testing::Values(Entry{"20", EntryEnd::CharacterLimit, Outcome::Win, "20"},
                                           Entry{"2", EntryEnd::Deselection, Outcome::Wrong, "2"},
                                           Entry{"1", EntryEnd::Deselection, Outcome::Wrong, "1"},
                                           Entry{"7", EntryEnd::EndOfEditing, Outcome::Wrong, "7"},
                                           Entry{"3", EntryEnd::KeyboardDone, Outcome::Wrong, "3"},
                                           Entry{"02", EntryEnd::CharacterLimit, Outcome::Wrong, "02"},
                                           Entry{"020", EntryEnd::CharacterLimit, Outcome::Wrong, "02"},
                                           Entry{" 20", EntryEnd::CharacterLimit, Outcome::Wrong, " 2"},
                                           Entry{"", EntryEnd::Deselection, Outcome::NotJudged, ""},
                                           Entry{"", EntryEnd::EndOfEditing, Outcome::NotJudged, ""}));

// Releasing the selection at the limit raises the deselect event, which judges too: judged twice,
// the second drop would wipe the letters of the first and the flash would start over.
TEST(Level186Test, AWrongEntryAtTheLimitIsJudgedOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level186& level = TheLevel(harness);
    harness.Tap("AnswerField");
    harness.Type("19");
    // Checked before any further waiting: the second character alone must have released the
    // selection.
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr)
        << "the limit lets go of the selection";
    EXPECT_FALSE(level._inputField->IsFocused());
    // Long enough for the 0.05 second drop delay, so the letters have been spawned.
    harness.RunFor(0.2);
    EXPECT_EQ(level._dropAnimation->Spawned().size(), 2u);
    // The letters are spawned in reading order, "1" before "9".
    EXPECT_EQ(level._dropAnimation->Spawned().front()->Text(), "1");
}

TEST(Level186Test, ALeftFieldAfterTheRightAnswerWinsOnceAndPlaysTheOutlines) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level186& level = TheLevel(harness);
    harness.Tap("AnswerField");
    harness.Type("20");
    // The win is registered as soon as the second digit arrives, before the win delays have run.
    ASSERT_TRUE(level.IsOver());
    // Leaving the field and pressing Escape could each end an entry once more; after the win
    // neither may cause a failure.
    TapOutsideField(harness);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Escape));
    // Both outlines start at alpha 0 and are still on their first leg of 0.3 and 0.45 seconds, so
    // any alpha above 0 shows that they were triggered.
    harness.RunFor(0.2);
    for (const auto& outline : level._outlineAnimations) {
        EXPECT_GT(outline->GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f)
            << "the outline flashes";
    }
    EXPECT_TRUE(level._dropAnimation->Spawned().empty()) << "no fail after the win";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level186Test, EachSelectionPulsesFromHalfScale) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level186& level = TheLevel(harness);
    Engine::Transform& field = level._inputField->GetTransform();
    EXPECT_FALSE(level._mobileCaret->caretImage->Enabled()) << "hidden until the field is selected";
    // 1.0 stands for a field left at a wrong size, 0.5 for one at rest. Both must pulse from 0.5;
    // a pulse that began at the current size would fail the first round.
    for (const float before : {1.0f, 0.5f}) {
        SCOPED_TRACE(before);
        // The field must lose the selection first, or the second round's tap would not be a new
        // selection.
        TapOutsideField(harness);
        field.SetLocalScale({before, before, before});
        harness.Tap("AnswerField");
        EXPECT_TRUE(level._mobileCaret->caretImage->Enabled());
        EXPECT_LT(field.LocalScale().x, Level186::FIELD_SCALE) << "the press pulse shrinks it";
        // The pulse goes no lower than 0.5 - 0.025 = 0.475; the small slack is for rounding.
        EXPECT_GE(field.LocalScale().x, Level186::FIELD_SCALE + Level186::PULSE_AMOUNT - 1e-4f);
        EXPECT_FLOAT_EQ(field.LocalScale().z, Level186::FIELD_SCALE);
        // Covers both legs of the pulse, 2 * 0.1 seconds, with 0.05 to spare.
        harness.RunFor(2.0 * Level186::PULSE_SECONDS + 0.05);
        EXPECT_NEAR(field.LocalScale().x, Level186::FIELD_SCALE, 1e-4f);
        EXPECT_NEAR(field.LocalScale().y, Level186::FIELD_SCALE, 1e-4f);
    }
}

}  // namespace
