#pragma once

#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// How many months have 28 days: all twelve, typed into the field.
class Level209 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "12";

    Level209();
};

}  // namespace Plumwick::Levels
