#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick {

// The way back from a level to the home screen; held by the service locator.
class NavigationService final : public Engine::Component {
public:
    // Unloads the level scene, then navigates from the active layout to the home layout. Not
    // awaited; every error is logged.
    void BackToMainMenu();

private:
    static Engine::Task<> BackToMainMenuAsync();
};

}  // namespace Plumwick
