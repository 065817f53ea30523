#pragma once

#include <string>

namespace Plumwick::Levels {

class TypedAnswerLevel;

// The scene of a typed-answer level: the question, the answer field with its falling letters and
// the submit button, wired into `level`. The level's own answer string is left to the caller.
void BuildTypedAnswerScene(TypedAnswerLevel& level, const std::string& wrongSFX);

}  // namespace Plumwick::Levels
