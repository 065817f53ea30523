#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "tests/support/TypedEntry.h"

// One typed entry into a level's answer field ("AnswerField"), played through the harness: the
// field tapped, the text typed, the entry ended, and what the level made of it. Each level's test
// lists its own rows of the one table.
namespace Plumwick::Testing {

enum class EntryResult {
    Win,
    Wrong,      // letters dropped, field cleared, the wrong sound once
    NotJudged,  // the text stays, no feedback
};

struct TypedEntry {
    int levelId;
    const char* typed;
    EntryEnd end;
    EntryResult result;
    const char* wrongSound;
};

void PrintTo(const TypedEntry& entry, std::ostream* out);

class TypedEntryTest : public ::testing::TestWithParam<TypedEntry> {};

}  // namespace Plumwick::Testing
