#pragma once

#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// Opposite faces of a die add up to 7, typed into the field. A right answer rings no bell; a wrong
// one buzzes harder than the other field levels.
class Level271 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "7";

    Level271();
};

}  // namespace Plumwick::Levels
