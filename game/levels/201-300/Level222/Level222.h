#pragma once

#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// The number after 2, 4, 8 and 16, typed into the field.
class Level222 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "32";

    Level222();
};

}  // namespace Plumwick::Levels
