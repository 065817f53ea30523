/*
 * Runs two shared parameterised suites against the level, one for a right and a wrong answer, the
 * other for the ways an entry can end. A lone "1" is judged wrong when editing ends, but not while
 * the field still has room. A leading space takes up one of the two places, so " 1" is wrong,
 * while the space in "12 " comes after the two characters that already won. An empty field is not
 * judged.
 */
#include <gtest/gtest.h>

#include "tests/support/FieldAnswerLevelTest.h"
#include "tests/support/TypedEntryTest.h"

namespace {

using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::EntryResult;
using Plumwick::Testing::FieldAnswerCase;
using Plumwick::Testing::FieldAnswerLevelTest;
using Plumwick::Testing::TypedEntry;
using Plumwick::Testing::TypedEntryTest;

constexpr int LEVEL_ID = 209;
// Has to stay equal to the sound name that the level's constructor passes to its base.
constexpr const char* WRONG_SFX = "24_Wrong_Shake";

// "21" has the right digits in the wrong order, so the comparison must respect order.
INSTANTIATE_TEST_SUITE_P(Level209, FieldAnswerLevelTest,
                         ::testing::Values(FieldAnswerCase{LEVEL_ID, "12", "21", WRONG_SFX}));

// Two characters fill the field and are judged at once; fewer wait for the edit to end; the answer
// is compared exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    Level209, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, "12", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "32", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "1", EntryEnd::CharacterLimit, EntryResult::NotJudged, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "1", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "1", EntryEnd::Deselection, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "1", EntryEnd::KeyboardDone, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, " 1", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "1 ", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "12 ", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "", EntryEnd::EndOfEditing, EntryResult::NotJudged, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "", EntryEnd::Deselection, EntryResult::NotJudged, WRONG_SFX}));

}  // namespace
