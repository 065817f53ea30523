#pragma once

#include <string>
#include <vector>

#include "game/common/UI/UIControllerID.h"
#include "game/common/UI/UIManager.h"

namespace Engine {
class Transform;
}

namespace Plumwick {

// The home scene's screen content, built by code: the master canvas, the UI manager with one
// container per identifier, its foreground panel and loading overlay, and the screen templates
// (registered as addressables) that the containers load.
class GameUIBuilder final {
public:
    // Once per run; keys already registered are kept.
    static void RegisterScreenTemplates();
    // Registers the templates when missing; the manager's Init is left to the service start-up.
    static UIManager& Build(Engine::Transform* parent);

    // The addressable key of an identifier's template; empty for None.
    static std::string TemplateKey(UIControllerID id);
    // Every registered identifier, in container order.
    static std::vector<UIControllerID> ScreenIds();
};

}  // namespace Plumwick
