#pragma once

#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// A question whose answer is a number, the same digits in every language.
class Level49 final : public TypedAnswerLevel {
public:
    Level49() : TypedAnswerLevel({}, {}, SUBMITTED_WORD) {}

    static constexpr const char* ANSWER = "10";

protected:
    std::string ResolveAnswer() const override { return ANSWER; }
};

}  // namespace Plumwick::Levels
