#pragma once

#include "engine/scene/Component.h"

namespace Plumwick::Tools {

// Marks an object as a letter of a letter puzzle; it holds nothing and does nothing.
class LetterText final : public Engine::Component {};

}  // namespace Plumwick::Tools
