/*
 * Runs the return to the home screen as one forgotten task: unload the level, find the UI manager,
 * load the home layout, navigate to it. A failure at one step skips the rest.
 */
#include "game/shell/UI/NavigationService.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"

namespace Plumwick {

void NavigationService::BackToMainMenu() {
    BackToMainMenuAsync().Forget();
}

Engine::Task<> NavigationService::BackToMainMenuAsync() {
    try {
        Engine::Task<> unloading = Levels::SceneTransitionManager::UnloadLevelSceneAsync();
        // Finishes before the home layout is requested; if unloading throws, no navigation takes
        // place.
        co_await unloading;
        // Looked up after the await, so a manager that changed during the unload is not used from
        // a stale pointer.
        GameServices* services = GameServices::Instance();
        Plumwick::UIManager* manager = services != nullptr ? services->UIManager() : nullptr;
        if (manager == nullptr) {
            throw std::logic_error("NavigationService: no UI manager");
        }
        Engine::Task<HomeLayoutController*> request = manager->HomeLayoutController();
        HomeLayoutController* home = co_await request;
        if (home == nullptr) {
            throw std::logic_error("NavigationService: the home layout could not be loaded");
        }
        Engine::Task<> navigating = home->NavigateFromActiveLayoutAsync();
        co_await navigating;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

}  // namespace Plumwick
