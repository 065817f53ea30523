#pragma once

#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// One letter of WORD changed makes an animal: "worm", typed in any case.
class Level241 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "worm";

    Level241();
};

}  // namespace Plumwick::Levels
