#pragma once

#include "engine/scene/Component.h"

namespace Plumwick {

// The way back from a level to the home screen; held by the service locator. Its operations come
// with the shell screens.
class NavigationService final : public Engine::Component {};

}  // namespace Plumwick
