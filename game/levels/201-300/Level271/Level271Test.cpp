#include <gtest/gtest.h>

#include "engine/device/HapticPreset.h"
#include "tests/support/FieldAnswerLevelTest.h"
#include "tests/support/TypedEntryTest.h"

namespace {

using Plumwick::Testing::EntryEnd;
using Plumwick::Testing::EntryResult;
using Plumwick::Testing::FieldAnswerCase;
using Plumwick::Testing::FieldAnswerLevelTest;
using Plumwick::Testing::TypedEntry;
using Plumwick::Testing::TypedEntryTest;

constexpr int LEVEL_ID = 271;
constexpr const char* WRONG_SFX = "44_Wrong_Answer";

// No bell for the right answer, and the harder buzz for a wrong one.
INSTANTIATE_TEST_SUITE_P(Level271, FieldAnswerLevelTest,
                         ::testing::Values(FieldAnswerCase{LEVEL_ID, "7", "6", WRONG_SFX, false,
                                                           Engine::HapticPreset::Failure}));

// The one place is judged as soon as it is filled: a space or a leading zero is wrong at once.
INSTANTIATE_TEST_SUITE_P(
    Level271, TypedEntryTest,
    ::testing::Values(TypedEntry{LEVEL_ID, "7", EntryEnd::CharacterLimit, EntryResult::Win, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "0", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, "x", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX},
                      TypedEntry{LEVEL_ID, " ", EntryEnd::CharacterLimit, EntryResult::Wrong, WRONG_SFX}));

}  // namespace
