#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "engine/device/HapticPreset.h"

namespace Plumwick::Testing {

// One level of the field-answer family, for the behaviour's tests: its answer, a wrong answer of the
// same length, its wrong sound, and the bell and the wrong buzz where a level differs.
struct FieldAnswerCase {
    int levelId;
    const char* answer;
    const char* wrongAnswer;
    const char* wrongSound;
    bool ringsBell = true;
    Engine::HapticPreset wrongHaptic = Engine::HapticPreset::Warning;
};

inline void PrintTo(const FieldAnswerCase& level, std::ostream* out) {
    *out << "level " << level.levelId;
}

class FieldAnswerLevelTest : public ::testing::TestWithParam<FieldAnswerCase> {};

}  // namespace Plumwick::Testing
