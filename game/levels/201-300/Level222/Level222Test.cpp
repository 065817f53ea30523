/*
 * Feeds level 222's right and wrong answers to the shared field-answer and typed-entry suites,
 * which hold the test bodies.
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

constexpr int LEVEL_ID = 222;
constexpr const char* WRONG_SFX = "24_Wrong_Shake";

// 32 continues the doubling, 16 times 2. The wrong entry 12 has the same length, so the two cases
// differ in value and not in how the entry ends.
INSTANTIATE_TEST_SUITE_P(Level222, FieldAnswerLevelTest,
                         ::testing::Values(FieldAnswerCase{LEVEL_ID, "32", "12", WRONG_SFX}));

// The other levels' answer is wrong here; one digit is judged when the edit ends.
INSTANTIATE_TEST_SUITE_P(
    Level222, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, "32", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "12", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "3", EntryEnd::EndOfEditing, EntryResult::Wrong, WRONG_SFX}));

}  // namespace
