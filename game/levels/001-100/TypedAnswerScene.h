#pragma once

#include <string>

namespace Plumwick::Levels {

class TypedAnswerLevel;

// The scene of a typed-answer level around its level component: camera, question, the answer field
// with its letter drop, the submit button, and the wrong-answer sound `wrongSound`.
void BuildTypedAnswerScene(TypedAnswerLevel& level, const std::string& wrongSound);

}  // namespace Plumwick::Levels
