#pragma once

#include <ostream>

#include <gtest/gtest.h>

// One typed entry into a level's answer field ("AnswerField"), played through the harness: the
// field tapped, the text typed, the entry ended, and what the level made of it. Each level's test
// lists its own rows of the one table.
namespace Plumwick::Testing {

enum class EntryEnd {
    None,          // nothing after the typing: only a full field is judged
    Return,        // the keyboard's submit key ends the edit
    KeyboardDone,  // the on-screen keyboard's done key ends the edit
    TapAway,       // a tap on the empty screen takes the selection from the field
};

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
