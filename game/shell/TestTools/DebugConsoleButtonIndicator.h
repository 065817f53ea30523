#pragma once

#include "engine/scene/Component.h"

namespace Plumwick {

// Marks the debug console's own button.
class DebugConsoleButtonIndicator final : public Engine::Component {};

}  // namespace Plumwick
