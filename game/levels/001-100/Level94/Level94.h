#pragma once

#include "engine/content/LocalizedString.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// The animal that gives wool, typed in the player's own language.
class Level94 final : public TypedAnswerLevel {
public:
    Level94() : TypedAnswerLevel({}, {}, SUBMITTED_WORD) {}

    Engine::LocalizedString sheepString;

protected:
    std::string ResolveAnswer() const override { return sheepString.GetLocalizedString(); }
};

}  // namespace Plumwick::Levels
