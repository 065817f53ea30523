#pragma once

#include "engine/content/LocalizedString.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// A riddle about the animal counted at bedtime, answered by typing its name.
class Level36 final : public TypedAnswerLevel {
public:
    Level36() : TypedAnswerLevel({}, {}, SUBMITTED_WORD) {}

    Engine::LocalizedString sheepString;

protected:
    std::string ResolveAnswer() const override { return sheepString.GetLocalizedString(); }
};

}  // namespace Plumwick::Levels
