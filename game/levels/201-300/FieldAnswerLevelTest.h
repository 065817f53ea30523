#pragma once

#include <ostream>

#include <gtest/gtest.h>

namespace Plumwick::Testing {

// One level of the field-answer family, for the behaviour's tests: its answer, a wrong answer of the
// same length and its wrong sound.
struct FieldAnswerCase {
    int levelId;
    const char* answer;
    const char* wrongAnswer;
    const char* wrongSound;
};

inline void PrintTo(const FieldAnswerCase& level, std::ostream* out) {
    *out << "level " << level.levelId;
}

class FieldAnswerLevelTest : public ::testing::TestWithParam<FieldAnswerCase> {};

}  // namespace Plumwick::Testing
