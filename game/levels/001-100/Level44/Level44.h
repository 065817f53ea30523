#pragma once

#include "engine/content/LocalizedString.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// A riddle about sheep answered by typing one word.
class Level44 final : public TypedAnswerLevel {
public:
    Level44() : TypedAnswerLevel({}, {}, SUBMITTED_WORD) {}

    Engine::LocalizedString sheepString;

protected:
    std::string ResolveAnswer() const override { return sheepString.GetLocalizedString(); }
};

}  // namespace Plumwick::Levels
