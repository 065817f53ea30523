#pragma once

#include "engine/content/LocalizedString.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Plumwick::Levels {

// A riddle answered by typing one word.
class Level31 final : public TypedAnswerLevel {
public:
    Level31() : TypedAnswerLevel({}, {}, SUBMITTED_WORD) {}

    Engine::LocalizedString restString;

protected:
    std::string ResolveAnswer() const override { return restString.GetLocalizedString(); }
};

}  // namespace Plumwick::Levels
