/*
 * Runs the shared field-answer and typed-entry suites against level 234, expecting the level's own
 * wrong sound in every case.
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

constexpr int LEVEL_ID = 234;
constexpr const char* WRONG_SFX = "14_Wrong";

// Multiplication first gives 3 + 9 = 12. Both 12 and 32 fill the two-character field, so their
// entries below end at the limit; a lone 1 falls short of it and is judged when editing ends.
INSTANTIATE_TEST_SUITE_P(Level234, FieldAnswerLevelTest,
                         ::testing::Values(FieldAnswerCase{LEVEL_ID, "12", "32", WRONG_SFX}));

// The doubling level's answer is wrong here, and the wrong sound is this level's own.
INSTANTIATE_TEST_SUITE_P(
    Level234, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, "12", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "32", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "1", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX}));

}  // namespace
