#pragma once

#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// Three plus three times three, multiplication first, typed into the field.
class Level234 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "12";

    Level234();
};

}  // namespace Plumwick::Levels
